// The pixel fonts: one for each text height from 0 to 13 pixels, and the three of the message area and the
// menus. They live in expanded memory; without it every text is stroked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace moxten {

class ExpandedMemory;

inline constexpr int bitmap_font_sizes = 14;

enum class UiFont { SMALL, MEDIUM, LARGE };

// The glyphs of the codes 32 to 127.
struct BitmapFont {
    static constexpr int first_code = 32;
    static constexpr int glyph_count = 96;

    int rows = 0;
    int cell_width = 0;  // one less than the pixels of the glyph box
    std::span<const std::uint8_t> glyphs;
    std::span<const std::uint8_t> widths;  // an interface font has none

    static constexpr bool has_glyph(char code) { return static_cast<signed char>(code) >= first_code; }

    int baseline() const { return rows - 1; }
    int width(char code) const { return widths[code - first_code]; }

    // A byte for each row from the top down; 0x80 is the leftmost pixel.
    std::span<const std::uint8_t> glyph(char code) const {
        return glyphs.subspan(static_cast<std::size_t>(code - first_code) * rows, rows);
    }
};

// The Device holds the one that texts are drawn with: device.fonts.
class BitmapFonts {
public:
    // Does nothing when there is no usable manager or no free page.
    void load_bitmap_fonts(ExpandedMemory& memory);
    void release_bitmap_fonts(ExpandedMemory& memory);

    bool loaded() const { return loaded_; }

    // Only while they are loaded.
    const BitmapFont& sized(int pixels) const { return sizes_[pixels]; }
    const BitmapFont& ui_font(UiFont font) const { return ui_fonts_[static_cast<int>(font)]; }

    // The bytes left over for the popup save buffer, when more than one page was taken.
    std::optional<std::size_t> popup_buffer_size() const { return popup_buffer_size_; }

    // The width by which interface texts are measured.
    int character_width(UiFont font) const {
        if (font == UiFont::SMALL) return 5;
        return font == UiFont::LARGE && !loaded() ? 8 : 6;
    }

private:
    bool loaded_ = false;
    std::array<BitmapFont, bitmap_font_sizes> sizes_;
    std::array<BitmapFont, 3> ui_fonts_;
    std::optional<std::size_t> popup_buffer_size_;
};

}  // namespace moxten
