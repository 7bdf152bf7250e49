/*
 * Loads the bitmap fonts into a simulated expanded memory and checks both the page accounting and
 * the glyphs themselves. A test first describes the memory manager, then loads, because loading is
 * when the manager's state matters. Glyphs are read as one byte per row, with the leftmost pixel
 * in the highest bit.
 */
#include "render/text/bitmap_fonts.h"

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/expanded_memory.h"

namespace moxten {
namespace {

class BitmapFontsTest : public testing::Test {
protected:
    ExpandedMemory memory;
    BitmapFonts fonts;
};

TEST(BitmapFonts, ThePopupBufferGetsWhatTheFontsLeaveOfThreeOrFourPages) {
    const struct {
        int free_pages;
        int pages_left;
        std::optional<std::size_t> popup_buffer;
    } cases[] = {{1, 0, {}}, {2, 1, {}}, {3, 0, 33524}, {10, 6, 49904}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free_pages);
        ExpandedMemory memory;
        memory.manager().free_pages = c.free_pages;
        BitmapFonts fonts;
        fonts.load_bitmap_fonts(memory);
        EXPECT_TRUE(fonts.loaded());
        EXPECT_EQ(fonts.popup_buffer_size(), c.popup_buffer);
        EXPECT_EQ(memory.unallocated_pages(), c.pages_left);

        fonts.release_bitmap_fonts(memory);
        EXPECT_FALSE(fonts.loaded());
        EXPECT_EQ(memory.unallocated_pages(), c.free_pages);
    }
}

TEST_F(BitmapFontsTest, NothingIsLoadedWithoutUsableMemory) {
    const ExpandedMemoryManager managers[] = {
        {.installed = false}, {.version = 0x31}, {.free_pages = 0}, {.detection_status = 0x80}};
    for (const ExpandedMemoryManager& manager : managers) {
        // Assigning a whole manager resets the other fields, so one fault does not carry over into
        // the next case.
        memory.manager() = manager;
        fonts.load_bitmap_fonts(memory);
        EXPECT_FALSE(fonts.loaded());
    }
    // The faults above just leave the fonts unloaded, while this status throws. Even then the
    // fonts must not count as loaded.
    memory.manager() = {.status = 0x81};
    EXPECT_THROW(fonts.load_bitmap_fonts(memory), ExpandedMemoryError);
    EXPECT_FALSE(fonts.loaded());
}

TEST_F(BitmapFontsTest, EverySizeKeepsToItsMetrics) {
    constexpr int capital_rows[] = {2, 3, 3, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    fonts.load_bitmap_fonts(memory);
    for (int size = 0; size < bitmap_font_sizes; ++size) {
        SCOPED_TRACE(size);
        const BitmapFont& font = fonts.sized(size);
        const auto inked_rows = [&](char code) {
            // A row without ink is a zero byte, so this counts the rows that have at least one
            // pixel.
            return font.rows - std::ranges::count(font.glyph(code), 0);
        };
        EXPECT_EQ(inked_rows(' '), 0);
        EXPECT_EQ(inked_rows('H'), capital_rows[size]);
        EXPECT_EQ(inked_rows('\x7F'), font.rows);
        EXPECT_NE(font.glyph('H').front(), 0);
        EXPECT_EQ(font.width('!'), 1);
        EXPECT_EQ(font.width('W'), size < 3 ? 1 : font.cell_width + 1);
        // No ink may lie beyond the widest letter, cell_width + 1 pixels. With a cell_width of 5
        // the mask is 0x7F >> 5 = 0x03, which leaves the six highest bits free for use.
        for (const std::uint8_t row : font.glyphs) ASSERT_EQ(row & (0x7F >> font.cell_width), 0);
    }
}

TEST_F(BitmapFontsTest, NoTwoCharactersOfALegibleFontLookAlike) {
    fonts.load_bitmap_fonts(memory);
    std::vector<BitmapFont> legible = {fonts.ui_font(UiFont::MEDIUM)};
    for (int size = 6; size < bitmap_font_sizes; ++size) legible.push_back(fonts.sized(size));
    for (const BitmapFont& font : legible) {
        std::set<std::vector<std::uint8_t>> seen;
        for (int code = 32; code <= 127; ++code) {
            const auto rows = font.glyph(static_cast<char>(code));
            // The set refuses a glyph whose rows it already holds, and second is then false.
            EXPECT_TRUE(seen.emplace(rows.begin(), rows.end()).second) << font.rows << " rows, code " << code;
        }
    }
}

}  // namespace
}  // namespace moxten
