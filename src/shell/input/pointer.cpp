/*
 * Keeps the editor's pointer apart from the mouse and hands its picture to the device's screen.
 * position_ is where the editor points, while mouse_ is the reference from which take_mouse_travel
 * measures movement. set_pointer_position changes both and moves the host's pointer along, whereas
 * follow changes position_ alone. The picture comes from look_, which can show it somewhere else
 * without moving position_.
 */
#include "shell/input/pointer.h"

#include <utility>

#include "platform/host.h"
#include "render/device/device.h"
#include "shell/macros/macro_recorder.h"

namespace moxten {
namespace {

constexpr PointerImage arrow_image = {{
    0b1000000000000000,
    0b1100000000000000,
    0b1110000000000000,
    0b1111000000000000,
    0b1111100000000000,
    0b1111110000000000,
    0b1111111000000000,
    0b1111111100000000,
    0b1111100000000000,
    0b1101100000000000,
    0b1000110000000000,
    0b0000110000000000,
    0b0000011000000000,
    0b0000011000000000,
}};

// It points at a menu item from behind its text.
constexpr PointerImage popup_image = {.rows =
                                          {
                                              0b0001000000000000,
                                              0b0011000000000000,
                                              0b0111111110000000,
                                              0b1111111110000000,
                                              0b0111111110000000,
                                              0b0011000000000000,
                                              0b0001000000000000,
                                          },
                                      .hot_row = 3};

// Open in the middle, so that the point itself can be seen.
constexpr PointerImage cross_image = {.rows =
                                          {
                                              0b0000010000000000,
                                              0b0000010000000000,
                                              0b0000010000000000,
                                              0b0000010000000000,
                                              0b0000000000000000,
                                              0b1111000111100000,
                                              0b0000000000000000,
                                              0b0000010000000000,
                                              0b0000010000000000,
                                              0b0000010000000000,
                                              0b0000010000000000,
                                          },
                                      .hot_column = 5,
                                      .hot_row = 5};

// The tip is the single bit in the first row, the fourth from the left, hence hot_column 3 when
// counting from 0.
constexpr PointerImage command_bar_image = {.rows =
                                                {
                                                    0b0001000000000000,
                                                    0b0011100000000000,
                                                    0b0111110000000000,
                                                    0b1111111000000000,
                                                    0b0011100000000000,
                                                    0b0011100000000000,
                                                    0b0011100000000000,
                                                },
                                            .hot_column = 3};

const PointerImage& image_of(PointerShape shape) {
    switch (shape) {
        case PointerShape::POPUP: return popup_image;
        case PointerShape::CROSS: return cross_image;
        case PointerShape::COMMAND_BAR: return command_bar_image;
        default: return arrow_image;
    }
}

}  // namespace

// The mouse is used when it is both asked for and present. The limits start as the whole screen,
// until with_limits narrows them for a scope.
Pointer::Pointer(Host& host, Device& device, MacroRecorder& recorder, PointingDevice pointing)
    : host_(host),
      device_(device),
      recorder_(recorder),
      has_mouse_(pointing == PointingDevice::MOUSE && host.has_mouse()),
      limits_(device.screen_bounds()) {}

bool Pointer::in_drawing_area() const {
    return device_.drawing_area_bounds().contains(position_);
}

// A pointer that is shown at another place does not count as being on the bar, even when its
// position lies outside the drawing area.
bool Pointer::on_command_bar() const {
    return !in_drawing_area() && !look_.shown_at;
}

// The position is clamped to the screen and then, in follow, to the current limits; the recorder
// and the host get the clamped result. Setting mouse_ as well keeps this jump from counting as
// travel by the user.
void Pointer::set_pointer_position(Pixel position) {
    follow(device_.screen_bounds().clamp(position));
    recorder_.pointer_placed(position_);
    if (!has_mouse_) return;
    mouse_ = position_;
    host_.move_pointer(position_);
}

// Measuring also moves the reference: from {100, 50} to {104, 47} gives {4, -3}, and asking again
// with the same mouse gives {0, 0}.
Pixel Pointer::take_mouse_travel(Pixel mouse) {
    return mouse - std::exchange(mouse_, mouse);
}

void Pointer::refresh_pointer() {
    const PointerShape shape = on_command_bar() ? PointerShape::COMMAND_BAR : look_.shape;
    device_.screen().set_pointer(PointerSprite{image_of(shape), look_.shown_at.value_or(position_)});
}

// The position is changed just long enough to draw the picture, and is put back at the end of the
// scope. mouse_ stays as it was, so the next take_mouse_travel still reports the whole movement.
void Pointer::show_with_mouse(Pixel mouse) {
    const ScopedValue keep(position_);
    if (has_mouse_ && mouse != mouse_) follow(mouse);
    refresh_pointer();
}

}  // namespace moxten
