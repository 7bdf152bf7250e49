// The printer and the spooler, which are both `lp -o raw`.
#pragma once

#include <string>
#include <string_view>

namespace moxten {

enum class PrintResult {
    PRINTED,
    NO_PRINTER,  // `lp` could not be started
    FAILED,      // it failed, or did not take everything
};

[[nodiscard]] PrintResult send_to_printer(std::string_view bytes);
[[nodiscard]] PrintResult send_to_spooler(const std::string& path);

}  // namespace moxten
