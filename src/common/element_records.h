// The records of everything that a drawing is made of, apart from control elements.
#pragma once

#include <string>
#include <vector>

#include "common/attributes.h"
#include "common/control_element.h"

namespace moxten {

class DrawItem;

// A numbered point at the ends of streams. Both lists hold stream lines and unit polygons.
struct ConnectionPoint {
    StoredPoint position;
    int point_id = 0;
    std::vector<DrawItem*> in_list;   // what feeds the point
    std::vector<DrawItem*> out_list;  // what the point feeds
};

using BendPoint = StoredPoint;

// A stretch in which a stream is not drawn, because another one crosses there.
struct Gap {
    BendPoint stop;  // on the side of the line's start
    BendPoint resume;
};

struct StreamLine {
    ConnectionPoint* start = nullptr;
    ConnectionPoint* end = nullptr;
    LineAttributes line;
    float arrowhead = 0.0F;  // its length; 0 for none
    std::vector<Gap> bends;  // from the start towards the end

    Segment segment() const { return {start->position, end->position}; }
};

struct PlainLine {
    StoredPoint start;
    StoredPoint end;
    LineAttributes line;
    float arrowhead = 0.0F;

    Segment segment() const { return {start, end}; }
};

enum class GroupMarker { NO_PART = 0, IN_PART = 1, IN_GROUP = 2 };  // IN_GROUP: its part has a group file

// What the simulator-tag pass found a unit to be.
struct UnitClassification {
    int unit_type_code = 0;
    int unit_class_code = 0;
    int required_specs = 0;
    int inlet_count = 0;
    int outlet_count = 0;
    int parameter_count = 0;
    int first_parameter = 0;
};

struct UnitPolygon {
    std::vector<PolygonVertex> vertices;  // never empty; no edge leads from the last back to the first
    std::vector<ConnectionPoint*> inlets;
    std::vector<ConnectionPoint*> outlets;
    UnitClassification classification;

    // No edge ends at the first vertex, so its layer is free to hold the marker, in files too.
    GroupMarker group_marker() const { return static_cast<GroupMarker>(vertices.front().line.layer); }
    void set_group_marker(GroupMarker marker) { vertices.front().line.layer = static_cast<int>(marker); }
};

// A piece of stream that a part replaces when it is dropped on one.
struct OrientationSegment {
    StoredPoint start;
    StoredPoint end;
};

// The direction in which a part lies along a stream, seen from the part's origin.
struct PartOrientation {
    StoredPoint point;
    std::vector<OrientationSegment> segments;
};

struct PartBody {
    std::string name;
    const PartOrientation* orientation = nullptr;
    float x_scale = 1.0F;
    float y_scale = 1.0F;
    float angle = 0.0F;
    StoredPoint insertion;
};

// The items between a start marker and its end marker belong to one inserted part.
struct PartMarker {
    PartBody* body = nullptr;     // shared by both markers
    DrawItem* partner = nullptr;  // the other marker; its own item while there is no other
    bool is_start = true;
};

// A circle, an ellipse or an arc of either, drawn clockwise from `begin` to `end` (degrees).
struct ArcElement {
    StoredPoint centre;
    float radius = 0.0F;
    float begin = 0.0F;
    float end = 360.0F;
    float aspect = 1.0F;  // the y semi-axis divided by the x semi-axis
    LineAttributes line;
};

// Adds `repeat` copies to a line pattern, each displaced from the one before.
struct PolylineSegment {
    StoredPoint start_step;
    StoredPoint end_step;
    int repeat = 0;
};

// A line pattern: a base line and its copies.
struct Polyline {
    StoredPoint start;
    StoredPoint end;
    LineAttributes line;
    std::vector<PolylineSegment> segments;

    Segment segment() const { return {start, end}; }
};

// Free text: nothing but the texts attached to its item.
struct TextGroup {};

struct TextRecord {
    Label label;
    std::string text;
    int colour = 0;
    int layer = 0;
    TagType tag_type = TagType::NONE;
};

}  // namespace moxten
