#include "responsefile/safefile.h"

#include "responsefile/chunkwriter.h"
#include "responsefile/companions.h"
#include "responsefile/paths.h"

#include "responsefile/savetarget.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace kelvra {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

// A new response file should get the permissions any other new file would,
// whichever way its temporary file was made (mkstemp makes it private). The umask can only be
// read by setting it, so it is read once, before main, while no other thread
// exists that could create a file with the wrong mask in between.
const mode_t kNewFileMode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}();

// A hidden name for the finished content in the target's folder, different
// each time so that two saves into one folder never meet. Saves run on more
// than one thread (the window's save and the recovery copier), so each
// thread draws from a generator of its own.
std::string HiddenName(const std::string &folder)
{
    thread_local std::mt19937 generator{std::random_device{}()};
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(generator()));
    return InFolder(folder, std::string(".kelvra-save-") + suffix);
}

} // namespace

SafeFile::SafeFile(std::string target, FileOps ops, Links links)
    : target_(std::move(target)), ops_(ops), links_(links)
{
}

SafeFile::~SafeFile()
{
    Discard();
}

bool SafeFile::Open()
{
    if (links_ == Links::Refuse) {
        // The rename below replaces the entry itself, never a file a link
        // leads to; a link or anything else in the place is left alone.
        const Entry entry = EntryAt(target_);
        if (entry == Entry::Other)
            return Fail(target_ + " is a link or not an ordinary file; it has been left alone");
    }
    const SaveTarget check = CheckSaveTarget(target_);
    if (!check.ok())
        return Fail(check.reason.English());
    // Saving through a symbolic link replaces the file it leads to, as
    // writing to the link would, instead of turning the link into a file of
    // its own.
    if (links_ == Links::Follow)
        target_ = check.resolved;

    mode_t mode = kNewFileMode;
    struct stat existing = {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists)
        mode = existing.st_mode & 07777;
    else if (errno != ENOENT)
        return Fail(errno);

    folder_ = FolderOf(target_);
    fd_ = ops_.openTemporary(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd_ < 0) {
        // File systems without unnamed files say so in one of these ways.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return Fail(errno);
        if (!OpenNamed())
            return false;
    }

    if (exists && ::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
        // Keeping the owner needs rights the saver may not have; the file
        // then simply belongs to whoever saves it.
    }
    if (::fchmod(fd_, mode) != 0)
        return Fail(errno);
    // Held until the file is in place: the clearing of stale temporaries
    // leaves a temporary alone while a live save holds it.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    buffer_.reserve(kBufferSize);
    return true;
}

bool SafeFile::OpenNamed()
{
    std::string pattern = InFolder(folder_, ".kelvra-save-XXXXXX");
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        return Fail(errno);
    tempPath_ = pattern;
    return true;
}

// Gives the finished unnamed content its hidden name, right before the
// rename. The link goes through /proc, which needs no privilege; without
// /proc, AT_EMPTY_PATH links the descriptor itself where that is allowed.
bool SafeFile::LinkContent()
{
    const std::string viaProc = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = HiddenName(folder_);
        int linked =
            ops_.linkat(AT_FDCWD, viaProc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT)
            linked = ops_.linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        if (linked == 0) {
            tempPath_ = name;
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
    return Fail(EEXIST);
}

void SafeFile::Append(std::string_view text)
{
    while (fd_ >= 0 && !text.empty()) {
        if (buffer_.size() == kBufferSize && !Flush())
            return;
        const std::size_t room = std::min(text.size(), kBufferSize - buffer_.size());
        buffer_.append(text.substr(0, room));
        text.remove_prefix(room);
    }
}

bool SafeFile::Commit()
{
    if (fd_ < 0)
        return ok() ? Fail(EBADF) : false;
    if (!Flush())
        return false;
    if (writer_) {
        const int failed = writer_->Finish();
        writer_.reset();
        if (failed != 0)
            return Fail(failed);
    }
    if (ops_.fsync(fd_) != 0)
        return Fail(errno);
    if (tempPath_.empty() && !LinkContent())
        return false;
    const int fd = std::exchange(fd_, -1);
    if (ops_.close(fd) != 0)
        return Fail(errno);
    if (ops_.rename(tempPath_.c_str(), target_.c_str()) != 0)
        return Fail(errno);
    tempPath_.clear();
    return SyncFolder();
}

// A full buffer goes to the writer thread; a small file, or the last part of
// one written here alone, is written at once.
bool SafeFile::Flush()
{
    if (buffer_.size() == kBufferSize && !writer_)
        writer_ = std::make_unique<ChunkWriter>(fd_, ops_.write);
    if (writer_) {
        const int failed = writer_->Submit(buffer_);
        if (buffer_.capacity() < kBufferSize)
            buffer_.reserve(kBufferSize);
        return failed == 0 || Fail(failed);
    }
    const bool written = WriteAll(buffer_.data(), buffer_.size());
    buffer_.clear();
    return written;
}

bool SafeFile::WriteAll(const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ops_.write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        if (written == 0)
            return Fail(EIO);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename lives in the folder's entries; only syncing the folder makes it
// survive a power cut. The new file is already in place, so a failure here
// says only that it may not be on the disk yet.
bool SafeFile::SyncFolder()
{
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Fail(errno);
    const bool synced = ops_.fsync(folder) == 0;
    const int syncError = errno;
    ::close(folder);
    // Some file systems cannot sync a folder at all and say EINVAL.
    if (!synced && syncError != EINVAL)
        return Fail(syncError);
    return true;
}

bool SafeFile::Fail(int errorNumber)
{
    return Fail(std::generic_category().message(errorNumber));
}

bool SafeFile::Fail(const std::string &reason)
{
    if (error_.empty())
        error_ = reason;
    Discard();
    return false;
}

void SafeFile::Discard()
{
    writer_.reset(); // before its descriptor is closed
    if (fd_ >= 0)
        ops_.close(std::exchange(fd_, -1));
    if (!tempPath_.empty())
        ::unlink(tempPath_.c_str());
    tempPath_.clear();
    buffer_.clear();
    buffer_.shrink_to_fit();
}

} // namespace kelvra
