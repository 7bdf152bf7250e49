/*
 * Turns spans, boxes and discs into fills of the screen. They meet in the private fill, which
 * applies the clip window, while draw_matrix hands that window to the screen and clear_screen goes
 * past it.
 */
#include "render/device/device.h"

#include "common/view.h"

namespace moxten {
namespace {

PixelBox ordered(PixelBox box) {
    return PixelBox::spanning(box.min, box.max);
}

}  // namespace

std::size_t screen_box_size(PixelBox box) {
    box = ordered(box);
    // Two pixels share a byte and each row is rounded up to whole bytes: a width() of 5 and a
    // height() of 3 take 3 * 3 = 9 bytes.
    return (static_cast<std::size_t>(box.width()) + 1) / 2 * box.height();
}

Device::Device(Screen& screen, const LineStyleTable& line_styles)
    : screen_(screen), line_styles_(line_styles), clip_(screen.bounds()) {}

PixelBox Device::drawing_area_bounds() const {
    return {{0, 0}, {width() - 1, height() - 1 - message_area_height}};
}

void Device::load_palette(std::span<const Rgb> colours) {
    for (int index = 0; index < std::ssize(colours); ++index) set_palette_entry(index, colours[index]);
}

void Device::clipped_hline(int x0, int x1, int y) {
    fill({{x0, y}, {x1, y}}, ink());
}

void Device::clipped_vline(int x, int y0, int y1) {
    fill({{x, y0}, {x, y1}}, ink());
}

void Device::draw_disc(Pixel centre, int radius, Fill fill) {
    // A centre outside the window can still have a visible rim, hence the widening; abs because
    // the radius may be negative.
    if (!clip_.widened(std::abs(radius)).contains(centre)) return;
    for (const Span& span : disc_spans({centre, radius, fill}, clip_.min.y, clip_.max.y)) {
        clipped_hline(span.x_min, span.x_max, span.y);
    }
}

void Device::fill_box(PixelBox box, int colour) {
    fill(box, {colour, write_mode_});
}

void Device::xor_fill_box(PixelBox box) {
    fill(box, {highlight_colour_, WriteMode::XOR});
}

void Device::draw_matrix(BitMatrix matrix, Pixel lower_left, int colour, QuarterTurns turns) {
    screen_.draw_matrix(matrix, lower_left, turns, {colour, write_mode_}, clip_);
}

void Device::clear_screen() {
    screen_.fill(screen_bounds(), Ink{});
}

void Device::fill(PixelBox box, Ink ink) {
    // The corners are put in order before the intersection, because callers may pass them either
    // way round.
    screen_.fill(ordered(box).intersection(clip_), ink);
}

}  // namespace moxten
