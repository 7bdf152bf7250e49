#include "render/edit/edit_transform.h"

#include <cmath>

#include "common/angles.h"
#include "common/overloaded.h"
#include "model/network/placed_items.h"
#include "render/edit/element_points.h"

namespace moxten {
namespace {

// Angles and aspects that differ by no more than this are the same.
constexpr double negligible = 0.01;

// From 0 to 360. Whole turns forwards give 360, not 0.
double within_one_turn(double angle) {
    const double rest = std::fmod(angle, full_turn);
    if (rest < 0.0) return rest + full_turn;
    if (rest == 0.0) return angle > 0.0 ? full_turn : 0.0;
    return rest;
}

void transform_point(StoredPoint& point, const EditTransform& transform) {
    point = stored(transform(point));
}

// Its size and its angle; not its position.
void reshape_label(Label& label, const EditTransform& transform) {
    if (transform.transform_mode == TRANSFORM_SCALE) {
        label.width = stored(label.width * std::abs(transform.transform_a));
        label.height = stored(label.height * std::abs(transform.transform_b));
    } else {
        label.angle = stored(label.angle + transform.transform_angle);
    }
}

// Lettering is never mirrored or left upside down. It moves so as to cover the place of its image.
class TextPlacer {
public:
    explicit TextPlacer(TextRecord& text)
        : label_(text.label), length_(static_cast<double>(text.text.size()) * text.label.width) {}

    void shift_down(double heights) { move(perpendicular(baseline()) * (-heights * label_.height)); }

    void mirror_in_x() { mirror({-length_, 0.0}, {label_.height, 0.0}, half_turn - label_.angle); }
    void mirror_in_y() { mirror({0.0, -label_.height}, {0.0, -length_}, -label_.angle); }

    void turn_upright() {
        label_.angle = stored(within_one_turn(label_.angle));
        if (label_.angle <= quarter_turn || label_.angle > half_turn + quarter_turn) return;
        move(baseline() * length_ + perpendicular(baseline()) * label_.height);
        label_.angle = stored(within_one_turn(label_.angle + half_turn));
    }

private:
    Point baseline() const { return direction(label_.angle); }
    void move(Point offset) { label_.position = stored(label_.position + offset); }

    void mirror(Point when_horizontal, Point when_vertical, double mirrored_angle) {
        if (label_.angle == 0.0) {
            move(when_horizontal);
        } else if (label_.angle == quarter_turn) {
            move(when_vertical);
        } else {
            label_.angle = stored(mirrored_angle);
            shift_down(1.0);
        }
    }

    Label& label_;
    double length_;
};

void transform_text(TextRecord& text, const EditTransform& transform) {
    transform_point(text.label.position, transform);
    reshape_label(text.label, transform);

    TextPlacer placer(text);
    if (transform.transform_mode == TRANSFORM_SCALE) {
        if (transform.transform_a < 0.0) placer.mirror_in_x();
        if (transform.transform_b < 0.0) placer.mirror_in_y();
    }
    placer.turn_upright();
}

// The ends change places, since an arc always runs clockwise.
void mirror_arc(ArcElement& arc, double axis_angle) {
    const double begin = arc.begin;
    arc.begin = stored(2.0 * axis_angle - arc.end);
    arc.end = stored(2.0 * axis_angle - begin);
}

bool is_closed(const ArcElement& arc) {
    const auto reduced = [](double angle) { return angle < 0.0 ? angle : std::fmod(angle, full_turn); };
    return std::abs(reduced(arc.begin) - reduced(arc.end)) <= negligible;
}

// The axes of an ellipse stay along x and y, so only quarter turns are exact; the others are a blend.
void turn_arc(ArcElement& arc, const EditTransform& rotation) {
    if (std::abs(arc.aspect - 1.0) > negligible && arc.aspect != 0.0F) {
        const double along = rotation.transform_a * rotation.transform_a;
        const double across = rotation.transform_b * rotation.transform_b;
        arc.radius = stored((across * arc.aspect + along) * arc.radius);
        arc.aspect = stored(across / arc.aspect + along * arc.aspect);
    }
    if (!is_closed(arc)) {
        arc.begin = stored(arc.begin + rotation.transform_angle);
        arc.end = stored(arc.end + rotation.transform_angle);
    }
}

void reshape_arc(ArcElement& arc, const EditTransform& transform) {
    if (transform.transform_mode == TRANSFORM_SCALE) {
        arc.radius = stored(arc.radius * std::abs(transform.transform_a));
        if (transform.transform_a < 0.0) mirror_arc(arc, quarter_turn);
        if (transform.transform_b < 0.0) mirror_arc(arc, 0.0);
    } else {
        turn_arc(arc, transform);
    }
    for (float* angle : {&arc.begin, &arc.end}) {
        if (*angle < 0.0F) *angle = stored(*angle + full_turn);
    }
}

// Whatever a transform changes in an element besides the points that place it.
void reshape_element(Element& element, const EditTransform& transform) {
    std::visit(Overloaded{
                   [&](StreamLine& stream) {
                       for (Gap& gap : stream.bends) {
                           transform_point(gap.stop, transform);
                           transform_point(gap.resume, transform);
                       }
                   },
                   [&](Polyline& pattern) {
                       for (PolylineSegment& segment : pattern.segments) {
                           transform_point(segment.start_step, transform);
                           transform_point(segment.end_step, transform);
                       }
                   },
                   [&](ControlElement& control) {
                       reshape_label(control.label, transform);
                       for_each_control_node(control,
                                             [&](Label& label, auto&) { reshape_label(label, transform); });
                   },
                   [&](ArcElement& arc) { reshape_arc(arc, transform); },
                   [](auto&) {},
               },
               element);
}

void shift_texts(std::span<DrawItem* const> items, double heights) {
    for (DrawItem* item : items) {
        for (TextRecord& text : item->texts) TextPlacer(text).shift_down(heights);
    }
}

void scale_or_turn(std::span<DrawItem* const> items, const EditTransform& transform) {
    for (ConnectionPoint* point : stream_ends(items)) transform_point(point->position, transform);
    for (DrawItem* item : items) {
        for_each_own_point(*item, [&](StoredPoint& point) { transform_point(point, transform); });
        reshape_element(item->element, transform);
        for (TextRecord& text : item->texts) transform_text(text, transform);
    }
}

}  // namespace

EditTransform EditTransform::scale(double x_factor, double y_factor) {
    return {TRANSFORM_SCALE, x_factor, y_factor};
}

EditTransform EditTransform::rotation(double degrees) {
    const Point turn = direction(degrees);
    return {TRANSFORM_ROTATE, turn.x, turn.y, degrees};
}

EditTransform EditTransform::shift_texts(double heights) {
    return {TRANSFORM_SHIFT_TEXTS, 0.0, heights};
}

Point EditTransform::operator()(Point point) const {
    if (transform_mode == TRANSFORM_SCALE) return {point.x * transform_a, point.y * transform_b};
    if (transform_mode == TRANSFORM_ROTATE) return turned(point, {transform_a, transform_b});
    return point;
}

void transform_items(std::span<DrawItem* const> items, const EditTransform& transform) {
    if (transform.transform_mode == TRANSFORM_SHIFT_TEXTS) {
        shift_texts(items, transform.transform_b);
    } else if (transform.transform_mode != TRANSFORM_NONE) {
        scale_or_turn(items, transform);
    }
}

void move_items(Elements& elements, std::span<DrawItem* const> items, Point offset, double tolerance) {
    displace_items(items, {offset});
    connect_placed_items(elements, items, tolerance);
}

}  // namespace moxten
