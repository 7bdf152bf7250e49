/*
 * Edits one line of text where it stands on the drawing, redrawing it as keys arrive. Each turn
 * waits for a key with a frame shown at the cursor, applies the key, and replaces the drawn line
 * if the text changed. Erasing means drawing the old text again in colour 0, so it needs the same
 * place and style as before. A frame in the form of a cross marks the first point during a pick.
 */
#include "dialogs/line_editor.h"

#include <algorithm>

#include "shell/shell.h"

namespace moxten {
namespace {

bool advances(char character) {
    // Without the cast, characters above 127 would be negative where char is signed, and would not
    // count.
    return static_cast<unsigned char>(character) >= ' ';
}

class LineEditor {
public:
    // The cursor starts at the end. It is measured on the member, since the parameter has been
    // moved from by then, so text_ must stay declared before cursor_.
    LineEditor(Shell& shell, const TypingPlace& place, std::string text)
        : shell_(shell), place_(place), text_(std::move(text)), cursor_(text_.size()) {}

    std::string run() {
        draw_typed_line(shell_, place_, text_);
        for (char key = next_key(); key != enter_key; key = next_key()) {
            const std::string before = text_;
            apply(key);
            if (text_ != before) {
                erase_typed_line(shell_, place_, before);
                draw_typed_line(shell_, place_, text_);
            }
            shell_.messages.show_message(2, Align::LEFT, text_);
        }
        return text_;
    }

private:
    std::optional<Point> toggle_frame() {
        shell_.pen.set_stroke({.colour = place_.colour});
        return draw_text_frame(shell_.pen, place_.position, place_.style,
                               advancing_length(std::string_view(text_).substr(0, cursor_)),
                               cursor_ == text_.size() ? TextFrame::BOX : TextFrame::I_BEAM);
    }

    char next_key() {
        if (const auto corner = toggle_frame()) pointer_to_world_point(shell_, *corner);
        const char key = pick_point(shell_, Feedback::TYPING).typed;
        // Drawing the same frame a second time takes it off, so text and cursor must not change
        // between the two calls.
        toggle_frame();
        return key;
    }

    void apply(char key) {
        if (key == backspace_key) {
            if (cursor_ > 0) text_.erase(--cursor_, 1);
        } else if (key == arrow_key::left) {
            if (cursor_ > 0) --cursor_;
        } else if (key == arrow_key::right) {
            if (cursor_ < text_.size()) ++cursor_;
        } else if (advances(key) || key == arrow_key::down || key == arrow_key::up) {
            // A full line ignores the key. Otherwise it goes in at the cursor, which then moves
            // past it: X typed at 1 in "ab" gives "aXb" and cursor 2.
            if (text_.size() < max_typed_line) text_.insert(cursor_++, 1, key);
        }
    }

    Shell& shell_;
    TypingPlace place_;
    std::string text_;
    std::size_t cursor_;
};

}  // namespace

TypingPlace place_at_first_point(DrawingGlobals& drawing) {
    ModeSettings& settings = drawing.attributes.current;
    settings.text_height = std::max(settings.text_height, min_text_size);
    settings.text_width = std::max(settings.text_width, min_text_size);
    return {drawing.first_point,
            {settings.text_height, settings.text_width, settings.text_angle},
            settings.text_colour};
}

PickResult pick_with_text_frame(Shell& shell, Feedback feedback) {
    const TypingPlace place = place_at_first_point(shell.drawing);
    const auto toggle_frame = [&] {
        shell.pen.set_stroke({.colour = place.colour});
        draw_text_frame(shell.pen, place.position, place.style, 0, TextFrame::CROSS);
    };
    toggle_frame();
    const PickResult pick = pick_second_point(shell, feedback);
    toggle_frame();
    return pick;
}

int advancing_length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, advances));
}

void draw_typed_line(Shell& shell, const TypingPlace& place, std::string_view text) {
    shell.pen.set_stroke({.colour = place.colour});
    draw_stroke_text(shell.pen, place.position, place.style, text);
}

void erase_typed_line(Shell& shell, const TypingPlace& place, std::string_view text) {
    draw_typed_line(shell, {place.position, place.style, 0}, text);
}

std::string edit_text_line(Shell& shell, const TypingPlace& place, std::string text) {
    return LineEditor(shell, place, std::move(text)).run();
}

}  // namespace moxten
