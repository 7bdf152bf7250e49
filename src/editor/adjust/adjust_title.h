// The prompt over the attribute words of "What" and "Adjust".
#pragma once

#include <string>
#include <string_view>

namespace moxten {

enum class AdjustMode { WHAT, ADJUST };

// The kind is what the words are about: "circle", "windowed text".
std::string build_adjust_title(AdjustMode mode, std::string_view kind);

}  // namespace moxten
