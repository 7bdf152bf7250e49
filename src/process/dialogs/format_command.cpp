/*
 * Runs a loop of a popup menu of formats, in which the user quits, has the format names displayed,
 * types a new format or takes a listed one. The chosen format goes to hand_out(), which picks a
 * stream or unit, completes the text with variables where they are lacking, and has the tag
 * placed. A finished text joins the list of formats, from which the next popup gets its new lines.
 * The dormant connections, the tag type and the drawing mode are held by scoped members for as
 * long as the command object lives.
 */
#include "process/dialogs/format_command.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/scoped_value.h"
#include "dialogs/view_or_zoom.h"
#include "model/network/dormant.h"
#include "process/dialogs/format_names_display.h"
#include "process/dialogs/format_placement.h"
#include "process/dialogs/shell_flowsheet.h"
#include "process/dialogs/variable_menus.h"
#include "process/format_names.h"
#include "process/parameters.h"
#include "process/result_format.h"
#include "shell/input/pointing.h"
#include "shell/input/prompts.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"

namespace moxten {
namespace {

// The value of a line of the format menu is its place in the list of formats, from 1.
enum FormatChoice { QUIT = 1, DISPLAY_NAMES, CREATE_FORMAT };

struct Question {
    std::string_view text;
    Feedback feedback;
};

constexpr Question which_stream = {
    "format which stream?:      Select <middle mouse>       Quit <right mouse>", Feedback::POINTER};
constexpr Question which_unit = {
    "format which equipment parameter?:  Select <middle mouse>   Quit <right mouse>", Feedback::RUBBER_LINE};
constexpr Question which_of_either = {
    "format which stream or equipment?:  Select <middle mouse>   Quit <right mouse>", Feedback::POINTER};

struct Format {
    std::string text;
    Question question;

    // The search starts at the closing bracket, so a marker inside the brackets does not count.
    // Without a bracket it starts past the end, and the answer is false.
    bool lacks_variables() const { return text.find(open_variable, text.find(')')) != std::string::npos; }

    // Empty for a tag that was typed by hand without them.
    std::string brackets() const { return text.substr(0, text.find(')') + 1); }
    // Counted within the brackets alone, so nothing in the variable names can add a field.
    std::size_t fields() const { return count_fields(brackets()); }
};

// Each field needs room for a letter and a comma.
Format ask_new_format(Shell& shell) {
    shell.messages.show_message(3, Align::LEFT,
                                "example formats: (#), (#.###), (#.# %), (#/#.##/#), or (#.# t/d)");
    while (true) {
        const std::string text =
            typed_format(ask_text(shell, 1, "Enter the new results format up to the enclosing bracket : ("));
        const std::size_t fields = count_fields(text);
        // A text of 10 characters with 2 fields counts as 14 here. The variables may still turn
        // out longer, so with_variables() measures again.
        if (text.size() + 2 * fields >= max_text_length) {
            show_numbered_message(shell, 3, Align::LEFT, Message::FORMAT_TOO_LONG);
            beep(shell);
        } else if (fields == 0) {
            shell.messages.show_message(3, Align::LEFT, "No numeric, # fields given");
        } else {
            // The marker makes lacks_variables() true until variables are chosen. A single field
            // may go to a stream or a unit, while several, as in (#/#), fit a stream alone, which
            // is the rule that receiver_at() applies.
            return {text + std::string(open_variable), fields == 1 ? which_of_either : which_stream};
        }
        beep(shell);
    }
}

// Empty when a unit has no parameters or the fluid of a stream is not defined, which receiver_at()
// takes as a reason to refuse the item.
std::vector<std::string> variable_names(const Flowsheet& flowsheet, const DrawItem& item) {
    std::vector<std::string> names;
    if (item.is<UnitPolygon>()) {
        for (const EquipmentParameter& parameter : equipment_parameters(flowsheet, item)) {
            names.push_back(parameter.name);
        }
    } else if (const Fluid& fluid = flowsheet.fluid_of(item); fluid.is_defined()) {
        for (const StreamVariable& variable : fluid.variables) names.push_back(variable.name);
    }
    return names;
}

class FormatCommand {
public:
    explicit FormatCommand(Shell& shell)
        : shell_(shell),
          drawing_(shell.drawing),
          dormant_(drawing_.elements, drawing_.layers.dormant),
          tag_type_(shell.state.current_tag_type),
          mode_(drawing_.attributes, DrawingMode::FORMAT),
          formats_(list_format_names(drawing_.elements.items)),
          menu_(shell.state.menus.format_menu) {}

    void run() {
        show_format_layer();
        // The menu belongs to the shell state and outlives the command, so the lines that an
        // earlier run appended are cut off. The minimum keeps resize() from adding blank lines to
        // a shorter menu.
        menu_.items.resize(std::min(menu_.items.size(), 1 + fixed_format_names.size()));
        while (!ended_) {
            const int choice = choose_format();
            if (choice == QUIT) {
                ended_ = true;
            } else if (choice == DISPLAY_NAMES) {
                display_format_names(shell_);
            } else {
                hand_out(choice == CREATE_FORMAT ? ask_new_format(shell_) : listed_format(choice));
            }
        }
    }

private:
    void show_format_layer() {
        shell_.messages.show_status_word("format");
        const int layer = drawing_.attributes.current.text_layer;
        // A tag on an invisible layer could not be seen while it is placed, so the layer is shown
        // first, which counts as a change to the drawing.
        if (drawing_.layers.visible(layer)) return;
        drawing_.layers.invisible.set(layer, false);
        drawing_.drawing_changed = true;
        force_optimisation(shell_);
        repaint_drawing(shell_);
    }

    int choose_format() {
        // Adds just the formats that have no line yet. With a menu size of 4 and 5 formats, the
        // values 4 and 5 are added for formats_[3] and formats_[4].
        for (int value = menu_.size(); value <= std::ssize(formats_); ++value) {
            menu_.append_menu_item({formats_[value - 1].text, value});
        }
        shell_.messages.show_status_word("format");
        pointer_to_world_point(shell_, drawing_.second_point);
        // Leaving the menu without a choice counts as quitting.
        return popup_menu(shell_, menu_).value_or(QUIT);
    }

    Format listed_format(int choice) const {
        const FormatName& name = formats_.at(choice - 1);
        return {name.text, name.for_stream ? which_stream : which_unit};
    }

    // To one stream after another, or to one unit.
    void hand_out(Format format) {
        // Ends without a tag when the user quits, nothing suitable is picked, the choice of
        // variables is broken off or the placing is given up. The menu then comes back, unless
        // ended_ is set.
        while (const std::optional<Point> picked = pick_place(format.question)) {
            const Flowsheet flowsheet = flowsheet_of(shell_);
            DrawItem* item = receiver_at(*picked, flowsheet, format);
            if (item == nullptr) {
                return show_numbered_message(shell_, 2, Align::LEFT, Message::NOTHING_TO_TAG);
            }
            flash_item(shell_, *item, flash_pause);

            const bool is_unit = item->is<UnitPolygon>();
            // A unit has its variable chosen afresh even when the listed format names one. A
            // stream keeps the variables that the format already has.
            const std::optional<std::string> text =
                is_unit || format.lacks_variables() ? with_variables(format, flowsheet, *item) : format.text;
            if (!text) return;
            shell_.messages.show_message(2, Align::LEFT, "(format)list :  " + *text);
            // Listed before the tag is placed, so the text can be chosen again from the menu even
            // if the placing is given up.
            add_format_name(formats_, format_name(*text, *item));
            if (!place_format_tag(shell_, *item, *picked, *text) || is_unit) return;
            // The text now has its variables, so the next stream gets the same ones without a
            // question.
            format = {*text, which_stream};
        }
    }

    // View, Zoom and unknown keys stay in the loop, which puts the prompts back each time.
    std::optional<Point> pick_place(const Question& question) {
        while (true) {
            shell_.messages.show_status_word("format");
            shell_.bar.set({{"View", 'V'}, {"Zoom", 'Z'}});
            shell_.messages.show_message(3, Align::LEFT, question.text);
            const PickResult pick = pick_second_point(shell_, question.feedback);
            if (pick.is('Q', Button::RIGHT)) return std::nullopt;
            if (pick.is('S', Button::MIDDLE)) return drawing_.second_point;
            view_zoom_or_beep(shell_, pick.key());
        }
    }

    // The report has room for one parameter in the line of a unit.
    DrawItem* receiver_at(Point point, const Flowsheet& flowsheet, const Format& format) {
        const auto pick = pick_nearest_item(shell_, point);
        if (!pick) return nullptr;
        DrawItem& item = *pick->item;
        const bool is_stream = item.is<StreamLine>();
        if (!is_stream && !(item.is<UnitPolygon>() && format.fields() == 1)) return nullptr;
        if (!variable_names(flowsheet, item).empty()) return &item;

        beep(shell_);
        show_numbered_message(shell_, 1, Align::LEFT,
                              is_stream ? Message::NO_FLOW_COMPONENTS : Message::NO_EQUIPMENT_VARIABLES);
        return nullptr;
    }

    std::optional<std::string> with_variables(const Format& format, const Flowsheet& flowsheet,
                                              const DrawItem& item) {
        const std::vector<std::string> names = variable_names(flowsheet, item);
        // Starting from the brackets drops the marker or the old variables. For (#/#) with the
        // abbreviations A and B the text grows to (#/#)A and then (#/#)A,B, with no comma after
        // the last.
        std::string text = format.brackets();
        for (std::size_t field = 1; field <= format.fields(); ++field) {
            shell_.messages.show_message(2, Align::LEFT, "(format)list so far:  " + text);
            shell_.messages.show_message(3, Align::LEFT,
                                         "choose variable for numeric field # " + std::to_string(field));
            const std::optional<std::string> name = choose_whole_variable_name(shell_, flowsheet, item);
            if (!name) return std::nullopt;
            text += abbreviation(*name, names);
            if (field < format.fields()) text += ',';
            // Ends the whole command, whereas a variable that is not chosen leads back to the
            // menu.
            if (text.size() >= max_text_length) {
                complain(shell_, Message::FORMAT_TOO_LONG);
                ended_ = true;
                return std::nullopt;
            }
        }
        return text;
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    // Must last for the whole command, since display_format_names() needs the dormant layers
    // disconnected.
    DormantConnections dormant_;
    ScopedValue<TagType> tag_type_;
    ScopedDrawingMode mode_;
    // A menu value is a place in this list, so entries that already have a line must keep their
    // places.
    FormatNameList formats_;
    Menu& menu_;
    bool ended_ = false;
};

}  // namespace

void results_format_command(Shell& shell) {
    FormatCommand(shell).run();
}

}  // namespace moxten
