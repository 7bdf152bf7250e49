/*
 * Plots a canvas into one string, band by band: the job hands out a raster, the pen is directed
 * into it, the renderer repaints, and the job then encodes the band.
 */
#include "support/plotted.h"

#include "render/plot/plot_job.h"
#include "support/canvas.h"

namespace moxten {

std::string plot_stream(Canvas& canvas, const PlotChoice& choice) {
    const BandSize size = choose_band_size(find_plot_mode(choice.key).value(),
                                           find_paper(choice.paper).value_or(Paper{}), choice.free_memory);
    PlotJob job(lay_out_bands(size, canvas.drawing.view).value(), canvas.drawing.line_styles);
    while (!job.finished()) {
        PrintRaster band = job.next_band();
        // Held until the end of the loop body, past the repaint and the write.
        const auto output = canvas.pen.plot_into(band);
        canvas.renderer.repaint_items(choice.every_item_in_every_band ? nullptr : &job.index());
        job.write_band(band);
    }
    return job.stream();
}

}  // namespace moxten
