// The display, in memory: colour indexes 0 to 15 with the origin at the lower left. All drawing happens
// here and the window only shows it, so a test sees the pixels that a user sees.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/pixel.h"

namespace moxten {

enum class WriteMode { REPLACE, XOR };

// How pixels are set. Only the low four bits of the colour count.
struct Ink {
    int colour = 0;
    WriteMode mode = WriteMode::REPLACE;
};

// 0x00RRGGBB.
using Rgb = std::uint32_t;
using Palette = std::array<Rgb, 16>;

inline constexpr Palette standard_palette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                             0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                             0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// A picture at most 8 pixels wide, such as a glyph: a byte for each row from the top down, 0x80 leftmost.
using BitMatrix = std::span<const std::uint8_t>;

// Counter-clockwise.
enum class QuarterTurns { NONE, ONE, TWO, THREE };

struct PointerImage {
    std::array<std::uint16_t, 16> rows{};  // from the top down, 0x8000 leftmost
    int hot_column = 0;                    // the pixel that points, counted from the top left
    int hot_row = 0;

    bool operator==(const PointerImage&) const = default;
};

// The pointer lies over the pixels in XOR only where they are shown, so drawing never has to hide it.
struct PointerSprite {
    PointerImage image;
    Pixel position;
    int colour = 15;

    bool operator==(const PointerSprite&) const = default;
};

struct SavedBox {
    PixelBox box;
    std::vector<std::uint8_t> pixels;
};

// Whatever is drawn outside the screen is dropped.
class Screen {
public:
    explicit Screen(PixelSize size, int colours = 16);

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    PixelSize size() const { return size_; }
    PixelBox bounds() const { return {{0, 0}, {size_.width - 1, size_.height - 1}}; }
    int colours() const { return colours_; }  // of the mode; the pixels hold 16 in every mode

    // Without the pointer, and 0 outside the screen.
    int pixel(Pixel at) const { return bounds().contains(at) ? pixels_[index(at)] : 0; }

    void dot(Pixel at, Ink ink) {
        if (!bounds().contains(at)) return;
        std::uint8_t& target = pixels_[index(at)];
        target = (ink.mode == WriteMode::XOR ? target ^ ink.colour : ink.colour) & colour_mask;
        changed_ = true;
    }

    void fill(PixelBox box, Ink ink);

    // The matrix is turned about its lower left pixel, which lies at `origin`. Clear bits are left alone.
    void draw_matrix(BitMatrix matrix, Pixel origin, QuarterTurns turns, Ink ink, PixelBox clip);

    SavedBox save(PixelBox box) const;
    void restore(const SavedBox& saved);

    const Palette& palette() const { return palette_; }
    void set_palette_entry(int index, Rgb colour);

    const std::optional<PointerSprite>& pointer() const { return pointer_; }
    void set_pointer(const std::optional<PointerSprite>& pointer);

    // What the user sees, pointer included: colour indexes row by row from the top down.
    std::vector<std::uint8_t> shown() const;

    // Whether that may have changed since mark_shown.
    bool changed() const { return changed_; }
    void mark_shown() { changed_ = false; }

private:
    static constexpr int colour_mask = 15;

    void draw_whole_matrix(BitMatrix matrix, Pixel origin, Pixel right, Ink ink);

    std::size_t index(Pixel at) const {
        return static_cast<std::size_t>(size_.height - 1 - at.y) * size_.width + at.x;
    }

    PixelSize size_;
    int colours_;
    std::vector<std::uint8_t> pixels_;  // from the top down
    Palette palette_ = standard_palette;
    std::optional<PointerSprite> pointer_;
    bool changed_ = true;
};

}  // namespace moxten
