/*
 * Draws stroke texts on a plot or on the screen, and the XOR frames that mark a place in a text.
 * Position, size and angle become a Placement, which maps font units to millimetres and serves
 * both the visibility test and the plot. For the screen it is scaled to pixels, and each character
 * then comes from a bitmap font or, where that declines, from its strokes. In either case the
 * Placement's origin moves on by each glyph's advance.
 */
#include "render/text/text.h"

#include <string>

#include "common/angles.h"
#include "common/mode_settings.h"
#include "common/numbers.h"
#include "render/device/device.h"
#include "render/pen/pen.h"

namespace moxten {
namespace {

// Text heights in pixels.
constexpr int tiny_height = 3;
constexpr int least_rounded_height = 18;

// Exact at right angles, where an error in the last digit would tip a stroke into the next pixel.
Point baseline_direction(double degrees) {
    constexpr std::array<Point, 4> right_angles = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const double angle = std::fmod(degrees, full_turn);
    const int quarters = truncate_to_int(angle / quarter_turn);
    // std::fmod keeps the sign, so `quarters` runs from -3 to 3 and the added 4 keeps the index
    // from going negative: -90 degrees gives -1, then index 3, {0, -1}.
    return angle == quarters * quarter_turn ? right_angles[(quarters + 4) % 4] : direction(angle);
}

// Where font units lie, in millimetres or in pixels.
struct Placement {
    Point origin;
    Point along;  // one unit along the baseline
    Point up;

    Point operator()(Point unit) const { return origin + along * unit.x + up * unit.y; }
};

Placement place(Point position, const TextStyle& style) {
    const Point baseline = baseline_direction(style.angle);
    return {position, baseline * (style.width / font_cell),
            perpendicular(baseline) * (style.height / font_cell)};
}

// Nothing for a text that leaves no ink.
std::optional<Box> inked_box(const Placement& at, std::string_view text) {
    std::optional<Box> units;
    Point origin;
    for (const char code : text) {
        const StrokeGlyph& glyph = stroke_glyph(code, GlyphDetail::BEVELLED);
        if (!glyph.strokes.empty()) {
            const Point low = origin + glyph.extent.min;
            if (!units) units = Box{low, low};
            units->include(low);
            units->include(origin + glyph.extent.max);
        }
        origin += glyph.advance;
    }
    if (!units) return std::nullopt;
    // A turned text needs all four corners. At 45 degrees two opposite corners of a square lie on
    // one vertical line and would span a box without width.
    Box box = Box::spanning(at(units->min), at(units->max));
    box.include(at({units->min.x, units->max.y}));
    box.include(at({units->max.x, units->min.y}));
    // An infinite or NaN side makes the sum non-finite, and the text then counts as one without
    // ink.
    if (!std::isfinite(box.width() + box.height())) return std::nullopt;
    return box;
}

// `at` is a copy because its origin advances with the text. Each glyph has to begin with a move,
// since `from` does not start at the glyph's origin.
void plot_text(PlotTarget& plot, Placement at, std::string_view text) {
    constexpr double hairline = 0.01;
    for (const char code : text) {
        const StrokeGlyph& glyph = stroke_glyph(code);
        Point from;
        for (const Stroke& stroke : glyph.strokes) {
            const Point to = at(stroke.to);
            if (stroke.pen == PenCode::DRAW) plot.plot_line({from, to}, hairline, solid_style);
            from = to;
        }
        at.origin = at(glyph.advance);
    }
}

// The bitmap font that stands in for the strokes of a small text at a right angle.
class BitmapLettering {
public:
    // Nothing when the text has to be stroked throughout: a height outside the table, negative
    // ones included, an angle that does not round to a multiple of 90, or letters too wide for the
    // font. At height 8 with a cell of 4, the limit is 8 / 2 + 4 + 2, so a width of 10 or more is
    // stroked.
    static std::optional<BitmapLettering> choose(const BitmapFonts& fonts, int height, int width,
                                                 double degrees) {
        if (!fonts.loaded() || height < 0 || height >= bitmap_font_sizes) return std::nullopt;
        const int whole_angle = round_half_away(reduced_angle(degrees));
        const BitmapFont& font = fonts.sized(height);
        if (whole_angle % 90 != 0 || height / 2 + font.cell_width + 2 <= width) return std::nullopt;
        return BitmapLettering(font, height, width, whole_angle / 90 % 4);
    }

    // False for a character that has to be stroked.
    bool draw(Device& device, char code, Pixel origin) const {
        // Each refusal here concerns this one character, so a text can mix bitmaps and strokes.
        if (code == ' ' || !BitmapFont::has_glyph(code) || font_.width(code) > widest_glyph()) return false;
        const Pixel corner = origin + offset_;
        if (corner.y + height_ >= device.clip_window().max.y) return false;
        if (turns_ == QuarterTurns::NONE && (origin.x < 0 || origin.x >= device.width() - width_)) {
            return false;
        }
        device.draw_matrix(font_.glyph(code), corner, device.colour(), turns_);
        return true;
    }

private:
    BitmapLettering(const BitmapFont& font, int height, int width, int quarters)
        : font_(font), height_(height), width_(width), turns_(static_cast<QuarterTurns>(quarters)) {
        // The rise runs along the text's own upward direction, so it turns with the text: a rise
        // of 2 is {0, 2} for a level text and {-2, 0} after one quarter turn.
        const int rise = height - font.baseline();
        offset_ = std::array<Pixel, 4>{{{0, rise}, {-rise, 0}, {0, -rise}, {rise, 0}}}[quarters];
    }

    // From 8 pixels up, a clear column has to remain between the letters.
    int widest_glyph() const {
        // Up to this height the limit ignores the text's width. Above it, a width of 6 admits
        // glyphs of 6 columns at height 7, but of 5 at height 8.
        if (height_ <= tiny_height) return 3;
        return height_ > 7 ? width_ - 1 : width_;
    }

    const BitmapFont& font_;
    int height_;
    int width_;
    QuarterTurns turns_;
    Pixel offset_;
};

// The budget counts lines, including skipped repeats, but not moves. It is passed by value, so
// each glyph starts with the full amount.
void stroke_on_screen(Device& device, const Placement& at, const StrokeGlyph& glyph, int budget) {
    // In a small text many strokes end on the pixel where the last one ended. A solid line sets that pixel
    // again, which changes nothing unless it is in XOR.
    const bool may_skip_repeats = device.write_mode() == WriteMode::REPLACE && device.solid_line();
    bool after_line = false;
    Point line_end;
    for (const Stroke& stroke : glyph.strokes) {
        if (budget == 0) return;
        const Point exact = at(stroke.to);
        const Point pixel{std::trunc(exact.x), std::trunc(exact.y)};
        if (stroke.pen == PenCode::DRAW) {
            if (!may_skip_repeats || !after_line || line_end != pixel) device.line_to_nearest(pixel);
            after_line = true;
            line_end = pixel;
            --budget;
        } else {
            device.move_to_nearest(pixel);
            // After a move, a line that ends on the same pixel must still be drawn, or a dot would
            // vanish.
            after_line = false;
        }
    }
}

// Of each glyph. Nobody can read a tiny text, so its first strokes will do.
int stroke_budget(int height, std::string_view text) {
    // The text must not be empty. draw_stroke_text makes sure of that, as inked_box returns
    // nothing for an empty one.
    constexpr int whole_glyph = 64;
    return height <= tiny_height && !is_symbol(text.front()) ? height + 1 : whole_glyph;
}

void show_text(Pen& pen, const Placement& world, const TextStyle& style, int height, std::string_view text) {
    Device& device = pen.device();
    const auto kept_pen = device.keep_pen();
    const auto write_mode = pen.write_mode_scope();
    device.set_line_width(0);
    device.set_line_style(0);

    const ViewTransform& view = pen.view().transform;
    // The 0.01 keeps a product such as 5.9999999, meant to be 6, from being cut to 5.
    const int width = truncate_to_int(style.width * view.scale + 0.01);
    const auto bitmap = BitmapLettering::choose(device.fonts, height, width, style.angle);
    const int budget = stroke_budget(std::abs(height), text);
    const GlyphDetail detail =
        std::abs(height) < least_rounded_height ? GlyphDetail::BEVELLED : GlyphDetail::ROUNDED;

    Placement at{view.to_device(world.origin), world.along * view.scale, world.up * view.scale};
    for (const char code : text) {
        const StrokeGlyph& glyph = stroke_glyph(code, detail);
        // Only this copy is cut to whole pixels. `at` keeps the fractions, so errors do not add
        // up: an advance of 5.6 puts the letters at 0, 5 and 11, not at 0, 5 and 10.
        const Pixel origin{truncate_to_int(at.origin.x), truncate_to_int(at.origin.y)};
        if (!bitmap || !bitmap->draw(device, code, origin)) stroke_on_screen(device, at, glyph, budget);
        at.origin = at(glyph.advance);
    }
}

}  // namespace

void draw_stroke_text(Pen& pen, Point position, const TextStyle& style, std::string_view text) {
    const int height = double_to_int(style.height * pen.view().transform.scale);
    if (height == 0 || pen.output_mode() == OUTPUT_NONE) return;
    text = text.substr(0, text.find('\0'));
    const Placement world = place(position, style);
    const std::optional<Box> box = inked_box(world, text);
    if (!box || !pen.may_show(*box)) return;
    if (pen.plot() != nullptr) {
        plot_text(*pen.plot(), world, text);
    } else {
        show_text(pen, world, style, height, text);
    }
}

void draw_upright_symbol(Pen& pen, Point position, const TextStyle& style, std::string_view text,
                         char turned_glyph) {
    if (text.empty() || text.front() == '\0') return;
    if (!reads_upside_down(style.angle)) {
        draw_stroke_text(pen, position, style, text);
        return;
    }
    // The symbol is drawn alone first. The second text starts from the same position but runs the
    // opposite way, and the advance of `turned_glyph` decides where the remaining characters
    // begin.
    draw_stroke_text(pen, position, style, text.substr(0, 1));
    std::string turned_text(text);
    turned_text.front() = turned_glyph;
    draw_stroke_text(pen, position, {style.height, style.width, style.angle - half_turn}, turned_text);
}

std::optional<Point> draw_text_frame(Pen& pen, Point position, const TextStyle& style, int count,
                                     TextFrame frame) {
    const auto output = pen.output_to(OUTPUT_SCREEN_XOR);
    pen.device().set_line_width(0);
    const Point along = baseline_direction(style.angle);
    const Point up = perpendicular(along);
    double width = std::max(style.width, min_text_size);
    double height = std::max(style.height, min_text_size);
    Point foot = position + along * (count * width);
    if (frame == TextFrame::I_BEAM) {
        height *= 4.0 / 3.0;
        // `height` is already enlarged here, so the beam reaches equally far below and above the
        // letters: a height of 6 becomes 8, and the foot drops by 1, which leaves 1 at the top.
        foot -= along * (width / 8) + up * (height / 8);
    } else {
        width *= 2.0 / 3.0;
    }
    const Point head = foot + up * height;
    const Point across = along * width;

    // The gap is most of a pixel short, so that the second dash always reaches the end of its stroke.
    const double slack = 0.9 * pen.view().pixel_size();
    if (frame == TextFrame::CROSS) {
        const double diagonal = std::hypot(height, width);
        const double dash = 0.2 * diagonal;
        // At a diagonal of 10 pixels the dash is 2 and the gap 5.1. At 2 pixels the slack would
        // leave a gap of 0.3, so the dash length of 0.4 is used instead.
        const double gap = std::max(0.6 * diagonal - slack, dash);
        pen.draw_dashed_line({foot, head + across}, dash, gap);
        pen.draw_dashed_line({head, foot + across}, dash, gap);
        return std::nullopt;
    }
    const auto upright = [&](Segment line) {
        pen.draw_dashed_line(line, 0.15 * height, std::max(0.7 * height - slack, 0.15 * height));
    };
    const auto level = [&](Segment line) { pen.draw_dashed_line(line, 0.15 * width, 0.7 * width - slack); };
    upright({foot, head});
    if (frame == TextFrame::I_BEAM) {
        level({head - across / 2, head + across / 2});
        level({foot + across / 2, foot - across / 2});
        return head;
    }
    level({head, head + across});
    upright({head + across, foot + across});
    level({foot + across, foot});
    return head + across;
}

}  // namespace moxten
