/*
 * Handles the files kept beside a response file. It checks that a name leaves room for companion
 * names. It identifies a file by device, inode, size, modification time in nanoseconds and a hash
 * of its contents. It keeps that identity in an origin record, and it removes abandoned save
 * temporaries. OriginText fixes the record's exact format, WriteOrigin stores it by writing a
 * fresh file and renaming it into place, and ParseOrigin accepts only that format. Each function
 * reports failure as a value (nullopt, an empty or filled message, a count) rather than by
 * throwing.
 */
#include "responsefile/companions.h"

#include "model/translatable.h"
#include "responsefile/contenthash.h"
#include "responsefile/paths.h"
#include "responsefile/savetarget.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kelvra {

namespace {

// The longest companion: "STEM-recovered-YYYYMMDD-HHMMSS-NNN.EXT", 30 bytes
// more than the response file's own name.
constexpr std::size_t kCompanionExtra = 30;
// Entries whose names begin with this prefix are taken for a save's temporaries.
constexpr std::string_view kTemporaryPrefix = ".kelvra-save-";
// A temporary unmodified for at least this many seconds counts as abandoned.
constexpr int kStaleSeconds = 60;

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

std::int64_t Nanoseconds(const struct timespec &time)
{
    // Whole seconds and nanoseconds in one count: tv_sec 2 and tv_nsec 5 give 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// A hash of the whole file, read in large blocks: a file rewritten in place
// with its size and time kept still tells.
std::optional<std::uint64_t> HashOf(int fd)
{
    // A one-mebibyte buffer, reused for every read.
    std::vector<char> buffer(1 << 20);
    ContentHash hash;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        // A read error gives no hash, so the caller cannot take a partial hash for the file's.
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return hash.Value();
        hash.Add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
}

} // namespace

std::string CanonicalName(const std::string &responseFile)
{
    const SaveTarget target = CheckSaveTarget(responseFile);
    // Uses the path CheckSaveTarget resolved when it gives one, and otherwise the name as given.
    std::string resolved = target.resolved.empty() ? responseFile : target.resolved;
    const PathParts parts = SplitPath(resolved);
    // Only the folder is resolved, and the file name is joined back unchanged. realpath allocates
    // the result, which is freed once copied; if the folder cannot be resolved, the unresolved
    // path is returned.
    char *real = ::realpath(FolderOf(resolved).c_str(), nullptr);
    if (real == nullptr)
        return resolved;
    const std::string folder(real);
    std::free(real);
    return InFolder(folder, parts.name);
}

Phrase CompanionNamesProblem(const std::string &responseFile)
{
    const std::string folder = FolderOf(responseFile);
    const std::string name = NameOf(responseFile);
    // pathconf gives -1 when there is no limit or it fails, and 255 is used then.
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t limit = nameMax > 0 ? static_cast<std::size_t>(nameMax) : 255;
    // For example, a 200-byte name needs 230 bytes and fits under 255; a 240-byte name does not,
    // and the message names 225 as the most allowed.
    if (name.size() + kCompanionExtra <= limit)
        return {};
    return Phrase("CompanionNames",
                  KELVRA_TRANSLATE_NOOP("CompanionNames",
                                        "the name %1 leaves no room in the folder %2 for the "
                                        "recovery copy kept beside it (at most %3 bytes)"))
        .Arg(name)
        .Arg(folder)
        .Arg(static_cast<long long>(limit - kCompanionExtra));
}

Entry EntryAt(const std::string &path)
{
    struct stat info = {};
    // lstat does not follow links, so a symbolic link reports Other. Any failure other than a
    // missing name reports Unknown.
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? Entry::Missing : Entry::Unknown;
    return S_ISREG(info.st_mode) ? Entry::RegularFile : Entry::Other;
}

std::optional<FileIdentity> IdentifyFile(const std::string &path)
{
    FileIdentity identity;
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    // A missing file gives an identity left as default-constructed; any other failure to open
    // gives nullopt.
    if (fd < 0)
        return errno == ENOENT ? std::optional<FileIdentity>(identity) : std::nullopt;
    struct stat info = {};
    std::optional<std::uint64_t> hash;
    // fstat on the open descriptor, so the metadata and the hash describe the same file. Anything
    // but a regular file is never hashed and so yields nullopt.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        hash = HashOf(fd);
    ::close(fd);
    if (!hash)
        return std::nullopt;
    return IdentityOf(info, *hash);
}

FileIdentity IdentityOf(const struct stat &info, std::uint64_t contentHash)
{
    FileIdentity identity;
    identity.exists = true;
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.size = static_cast<std::int64_t>(info.st_size);
    identity.modifiedNs = Nanoseconds(info.st_mtim);
    identity.contentHash = contentHash;
    return identity;
}

std::string OriginPath(const std::string &responseFile)
{
    const PathParts parts = SplitPath(responseFile);
    // A name starting with a dot in the response file's folder, built from the file's own name.
    return parts.folder + "." + parts.name + ".kelvra-origin";
}

std::string OriginText(const FileIdentity &identity)
{
    // One header line, then the existence flag as 0 or 1 and five numbers, separated by single
    // blanks and ended by a line end.
    return "kelvra-origin 2\n" + std::to_string(identity.exists ? 1 : 0) + ' ' +
           std::to_string(identity.device) + ' ' + std::to_string(identity.inode) + ' ' +
           std::to_string(identity.size) + ' ' + std::to_string(identity.modifiedNs) + ' ' +
           std::to_string(identity.contentHash) + '\n';
}

std::string WriteOrigin(const std::string &originPath, const FileIdentity &identity)
{
    // A missing or unreadable entry is written over. Only something present that is not a regular
    // file is refused.
    if (EntryAt(originPath) == Entry::Other)
        return originPath + " is not an ordinary file; it has been left alone";
    const std::string text = OriginText(identity);
    // Written anew and renamed into place: an existing name may be a hard
    // link to some other file, which must not be rewritten.
    const std::string fresh = originPath + ".new";
    ::unlink(fresh.c_str());
    // The leftover .new is unlinked first so that O_EXCL can succeed. O_EXCL and O_NOFOLLOW make
    // the open fail rather than write through a link placed there.
    const int fd =
        ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return originPath + ": " + Reason(errno);
    std::string error;
    // A short write counts as failure. fsync comes before the rename, so the record is on disk
    // before it replaces the old one.
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0)
        error = originPath + ": " + Reason(errno);
    ::close(fd);
    if (error.empty() && ::rename(fresh.c_str(), originPath.c_str()) != 0)
        error = originPath + ": " + Reason(errno);
    // On any failure the .new file is removed and the old record stays as it was.
    if (!error.empty())
        ::unlink(fresh.c_str());
    return error;
}

std::optional<FileIdentity> ReadOrigin(const std::string &originPath)
{
    const int fd = ::open(originPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // One read of at most 256 bytes. A record written by OriginText fits, and anything longer
    // fails to parse.
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (got <= 0)
        return std::nullopt;
    return ParseOrigin(std::string_view(buffer, static_cast<std::size_t>(got)));
}

std::optional<FileIdentity> ParseOrigin(std::string_view text)
{
    // Exactly as WriteOrigin writes it: the first line, then six numbers
    // with one blank between them and a line end; anything else is no
    // record at all.
    constexpr std::string_view kFirstLine = "kelvra-origin 2\n";
    if (text.substr(0, kFirstLine.size()) != kFirstLine)
        return std::nullopt;
    const char *at = text.data() + kFirstLine.size();
    const char *const end = text.data() + text.size();
    // Parses one number and requires the given separator right after it, then steps past it.
    auto number = [&at, end](auto &value, char after) {
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || next == end || *next != after)
            return false;
        at = next + 1;
        return true;
    };
    unsigned exists = 0;
    FileIdentity identity;
    // exists must be 0 or 1, and at != end rejects any bytes after the final line end.
    if (!number(exists, ' ') || exists > 1 || !number(identity.device, ' ') ||
        !number(identity.inode, ' ') || !number(identity.size, ' ') ||
        !number(identity.modifiedNs, ' ') || !number(identity.contentHash, '\n') || at != end)
        return std::nullopt;
    identity.exists = exists == 1;
    return identity;
}

int RemoveStaleTemporaries(const std::string &folder)
{
    // A folder that cannot be opened counts as nothing removed.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    // On success the DIR owns dirFd, and closedir closes both; on failure dirFd is closed here.
    DIR *dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return 0;
    }
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
            continue;
        struct stat info = {};
        // Looked up relative to the open folder, without following links. Anything not a regular
        // file, or modified too recently, is skipped: with now at 1000 and a modification time of
        // 950, 50 < 60 keeps the file.
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || now - info.st_mtim.tv_sec < kStaleSeconds)
            continue;
        // A save under way holds its temporary locked.
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // LOCK_NB makes the lock fail at once while a save holds it. The file is unlinked only
        // while this lock is held, and closing the descriptor releases the lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    // Counts only the entries actually unlinked.
    return removed;
}

} // namespace kelvra
