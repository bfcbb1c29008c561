/*
 * A reader thread fills a ring of kBlocks buffers while Next hands them out one at a time. read_
 * and returned_, guarded by mutex_, count blocks from the start of the file, and their difference
 * keeps the thread from overwriting a block that is still unread or still with the reader.
 */
#include "responsefile/readahead.h"

#include <cerrno>
#include <string_view>
#include <unistd.h>

namespace kelvra {

ReadAhead::ReadAhead(int fd, bool hashing)
    : fd_(fd), hashing_(hashing), memory_(kBlocks * kBlockSize), thread_([this] { Run(); })
{
}

ReadAhead::~ReadAhead()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ReadAhead::Run()
{
    for (std::size_t n = 0;; ++n) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Example: with returned_ at 0, the thread reads blocks 0 to 3, then waits at block 4
            // until the reader hands block 0 back.
            changed_.wait(lock, [&] { return stopping_ || n - returned_ < kBlocks; });
            if (stopping_)
                return;
        }
        char *const block = memory_.data() + (n % kBlocks) * kBlockSize;
        ssize_t got;
        do
            got = ::read(fd_, block, kBlockSize);
        while (got < 0 && errno == EINTR);
        const int error = got < 0 ? errno : 0;
        // The hash is fed outside the lock, since only this thread touches it before the end is
        // read.
        if (got > 0 && hashing_)
            hash_.Add(std::string_view(block, static_cast<std::size_t>(got)));
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            sizes_[n % kBlocks] = got > 0 ? static_cast<std::size_t>(got) : 0;
            errors_[n % kBlocks] = error;
            read_ = n + 1;
        }
        changed_.notify_all();
        if (got <= 0)
            return;
    }
}

ReadAhead::Block ReadAhead::Next()
{
    std::unique_lock<std::mutex> lock(mutex_);
    const std::size_t handed = returned_ % kBlocks;
    // Once the end or an error has been handed out, returned_ no longer advances, so every later
    // call gives the same end.
    if (handedOut_ && (sizes_[handed] == 0 || errors_[handed] != 0))
        return {memory_.data() + handed * kBlockSize, 0, errors_[handed]}; // nothing follows
    if (handedOut_) {
        ++returned_;
        handedOut_ = false;
        changed_.notify_all();
    }
    changed_.wait(lock, [&] { return read_ > returned_; });
    handedOut_ = true;
    const std::size_t slot = returned_ % kBlocks;
    return {memory_.data() + slot * kBlockSize, sizes_[slot], errors_[slot]};
}

} // namespace kelvra
