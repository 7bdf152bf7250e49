#include "platform/hidden_files.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <utility>

namespace moxten {
namespace {

constexpr std::array removing_signals = {SIGINT, SIGTERM, SIGHUP};

enum SlotState : int { FREE, FILLING, SET };

struct Slot {
    std::atomic<int> state = FREE;
    char path[PATH_MAX];
};

// The one mutable global of the program: a signal handler can reach nothing else. Its slots are claimed and
// given back atomically, and the handler only reads those that are set.
struct Table {
    std::array<Slot, 16> slots;
};

Table table;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): as said above

static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void remove_hidden_files(int signal) {
    for (Slot& slot : table.slots) {
        if (slot.state.load(std::memory_order_acquire) == SET) unlink(slot.path);
    }
    // The signal is blocked until the handler returns, and then ends the process as it would have.
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(signal, &usual, nullptr);
    raise(signal);
}

// Only where the signal would end the process anyway: one that is ignored, or handled, stays so.
void handle_signals() {
    struct sigaction removing {};
    removing.sa_handler = remove_hidden_files;
    removing.sa_flags = SA_RESTART;
    sigemptyset(&removing.sa_mask);
    for (const int signal : removing_signals) sigaddset(&removing.sa_mask, signal);
    for (const int signal : removing_signals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0) continue;
        const bool usual = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
        if (usual) sigaction(signal, &removing, nullptr);
    }
}

}  // namespace

HeldSignals::HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : removing_signals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

RemovedOnSignal::RemovedOnSignal(const std::string& path) {
    if (path.size() >= PATH_MAX) return;
    handle_signals();
    for (int index = 0; index < static_cast<int>(table.slots.size()); ++index) {
        Slot& slot = table.slots[index];
        int expected = FREE;
        if (!slot.state.compare_exchange_strong(expected, FILLING, std::memory_order_acquire)) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.state.store(SET, std::memory_order_release);
        slot_ = index;
        return;
    }
}

RemovedOnSignal::RemovedOnSignal(RemovedOnSignal&& other) noexcept : slot_(std::exchange(other.slot_, -1)) {}

RemovedOnSignal& RemovedOnSignal::operator=(RemovedOnSignal&& other) noexcept {
    std::swap(slot_, other.slot_);
    return *this;
}

RemovedOnSignal::~RemovedOnSignal() {
    if (slot_ >= 0) table.slots[slot_].state.store(FREE, std::memory_order_release);
}

}  // namespace moxten
