// The rows and the columns of the growth table: the commands that a user runs on a whole drawing, and the
// shapes of drawing that they run on.
#pragma once

#include <span>
#include <string>

#include "meter.h"

namespace moxten::growth {

struct Command {
    const char* name;
    // Opens the drawing as the command needs it, and measures the command alone.
    void (*run)(const std::string& drawing, Meter& meter);
};

struct Shape {
    const char* name;
    std::string (*drawing)(int count);
    int count;  // N, of what the shape counts
    const char* counted;
};

std::span<const Command> editor_commands();
std::span<const Command> other_commands();
std::span<const Shape> shapes();

}  // namespace moxten::growth
