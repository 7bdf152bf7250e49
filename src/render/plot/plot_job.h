// A whole plot, band by band:
//
//   while (!job.finished()) {
//       PrintRaster band = job.next_band();
//       ... draw everything into it, through job.index() ...
//       job.write_band(band);
//   }
#pragma once

#include <string>

#include "render/plot/band_index.h"
#include "render/plot/print_raster.h"

namespace moxten {

class PlotJob {
public:
    PlotJob(const BandLayout& layout, const LineStyleTable& line_styles)
        : layout_(layout), line_styles_(line_styles) {}

    // Nothing lies further to the right and the page is complete, or no more bands are allowed.
    bool finished() const;

    PrintRaster next_band() const { return {layout_, bands_written_, line_styles_}; }
    void write_band(const PrintRaster& band);

    // A drawing that overflows this one would be cut short.
    PrintRaster last_allowed_band() const { return {layout_, layout_.size.most_bands - 1, line_styles_}; }

    // The printer's bytes; all of them once the job is finished.
    const std::string& stream() const { return stream_; }

    // Of the items that are drawn into every band of this job, the last allowed one included.
    BandIndex& index() { return index_; }

private:
    bool between_pages() const { return bands_written_ % layout_.size.bands_per_page == 0; }
    void write_laser_band(const RasterRows& rows);
    void write_dot_matrix_band(const RasterRows& rows);

    BandLayout layout_;
    LineStyleTable line_styles_;
    int bands_written_ = 0;
    bool more_to_the_right_ = true;
    std::string stream_;
    BandIndex index_;
};

}  // namespace moxten
