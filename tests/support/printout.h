// Printers in software, which play a stream back onto paper. They know the printers' commands and nothing of
// how the editor uses them. Anything that a printer would not understand throws.
#pragma once

#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace moxten {

// Every printer's dots lie on this grid.
inline constexpr int paper_units_per_inch = 10'800;

enum class PrinterKind { NINE_PIN, TWENTY_FOUR_PIN, NEC, IBM, LASER };

// To the right of the left margin and below the top of the sheet.
struct PrintedDot {
    int across = 0;
    int down = 0;

    auto operator<=>(const PrintedDot&) const = default;
};

struct Sheet {
    std::vector<PrintedDot> dots;  // sorted
    int length = 0;                // how far the paper or the cursor has moved down
    int paper_code = 0;
};

// A sheet for each page that a laser ejects; a dot-matrix printer has a single endless one.
std::vector<Sheet> print_out(PrinterKind printer, std::string_view stream);

// Black on white, as it comes out of the printer.
Screen picture_of(const Sheet& sheet, int dots_per_inch);

}  // namespace moxten
