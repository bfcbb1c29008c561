/*
 * Hands pieces from the caller's thread to one writer thread through a single slot, pending_ with
 * hasPending_, guarded by mutex_. busy_ is true while the writer writes outside the lock. error_,
 * once set, stays set and ends the thread. One condition variable signals every change, and each
 * waiter rechecks its own condition.
 */
#include "responsefile/chunkwriter.h"

#include <cerrno>
#include <utility>

namespace kelvra {

ChunkWriter::ChunkWriter(int fd, Write write) : fd_(fd), write_(write)
{
    thread_ = std::thread([this] { Run(); });
}

ChunkWriter::~ChunkWriter()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Run returns as soon as it sees stopping_, leaving any piece still in the slot unwritten;
        // only Finish waits for everything.
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

int ChunkWriter::Submit(std::string &piece)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Waits until the writer has taken the previous piece, so at most one piece waits while
    // another is being written.
    changed_.wait(lock, [this] { return !hasPending_ || error_ != 0; });
    if (error_ != 0) {
        piece.clear();
        return error_;
    }
    // The buffer given back is the one the writer finished with last time.
    pending_.swap(piece);
    piece.clear();
    hasPending_ = true;
    lock.unlock();
    changed_.notify_all();
    return 0;
}

int ChunkWriter::Finish()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Done only when the slot is empty and no write is under way, or once any write has failed.
    changed_.wait(lock, [this] { return (!hasPending_ && !busy_) || error_ != 0; });
    return error_;
}

void ChunkWriter::Run()
{
    std::string piece;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            piece.clear();
            // A write has just finished. If the caller handed over another piece meanwhile, the
            // slot is left alone and the old buffer is dropped.
            if (busy_) {
                busy_ = false;
                // The finished buffer goes back for the caller to fill.
                if (!hasPending_)
                    pending_.swap(piece);
                changed_.notify_all();
            }
            changed_.wait(lock, [this] { return hasPending_ || stopping_; });
            // Stopped before the end: the file is being given up.
            if (stopping_)
                return;
            piece.swap(pending_);
            hasPending_ = false;
            busy_ = true;
            changed_.notify_all();
        }
        const char *data = piece.data();
        std::size_t size = piece.size();
        int failure = 0;
        while (size > 0) {
            const ssize_t written = write_(fd_, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes is taken as EIO, so the loop cannot spin without progress.
            if (written <= 0) {
                failure = written < 0 ? errno : EIO;
                break;
            }
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        // The thread ends here; every later Submit or Finish returns this errno.
        if (failure != 0) {
            const std::lock_guard<std::mutex> lock(mutex_);
            error_ = failure;
            busy_ = false;
            changed_.notify_all();
            return;
        }
    }
}

} // namespace kelvra
