/*
 * Makes a folder with a unique name below the system's temporary directory, reads and writes files
 * in it, and deletes the whole tree on destruction. FullDisk changes the file size limit and a
 * signal handler of the whole process, and puts both back when its scope ends.
 */
#include "support/temp_folder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace moxten {
namespace {

namespace fs = std::filesystem;

// Only the soft limit moves; the hard one is written back as it was, so the old value can be
// restored without special rights.
std::size_t exchange_file_size_limit(std::size_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const std::size_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

}  // namespace

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "moxten-XXXXXX") {
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all does not throw for a file it cannot remove, which would end
    // the process from a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
}

std::string TempFolder::read(std::string_view name) const {
    return read_file(path(name));
}

bool TempFolder::has(std::string_view name) const {
    return fs::exists(path(name));
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) found.push_back(entry.path().filename());
    // A directory is listed in no fixed order, so tests can compare the names only once sorted.
    std::sort(found.begin(), found.end());
    return found;
}

bool test_folders_have_unnamed_files() {
    static const bool answer = [] {
        const int descriptor =
            open(fs::temp_directory_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (descriptor >= 0) close(descriptor);
        return descriptor >= 0 && access("/proc/self/fd", X_OK) == 0;
    }();
    return answer;
}

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// By default SIGXFSZ kills the process; ignored, it leaves the write to fail with EFBIG.
FullDisk::FullDisk(std::size_t bytes)
    : previous_limit_(exchange_file_size_limit(bytes)), previous_handler_(std::signal(SIGXFSZ, SIG_IGN)) {}

FullDisk::~FullDisk() {
    exchange_file_size_limit(previous_limit_);
    std::signal(SIGXFSZ, previous_handler_);
}

}  // namespace moxten
