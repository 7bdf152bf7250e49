/*
 * Sends a plot or a screen copy to a printer, as the printer menu decides. A plot first settles
 * paper, band size and layout, then draws the last allowed band as a trial, and only then asks how
 * to deliver the result. Delivery repaints the drawing once for each band and gathers the bands in
 * the job's stream, which goes straight to the printer or into a file that may be spooled. A
 * failure on the way is reported and ends the plot.
 */
#include "dialogs/plotting.h"

#include "common/text.h"
#include "render/plot/plot_job.h"
#include "render/plot/screen_print.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// With their values in the method menu. Only closing the window gives none.
enum class PlotMethod { NONE = 0, SPOOL = 'P', FILE_ONLY = 'F', DIRECT = 'D' };

// In bytes. However little memory the host reports, a job of this size is worth a try.
constexpr std::int64_t least_job_room = 4 << 20;

void report_insufficient_memory(Shell& shell) {
    beep(shell);
    report_failure(shell, message_text(Message::INSUFFICIENT_MEMORY));
}

void check_printed(Shell& shell, PrintResult result) {
    if (result != PrintResult::PRINTED) report_failure(shell, "CANNOT access printer");
}

// A '.' in front does not count: ".DRA" plots to PLOT.PRN, and "..DRA" to "..PRN".
std::string plot_file_name(const std::string& drawing_name) {
    // The search starts at the second character and stops at the first dot it meets: "A.B.DRA"
    // gives "A.PRN".
    const std::size_t dot = drawing_name.find('.', 1);
    return dot == std::string::npos ? "PLOT.PRN" : drawing_name.substr(0, dot) + ".PRN";
}

void draw_band(Shell& shell, PrintRaster& band, PlotJob& job) {
    // Both results are kept in named variables so that they last until the repaint is over.
    const auto kept_pen = shell.device.keep_pen();
    const auto output = shell.pen.plot_into(band);
    repaint_drawing(shell, &job.index());
}

// Draws a band only to see whether it overflows, and does not write it to the job.
bool would_be_cut_short(Shell& shell, PlotJob& job) {
    PrintRaster band = job.last_allowed_band();
    draw_band(shell, band, job);
    return band.band_overflow();
}

// False when the job outgrows the memory. It is held whole, and takes up to three times its size as it grows.
bool generate_bands(Shell& shell, PlotJob& job) {
    // With 30 MiB free the stream may reach 10 MiB; with 6 MiB free a third is 2 MiB, so the 4 MiB
    // minimum applies.
    const std::int64_t room = std::max(shell.host.free_memory() / 3, least_job_room);
    while (!job.finished()) {
        if (std::ssize(job.stream()) > room) {
            report_insufficient_memory(shell);
            return false;
        }
        PrintRaster band = job.next_band();
        const auto [min, max] = band.window();
        shell.messages.show_message(
            3, Align::LEFT,
            formatted("Generating section: x between %.1f & %.1f, y between %.1f & %.1f", min.x, max.x, min.y,
                      max.y));
        shell.messages.show_status_word("generating");
        draw_band(shell, band, job);
        shell.messages.show_status_word("writing");
        job.write_band(band);
    }
    return true;
}

void plot_directly(Shell& shell, PlotJob& job) {
    shell.messages.show_message(1, Align::CENTRED, "Sending plot directly to PRN");
    if (generate_bands(shell, job)) check_printed(shell, shell.host.print(job.stream()));
}

// False when no complete file was written.
bool plot_to_file(Shell& shell, PlotJob& job, const std::string& name) {
    const Files& files = shell.host.files();
    const std::string& drawing_name = shell.state.drawing_name;
    shell.messages.show_message(1, Align::CENTRED, "creating plot file: " + name);
    // A drawing that is itself named "A.PRN" yields its own name, and the plot would overwrite it.
    // Whether the file can be written is asked before the bands are generated, so a bad name fails
    // without the long wait.
    if (name != drawing_name && !files.same_file(name, drawing_name) && files.can_write(name)) {
        if (!generate_bands(shell, job)) return false;
        if (files.write(name, job.stream()) == WriteResult::WRITTEN) return true;
    }
    report_failure(shell, "CANNOT open file " + name);
    return false;
}

void deliver(Shell& shell, PlotJob& job) {
    const auto method =
        static_cast<PlotMethod>(choose(shell, shell.state.menus.print_method_menu, {.on_close = 0}));
    if (method == PlotMethod::DIRECT) {
        plot_directly(shell, job);
    } else if (method != PlotMethod::NONE) {
        const std::string name = plot_file_name(shell.state.drawing_name);
        const bool written = plot_to_file(shell, job, name);
        // Spooling needs the complete file, so it is left out when the bands did not fit or the
        // write failed.
        if (written && method == PlotMethod::SPOOL) check_printed(shell, shell.host.spool(name));
    }
}

// Nothing when the window is closed instead.
std::optional<Paper> choose_paper(Shell& shell, const PlotMode& mode) {
    // Other printers get the default paper without a question.
    if (!mode.head.laser_raster()) return Paper{};
    return find_paper(choose(shell, shell.state.menus.paper_size_menu, {.on_close = 0}));
}

void plot_drawing(Shell& shell, const PlotMode& mode) {
    shell.messages.show_status_word("plotting");
    const std::optional<Paper> paper = choose_paper(shell, mode);
    if (!paper) return;

    const std::int64_t memory = shell.host.free_memory();
    const BandSize size = choose_band_size(mode, *paper, memory);
    if (size.bytes() > memory) {
        report_insufficient_memory(shell);
        return;
    }

    const std::optional<BandLayout> layout = lay_out_bands(size, shell.drawing.view);
    if (!layout) {
        report_failure(shell, "CANNOT plot this far from the origin");
        return;
    }
    PlotJob job(*layout, shell.drawing.line_styles);
    // Tested before the delivery question, so that a drawing beyond the page limit is refused
    // before a file is created.
    if (would_be_cut_short(shell, job)) {
        report_failure(shell, formatted("CANNOT plot more than %d pages: zoom out", most_plot_pages));
        return;
    }
    deliver(shell, job);
}

void print_screen(Shell& shell, ScreenPrinter printer) {
    shell.messages.show_status_word("printing");
    const std::string stream = screen_print_stream(shell.device.screen(), printer, [&](double percent) {
        shell.messages.show_message(3, Align::LEFT, formatted("%5.1f Percent complete.", percent));
    });
    check_printed(shell, shell.host.print(stream));
}

}  // namespace

void run_printer_menu(Shell& shell) {
    const int choice = choose(shell, shell.state.menus.printer_menu, {.on_close = 'R'});
    // The plot modes are tried first; a value left over, apart from 'R', is taken as a screen
    // printer, so a new menu entry must belong to one of the two.
    if (const std::optional<PlotMode> mode = find_plot_mode(choice)) {
        plot_drawing(shell, *mode);
    } else if (choice != 'R') {
        print_screen(shell, static_cast<ScreenPrinter>(choice));
    }
}

}  // namespace moxten
