// What must be true of a drawing between any two commands.
#pragma once

#include <string>

#include "common/elements.h"

namespace moxten {

// Empty when all is well; otherwise a line for each broken rule.
std::string broken_invariants(const Elements& elements);

// The points in list order with their IDs and links, and each unit's inlets and outlets. Items are named by
// their place in the item list, so the networks of two drawings can be compared.
std::string describe_network(const Elements& elements);

}  // namespace moxten
