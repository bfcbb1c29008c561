#pragma once

#include "model/mergecounts.h"
#include "responsefile/responsereader.h"

#include <optional>

namespace kelvra {

class Session;

// A file read and merged, ready to be applied.
struct LoadedResponseFile
{
    ResponseFileContents contents;
    MergedCounts counts;
};

struct PreparedResponseFile
{
    bool ok = false;
    LoadedResponseFile file; // when ok
    ReadError error;         // when not ok
};

// Starting a session from a response file takes three steps, so that a file
// that cannot serve changes nothing:
//   1. ReadResponseFile parses the file into ResponseFileContents;
//   2. MergeCounts gives the session's counts, and CheckMergedCounts refuses
//      counts that leave a session's ranges;
//   3. ApplyResponseFile fills the session.

// An error naming the header line of the file's count that cannot be merged
// with the requested one (in Append mode the sums may exceed 20 cars or
// 32767 subjects), or nothing when the merged counts make a session.
std::optional<ReadError> CheckMergedCounts(const ResponseFileContents &file,
                                           const MergedCounts &counts, int requestedSubjects,
                                           int requestedCars);

// Steps 1 and 2 together, for the requested counts (each 1 to its maximum).
// A session started on the file records what the file was (its origin);
// the command line's printing forms, which save nothing, skip that with
// Identify::No and ask for 1 subject and 1 car in Overwrite mode, which
// keeps the file's own counts.
PreparedResponseFile PrepareResponseFile(const std::string &fileName, FileMode mode,
                                         int requestedSubjects, int requestedCars,
                                         Identify identify = Identify::Yes);

// Sets the session's counts to the merged ones, allocates the tables sized by
// them anew, and puts the file's subjects and cars first: details, answers and
// the names of cars 1 to the file's car count. Everything else is empty. The
// counts must have passed CheckMergedCounts.
void ApplyResponseFile(Session &session, ResponseFileContents &&file, const MergedCounts &counts);

} // namespace kelvra
