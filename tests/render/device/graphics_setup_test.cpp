/*
 * Checks which screen size init_graphics_mode chooses from a code, the variable FG_DISPLAY and the
 * size of the desktop, and that a failure gives no screen but a message.
 */
#include "render/device/graphics_setup.h"

#include <gmock/gmock.h>

#include "support/test_host.h"

namespace moxten {
namespace {

TEST(InitGraphicsMode, TakesTheCodeThenTheVariableThenTheDesktop) {
    const PixelSize large = {1920, 1080};
    // Code 16 wins over the variable, and the variable over the desktop, in either case of
    // letters. VGA13 and VESA fail even with a large desktop, so a name that gives no mode does
    // not fall through to it.
    const struct {
        int code;
        const char* variable;
        std::optional<PixelSize> desktop;
        std::optional<PixelSize> expected;
    } cases[] = {
        {16, "VESA7", large, {{640, 350}}},         {0, "vesa7", large, {{1280, 1024}}},
        {0, "ORCHIDPROHIRES", large, {{800, 600}}}, {19, "", large, {{1024, 768}}},
        {13, "", {{1280, 720}}, {{640, 480}}},      {0, "VGA13", large, std::nullopt},
        {0, "VESA", large, std::nullopt},           {0, "", std::nullopt, std::nullopt},
        {18, "", std::nullopt, std::nullopt},
    };
    for (const auto& [code, variable, desktop, expected] : cases) {
        SCOPED_TRACE(testing::Message() << code << " " << variable);
        TestHost host;
        host.variables["FG_DISPLAY"] = variable;
        host.desktop = desktop;
        const Screen* screen = init_graphics_mode(host, code);
        // A null screen becomes an empty optional, so one column covers both outcomes.
        EXPECT_EQ(screen != nullptr ? std::optional(screen->size()) : std::nullopt, expected);
        EXPECT_EQ(host.output.starts_with("\n\t!!!  Unable to initialize graphics display device"),
                  !expected);
    }
}

}  // namespace
}  // namespace moxten
