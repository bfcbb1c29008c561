#pragma once

#include "responsefile/contenthash.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvra {

// Reads a regular file ahead of its reader, on a thread of its own, in
// blocks that the reader parses where they lie; each block is hashed as it
// is read, so a file is identified by exactly the bytes handed over and the
// reader pays for neither the copying out of the page cache nor the hash.
// A few blocks are held at most: the thread waits while all are unread.
// Only for regular files: a read from them never waits long, so the thread
// can always be stopped.
class ReadAhead
{
public:
    struct Block
    {
        const char *data = nullptr;
        std::size_t size = 0; // 0 at the end of the file, or with error
        int error = 0;        // the errno of a read that failed
    };

    static constexpr std::size_t kBlockSize = 256 * 1024;

    ReadAhead(int fd, bool hashing);
    // Stops the thread, if it still reads, and waits for it.
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // The next block, once it is read; the block handed out before goes
    // back to be read into again. After the end or an error, no more.
    Block Next();
    // Of every byte read, once Next() has given the end of the file.
    std::uint64_t ContentHash() const { return hash_.Value(); }

private:
    void Run();

    static constexpr std::size_t kBlocks = 4;
    const int fd_;
    const bool hashing_;
    std::vector<char> memory_; // kBlocks blocks of kBlockSize
    std::array<std::size_t, kBlocks> sizes_{};
    std::array<int, kBlocks> errors_{};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t read_ = 0;     // blocks read so far (their number, from the start)
    std::size_t returned_ = 0; // blocks the reader has handed back
    bool handedOut_ = false;   // block number returned_ is with the reader
    bool stopping_ = false;
    kelvra::ContentHash hash_; // the thread's until it has read the end
    std::thread thread_;
};

} // namespace kelvra
