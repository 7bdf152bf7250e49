/*
 * Passes one turn to and fro under a mutex, so that the body's thread and its caller each wait
 * while the other runs.
 */
#include "support/coroutine.h"

#include <utility>

namespace moxten {

Coroutine::Coroutine(std::function<void()> body)
    : thread_([this, body = std::move(body)] {
          await_turn(Turn::BODY);
          try {
              // A coroutine destroyed before its first resume gets here with the flag set, and its
              // body is never called.
              if (!abandoned_) body();
          } catch (...) {
              thrown_ = std::current_exception();
          }
          finished_ = true;
          give_turn(Turn::CALLER);
      }) {}

Coroutine::~Coroutine() {
    abandoned_ = true;
    give_turn(Turn::BODY);
    thread_.join();
}

void Coroutine::resume() {
    if (finished_) return;
    give_turn(Turn::BODY);
    await_turn(Turn::CALLER);
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void Coroutine::yield() {
    give_turn(Turn::CALLER);
    await_turn(Turn::BODY);
    // Unwinds the body's stack so that the destructor can join; the catch in the thread function
    // takes the exception.
    if (abandoned_) throw Abandoned();
}

void Coroutine::give_turn(Turn turn) {
    const std::lock_guard lock(mutex_);
    turn_ = turn;
    turn_changed_.notify_one();
}

void Coroutine::await_turn(Turn turn) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

}  // namespace moxten
