// The hidden names of files that are written beside the ones they replace. SIGINT, SIGTERM and SIGHUP remove
// them before the process ends as those signals end it, so that an interrupted program leaves none behind.
//
// Such files are written from one thread. HeldSignals holds the signals back in the thread that makes a name,
// and a thread that did not hold them could take one in the moment before the name is in the table. The
// programs start no thread of their own.
#pragma once

#include <signal.h>

#include <string>

namespace moxten {

// Holds SIGINT, SIGTERM and SIGHUP back for its scope, so that none comes between the making of a hidden file
// and its entry in the table.
class [[nodiscard]] HeldSignals {
public:
    HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals();

private:
    sigset_t previous_{};
};

// An entry in the table of hidden names, which goes with it. The table has room for a few paths of a few
// thousand bytes; a name that finds no room is written as well, but a signal leaves it behind. Give an entry
// back as soon as its name is renamed or removed: from then on the name is no longer ours to remove.
class RemovedOnSignal {
public:
    RemovedOnSignal() = default;
    explicit RemovedOnSignal(const std::string& path);
    RemovedOnSignal(RemovedOnSignal&& other) noexcept;
    RemovedOnSignal& operator=(RemovedOnSignal&& other) noexcept;
    ~RemovedOnSignal();

private:
    int slot_ = -1;
};

}  // namespace moxten
