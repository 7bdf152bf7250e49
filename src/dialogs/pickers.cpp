#include "dialogs/pickers.h"

#include <array>
#include <string>

#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/screen/screen_layout.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr int sample_depth = 42;  // pixels from the top of the screen

// The dots make each word as long as the sample beneath it.
struct Ruler {
    int dots_before = 0;
    int dots_after = 0;
    int right = 0;   // where the last sample ends, or nearly
    int offset = 0;  // how much longer than the others the sample under "Quit" is
};

// The lettering of the command bar differs in each of these.
enum class Display { NARROW_STROKE, NARROW_BITMAP, WIDE_STROKE, WIDE_BITMAP };

using Rulers = std::array<Ruler, 4>;
constexpr Rulers colour_rulers = {{{1, 1, 640, 0}, {1, 2, 584, 0}, {2, 3, 1023, -30}, {4, 4, 1023, -25}}};
constexpr Rulers style_rulers = {{{3, 3, 630, -25}, {4, 5, 610, -35}, {6, 6, 1005, -70}, {9, 8, 1005, -85}}};

Display display_of(const Device& device) {
    if (device.width() >= wide_display) {
        return device.fonts.loaded() ? Display::WIDE_BITMAP : Display::WIDE_STROKE;
    }
    return device.fonts.loaded() ? Display::NARROW_BITMAP : Display::NARROW_STROKE;
}

// A row of lettered words with a sample of each choice beneath them.
class SamplePicker {
public:
    enum class Subject { COLOUR, LINE_STYLE };

    // Each sample looks like `line`, but for what is being chosen.
    SamplePicker(Shell& shell, Subject subject, LineAttributes line)
        : shell_(shell),
          subject_(subject),
          line_(line),
          count_(subject == Subject::COLOUR ? last_colour : last_line_style),
          display_(display_of(shell.device)),
          ruler_((subject == Subject::COLOUR ? colour_rulers : style_rulers)[static_cast<int>(display_)]) {}

    std::optional<int> pick(const std::string& topic) {
        shell_.messages.show_message(3, Align::CENTRED, "set " + topic);
        shell_.bar.clear_command_bar();
        for (int n = 1; n <= count_; ++n) shell_.bar.append({word(n), attribute_letter(n)});

        toggle_samples();
        const int choice = pick_point(shell_, cursor_feedback(shell_)).key() - attribute_letter(0);
        toggle_samples();

        if (choice >= 1 && choice <= count_) return choice;
        shell_.messages.show_message(2, Align::CENTRED, topic + " unchanged");
        return std::nullopt;
    }

private:
    std::string word(int n) const {
        std::string text = std::string(ruler_.dots_before, '.') + attribute_letter(n);
        text.append(ruler_.dots_after - (is_shortened(n) ? 1 : 0), '.');
        return text;
    }

    // Whole characters would let the colours' words run ahead of their samples, or off the bar.
    bool is_shortened(int n) const {
        if (subject_ != Subject::COLOUR) return false;
        if (display_ == Display::WIDE_BITMAP) return n % 7 == 0;
        return display_ == Display::NARROW_STROKE && n == last_colour;
    }

    void toggle_samples() const {
        Device& device = shell_.device;
        const auto pen = device.keep_pen();
        device.set_line_width(1);
        device.set_draw_colour(line_.colour);
        device.set_line_style(line_.style - 1);

        const int y = device.height() - sample_depth;
        const int length = (ruler_.right - ruler_.offset) / (count_ + 1);
        device.move_to({0, y});
        device.xor_line_to({length + ruler_.offset, y});
        for (int n = 1; n <= count_; ++n) {
            if (subject_ == Subject::COLOUR) {
                device.set_draw_colour(n);
            } else {
                device.set_line_style(n - 1);
            }
            device.xor_line_to({(n + 1) * length + ruler_.offset, y});
        }
    }

    Shell& shell_;
    Subject subject_;
    LineAttributes line_;
    int count_;
    Display display_;
    Ruler ruler_;
};

struct TagTypeWord {
    CommandWord word;
    TagType type = TagType::NONE;
};

constexpr auto tag_type_words = std::to_array<TagTypeWord>({
    {{"Name", 'N'}, TagType::NAME},
    {{"Format", 'F'}, TagType::FORMAT},
    {{"Results", 'R'}, TagType::RESULTS},
    {{"Moxten", 'M'}, TagType::MOXTEN},
    {{"Norvake", 'K'}, TagType::NORVAKE},
    {{"Variable", 'V'}, TagType::VARIABLE},
});

// A style from a file that has no pattern is solid.
LineAttributes working_line(const Shell& shell) {
    LineAttributes line = shell.drawing.attributes.current.line();
    line.style = std::max(line.style, solid_style);
    return line;
}

}  // namespace

std::optional<int> pick_color(Shell& shell, std::string_view name) {
    LineAttributes line = working_line(shell);
    if (has_prefix_nocase(name, "text")) line.style = solid_style;
    return SamplePicker(shell, SamplePicker::Subject::COLOUR, line).pick(std::string(name) + " color");
}

std::optional<int> pick_line_style(Shell& shell) {
    return SamplePicker(shell, SamplePicker::Subject::LINE_STYLE, working_line(shell)).pick("line style");
}

std::optional<TagType> pick_tag_type(Shell& shell) {
    shell.bar.clear_command_bar();
    for (const TagTypeWord& entry : tag_type_words) shell.bar.append(entry.word);
    shell.messages.show_message(3, Align::CENTRED, "set tag type");

    const PickResult pick = pick_point(shell, cursor_feedback(shell));
    for (const TagTypeWord& entry : tag_type_words) {
        if (pick.is(entry.word.key)) return entry.type;
    }
    complain(shell, Message::TAG_TYPE_UNCHANGED);
    return std::nullopt;
}

}  // namespace moxten
