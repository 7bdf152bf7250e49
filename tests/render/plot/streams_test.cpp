// The printers' bytes for small hand-made rasters and screens.
#include <gmock/gmock.h>

#include "render/plot/dot_matrix_stream.h"
#include "render/plot/laser_stream.h"
#include "render/plot/screen_print.h"
#include "support/printout.h"

namespace moxten {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using Bytes = std::vector<std::uint8_t>;

std::string text_of(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int count = 0; count < times; ++count) result += text;
    return result;
}

// A row may be shorter than row_bytes, and the rest then stays blank. It must not be longer, as
// the copy does not check.
RasterRows raster(const std::vector<Bytes>& rows, int row_bytes) {
    RasterRows result(static_cast<int>(rows.size()), row_bytes);
    for (int row = 0; row < result.count(); ++row) std::ranges::copy(rows[row], result[row].begin());
    return result;
}

TEST(DotMatrixStream, MovesADotOutOfEveryUnsafeByte) {
    // The bytes 9, 10 and 26 are not sent as they are. In the first case 26 becomes 24 and its dot
    // of value 2 joins the 4 after it, making 6. Where that would give another unsafe byte, as 24
    // with 2 does, a different one is chosen. The last byte of a row has no neighbour to take the
    // dot, so it is dropped.
    const std::vector<std::pair<Bytes, Bytes>> cases = {
        {{26, 4, 1}, {24, 6, 1}}, {{26, 24, 1}, {24, 18, 1}}, {{26, 26, 1}, {24, 18, 1}},
        {{10, 8, 1}, {8, 2, 1}},  {{10, 9, 1}, {8, 11, 1}},   {{9, 8, 1}, {8, 1, 1}},
        {{9, 26, 1}, {8, 27, 1}}, {{9, 0, 0}, {8}},           {{0, 0, 26}, {0, 0, 24}},
    };
    for (const auto& [row, sent] : cases) {
        EXPECT_EQ(dot_matrix_band(print_head::eight_pin, raster({row}, 3)),
                  "\r\n\033Y"s + static_cast<char>(sent.size()) + '\0' + text_of(sent));
    }
    // Three rows go out together, column by column. The 9 in the second row becomes 8, and its dot
    // moves to the 4 in the next column of that same row, making 5. The count is 2, for columns
    // and not bytes.
    EXPECT_EQ(dot_matrix_band(print_head::twenty_four_pin, raster({{1, 2}, {9, 4}, {5, 6}}, 9)),
              "\r\n\033*\x27\2\0\1\x08\5\2\5\6"s);
}

TEST(DotMatrixStream, SendsWholeBlankCharactersAsSpaces) {
    Bytes row(80);
    // A character is 12 columns wide. Columns 0 to 23 make two spaces, the run from 24 to 47 is
    // sent as graphics, 48 to 59 make one more space, and column 60 is a run by itself.
    row[25] = row[47] = row[60] = 0x80;
    const std::string first_run = text_of({row.begin() + 24, row.begin() + 48});
    EXPECT_EQ(dot_matrix_band(print_head::eight_pin, raster({row, {}}, 80)),
              "\r\n  \033Y\x18\0"s + first_run + " \033Y\1\0\x80"s + "\r\n\033Y\1\0\0"s);
}

TEST(DotMatrixStream, ShortensARunUntilItsCountIsSafe) {
    struct Case {
        PrintHead head;
        std::vector<int> runs;
    };
    using print_head::ibm;
    using print_head::twenty_four_pin;
    // Neither byte of a count may be 9, 10 or 26. Nine columns go as 8 and 1, and 282 is 0x11A
    // with a low byte of 26, so it goes as 281 and 1. For 2400, or 0x960, the high byte is 9, and
    // the run is cut back to 2048, or 0x800.
    const std::vector<Case> cases = {
        {twenty_four_pin, {8, 1}},
        {twenty_four_pin, {8, 2}},
        {twenty_four_pin, {281, 1}},
        {twenty_four_pin, {11}},
        {twenty_four_pin, {2048, 352}},
        {twenty_four_pin, {2048, 600}},
        {ibm, {1, 2}},
        {ibm, {87, 1}},
        {ibm, {9}},
        {ibm, {683, 100}},
        {ibm, {683, 1600}},
    };
    for (const auto& [head, runs] : cases) {
        const bool counts_bytes = !head.commands->graphics_mode.empty();
        std::string expected = counts_bytes ? "\r\033J\x18" : "\r\n";
        int columns = 0;
        for (const int run : runs) {
            // The IBM count is in bytes, three to a column and one for the mode byte that follows:
            // 88 columns would be 265, or 0x109, which is why 87 go first.
            const int count = counts_bytes ? 3 * run + 1 : run;
            const std::string low_high = {static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
            expected += counts_bytes ? "\033[g" + low_high + "\x0B" : "\033*\x27" + low_high;
            expected += repeated("\1\0\0"s, run);
            columns += run;
        }
        EXPECT_TRUE(dot_matrix_band(head, raster({Bytes(columns, 1), {}, {}}, 3000)) == expected) << columns;
    }
}

TEST(DotMatrixStream, SetsUpEachPrinterAndFeedsToTheNextPage) {
    using namespace print_head;
    EXPECT_EQ(dot_matrix_set_up(eight_pin), "\x1B\x40\x1B\x50\x1B\x41\x08");
    EXPECT_EQ(dot_matrix_set_up(twenty_four_pin), "\x1B\x40\x1B\x50\x1B\x41\x08");
    EXPECT_EQ(dot_matrix_set_up(eight_pin_fine), "\x1B\x40\x1B\x50\x1B\x33\x18");
    EXPECT_EQ(dot_matrix_set_up(nec), "\x1B\x40\x1B\x50\x1C\x33\x30");
    EXPECT_EQ(dot_matrix_set_up(ibm), "\x1B\x49\0\x1B\x5B\x5C\x04\0\0\0\0\xB4"s);

    // Bands and line ends add up to whole pages of 99 lines: 96 + 3 is one page, and 98 + 100 is
    // two.
    EXPECT_EQ(dot_matrix_end(eight_pin, 96), repeated("\r\n", 1 + 2) + "\033@");
    EXPECT_EQ(dot_matrix_end(eight_pin, 98), repeated("\r\n", 1 + 99) + "\033@");
    EXPECT_EQ(dot_matrix_end(eight_pin_fine, 96), "\r\n\x1B\x33\x18" + repeated("\r\n", 66) + "\033@");
    EXPECT_EQ(dot_matrix_end(nec, 96), "\r\n\x1C\x33\x30" + repeated("\r\n", 66) + "\033@");
    EXPECT_EQ(dot_matrix_end(ibm, 288), repeated("\r\033J\x18", 1 + 68));
}

TEST(LaserStream, TrimsRowsAndAvoidsUnsafeBytes) {
    // Here a dot moves within its own byte, so the number of dots stays the same: 26 becomes 25, 9
    // becomes 5 and 10 becomes 18. The blank end of a row is cut off, but an empty row still sends
    // one zero byte.
    EXPECT_EQ(laser_band(raster({{26, 9, 10, 0, 8}, {}}, 9)),
              "\033*r0A\033*b5W\x19\5\x12\0\x08\033*b1W\0\033*rB"s);
}

std::string printed(const Screen& screen, ScreenPrinter printer) {
    return screen_print_stream(screen, printer, [](double) {});
}

TEST(ScreenPrint, ABlankScreenIsAPageOfLineEnds) {
    const Screen screen({640, 350});
    // The 640 columns of the screen make 80 lines of eight dots, sent as bare line ends when
    // blank.
    EXPECT_EQ(printed(screen, ScreenPrinter::EIGHT_PIN), "\033A\x08" + repeated("\r\n", 80 + 18) + "\033@");
    EXPECT_EQ(printed(screen, ScreenPrinter::IBM),
              "\x1B\x49\0\x1B\x5B\x5C\x04\0\0\0\0\xD8\x1B\x33\x18"s + repeated("\r\r\n", 80 + 18));
    // One row goes out for every column of the screen but the last, and 39 bytes hold the 312 dots
    // of the drawing area's height.
    EXPECT_EQ(printed(screen, ScreenPrinter::LASER),
              "\033E\0339\033*t75R\033*r0A" + repeated("\033*b39W" + std::string(39, 0), 639) + "\033*rB\f");

    for (const auto& [size, resolution] :
         {std::pair{PixelSize{720, 348}, "t75R"}, {{800, 600}, "t100R"}, {{1280, 1024}, "t150R"}}) {
        EXPECT_THAT(printed(Screen(size), ScreenPrinter::LASER).substr(0, 20), HasSubstr(resolution));
    }
}

TEST(ScreenPrint, EveryPrinterTurnsTheDrawingAreaByAQuarter) {
    Screen screen({644, 350});
    // The last two dots try the upper edge of the area: the dot matrix printers still print y =
    // 312 but not 313.
    for (const Pixel at : {Pixel{0, 0}, {300, 311}, {643, 7}, {20, 312}, {20, 313}}) screen.dot(at, {5});

    constexpr int inch = paper_units_per_inch;
    const auto turned = [](int across_pitch, int down_pitch) {
        std::vector<PrintedDot> dots;
        for (const Pixel at : {Pixel{20, 312}, {300, 311}, {643, 7}, {0, 0}}) {
            // The right edge of the screen comes out first, one line of eight dots down the paper,
            // and the highest y is at the left. The dots are listed by their place across, as the
            // comparison depends on their order.
            dots.push_back({(313 - at.y) * inch / across_pitch, (8 + 643 - at.x) * inch / down_pitch});
        }
        return dots;
    };
    const auto dots = [&](ScreenPrinter printer, PrinterKind kind) {
        return print_out(kind, printed(screen, printer)).at(0).dots;
    };
    EXPECT_EQ(dots(ScreenPrinter::EIGHT_PIN, PrinterKind::NINE_PIN), turned(72, 72));
    EXPECT_EQ(dots(ScreenPrinter::TWENTY_FOUR_PIN, PrinterKind::TWENTY_FOUR_PIN), turned(60, 60));
    EXPECT_EQ(dots(ScreenPrinter::IBM, PrinterKind::IBM), turned(60, 72));
    // The laser turns the picture the other way, with x running down the paper and y across. The
    // dot at x = 643 is in the last column, which is not sent, and y = 312 is just past the 39
    // bytes.
    EXPECT_EQ(dots(ScreenPrinter::LASER, PrinterKind::LASER),
              (std::vector<PrintedDot>{{0, 0}, {311 * inch / 75, 300 * inch / 75}}));
}

TEST(ScreenPrint, AvoidsTheEndOfFileAndPutsNothingIntoItsGraphics) {
    Screen screen({8, 38 + 16});
    // Each value becomes one printed column, with x as the number of the bit. The blank column
    // sent ahead of them takes the dot of value 2 from the first 26, leaving 24. The 10 goes out
    // unchanged, since here just 26 is avoided.
    const Bytes columns = {26, 26, 1, 26, 10, 0, 0, 0, 1};
    for (int index = 0; index < std::ssize(columns); ++index) {
        for (int x = 0; x < 8; ++x) screen.dot({x, 16 - index}, {columns[index] >> x & 1});
    }
    EXPECT_THAT(
        printed(screen, ScreenPrinter::EIGHT_PIN),
        StartsWith("\033A\x08\r\n\033*\5\x0B\0"s + text_of({2, 24, 25, 3, 24, 10, 0, 0, 0, 1, 0}) + "\r\n"));

    Screen narrow({2, 38 + 8});
    // These dots make up the byte 26, which is sent as 25. With two columns on the screen and the
    // last one left out, a single row remains.
    for (const int y : {3, 4, 6}) narrow.dot({0, y}, {1});
    EXPECT_THAT(printed(narrow, ScreenPrinter::LASER), EndsWith("\033*b1W\x19\033*rB\f"));
}

}  // namespace
}  // namespace moxten
