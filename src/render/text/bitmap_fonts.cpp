/*
 * Builds the pixel fonts and copies them one behind another into expanded memory. The fonts hold
 * views into those pages, so they are usable from loading until release. What the fonts leave free
 * can serve as the popup buffer.
 */
#include "render/text/bitmap_fonts.h"

#include <algorithm>

#include "platform/expanded_memory.h"
#include "render/text/bitmap_glyphs.h"

namespace moxten {
namespace {

constexpr int most_pages = 4;
constexpr int least_pages_with_popup_buffer = 3;
constexpr std::size_t usable_page_size = 16380;

// Fills the pages from their start.
class FontArea {
public:
    explicit FontArea(std::span<std::uint8_t> pages) : pages_(pages) {}

    std::span<const std::uint8_t> place(const std::vector<std::uint8_t>& bytes) {
        // The bytes must still fit, as nothing here tests for room. They are copied, so the
        // caller's vector may be a temporary.
        const std::span<std::uint8_t> target = pages_.subspan(used_, bytes.size());
        std::ranges::copy(bytes, target.begin());
        used_ += bytes.size();
        return target;
    }

    std::size_t used() const { return used_; }

private:
    std::span<std::uint8_t> pages_;
    std::size_t used_ = 0;
};

BitmapFont load_bitmap_font(FontArea& area, int size) {
    const GlyphBytes glyphs = sized_glyphs(size);
    const BitmapMetrics& metrics = bitmap_metrics[size];
    // The members are set from left to right, which puts the glyphs before their widths in the
    // pages.
    return {metrics.rows, metrics.cell_width, area.place(glyphs), area.place(glyph_widths(size, glyphs))};
}

BitmapFont load_ui_font(FontArea& area) {
    return {medium_sheet.rows, 5, area.place(sheet_glyphs(medium_sheet)), {}};
}

}  // namespace

void BitmapFonts::load_bitmap_fonts(ExpandedMemory& memory) {
    if (!memory.detect()) return;
    const int free_pages = memory.unallocated_pages();
    if (free_pages <= 0) return;
    // With 2 free pages 1 is taken, with 3 all of them, and with 9 just 4.
    const int pages = free_pages < least_pages_with_popup_buffer ? 1 : std::min(free_pages, most_pages);

    FontArea area(memory.allocate(pages));
    // The area opens with blank glyphs for the codes below the space of size 0.
    area.place(GlyphBytes(static_cast<std::size_t>(BitmapFont::first_code) * bitmap_metrics[0].rows));
    for (int size = 0; size < bitmap_font_sizes; ++size) sizes_[size] = load_bitmap_font(area, size);
    const BitmapFont& small = sizes_[narrow_sheet_size];
    const BitmapFont& large = sizes_[large_sheet_size];
    // The small and large interface fonts share the glyphs of two sized fonts; the medium one
    // takes further room.
    ui_fonts_ = {{{small.rows, 4, small.glyphs, {}}, load_ui_font(area), {large.rows, 5, large.glyphs, {}}}};

    if (pages > 1) popup_buffer_size_ = pages * usable_page_size - area.used();
    loaded_ = true;
}

void BitmapFonts::release_bitmap_fonts(ExpandedMemory& memory) {
    // Nothing happens without loaded fonts, so a second release does no harm. The fonts are
    // emptied before the memory goes, which leaves no view into freed pages.
    if (!loaded_) return;
    *this = {};
    memory.release();
}

}  // namespace moxten
