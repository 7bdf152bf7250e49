// Finding the element, and the piece of it, that lies nearest to a point.
#pragma once

#include <optional>
#include <variant>

#include "common/elements.h"
#include "common/layers.h"
#include "model/geometry.h"

namespace moxten {

enum class PickKind {
    STREAM_LINE = 1,
    PLAIN_LINE = 2,
    POLYGON_EDGE = 4,
    CONTROL_LINE = 8,
    TEXT = 16,
    CONTROL_LABEL = 32,
    SPECIFICATION = 64,
    MEASUREMENT = 128,
    ARC = 256,
    LINE_PATTERN = 512,
};

// An edge of an outline or a control line is named by the vertex at which it starts; the next vertex of the
// same vector ends it. A line pattern is named by the segment whose copy was hit, or by itself for its base.
using Piece = std::variant<std::monostate, StreamLine*, PlainLine*, Vertex*, TextRecord*, ControlElement*,
                           SpecNode*, MeasurementNode*, ArcElement*, Polyline*, PolylineSegment*>;

struct Pick {
    DrawItem* item = nullptr;
    PickKind kind = PickKind::STREAM_LINE;
    Piece piece;
    Nearest nearest;
};

struct PickOptions {
    ItemKind pick_mask = ITEM_ANY;
    SegmentSnap snap = SegmentSnap::ANYWHERE;
};

enum class WithTexts { NO, YES };

// Without texts. Pieces on invisible layers are never measured, and of items equally near the first wins.
std::optional<Pick> nearest_item(Elements& elements, const Layers& layers, Point point,
                                 PickOptions options = {});

// Texts included.
std::optional<Pick> pick_nearest_item(Elements& elements, const Layers& layers, Point point,
                                      PickOptions options = {});

// Whether a segment passes the point closely enough for a control element there to stand on it.
bool passes_closely(Segment segment, Point point);

// No segment passes closely that lies farther than this from the point.
inline constexpr double close_distance = 0.5;

}  // namespace moxten
