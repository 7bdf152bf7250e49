// The device layer, through which everything on the screen is drawn: spans, boxes and lines in
// pixels, clipped to the clip window. Nothing costs more than its visible piece, however far it reaches.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "common/attributes.h"
#include "common/point.h"
#include "common/scoped_value.h"
#include "platform/screen.h"
#include "render/device/disc.h"
#include "render/text/bitmap_fonts.h"

namespace moxten {

struct PixelSegment {
    Pixel start;
    Pixel end;

    bool operator==(const PixelSegment&) const = default;
};

// An end outside the box moves to where the segment crosses its edge. Nothing when none of it is inside.
std::optional<PixelSegment> clip_segment(PixelSegment segment, PixelBox box);

// The bytes that a saved box takes, at 4 bits a pixel.
std::size_t screen_box_size(PixelBox box);

// On a wide line and on an arc a dash pattern lasts 17 steps, its last bit serving for two.
constexpr bool in_long_dash(std::uint16_t pattern, int step) {
    return (pattern >> std::min(step % 17, 15) & 1) != 0;
}

struct DevicePen {
    int colour = 15;
    int line_style = 0;  // entry of the LineStyleTable; 0 is solid
    int line_width = 1;  // always odd
};

class Device {
public:
    explicit Device(Screen& screen, const LineStyleTable& line_styles = default_line_styles);

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    int width() const { return screen_.width(); }
    int height() const { return screen_.height(); }
    PixelBox screen_bounds() const { return screen_.bounds(); }
    PixelBox drawing_area_bounds() const;

    void set_palette_entry(int index, Rgb colour) { screen_.set_palette_entry(index, colour); }
    void load_palette(std::span<const Rgb> colours);

    // The pen.
    int colour() const { return pen_.colour; }
    void set_colour(int colour) { pen_.colour = highlight_colour_ = colour; }
    void set_draw_colour(int colour) { pen_.colour = colour; }
    void set_highlight_colour(int colour) { highlight_colour_ = colour; }
    void set_line_style(int entry) { pen_.line_style = entry; }
    int line_width() const { return pen_.line_width; }
    bool solid_line() const;  // without a dash pattern
    void set_line_width(int pixels) { pen_.line_width = std::max(pixels, 0) | 1; }
    ScopedValue<DevicePen> keep_pen() { return ScopedValue<DevicePen>(pen_); }

    // Outside these scopes the write mode is REPLACE.
    WriteMode write_mode() const { return write_mode_; }
    ScopedValue<WriteMode> with_write_mode(WriteMode mode) { return {write_mode_, mode}; }

    // The clip window starts as the whole screen and never reaches beyond it.
    const PixelBox& clip_window() const { return clip_; }
    void clip_to_drawing_area() { clip_ = drawing_area_bounds(); }
    ScopedValue<PixelBox> with_clip_window(PixelBox window) {
        return {clip_, window.intersection(screen_bounds())};
    }

    // Lines with the pen's colour, width and dash pattern. A wide solid line has round ends.
    void move_to(Pixel to);
    void line_to(Pixel to);
    void xor_line_to(Pixel to);
    void draw_line(Pixel from, Pixel to);

    // The same for places in pixels that are not rounded yet. A half goes away from zero, and a line keeps
    // its direction even when its ends lie beyond the range of a Pixel.
    void move_to_nearest(Point to);
    void line_to_nearest(Point to);

    // In the pen's colour and the write mode. Ends may come in either order.
    void clipped_hline(int x0, int x1, int y);
    void clipped_vline(int x, int y0, int y1);
    void clipped_line(Pixel from, Pixel to);  // one pixel wide, with the dash pattern
    void draw_disc(Pixel centre, int radius, Fill fill = Fill::FILLED);

    // These leave the pen as it is.
    void fill_box(PixelBox box, int colour);
    void xor_fill_box(PixelBox box);  // with the highlight colour
    void draw_matrix(BitMatrix matrix, Pixel lower_left, int colour, QuarterTurns turns = QuarterTurns::NONE);
    void clear_screen();  // all of it, whatever the clip window

    SavedBox save_screen_box(PixelBox box) const { return screen_.save(box); }
    void restore_screen_box(const SavedBox& saved) { screen_.restore(saved); }

    BitmapFonts fonts;

private:
    Ink ink() const { return {pen_.colour, write_mode_}; }
    void fill(PixelBox box, Ink ink);
    void wide_line(PixelSegment segment);

    Screen& screen_;
    LineStyleTable line_styles_;
    DevicePen pen_;
    int highlight_colour_ = 15;
    WriteMode write_mode_ = WriteMode::REPLACE;
    PixelBox clip_;
    Point position_;  // whole pixels
};

}  // namespace moxten
