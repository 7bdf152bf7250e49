// The lines that follow the pointer during a pick. They are drawn in XOR and gone when this is destroyed.
#pragma once

#include <optional>

#include "platform/pixel.h"
#include "shell/input/pointing.h"

namespace moxten {

class Device;

// Which leg of a right angle starts at the anchor.
enum class FirstLeg { HORIZONTAL, VERTICAL };

class RubberBand {
public:
    struct Shape {
        Pixel anchor;
        Pixel pointer;
        FirstLeg first_leg = FirstLeg::HORIZONTAL;

        bool operator==(const Shape&) const = default;
    };

    RubberBand(Device& device, Feedback feedback, int colour)
        : device_(device), feedback_(feedback), colour_(colour) {}
    RubberBand(const RubberBand&) = delete;
    RubberBand& operator=(const RubberBand&) = delete;
    ~RubberBand() { show(std::nullopt); }

    void show(const std::optional<Shape>& shape);

private:
    void toggle(const Shape& shape);

    Device& device_;
    Feedback feedback_;
    int colour_;
    std::optional<Shape> shown_;
};

}  // namespace moxten
