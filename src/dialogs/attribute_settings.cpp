/*
 * Lets the user change the attributes that new elements get, by typing a value, choosing from a
 * list or pointing at an example. Each of the three functions that set items puts the present
 * values on the command bar, waits for one key through pick_setting, carries out that choice and
 * returns. The helpers name a setting by a pointer to a member of ModeSettings and pass the new
 * value to set_attribute. The arrow aspect and the tag type are not in ModeSettings, so they are
 * written directly.
 */
#include "dialogs/attribute_settings.h"

#include "common/numbers.h"
#include "dialogs/pickers.h"
#include "dialogs/quantities.h"
#include "shell/input/pointing.h"
#include "shell/input/prompts.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr Quantity text_spacing = {"text linespace/height", 0.0, 9.0};

// The pick mask of resemble_line, which can take line attributes only from some of the pieces
// found in these items.
constexpr ItemKind items_with_lines =
    ITEM_STREAM_LINE | ITEM_PLAIN_LINE | ITEM_UNIT_POLYGON | ITEM_CONTROL_ELEMENT | ITEM_POLYLINE;

// The field must be a double; layers, colours and styles are whole numbers and go through
// ask_layer or take_picked.
void ask_attribute(Shell& shell, double ModeSettings::*field, const Quantity& quantity) {
    Attributes& attributes = shell.drawing.attributes;
    const double current = attributes.current.*field;
    set_attribute(attributes, field,
                  ask_real(shell, quantity.name, current, quantity.minimum, quantity.maximum));
}

void ask_layer(Shell& shell, int ModeSettings::*field, const std::string& owner) {
    Attributes& attributes = shell.drawing.attributes;
    shell.bar.clear_command_bar();
    // ask_real deals in reals, so the answer is rounded below: 3.6 becomes layer 4. Layers count
    // from 0, which makes layer_count - 1 the last.
    const double answer =
        ask_real(shell, "new " + owner + " layer", attributes.current.*field, 0.0, layer_count - 1);
    set_attribute(attributes, field, round_half_away(answer));
    // Reads the field again, so that the message shows the layer now in force and not the answer
    // as typed.
    shell.messages.show_message(2, Align::CENTRED,
                                owner + formatted(" layer = %d", attributes.current.*field));
}

void take_picked(Shell& shell, int ModeSettings::*field, const char* name, std::optional<int> picked) {
    // Without a choice the setting stays as it was and no message appears.
    if (!picked) return;
    set_attribute(shell.drawing.attributes, field, *picked);
    shell.messages.show_message(2, Align::CENTRED, formatted("%s = %c", name, attribute_letter(*picked)));
}

// Copies all that a line preset or an example line has to give. Callers whose example has no
// arrowhead size pass 0.0 for it.
void take_line(Attributes& attributes, const LineAttributes& line, double arrowhead) {
    set_attribute(attributes, &ModeSettings::line_style, line.style);
    set_attribute(attributes, &ModeSettings::line_colour, line.colour);
    set_attribute(attributes, &ModeSettings::layer, line.layer);
    set_attribute(attributes, &ModeSettings::line_width, line.width);
    set_attribute(attributes, &ModeSettings::arrowhead_size, arrowhead);
}

// The line spacing is not part of a label, so it keeps its present value.
void take_text(Attributes& attributes, const Label& label, int colour, int layer) {
    set_attribute(attributes, &ModeSettings::text_angle, label.angle);
    set_attribute(attributes, &ModeSettings::text_height, label.height);
    set_attribute(attributes, &ModeSettings::text_width, label.width);
    set_attribute(attributes, &ModeSettings::text_colour, colour);
    set_attribute(attributes, &ModeSettings::text_layer, layer);
}

// A control label points away from its stream, so half of them stand on their heads.
Label folded(Label label) {
    // Half a turn brings 180 to 0 and 270 to 90.
    if (label.angle >= 180.0F) {
        label.angle -= 180.0F;
    } else if (label.angle <= -90.0F) {
        // Here -90 becomes 90, so both vertical directions end up at the same angle.
        label.angle += 180.0F;
    }
    return label;
}

// Nothing, after a beep, when the user quits or there is nothing to find.
std::optional<Pick> pick_example(Shell& shell, std::string_view prompt, ItemKind mask) {
    DrawingGlobals& drawing = shell.drawing;
    // Puts the old pick mask back on each way out, including the early return when the user quits.
    const ScopedValue narrowed(shell.state.pick_mask, mask);
    shell.bar.clear_command_bar();
    while (true) {
        pointer_to_world_point(shell, drawing.second_point);
        shell.messages.show_message(3, Align::CENTRED, prompt);
        const PickResult answer = pick_second_point(shell, Feedback::POINTER);
        // Only S or the middle button accepts the position. Any other answer beeps, and unless it
        // is Q or the right button the prompt comes round again.
        if (answer.is('S', Button::MIDDLE)) break;

        beep(shell);
        aim_at(shell, drawing.first_point);
        if (answer.is('Q', Button::RIGHT)) return std::nullopt;
    }
    // Runs while the mask is still narrowed, so only items of the wanted kinds can be found.
    auto pick = pick_nearest_item(shell, drawing.second_point);
    if (!pick) beep(shell);
    return pick;
}

void resemble_line(Shell& shell) {
    const auto pick = pick_example(shell, "Select line to resemble <middle mouse>        Quit <right mouse>",
                                   items_with_lines);
    if (!pick) return;
    Attributes& attributes = shell.drawing.attributes;
    // The type of the piece decides where the line attributes are. Polylines come last because
    // they are told by the kind of the pick and read from the item itself.
    if (auto* const* stream = std::get_if<StreamLine*>(&pick->piece)) {
        take_line(attributes, (*stream)->line, (*stream)->arrowhead);
    } else if (auto* const* plain = std::get_if<PlainLine*>(&pick->piece)) {
        take_line(attributes, (*plain)->line, (*plain)->arrowhead);
    } else if (auto* const* edge_start = std::get_if<Vertex*>(&pick->piece)) {
        // The attributes of an edge are kept in the vertex at its end, while the pick gives the
        // vertex at its start. The picked vertex must therefore have one after it.
        take_line(attributes, std::next(*edge_start)->line, 0.0);
    } else if (pick->kind == PickKind::LINE_PATTERN) {
        take_line(attributes, pick->item->as<Polyline>().line, 0.0);
    } else {
        // The mask admits whole items, so a pick may still be a piece without a line to copy. The
        // attributes then stay unchanged.
        beep(shell);
    }
}

void resemble_text(Shell& shell) {
    const auto pick =
        pick_example(shell, "Select text to resemble <middle mouse>        Quit <right mouse>", ITEM_ANY);
    if (!pick) return;
    Attributes& attributes = shell.drawing.attributes;
    if (auto* const* text = std::get_if<TextRecord*>(&pick->piece)) {
        take_text(attributes, (*text)->label, (*text)->colour, (*text)->layer);
        // Only a text record has a tag type; the control labels below leave the current one alone.
        shell.state.current_tag_type = (*text)->tag_type;
    } else if (pick->kind == PickKind::CONTROL_LABEL || pick->kind == PickKind::SPECIFICATION) {
        const auto& control = pick->item->as<ControlElement>();
        auto* const* specification = std::get_if<SpecNode*>(&pick->piece);
        // A specification has a label of its own, but its colour and layer come from the control
        // element that holds it.
        const Label& label = specification ? (*specification)->label : control.label;
        // Folding keeps new text from taking over the upside-down angle of such a label.
        take_text(attributes, folded(label), control.colour, control.layer);
    } else {
        beep(shell);
    }
}

void choose_line_preset(Shell& shell) {
    const std::vector<LineMenuEntry>& presets = shell.state.settings.line_presets;
    if (presets.empty()) return;
    const int number =
        choose(shell, shell.state.menus.line_menu_items, {.preview = Preview::LINE_PRESET, .on_close = 0});
    // The menu counts from 1, so 1 stands for presets[0]. The 0 given for closing the menu falls
    // out here, as does a number beyond the presets, whose list is separate from that of the menu
    // items.
    if (number < 1 || number > std::ssize(presets)) return;
    const LineMenuEntry& preset = presets[number - 1];
    take_line(shell.drawing.attributes, preset.line, preset.arrowhead_size);
}

void ask_arrow_aspect(Shell& shell) {
    Attributes& attributes = shell.drawing.attributes;
    // This ratio is shared by all drawing modes. It is written to the kept copy as well, or the
    // next load_mode_settings would bring the old one back.
    attributes.arrowhead_length = ask_real(shell, "arrow aspect", attributes.arrowhead_length, 0.5, 10.0);
    attributes.kept_arrowhead_length = attributes.arrowhead_length;
    repaint_drawing(shell);
}

}  // namespace

// Returns the key of the answer, which the callers here match against the letters they have just
// put on the bar.
char pick_setting(Shell& shell, std::string_view prompt) {
    shell.messages.show_message(3, Align::CENTRED, prompt);
    return pick_second_point(shell, cursor_feedback(shell)).key();
}

void set_line_items(Shell& shell) {
    const ModeSettings& now = shell.drawing.attributes.current;
    shell.bar.set({{formatted("Style(%c)", attribute_letter(now.line_style)), 'S'},
                   {formatted("Color(%c)", attribute_letter(now.line_colour)), 'C'},
                   {formatted("Layer(%d)", now.layer), 'L'},
                   {formatted("Thickness(%.2f)", now.line_width), 'T'},
                   {"Resembling", 'R'}});
    // choose_line_preset tests for an empty list too, so an 'M' that arrives without this item
    // does nothing.
    if (!shell.state.settings.line_presets.empty()) shell.bar.append({"Menu", 'M'});

    switch (pick_setting(shell, "set line")) {
        case 'S': return take_picked(shell, &ModeSettings::line_style, "line style", pick_line_style(shell));
        case 'C':
            return take_picked(shell, &ModeSettings::line_colour, "line color", pick_color(shell, "line"));
        case 'L': return ask_layer(shell, &ModeSettings::layer, "line");
        case 'T': return ask_attribute(shell, &ModeSettings::line_width, line_thickness);
        case 'R': return resemble_line(shell);
        case 'M': return choose_line_preset(shell);
        // A key that belongs to no item ends the command with nothing changed.
        default: return;
    }
}

void set_arrow_items(Shell& shell) {
    const Attributes& attributes = shell.drawing.attributes;
    // Length is the arrowhead size of the current mode, while Aspect is the ratio of length to
    // half width.
    shell.bar.set({{formatted("Length(%.2f)", attributes.current.arrowhead_size), 'L'},
                   {formatted("Aspect(%.1f)", attributes.arrowhead_length), 'A'}});

    switch (pick_setting(shell, "set arrow")) {
        case 'L': return ask_attribute(shell, &ModeSettings::arrowhead_size, arrow_length);
        case 'A': return ask_arrow_aspect(shell);
        default: return;
    }
}

void set_text_items(Shell& shell) {
    const ModeSettings& now = shell.drawing.attributes.current;
    // A reference into the shell's state, so the assignment under 'T' takes effect there at once.
    TagType& tag_type = shell.state.current_tag_type;
    shell.bar.set({{formatted("Angl(%.1f)", now.text_angle), 'A'},
                   {formatted("Color(%c)", attribute_letter(now.text_colour)), 'C'},
                   {formatted("Layer(%d)", now.text_layer), 'L'},
                   {formatted("Hgt(%.3f)", now.text_height), 'H'},
                   {formatted("Wdt(%.3f)", now.text_width), 'W'},
                   {formatted("Space/hgt(%.3f)", now.text_line_spacing), 'S'},
                   {"Type(" + std::string(tag_type_word(tag_type)) + ")", 'T'},
                   {"Resembling", 'R'}});

    switch (pick_setting(shell, "set text")) {
        case 'A': return ask_attribute(shell, &ModeSettings::text_angle, text_angle);
        case 'C':
            return take_picked(shell, &ModeSettings::text_colour, "text color", pick_color(shell, "text"));
        case 'L': return ask_layer(shell, &ModeSettings::text_layer, "text");
        case 'H': return ask_attribute(shell, &ModeSettings::text_height, text_height);
        case 'W': return ask_attribute(shell, &ModeSettings::text_width, text_width);
        case 'S': return ask_attribute(shell, &ModeSettings::text_line_spacing, text_spacing);
        // Leaving the picker without a choice keeps the present type.
        case 'T': tag_type = pick_tag_type(shell).value_or(tag_type); return;
        case 'R': return resemble_text(shell);
        default: return;
    }
}

}  // namespace moxten
