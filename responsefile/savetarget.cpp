/*
 * Checks, before anything is written, whether a response file can be saved under a given name, and
 * answers with a SaveTarget that holds either a problem with a translatable reason or the resolved
 * path to write. The name is judged first as text (control characters, an empty or folder-like
 * name, overall length). Then it is made absolute and followed through its symbolic links with
 * FollowLinks. Only after that are its folder and any existing file asked of the file system.
 * Every refusal is built by Found and so leaves resolved empty; only a name that passes every
 * check carries a path.
 */
#include "responsefile/savetarget.h"

#include "model/translatable.h"
#include "responsefile/paths.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kelvra {

namespace {

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

// The system's own wording for an errno value, used verbatim after a path or as a %2 argument of a
// reason.
std::string Reason(int error)
{
    return std::generic_category().message(error);
}

// A relative name is joined to the working folder, so that its folder can be found and its length
// measured against PATH_MAX; if the working folder cannot be read, the name comes back as given
// and the later checks run on it relative.
std::string Absolute(const std::string &path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        return path;
    return InFolder(buffer, path);
}

// The reasons' templates are filed under the context their
// KELVRA_TRANSLATE_NOOP names; names and the system's reasons stand as they
// are.
Phrase Say(const char *text)
{
    return {"SaveTarget", text};
}

// A refusal never fills resolved, so a caller may read that path only from a result whose problem
// is None.
SaveTarget Found(SaveTarget::Problem problem, Phrase reason)
{
    SaveTarget target;
    target.problem = problem;
    target.reason = std::move(reason);
    return target;
}

} // namespace

std::string FollowLinks(const std::string &path, int &error)
{
    error = 0;
    std::string current = path;
    // Each turn looks at current without following it. A missing entry ends the walk with no
    // error, which is how a link to a file yet to be made yields that file's path; anything that
    // is not a link is the answer.
    for (int links = 0;; ++links) {
        struct stat info = {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT)
                error = errno;
            return current;
        }
        if (!S_ISLNK(info.st_mode))
            return current;
        // After kMaxLinks links have been followed, the next link counts as a circle; a walk
        // through a→b→a would otherwise never end.
        if (links == kMaxLinks) {
            error = ELOOP;
            return current;
        }
        // A link's st_size is the length of its target; where it is reported as zero, PATH_MAX
        // bytes are offered instead. readlink writes no terminating null, so the string is cut to
        // the length it returns.
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX),
                           '\0');
        const ssize_t size = ::readlink(current.c_str(), target.data(), target.size());
        if (size < 0) {
            error = errno;
            return current;
        }
        target.resize(static_cast<std::size_t>(size));
        // A relative target is read from the link's own folder: a link /runs/today leading to
        // "day1.txt" continues as the folder of /runs/today, then "/", then day1.txt.
        if (target.empty() || target.front() != '/')
            target = FolderOf(current) + "/" + target;
        current = target;
    }
}

SaveTarget CheckSaveTarget(const std::string &fileName)
{
    using Problem = SaveTarget::Problem;
    // Control characters (every byte below 0x20, and 0x7F) are refused before the file system is
    // asked anything.
    for (const char ch : fileName) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F)
            return Found(
                Problem::ControlCharacter,
                Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "the name contains a control character")));
    }
    // An empty name, or one ending in a slash, can only name a folder.
    if (fileName.empty() || fileName.back() == '/')
        return Found(Problem::IsFolder,
                     Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "\"%1\" names a folder, not a file"))
                         .Arg(fileName));

    const std::string path = Absolute(fileName);
    if (path.size() >= PATH_MAX)
        return Found(
            Problem::PathTooLong,
            Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "the name is longer than the system allows")));

    int error = 0;
    const std::string resolved = FollowLinks(path, error);
    // Only a circle of links is reported here; any other error leaves resolved at the link that
    // could not be read, and the stat calls below report on that.
    if (error == ELOOP)
        return Found(Problem::LinkLoop, Phrase::Verbatim(path + ": " + Reason(ELOOP)));
    const std::string folder = FolderOf(resolved);
    const std::string name = NameOf(resolved);

    struct stat info = {};
    // ENOENT or ENOTDIR means a part of the folder's path is absent or not a folder, and
    // ENAMETOOLONG means a part is too long; anything else, such as EACCES, counts as a folder
    // that cannot be reached.
    if (::stat(folder.c_str(), &info) != 0) {
        const int folderError = errno;
        if (folderError == ENOENT || folderError == ENOTDIR)
            return Found(Problem::FolderMissing,
                         Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "the folder %1 does not exist"))
                             .Arg(folder));
        if (folderError == ENAMETOOLONG)
            return Found(
                Problem::NameTooLong,
                Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "a name in %1 is too long")).Arg(folder));
        return Found(
            Problem::FolderClosed,
            Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "the folder %1 cannot be reached (%2)"))
                .Arg(folder)
                .Arg(Reason(folderError)));
    }
    if (!S_ISDIR(info.st_mode))
        return Found(Problem::NotAFolder,
                     Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "%1 is not a folder")).Arg(folder));
    // Making, renaming and removing entries in the folder needs both write and search permission
    // on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return Found(
            Problem::FolderClosed,
            Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "the folder %1 cannot be written to (%2)"))
                .Arg(folder)
                .Arg(Reason(errno)));
    // pathconf gives -1 where there is no limit or it cannot tell. Only a positive limit is
    // enforced, and it applies to the last part's length in bytes.
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax > 0 && name.size() > static_cast<std::size_t>(nameMax))
        return Found(
            Problem::NameTooLong,
            Say(KELVRA_TRANSLATE_NOOP("SaveTarget",
                                      "the name %1 is longer than the folder %2 allows (%3 bytes)"))
                .Arg(name)
                .Arg(folder)
                .Arg(static_cast<long long>(nameMax)));

    // ENOENT here means a new file, which passes; any other failure to stat the target refuses it
    // as unreachable.
    if (::stat(resolved.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return Found(Problem::IsFolder,
                         Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "%1 is a folder, not a file"))
                             .Arg(resolved));
        if (!S_ISREG(info.st_mode))
            return Found(
                Problem::NotRegularFile,
                Say(KELVRA_TRANSLATE_NOOP(
                        "SaveTarget", "%1 is not an ordinary file (a device, a pipe or the like)"))
                    .Arg(resolved));
        // Root may write anything; a file whose permission bits allow no
        // writing at all is still meant to stay as it is.
        if ((info.st_mode & 0222) == 0 || ::access(resolved.c_str(), W_OK) != 0)
            return Found(
                Problem::ReadOnly,
                Say(KELVRA_TRANSLATE_NOOP("SaveTarget", "the file %1 is read-only")).Arg(resolved));
    } else if (errno != ENOENT) {
        return Found(Problem::FolderClosed, Phrase::Verbatim(resolved + ": " + Reason(errno)));
    }

    // The one path that carries resolved: problem stays None and reason stays empty.
    SaveTarget target;
    target.resolved = resolved;
    return target;
}

} // namespace kelvra
