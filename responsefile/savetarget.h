#pragma once

#include "model/phrase.h"

#include <string>

namespace kelvra {

// What stands in the way of saving a response file under a name, found before
// anything is written: a name the operator could not have meant, a folder that
// is missing or closed, or an existing entry that is not an ordinary writable
// file. Symbolic links count as the file they lead to, also when that file
// does not exist yet.
struct SaveTarget
{
    enum class Problem {
        None,
        ControlCharacter,
        PathTooLong,
        NameTooLong,
        FolderMissing,
        NotAFolder,
        FolderClosed, // cannot be reached or written to
        LinkLoop,
        IsFolder,
        NotRegularFile,
        ReadOnly,
    };

    Problem problem = Problem::None;
    // For the operator: what is wrong, naming the folder or file concerned
    // ("the folder /data/runs does not exist"); empty when nothing is.
    Phrase reason;
    // The file that saving writes: the name made absolute, with symbolic links
    // of its last part followed.
    std::string resolved;

    bool ok() const { return problem == Problem::None; }
};

SaveTarget CheckSaveTarget(const std::string &fileName);

// The file a symbolic link leads to, link after link, also when it does not
// exist; a path that is not a link is returned unchanged. Sets error to
// ELOOP for a circle of links and to lstat's error when a link cannot be
// read.
std::string FollowLinks(const std::string &path, int &error);

} // namespace kelvra
