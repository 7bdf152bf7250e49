// The bytes that make a printer copy the drawing area of the screen, turned by a quarter. Any colour but 0
// is a dot.
#pragma once

#include <functional>
#include <string>

namespace moxten {

class Screen;

// With their values in the printer menu.
enum class ScreenPrinter { EIGHT_PIN = 'S', TWENTY_FOUR_PIN = 's', IBM = 'I', LASER = 'l' };

// Is told the percentage before each printed line.
using PrintProgress = std::function<void(double)>;

std::string screen_print_stream(const Screen& screen, ScreenPrinter printer, const PrintProgress& progress);

}  // namespace moxten
