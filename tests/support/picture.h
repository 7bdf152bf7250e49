// Looking at a screen: counting and comparing its pixels, and writing it as an image.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/screen.h"

namespace moxten {

// These ignore the pointer. Ink is any colour but 0.
int count_ink(const Screen& screen);
int count_ink(const Screen& screen, PixelBox box);
int count_colour(const Screen& screen, int colour);
int count_colour(const Screen& screen, int colour, PixelBox box);
std::optional<PixelBox> ink_bounds(const Screen& screen);
std::optional<PixelBox> ink_bounds(const Screen& screen, PixelBox box);

// A line for each row from the top down, '#' for ink and '.' for none.
std::string sketch(const Screen& screen, PixelBox box);

// A failure leaves an image of the differences, named after the test, and says where.
testing::AssertionResult same_pixels(const Screen& actual, const Screen& expected);
testing::AssertionResult same_pixels(const Screen& actual, const Screen& expected, PixelBox box);

// The screen as the user sees it, as the bytes of a PNG file.
std::string as_png(const Screen& screen);

// Writes pictures/NAME.png in the build folder and returns its path.
std::string save_picture(const Screen& screen, std::string_view name);

}  // namespace moxten
