#pragma once

// A session that is still open is copied, after every change, to a recovery
// copy beside its response file: the same format as a save, under a hidden
// name, replaced as a save replaces the response file. A program that dies
// leaves the copy behind, and the next session begun on that file offers it.
// A normal end of the session removes it.

#include "responsefile/fileops.h"
#include "responsefile/responsereader.h"
#include "responsefile/responsewriter.h"

#include <ctime>
#include <string>
#include <string_view>

namespace kelvra {

class Session;
struct SessionSetup;

// The recovery copy of a response file: ".NAME.kelvra-recovery" in the
// file's folder.
std::string RecoveryCopyPath(const std::string &responseFile);

// The last session on the file that was left without saving, kept so that a
// mistaken "No" costs nothing: ".NAME.kelvra-discarded", replaced by the
// next one.
std::string DiscardedCopyPath(const std::string &responseFile);

// Writes the session to the recovery copy named by copyPath, in the response
// file format followed by a line naming the session (sessionId, if any). The
// session is a snapshot that the copy may change: the scores of its result
// section are computed into it. A copy that cannot be written leaves the
// previous one as it was.
SaveResult WriteRecoveryCopy(const Session &snapshot, const SessionSetup &setup,
                             std::string_view decimalSeparator, const std::string &copyPath,
                             const FileOps &ops = {}, const std::string &sessionId = {});

// What a recovery copy holds: everything a response file gives a session,
// and the site and date of its header, which a session started from the copy
// takes over.
struct RecoveredSession
{
    bool ok = false;
    long long journalLines = 0;    // changes replayed over the copy
    bool journalForeign = false;   // a journal lay beside it that another snapshot began
    ResponseFileContents contents; // when ok
    std::string site;              // UTF-8
    std::string date;
    ReadError error; // when not ok
};
// The copy at copyPath, with the journal at journalPath (if any) replayed
// over it when it belongs to the copy's session.
RecoveredSession ReadRecoveryCopy(const std::string &copyPath, const std::string &journalPath = {});

// Keeps what a recovery copy and its journal hold under keptPath, a file in
// the response file format, and removes both: a copy alone is moved there,
// one with journal lines is written out whole from recovered. Empty on
// success, else the system's reason; nothing is removed then.
std::string KeepRecovery(const RecoveredSession &recovered, const std::string &copyPath,
                         const std::string &journalPath, const std::string &keptPath);

// The number of cells of the contents whose answers are all given.
int CompleteCells(const ResponseFileContents &contents);

// A name for keeping a recovery copy that is not taken: "NAME-recovered-
// YYYYMMDD-HHMMSS.EXT" beside the response file, dated by when the copy was
// written (local time), with "-2", "-3" ... added when that name is taken;
// NAME is shortened where the whole would not fit the folder's limit on
// names. Empty when no free name is found among the first thousand, or when
// the folder cannot tell whether a name is free.
std::string KeptCopyPath(const std::string &responseFile, std::time_t written,
                         const char *what = "recovered");

// Moves the copy to keptPath, which must not exist: an existing file there is
// never replaced. The kept file is a response file: the line naming the
// session goes. Empty on success, else the system's reason.
std::string KeepRecoveryCopy(const std::string &copyPath, const std::string &keptPath);

// Where a journal is kept beside the copy kept as keptPath: its name with
// ".journal" added, the part before "-recovered-" (or "-discarded-")
// shortened as far as the folder's limit on names needs.
std::string KeptJournalPath(const std::string &keptPath);

// Moves a journal that cannot be replayed out of the way of the session's
// next one, to KeptJournalPath(keptPath), or the first free name after it.
// Empty on success, else the system's reason.
std::string KeepJournal(const std::string &journalPath, const std::string &keptPath);

} // namespace kelvra
