// The bytes of one band, as the printer takes them. A laser's row is one row of dots, eight to the byte. A
// dot-matrix row has a byte for each column, with the first of its eight needles in bit 0x80.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace moxten {

class RasterRows {
public:
    RasterRows(int rows, int row_bytes)
        : rows_(rows), row_bytes_(row_bytes), bytes_(static_cast<std::size_t>(rows) * row_bytes) {}

    int count() const { return rows_; }

    std::span<std::uint8_t> operator[](int row) {
        return std::span(bytes_).subspan(row * row_bytes_, row_bytes_);
    }
    std::span<const std::uint8_t> operator[](int row) const {
        return std::span(bytes_).subspan(row * row_bytes_, row_bytes_);
    }

private:
    int rows_;
    std::size_t row_bytes_;
    std::vector<std::uint8_t> bytes_;
};

// Up to and including the last byte that holds a dot.
constexpr int inked_length(std::span<const std::uint8_t> bytes) {
    std::size_t length = bytes.size();
    while (length > 0 && bytes[length - 1] == 0) --length;
    return static_cast<int>(length);
}

// Drivers and spoolers act on these bytes even in the middle of graphics, so plots avoid them.
namespace unsafe_byte {
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t line_feed = 10;
inline constexpr std::uint8_t end_of_file = 26;
}  // namespace unsafe_byte

}  // namespace moxten
