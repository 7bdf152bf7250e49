/*
 * Reads lines from the user and stores them among an item's texts, cutting long ones into chains.
 * A text that is passed in is first taken off with its whole chain and offered for editing, and
 * the result is stored like a new line. The current settings and the drawing's first point carry
 * look and position from step to step.
 */
#include "editor/text_entry.h"

#include "dialogs/line_editor.h"
#include "editor/text_chain.h"
#include "model/constructors.h"
#include "shell/shell.h"

namespace moxten {
namespace {

void take_attributes(ModeSettings& settings, const TextRecord& text) {
    settings.text_height = text.label.height;
    settings.text_width = text.label.width;
    settings.text_angle = text.label.angle;
    settings.text_colour = text.colour;
    settings.text_layer = text.layer;
}

// Takes the chain of a text off the item and the screen, to be typed again in its place. Gives its line.
std::string take_up_line(Shell& shell, DrawItem& item, const TextRecord& text) {
    DrawingGlobals& drawing = shell.drawing;
    const auto chain = find_text_chain(item, text, drawing.view.tolerance);
    if (!chain) return {};
    // Look and position are copied before the erasing below, which destroys `text` along with its
    // chain.
    take_attributes(drawing.attributes.current, text);
    drawing.first_point = chain->position();

    std::string line;
    for (const TextRecord& link : *chain) line += link.text;
    // The screen is cleared while the list is still complete; the texts that remain are then drawn
    // again.
    shell.renderer.erase_item_texts(item);
    item.texts.erase(chain->begin(), chain->end());
    shell.renderer.draw_item_texts(item);
    return line;
}

// An item's texts are kept in reading order, from the top down.
std::list<TextRecord>::iterator first_chain_below(DrawItem& item, float y, double tolerance) {
    auto first = item.texts.begin();
    while (first != item.texts.end() && first->label.position.y >= y) {
        // Steps over whole chains, so that a new line never lands inside one. Among chains at
        // heights 5, 4 and 2, a line at 4 goes in before the one at 2.
        first = text_chain_from(item, first, tolerance).end();
    }
    return first;
}

void store_line(Shell& shell, DrawItem& item, TagType type, std::string_view line) {
    const DrawingGlobals& drawing = shell.drawing;
    const ModeSettings& settings = drawing.attributes.current;
    Point position = drawing.first_point;
    const auto below = first_chain_below(item, stored(position.y), drawing.view.tolerance);
    for (std::size_t start = 0; start < line.size(); start += max_text_length) {
        const std::string_view piece = line.substr(start, max_text_length);
        shell.renderer.draw_text(
            *item.texts.insert(below, create_text_record(piece, type, position, settings)));
        // The same step as in `text_end`, so that the pieces are later found as one chain.
        position += direction(settings.text_angle) * (advancing_length(piece) * settings.text_width);
    }
}

}  // namespace

void enter_text_lines(Shell& shell, DrawItem& item, TagType type, const TextRecord* text) {
    DrawingGlobals& drawing = shell.drawing;
    shell.bar.clear_command_bar();
    shell.messages.show_message(3, Align::CENTRED, "type text and hit <RETURN> (<RETURN><RETURN> to quit)");

    std::string initial = text != nullptr ? take_up_line(shell, item, *text) : "";
    while (true) {
        drawing.second_point = drawing.first_point;
        const TypingPlace place = place_at_first_point(drawing);
        // The old line is offered once; later passes start empty.
        const std::string line = edit_text_line(shell, place, std::exchange(initial, {}));
        // An old line that was emptied is already off the item, so it stays deleted.
        if (line.empty()) break;
        // Its pieces may fall on other pixels than the whole line did.
        erase_typed_line(shell, place, line);
        store_line(shell, item, type, line);
        drawing.first_point += drawing.attributes.current.line_feed();
    }
    // Drops the attributes that were taken over from an edited text.
    drawing.attributes.load_mode_settings();
}

}  // namespace moxten
