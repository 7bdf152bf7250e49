/*
 * Builds a list of command words, each paired with the function that carries it out, and lets the
 * user run one of them. The add methods fill entries_; offer shows them, blinks the piece, waits
 * for a key and in "Adjust" runs the matching edit. The edits made here go through change, which
 * takes the old picture off before the value is altered and draws the new one after.
 */
#include "editor/adjust/inspector.h"

#include <algorithm>

#include "common/numbers.h"
#include "dialogs/pickers.h"
#include "shell/input/pointing.h"
#include "shell/input/prompts.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// Count 0 of a round shows the whole item, and counts 1 to 4 the piece alone if blinks_alone says
// so for its kind.
constexpr int blinks_per_round = 5;

constexpr const char* subject_name(Subject subject) {
    return subject == Subject::LINE ? "line" : "text";
}

constexpr bool blinks_alone(PickKind kind) {
    return kind == PickKind::TEXT || kind == PickKind::POLYGON_EDGE || kind == PickKind::CONTROL_LINE ||
           kind == PickKind::MEASUREMENT;
}

}  // namespace

std::string number_word(const char* name, double value, int decimals) {
    return formatted("%s(%.*f)", name, decimals, value);
}

std::string point_word(const char* name, Point point) {
    return formatted("%s(%.1f,%.1f)", name, point.x, point.y);
}

std::string letter_word(const char* name, int value) {
    return formatted("%s(%c)", name, attribute_letter(value));
}

void Inspector::add(char key, std::string word, Edit edit) {
    entries_.push_back({key, std::move(word), std::move(edit)});
}

void Inspector::add_action(char key, std::string word, Edit edit) {
    if (mode_ == AdjustMode::ADJUST) add(key, std::move(word), std::move(edit));
}

// The value is held by reference, so it must outlive the entry. The question comes before change,
// which keeps the piece on the screen while the user answers.
void Inspector::add_number(char key, std::string word, const Quantity& quantity, float& value) {
    add(key, std::move(word), [this, quantity, &value] {
        const double answer = ask(quantity, value);
        change([&] { value = stored(answer); });
    });
}

void Inspector::add_style(int& style) {
    add('S', letter_word("Style", style), [this, &style] {
        const std::optional<int> picked = pick_line_style(shell_);
        if (!picked) return;
        change([&] { style = *picked; });
        echo(formatted("line style = %c", attribute_letter(*picked)));
    });
}

// The setter is copied into the edit, because the caller's may be a temporary that is gone by the
// time offer runs it. If the picker returns nothing, the item stays untouched.
void Inspector::add_colour(const char* name, Subject subject, int shown, const Setter& set) {
    add('C', letter_word(name, shown), [this, subject, set] {
        const std::optional<int> picked = pick_color(shell_, subject_name(subject));
        if (!picked) return;
        change([&] { set(*picked); });
        echo(formatted("%s color = %c", subject_name(subject), attribute_letter(*picked)));
    });
}

void Inspector::add_layer(const char* name, Subject subject, int shown, const Setter& set) {
    add('L', number_word(name, shown, 0), [this, subject, set] {
        const ModeSettings& settings = shell_.drawing.attributes.current;
        const std::string question = formatted("new %s layer", subject_name(subject));
        // The default answer is the layer of the current mode settings and not the item's own,
        // which the command word shows.
        const int layer = round_half_away(ask(
            {question, 0, layer_count - 1}, subject == Subject::LINE ? settings.layer : settings.text_layer));
        change([&] { set(layer); });
        echo(formatted("%s layer = %d", subject_name(subject), layer));
    });
}

void Inspector::add_newest(const Edit& take_settings) {
    add_action('N', "Newest", [this, take_settings] { change(take_settings); });
}

void Inspector::offer(std::string_view kind) {
    shell_.bar.clear_command_bar();
    for (const Entry& entry : entries_) shell_.bar.append({entry.word, entry.key});
    shell_.messages.show_message(3, Align::CENTRED, build_adjust_title(mode_, kind));
    blink();

    const char key = pick_second_point(shell_, cursor_feedback(shell_)).key();
    // The first entry with the key wins, so the keys within one list must differ. An unknown key
    // changes nothing.
    const auto entry = std::ranges::find(entries_, key, &Entry::key);
    // This has to stay the last step: the edit may delete the item that pick_ points to.
    if (mode_ == AdjustMode::ADJUST && entry != entries_.end()) entry->edit();
}

double Inspector::ask(const Quantity& quantity, double current) const {
    return ask_real(shell_, quantity.name, current, quantity.minimum, quantity.maximum);
}

void Inspector::change(const Edit& edit) const {
    // Erasing draws the item from its present values, so it must come before the edit alters them.
    draw(Paint::ERASE);
    edit();
    draw(Paint::DRAW);
}

void Inspector::draw(Paint paint) const {
    if (pick_.kind == PickKind::TEXT) {
        shell_.renderer.draw_item_texts(*pick_.item, {paint});
    } else {
        shell_.renderer.draw_element(*pick_.item, {paint});
    }
}

// The first blink of each round shows the whole item that the piece belongs to.
void Inspector::blink() const {
    int count = 0;
    blink_until_event(shell_, [&] {
        const bool alone = count != 0 && blinks_alone(pick_.kind);
        flash_item(shell_, *pick_.item, blink_pause, alone ? pick_.piece : Piece{});
        count = (count + 1) % blinks_per_round;
    });
}

void Inspector::echo(const std::string& text) const {
    shell_.messages.show_message(2, Align::CENTRED, text);
}

}  // namespace moxten
