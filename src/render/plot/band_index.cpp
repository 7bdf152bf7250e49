#include "render/plot/band_index.h"

#include <limits>
#include <utility>

#include "render/plot/print_raster.h"

namespace moxten {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr Box nowhere = {{infinity, infinity}, {-infinity, -infinity}};

// Passes everything on to the band, and notes where it could reach in any band. A line reaches as far as the
// band looks for it; what the pen has left out because it lay out of sight reaches as far as the pen looks,
// and one dot further, which the rounding between millimetres and dots cannot bridge.
class ReachRecorder final : public PlotTarget {
public:
    explicit ReachRecorder(PlotTarget& band) : band_(band) {}

    Point resolution() const override { return band_.resolution(); }
    Box band() const override { return band_.band(); }
    bool band_overflow() const override { return band_.band_overflow(); }

    void plot_line(Segment line, double width, int style) override {
        include(line_reach(line, width, resolution()));
        band_.plot_line(line, width, style);
    }

    void draw_span(int x1, int x2, int y) override {
        include(Box::spanning({1.0 * x1, 1.0 * y}, {1.0 * x2, 1.0 * y}));
        band_.draw_span(x1, x2, y);
    }

    void note_extent(const Box& dots) override {
        include(dots.widened(out_of_sight_margin + 1.0));
        band_.note_extent(dots);
    }

    Box take_reach() { return std::exchange(reach_, nowhere); }

private:
    // Corner by corner, so that a box that is the wrong way round or holds a NaN still counts where it can.
    void include(const Box& box) {
        reach_.include(box.min);
        reach_.include(box.max);
    }

    PlotTarget& band_;
    Box reach_ = nowhere;
};

}  // namespace

void BandIndex::draw_items(Pen& pen, const ItemList& items, const Draw& draw) {
    if (!noted_ || items.size() != item_count_) {
        note_reaches(pen, items, draw);
        return;
    }
    const PlotTarget& band = *pen.plot();
    const Box window = band.band();
    for (const auto& [item, dots] : reaches_) {
        // Beyond the right edge it can only ask for the next band.
        if (dots.meets(window) || (dots.max.x > window.max.x && !band.band_overflow())) draw(*item);
    }
}

void BandIndex::note_reaches(Pen& pen, const ItemList& items, const Draw& draw) {
    ReachRecorder recorder(*pen.plot());
    const auto output = pen.plot_into(recorder);
    reaches_.clear();
    for (const DrawItem& item : items) {
        draw(item);
        const Box reach = recorder.take_reach();
        if (reach != nowhere) reaches_.push_back({&item, reach});
    }
    noted_ = true;
    item_count_ = items.size();
}

}  // namespace moxten
