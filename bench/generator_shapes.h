// Drawings of many shapes for the simulator input, each growing with its one number. Every one of them can be
// generated; where a free variable is left for the dialogue, the run is answered by `Answers`.
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/text.h"
#include "model/constructors.h"
#include "process/generator/free_variable.h"
#include "support/plant_text.h"

namespace moxten::shapes {

using namespace plant;

inline constexpr int in_a_row = 100;
inline constexpr double pitch = 40.0;

inline Point place_of(int index) {
    return Point{index % in_a_row + 1.0, index / in_a_row + 1.0} * pitch;
}

// Each unit fed from a source of its own and feeding a sink. Every other source is left for the dialogue.
inline std::string separate_units(int units) {
    std::string text = water();
    for (int index = 0, id = 101; index < units; ++index, id += 4) {
        const Point corner = place_of(index);
        text += stream(corner + Point{-8, 10}, corner + Point{0, 10}, id);
        if (index % 2 == 0) text += spec("WATER", corner + Point{-4, 10}, 100);
        text += unit(corner) + name(formatted("U%d", index + 1));
        text += stream(corner + Point{20, 10}, corner + Point{28, 10}, id + 2);
    }
    return text;
}

// Units in one row, each feeding the next.
inline std::string chain(int units) {
    std::string text = water() + stream({0, 10}, {20, 10}, 101) + spec("WATER", {10, 10}, 100);
    for (int index = 0; index < units; ++index) {
        const Point corner{20 + pitch * index, 0};
        text += unit(corner) + name(formatted("U%d", index + 1));
        text += stream(corner + Point{20, 10}, corner + Point{pitch, 10}, 103 + 2 * index);
    }
    return text;
}

// One long main, from which each tank is fed by a branch of its own. The tanks are parts.
inline std::string plant_on_a_main(int units) {
    std::string text = water() + spec("WATER", {0, 20}, 100);
    for (int index = 0, id = 101; index < units; ++index, id += 4) {
        const Point tee{0, 40.0 * (index + 1)};
        text += stream(tee - Point{0, 40}, tee, id) + stream(tee, tee + Point{20, 0}, id + 2);
        text += part("TANK.PAR", formatted("T%d", index + 1), unit(tee + Point{20, -10}));
        if (index + 1 < units) text += spec("FLOW", tee + Point{10, 0}, 1);
    }
    return text;
}

// Ten streams that zigzag between a source and a sink, with this many bends in all.
inline std::string bent_streams(int bends) {
    std::string text = water();
    const int per_stream = bends / 10;
    for (int line = 0, id = 101; line < 10; ++line, id += per_stream + 2) {
        const auto at = [&](int bend) { return Point{10.0 * bend, 100.0 * line + 5.0 * (bend % 2)}; };
        for (int bend = 0; bend <= per_stream; ++bend) text += stream(at(bend), at(bend + 1), id + bend);
        text += spec("WATER", at(0) + Point{2, 1}, 100);
    }
    return text;
}

// A source that feeds a point, from which the streams leave for sinks on a circle around it, each its own
// way. All splits but one are left for the dialogue.
inline std::string fan(int streams) {
    std::string text = water() + stream({-20, 0}, {0, 0}, 101) + spec("WATER", {-10, 0}, 100);
    const double radius = pitch * streams / (2 * std::numbers::pi);
    for (int index = 0; index < streams; ++index) {
        const double angle = 2 * std::numbers::pi * index / streams;
        text += stream({0, 0}, Point{std::cos(angle), std::sin(angle)} * radius, 102 + 2 * index);
    }
    return text;
}

// One unit with many inlets, each from a source of its own, or with many outlets.
inline std::string unit_of(int streams, bool mixes) {
    std::string text = water();
    const double height = 10.0 * streams;
    text += unit({0, 0}, height) + name(mixes ? "MIXER" : "SPLITTER");
    for (int index = 0; index < streams; ++index) {
        const double y = 10.0 * index + 5;
        if (mixes) {
            text += stream({-20, y}, {0, y}, 101 + 2 * index) + spec("WATER", {-10, y}, 100);
        } else {
            text += stream({20, y}, {40, y}, 101 + 2 * index);
        }
    }
    if (mixes) return text + stream({20, 5}, {40, 5}, 99);
    return text + stream({-20, 5}, {0, 5}, 99) + spec("WATER", {-10, 5}, 100);
}
inline std::string mixer(int inlets) {
    return unit_of(inlets, true);
}
inline std::string splitter(int outlets) {
    return unit_of(outlets, false);
}

// A fluid with a component for each element, all of them on one source stream.
inline std::string elements_on_a_stream(int elements) {
    std::vector<std::string> components;
    for (int index = 0; index < elements; ++index) components.push_back(formatted("C%d", index + 1));
    std::vector<std::string> lines;
    for (const std::string& component : components) lines.push_back("SOLUBLE " + component);
    std::vector<std::string_view> fluid = {"SDEF PROCESS ID=W", "WATER"};
    fluid.insert(fluid.end(), lines.begin(), lines.end());
    std::string text = simulator_lines(fluid);
    text += stream({0, 0}, {10.0 * elements + 20, 0}, 101) + spec("WATER", {5, 0}, 1);
    for (int index = 0; index < elements; ++index) {
        text += spec(components[index], {10.0 * index + 10, 0}, 1);
    }
    return text;
}

// Long streams side by side, each slanted across many cells of the index, with its element near its end.
inline std::string slanted_streams(int streams) {
    std::string text = water();
    for (int index = 0; index < streams; ++index) {
        const Point from{10.0 * index, 0};
        text += stream(from, from + Point{600, 800}, 101 + 2 * index) +
                spec("WATER", from + Point{597, 796}, 100);
    }
    return text;
}

// Units side by side, each much taller than wide, with a stream through each.
inline std::string large_units(int units) {
    std::string text = water();
    for (int index = 0, id = 101; index < units; ++index, id += 4) {
        const Point corner{pitch * index, 0};
        text += unit(corner, 2000) + name(formatted("U%d", index + 1));
        text += stream(corner + Point{-8, 1000}, corner + Point{0, 1000}, id) +
                spec("WATER", corner + Point{-4, 1000}, 100);
        text += stream(corner + Point{20, 1000}, corner + Point{28, 1000}, id + 2);
    }
    return text;
}

// As many streams across as down, each crossing all of the others, with an element near its start.
inline std::string crossing_grid(int streams) {
    std::string text = water();
    const int each = streams / 2;
    const double length = 20.0 * each + 20;
    for (int index = 0; index < each; ++index) {
        const double at = 20.0 * index + 10;
        text += stream({0, at + 5}, {length, at + 5}, 101 + 4 * index) + spec("WATER", {2, at + 5}, 100);
        text += stream({at, 0}, {at, length}, 103 + 4 * index) + spec("WATER", {at, 2}, 100);
    }
    return text;
}

// Answers each free variable with an element that writes nothing, on the first place after those answered
// before that has none, as a user who goes along the ports would. The search goes on from the last answer.
class Answers {
public:
    DrawItem* operator()(const FreeVariable& variable) {
        if (variable.last_element == nullptr) next_ = 0;
        while (next_ < variable.places.size() && !variable.places[next_].specs.counted.empty()) ++next_;
        const SpecPlace& place = variable.places[next_ < variable.places.size() ? next_ : 0];
        DrawItem& element = create_control_element(variable.flowsheet.drawing().elements, ControlKind::BOTH,
                                                   place.name, {}, 4, 201);
        auto& control = element.as<ControlElement>();
        control.owner = place.entity;
        control.specifications.push_back({{}, 0.0F, {}, control.name, SpecKind::DEFAULT});
        return &element;
    }

private:
    std::size_t next_ = 0;
};

}  // namespace moxten::shapes
