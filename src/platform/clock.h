// The clock and the calendar, behind an interface so that tests never wait.
#pragma once

#include <chrono>

namespace moxten {

using Milliseconds = std::chrono::milliseconds;

struct Date {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    // The time since the program started. It never runs backwards, not at midnight either.
    virtual Milliseconds elapsed() = 0;
    virtual void sleep(Milliseconds duration) = 0;
    virtual Date today() = 0;
};

class SystemClock final : public Clock {
public:
    Milliseconds elapsed() override;
    void sleep(Milliseconds duration) override;
    Date today() override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace moxten
