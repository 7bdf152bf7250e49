// A folder of a test's own, removed with all that is in it when the test ends.
#pragma once

#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace moxten {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const { return path_ + "/" + std::string(name); }
    Files files() const { return Files(path_); }

    // These take names exactly as spelled and bytes exactly as they are. Missing folders are made.
    void write(std::string_view name, std::string_view content) const;
    std::string read(std::string_view name) const;
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::string path_;
};

// Whether the file system of the test folders gives files without a name, as the programs ask it; asked once.
bool test_folders_have_unnamed_files();

// The bytes of a file; a missing one is an error of the test.
std::string read_file(const std::string& path);

// A host's way to ask for rights, for FileHost::may_access, that refuses writing the file whose path ends in
// `name`: the tests run as root, who may write any file.
template <const std::string_view& name>
bool read_only(const char* path, int mode) {
    return !std::string_view(path).ends_with(name) || (mode & W_OK) == 0;
}

// Until the end of the scope no file of this process can grow beyond a size, as on a full disk.
class [[nodiscard]] FullDisk {
public:
    explicit FullDisk(std::size_t bytes);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    std::size_t previous_limit_;
    void (*previous_handler_)(int);
};

}  // namespace moxten
