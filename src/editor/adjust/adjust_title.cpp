/*
 * Words the prompt: "adjust circle :" for a change, "circle:  hit any key to return" for a look.
 */
#include "editor/adjust/adjust_title.h"

namespace moxten {

std::string build_adjust_title(AdjustMode mode, std::string_view kind) {
    const std::string text(kind);
    return mode == AdjustMode::ADJUST ? "adjust " + text + " :" : text + ":  hit any key to return";
}

}  // namespace moxten
