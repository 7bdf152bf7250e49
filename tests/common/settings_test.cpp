/*
 * Checks the arithmetic between pixels and millimetres, the attributes kept for each drawing mode,
 * and table lookups with numbers out of range.
 */
#include <gtest/gtest.h>

#include "common/drawing_globals.h"

namespace moxten {
namespace {

TEST(View, PixelsAndMillimetresMapOntoEachOther) {
    // The drawing area is 639 by 442 pixels of half a millimetre each.
    View view{.display_width = 640, .display_height = 480, .mm_per_pixel = 0.25, .drawing_scale = 2.0};
    view.centre = {200.0, 150.0};
    view.update_view_transform();

    EXPECT_EQ(view.tolerance, 0.75);
    // 639 pixels of 0.5 mm are 319.5 mm, so the window reaches 159.75 to each side of x 200; 442
    // pixels are 221 mm, 110.5 to each side of y 150.
    EXPECT_EQ(view.window, (Box{{40.25, 39.5}, {359.75, 260.5}}));
    EXPECT_EQ(view.to_world(0, 0), (Point{40.5, 39.5}));
    EXPECT_EQ(view.transform.to_device({45.5, 49.5}), (Point{10.0, 20.0}));
}

TEST(Attributes, AModeKeepsOnlyWhatWasStoredInIt) {
    Attributes attributes;
    attributes.current.layer = 31;
    {
        const ScopedDrawingMode control(attributes, DrawingMode::CONTROL);
        EXPECT_EQ(attributes.current.layer, 201);
        // Changes current but not the slot of the mode, so it is lost when the scope ends.
        attributes.current.text_angle = 45.0;
    }
    EXPECT_EQ(attributes.current.layer, 31);
    EXPECT_EQ(attributes.slot(DrawingMode::CONTROL).text_angle, 0.0);
}

TEST(Attributes, ValuesFromAFileNeverIndexOutsideATable) {
    LayerFlags flags;
    flags.set(255);
    flags.set(-1);
    EXPECT_FALSE(flags.any() || flags[255] || flags[-2]);
    EXPECT_EQ(fluid_class(-35), 0);
    EXPECT_EQ(fluid_class(1234), 3);
    EXPECT_EQ(dash_pattern(default_line_styles, 2), 0x00FF);
    EXPECT_EQ(dash_pattern(default_line_styles, 10), solid_pattern);
    EXPECT_EQ(tag_type_word(TagType{-3}), "no");
}

}  // namespace
}  // namespace moxten
