/*
 * Puts the attributes of a picked text or control label on offer as command words and writes the
 * answers back into the drawing. adjust_text_item looks at the picked piece: a text goes with its
 * chain to TextItem, and the rest goes to LabelItem, which handles a control element, a
 * specification or a measurement. Both fill an Inspector with words, which pair a key and a title
 * with a callback, and then call offer, so the words must be added first. The callbacks refer to
 * the records themselves, which therefore have to stay in place as long as the words are in use.
 */
#include "editor/adjust/text_items.h"

#include <algorithm>
#include <array>

#include "common/lists.h"
#include "common/stroke_font.h"
#include "dialogs/pickers.h"
#include "editor/adjust/inspector.h"
#include "editor/adjust/moves.h"
#include "editor/text_entry.h"
#include "process/dialogs/audit_trail.h"
#include "process/dialogs/measurement.h"
#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

using enum SpecKind;

// The range is the same both ways, so negative factors and constants are accepted like positive
// ones.
constexpr Quantity any_value(std::string_view name) {
    return {name, -largest_value, largest_value};
}

// Any other kind of specification shows its factor only when that is more than negligible.
constexpr std::array kinds_with_label_factor = {SET_ZERO, SET, SPLIT, SPLITS, SPLITI, SPLITV, VARY};
// For a specification picked by itself; the list above is for one that shares the bubble of its
// element. VARY is in the first list only, so a VARY factor of 0 is offered for the shared bubble
// and not here.
constexpr std::array kinds_with_own_factor = {SET_ZERO, SET, LIMITLT, LIMITGT};
constexpr double negligible_factor = 0.0001;

// Being in this list is not enough: the constant is offered only when the specification also has a
// data record.
constexpr std::array kinds_with_constant = {PRODUCT, LINEAR, SPLINEAR, VARY};

// The first value of the first data record, or null.
float* constant_of(SpecNode& specification) {
    // The vertices mix the points of the control line with data records, whose position.x carries
    // a number. The pointer leads into that storage, so it holds only until vertices are added or
    // removed.
    const auto record = std::ranges::find_if(specification.vertices, &Vertex::is_data_record);
    return record == specification.vertices.end() ? nullptr : &record->position.x;
}

// A move, which has colour 0, stays a move.
void set_line_colour(std::span<Vertex> control_line, int colour) {
    for (Vertex& vertex : control_line) {
        // Data records are passed over because they hold numbers, not points of the line.
        if (!vertex.is_data_record() && vertex.line.colour != 0) vertex.line.colour = colour;
    }
}

// Unlike the colour, the layer goes to moves as well, since it is colour 0 alone that marks a move
// here.
void set_line_layer(std::span<Vertex> control_line, int layer) {
    for (Vertex& vertex : control_line) {
        if (!vertex.is_data_record()) vertex.line.layer = layer;
    }
}

// A specification has no colour and no layer but those of its element.
void take_text_settings(const ModeSettings& settings, Label& label, int& colour, int& layer) {
    // The label keeps its angle and position. Colour and layer come as separate references because
    // they may belong to another object than the label.
    label.height = stored(settings.text_height);
    label.width = stored(settings.text_width);
    colour = settings.text_colour;
    layer = settings.text_layer;
}

// Reads the slot of the drawing mode now in force, so the same word can bring other settings after
// a change of mode.
const ModeSettings& newest_settings(const Shell& shell) {
    const Attributes& attributes = shell.drawing.attributes;
    return attributes.slot(attributes.drawing_mode);
}

// Edits one chain of texts. The picked text supplies the angle, sizes, colour, layer and type for
// the titles, while a change to one of these goes to the whole chain.
class TextItem {
public:
    TextItem(Shell& shell, AdjustMode mode, const Pick& pick, const TextChain& chain)
        : shell_(shell), item_(*pick.item), chain_(chain), words_(shell, mode, pick) {}

    void inspect(const TextRecord& text) {
        add_size('A', number_word("Angle", text.label.angle, 0), text_angle, &Label::angle);
        words_.add_colour("Color", Subject::TEXT, text.colour,
                          [this](int colour) { set(&TextRecord::colour, colour); });
        words_.add_layer("Layer", Subject::TEXT, text.layer,
                         [this](int layer) { set(&TextRecord::layer, layer); });
        add_size('H', number_word("Hgt", text.label.height, 3), text_height, &Label::height);
        add_size('W', number_word("Wdt", text.label.width, 3), text_width, &Label::width);
        words_.add('T', "Type(" + std::string(tag_type_word(text.tag_type)) + ")", [this] {
            if (const auto type = pick_tag_type(shell_)) set(&TextRecord::tag_type, *type);
        });
        // This is the start of the chain, not the place of the picked text, since the chain moves
        // as one.
        words_.add('P', point_word("Position", chain_.position()),
                   [this] { move_text_chain(shell_, chain_); });
        // Entry begins at the picked text itself, so first_point is put there beforehand. The
        // callback captures the parameter by reference and is valid only while inspect runs.
        words_.add_action('E', "Entry", [&] {
            shell_.drawing.first_point = text.label.position;
            enter_text_lines(shell_, item_, text.tag_type, &text);
        });
        words_.add_newest([this] { take_newest(); });
        words_.offer(item_.is<TextGroup>() ? "solitary text" : "text");
    }

private:
    template <typename T>
    void set(T TextRecord::*field, T value) const {
        for (TextRecord& text : chain_) text.*field = value;
    }

    void add_size(char key, std::string word, const Quantity& quantity, float Label::*field) {
        words_.add(key, std::move(word), [this, quantity, field] {
            // The question comes before change, so only the writing happens inside it. It starts
            // from the value of the first text in the chain.
            const float answer = stored(words_.ask(quantity, chain_.first->label.*field));
            words_.change([&] {
                for (TextRecord& text : chain_) text.label.*field = answer;
                // Angle and width shift the point where a text ends, and with it the start of the
                // next one. The height does not, so the positions can stay.
                if (field != &Label::height) lay_out();
            });
        });
    }

    void take_newest() const {
        const ModeSettings& settings = newest_settings(shell_);
        for (TextRecord& text : chain_) take_text_settings(settings, text.label, text.colour, text.layer);
    }

    // Strings the texts together again from the unmoved start. With the start at x = 10, angle 0
    // and texts 4 and 6 long, they land at x = 10 and x = 14, and the walk ends at 20.
    void lay_out() const {
        Point place = chain_.position();
        for (TextRecord& text : chain_) {
            // Written before text_end is asked, because the end follows from the new place.
            text.label.position = stored(place);
            place = text_end(text);
        }
    }

    Shell& shell_;
    DrawItem& item_;
    TextChain chain_;
    // Its callbacks hold this, so a TextItem must not be copied or moved once inspect has added
    // them.
    Inspector words_;
};

// Edits the label of a control element or of a specification or measurement that belongs to it.
// Whichever label is meant, the picked item must be the control element, as control_ is taken from
// it on construction.
class LabelItem {
public:
    LabelItem(Shell& shell, AdjustMode mode, const Pick& pick)
        : shell_(shell), item_(*pick.item), control_(item_.as<ControlElement>()), words_(shell, mode, pick) {}

    void inspect_element() {
        Label& label = control_.label;
        add_angle("Angl", label);
        // The lines of the specifications follow the colour of the element; those of measurements
        // do not, as they have a colour of their own.
        words_.add_colour("Color", Subject::TEXT, control_.colour, [this](int colour) {
            control_.colour = colour;
            for (SpecNode& node : control_.specifications) set_line_colour(node.vertices, colour);
        });
        words_.add_layer("Layr", Subject::TEXT, control_.layer, [this](int layer) {
            control_.layer = layer;
            for (SpecNode& node : control_.specifications) set_line_layer(node.vertices, layer);
        });
        add_sizes("Hgt", "Wdt", label);
        add_position("Pos", label, control_glyph(control_.control_kind), control_.colour);
        words_.add('M', "More", [this] { more(); });

        // With a shared bubble the element also stands for its first specification, so the factor
        // of that one is offered here. The calls of front() rely on a shared bubble meaning that
        // there is at least one specification.
        const bool both = control_.has_shared_bubble();
        if (both) add_factor(control_.specifications.front(), kinds_with_label_factor);
        add_newest(label);
        words_.offer(both ? "control/spec(free=" + control_.name +
                                ",spec=" + control_.specifications.front().name + ")"
                          : "control(free variable = " + control_.name + ")");
    }

    void inspect(SpecNode& specification) {
        Label& label = specification.label;
        add_angle("Angle", label);
        add_sizes("Height", "Width", label);
        add_position("Position", label, specification_glyph, control_.colour);
        add_factor(specification, kinds_with_own_factor);
        float* constant = constant_of(specification);
        if (constant != nullptr && is_among(kinds_with_constant, specification.spec_kind)) {
            words_.add('C', formatted("Constant(%g)", *constant),
                       [this, constant] { change_constant("specification constant", *constant); });
        }
        add_newest(label);
        words_.offer("specification(variable=" + specification.name + ")");
    }

    // A measurement has its own colour, layer and line, so changing these leaves the element and
    // its specifications alone.
    void inspect(MeasurementNode& measurement) {
        Label& label = measurement.label;
        add_angle("Angle", label);
        words_.add_colour("Color", Subject::TEXT, measurement.colour, [&](int colour) {
            measurement.colour = colour;
            set_line_colour(measurement.vertices, colour);
        });
        words_.add_layer("Layr", Subject::TEXT, measurement.layer, [&](int layer) {
            measurement.layer = layer;
            set_line_layer(measurement.vertices, layer);
        });
        add_sizes("Hgt", "Wdt", label);
        add_position("Positn", label, measurement_glyph, measurement.colour);
        words_.add_number('F', formatted("Factor(%g)", measurement.measured), any_value("measurement"),
                          measurement.measured);
        words_.add('S', formatted("Significance(%g)", measurement.weighting), [&] {
            measurement.weighting = ask_value("significant weighting factor", measurement.weighting);
        });
        words_.offer("measurement(variable=" + measurement.name + ")");
    }

private:
    void add_angle(const char* name, Label& label) {
        words_.add_number('A', number_word(name, label.angle, 1), text_angle, label.angle);
    }

    void add_sizes(const char* height_name, const char* width_name, Label& label) {
        words_.add_number('H', number_word(height_name, label.height, 3), text_height, label.height);
        words_.add_number('W', number_word(width_name, label.width, 3), text_width, label.width);
    }

    void add_position(const char* name, Label& label, char glyph, int colour) {
        words_.add('P', point_word(name, label.position),
                   [this, &label, glyph, colour] { move_label(shell_, control_, label, glyph, colour); });
    }

    void add_newest(Label& label) {
        words_.add_newest([this, &label] {
            take_text_settings(newest_settings(shell_), label, control_.colour, control_.layer);
        });
    }

    void add_factor(SpecNode& specification, std::span<const SpecKind> kinds) {
        // The listed kinds always get the word; others need a factor beyond the limit in either
        // direction. A kind outside the list shows 0.5 and -0.5, but not 0.00005.
        if (!is_among(kinds, specification.spec_kind) && std::abs(specification.value) <= negligible_factor) {
            return;
        }
        words_.add('F', formatted("Factor(%g)", specification.value), [this, &specification] {
            specification.value = ask_value("specification factor", specification.value);
            // An answer turns SET_ZERO into SET whatever the number is, even 0. Other kinds stay
            // as they are.
            if (specification.spec_kind == SET_ZERO) words_.change([&] { specification.spec_kind = SET; });
            account_for_change();
        });
    }

    float ask_value(std::string_view name, float current) const {
        return stored(words_.ask(any_value(name), current));
    }

    void change_constant(std::string_view name, float& constant) {
        // The reference leads into a data record, so this assignment changes the drawing itself.
        // The audit trail is opened afterwards, when the new number is in place.
        constant = ask_value(name, constant);
        account_for_change();
    }

    // An element that has an audit trail wants an entry for every new number.
    void account_for_change() {
        if (!control_.audit_lines.empty()) edit_audit_trail(shell_, control_, TrailEntry::NEW);
    }

    void more() {
        // Null when the element is not a VARY or has no data record. V is then missing from the
        // bar, and typing it only beeps.
        float* limit = control_.spec_kind() == VARY ? constant_of(control_.specifications.front()) : nullptr;
        shell_.bar.set({{"Trail", 'T'}, {"Measurement", 'M'}});
        if (limit != nullptr) shell_.bar.append({formatted("Vary maximum(%g)", *limit), 'V'});
        // The item blinks until an event arrives, and only then is the pick read.
        blink_until_event(shell_, [this] {
            flash_item(shell_, item_, blink_pause);
            shell_.input.wait_ticks(blink_pause);
        });

        const PickResult pick = pick_second_point(shell_, cursor_feedback(shell_));
        if (pick.is('T')) {
            edit_audit_trail(shell_, control_, TrailEntry::ONLY_IF_EMPTY);
        } else if (pick.is('M')) {
            add_measurement(shell_, control_);
        } else if (pick.is('V') && limit != nullptr) {
            change_constant("vary maximum limit", *limit);
        } else if (!pick.is('Q')) {
            // Q leaves in silence; input that fits none of the words beeps and changes nothing.
            beep(shell_);
        }
    }

    Shell& shell_;
    DrawItem& item_;
    // Initialised from item_, so it has to be declared after it.
    ControlElement& control_;
    Inspector words_;
};

void adjust_text(Shell& shell, AdjustMode mode, const Pick& pick, const TextRecord& text) {
    // Without a chain there is nothing to edit, and the command ends with no words offered.
    const auto chain = find_text_chain(*pick.item, text, shell.drawing.view.tolerance);
    if (chain) TextItem(shell, mode, pick, *chain).inspect(text);
}

}  // namespace

void adjust_text_item(Shell& shell, AdjustMode mode, const Pick& pick) {
    if (const auto* text = std::get_if<TextRecord*>(&pick.piece)) {
        return adjust_text(shell, mode, pick, **text);
    }
    LabelItem editor(shell, mode, pick);
    // Kind and piece have to agree, as std::get throws when the variant holds another type of
    // pointer. Kinds without a case of their own are taken as the element itself.
    switch (pick.kind) {
        case PickKind::SPECIFICATION: return editor.inspect(*std::get<SpecNode*>(pick.piece));
        case PickKind::MEASUREMENT: return editor.inspect(*std::get<MeasurementNode*>(pick.piece));
        default: return editor.inspect_element();
    }
}

}  // namespace moxten
