#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/system_host.h"
#include "plfed/editor.h"

int main(int argc, char* argv[]) {
    moxten::SystemHost host;
    const moxten::FinishedEditor finished =
        moxten::run_editor_to_the_end(host, std::vector<std::string>(argv + 1, argv + argc));
    // The end of the process hands back a large drawing's memory at once, where taking the drawing apart
    // piece by piece would keep the user waiting. The display is back in text mode, and the files are closed.
    std::exit(finished.exit_code);
}
