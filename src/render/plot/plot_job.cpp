/*
 * Appends each drawn band to the stream as printer bytes; the count of bands written places the
 * set-up and the endings, and a band's overflow asks for more.
 */
#include "render/plot/plot_job.h"

#include "render/plot/dot_matrix_stream.h"
#include "render/plot/laser_stream.h"

namespace moxten {

bool PlotJob::finished() const {
    return between_pages() && (!more_to_the_right_ || bands_written_ >= layout_.size.most_bands);
}

void PlotJob::write_band(const PrintRaster& band) {
    // The bands of a portrait page share their right edge, so any of them can ask for the next page.
    const bool same_edge = layout_.size.paper.portrait && !between_pages();
    // Settled before any bytes are written, because finished() reads it as soon as the band is
    // counted.
    more_to_the_right_ = band.band_overflow() || (same_edge && more_to_the_right_);

    if (layout_.size.head.laser_raster()) {
        write_laser_band(band.rows());
    } else {
        write_dot_matrix_band(band.rows());
    }
}

void PlotJob::write_laser_band(const RasterRows& rows) {
    if (between_pages()) stream_ += laser_page_set_up(layout_.size.paper);
    stream_ += laser_band(rows);
    ++bands_written_;
    // With 3 bands to a page, set-up goes before the first and, the count having moved on, this
    // page end after the third.
    if (between_pages()) stream_ += laser_page_end;
    if (finished()) stream_ += laser_reset;
}

void PlotJob::write_dot_matrix_band(const RasterRows& rows) {
    const PrintHead& head = layout_.size.head;
    if (bands_written_ == 0) stream_ += dot_matrix_set_up(head);
    stream_ += dot_matrix_band(head, rows);
    ++bands_written_;
    if (finished()) stream_ += dot_matrix_end(head, bands_written_ * rows.count());
}

}  // namespace moxten
