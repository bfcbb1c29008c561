#pragma once

#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace kelvra {

// The system calls through which a saved file reaches the disk. The defaults
// are the POSIX calls themselves; tests put their own in one slot to make a
// write, a sync, a close, the linking of the finished content or the final
// rename fail the way a full or broken disk would, or to open the content
// the way a file system without unnamed files does.
struct FileOps
{
    // Opens the unnamed file for the new content (open with O_TMPFILE).
    int (*openTemporary)(const char *folder, int flags, mode_t mode) =
        [](const char *folder, int flags, mode_t mode) { return ::open(folder, flags, mode); };
    ssize_t (*write)(int fd, const void *data, std::size_t size) = ::write;
    int (*fsync)(int fd) = ::fsync;
    int (*linkat)(int fromFolder, const char *from, int toFolder, const char *to,
                  int flags) = ::linkat;
    int (*close)(int fd) = ::close;
    int (*rename)(const char *from, const char *to) = ::rename;
};

} // namespace kelvra
