#include "platform/memory.h"

#include <unistd.h>

#include <fstream>
#include <limits>
#include <string>

namespace moxten {

std::int64_t available_memory() {
    // Unlike the count of free pages, this figure includes the caches that the kernel would give up.
    std::ifstream report("/proc/meminfo");
    std::string key;
    std::int64_t kilobytes = 0;
    while (report >> key >> kilobytes) {
        if (key == "MemAvailable:") return kilobytes * 1024;
        report.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

}  // namespace moxten
