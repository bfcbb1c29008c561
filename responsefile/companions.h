#pragma once

// The files a session keeps beside its response file (the lock, the
// recovery copy, the record of where the session began, kept copies) and
// the rules they follow: their names must fit the folder, they are never
// reached through a symbolic link planted in their place, and the program's
// own stale temporaries are cleared away.

#include "model/phrase.h"
#include <cstdint>
#include <optional>

#include <string>
#include <string_view>

struct stat;

namespace kelvra {

// The one name of the file a response file name leads to: the folder with
// its links resolved and the last part's links followed, so that every
// alias of a file (a link to it, a path through a linked folder) gives the
// same name, and with it the same lock and companions.
std::string CanonicalName(const std::string &responseFile);

// Why the companions of a response file could not all be named in its
// folder (the name leaves too little room under the folder's limit); empty
// when they can.
Phrase CompanionNamesProblem(const std::string &responseFile);

// Whether path names a regular file, nothing, or something else: a companion
// that is a symbolic link or not a regular file is left alone.
enum class Entry { Missing, RegularFile, Other, Unknown };
Entry EntryAt(const std::string &path);

// What a response file was when a session began on its name: enough to tell
// later whether it has been written since.
struct FileIdentity
{
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // modification time, ns since the epoch
    std::uint64_t contentHash = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of the file a name leads to now (links followed, as saving
// follows them). Empty when it cannot be read; exists is false when there is
// no file.
std::optional<FileIdentity> IdentifyFile(const std::string &path);
// The identity of a file from its status and the ContentHash of its bytes
// (a reader that went through them all has it at no further cost).
FileIdentity IdentityOf(const struct stat &info, std::uint64_t contentHash);

// ".NAME.kelvra-origin": where the session on NAME began.
std::string OriginPath(const std::string &responseFile);
// The record's text: a first line naming it, then the identity's numbers.
std::string OriginText(const FileIdentity &identity);
// Writes the identity there, durably, never through a link. Empty on
// success, else the reason.
std::string WriteOrigin(const std::string &originPath, const FileIdentity &identity);
// Nothing when there is no such record or it cannot be read.
std::optional<FileIdentity> ReadOrigin(const std::string &originPath);
// The identity in a record's text; nothing for a text that OriginText
// would not write (numbers may have leading zeros).
std::optional<FileIdentity> ParseOrigin(std::string_view text);

// Removes this program's temporaries (".kelvra-save-*") in the folder that
// are older than a minute and that no live program holds. Returns how many
// went.
int RemoveStaleTemporaries(const std::string &folder);

} // namespace kelvra
