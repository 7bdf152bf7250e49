// Places on the screen, in pixels from its lower left corner.
#pragma once

#include <algorithm>

namespace moxten {

struct Pixel {
    int x = 0;
    int y = 0;

    bool operator==(const Pixel&) const = default;
};

constexpr Pixel operator+(Pixel a, Pixel b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Pixel operator-(Pixel a, Pixel b) {
    return {a.x - b.x, a.y - b.y};
}

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Both corners belong to the box.
struct PixelBox {
    Pixel min;
    Pixel max;

    // Takes opposite corners in any order: (5, 1) and (2, 7) give min (2, 1) and max (5, 7).
    static constexpr PixelBox spanning(Pixel a, Pixel b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    // The 1 is there because both edges count: from 2 to 5 are 4 pixels.
    constexpr int width() const { return max.x - min.x + 1; }
    constexpr int height() const { return max.y - min.y + 1; }
    // A default box is not empty: it holds the pixel (0, 0).
    constexpr bool empty() const { return max.x < min.x || max.y < min.y; }

    constexpr bool contains(Pixel p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }

    // The pixel of the box that is nearest to `p`.
    constexpr Pixel clamp(Pixel p) const {
        // On an empty box the lower limit wins, so the result lies outside it.
        return {std::max(min.x, std::min(p.x, max.x)), std::max(min.y, std::min(p.y, max.y))};
    }

    // Boxes that do not meet give an empty one: x from 0 to 3 and from 5 to 9 gives 5 to 3, whose
    // width is -1.
    constexpr PixelBox intersection(const PixelBox& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    // Each side moves by the margin, so the width grows by twice as much; a negative margin
    // shrinks the box.
    constexpr PixelBox widened(int margin) const {
        return {min - Pixel{margin, margin}, max + Pixel{margin, margin}};
    }

    bool operator==(const PixelBox&) const = default;
};

}  // namespace moxten
