#pragma once

// The response file: its writer and reader, the safe replacement of a file,
// the session's lock and recovery copies, in standard C++ and POSIX.
//
// May call: the model (a const Session to write; ApplyResponseFile fills a
// session from a file read). Must not touch: windows, Qt.

#include <string>
#include <string_view>

namespace kelvra {

class Session;
struct SessionSetup;
struct FileOps;

struct SaveResult
{
    bool ok = false;
    std::string error; // the system's reason when ok is false
};

// Writes the session to the response file named in the setup, byte for byte
// in the response file format, with the scores that ComputeScores gives for
// its answers in the result section. The file is written under a temporary
// name and put in place only when complete: on failure an existing file is
// left untouched.
SaveResult SaveResponses(const Session &session, const SessionSetup &setup,
                         std::string_view decimalSeparator);
SaveResult SaveResponses(const Session &session, const SessionSetup &setup,
                         std::string_view decimalSeparator, const FileOps &ops);
// The same for a companion file, which is never written through a link;
// lastLine (with its line end) follows the result section.
SaveResult SaveCompanion(const Session &session, const SessionSetup &setup,
                         std::string_view decimalSeparator, const FileOps &ops,
                         std::string_view lastLine = {});

} // namespace kelvra
