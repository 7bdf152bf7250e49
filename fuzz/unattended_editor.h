// A whole editor with nobody to work it: what it tells the user is acknowledged, and what it asks is answered
// by closing the window.
#pragma once

#include <memory>
#include <string_view>

#include "shell/observer.h"
#include "shell/shell.h"
#include "support/test_host.h"

namespace moxten {

class UnattendedEditor final : private ShellObserver {
public:
    TestHost host;

    // With the text as PLANT.DRA, and whatever else has been put into the host's folder. False when the
    // editor refuses to run.
    bool start(std::string_view drawing);

    Shell& shell() { return *shell_; }

    // Runs the command loop on the macro, and closes the window once the macro ends or waits for the user. A
    // macro that is still playing after some thousand steps is given up, since it may well mean to.
    void play(std::string_view macro);

    // Throws a Fault unless the model is sound and a save gives a file of which every line can be read back.
    void check_drawing();

private:
    void message_shown(int, std::string_view) override {}
    void popup_opened(const Menu& menu) override;

    std::unique_ptr<Shell> shell_;
    const Menu* last_popup_ = nullptr;
};

}  // namespace moxten
