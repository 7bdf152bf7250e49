// A listener that only notes what the model tells it.
#pragma once

#include <string>
#include <vector>

#include "model/listener.h"

namespace moxten {

// Appends what each call reports to the list for that kind of call, in order of arrival and with
// repeats. Items are noted by serial number, so the lists can be read after an item is gone. The
// audit question gets whatever audit_answer holds at that moment.
struct RecordingListener : ModelListener {
    std::vector<Serial> drawn;
    std::vector<Serial> erased;
    std::vector<Serial> texts_erased;
    std::vector<Notice> notices;
    std::vector<std::string> messages;
    AuditChoice audit_answer = AuditChoice::KEEP_TRAIL;

    void draw(DrawItem& item) override { drawn.push_back(item.serial()); }
    void erase(DrawItem& item) override { erased.push_back(item.serial()); }
    void erase_texts(DrawItem& item) override { texts_erased.push_back(item.serial()); }
    void notify(Notice notice) override { notices.push_back(notice); }
    void acknowledge(std::string_view message) override { messages.emplace_back(message); }
    AuditChoice ask_about_audit_trail() override { return audit_answer; }
};

}  // namespace moxten
