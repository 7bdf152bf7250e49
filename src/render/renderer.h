// Draws and erases the items of a drawing through the pen, in whatever output mode that has. It changes no
// record: see edit_transform.h and selection.h for that. Pieces on invisible layers are left out.
#pragma once

#include <span>

#include "common/drawing_globals.h"
#include "model/picking.h"
#include "render/edit/element_points.h"
#include "render/pen/pen.h"
#include "render/plot/band_index.h"

namespace moxten {

// Erasing is drawing in colour 0. In XOR that does nothing: there a second drawing removes the first.
enum class Paint { DRAW, ERASE };

// How something is drawn: {}, {Paint::ERASE}, {.displacement = {offset}}, {.only = pick.piece}.
struct Appearance {
    Paint paint = Paint::DRAW;
    Displacement displacement = {};
    Piece only = {};  // one piece alone, when there is one

    int colour(int own) const { return paint == Paint::ERASE ? 0 : own; }

    template <typename Record>
    bool shows(const Record& record) const {
        const auto* piece = std::get_if<Record*>(&only);
        return piece != nullptr ? *piece == &record : std::holds_alternative<std::monostate>(only);
    }
};

class Renderer {
public:
    Renderer(Pen& pen, DrawingGlobals& drawing) : pen_(pen), drawing_(drawing) {}

    // The element alone, its texts alone, and both.
    void draw_element(const DrawItem& item, const Appearance& look = {});
    void draw_item_texts(const DrawItem& item, const Appearance& look = {});
    void draw_item(const DrawItem& item, const Appearance& look = {});

    void erase_element(const DrawItem& item) { draw_element(item, {Paint::ERASE}); }
    void erase_item_texts(const DrawItem& item) { draw_item_texts(item, {Paint::ERASE}); }

    // These also serve for records that are not in the drawing.
    void draw_stream_line(const StreamLine& stream, const Appearance& look = {});
    void draw_plain_line(const PlainLine& line, const Appearance& look = {});
    void draw_polyline_element(const Polyline& pattern, const Appearance& look = {});
    void draw_arc_element(const ArcElement& arc, const Appearance& look = {});
    void draw_edge_chain(std::span<const Vertex> vertices, const Appearance& look = {});
    void draw_control_element(const ControlElement& element, const Appearance& look = {});
    void draw_text(const TextRecord& text, const Appearance& look = {});

    // The items of a part or of a selection. Ends by loading the mode settings.
    void walk_draw_items(std::span<DrawItem* const> items, const Appearance& look = {},
                         WithTexts with_texts = WithTexts::YES);

    // As a repaint shows them: without the nonprocess graphics while those are switched off. In a plot the
    // index, when there is one, leaves out the items that cannot matter to the band.
    void repaint_item(const DrawItem& item);
    void repaint_items(BandIndex* index = nullptr);

    // Erases the item (for a marker, its whole part), pauses, draws it, pauses, and loads the mode settings.
    // Nonprocess graphics that are switched off show during the second pause only.
    template <typename Pause>
    void flash_item(DrawItem& item, Pause pause, Piece only = {}) {
        for (const Paint paint : {Paint::ERASE, Paint::DRAW}) {
            draw_item_or_part(item, {.paint = paint, .only = only});
            pause();
        }
        hide_switched_off_graphics(item);
        drawing_.attributes.load_mode_settings();
    }

private:
    bool visible(int layer) const { return drawing_.layers.visible(layer); }
    bool switched_off(const DrawItem& item) const;
    bool shown_in_repaint(const DrawItem& item) const;
    void draw_item_or_part(DrawItem& item, const Appearance& look);
    void hide_switched_off_graphics(DrawItem& item);
    void draw_specifications(const ControlElement& element, const Appearance& look);
    void draw_measurement(const MeasurementNode& measurement, const Appearance& look);

    Pen& pen_;
    DrawingGlobals& drawing_;
};

}  // namespace moxten
