// A function that runs by turns with its caller. It has a thread for its stack, but the two never run at
// once.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace moxten {

class Coroutine {
public:
    // Nothing runs before the first resume.
    explicit Coroutine(std::function<void()> body);

    // Unwinds a body that has not returned.
    ~Coroutine();

    // Until the body yields or returns. What it throws is thrown on from here.
    void resume();

    // For the body.
    void yield();

    bool finished() const { return finished_; }

private:
    enum class Turn { CALLER, BODY };
    struct Abandoned {};

    void give_turn(Turn turn);
    void await_turn(Turn turn);

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::CALLER;
    bool abandoned_ = false;
    bool finished_ = false;
    std::exception_ptr thrown_;
    std::thread thread_;
};

}  // namespace moxten
