// Scaling, mirroring, turning and moving items in place, as is done to a part while it is inserted.
// Nothing here draws: erase the items first and draw them afterwards.
#pragma once

#include <span>

#include "common/elements.h"

namespace moxten {

enum class TransformMode { TRANSFORM_NONE, TRANSFORM_SCALE, TRANSFORM_ROTATE, TRANSFORM_SHIFT_TEXTS };
using enum TransformMode;

// About the origin.
struct EditTransform {
    TransformMode transform_mode = TRANSFORM_NONE;
    double transform_a = 0.0;  // the x factor, or the cosine
    double transform_b = 0.0;  // the y factor, the sine, or the shift in text heights
    double transform_angle = 0.0;

    // A negative factor mirrors.
    static EditTransform scale(double x_factor, double y_factor);
    static EditTransform rotation(double degrees);

    // Moves nothing but attached texts, downwards across their baselines.
    static EditTransform shift_texts(double heights);

    Point operator()(Point point) const;
};

// Texts stay readable. The ends of streams must be loose points, since the point list is not sorted again.
void transform_items(std::span<DrawItem* const> items, const EditTransform& transform);

// Puts the items of a part down: moves them, then joins their streams and units to those around them.
void move_items(Elements& elements, std::span<DrawItem* const> items, Point offset, double tolerance);

}  // namespace moxten
