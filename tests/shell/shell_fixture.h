// A shell by itself on a test host. A pixel is two millimetres of the drawing, from the lower left corner.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "model/file/reader.h"
#include "shell/observer.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"
#include "support/picture.h"
#include "support/test_host.h"

namespace moxten {

struct ShellRig : ShellObserver {
    enum class Fonts { BITMAP, STROKED };

    explicit ShellRig(std::string_view mode = "VGA12", Fonts fonts = Fonts::BITMAP, ShellSetup setup = {})
        : screen(*host.set_mode(mode_named(mode).value())), shell(host, screen, completed(setup, fonts)) {
        View& view = shell.drawing.view;
        view.mm_per_pixel = 0.25;
        view.drawing_scale = 8.0;
        view.centre = view.world_size() * 4.0;
        view.update_view_transform();
        draw_message_area(shell);
    }

    void read(std::string_view text) {
        read_drawing_file(shell.drawing, text, READ_FULL,
                          {shell.listener(), shell.audit_lines, host.files(), "", "PLANT.DRA"});
        shell.drawing.view.update_view_transform();
    }

    void play(std::string_view macro) {
        ASSERT_EQ(host.files().write("ALT-K.MAC", macro), WriteResult::WRITTEN);
        ASSERT_TRUE(shell.player.start_macro('K'));
    }

    // Lets a pass go by first, in which the editor catches up with the step before.
    void then(std::function<void()> look) { host.wait(Milliseconds{2}).then(std::move(look)); }

    void message_shown(int line, std::string_view text) override {
        said.push_back(std::to_string(line) + ": " + std::string(text));
    }
    void popup_opened(const Menu& menu) override { said.push_back("popup: " + menu.items.back().text); }

    TestHost host;
    Screen& screen;
    Shell shell;
    std::vector<std::string> said;

private:
    ShellSetup completed(ShellSetup setup, Fonts fonts) {
        if (fonts == Fonts::BITMAP) setup.fonts.load_bitmap_fonts(host.expanded_memory());
        setup.observer = this;
        return setup;
    }
};

struct ShellTest : testing::Test, ShellRig {};

}  // namespace moxten
