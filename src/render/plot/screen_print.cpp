/*
 * Turns the pixels of the drawing area into the bytes for a printer. screen_print_stream picks one
 * of two ways. The laser way makes each screen column, from left to right, a raster row; the
 * dot-matrix way cuts the screen into strips of eight columns, from right to left, and prints each
 * as one line of graphics. Both gather pixels with pack and shift a dot where the picture data
 * would hold an end-of-file byte. No state outlives a call.
 */
#include "render/plot/screen_print.h"

#include "common/text.h"
#include "common/view.h"
#include "platform/screen.h"
#include "render/plot/dot_matrix_stream.h"
#include "render/plot/laser_stream.h"

namespace moxten {
namespace {

using namespace std::string_view_literals;
using unsafe_byte::end_of_file;
using unsafe_byte::line_feed;

constexpr int lines_per_page = 99;

constexpr DotCommands eight_pin_commands = {.set_up = "\033A\x08", .graphics = "\033*\x05"};
// The sv suffix keeps the zero byte: a plain literal would be measured up to its first zero, and
// the command would lose its end.
constexpr DotCommands twenty_four_pin_commands = {.set_up = "\033A\x08", .graphics = "\033*\0"sv};
constexpr DotCommands ibm_commands = {.set_up = "\033I\0\033[\\\x04\0\0\0\0\xD8\x1B\x33\x18"sv,
                                      .graphics = "\033K",
                                      .line_end = "\r\r\n",
                                      .reset = ""};

// The coarsest resolution at which the screen fits the page.
struct LaserResolution {
    int dots_per_inch;
    PixelSize too_large;
};
// Ordered from coarse to fine, since laser_resolution takes the first entry that fits. The limits
// are exclusive: a width of 793 can still print at 75, while 794 goes on to 100.
constexpr auto laser_resolutions =
    std::to_array<LaserResolution>({{75, {794, 582}}, {100, {1059, 776}}, {150, {1589, 1164}}});
constexpr int finest_laser_resolution = 300;

int top_row(const Screen& screen) {
    return screen.height() - message_area_height - 1;
}

// Up to eight pixels in a row, the first in bit 0x80.
std::uint8_t pack(const Screen& screen, Pixel first, Pixel step, int count) {
    std::uint8_t byte = 0;
    for (int bit = 0; bit < count; ++bit, first = first + step) {
        if (screen.pixel(first) != 0) byte |= 0x80 >> bit;
    }
    return byte;
}

int laser_resolution(const Screen& screen) {
    for (const auto& [dots_per_inch, too_large] : laser_resolutions) {
        if (screen.width() < too_large.width && top_row(screen) < too_large.height) return dots_per_inch;
    }
    return finest_laser_resolution;
}

std::string laser_print(const Screen& screen, const PrintProgress& progress) {
    std::string stream = formatted("\033E\0339\033*t%dR", laser_resolution(screen));
    stream += laser_raster_start;
    for (int x = 0; x < screen.width() - 1; ++x) {
        progress(100.0 * x / screen.width());
        std::string row;
        for (int y = 0; y < top_row(screen); y += 8) {
            // The last byte of a row may be partly filled, with its low bits left 0. With top_row
            // at 460, 57 full bytes are followed by one of 4 pixels.
            const std::uint8_t byte = pack(screen, {x, y}, {0, 1}, std::min(top_row(screen) - y, 8));
            row += static_cast<char>(byte == end_of_file ? 25 : byte);
        }
        append_laser_row(stream, row);
    }
    return stream.append(laser_raster_end).append(laser_page_end);
}

// Eight columns of the screen from the top down, as far as they have dots. A blank byte leads, so that there
// is always one before to take a dot from an unsafe byte.
std::vector<std::uint8_t> printed_line(const Screen& screen, int right_column) {
    std::vector<std::uint8_t> line = {0};
    for (int y = top_row(screen); y >= 0; --y) {
        std::uint8_t byte = pack(screen, {right_column, y}, {-1, 0}, 8);
        // The dot of value 2 moves to the byte before, which leaves 24 here. If that would turn
        // the byte before into an end of file as well, the dot moves by one bit within its own
        // byte instead, giving 25.
        if (byte == end_of_file && (line.back() | 2) == end_of_file) {
            byte = 25;
        } else if (byte == end_of_file) {
            byte = 24;
            line.back() |= 2;
        }
        line.push_back(byte);
    }
    const int length = inked_length(line);
    // The length is sent as bytes too, so its low byte must not be unsafe either. A length of 266
    // has the low byte 10, a line feed; one more blank byte makes it 267.
    const bool unsafe_count = length % 256 == line_feed || length % 256 == end_of_file;
    line.resize(unsafe_count ? length + 1 : length);
    return line;
}

std::string dot_matrix_print(const Screen& screen, const DotCommands& commands,
                             const PrintProgress& progress) {
    const int width = screen.width();
    std::string stream(commands.set_up);
    for (int column = width - 1; column >= 0; column -= 8) {
        progress(100.0 * (width - column) / width);
        // The line end comes before the graphics, so a blank strip still moves the paper on
        // although nothing else is sent for it.
        stream += commands.line_end;
        const std::vector<std::uint8_t> line = printed_line(screen, column);
        if (line.empty()) continue;
        stream += commands.graphics;
        stream += count_bytes(static_cast<int>(line.size()));
        stream.append(line.begin(), line.end());
    }
    // The rest of the page is filled with line ends. A width of 640 gives 655 / 8 = 81 lines used,
    // so 18 more follow.
    const int lines_used = (width + 15) / 8;
    for (int line = lines_used % lines_per_page; line < lines_per_page; ++line) stream += commands.line_end;
    return stream.append(commands.reset);
}

}  // namespace

std::string screen_print_stream(const Screen& screen, ScreenPrinter printer, const PrintProgress& progress) {
    switch (printer) {
        case ScreenPrinter::EIGHT_PIN: return dot_matrix_print(screen, eight_pin_commands, progress);
        case ScreenPrinter::TWENTY_FOUR_PIN:
            return dot_matrix_print(screen, twenty_four_pin_commands, progress);
        case ScreenPrinter::IBM: return dot_matrix_print(screen, ibm_commands, progress);
        case ScreenPrinter::LASER: break;
    }
    // Placed after the switch so that a value matching no case also returns a stream.
    return laser_print(screen, progress);
}

}  // namespace moxten
