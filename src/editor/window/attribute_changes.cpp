/*
 * Two questions turn a kind of window piece into one GroupChange: which attribute, then which
 * value. Constant tables drive both, with a Group for each kind of piece and an Attribute for each
 * thing that can change. ask_group_change finds the group, choose_attribute reads a key, and
 * ValuePrompt asks for the value in the way the attribute's Value calls for. Nothing in the
 * drawing is altered here; the caller gets the change, or nothing when the user gives up.
 */
#include "editor/window/attribute_changes.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/numbers.h"
#include "dialogs/pickers.h"
#include "dialogs/quantities.h"
#include "editor/adjust/adjust_title.h"
#include "shell/input/pointing.h"
#include "shell/input/prompts.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr Quantity tidy_grid = {"tidy grid mm", 0.0, 20.0};
// Upper limit of both ID prompts and the value the maximum starts from, so accepting both defaults
// gives 0 to 30000.
constexpr double highest_point_id = 30000.0;

enum class Value { COLOUR, STYLE, TAG_TYPE, LAYER, SIZE, POINT_IDS };

// One row of a table. `shown` has to be set for LAYER and SIZE, because ask_number calls it
// without a check; the other kinds leave it null and never get there. The limits count only for
// SIZE, as layer() brings its own.
struct Attribute {
    CommandWord word;  // its key is a ChangeKey
    Value value = Value::SIZE;
    std::string_view name = {};  // in the prompt
    const char* echo = "";       // in front of the new value on line 2
    double (*shown)(const ModeSettings&) = nullptr;
    double minimum = 0.0;
    double maximum = 0.0;
};

// Turns a member pointer into a plain function, so that fields of different types fit the one
// `shown` signature and come out as double.
template <auto Field>
double setting(const ModeSettings& settings) {
    return settings.*Field;
}

constexpr Attribute text_colour = {{"Color", 'C'}, Value::COLOUR, "windowed text", "text color"};
constexpr Attribute text_layer = {{"Layer", 'L'},
                                  Value::LAYER,
                                  "new windowed text layer",
                                  "text layer",
                                  setting<&ModeSettings::text_layer>};

constexpr Attribute size(CommandWord word, Quantity quantity, double (*shown)(const ModeSettings&)) {
    return {word, Value::SIZE, quantity.name, "", shown, quantity.minimum, quantity.maximum};
}

constexpr Attribute height = size({"Height", 'H'}, text_height, setting<&ModeSettings::text_height>);
constexpr Attribute width = size({"Width", 'W'}, text_width, setting<&ModeSettings::text_width>);

// Texts aside, the rows differ only in the name in the prompt; the limits are those of
// line_thickness for controls as well as lines.
constexpr Attribute thickness(std::string_view name) {
    return size({"Thickness", 'T'}, {name, line_thickness.minimum, line_thickness.maximum},
                setting<&ModeSettings::line_width>);
}

// The grid has no mode setting to start from, so its prompt begins at 1.0 whatever the settings
// say.
constexpr double usual_tidy_grid(const ModeSettings&) {
    return 1.0;
}

constexpr auto text_attributes = std::to_array<Attribute>({
    text_colour,
    text_layer,
    height,
    width,
    {{"Type", 'T'}, Value::TAG_TYPE},
});

constexpr auto control_attributes = std::to_array<Attribute>({
    text_colour,
    text_layer,
    height,
    width,
    thickness("control line thickness"),
    {{"Style", 'S'}, Value::STYLE, "", "cont. line style"},
});

constexpr auto line_attributes = std::to_array<Attribute>({
    {{"Style", 'S'}, Value::STYLE, "", "line style"},
    {{"Color", 'C'}, Value::COLOUR, "line", "line color"},
    {{"Layer", 'L'}, Value::LAYER, "new windowed line layer", "line layer", setting<&ModeSettings::layer>},
    thickness(line_thickness.name),
    size({"Make-tidy", 'M'}, tidy_grid, usual_tidy_grid),
    size({"Arrow-length", 'A'}, arrow_length, setting<&ModeSettings::arrowhead_size>),
    {{"Pnt.id range", 'P'}, Value::POINT_IDS},
});

// Ties a walk mode to its attributes. `words` must not exceed the size of `attributes`, since
// first() is called with it.
struct Group {
    WalkMode walk_mode;
    std::string_view title;
    DrawingMode slot;  // whose settings the prompts show
    std::span<const Attribute> attributes;
    std::size_t words;  // the attributes behind these answer only to their letters
};

// The three line rows share one table and differ in how much of it the bar shows. With 6 the point
// ID range is left out, with 5 the arrow length too.
constexpr auto groups = std::to_array<Group>({
    {WALK_TEXT, "windowed text", DrawingMode::PROCESS, text_attributes, 5},
    {WALK_CONTROLS, "windowed controls", DrawingMode::CONTROL, control_attributes, 6},
    {WALK_PROCESS_LINES, "windowed proc. lines", DrawingMode::PROCESS, line_attributes, 7},
    {WALK_NONPROCESS_LINES, "windowed nonproc. lines", DrawingMode::NONPROCESS, line_attributes, 6},
    {WALK_POLYGONS, "windowed polygons", DrawingMode::POLYGON, line_attributes, 5},
});

// Null when the key matches no attribute, which is also how quitting comes out.
const Attribute* choose_attribute(Shell& shell, const Group& group) {
    shell.bar.clear_command_bar();
    for (const Attribute& attribute : group.attributes.first(group.words)) shell.bar.append(attribute.word);
    shell.messages.show_message(3, Align::CENTRED, build_adjust_title(AdjustMode::ADJUST, group.title));

    const PickResult pick = pick_point(shell, cursor_feedback(shell));
    // An arrow length makes no sense for an outline, and leaving it off the bar is not enough,
    // since the loop below tries the whole table.
    if (group.walk_mode == WALK_POLYGONS && pick.is('A')) return nullptr;
    // Runs over the hidden attributes too, so P still picks the point ID range for nonprocess
    // lines. Keys must be unique within a table, as the first match wins.
    for (const Attribute& attribute : group.attributes) {
        if (pick.is(attribute.word.key)) return &attribute;
    }
    return nullptr;
}

// Keeps references only. The group and the attribute live in the constant tables, so they outlast
// the prompt.
class ValuePrompt {
public:
    ValuePrompt(Shell& shell, const Group& group, const Attribute& attribute)
        : shell_(shell), group_(group), attribute_(attribute) {}

    std::optional<GroupChange> ask() const {
        switch (attribute_.value) {
            case Value::COLOUR: return lettered(pick_color(shell_, attribute_.name));
            case Value::STYLE: return lettered(pick_line_style(shell_));
            case Value::TAG_TYPE: return tag_type();
            case Value::LAYER: return layer();
            case Value::SIZE: return change(0, ask_number(attribute_.minimum, attribute_.maximum));
            case Value::POINT_IDS: return point_ids();
        }
        return std::nullopt;
    }

private:
    // Shared by colour and style, whose picked number is echoed as a letter but passed on as the
    // number.
    std::optional<GroupChange> lettered(std::optional<int> picked) const {
        if (!picked) return std::nullopt;
        echo(formatted("%s = %c", attribute_.echo, attribute_letter(*picked)));
        return change(*picked);
    }

    std::optional<GroupChange> tag_type() const {
        const auto type = pick_tag_type(shell_);
        if (!type) return std::nullopt;
        return change(static_cast<int>(*type));
    }

    GroupChange layer() const {
        // The prompt yields a real, so 2.5 becomes layer 3. Layers count from 0, which makes
        // layer_count - 1 the last one.
        const int number = round_half_away(ask_number(0.0, layer_count - 1));
        echo(formatted("%s = %d", attribute_.echo, number));
        return change(number);
    }

    // The only change that fills both numbers: the lowest ID goes in `whole`, cut to an integer
    // (12.9 gives 12), and the highest in `real`, as entered. The two are not compared with each
    // other.
    GroupChange point_ids() const {
        const int lowest = truncate_to_int(ask_real(shell_, "minimum ID number", 0.0, 0.0, highest_point_id));
        return change(lowest, ask_real(shell_, "maximum ID number", highest_point_id, 0.0, highest_point_id));
    }

    double ask_number(double minimum, double maximum) const {
        // The starting value comes from the settings of the group's drawing mode, so controls and
        // polygons show their own and not those of the current mode.
        const double shown = attribute_.shown(shell_.drawing.attributes.slot(group_.slot));
        return ask_real(shell_, attribute_.name, shown, minimum, maximum);
    }

    GroupChange change(int whole, double real = 0.0) const {
        // The cast relies on every key in the tables being the value of a ChangeKey.
        return {group_.walk_mode, static_cast<ChangeKey>(attribute_.word.key), whole, real};
    }

    void echo(const std::string& text) const { shell_.messages.show_message(2, Align::CENTRED, text); }

    Shell& shell_;
    const Group& group_;
    const Attribute& attribute_;
};

}  // namespace

// A walk mode without a row in `groups` gives nothing, just like a cancelled prompt.
std::optional<GroupChange> ask_group_change(Shell& shell, WalkMode walk_mode) {
    const auto* group = std::ranges::find(groups, walk_mode, &Group::walk_mode);
    const Attribute* attribute = group != groups.end() ? choose_attribute(shell, *group) : nullptr;
    if (attribute == nullptr) return std::nullopt;
    return ValuePrompt(shell, *group, *attribute).ask();
}

}  // namespace moxten
