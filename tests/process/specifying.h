// The steps by which a test answers the generator's questions about free variables.
#pragma once

#include <string>
#include <string_view>

#include "support/plant_text.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {

class Specifying {
public:
    // The values of the element menu's picture rows.
    enum Picture { FREE = 1, SPECIFIED, BOTH };

    explicit Specifying(std::string_view drawing) : editor(drawing), first_drawing_(drawing) {}

    // Makes a macro of all that follows, which `finish` plays back.
    Specifying& record() { return type("\v").answer("").answer(""); }

    Specifying& generate() {
        editor.word("Quit");
        return choose("Create NORVAKE input file");
    }
    Specifying& choose(std::string_view line) {
        editor.choose(line);
        return *this;
    }
    Specifying& answer(std::string_view text) {
        editor.answer(text);
        return *this;
    }
    Specifying& type(std::string_view keys) {
        editor.type(keys);
        return *this;
    }

    Specifying& move_bubble(Point to) {
        return type("A").answer(formatted("%g", to.x)).answer(formatted("%g", to.y));
    }

    // Puts an element down where it appears, or somewhere else on that stream.
    Specifying& element(Picture kind = BOTH) {
        editor.choose_value(kind);
        return type("P");
    }
    Specifying& element_at(Point at, Picture kind = BOTH) {
        editor.choose_value(kind);
        return move_bubble(at).type("P");
    }

    // A label that is locked on and placed; and the same with its variable and a straight control line.
    Specifying& label(Point at) { return move_bubble(at).type("PP"); }
    Specifying& term(Point at, std::string_view variable) { return label(at).choose(variable).type("L"); }

    Specifying& set(std::string_view variable, std::string_view value) {
        return element().choose(variable).choose("[SV] = #.#").answer(value);
    }

    std::string input_file() { return compact(editor.host.folder.read("PLANT.DAT")); }

    // Saves when the last question has been answered, and gives the input file. The saved drawing must give
    // the same file again in another editor, without a question.
    std::string finish() {
        choose("UPDATE file");
        if (editor.shell().recorder.recording()) expect_the_same_from_the_macro();
        Specifying again(editor.host.folder.read("PLANT.DRA"));
        EXPECT_THAT(again.generate().editor.popup(), testing::StartsWith("Execute NORVAKE"));
        EXPECT_EQ(again.input_file(), input_file());
        return input_file();
    }

    std::vector<DrawItem*> elements() {
        return editor.drawing().elements.items.of_kind(ITEM_CONTROL_ELEMENT);
    }
    ControlElement& newest() { return elements().at(elements().size() - 1)->as<ControlElement>(); }

    // Played on the drawing as it was at first, the recording must write the very same files.
    void expect_the_same_from_the_macro() {
        editor.shell().recorder.stop_macro_recording();
        TestEditor played(first_drawing_);
        played.macro(editor.host.folder.read("ALT-K.MAC"));
        for (const std::string_view file : {"PLANT.DRA", "PLANT.DAT"})
            EXPECT_EQ(played.host.folder.read(file), editor.host.folder.read(file)) << file;
    }

    TestEditor editor;

private:
    std::string first_drawing_;
};

}  // namespace moxten
