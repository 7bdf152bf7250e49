/*
 * Adds the processor time that a piece of work takes to a running total, and has callgrind
 * instrument that work alone. Where valgrind's header is not installed, the macros do nothing and
 * the process never counts as running under it.
 */
#include "meter.h"

#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define RUNNING_ON_VALGRIND 0
#endif

namespace moxten::growth {
namespace {

double processor_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void Meter::measure(const std::function<void()>& work) {
    const double start = processor_milliseconds();
    CALLGRIND_START_INSTRUMENTATION;
    work();
    CALLGRIND_STOP_INSTRUMENTATION;
    milliseconds_ += processor_milliseconds() - start;
}

bool Meter::counting() {
    return RUNNING_ON_VALGRIND != 0;
}

}  // namespace moxten::growth
