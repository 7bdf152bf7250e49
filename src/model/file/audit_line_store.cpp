/*
 * Stores lines as records of one fixed size, so that a record's number times that size is its
 * place in the scratch file.
 */
#include "model/file/audit_line_store.h"

#include <utility>

#include "model/file/records.h"

namespace moxten {
namespace {

// A shorter line is padded with NULs.
constexpr std::size_t record_size = max_line_text_length;

}  // namespace

AuditLineStore::AuditLineStore(std::optional<ScratchFile> file) : file_(std::move(file)) {}

std::optional<std::string> AuditLineStore::read_audit_line(int record) const {
    if (!holds(record)) return std::nullopt;
    const auto bytes = file_->read(record * record_size, record_size);
    if (!bytes) return std::nullopt;
    // A line that fills its record has no NUL; find then gives npos and substr takes all of it.
    return bytes->substr(0, bytes->find('\0'));
}

bool AuditLineStore::write_audit_line(int record, std::string_view text) {
    return holds(record) && put(record, text);
}

std::optional<int> AuditLineStore::append_audit_line(std::string_view text) {
    if (!put(count_, text)) return std::nullopt;
    // Counted only after a successful write, so a failed append uses up no number.
    return count_++;
}

bool AuditLineStore::put(int record, std::string_view text) {
    std::string bytes(text);
    bytes.resize(record_size, '\0');
    return file_ && file_->write(record * record_size, bytes);
}

}  // namespace moxten
