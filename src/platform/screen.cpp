/*
 * Draws into an array of one byte for each pixel, stored from the top row down although
 * coordinates count up from the bottom; index() converts between the two. Drawing clips to the
 * screen, keeps the low four bits of the colour and sets changed_, which stays set until
 * mark_shown. The pointer is never written into that array: shown() lays it over a copy, so what
 * save takes and restore puts back is free of it.
 */
#include "platform/screen.h"

namespace moxten {
namespace {

// Where one step to the right of a matrix goes on the screen.
Pixel row_direction(QuarterTurns turns) {
    constexpr std::array<Pixel, 4> directions = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    return directions[static_cast<std::size_t>(turns)];
}

}  // namespace

Screen::Screen(PixelSize size, int colours)
    : size_(size), colours_(colours), pixels_(static_cast<std::size_t>(size.width) * size.height) {}

void Screen::fill(PixelBox box, Ink ink) {
    box = box.intersection(bounds());
    if (box.empty()) return;
    // Masked before use, so that XOR too leaves a pixel between 0 and 15, the range of the
    // palette.
    const auto colour = static_cast<std::uint8_t>(ink.colour & colour_mask);
    const int width = box.width();
    for (int y = box.min.y; y <= box.max.y; ++y) {
        const std::span row(&pixels_[index({box.min.x, y})], width);
        if (ink.mode == WriteMode::XOR) {
            for (std::uint8_t& target : row) target ^= colour;
        } else {
            std::fill_n(row.data(), width, colour);
        }
    }
    changed_ = true;
}

void Screen::draw_matrix(BitMatrix matrix, Pixel origin, QuarterTurns turns, Ink ink, PixelBox clip) {
    const int rows = static_cast<int>(matrix.size());
    // No pixel lies further than max(rows, 8) - 1 from the origin along either axis, so a matrix
    // that starts outside the widened clip cannot reach into it.
    if (!clip.widened(std::max(rows, 8)).contains(origin)) return;
    const Pixel right = row_direction(turns);
    // A quarter turn on from `right`: with ONE, right is {0, 1} and up is {-1, 0}, so the rows
    // stack towards the left.
    const Pixel up = {-right.y, right.x};
    const PixelBox inside = clip.intersection(bounds());
    const Pixel far_corner = {origin.x + 7 * right.x + (rows - 1) * up.x,
                              origin.y + 7 * right.y + (rows - 1) * up.y};
    // Turns are by right angles, so two opposite corners inside mean that all of it is inside.
    // With 8 rows, origin {10, 20} and ONE, the far corner is {3, 27}.
    if (rows > 0 && inside.contains(origin) && inside.contains(far_corner)) {
        draw_whole_matrix(matrix, origin, right, ink);
        return;
    }
    Pixel row_start = origin;
    // The origin is the lower left pixel but the bytes run from the top down, so the last byte is
    // drawn first.
    for (int row = rows - 1; row >= 0; --row, row_start = row_start + up) {
        Pixel at = row_start;
        for (std::uint8_t bits = matrix[row]; bits != 0; bits <<= 1, at = at + right) {
            if ((bits & 0x80) != 0 && clip.contains(at)) dot(at, ink);
        }
    }
}

// Every pixel of the matrix's 8 columns lies inside the screen, so none needs a test of its own.
void Screen::draw_whole_matrix(BitMatrix matrix, Pixel origin, Pixel right, Ink ink) {
    const auto colour = static_cast<std::uint8_t>(ink.colour & colour_mask);
    // The steps of index() for one pixel along `right` and along `up`. On a screen 640 wide, ONE
    // gives a column step of -640, a line higher, and a row step of -1.
    const std::ptrdiff_t column_step = right.x - std::ptrdiff_t{right.y} * size_.width;
    const std::ptrdiff_t row_step = -right.y - std::ptrdiff_t{right.x} * size_.width;
    std::uint8_t* row_start = &pixels_[index(origin)];
    for (auto row = matrix.rbegin(); row != matrix.rend(); ++row, row_start += row_step) {
        std::uint8_t* target = row_start;
        for (std::uint8_t bits = *row; bits != 0; bits <<= 1, target += column_step) {
            if ((bits & 0x80) == 0) continue;
            *target = ink.mode == WriteMode::XOR ? (*target ^ colour) : colour;
            changed_ = true;
        }
    }
}

SavedBox Screen::save(PixelBox box) const {
    // The clipped box is what gets stored, so the pixels pack at exactly its width and restore
    // needs no clipping. The screen that takes it back must be at least large enough to hold that
    // box.
    SavedBox saved{box.intersection(bounds())};
    if (saved.box.empty()) return saved;
    for (int y = saved.box.min.y; y <= saved.box.max.y; ++y) {
        const std::uint8_t* row = &pixels_[index({saved.box.min.x, y})];
        saved.pixels.insert(saved.pixels.end(), row, row + saved.box.width());
    }
    return saved;
}

void Screen::restore(const SavedBox& saved) {
    if (saved.pixels.empty()) return;
    const std::uint8_t* row = saved.pixels.data();
    for (int y = saved.box.min.y; y <= saved.box.max.y; ++y, row += saved.box.width()) {
        std::copy_n(row, saved.box.width(), &pixels_[index({saved.box.min.x, y})]);
    }
    changed_ = true;
}

void Screen::set_palette_entry(int index, Rgb colour) {
    if (index < 0 || index > colour_mask) return;
    palette_[index] = colour;
    // Pixels hold indexes, so a new entry recolours the picture without any pixel being written.
    changed_ = true;
}

void Screen::set_pointer(const std::optional<PointerSprite>& pointer) {
    if (pointer == pointer_) return;
    pointer_ = pointer;
    changed_ = true;
}

std::vector<std::uint8_t> Screen::shown() const {
    std::vector<std::uint8_t> picture = pixels_;
    if (!pointer_) return picture;
    const PointerImage& image = pointer_->image;
    // The top left pixel of the image. The hot row is added because y counts upwards: position
    // {100, 50} with hot column 3 and hot row 5 starts at {97, 55}, and five rows down y is 50.
    Pixel row_start = pointer_->position + Pixel{-image.hot_column, image.hot_row};
    for (std::uint16_t bits : image.rows) {
        for (Pixel at = row_start; bits != 0; bits <<= 1, ++at.x) {
            if ((bits & 0x8000) != 0 && bounds().contains(at)) {
                picture[index(at)] ^= pointer_->colour & colour_mask;
            }
        }
        --row_start.y;
    }
    return picture;
}

}  // namespace moxten
