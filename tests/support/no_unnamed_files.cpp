// Preloaded into a test program, this makes the host refuse files without a name, as NFS, FUSE and older
// overlay file systems refuse them, so that the tests also see the files that are written under a hidden
// name. It is never linked into a program.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace {

bool asks_for_unnamed_file(int flags) {
    return (flags & O_TMPFILE) == O_TMPFILE;
}

// Read only where open() is given one, as there is nothing to read otherwise.
mode_t mode_of(int flags, va_list arguments) {
    const bool has_mode = (flags & O_CREAT) != 0 || asks_for_unnamed_file(flags);
    return has_mode ? va_arg(arguments, mode_t) : 0;
}

bool refused(int flags) {
    if (asks_for_unnamed_file(flags)) errno = EOPNOTSUPP;
    return asks_for_unnamed_file(flags);
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return refused(flags) ? -1 : next<Open>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return refused(flags) ? -1 : next<Open>("open64")(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return refused(flags) ? -1 : next<OpenAt>("openat")(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return refused(flags) ? -1 : next<OpenAt>("openat64")(directory, path, flags, mode);
}

}  // extern "C"
