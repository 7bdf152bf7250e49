// The two-dimensional elements of an Intergraph design file, byte by byte. Points and lengths are whole
// numbers of UORs (units of resolution); angles are degrees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/point.h"
#include "tools/tool.h"

namespace moxten {

inline constexpr int level_count = 64;
inline constexpr int heaviest_weight = 31;

enum class DesignElementType : std::uint8_t {
    ELEMENT_LINE = 3,
    ELEMENT_LINE_STRING = 4,
    ELEMENT_ARC = 16,
    ELEMENT_TEXT = 17,
};
using enum DesignElementType;

// The colour is always 0.
struct Symbology {
    int level = 0;
    int style = 1;  // as the drawing counts it
    int weight = 0;

    bool operator==(const Symbology&) const = default;
};

struct DesignArc {
    Point centre;
    double primary_axis = 0.0;
    double secondary_axis = 0.0;
    double start = 0.0;
    double sweep = 0.0;  // counter-clockwise
};

struct DesignText {
    Point origin;
    Box range;
    double width = 0.0;  // of one character; neither this nor the height need be whole
    double height = 0.0;
    double angle = 0.0;
    int font = 0;
    std::string_view characters;
};

// The VAX D-floating form of a whole number, most significant bit first.
std::uint64_t long_to_vax_float(std::int32_t value);

class DesignFile {
public:
    explicit DesignFile(OutputFile& output) : output_(output) {}

    void write_line(Symbology symbology, Segment segment);
    void write_line_string_body(Symbology symbology, std::span<const Point> vertices);
    void write_arc(Symbology symbology, const DesignArc& arc);
    void write_text(int level, const DesignText& text);

    // Writes the end-of-design marker and fills up the last block.
    void finish();

private:
    void write_element_header(DesignElementType type, Symbology symbology, const Box& range,
                              std::size_t body_words);
    void write_point(Point point);
    void write_vax_float(double value);

    // A word has its low byte first, and a long its high word. Each takes a list in braces, whose length
    // sizes the room in which it is gathered.
    template <std::size_t count>
    void write_design_bytes(const int (&bytes)[count]);
    template <std::size_t count>
    void write_design_words(const std::size_t (&words)[count]);
    template <std::size_t count>
    void write_design_longs(const std::uint32_t (&longs)[count]);

    OutputFile& output_;
};

}  // namespace moxten
