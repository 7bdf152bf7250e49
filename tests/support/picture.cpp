/*
 * Counts, bounds, sketches and compares the pixels of a screen, with colour 0 taken as no ink.
 * When two screens differ, same_pixels draws the differences on a third one and saves it as a PNG
 * named after the running test. The PNG is put together here without a compression library: as_png
 * lays out the rows, stored_blocks wraps them uncompressed, and chunk adds lengths and checksums.
 */
#include "support/picture.h"

#include <filesystem>
#include <fstream>

namespace moxten {
namespace {

template <typename Visit>
void for_each_pixel(const Screen& screen, PixelBox box, Visit visit) {
    // Trims the box to the screen, so that callers may pass one that sticks out.
    box = box.intersection(screen.bounds());
    for (int y = box.max.y; y >= box.min.y; --y) {
        for (int x = box.min.x; x <= box.max.x; ++x) visit(Pixel{x, y}, screen.pixel({x, y}));
    }
}

std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Worked out at compile time: the effect of eight single-bit steps for each byte value, so that
// chunk needs one lookup per byte.
constexpr auto crc_table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
        table[byte] = crc;
    }
    return table;
}();

std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : body) crc = crc_table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    // The length counts the data alone, but the checksum covers the type as well. An empty chunk
    // such as IEND therefore still has a checksum to carry.
    return big_endian(data.size()) + body + big_endian(~crc);
}

std::uint32_t adler32(std::string_view bytes) {
    // The largest prime below 65536, so each sum fits the 16 bits it gets in the result. The
    // single byte 97 makes both sums 98, which gives 0x00620062.
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const unsigned char byte : bytes) {
        low = (low + byte) % modulus;
        high = (high + low) % modulus;
    }
    return high << 16 | low;
}

// A zlib stream of blocks that are stored as they are.
std::string stored_blocks(std::string_view bytes) {
    // A stored block gives its length in 16 bits. 70000 bytes become blocks of 65535 and 4465.
    constexpr std::size_t longest_block = 65535;
    std::string stream = "\x78\x01";
    for (std::size_t start = 0; start < bytes.size(); start += longest_block) {
        const std::string_view block = bytes.substr(start, longest_block);
        // The lowest bit is set on the last block, and the other bits stay zero for a block
        // without compression.
        stream += static_cast<char>(start + block.size() == bytes.size());
        // The length is followed by its complement, both with the low byte first, unlike the
        // numbers of the PNG around them.
        for (const std::size_t length : {block.size(), ~block.size()}) {
            stream += {static_cast<char>(length), static_cast<char>(length >> 8)};
        }
        stream += block;
    }
    return stream + big_endian(adler32(bytes));
}

std::string test_name() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "picture";
    // Names of parameterised tests contain slashes, which would be taken for folders in the path
    // of the picture.
    std::ranges::replace(name, '/', '.');
    return name;
}

}  // namespace

int count_ink(const Screen& screen) {
    return count_ink(screen, screen.bounds());
}

int count_ink(const Screen& screen, PixelBox box) {
    const std::vector<std::uint8_t> pixels = screen.save(box).pixels;
    return static_cast<int>(std::ssize(pixels) - std::ranges::count(pixels, 0));
}

int count_colour(const Screen& screen, int colour) {
    return count_colour(screen, colour, screen.bounds());
}

int count_colour(const Screen& screen, int colour, PixelBox box) {
    return static_cast<int>(std::ranges::count(screen.save(box).pixels, colour));
}

std::optional<PixelBox> ink_bounds(const Screen& screen) {
    return ink_bounds(screen, screen.bounds());
}

std::optional<PixelBox> ink_bounds(const Screen& screen, PixelBox box) {
    std::optional<PixelBox> bounds;
    for_each_pixel(screen, box, [&](Pixel at, int colour) {
        if (colour == 0) return;
        // The first inked pixel begins the bounds, and without one the result stays empty. Bounds
        // of just (3, 5) that meet (1, 4) grow to (1, 4) and (3, 5).
        const PixelBox old = bounds.value_or(PixelBox{at, at});
        bounds = {PixelBox::spanning(old.min, at).min, PixelBox::spanning(old.max, at).max};
    });
    return bounds;
}

std::string sketch(const Screen& screen, PixelBox box) {
    std::string text;
    // The highest y comes first, so the text reads the way the screen looks.
    for (int y = box.max.y; y >= box.min.y; --y) {
        for (int x = box.min.x; x <= box.max.x; ++x) text += screen.pixel({x, y}) != 0 ? '#' : '.';
        text += '\n';
    }
    return text;
}

testing::AssertionResult same_pixels(const Screen& actual, const Screen& expected) {
    return same_pixels(actual, expected, actual.bounds());
}

testing::AssertionResult same_pixels(const Screen& actual, const Screen& expected, PixelBox box) {
    // The sizes must agree first, as the loop below reads both screens at the same positions.
    if (actual.size() != expected.size()) return testing::AssertionFailure() << "the screens differ in size";
    if (actual.save(box).pixels == expected.save(box).pixels) return testing::AssertionSuccess();

    constexpr int grey = 8;
    constexpr int green = 10;
    constexpr int red = 12;
    Screen difference(actual.size());
    int differing = 0;
    for_each_pixel(actual, box, [&](Pixel at, int colour) {
        // Colour 0 where 7 was expected is green; 7 in place of 0 or of 3 is red. Ink that agrees
        // is drawn in grey, to show where the differences lie.
        if (colour != expected.pixel(at)) {
            difference.dot(at, {colour == 0 ? green : red});
            ++differing;
        } else if (colour != 0) {
            difference.dot(at, {grey});
        }
    });
    return testing::AssertionFailure() << differing << " pixels differ (red: wrong, green: missing); see "
                                       << save_picture(difference, test_name() + ".difference");
}

std::string as_png(const Screen& screen) {
    // Eight bits a pixel and palette colours, then the standard compression and filter methods and
    // no interlacing. A list keeps the zero bytes, where a plain string literal would end at the
    // first.
    const std::string indexed_eight_bits = {8, 3, 0, 0, 0};
    std::string palette;
    // Drops the unused top byte: 0x00FF007F leaves FF, 00 and 7F.
    for (const Rgb colour : screen.palette()) palette += big_endian(colour).substr(1);
    const std::vector<std::uint8_t> pixels = screen.shown();
    std::string rows;
    for (std::size_t start = 0; start < pixels.size(); start += screen.width()) {
        rows += '\0';  // no filter
        rows.append(reinterpret_cast<const char*>(&pixels[start]), screen.width());
    }
    // The palette has to come before the pixel data that refers to it.
    return "\x89PNG\r\n\x1A\n" +
           chunk("IHDR", big_endian(screen.width()) + big_endian(screen.height()) + indexed_eight_bits) +
           chunk("PLTE", palette) + chunk("IDAT", stored_blocks(rows)) + chunk("IEND", "");
}

std::string save_picture(const Screen& screen, std::string_view name) {
    const std::filesystem::path folder = std::filesystem::path(MOXTEN_BIN_DIR).parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    const std::string path = folder / (std::string(name) + ".png");
    // Binary mode keeps newline bytes as they are. The stream closes at the end of this statement,
    // so the file is complete when its path is returned. A second picture of the same name
    // replaces the first.
    std::ofstream(path, std::ios::binary) << as_png(screen);
    return path;
}

}  // namespace moxten
