/*
 * Reads the system's time: elapsed time from the steady clock, cut down to whole milliseconds, and
 * the date from the calendar clock in local time.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>

namespace moxten {

Milliseconds SystemClock::elapsed() {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start_);
}

void SystemClock::sleep(Milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

Date SystemClock::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

}  // namespace moxten
