#include <string>
#include <vector>

#include "platform/window/system_host.h"
#include "plfed/editor.h"

int main(int argc, char* argv[]) {
    moxten::SystemHost host;
    return moxten::run_editor(host, std::vector<std::string>(argv + 1, argv + argc));
}
