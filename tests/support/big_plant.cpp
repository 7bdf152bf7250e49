/*
 * Writes drawing files as text, for plants of as many units as the caller asks for. The two plants
 * of plain units share append_unit and differ in the corner they pass to it; extents go before the
 * units, view and settings after them. The example plant is cut and repeated as text, and the
 * heaters are put together from the helpers in plant_text.h. Where this code hands out point IDs,
 * they start at 101 and go up by two for each stream.
 */
#include "support/big_plant.h"

#include "common/text.h"
#include "model/file/records.h"
#include "support/plant_text.h"
#include "support/temp_folder.h"

namespace moxten {
namespace {

constexpr int units_in_a_row = 100;
constexpr double pitch = 40.0;
constexpr double side = 20.0;

// The 1.0 keeps the first unit a pitch away from both axes, which leaves room for the stream into
// it. Index 0 is at (40, 40); index 205 is in row 2, column 5, at (240, 120).
Point corner_of(int index) {
    const int row = index / units_in_a_row;
    return Point{index % units_in_a_row + 1.0, row + 1.0} * pitch;
}

void append_unit(std::string& text, int index, Point corner) {
    append_record(text, record::Polygon{corner, {1, 0, 0, 0.75}});
    // The polygon starts at the corner, so the last step, (0, 0), closes the square.
    for (const Point step : {Point{1, 0}, Point{1, 1}, Point{0, 1}, Point{0, 0}}) {
        append_record(text, record::Edge{corner + step * side, {1, 1, 3, 0.75}});
    }
    const LabelFields label{corner + Point{2, 12}, 2.5, 2.0, 0.0};
    append_record(text, record::Text{label, 3, 4, TagType::NAME, formatted("U%d", index + 1)});

    // The stream starts 20 mm to the left, on the right side of the unit before: unit 2 has its
    // inlet at (80, 50), and unit 1 ends at x = 60.
    const Point inlet = corner + Point{0, side / 2};
    const int id = 101 + 2 * index;
    append_record(text,
                  record::Stream{{inlet - Point{pitch - side, 0}, inlet}, {1, 6, 1, 0.1}, 3.0, id, id + 1});
}

}  // namespace

std::string big_plant(int units) {
    // Rounds up, so that 101 units take two rows.
    const int rows = (units + units_in_a_row - 1) / units_in_a_row;
    const Box extents{{}, Point{std::min(units, units_in_a_row) + 1.0, rows + 1.0} * pitch};

    std::string text;
    append_record(text, record::Extents{extents});
    for (int index = 0; index < units; ++index) append_unit(text, index, corner_of(index));
    append_record(text, record::Viewpoint{{}, {}, extents.centre(), 1.0});
    // The last number is the highest point ID given out: three units use 101 to 106.
    append_record(text, record::Settings{4.5, 1.5, 100 + 2 * units});
    return text;
}

std::string stacked_plant(int units) {
    const Point corner = corner_of(0);
    std::string text;
    append_record(text, record::Extents{{{}, corner * 2.0}});
    for (int index = 0; index < units; ++index) append_unit(text, index, corner);
    append_record(text, record::Viewpoint{{}, {}, corner, 1.0});
    append_record(text, record::Settings{4.5, 1.5, 102});
    return text;
}

std::string stacked_example(int copies) {
    const std::string example = read_file(std::string(MOXTEN_SOURCE_DIR) + "/examples/PLANT.DRA");
    // The body starts on the line after the E record and ends where the last GS record starts, so
    // both of these stay single however many copies there are.
    const std::size_t body = example.find('\n', example.find("\nE ") + 1) + 1;
    const std::size_t tail = example.rfind("\nGS ") + 1;
    std::string text = example.substr(0, body);
    for (int copy = 0; copy < copies; ++copy) text.append(example, body, tail - body);
    return text.append(example, tail);
}

std::string specified_plant(int units) {
    using namespace plant;
    std::string text = water({"TEMPERATURE", "PRESSURE"});
    int id = 101;
    for (int index = 0; index < units; ++index, id += 2) {
        const Point corner = corner_of(index);
        // Both places are the middle of a stream. The outlet of one heater is the inlet of the
        // next in its row, so a specification there applies to the stream they share.
        const Point inlet = corner + Point{-10, 10};
        const Point outlet = corner + Point{30, 10};
        if (index % units_in_a_row == 0) {
            text += stream(corner + Point{-20, 10}, corner + Point{0, 10}, id);
            text += spec("WATER", inlet, 100) + spec("TEMPERATURE", inlet, 20) + spec("PRESSURE", inlet, 300);
            // The stream into a row takes a pair of IDs of its own, before the pair of the
            // heater's outlet stream.
            id += 2;
        }
        text += unit(corner) + name(formatted("HEATER%d", index + 1));
        text += stream(corner + Point{20, 10}, corner + Point{40, 10}, id) +
                tag(TagType::FORMAT, "(#.#)T", 200, outlet);
        text += spec("HTEFF", corner + Point{10, 0}, 95) + spec("TEMPERATURE", outlet, 60);
        // Ties the outlet pressure to the inlet pressure, so that a number for it is needed just
        // at the start of a row.
        text += element("PRESSURE", outlet) + term(SpecKind::EQUATE, "PRESSURE") +
                term(SpecKind::EQUATE, "PRESSURE", 1, inlet);
    }
    return text;
}

}  // namespace moxten
