// The editor's own pointer. The mouse, the arrow keys, a macro and the commands all move it.
// It lies over the picture, so there is no need to hide it in order to draw.
#pragma once

#include <optional>

#include "common/scoped_value.h"
#include "platform/pixel.h"

namespace moxten {

class Device;
class Host;
class MacroRecorder;

enum class PointerShape { ARROW, POPUP, CROSS, COMMAND_BAR };

enum class PointingDevice { MOUSE, KEYBOARD };

class Pointer {
public:
    struct Look {
        PointerShape shape = PointerShape::ARROW;
        std::optional<Pixel> shown_at = {};  // instead of its position: on the snap grid, or under a cursor
    };

    Pointer(Host& host, Device& device, MacroRecorder& recorder, PointingDevice pointing);

    bool has_mouse() const { return has_mouse_; }
    Pixel position() const { return position_; }
    bool in_drawing_area() const;

    // A move that the editor makes. A recording leaves it out, since playing the macro makes it again.
    void set_pointer_position(Pixel position);

    // A move that the user made.
    void follow(Pixel position) { position_ = limits_.clamp(position); }

    // How far the mouse has gone since it was last here or put somewhere.
    Pixel take_mouse_travel(Pixel mouse);

    // These last until the end of the scope. The limits never hold back the mouse itself.
    ScopedValue<Look> with_look(Look look) { return {look_, look}; }
    ScopedValue<PixelBox> with_limits(PixelBox limits) { return {limits_, limits}; }

    void set_pointer_shape(PointerShape shape) { look_.shape = shape; }
    void show_at(std::optional<Pixel> place) { look_.shown_at = place; }

    // Whether it is free to pick a command word.
    bool on_command_bar() const;

    // Hands the picture of the pointer to the screen.
    void refresh_pointer();

    // The same while nobody reads the input: the picture follows the mouse, and the position stays.
    void show_with_mouse(Pixel mouse);

private:
    Host& host_;
    Device& device_;
    MacroRecorder& recorder_;
    bool has_mouse_;

    Pixel position_;
    Pixel mouse_;
    PixelBox limits_;
    Look look_;
};

}  // namespace moxten
