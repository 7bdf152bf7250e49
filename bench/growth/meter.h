// The cost of the one piece of a run that a cell of the growth table measures.
#pragma once

#include <functional>

namespace moxten::growth {

class Meter {
public:
    // Runs the work, and counts its processor time (that of every thread) and, under callgrind, its
    // instructions alone: the rest of the run is not instrumented.
    void measure(const std::function<void()>& work);

    double milliseconds() const { return milliseconds_; }

    // Whether the instructions are being counted, so that one run is enough.
    static bool counting();

private:
    double milliseconds_ = 0.0;
};

}  // namespace moxten::growth
