#include "responsefile/safefile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace kelvra {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

// mkstemp creates its file readable by the owner only; a new response file
// should get the permissions any other new file would. The umask can only be
// read by setting it, so it is read once, before main, while no other thread
// exists that could create a file with the wrong mask in between.
const mode_t kNewFileMode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}();

std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Saving through a symbolic link replaces the file it points to, as writing
// to the link would, instead of turning the link into a file of its own.
std::string ResolveLink(const std::string &path)
{
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path; // a dangling link is replaced itself
    std::string result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

SafeFile::SafeFile(std::string target, FileOps ops) : target_(std::move(target)), ops_(ops) {}

SafeFile::~SafeFile()
{
    Discard();
}

bool SafeFile::Open()
{
    if (target_.empty())
        return Fail(ENOENT);
    if (target_.back() == '/')
        return Fail(EISDIR);
    target_ = ResolveLink(target_);

    mode_t mode = kNewFileMode;
    struct stat existing = {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists) {
        // Checked here so that a long save is not written only to be refused
        // at the rename; the rename would refuse it as well.
        if (S_ISDIR(existing.st_mode))
            return Fail(EISDIR);
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        return Fail(errno);
    }

    folder_ = FolderOf(target_);
    std::string pattern = folder_ + (folder_.back() == '/' ? "" : "/") + ".kelvra-save-XXXXXX";
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0)
        return Fail(errno);
    tempPath_ = pattern;

    if (exists && ::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
        // Keeping the owner needs rights the saver may not have; the file
        // then simply belongs to whoever saves it.
    }
    if (::fchmod(fd_, mode) != 0)
        return Fail(errno);
    buffer_.reserve(kBufferSize);
    return true;
}

void SafeFile::Append(std::string_view text)
{
    if (fd_ < 0)
        return;
    if (buffer_.size() + text.size() > kBufferSize && !Flush())
        return;
    if (text.size() >= kBufferSize)
        WriteAll(text.data(), text.size());
    else
        buffer_.append(text);
}

bool SafeFile::Commit()
{
    if (fd_ < 0)
        return ok() ? Fail(EBADF) : false;
    if (!Flush())
        return false;
    if (ops_.fsync(fd_) != 0)
        return Fail(errno);
    const int fd = std::exchange(fd_, -1);
    if (ops_.close(fd) != 0)
        return Fail(errno);
    if (ops_.rename(tempPath_.c_str(), target_.c_str()) != 0)
        return Fail(errno);
    tempPath_.clear();
    return SyncFolder();
}

bool SafeFile::Flush()
{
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
    if (error_.empty())
        error_ = std::generic_category().message(errorNumber);
    Discard();
    return false;
}

void SafeFile::Discard()
{
    if (fd_ >= 0)
        ops_.close(std::exchange(fd_, -1));
    if (!tempPath_.empty())
        ::unlink(tempPath_.c_str());
    tempPath_.clear();
    buffer_.clear();
    buffer_.shrink_to_fit();
}

} // namespace kelvra
