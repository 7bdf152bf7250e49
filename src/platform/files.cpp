/*
 * Finds files whatever the case of their names, and writes them so that a target holds either its
 * old content or the whole new one. Files turns a name into a host path, follows links to the real
 * file and hands that path to ReplacingFile, which collects the bytes in a hidden file in the same
 * folder and renames it over the target on commit. Copying first tries to give the source a second
 * name and falls back on reading and writing. ScratchFile stands apart: it holds temporary data in
 * a file without a name.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace moxten {
namespace {

namespace fs = std::filesystem;

// Follows links. When the result is nothing, errno still tells why, and may_replace relies on
// that.
std::optional<struct stat> status_of(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

bool is_regular_file(const std::string& path) {
    const auto status = status_of(path);
    return status && S_ISREG(status->st_mode);
}

// Sorted, so that a choice between spellings does not depend on the file system.
std::vector<std::string> entries_of(const fs::path& directory) {
    // A folder that cannot be opened gives an empty list, the same as one with no entries.
    std::vector<std::string> names;
    if (DIR* listing = opendir(directory.empty() ? "." : directory.c_str())) {
        while (const dirent* entry = readdir(listing)) names.emplace_back(entry->d_name);
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string spelling_in(const fs::path& directory, const std::string& name) {
    if (status_of(directory / name)) return name;
    for (const std::string& entry : entries_of(directory)) {
        if (strcasecmp(entry.c_str(), name.c_str()) == 0) return entry;
    }
    return name;
}

fs::path with_slashes(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Replacing a link must change the file behind it and leave the link.
fs::path behind_links(const std::string& path) {
    // canonical fails for a path that does not exist; a file still to be created therefore keeps
    // the path as given.
    std::error_code error;
    fs::path target = fs::canonical(path, error);
    return error ? fs::path(path) : target;
}

// A bare file name has an empty parent path, which the system calls would not take for the current
// folder.
fs::path directory_of(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// A rename would go over a read-only file or a device as readily as over any other, so ask first.
bool may_replace(const fs::path& path, const FileHost& host) {
    // Making the hidden file and renaming it both change the folder, which takes write and search
    // permission there. A path that ends in a slash names no file and is refused.
    if (!path.has_filename() || !host.may_access(directory_of(path).c_str(), W_OK | X_OK)) return false;
    // Only a missing file leaves the place free. Any other error, such as a folder on the way that
    // may not be searched, is a refusal.
    if (!status_of(path)) return errno == ENOENT;
    return is_regular_file(path) && host.may_access(path.c_str(), W_OK);
}

// The system may take fewer bytes than offered, so the rest is offered again at the advanced
// offset. A count of 0 is a failure, or the loop might never end.
bool write_all(int descriptor, std::size_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(count);
        offset += count;
    }
    return true;
}

// Gives exactly `size` bytes or nothing: reaching the end of the file early is a failure, not a
// shorter result.
std::optional<std::string> read_all(int descriptor, std::size_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t done = 0; done < size;) {
        const ssize_t count =
            pread(descriptor, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        done += count;
    }
    return bytes;
}

std::optional<std::string> read_file(const std::string& path, std::size_t most) {
    const auto status = status_of(path);
    // Checked before opening, since opening a pipe would wait for a writer.
    if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    auto bytes = read_all(descriptor, 0, std::min<std::size_t>(status->st_size, most));
    close(descriptor);
    return bytes;
}

// A name for a new file beside the one that it is to replace.
std::string name_beside(const fs::path& path, int attempt) {
    // The same folder means the same file system, without which a rename cannot work. The process
    // number keeps running programs apart, and the attempt number steps past names that are
    // already taken.
    return directory_of(path) / (".moxten-" + std::to_string(getpid()) + "-" + std::to_string(attempt));
}

// A negative descriptor means that nothing was created, even if a path is filled in.
struct HiddenFile {
    int descriptor = -1;
    std::string path;  // empty while the file has no name
    RemovedOnSignal removal;
};

// A file of no name is named through its descriptor, which needs the host's table of them.
bool can_name_unnamed_files() {
    // Asked before the file is made, because without that table a finished file could not be given
    // its name any more.
    return access("/proc/self/fd", X_OK) == 0;
}

// The errors by which a system or file system shows that it does not know O_TMPFILE. Any other
// error is a real failure and would meet a named file too.
bool lacks_unnamed_files(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Runs while the signals are still held, when the name exists but is not yet registered for
// removal.
void hidden_name_made(const FileHost& host) {
    if (host.hidden_name_made != nullptr) host.hidden_name_made();
}

// Not mkstemp, whose files ignore the user's umask.
HiddenFile create_beside(const fs::path& path, const FileHost& host) {
    if (host.unnamed_files && can_name_unnamed_files()) {
        const int descriptor = open(directory_of(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // A real failure is returned as well, with its negative descriptor; only missing support
        // leads on to a named file.
        if (descriptor >= 0 || !lacks_unnamed_files(errno)) return {.descriptor = descriptor};
    }
    // Held from before the name exists until its removal is registered, so that a signal in
    // between cannot leave the file behind.
    const HeldSignals held;
    for (int attempt = 0;; ++attempt) {
        HiddenFile file{.path = name_beside(path, attempt)};
        // O_EXCL makes the call fail on an existing name instead of opening a file that belongs to
        // something else; only that failure leads to another attempt.
        file.descriptor = open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.descriptor >= 0) {
            hidden_name_made(host);
            file.removal = RemovedOnSignal(file.path);
            return file;
        }
        if (errno != EEXIST) return file;
    }
}

struct HiddenName {
    std::string path;
    RemovedOnSignal removal;
};

// A second, hidden name beside `path` for the file that `existing` names, as link() or with `flags` linkat()
// gives it.
std::optional<HiddenName> link_beside(const std::string& existing, const fs::path& path, int flags,
                                      const FileHost& host) {
    // linkat never replaces an existing name, so the new name cannot be given to an occupied
    // target directly. It is made beside it here, and the caller renames it over the target.
    const HeldSignals held;
    for (int attempt = 0;; ++attempt) {
        std::string linked = name_beside(path, attempt);
        if (linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, linked.c_str(), flags) == 0) {
            hidden_name_made(host);
            RemovedOnSignal removal(linked);
            return HiddenName{std::move(linked), std::move(removal)};
        }
        if (errno != EEXIST) return std::nullopt;
    }
}

bool sync_file(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

// Makes a finished rename itself last through a crash. The result is dropped because the new
// content is already in place by then.
void sync_directory(const fs::path& directory) {
    sync_file(directory, O_RDONLY | O_DIRECTORY);
}

// Errors while appending are remembered in the file and come out through commit, so append needs
// no check here.
WriteResult replace(std::optional<ReplacingFile> file, std::string_view content, Durability durability) {
    if (!file) return WriteResult::CANNOT_OPEN;
    file->append(content);
    return file->commit(durability);
}

// Gives the file a second name in place of a copy, when nothing can change it under either name: it has no
// other, it is replaced and never rewritten (as write does), and it is ours to read and to write. Synced as a
// new file would be, before the new name takes the place of an old one.
bool link_over(const fs::path& from, const fs::path& to, Durability durability, const FileHost& host) {
    // False means only that the caller must copy the bytes instead; the target is then still as it
    // was.
    const auto status = status_of(from);
    if (!status || !S_ISREG(status->st_mode) || status->st_nlink != 1) return false;
    if (!host.may_access(from.c_str(), R_OK | W_OK)) return false;
    // Two paths of one name: the same one, a folder that ignores case, a mount of a folder in a second place.
    // A rename between two names of one file does nothing, and would leave the hidden name behind.
    if (const auto old = status_of(to);
        old && old->st_dev == status->st_dev && old->st_ino == status->st_ino) {
        return false;
    }
    const bool synced = durability == Durability::SYNCED;
    // The content must be on disk before the new name points to it, or a crash could leave the
    // target naming unwritten data.
    if (synced && !sync_file(from, O_RDONLY)) return false;
    std::optional<HiddenName> linked = link_beside(from, to, 0, host);
    if (!linked) return false;
    if (std::rename(linked->path.c_str(), to.c_str()) != 0) {
        unlink(linked->path.c_str());
        return false;
    }
    linked.reset();  // the renamed name is no longer ours to remove
    if (synced) sync_directory(directory_of(to));
    return true;
}

}  // namespace

bool may_access(const char* path, int mode) {
    return access(path, mode) == 0;
}

// `path` must already lead past links, as the rename would otherwise replace the link itself.
// Nothing is returned when the target may not be replaced or no file can be made.
std::optional<ReplacingFile> ReplacingFile::beside(const std::string& path, const FileHost& host) {
    if (!may_replace(path, host)) return std::nullopt;
    HiddenFile file = create_beside(path, host);
    if (file.descriptor < 0) return std::nullopt;
    // The new file takes over the permissions of the one it replaces: 0640 stays 0640. Bits beyond
    // the nine for reading, writing and executing are dropped. Without an old file, 0666 less the
    // umask remains.
    if (const auto old = status_of(path)) fchmod(file.descriptor, old->st_mode & ACCESSPERMS);
    return ReplacingFile(file.descriptor, std::move(file.path), std::move(file.removal), path, host);
}

// The block starts out uninitialised; only its first block_length_ bytes mean anything.
ReplacingFile::ReplacingFile(int descriptor, std::string path, RemovedOnSignal removal, std::string target,
                             const FileHost& host)
    : descriptor_(descriptor),
      path_(std::move(path)),
      removal_(std::move(removal)),
      target_(std::move(target)),
      host_(host),
      block_(std::make_unique_for_overwrite<char[]>(block_size)) {}

// The source is left with no descriptor and no path, so its destructor neither closes nor deletes
// what now belongs to the new object.
ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      path_(std::exchange(other.path_, {})),
      removal_(std::move(other.removal_)),
      target_(std::move(other.target_)),
      host_(other.host_),
      written_(other.written_),
      failed_(other.failed_),
      completed_(other.completed_),
      synced_(other.synced_),
      block_(std::move(other.block_)),
      block_length_(std::exchange(other.block_length_, 0)) {}

// Without a successful commit the hidden file is deleted here and the target stays untouched.
// After one, path_ is empty and there is nothing to delete.
ReplacingFile::~ReplacingFile() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!path_.empty()) unlink(path_.c_str());
}

// Bytes that would fill the block and more go out with it; a run that fills a block by itself is not copied.
void ReplacingFile::append_past_block(std::string_view bytes) {
    // The collected bytes go out first to keep the order. The length is set back before the early
    // return, as complete would otherwise write them a second time.
    write_out({block_.get(), block_length_});
    block_length_ = 0;
    if (bytes.size() >= block_size) return write_out(bytes);
    std::memcpy(block_.get(), bytes.data(), bytes.size());
    block_length_ = bytes.size();
}

// After the first failure nothing more is written, and failed_ stays set until complete reports
// it.
void ReplacingFile::write_out(std::string_view bytes) {
    if (failed_ || descriptor_ < 0) return;
    failed_ = !write_all(descriptor_, written_, bytes);
    written_ += bytes.size();
}

WriteResult ReplacingFile::complete(Durability durability) {
    // The work is done once. Later calls, including the one from commit, return the same result,
    // and the durability given first is the one that counts.
    if (!completed_) {
        completed_ = true;
        write_out({block_.get(), block_length_});
        block_length_ = 0;
        synced_ = durability == Durability::SYNCED;
        // The order matters: the content is synced before the file gets a name, and the name is
        // taken while the descriptor is open, because a file without a name vanishes when it is
        // closed.
        const bool written =
            descriptor_ >= 0 && !failed_ && (!synced_ || fsync(descriptor_) == 0) && take_hidden_name();
        // Closed even after a failure. Its result counts too, since some file systems report a
        // failed write only at this point.
        const bool closed = descriptor_ >= 0 && close(std::exchange(descriptor_, -1)) == 0;
        failed_ = !written || !closed;
    }
    return failed_ ? WriteResult::CANNOT_WRITE : WriteResult::WRITTEN;
}

// The rename swaps old for new in one step. A second commit fails, because path_ is empty by then.
WriteResult ReplacingFile::commit(Durability durability) {
    if (complete(durability) != WriteResult::WRITTEN || std::rename(path_.c_str(), target_.c_str()) != 0)
        return WriteResult::CANNOT_WRITE;
    path_.clear();
    removal_ = {};
    if (synced_) sync_directory(directory_of(target_));
    return WriteResult::WRITTEN;
}

// A whole file of no name gets one for the moment before it is renamed over its target.
bool ReplacingFile::take_hidden_name() {
    if (!path_.empty()) return true;
    // The entry under /proc/self/fd is a symbolic link; AT_SYMLINK_FOLLOW makes the new name point
    // to the open file and not to that entry.
    auto name =
        link_beside("/proc/self/fd/" + std::to_string(descriptor_), target_, AT_SYMLINK_FOLLOW, host_);
    if (!name) return false;
    path_ = std::move(name->path);
    removal_ = std::move(name->removal);
    return true;
}

Files::Files(std::string directory, FileHost host) : directory_(std::move(directory)), host_(host) {}

// An empty directory_ stands for the working directory of the process.
std::optional<std::string> Files::current_directory() const {
    std::error_code error;
    const fs::path path = directory_.empty() ? fs::current_path(error) : fs::absolute(directory_, error);
    if (error) return std::nullopt;
    return path.string();
}

// Changes the folder of this object only, not that of the process. Any failure leaves the old
// folder in force.
bool Files::enter_directory(std::string_view folder) {
    const std::string path = host_path(folder);
    const auto status = status_of(path);
    if (!status || !S_ISDIR(status->st_mode) || access(path.c_str(), X_OK) != 0) return false;
    std::error_code error;
    const fs::path entered = fs::canonical(path, error);
    if (error) return false;
    directory_ = entered.string();
    return true;
}

// Each component is matched in the folder found so far: plans\MAIN.DAT can become Plans/main.dat.
// An absolute name replaces directory_, as joining with a root path starts afresh.
std::string Files::host_path(std::string_view name) const {
    fs::path path = directory_;
    for (const fs::path& component : with_slashes(name)) path /= spelling_in(path, component);
    return path;
}

bool Files::exists(std::string_view name) const {
    return is_regular_file(host_path(name));
}

// False when either file is missing, because equivalent then reports an error.
bool Files::same_file(std::string_view name, std::string_view other) const {
    std::error_code ignored;
    return fs::equivalent(host_path(name), host_path(other), ignored);
}

// Compares paths, so it also works for files that do not exist yet. Two hard links to one file
// count as different, since writing replaces just one of the names.
bool Files::writes_same_file(std::string_view name, std::string_view other) const {
    return behind_links(host_path(name)) == behind_links(host_path(other));
}

std::optional<std::string> Files::read_bytes(std::string_view name, std::size_t most) const {
    return read_file(host_path(name), most);
}

std::optional<std::string> Files::read_text(std::string_view name) const {
    auto bytes = read_bytes(name);
    if (!bytes) return std::nullopt;
    return as_text(std::move(*bytes));
}

WriteResult Files::write(std::string_view name, std::string_view content, Durability durability) const {
    return replace(start_writing(name), content, durability);
}

// Nothing means that the source could not be read; a WriteResult speaks of the target.
std::optional<WriteResult> Files::copy(std::string_view name, std::string_view copy_name,
                                       Durability durability) const {
    const fs::path from = behind_links(host_path(name));
    const fs::path to = behind_links(host_path(copy_name));
    if (!host_.may_access(from.c_str(), R_OK)) return std::nullopt;
    // Asked before linking, because link_over does not check whether the target may be replaced.
    if (!may_replace(to, host_)) return WriteResult::CANNOT_OPEN;
    if (link_over(from, to, durability, host_)) return WriteResult::WRITTEN;
    const auto bytes = read_file(from, std::string::npos);
    if (!bytes) return std::nullopt;
    return replace(ReplacingFile::beside(to, host_), *bytes, durability);
}

WriteResult Files::write_as_spelled(std::string_view name, std::string_view content,
                                    Durability durability) const {
    return replace(start_writing_as_spelled(name), content, durability);
}

std::optional<ReplacingFile> Files::start_writing(std::string_view name) const {
    return ReplacingFile::beside(behind_links(host_path(name)), host_);
}

std::optional<ReplacingFile> Files::start_writing_as_spelled(std::string_view name) const {
    const fs::path given = with_slashes(name);
    // Only the folders are matched without regard to case. The last component keeps its spelling,
    // so Plan.dat can be created beside an existing PLAN.DAT.
    const fs::path path = fs::path(host_path(given.parent_path().native())) / given.filename();
    return ReplacingFile::beside(behind_links(path), host_);
}

// Only asks and creates nothing, so a later write can still fail, for example on a full disk.
bool Files::can_write(std::string_view name) const {
    return may_replace(behind_links(host_path(name)), host_);
}

std::vector<std::string> Files::list(std::string_view directory, std::string_view extension) const {
    const fs::path path = host_path(directory);
    const std::string ending(extension);
    std::vector<std::string> names;
    for (std::string& name : entries_of(path)) {
        // Keeps the pointer to the ending, worked out next, from falling before the start of the
        // name.
        if (name.size() < ending.size()) continue;
        if (strcasecmp(name.c_str() + name.size() - ending.size(), ending.c_str()) != 0) continue;
        // Must come before the change to capitals, as the file exists only under its own spelling.
        if (!is_regular_file(path / name)) continue;
        for (char& c : name) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        names.push_back(std::move(name));
    }
    // Capitals change the order: _b sorts before a, but A before _B. Sorting again also brings
    // equal names together for unique, so that a.dat and A.DAT are listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Cuts the text at the first end_of_text and turns each CR LF into LF; a CR alone stays. Text
// before the first CR is already in place, so the copying starts there.
std::string as_text(std::string bytes) {
    bytes.resize(std::min(bytes.find(end_of_text), bytes.size()));
    std::size_t kept = std::min(bytes.find('\r'), bytes.size());
    for (std::size_t i = kept; i < bytes.size(); ++i) {
        // At the last byte, i + 1 is the terminating null that std::string guarantees, so a final
        // CR is kept. Writing never gets ahead of reading, as kept is at most i.
        if (bytes[i] != '\r' || bytes[i + 1] != '\n') bytes[kept++] = bytes[i];
    }
    bytes.resize(kept);
    return bytes;
}

// Without a name from the start where the file system allows it; elsewhere it loses its name at once, and
// the signals that would end the process wait until it has.
std::optional<ScratchFile> ScratchFile::create() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error) return std::nullopt;
    const int unnamed = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed >= 0) return ScratchFile(unnamed);
    if (!lacks_unnamed_files(errno)) return std::nullopt;
    const HeldSignals held;
    std::string path = folder / "moxten-XXXXXX";
    // Fills in the X's within path itself, which is why the unlink below finds the right name.
    const int descriptor = mkostemp(path.data(), O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    unlink(path.c_str());
    return ScratchFile(descriptor);
}

ScratchFile::ScratchFile(ScratchFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

// Swapping leaves the old descriptor to `other`, whose destructor closes it.
ScratchFile& ScratchFile::operator=(ScratchFile&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

ScratchFile::~ScratchFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

// Works by offset and not by a file position, so writes and reads can come in any order.
bool ScratchFile::write(std::size_t offset, std::string_view bytes) {
    return write_all(descriptor_, offset, bytes);
}

// Nothing when fewer than `count` bytes lie behind the offset.
std::optional<std::string> ScratchFile::read(std::size_t offset, std::size_t count) const {
    return read_all(descriptor_, offset, count);
}

}  // namespace moxten
