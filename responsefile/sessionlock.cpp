#include "responsefile/sessionlock.h"

#include "responsefile/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace kelvra {

std::string SessionLockPath(const std::string &responseFile)
{
    const PathParts parts = SplitPath(responseFile);
    return parts.folder + "." + parts.name + ".kelvra-lock";
}

SessionLock::~SessionLock()
{
    Release();
}

SessionLock::SessionLock(SessionLock &&other) noexcept
    : fd_(std::exchange(other.fd_, -1)), fileFd_(std::exchange(other.fileFd_, -1)),
      responseFile_(std::move(other.responseFile_)), lockPath_(std::move(other.lockPath_)),
      error_(std::move(other.error_))
{
}

SessionLock &SessionLock::operator=(SessionLock &&other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        fileFd_ = std::exchange(other.fileFd_, -1);
        responseFile_ = std::move(other.responseFile_);
        lockPath_ = std::move(other.lockPath_);
        error_ = std::move(other.error_);
    }
    return *this;
}

SessionLock::Status SessionLock::Acquire(const std::string &responseFile)
{
    Release();
    error_.clear();
    responseFile_ = responseFile;
    lockPath_ = SessionLockPath(responseFile);
    // A session that ends removes the lock file while holding the lock; one
    // that opened the file just before may then hold a lock on a file that no
    // longer has the name. It checks, after locking, that the name still
    // leads to its file, and tries again if not.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Never through a link planted in the lock file's place.
        const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int openError = errno;
            struct stat planted = {};
            if (::lstat(lockPath_.c_str(), &planted) == 0 && !S_ISREG(planted.st_mode))
                error_ = lockPath_ + " is " +
                         (S_ISLNK(planted.st_mode) ? "a symbolic link" : "not an ordinary file") +
                         ", where the lock of this file belongs; it has been left alone";
            else
                error_ = std::generic_category().message(openError);
            return Status::Failed;
        }
        struct stat opened = {};
        if (::fstat(fd, &opened) == 0 && (!S_ISREG(opened.st_mode) || opened.st_nlink > 1)) {
            ::close(fd);
            error_ = lockPath_ +
                     (S_ISREG(opened.st_mode) ? " has another name too (a hard link)"
                                              : " is not an ordinary file") +
                     ", where the lock of this file belongs; it has been left alone";
            return Status::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            ::close(fd);
            if (lockError == EWOULDBLOCK)
                return Status::HeldElsewhere;
            error_ = std::generic_category().message(lockError);
            return Status::Failed;
        }
        struct stat held = {};
        struct stat named = {};
        if (::fstat(fd, &held) == 0 && ::stat(lockPath_.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            fd_ = fd;
            return LockFileItself();
        }
        ::close(fd);
    }
    error_ = std::generic_category().message(EAGAIN);
    return Status::Failed;
}

// An existing response file is locked too, by the file itself: another
// name of the same file (a hard link) leads to the same lock.
SessionLock::Status SessionLock::LockFileItself()
{
    const int fd = ::open(responseFile_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Status::Acquired; // no file yet, or one the save will report
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(fd);
        if (lockError != EWOULDBLOCK)
            return Status::Acquired; // a file system without locks on files
        Release();
        return Status::HeldElsewhere;
    }
    fileFd_ = fd;
    return Status::Acquired;
}

void SessionLock::Release()
{
    if (fileFd_ >= 0)
        ::close(std::exchange(fileFd_, -1));
    if (fd_ < 0)
        return;
    ::unlink(lockPath_.c_str());
    ::close(std::exchange(fd_, -1));
}

} // namespace kelvra
