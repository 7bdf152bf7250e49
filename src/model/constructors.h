// Making elements. Each constructor appends one item to the drawing and gives it back.
#pragma once

#include <string_view>

#include "common/drawing_globals.h"
#include "model/listener.h"

namespace moxten {

// A line or an edge must be longer than this many tolerances.
inline constexpr double shortest_line = 1.45;

struct LineData {
    Segment segment;
    LineAttributes line;
    double arrowhead = 0.0;
};

struct PointIds {
    int start = 0;
    int end = 0;
};

enum class LineKind { STREAM, PLAIN };

// A line as the user draws it. A stream is connected, gets the gaps of its crossings, and splits a stream
// that one of its ends lands on.
DrawItem& create_line_element(DrawingGlobals& drawing, ModelListener& listener, LineKind kind,
                              const LineData& data);

// The constructors from here on draw nothing.

DrawItem& create_plain_line(Elements& elements, const LineData& data);

// The caller gives it both of its points at once.
DrawItem& create_unconnected_stream(Elements& elements, const LineData& data);

// A stream of a part that is being read. Its ends are loose points until connect_placed_stream.
DrawItem& create_loose_stream(Elements& elements, const LineData& data, PointIds ids);

// A unit outline while it grows.
struct PolygonDraft {
    DrawItem* item = nullptr;
    Point last;    // where the next edge starts
    Point corner;  // follows the upper left vertex, where the name goes
    bool has_visible_edge = false;
};

// The first vertex takes only the style and the width.
PolygonDraft create_polygon(Elements& elements, Point first, LineAttributes line);

// Adds the edge to a point, unless it is too short. Colour 0 makes it invisible.
bool add_polygon_vertex(PolygonDraft& draft, ModelListener& listener, Point point, LineAttributes line,
                        double tolerance);

DrawItem& create_arc_element(Elements& elements, const ArcElement& arc);

// The caller adds its specifications.
DrawItem& create_control_element(Elements& elements, ControlKind kind, std::string_view name,
                                 const Label& label, int colour, int layer);

DrawItem& create_text_group(Elements& elements);

DrawItem& create_polyline(Elements& elements, Segment base, LineAttributes line);
PolylineSegment& add_polyline_segment(Polyline& pattern, Point start_step, Point end_step, int repeat);

// The start marker of a part, and the end marker that pairs with one.
DrawItem& create_part_marker(Elements& elements, std::string_view name);
DrawItem& create_part_marker(Elements& elements, DrawItem& start);

// The caller attaches it to an item.
TextRecord create_text_record(std::string_view text, TagType type, const Label& label, int colour, int layer);
TextRecord create_text_record(std::string_view text, TagType type, Point position,
                              const ModeSettings& settings);

}  // namespace moxten
