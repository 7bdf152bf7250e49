// Large drawings for benchmarks.
#pragma once

#include <string>

namespace moxten {

// The file of a plant of square units U1, U2 ..., 20 mm wide and 40 mm apart, in rows of 100. A stream
// leads into each unit from the one before it in its row, or from a free point. There are two connection
// points for each unit, and about 380 bytes.
std::string big_plant(int units);

// The units of the plant all at the place of the first one, each with its stream between the same two points.
std::string stacked_plant(int units);

// The items of the example plant over and over at the same places, under its header and before its settings.
std::string stacked_example(int copies);

// The same rows as heaters between a source and a sink, ready for the simulator. Each has three
// specifications and a result format.
std::string specified_plant(int units);

}  // namespace moxten
