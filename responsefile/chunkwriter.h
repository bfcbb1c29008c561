#pragma once

#include "responsefile/fileops.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace kelvra {

// Writes the pieces of a large file on a thread of its own, so that the
// next piece is composed while the last one goes to the disk. One piece is
// being written while the caller fills the other; handing over waits for
// the writer to be free, so no more than two pieces are ever held. After a
// write fails nothing more is written, and the failure is told at the next
// hand-over or at the end.
class ChunkWriter
{
public:
    using Write = ssize_t (*)(int fd, const void *data, std::size_t size);

    ChunkWriter(int fd, Write write);
    // Waits for the piece being written, if any.
    ~ChunkWriter();
    ChunkWriter(const ChunkWriter &) = delete;
    ChunkWriter &operator=(const ChunkWriter &) = delete;

    // Hands the piece over to be written and gives back an empty buffer, of
    // the same capacity, to fill next. 0, or the errno of a write that
    // failed.
    int Submit(std::string &piece);
    // Waits until every piece handed over is written: 0, or the errno of
    // the first write that failed.
    int Finish();

private:
    void Run();

    const int fd_;
    const Write write_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string pending_; // handed over, not yet taken by the writer
    bool hasPending_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    int error_ = 0;
    std::thread thread_;
};

} // namespace kelvra
