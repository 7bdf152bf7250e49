// The lines of all audit trails, kept in a scratch file and known by their record numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace moxten {

// A line keeps its first 80 characters. Records are never reused.
class AuditLineStore {
public:
    // Without a scratch file every operation fails.
    explicit AuditLineStore(std::optional<ScratchFile> file = ScratchFile::create());

    bool is_open() const { return file_.has_value(); }

    // Each of these fails for a record that was never appended, and when the scratch file does.
    std::optional<std::string> read_audit_line(int record) const;
    [[nodiscard]] bool write_audit_line(int record, std::string_view text);

    // The number of the new record.
    [[nodiscard]] std::optional<int> append_audit_line(std::string_view text);

private:
    bool holds(int record) const { return record >= 0 && record < count_; }
    bool put(int record, std::string_view text);

    std::optional<ScratchFile> file_;
    int count_ = 0;
};

}  // namespace moxten
