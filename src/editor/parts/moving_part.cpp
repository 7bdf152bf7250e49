/*
 * Reads a file's items into the drawing's list between two markers and carries them through
 * scaling and turning until they get their place. These transforms act about the part's own origin
 * and take the name point, exit point and replaced segments along with the items. The offset to
 * the drawing is kept apart in insertion_ and reaches the items in put_down().
 */
#include "editor/parts/moving_part.h"

#include "common/angles.h"
#include "model/constructors.h"
#include "model/parts.h"
#include "shell/shell.h"

namespace moxten {
namespace {

ReadResult read_part(Shell& shell, std::string_view text, ReadMode mode, Point insertion) {
    const ScopedValue view(shell.drawing.view);
    return read_drawing_file(shell.drawing, text, mode, shell.read_context(insertion));
}

// Mirroring reverses the sense of a turn, so 30 becomes -30. Zero, a half turn and a full turn
// stay, because their negatives mean the same direction.
double mirrored_angle(double angle) {
    return angle == 0.0 || angle == half_turn || angle == full_turn ? angle : -angle;
}

}  // namespace

MovingPart::MovingPart(Shell& shell, std::string_view name, std::string_view text, ReadMode mode,
                       Point insertion)
    : drawing_(shell.drawing),
      start_(create_part_marker(shell.drawing.elements, name)),
      insertion_(insertion) {
    // The start marker exists already and the end marker follows the reading, so the items come
    // between them in the list and in serial number, which contains() relies on.
    const ReadResult read = read_part(shell, text, mode, insertion);
    create_part_marker(drawing_.elements, start_);
    items_ = part_items(drawing_.elements.items, start_);
    needs_names_ = read.needs_names;
    negated_first_point_ = read.negated_first_point;
    if (read.has_viewpoint) {
        // The reader leaves these two in the drawing's points, relative to the part's origin.
        // Without a viewpoint they keep their default values.
        name_point_ = drawing_.first_point;
        exit_point_ = drawing_.second_point;
    }
    if (const PartOrientation* own = orientation()) {
        for (const OrientationSegment& segment : own->segments) {
            // Copies are transformed, so the part's body keeps its segments as the file has them.
            replaced_.push_back({segment.start, segment.end});
        }
    }
}

bool MovingPart::contains(const DrawItem& item) const {
    return item.serial() > start_.serial() && item.serial() < end_marker(start_).serial();
}

void MovingPart::scale_by(Point factors) {
    scales_ = {scales_.x * factors.x, scales_.y * factors.y};
    // Two negative factors cancel out: 30 becomes -30 and then 30 again.
    if (factors.x < 0.0) angle_ = mirrored_angle(angle_);
    if (factors.y < 0.0) angle_ = mirrored_angle(angle_);
    apply(EditTransform::scale(factors.x, factors.y));
}

void MovingPart::rotate_by(double degrees) {
    angle_ += degrees;
    apply(EditTransform::rotation(degrees));
}

void MovingPart::apply(const EditTransform& transform) {
    transform_items(items_, transform);
    for (Point* point : {&name_point_, &exit_point_, &negated_first_point_}) *point = transform(*point);
    for (Segment& segment : replaced_) segment = {transform(segment.start), transform(segment.end)};
}

void MovingPart::put_down() {
    // The offset is not cleared, so a second call would add it again.
    move_items(drawing_.elements, items_, insertion_, drawing_.view.tolerance);
}

void MovingPart::record_placement() {
    PartBody& record = body();
    record.x_scale = stored(scales_.x);
    record.y_scale = stored(scales_.y);
    record.angle = stored(angle_);
    record.insertion = stored(negated_first_point_);
}

}  // namespace moxten
