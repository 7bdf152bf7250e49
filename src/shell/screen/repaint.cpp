/*
 * Redraws the picture on the screen or sends it to a plot, and keeps the region that the repaints
 * are measured against. On the screen, repaint_drawing first clears and frames it, adds the guide
 * lines and updates the region, then draws the items over them, watching the keyboard unless a
 * macro is running. The region lives in the shell's state and is replaced only after a run of
 * repaints that it suits badly. The last functions serve the blinking of a single item while the
 * user is awaited.
 */
#include "shell/screen/repaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr double least_guide_pixels = 8.0;
constexpr int guide_line_style = 8;
constexpr int guide_colour = 9;
constexpr int tenth_guide_colour = 10;

constexpr double least_radius = 40.0;
constexpr double region_slack = 1.5;
constexpr int unsuited_repaints = 15;  // one more in a row renews the region

constexpr int items_between_polls = 6;

struct GuideLine {
    int pixel = 0;
    int colour = 0;
};

// Along one axis of the view, which shows `least` to `most` in `pixels`.
std::vector<GuideLine> guide_lines(const DrawingGlobals& drawing, double least, double most, double offset,
                                   int pixels) {
    const double spacing = drawing.guide_spacing;
    // Rounding may start one line outside the view but misses none inside: with spacing 10 and a
    // least value of 24 it begins at 20, with 26 at 30.
    const double first = std::nearbyint(least / spacing);
    std::vector<GuideLine> lines;
    for (int n = 0; n < pixels && (first + n) * spacing < most; ++n) {
        // Each position is computed from its index rather than from the line before, so rounding
        // errors do not add up.
        const double index = first + n;
        lines.push_back({double_to_int(drawing.view.transform.scale * index * spacing - offset),
                         std::fmod(index, 10.0) == 0.0 ? tenth_guide_colour : guide_colour});
    }
    return lines;
}

void draw_guide_lines(Device& device, const DrawingGlobals& drawing) {
    const auto& [scale, offset_x, offset_y] = drawing.view.transform;
    if (drawing.guide_spacing * scale <= least_guide_pixels) return;

    const auto pen = device.keep_pen();
    device.set_line_style(guide_line_style);
    const Box& window = drawing.view.window;
    const Pixel corner = device.drawing_area_bounds().max;
    for (const GuideLine& line : guide_lines(drawing, window.min.x, window.max.x, offset_x, corner.x)) {
        device.set_draw_colour(line.colour);
        device.clipped_line({line.pixel, 0}, {line.pixel, corner.y});
    }
    for (const GuideLine& line : guide_lines(drawing, window.min.y, window.max.y, offset_y, corner.y)) {
        device.set_draw_colour(line.colour);
        device.clipped_line({0, line.pixel}, {corner.x, line.pixel});
    }
}

// Of the disc around the region's centre that holds the whole view.
double needed_radius(const RepaintRegion& region, const View& view) {
    const Point drift = view.centre - region.reference_centre;
    const Point half = view.window.max - view.centre;
    return std::max(std::hypot(std::abs(drift.x) + half.x, std::abs(drift.y) + half.y), least_radius);
}

// Counts this repaint, and tells whether it renews the region.
bool optimise_region(RepaintRegion& region, const View& view) {
    const double needed = needed_radius(region, view);
    const double half_diagonal = point_distance(view.centre, view.window.max);
    // With a reference radius of 100, a needed radius above 150 counts as grown, and a half
    // diagonal below about 66.7 as shrunk.
    const bool grown = needed > region_slack * region.reference_radius;
    const bool shrunk = !grown && region.reference_radius / region_slack > std::min(needed, half_diagonal);
    // A repaint that does not fit the trend sets its count back to 0, so only an unbroken run of
    // 16 renews the region.
    region.grow_count = grown ? region.grow_count + 1 : 0;
    region.shrink_count = shrunk ? region.shrink_count + 1 : 0;
    if (std::max(region.grow_count, region.shrink_count) <= unsuited_repaints) return false;

    region = {
        .reference_centre = view.centre, .reference_radius = needed, .grow_count = 0, .shrink_count = 0};
    return true;
}

RepaintEnd repaint_interruptibly(Shell& shell) {
    shell.messages.show_message(3, Align::CENTRED, "hit I to Interrupt repaint");
    RepaintEnd end = RepaintEnd::COMPLETE;
    int drawn = 0;
    for (const DrawItem& item : shell.drawing.elements.items) {
        shell.renderer.repaint_item(item);
        // Keys are looked at after items 6, 12, 18 and so on; a drawing of fewer than six items is
        // never interrupted.
        if (++drawn % items_between_polls != 0) continue;
        const char key = upper_case(shell.input.poll_typed_key().value_or(0));
        if (key == 'I') return RepaintEnd::INTERRUPTED;
        // Only noted: the drawing goes on, and a later 'I' still wins over it.
        if (key == 'Q') end = RepaintEnd::QUIT;
    }
    return end;
}

void prepare_screen(Shell& shell) {
    draw_message_area(shell);
    draw_guide_lines(shell.device, shell.drawing);
    if (optimise_region(shell.state.repaint_region, shell.drawing.view)) {
        shell.messages.show_message(1, Align::CENTRED, "optimizing region");
    }
}

}  // namespace

RepaintEnd repaint_drawing(Shell& shell, BandIndex* index) {
    const bool plotting = shell.pen.output_mode() == OUTPUT_PLOT;
    if (!plotting) prepare_screen(shell);

    RepaintEnd end = RepaintEnd::COMPLETE;
    // Neither a plot nor a macro polls for keys here, so both end as COMPLETE.
    if (plotting || shell.input.macro_active()) {
        shell.renderer.repaint_items(index);
    } else {
        end = repaint_interruptibly(shell);
    }
    shell.drawing.attributes.load_mode_settings();
    return end;
}

void force_optimisation(Shell& shell) {
    // Any needed radius is at least 40 and so exceeds 0: the next repaint counts as grown, and 15
    // + 1 passes the limit.
    shell.state.repaint_region.reference_radius = 0.0;
    shell.state.repaint_region.grow_count = unsuited_repaints;
}

void flash_item(Shell& shell, DrawItem& item, int milliseconds, Piece only) {
    shell.renderer.flash_item(
        item, [&] { shell.input.wait_ticks(milliseconds); }, only);
}

bool event_arrived(Shell& shell) {
    if (!is_nothing(shell.input.next_event_with_keys())) return true;
    shell.input.idle();
    return false;
}

}  // namespace moxten
