/*
 * Computes a session's counts from the requested counts and a file's counts, and checks the result
 * against the session limits.
 */
#include "model/mergecounts.h"

#include <algorithm>

namespace kelvra {

MergedCounts MergeCounts(FileMode mode, int requestedSubjects, int requestedCars, int fileSubjects,
                         int fileCars)
{
    if (mode == FileMode::Overwrite)
        return {std::max(requestedSubjects, fileSubjects), std::max(requestedCars, fileCars)};
    // Requesting 10 subjects and 3 cars on a file with 4 subjects and 3 cars gives 14 subjects and
    // 3 cars.
    if (fileCars == requestedCars)
        return {requestedSubjects + fileSubjects, requestedCars};
    if (fileSubjects == requestedSubjects)
        return {requestedSubjects, requestedCars + fileCars};
    return {requestedSubjects + fileSubjects, requestedCars + fileCars};
}

bool MergedCountsFit(const MergedCounts &counts)
{
    return counts.subjects >= 1 && counts.subjects <= Session::kMaxSubjects && counts.cars >= 1 &&
           counts.cars <= Session::kMaxCars;
}

} // namespace kelvra
