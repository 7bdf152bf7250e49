// Files as the editor and the tools name them: without regard to case, with '\' or '/' between folders.
// A file is read whole and replaced whole, so a failure never leaves half of one behind.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hidden_files.h"

namespace moxten {

enum class WriteResult { WRITTEN, CANNOT_OPEN, CANNOT_WRITE };

// SYNCED also survives a power failure. Drawings, backups and part files are worth the wait.
enum class Durability { FLUSHED, SYNCED };

// Whether the process may use a file as `mode` (R_OK, W_OK and X_OK of access()) asks, as the host says.
bool may_access(const char* path, int mode);

// What the host offers for writing files. A test takes away what the machine that it runs on gives.
struct FileHost {
    // A new file can have no name until it is whole, where its file system allows it.
    bool unnamed_files = true;
    bool (*may_access)(const char* path, int mode) = moxten::may_access;
    // Runs as soon as a hidden name is made, before the table of hidden names holds it, with SIGINT, SIGTERM
    // and SIGHUP held back: the moment at which a test sends a signal.
    void (*hidden_name_made)() = nullptr;
};

// A file that is written beside the one it replaces, a block at a time, and renamed over it when it is
// complete. Until then the old file stays whole; one that is given up takes what it wrote with it. Where the
// file system allows it, the new file has no name until it is whole, and not even a power failure leaves half
// of it behind; elsewhere its hidden name goes when SIGINT, SIGTERM or SIGHUP ends the process.
class ReplacingFile {
public:
    ReplacingFile(ReplacingFile&& other) noexcept;
    ReplacingFile& operator=(ReplacingFile&& other) = delete;
    ~ReplacingFile();

    // A failure to write shows when the file is completed.
    void append(std::string_view bytes) {
        if (bytes.size() > block_size - block_length_) return append_past_block(bytes);
        std::memcpy(block_.get() + block_length_, bytes.data(), bytes.size());
        block_length_ += bytes.size();
    }

    // Makes the file whole beside the old one, under a hidden name, and leaves the old one in its place, so
    // that a step can come between; commit then only renames. A file that cannot be completed is given up.
    [[nodiscard]] WriteResult complete(Durability durability = Durability::FLUSHED);

    // Completes the file, unless that is done, and renames it over the old one.
    [[nodiscard]] WriteResult commit(Durability durability = Durability::FLUSHED);

private:
    friend class Files;

    // Nothing when the file cannot be made, or may not be replaced.
    static std::optional<ReplacingFile> beside(const std::string& path, const FileHost& host);

    ReplacingFile(int descriptor, std::string path, RemovedOnSignal removal, std::string target,
                  const FileHost& host);

    void append_past_block(std::string_view bytes);
    void write_out(std::string_view bytes);
    bool take_hidden_name();

    static constexpr std::size_t block_size = 256 * 1024;

    int descriptor_;
    std::string path_;  // of the new file, from when it has a name until it is renamed or removed
    RemovedOnSignal removal_;
    std::string target_;
    FileHost host_;
    std::size_t written_ = 0;
    bool failed_ = false;
    bool completed_ = false;
    bool synced_ = false;
    std::unique_ptr<char[]> block_;
    std::size_t block_length_ = 0;
};

class Files {
public:
    // Relative names are looked up in `directory`; empty means the directory of the process.
    explicit Files(std::string directory = {}, FileHost host = {});

    // The absolute path of that directory, or nothing when it cannot be found out.
    std::optional<std::string> current_directory() const;

    // Makes the folder, named as any file is, the directory of relative names from now on, as `cd` would.
    // False, and nothing changes, when it is no folder that can be searched.
    [[nodiscard]] bool enter_directory(std::string_view folder);

    // The host's path for a name. Each component that exists takes its own spelling (the exact one first);
    // the rest stay as given.
    std::string host_path(std::string_view name) const;

    bool exists(std::string_view name) const;
    bool same_file(std::string_view name, std::string_view other) const;

    // Whether a write under either name replaces the same file: their paths agree once symbolic links, "."
    // and ".." are followed. Two names of one file are not such a pair, as a write gives its name a new file.
    bool writes_same_file(std::string_view name, std::string_view other) const;

    // Nothing when the name is not a readable file. At most `most` bytes from its start.
    std::optional<std::string> read_bytes(std::string_view name, std::size_t most = std::string::npos) const;

    // As read_bytes, passed through as_text.
    std::optional<std::string> read_text(std::string_view name) const;

    // Writes the content beside the file and renames it over it.
    [[nodiscard]] WriteResult write(std::string_view name, std::string_view content,
                                    Durability durability = Durability::FLUSHED) const;

    // Gives `copy_name` the bytes of `name`, as write would. Nothing when `name` cannot be read. The copy may
    // be a second name of the same file, until write replaces that file under either name.
    [[nodiscard]] std::optional<WriteResult> copy(std::string_view name, std::string_view copy_name,
                                                  Durability durability = Durability::FLUSHED) const;

    // As write, but the last component keeps its spelling even when a file differs from it only in case.
    [[nodiscard]] WriteResult write_as_spelled(std::string_view name, std::string_view content,
                                               Durability durability = Durability::FLUSHED) const;

    // As write and write_as_spelled, for content that comes bit by bit. Nothing when the file cannot be made.
    std::optional<ReplacingFile> start_writing(std::string_view name) const;
    std::optional<ReplacingFile> start_writing_as_spelled(std::string_view name) const;

    // Whether write would get as far as writing, for dialogues that refuse a name before they ask on.
    bool can_write(std::string_view name) const;

    // The upper-case names of a directory's files that end in `extension`, sorted, each once.
    std::vector<std::string> list(std::string_view directory, std::string_view extension) const;

private:
    std::string directory_;
    FileHost host_;
};

inline constexpr char end_of_text = '\x1A';  // Ctrl-Z

// The bytes up to the first Ctrl-Z, with each CR LF turned into LF.
std::string as_text(std::string bytes);

// A temporary file without a name, gone when it is closed.
class ScratchFile {
public:
    static std::optional<ScratchFile> create();

    ScratchFile(ScratchFile&& other) noexcept;
    ScratchFile& operator=(ScratchFile&& other) noexcept;
    ~ScratchFile();

    [[nodiscard]] bool write(std::size_t offset, std::string_view bytes);
    std::optional<std::string> read(std::size_t offset, std::size_t count) const;

private:
    explicit ScratchFile(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace moxten
