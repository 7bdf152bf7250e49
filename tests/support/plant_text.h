// The records of a small flowsheet, to be added together into the text of a drawing file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/control_element.h"

namespace moxten::plant {

// A tag for the item before it.
std::string tag(TagType type, std::string_view text, int layer = 4, Point at = {});
std::string name(std::string_view text);

// A free text whose lines are NORVAKE tags.
std::string simulator_lines(const std::vector<std::string_view>& lines, int layer = 2);

// Water alone as the fluid W, and with these further lines.
std::string water(std::initializer_list<std::string_view> more = {}, int layer = 2);

// Its points get the IDs `id` and `id` + 1, unless they are there already.
std::string stream(Point from, Point to, int id, int layer = 1);

// A rectangle, 20 wide, from its lower left corner.
std::string unit(Point corner, double height = 20.0, int layer = 3);

// The items as an inserted part, with its name as a tag unless that is empty.
std::string part(std::string_view file_name, std::string_view part_name, const std::string& items);

// A control element, and the records that may follow it.
std::string element(std::string_view variable, Point at, ControlKind kind = ControlKind::BOTH,
                    int layer = 201);
std::string term(SpecKind kind, std::string_view variable, double value = 0.0, Point at = {});
std::string data(double first, double second = 0.0);
std::string measurement(std::string_view variable, double value, double weighting, Point at);

// An element that specifies its own variable in one term.
std::string spec(std::string_view variable, Point at, double value, SpecKind kind = SpecKind::SET);

}  // namespace moxten::plant
