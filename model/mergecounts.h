#pragma once

#include "model/session.h"

namespace kelvra {

// The counts of a session begun on an existing response file.
struct MergedCounts
{
    int subjects = 0;
    int cars = 0;
    friend bool operator==(const MergedCounts &, const MergedCounts &) = default;
};

// Merges the requested counts with a file's car count and subject count. The
// file's subjects and cars always come first.
// - Overwrite: the session is as large as the file or as requested, whichever
//   is larger, in each count. (A file with more subjects than requested keeps
//   all of them: dropping the surplus would lose them at the next save.)
// - Append: when the file's car count equals the requested one, the requested
//   subjects are added after the file's; otherwise, when its subject count
//   equals the requested one, the requested cars are added; otherwise both.
// The result may lie outside the ranges of a session: see MergedCountsFit.
MergedCounts MergeCounts(FileMode mode, int requestedSubjects, int requestedCars, int fileSubjects,
                         int fileCars);

// Whether merged counts make a session: 1 to 20 cars, 1 to 32767 subjects.
bool MergedCountsFit(const MergedCounts &counts);

} // namespace kelvra
