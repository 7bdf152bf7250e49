// Drawings of one shape each, in any size, for measuring how the cost of a command grows with the drawing.
// Where the shape allows, each unit is fed, specified and feeding, so that the simulator input runs far;
// every fluid is water with its temperature and pressure, and every source is specified.
#pragma once

#include <string>

namespace moxten::shape {

// Heaters apart from each other, in rows of 100, each with a feed of its own and an outlet to a free end.
std::string separate_units(int units);

// Separate units whose sources have no flow set: each leaves one free variable for the dialogue.
std::string units_with_free_feeds(int units);

// Separate units whose sources have their flow set twice: each has one specification too many.
std::string overspecified_units(int units);

// Heaters in rows of 100, each fed by the one before it; a bent stream leads from the end of a row to the
// start of the next.
std::string chain(int units);

// The chain with a side feed into the top of each heater, whose flow is left for the dialogue.
std::string chain_with_side_feeds(int units);

// Tanks inserted as parts, each with a feed of its own and an outlet to a free end.
std::string placed_parts(int parts);

// The same parts with no flow set on their sources: each leaves one free variable for the dialogue.
std::string parts_with_free_feeds(int parts);

// Tanks inserted as parts, each fed by a branch of its own from one long specified main, upwards; all
// branches but the last have their flow set.
std::string parts_on_a_main(int parts);

// Streams of 40 bends each, as staircases side by side, each from a source into a heater of its own. The
// count is that of the bends, rounded to whole streams.
std::string bent_streams(int bends);

// One fed point, from which the streams leave to free ends, each its own way; all but one have their flow
// set.
std::string fan(int streams);

// A mixer as tall as its inlets, each of them a specified source.
std::string mixer(int inlets);

// A splitter as tall as its outlets, fed by a specified source; all outlets but one have their flow set.
std::string splitter(int outlets);

// One source stream with a control element for each component of the fluid, each naming a component of its
// own, into a heater.
std::string controls_on_a_stream(int elements);

// Long parallel slanted streams from specified sources to free ends.
std::string slanted_streams(int streams);

// Heaters of 600 mm by 600 mm, each covering many cells of any index, in rows of 100.
std::string large_units(int units);

// Level and upright streams from specified sources, each crossing all the others. The count is that of the
// crossings, rounded to a square.
std::string crossing_grid(int crossings);

}  // namespace moxten::shape
