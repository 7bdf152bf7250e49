#include "shell/input/rubber_band.h"

#include <algorithm>
#include <cstdlib>

#include "common/numbers.h"
#include "render/device/device.h"

namespace moxten {
namespace {

// The end of a line from the anchor towards the pointer that is no longer than the display is wide.
Pixel pulled_in(Pixel anchor, Pixel pointer, int width) {
    const int steps = std::max(std::abs(pointer.x - anchor.x), std::abs(pointer.y - anchor.y)) + 1;
    if (steps <= width) return pointer;
    const double share = (width - 1.0) / steps;
    const auto between = [share](int from, int to) {
        return truncate_to_int(from * (1.0 - share) + to * share);
    };
    return {between(anchor.x, pointer.x), between(anchor.y, pointer.y)};
}

}  // namespace

void RubberBand::show(const std::optional<Shape>& shape) {
    if (shape == shown_) return;
    if (shown_) toggle(*shown_);
    if (shape) toggle(*shape);
    shown_ = shape;
}

void RubberBand::toggle(const Shape& shape) {
    const PixelBox area = device_.drawing_area_bounds();
    const auto clip = device_.with_clip_window(area);
    const auto mode = device_.with_write_mode(WriteMode::XOR);
    const auto pen = device_.keep_pen();
    device_.set_draw_colour(colour_);
    device_.set_line_style(0);

    const auto& [anchor, pointer, first_leg] = shape;
    const Pixel bend =
        first_leg == FirstLeg::HORIZONTAL ? Pixel{pointer.x, anchor.y} : Pixel{anchor.x, pointer.y};
    switch (feedback_) {
        case Feedback::CROSS_HAIR:
            device_.clipped_hline(area.min.x, area.max.x, pointer.y);
            device_.clipped_vline(pointer.x, area.min.y, area.max.y);
            break;
        case Feedback::RIGHT_ANGLE:
            device_.clipped_line(anchor, bend);
            device_.clipped_line(bend, pointer);
            break;
        case Feedback::RUBBER_LINE:
            device_.clipped_line(anchor, pulled_in(anchor, pointer, device_.width()));
            break;
        case Feedback::RUBBER_BOX:
            // Side by side, since an outline that is cut to the screen would show sides that are not there.
            device_.clipped_hline(anchor.x, pointer.x, anchor.y);
            device_.clipped_vline(anchor.x, anchor.y, pointer.y);
            if (pointer.y != anchor.y) device_.clipped_hline(anchor.x, pointer.x, pointer.y);
            if (pointer.x != anchor.x) device_.clipped_vline(pointer.x, anchor.y, pointer.y);
            break;
        default: break;
    }
}

}  // namespace moxten
