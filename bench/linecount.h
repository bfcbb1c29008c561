#pragma once

// The least a reader can do with a file in the page cache: read it through a
// buffer (the size the reader uses) and count its line ends with memchr. The
// baseline of the benchmarks that read a response file.

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

// Milliseconds, or -1 when the file cannot be read; lines receives the count.
inline double LineCountMilliseconds(const std::string &path, std::vector<char> &buffer,
                                    long long &lines)
{
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return -1;
    lines = 0;
    ssize_t got;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
        const char *at = buffer.data();
        const char *end = at + got;
        while ((at = static_cast<const char *>(std::memchr(at, '\n', end - at))) != nullptr) {
            ++lines;
            ++at;
        }
    }
    ::close(fd);
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return got == 0 ? elapsed : -1;
}
