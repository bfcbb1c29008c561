/*
 * Names, writes, reads and sets aside the recovery copy of a response file. The copy is written as
 * a companion with a closing session line and read back with its journal replayed on top. When it
 * is set aside under a time-stamped name, it is moved as it is if no journal line changed it, and
 * rewritten from the merged contents otherwise. Kept names are taken only where the name was seen
 * free, and they are shortened to the folder's limit.
 */
#include "responsefile/recoverycopy.h"

#include "responsefile/companions.h"
#include "responsefile/paths.h"
#include "responsefile/recoveryjournal.h"
#include "responsefile/responseload.h"

#include "model/session.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kelvra {

namespace {

// A name is taken, free, or cannot be told (a name too long, a folder
// that cannot be read): only "free" lets a name be used.
enum class NameState { Taken, Free, Unknown };

NameState StateOf(const std::string &path)
{
    struct stat info = {};
    // lstat is used, so a symbolic link, even one leading nowhere, counts as taken; any error
    // other than ENOENT leaves the name undecided.
    if (::lstat(path.c_str(), &info) == 0)
        return NameState::Taken;
    return errno == ENOENT ? NameState::Free : NameState::Unknown;
}

// Bounds the numbered names (-2, -3 and on) tried for a kept copy or journal.
constexpr int kMaxKeptNames = 1000;

// path with the part of its name before the last `marker` shortened as far
// as the folder's limit on names needs (never in the middle of a character),
// so that a kept file is never left without a name.
std::string FitName(const std::string &path, std::string_view marker)
{
    const PathParts parts = SplitPath(path);
    std::string name = parts.name;
    const long nameMax = ::pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
    // When pathconf gives no limit, 255 bytes is assumed.
    const std::size_t limit = nameMax > 0 ? static_cast<std::size_t>(nameMax) : 255;
    if (name.size() <= limit)
        return path;
    std::size_t end = name.rfind(marker);
    if (end == std::string::npos)
        end = name.size();
    const std::size_t excess = name.size() - limit;
    if (excess >= end)
        return path; // nothing left to shorten: the name cannot fit
    // Example: with a limit of 255 and a 300-byte name whose marker starts at byte 200, excess is
    // 45, so bytes 155 to 199 go and the marker and everything after it stay.
    std::size_t cut = end - excess;
    // A cut that lands on a continuation byte moves back to that character's lead byte, leaving
    // the name a little under the limit.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    name.erase(cut, end - cut);
    return parts.folder + name;
}

// Moves from to a name that must not exist: an existing file there is never
// replaced. Empty on success, else the system's reason.
std::string MoveToFreeName(const std::string &from, const std::string &to)
{
    // A hard link never replaces an existing name, unlike a rename.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return {};
    }
    const int linkError = errno;
    // Only the errors that say the file system has no hard links fall back to rename; an existing
    // target or any other error is returned as the reason.
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP)
        return std::generic_category().message(linkError);
    // A file system without hard links: check, then rename.
    if (StateOf(to) != NameState::Free)
        return std::generic_category().message(EEXIST);
    if (::rename(from.c_str(), to.c_str()) != 0)
        return std::generic_category().message(errno);
    return {};
}

// A kept copy is a response file for anything that opens it: the last line
// of a recovery copy, which names its session, is cut off.
void DropSessionLine(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info = {};
    char tail[128];
    // A second name on the same file, such as the old one still linked, would be cut too, so only
    // a file with a single link is changed.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1) {
        const off_t start = std::max<off_t>(0, info.st_size - off_t(sizeof tail));
        const ssize_t got = ::pread(fd, tail, sizeof tail, start);
        if (got > 0) {
            const std::string_view end(tail, static_cast<std::size_t>(got));
            // The search starts before the final newline so that it finds the newline ending the
            // previous line. Example: a 10-byte tail is searched from byte 8, and a newline at
            // byte 1 puts the last line at byte 2; the file is cut just after that newline. A last
            // line that does not fit in the tail is left as it is.
            const std::size_t line = end.rfind('\n', end.size() >= 2 ? end.size() - 2 : 0);
            if (end.back() == '\n' && line != std::string_view::npos &&
                end.substr(line + 1, kSessionLinePrefix.size()) == kSessionLinePrefix &&
                ::ftruncate(fd, start + off_t(line + 1)) == 0)
                ::fsync(fd);
        }
    }
    ::close(fd);
}

} // namespace

std::string RecoveryCopyPath(const std::string &responseFile)
{
    const PathParts parts = SplitPath(responseFile);
    // Example: "data/r.txt" gives "data/.r.txt.kelvra-recovery", a hidden name in the same folder.
    return parts.folder + "." + parts.name + ".kelvra-recovery";
}

std::string DiscardedCopyPath(const std::string &responseFile)
{
    const PathParts parts = SplitPath(responseFile);
    return parts.folder + "." + parts.name + ".kelvra-discarded";
}

SaveResult WriteRecoveryCopy(const Session &snapshot, const SessionSetup &setup,
                             std::string_view decimalSeparator, const std::string &copyPath,
                             const FileOps &ops, const std::string &sessionId)
{
    SessionSetup target = setup;
    target.fileName = copyPath;
    const std::string lastLine =
        sessionId.empty() ? std::string() : std::string(kSessionLinePrefix) + sessionId + "\n";
    return SaveCompanion(snapshot, target, decimalSeparator, ops, lastLine);
}

RecoveredSession ReadRecoveryCopy(const std::string &copyPath, const std::string &journalPath)
{
    RecoveredSession recovered;
    // A link or any other entry is refused without being read; a missing copy goes on to
    // ReadResponseFile.
    if (EntryAt(copyPath) == Entry::Other) {
        recovered.error.systemReason =
            copyPath + " is a link or not an ordinary file; it has been left alone";
        return recovered;
    }
    ReadResult read = ReadResponseFile(copyPath, Identify::No, SessionLine::Accepted);
    if (!read.ok) {
        recovered.error = std::move(read.error);
        return recovered;
    }
    // A recovered session keeps the site and date its operator typed.
    recovered.site = read.contents.site;
    recovered.date = read.contents.date;
    recovered.contents = std::move(read.contents);
    if (!journalPath.empty()) {
        // The journal is replayed onto the copy's contents; the count of applied lines and the
        // foreign flag later decide how KeepRecovery keeps them.
        const Replay replay = ReplayJournal(journalPath, recovered.contents);
        recovered.journalLines = replay.applied;
        recovered.journalForeign = replay.foreign;
    }
    recovered.ok = true;
    return recovered;
}

int CompleteCells(const ResponseFileContents &contents)
{
    int complete = 0;
    for (int s = 1; s <= contents.subjects; ++s) {
        for (int c = 1; c <= contents.cars; ++c) {
            // With no criteria, no cell counts as complete. Otherwise a cell is complete when
            // every criterion has a nonzero answer, and the scan stops at the first zero.
            bool all = contents.criteria > 0;
            for (int k = 1; k <= contents.criteria && all; ++k)
                all = contents.answer(s, c, k) != 0;
            complete += all ? 1 : 0;
        }
    }
    return complete;
}

std::string KeptCopyPath(const std::string &responseFile, std::time_t written, const char *what)
{
    const PathParts parts = SplitPath(responseFile);
    const std::size_t dot = parts.name.rfind('.');
    // A dot at the start marks a hidden name, not an extension, so ".r" keeps no extension.
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? parts.name.substr(0, dot) : parts.name;
    const std::string extension = hasExtension ? parts.name.substr(dot) : std::string();

    std::tm local = {};
    ::localtime_r(&written, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    const std::string base = parts.folder + stem + "-" + what + "-" + stamp;
    const std::string marker = std::string("-") + what + "-";
    // Example: "r.txt" with what "recovered" gives "r-recovered-YYYYMMDD-HHMMSS.txt" in local
    // time, then "-2" before ".txt" and so on while names are taken.
    std::string candidate = FitName(base + extension, marker);
    for (int n = 2; n <= kMaxKeptNames; ++n) {
        switch (StateOf(candidate)) {
        case NameState::Free:
            return candidate;
        // A name whose state cannot be told ends the search with an empty result, as does running
        // out of numbers.
        case NameState::Unknown:
            return {};
        case NameState::Taken:
            break;
        }
        candidate = FitName(base + "-" + std::to_string(n) + extension, marker);
    }
    return {};
}

std::string KeepRecovery(const RecoveredSession &recovered, const std::string &copyPath,
                         const std::string &journalPath, const std::string &keptPath)
{
    // No journal line changed the copy, so the copy itself is moved. A foreign journal goes beside
    // it through KeepJournal, and one that is not foreign is removed.
    if (recovered.journalLines == 0) {
        std::string error = KeepRecoveryCopy(copyPath, keptPath);
        if (error.empty() && !journalPath.empty() &&
            (!recovered.journalForeign || !KeepJournal(journalPath, keptPath).empty()))
            ::unlink(journalPath.c_str());
        return error;
    }
    // Otherwise the merged contents are written afresh, so the name is checked free first; the
    // copy and the journal are removed only after that save succeeds.
    if (StateOf(keptPath) != NameState::Free)
        return std::generic_category().message(EEXIST);
    Session session;
    SessionSetup setup;
    setup.site = recovered.site;
    setup.date = recovered.date;
    setup.subjects = std::to_string(recovered.contents.subjects);
    setup.cars = std::to_string(recovered.contents.cars);
    setup.fileName = keptPath;
    session.Begin(setup);
    ResponseFileContents contents = recovered.contents;
    ApplyResponseFile(session, std::move(contents),
                      {recovered.contents.subjects, recovered.contents.cars});
    const SaveResult kept = SaveCompanion(session, setup, ".", FileOps{});
    if (!kept.ok)
        return kept.error;
    ::unlink(copyPath.c_str());
    ::unlink(journalPath.c_str());
    return {};
}

std::string KeepRecoveryCopy(const std::string &copyPath, const std::string &keptPath)
{
    std::string error = MoveToFreeName(copyPath, keptPath);
    if (error.empty())
        DropSessionLine(keptPath);
    return error;
}

std::string KeptJournalPath(const std::string &keptPath)
{
    const std::string name = NameOf(keptPath);
    // The marker lets FitName shorten the stem before it. Example: "r-recovered-STAMP.txt" gives
    // "r-recovered-STAMP.txt.journal".
    const std::string_view marker =
        name.rfind("-discarded-") != std::string::npos ? "-discarded-" : "-recovered-";
    return FitName(keptPath + ".journal", marker);
}

std::string KeepJournal(const std::string &journalPath, const std::string &keptPath)
{
    const std::string first = KeptJournalPath(keptPath);
    std::string candidate = first;
    // The first free name among the journal name and its numbered forms is used; when none is
    // free, the message for EEXIST is returned.
    for (int n = 2; n <= kMaxKeptNames; ++n) {
        if (StateOf(candidate) == NameState::Free)
            return MoveToFreeName(journalPath, candidate);
        candidate = first + "-" + std::to_string(n);
    }
    return std::generic_category().message(EEXIST);
}

} // namespace kelvra
