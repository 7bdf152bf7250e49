/*
 * Drives a TestEditor with random input that is weighted by what the screen shows. One step reads
 * the status, command bar, message lines and popup, decides which situation the editor is in, and
 * hands over to the method for it, which types keys, moves the pointer or chooses a line. The
 * choices come from the one generator seeded in the constructor, so an added, removed or reordered
 * draw changes what a seed does afterwards. An action is noted before it is carried out, so the
 * record shows the screen as the user saw it and still holds the action that broke something.
 */
#include "plfed/random_user.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/overloaded.h"
#include "shell/input/pointing.h"

namespace moxten {
namespace {

constexpr auto usual_numbers =
    std::to_array<std::string_view>({"1", "1", "2", "3", "5", "0.5", "10", "12", "0", "-1", "-10", "20"});
constexpr auto other_numbers =
    std::to_array<std::string_view>({"30", "45", "90", "101", "104", "180", "201", "254", "-90", "359.999",
                                     "0.01", ".001", "999", "30000", "-9999", "1e20", "1e999", "x"});
constexpr auto file_names = std::to_array<std::string_view>(
    {"valve", "tank", "kit", "mine", "copy.dra", "plant.res", "plant.dra", "a3.bor", "", "no/such"});
// Three of the eighteen are empty. The text with %s%n would show up if it were ever used as a
// format, and the backspaces in the last but one eat into an entry that is already filled in.
constexpr auto phrases = std::to_array<std::string_view>(
    {"", "", "", "A1", "B2", "FEED", "WATER", "TEMPERATURE", "MIXER", "SPLITTER", "#.#)W", "(#)W", "1", "201",
     "%s%n > ", " ", "\b\bx", "SDEF PROCESS ID=X"});
// The order counts: click adds the index to the code of the first function key and uses it to look
// up the letter for the record.
constexpr std::array buttons = {Button::LEFT, Button::MIDDLE, Button::RIGHT};
constexpr std::array arrows = {scan_code::left, scan_code::right, scan_code::up, scan_code::down};

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

bool gives_up(const MenuItem& item) {
    constexpr auto ways_out = std::to_array<std::string_view>(
        {"RETURN TO", "QUIT", "EXIT", "EXECUTE", "CANCEL", "REDO", "EDIT NORVAKE", "SAVE FILE"});
    return std::ranges::any_of(ways_out, [&](auto text) { return contains(upper_case(item.text), text); });
}

bool is_aside(std::string_view word) {
    return has_prefix_nocase("view", word) || has_prefix_nocase("zoom", word);
}

void add_label(std::vector<Segment>& targets, const Label& label) {
    targets.push_back({label.position, label.position + Point{label.width, 0}});
}

void add_edges(std::vector<Segment>& targets, const std::vector<Vertex>& chain) {
    for (std::size_t n = 1; n < chain.size(); ++n)
        targets.push_back({chain[n - 1].position, chain[n].position});
}

void add_control(std::vector<Segment>& targets, const ControlElement& control) {
    add_label(targets, control.label);
    const auto add_nodes = [&](const auto& nodes) {
        for (const auto& node : nodes) {
            add_label(targets, node.label);
            add_edges(targets, node.vertices);
        }
    };
    add_nodes(control.specifications);
    add_nodes(control.measurements);
}

}  // namespace

RandomUser::RandomUser(TestEditor& editor, unsigned seed, std::string_view favourites, bool aloud)
    : editor_(editor), random_(seed), favourites_(favourites), aloud_(aloud) {}

// The first branch that fits wins. A returned editor has to be started again before anything else
// is sent to it, and what remains when no popup, prompt or command loop is found counts as the
// middle of a command.
void RandomUser::act() {
    if (editor_.returned()) {
        note("start again");
        editor_.run_main_loop();
    } else if (percent(2)) {
        stray_input();
    } else if (const std::optional<Menu> menu = editor_.open_menu()) {
        use_popup(*menu);
    } else if (at_prompt()) {
        answer_prompt();
    } else if (in_command_loop()) {
        start_command();
    } else {
        go_on_with_command();
    }
}

void RandomUser::back_out() {
    note("back out");
    if (editor_.returned()) {
        editor_.run_main_loop();
    } else if (contains(editor_.popup(), "|Return to drawing, no update")) {
        editor_.choose("Return to drawing, no update");
    } else if (const std::optional<Menu> menu = editor_.open_menu(); menu && percent(20)) {
        // menu is still in scope from the condition above, so an open popup that was not used
        // there is closed below, even if a prompt can be seen as well.
        use_popup(*menu);
    } else if (!menu && at_prompt() && percent(80)) {
        answer_prompt();
    } else {
        editor_.close_window();
    }
}

bool RandomUser::in_command_loop() {
    return !editor_.returned() && !editor_.open_menu() && contains(editor_.bar(), "Redraw") &&
           editor_.message(3).starts_with("Move <left mouse>") && !at_prompt();
}

std::string RandomUser::recent_actions() const {
    std::string text;
    for (const std::string& action : std::span(actions_).last(std::min<std::size_t>(actions_.size(), 14)))
        text += action;
    return text;
}

// The pointer then stands under the cursor in the message area.
bool RandomUser::at_prompt() {
    const auto& sprite = editor_.screen().pointer();
    const std::string lines = editor_.message(1) + editor_.message(2) + editor_.message(3);
    const bool asks =
        contains(lines, "nter ") || contains(lines, "Overwrite?") || editor_.message(3).starts_with(": ");
    // Text alone does not prove a prompt: the pointer shape must also be drawn away from the
    // pointer's own position and beyond the lower edge of the drawing area.
    return asks && sprite && sprite->position != editor_.shell().pointer.position() &&
           sprite->position.y > editor_.shell().device.drawing_area_bounds().max.y;
}

void RandomUser::note(const std::string& action) {
    const std::string shown = editor_.open_menu() ? editor_.popup() : editor_.message(3);
    actions_.push_back(formatted("%4zu  %-10.10s %-50.50s  %s\n", actions_.size(), editor_.status().c_str(),
                                 shown.c_str(), action.c_str()));
    if (aloud_) std::fputs(actions_.back().c_str(), stderr);
}

void RandomUser::start_command() {
    // Of 100 commands about 25 begin with a click, 52 with a favourite letter (70 in 100 of the
    // remaining 75) and 22 with a word of the bar.
    if (percent(25)) {
        aim();
        click(one_of(buttons));
    } else if (percent(70)) {
        type(std::string(1, one_of(favourites_)));
    } else {
        pick_word();
    }
}

void RandomUser::go_on_with_command() {
    const std::string prompt = editor_.message(3);
    const bool has_words = editor_.bar() != "Quit";
    const bool wants_word = has_words && !contains(prompt, "mouse>") && !contains(prompt, "hit any key");
    if (is_aside(editor_.status()) && percent(35)) {
        type("Q");
    } else if (prompt.starts_with("type text") && percent(85)) {
        type(std::string(percent(40) ? "" : one_of(phrases)) + '\r');
    } else if (contains(editor_.bar(), "Stretch-move") && percent(40)) {
        type(percent(50) ? "S" : "M");
    } else if (prompt.starts_with("adjust ") && percent(30)) {
        type("P");
    } else if (contains(editor_.bar(), "Drag stop") && percent(60)) {
        // The chance depends on the bar: 85 if it offers words and the message asks for neither
        // mouse nor key, 40 if it asks for one of them, 4 if Quit is the only word. In that last
        // case, without a mouse in the prompt, text and click then get 48 each.
        drag();
    } else if (percent(wants_word ? 85 : has_words ? 40 : 4)) {
        pick_word();
    } else if (percent(has_words || contains(prompt, "mouse>") ? 4 : 50)) {
        type(std::string(one_of(phrases)) + '\r');
    } else {
        aim();
        click(percent(55) ? Button::MIDDLE : percent(70) ? Button::LEFT : Button::RIGHT);
    }
}

void RandomUser::use_popup(const Menu& menu) {
    std::vector<MenuItem> choices;
    std::ranges::copy_if(menu.items, std::back_inserter(choices), &MenuItem::choosable);
    if (choices.empty()) return type("\r");

    MenuItem item = one_of(choices);
    // Lines that gives_up recognises are drawn again, at most six times, so they become rare but
    // stay possible, and a popup with nothing else still ends the loop.
    for (int tries = 0; tries < 6 && gives_up(item); ++tries) item = one_of(choices);
    // Quit as the first line gets a chance of its own, or the draws above would seldom let the
    // user leave such a popup.
    if (choices.front().text.starts_with("Quit") && percent(30)) item = choices.front();
    if (item.text == "Plot drawing" && percent(60)) item = choices.front();
    note("choose " + item.text);
    item.style == MenuStyle::PICTURE ? editor_.choose_value(item.value) : editor_.choose(item.text);
}

void RandomUser::answer_prompt() {
    const std::string prompts = editor_.message(1) + editor_.message(2) + editor_.message(3);
    std::string_view answer = one_of(phrases);
    if (contains(prompts, "Overwrite?")) {
        answer = percent(70) ? "y" : "n";
    } else if (contains(prompts, "file name: ")) {
        answer = one_of(file_names);
    } else if (contains(prompts, "'0 more'") && percent(40)) {
        answer = "0 more";
    } else if (contains(prompts, "results format") && percent(70)) {
        answer = percent(50) ? "#.#)" : "#/#.## t/d)";
    } else if (editor_.message(3).starts_with("enter ")) {
        // Of 100 answers 20 are empty, 60 are usual numbers (75 in 100 of the remaining 80) and 20
        // are others.
        answer = percent(20) ? "" : percent(75) ? one_of(usual_numbers) : one_of(other_numbers);
    }
    type(std::string(answer) + '\r');
}

// In a short bar "Quit" is picked less often than the others, and so are "View" and "Zoom" in any.
void RandomUser::pick_word() {
    const CommandBar& bar = editor_.shell().bar;
    const std::string text = bar.text();
    // Words are separated by two spaces: for "Quit  View  Zoom" the columns are 0, 6 and 12.
    std::vector<int> columns = {0};
    for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at + 2))
        columns.push_back(static_cast<int>(at) + 2);
    int column = one_of(columns);
    for (int tries = 0; tries < 2 && (column == 0 || is_aside(text.substr(column))); ++tries) {
        if (column != 0 || columns.size() < 5) column = one_of(columns);
    }

    const int x = 9 + column * bar.pitch();
    if (percent(90)) return type(std::string(1, bar.key_at(x)));
    note("word " + text.substr(column, 12));
    editor_.move_to_pixel({x, editor_.screen().height() - 30}).press(scan_code::f1);
}

void RandomUser::drag() {
    if (percent(50)) {
        note("arrow keys");
        editor_.press(one_of(arrows), static_cast<int>(1 + below(4)));
        return;
    }
    // From -20 to 20 both ways. The casts come first, because below returns an unsigned number
    // that would wrap instead of going negative.
    const Pixel step = {static_cast<int>(below(41)) - 20, static_cast<int>(below(41)) - 20};
    note(formatted("drag by %d %d", step.x, step.y));
    for (int n = 0; n < 2; ++n) editor_.move_to_pixel(editor_.shell().pointer.position() + step);
    if (percent(20)) editor_.wait(100);
}

void RandomUser::stray_input() {
    switch (below(5)) {
        case 0:
            note("close the window");
            editor_.close_window();
            break;
        case 1:
            note("extended key");
            editor_.press(static_cast<int>(1 + below(132)));
            break;
        case 2: {
            const Pixel pixel = {static_cast<int>(below(editor_.screen().width())),
                                 static_cast<int>(below(editor_.screen().height()))};
            note(formatted("to pixel %d %d", pixel.x, pixel.y));
            editor_.move_to_pixel(pixel);
            click(one_of(buttons));
            break;
        }
        default: type(std::string(1, static_cast<char>(1 + below(percent(80) ? 127 : 255))));
    }
}

void RandomUser::type(std::string_view keys) {
    std::string shown(keys);
    std::ranges::replace(shown, '\r', '|');
    note("type " + shown);
    // One key at a time, because a key can make the editor return and the rest must then not be
    // sent.
    for (const char key : keys) {
        if (!editor_.returned()) editor_.type({&key, 1});
    }
}

// Mostly by F1 to F3, which need not wait for a second press.
void RandomUser::click(Button button) {
    const int n = static_cast<int>(std::ranges::find(buttons, button) - buttons.begin());
    constexpr std::array shifted = {scan_code::shift_f1, scan_code::control_f1, scan_code::alt_f1};
    // n is added below, which relies on the codes for the three keys being consecutive in the
    // plain and the shifted sets.
    const int key = percent(80) ? scan_code::f1 : one_of(shifted);
    const Point at = editor_.pointer();
    note(formatted("%c%s at %g %g", "LMR"[n], key == scan_code::f1 ? "" : " shifted", at.x, at.y));
    percent(5) ? editor_.click(button) : editor_.press(key + n);
}

// At an end of something, somewhere along it, or anywhere.
void RandomUser::aim() {
    const PixelBox area = editor_.shell().device.drawing_area_bounds();
    Pixel pixel = {static_cast<int>(below(area.max.x)), static_cast<int>(below(area.max.y))};
    const std::vector<Segment> all = targets();
    // Up to five targets are tried in three cases out of four. The last one inside the drawing
    // area wins; if none is, as when the view shows another part of the drawing, the random pixel
    // above stands.
    for (int tries = percent(75) && !all.empty() ? 5 : 0; tries > 0; --tries) {
        const Segment target = one_of(all);
        // In half the draws the share is 0 or 1, an end of the segment, otherwise 0.0 to 0.9 in
        // tenths.
        const double share = static_cast<double>(percent(50) ? 10 * below(2) : below(10)) / 10.0;
        const Pixel near = screen_point(editor_.shell(), target.start + (target.end - target.start) * share);
        if (area.contains(near)) pixel = near;
    }
    editor_.move_to_pixel(pixel);
}

std::vector<Segment> RandomUser::targets() {
    std::vector<Segment> all;
    for (const DrawItem& item : editor_.drawing().elements.items) {
        for (const TextRecord& text : item.texts) add_label(all, text.label);
        // Streams and polylines are entered three times and so are drawn more often: with one
        // stream and one plain line, the stream comes in 3 of 4 draws.
        std::visit(Overloaded{
                       [&](const StreamLine& stream) { all.insert(all.end(), 3, stream.segment()); },
                       [&](const PlainLine& line) { all.push_back(line.segment()); },
                       [&](const Polyline& pattern) { all.insert(all.end(), 3, pattern.segment()); },
                       [&](const UnitPolygon& unit) { add_edges(all, unit.vertices); },
                       [&](const ControlElement& control) { add_control(all, control); },
                       [&](const ArcElement& arc) {
                           // An arc is represented by its horizontal diameter: centre (100, 50)
                           // and radius 10 give (90, 50) to (110, 50), so the ends lie on the
                           // circle.
                           const Point reach = {arc.radius, 0};
                           all.push_back({arc.centre - reach, arc.centre + reach});
                       },
                       [](const auto&) {},
                   },
                   item.element);
    }
    return all;
}

}  // namespace moxten
