#include "support/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

namespace moxten {
namespace {

bool write_to(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file.flush());
}

// Root needs only the namespace; anyone else becomes its root in a user namespace of its own.
bool enter_mount_namespace() {
    if (geteuid() == 0 && unshare(CLONE_NEWNS) == 0) return true;
    const std::string user = std::to_string(geteuid());
    const std::string group = std::to_string(getegid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && write_to("/proc/self/setgroups", "deny") &&
           write_to("/proc/self/uid_map", "0 " + user + " 1") &&
           write_to("/proc/self/gid_map", "0 " + group + " 1");
}

}  // namespace

SmallDisk::SmallDisk(std::string folder, std::size_t bytes) : folder_(std::move(folder)) {
    // Private first, or the mount would show in the namespace that this one was copied from.
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    mounted_ = enter_mount_namespace() && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("moxten-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill(const std::string& name, std::size_t room) const {
    struct statvfs disk {};
    if (statvfs(folder_.c_str(), &disk) != 0) return;
    const std::size_t free = static_cast<std::size_t>(disk.f_bavail) * disk.f_frsize;
    if (free > room) std::ofstream(folder_ + "/" + name, std::ios::binary) << std::string(free - room, 'x');
}

}  // namespace moxten
