// The commands of the editor, each worked as a user would on a whole editor in process, with all of the
// drawing in view.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "support/full_view.h"
#include "support/test_editor.h"
#include "table.h"
#include "view.h"

namespace moxten::growth {
namespace {

// Wide enough to hold the window corners, which lie half of it outside the drawing.
constexpr double margin = 100.0;  // around the drawing, in the view that shows all of it
// Compared whole with the third message line, so any change in the editor's wording of this line
// makes every check for rest fail.
constexpr std::string_view command_prompt =
    "Move <left mouse>         Line <middle mouse>       Grid-snap <right mouse>";

// Throws unless the editor waits for its next command. A command that stopped at a question would
// otherwise pass for a quick one, so the error tells all that the editor shows and has logged.
void expect_at_rest(TestEditor& editor) {
    if (editor.message(3) != command_prompt) {
        std::string told;
        for (const std::string& line : editor.log()) told += line + "; ";
        throw std::runtime_error("the command did not end: " + editor.message(3) + " | " + editor.bar() +
                                 " | " + editor.popup() + " | " + told);
    }
}

// An editor that shows the whole drawing, opened and at rest.
struct Opened {
    explicit Opened(const std::string& drawing)
        : content(bounds_of(drawing)), editor(showing(drawing, content.widened(margin))) {
        expect_at_rest(editor);
    }

    // Where the command is measured; the editor must then be back in its command loop.
    void measure(Meter& meter, const std::function<void(TestEditor&)>& command) {
        // The check for rest comes after the meter has stopped, so that its own cost is not
        // counted.
        meter.measure([&] { command(editor); });
        expect_at_rest(editor);
    }

    // Zooms in on the place, at a quarter of a millimetre to the pixel, so that a pick there is certain.
    void look_closely_at(Point place) {
        // The commands call this before they measure, which keeps the cost of the zoom out of
        // their figures.
        View& view = editor.drawing().view;
        view.centre = place;
        view.update_view_transform();
        editor.type("ZFQ");
        expect_at_rest(editor);
    }

    // A corner of a window that holds everything, and the opposite one.
    Point below() const { return content.min - Point{margin, margin} / 2; }
    // Half the margin is 50: content from 0 to 400 gives corners at -50 and 450, clear of the
    // outermost items.
    Point above() const { return content.max + Point{margin, margin} / 2; }

    // Just beside the drawing, where a copy of it does not meet it.
    Point beside() const { return {content.max.x + 40, 0}; }

    // Must stay declared before the editor: members are initialised in this order, and the
    // editor's initialiser reads the content.
    Box content;
    TestEditor editor;
};

// The item must be a stream line. Fraction 0 is its start and 1 its end: on a stream from (0, 0)
// to (40, 0), 0.25 gives (10, 0).
Point along(const DrawItem& stream, double fraction) {
    const Segment line = stream.as<StreamLine>().segment();
    return line.start + line.vector() * fraction;
}

// On the stream in the middle of the list of items.
Point on_a_stream(TestEditor& editor) {
    // Pointers into the editor's own items, used up before any command can change the list.
    std::vector<const DrawItem*> streams;
    for (const DrawItem& item : editor.drawing().elements.items) {
        if (item.kind() == ITEM_STREAM_LINE) streams.push_back(&item);
    }
    // With ten streams this takes the sixth; with none, at() throws. A quarter of the way along
    // keeps the pick off the ends, where other items may meet, and off the middle, where many of
    // the shapes put an element.
    return along(*streams.at(streams.size() / 2), 0.25);
}

// On a stream near the point where the most streams meet, nearer to that end.
Point near_the_busiest_point(TestEditor& editor) {
    // Streams in and out count alike, and the first point wins a tie. The drawing must have at
    // least one point, as the result is dereferenced.
    const auto meeting = [](const ConnectionPoint& point) {
        return point.in_list.size() + point.out_list.size();
    };
    // A reference and not a copy, since the point's address is compared with the start of a stream
    // below.
    const ConnectionPoint& point = *std::ranges::max_element(editor.drawing().elements.points, {}, meeting);
    for (const std::vector<DrawItem*>* list : {&point.out_list, &point.in_list}) {
        for (const DrawItem* item : *list) {
            if (item->kind() != ITEM_STREAM_LINE) continue;
            // The fraction runs from the stream's start, so it depends on which end is here: on a
            // stream 40 long, 0.1 from its start or 0.9 towards its end are both 4 away from the
            // point.
            const bool leaves = item->as<StreamLine>().start == &point;
            return along(*item, leaves ? 0.1 : 0.9);
        }
    }
    // Reached when the point has only items of other kinds in its lists.
    throw std::runtime_error("no stream meets at any point");
}

// The command must be one that goes on to ask for two corners, such as "DW" or "AW". The editor is
// returned so that the caller can chain what is to be done with the selection.
TestEditor& select_all(Opened& opened, const char* command) {
    return opened.editor.type(command).left(opened.below()).middle(opened.above());
}

void open(const std::string& drawing, Meter& meter) {
    // Built here and not through Opened, so that the call of the shell can be metered alone,
    // without the set-up of the editor.
    TestEditor editor(showing(drawing, bounds_of(drawing).widened(margin)));
    meter.measure([&] { editor.shell(); });
    expect_at_rest(editor);
}

void save(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    opened.editor.drawing().drawing_changed = true;  // else there is nothing to save
    // The meter is used directly, because an editor that has quit does not come back to its
    // command prompt; the exit code is checked instead.
    meter.measure([&] { opened.editor.quit_and_save(); });
    if (opened.editor.exit_code() != 0) throw std::runtime_error("the editor did not save and end");
}

void redraw(const std::string& drawing, Meter& meter) {
    // The temporary lives until the end of the whole statement, so the editor outlasts its
    // measurement.
    Opened(drawing).measure(meter, [](TestEditor& editor) { editor.type("R"); });
}

void zoom_to_extent(const std::string& drawing, Meter& meter) {
    Opened(drawing).measure(meter, [](TestEditor& editor) { editor.type("ZEQ"); });
}

void delete_window(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    opened.measure(meter, [&](TestEditor& editor) {
        // The question about the audit trail may come up more than once. It is answered until the
        // popup shows something else, and the answers are part of the measured cost.
        select_all(opened, "DW");
        while (editor.popup().find("audit trail") != std::string::npos) editor.choose("delete audit");
    });
}

void delete_picked(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    // The target is found and zoomed in on before the meter starts, so the search through the
    // items is not charged to the command.
    const Point target = on_a_stream(opened.editor);
    opened.look_closely_at(target);
    opened.measure(meter, [&](TestEditor& editor) { editor.type("D").middle(target).type("Y"); });
}

void move_window(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    opened.measure(meter, [&](TestEditor& editor) {
        // The distances are typed, 10 and 5, and so are the same however large the drawing is.
        select_all(opened, "AW").type("SR10\r5\r");
        editor.click(Button::MIDDLE);
    });
}

void copy_window(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    opened.measure(meter, [&](TestEditor& editor) {
        // Picked up at the lower corner and put down 20 beyond the right edge: content from 0 to
        // 400 across is copied to 420 to 820, where it meets nothing of the original.
        select_all(opened, "AW").type("MC").middle(opened.content.min);
        editor.middle(Point{opened.content.max.x + 20, opened.content.min.y}).type("Q");
    });
}

void stretch(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    // The window ends at the middle of the content, so only its left part is selected; the rest of
    // the command is that of the window move.
    const Point half_way{opened.content.centre().x, opened.above().y};
    opened.measure(meter, [&](TestEditor& editor) {
        editor.type("AW").left(opened.below()).middle(half_way).type("SR10\r5\r");
        editor.click(Button::MIDDLE);
    });
}

void move_point(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    // The point with the most streams is the dearest one to move, so this shows how the cost grows
    // with the streams at one place.
    const Point target = near_the_busiest_point(opened.editor);
    opened.look_closely_at(target);
    opened.measure(meter, [&](TestEditor& editor) {
        editor.type("A").middle(target).type("PR5\r5\r");
        editor.click(Button::MIDDLE);
    });
}

void insert_drawing(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    // The file holds the drawing itself, so what is read grows together with what is already
    // there.
    opened.editor.file("OTHER.DRA", drawing);
    opened.measure(meter, [&](TestEditor& editor) {
        editor.left(opened.beside()).type("I").choose("type in name").answer("OTHER.DRA");
    });
}

void place_part(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    opened.editor.file("WHOLE.PAR", drawing);
    opened.measure(meter, [&](TestEditor& editor) {
        editor.left(opened.beside()).type("I").choose("type in name").answer("WHOLE.PAR").type("P");
        // The names are given only if the editor asks for them; otherwise these answers would go
        // to whatever it waits for instead.
        if (editor.status() == "naming") editor.answer("WHOLE").answer("").type("Q");
    });
}

void colour_streams(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    // The lambda needs no editor of its own: select_all reaches the same one through `opened`.
    opened.measure(meter, [&](TestEditor&) { select_all(opened, "AW").type("LCO"); });
}

void size_texts(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    opened.measure(meter, [&](TestEditor&) { select_all(opened, "AW").type("TH").answer("3"); });
}

// Every point but those numbered 1 takes a new number.
void renumber_points(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    opened.measure(meter, [&](TestEditor&) { select_all(opened, "AW").type("LP").answer("1").answer("1"); });
}

void tag(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    const Point target = on_a_stream(opened.editor);
    opened.look_closely_at(target);
    opened.measure(meter, [&](TestEditor& editor) {
        editor.type("T").middle(target).answer("FEED").answer("").type("Q");
    });
}

// A single edit beside the drawing, seen from close by.
void draw_stream(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    const Point start = opened.beside();
    opened.look_closely_at(start);
    opened.measure(meter, [&](TestEditor& editor) { editor.left(start).middle(start + Point{20, 0}); });
}

void draw_unit(const std::string& drawing, Meter& meter) {
    Opened opened(drawing);
    const Point corner = opened.beside();
    opened.look_closely_at(corner);
    opened.measure(meter, [&](TestEditor& editor) {
        // The outline is a square with sides of 20, closed by picking its first corner again; the
        // name is answered only after that.
        editor.type("P").left(corner).middle(corner + Point{0, 20}).middle(corner + Point{20, 20});
        editor.middle(corner + Point{20, 0}).middle(corner).answer("TANK").answer("").click(Button::RIGHT);
    });
}

// The names label the rows and are what --only searches. The position is the ROW given to --cell,
// so a new entry shifts the numbers of those after it.
constexpr auto command_table = std::to_array<Command>({
    {"open", open},
    {"save", save},
    {"redraw", redraw},
    {"zoom to extent", zoom_to_extent},
    {"delete window", delete_window},
    {"delete picked", delete_picked},
    {"adjust window, move", move_window},
    {"adjust window, copy", copy_window},
    {"adjust point, move", move_point},
    {"stretch", stretch},
    {"insert drawing", insert_drawing},
    {"place part", place_part},
    {"window colours", colour_streams},
    {"window text heights", size_texts},
    {"window point IDs", renumber_points},
    {"tag", tag},
    {"draw stream", draw_stream},
    {"draw, name unit", draw_unit},
});

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Command> editor_commands() {
    return command_table;
}

}  // namespace moxten::growth
