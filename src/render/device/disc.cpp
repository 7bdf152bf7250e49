/*
 * Turns a disc or its outline into horizontal spans within a range of rows. Small radii are
 * handled by walking the rim in integers, large ones by a square root for each visible row. Both
 * feed a SpanList, which drops rows out of range and splits outline rows into a left and a right
 * part.
 */
#include "render/device/disc.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/numbers.h"

namespace moxten {
namespace {

// Beyond this, walking round the whole rim would cost more than any visible rows do.
constexpr int largest_walked_radius = 4096;

// Visits the rim from the top to the side, as (half width, rise) pairs.
template <typename Visit>
void walk_rim(int radius, Visit visit) {
    int across = 0;
    int rise = radius;
    int error = 2 - 2 * radius;
    // Each turn widens, descends or does both, and visits the place it has moved to. Radius 2
    // gives (1, 2), (2, 1) and (2, 0); radius 0 gives nothing.
    while (rise >= 1) {
        const bool widens = error <= 0 || 2 * error - (2 * across + 1) <= 0;
        const bool descends = error > 0 || 2 * error + 2 * rise - 1 > 0;
        if (widens) error += 2 * ++across + 1;
        if (descends) error -= 2 * --rise - 1;
        visit(across, rise);
    }
}

class SpanList {
public:
    SpanList(const Disc& disc, int y_min, int y_max) : disc_(disc), y_min_(y_min), y_max_(y_max) {}

    // The rim of the row lies from `inner` to `outer` on each side of the centre.
    void add_row(int y, int inner, int outer) {
        if (y < y_min_ || y > y_max_) return;
        const int x = disc_.centre.x;
        // With inner at 0 both halves would hold the centre column, which XOR would draw twice and
        // so erase.
        if (disc_.fill == Fill::FILLED || inner == 0) {
            spans_.push_back({x - outer, x + outer, y});
        } else {
            spans_.push_back({x - outer, x - inner, y});
            spans_.push_back({x + inner, x + outer, y});
        }
    }

    void add_mirrored_rows(int rise, int inner, int outer) {
        add_row(disc_.centre.y + rise, inner, outer);
        // The middle row is its own mirror image and must be added only once.
        if (rise != 0) add_row(disc_.centre.y - rise, inner, outer);
    }

    std::vector<Span> take() { return std::move(spans_); }

private:
    // Held by reference, so the disc must outlive the list.
    const Disc& disc_;
    int y_min_;
    int y_max_;
    std::vector<Span> spans_;
};

// Each row is given once, so that a disc drawn in XOR has no holes.
std::vector<Span> walked_spans(const Disc& disc, int y_min, int y_max) {
    struct Row {
        int rise;
        int inner;
        int outer;
    };
    SpanList spans(disc, y_min, y_max);
    std::optional<Row> row;
    walk_rim(std::abs(disc.radius), [&](int across, int rise) {
        const int scaled_rise = double_to_int(rise * disc.row_scale);
        // Several rim points can fall on one row. As `across` never shrinks, the first gives inner
        // and the latest outer: with radius 4 and row_scale 1, (2, 3) and (3, 3) make a row from 2
        // to 3.
        if (row && row->rise == scaled_rise) {
            row->outer = across;
            return;
        }
        if (row) spans.add_mirrored_rows(row->rise, row->inner, row->outer);
        row = Row{scaled_rise, across, across};
    });
    // A row is added only when the next one begins, so the last is still pending here.
    if (row) spans.add_mirrored_rows(row->rise, row->inner, row->outer);
    return spans.take();
}

std::vector<Span> computed_spans(const Disc& disc, int y_min, int y_max) {
    const double radius = std::abs(disc.radius);
    const auto half_width = [&](double rows) {
        const double rise = rows / disc.row_scale;
        return round_half_away(std::sqrt(std::max(0.0, (radius - rise) * (radius + rise))));
    };
    const int reach = double_to_int(radius * disc.row_scale);
    SpanList spans(disc, y_min, y_max);
    for (int y = std::max(y_min, disc.centre.y - reach); y <= std::min(y_max, disc.centre.y + reach); ++y) {
        const int rows = std::abs(y - disc.centre.y);
        // The rim is taken half a row further out and half a row nearer in. For radius 5000 and
        // row_scale 1, row 4000 runs from 2999 to 3001.
        spans.add_row(y, half_width(rows + 0.5), half_width(std::max(rows - 0.5, 0.0)));
    }
    return spans.take();
}

}  // namespace

std::vector<Span> disc_spans(const Disc& disc, int y_min, int y_max) {
    // In double, so that a distant centre plus a large radius cannot overflow; the extra 1 leaves
    // room for rounding.
    const double reach = std::abs(disc.radius) * disc.row_scale + 1.0;
    if (disc.centre.y + reach < y_min || disc.centre.y - reach > y_max) return {};
    return std::abs(disc.radius) <= largest_walked_radius ? walked_spans(disc, y_min, y_max)
                                                          : computed_spans(disc, y_min, y_max);
}

}  // namespace moxten
