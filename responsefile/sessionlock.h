#pragma once

#include <string>

namespace kelvra {

// Marks a response file as being worked on by a live session, so that a
// second program begun on the same file is refused. The mark is a lock
// (flock) on a hidden file beside the response file, ".NAME.kelvra-lock":
// the system drops it when the holding process ends in any way, so the file
// of a session that crashed is free again. The lock is not held on the
// recovery copy itself because every copy is a new file put in place by a
// rename, and a lock belongs to the file, not to its name.
class SessionLock
{
public:
    enum class Status { Acquired, HeldElsewhere, Failed };

    SessionLock() = default;
    ~SessionLock();
    SessionLock(SessionLock &&other) noexcept;
    SessionLock &operator=(SessionLock &&other) noexcept;
    SessionLock(const SessionLock &) = delete;
    SessionLock &operator=(const SessionLock &) = delete;

    // Tries once, without waiting. error() tells why when it failed.
    Status Acquire(const std::string &responseFile);
    // Gives the lock up and removes the lock file. (A process that dies
    // leaves the file; it is free again and is taken up by the next lock.)
    void Release();

    bool held() const { return fd_ >= 0; }
    const std::string &responseFile() const { return responseFile_; }
    const std::string &error() const { return error_; }

private:
    Status LockFileItself();

    int fd_ = -1;
    int fileFd_ = -1; // the response file itself, when it exists
    std::string responseFile_;
    std::string lockPath_;
    std::string error_;
};

// ".NAME.kelvra-lock" in the response file's folder.
std::string SessionLockPath(const std::string &responseFile);

} // namespace kelvra
