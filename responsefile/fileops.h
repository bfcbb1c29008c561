#pragma once

#include <cstddef>
#include <cstdio>
#include <sys/types.h>
#include <unistd.h>

namespace kelvra {

// The system calls through which a saved file reaches the disk. The defaults
// are the POSIX calls themselves; tests put their own in one slot to make a
// write, a sync, a close or the final rename fail the way a full or broken
// disk would.
struct FileOps
{
    ssize_t (*write)(int fd, const void *data, std::size_t size) = ::write;
    int (*fsync)(int fd) = ::fsync;
    int (*close)(int fd) = ::close;
    int (*rename)(const char *from, const char *to) = ::rename;
};

} // namespace kelvra
