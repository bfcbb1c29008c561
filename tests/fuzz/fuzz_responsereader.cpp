// libFuzzer target: any bytes given to the response file reader. Besides the
// sanitizers' findings, an accepted file must hold what the reader promises,
// and applying it to a session in either mode must stay inside the tables.

#include "model/mergecounts.h"
#include "model/session.h"
#include "responsefile/responseload.h"
#include "responsefile/responsereader.h"
#include "tests/support/sessionbuilder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// An abort is what the fuzzer records as a failing input.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Holds an accepted file to its promised shape: counts within the Session limits, six criteria,
// subject tables with one slot per subject plus slot 0, and seven answer slots per subject and car
// (slot 0 and six criteria). No answer may be above 20.
void CheckContents(const kelvra::ResponseFileContents &file)
{
    Require(file.cars >= 1 && file.cars <= kelvra::Session::kMaxCars);
    Require(file.subjects >= 1 && file.subjects <= kelvra::Session::kMaxSubjects);
    Require(file.criteria == 6);
    const auto slots = static_cast<std::size_t>(file.subjects) + 1;
    Require(file.subjName.size() == slots && file.subjSurname.size() == slots &&
            file.subjJob.size() == slots && file.subjAge.size() == slots);
    Require(file.carName.size() == static_cast<std::size_t>(file.cars) + 1);
    Require(file.answers.size() == static_cast<std::size_t>(file.subjects) * file.cars * 7);
    for (const std::int16_t answer : file.answers)
        Require(answer <= 20);
}

// Merges the file's counts with a session's counts for the mode. CheckMergedCounts, which returns
// a value only on a problem, must agree with MergedCountsFit. Only a fitting merge is applied, to
// a session begun with the merged counts.
void Apply(const kelvra::ResponseFileContents &read, kelvra::FileMode mode, int subjects, int cars)
{
    const kelvra::MergedCounts counts =
        kelvra::MergeCounts(mode, subjects, cars, read.subjects, read.cars);
    const bool fits = !kelvra::CheckMergedCounts(read, counts, subjects, cars).has_value();
    Require(fits == kelvra::MergedCountsFit(counts));
    if (!fits)
        return;
    kelvra::Session session;
    kelvra::SessionBuilder(session).begin(counts.subjects, counts.cars);
    kelvra::ResponseFileContents copy = read;
    kelvra::ApplyResponseFile(session, std::move(copy), counts);
    Require(session.nSubjects() == counts.subjects && session.nCars() == counts.cars);
    Require(session.subjNames().size() == static_cast<std::size_t>(counts.subjects) + 1);
    // The file's first cell and its last cell, at the file's own subject, car and criterion 6,
    // must read back in the session unchanged.
    Require(session.answers(1, 1, 1) == read.answer(1, 1, 1));
    Require(session.answers(read.subjects, read.cars, 6) ==
            read.answer(read.subjects, read.cars, 6));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const kelvra::ReadResult result =
        kelvra::ReadResponseBytes(std::string_view(reinterpret_cast<const char *>(data), size));
    // A rejection must say what was expected and point at a line numbered from 1.
    if (!result.ok) {
        Require(!result.error.expected.Empty());
        Require(result.error.line >= 1);
        return 0;
    }
    CheckContents(result.contents);
    // Overwrite is tried on a 1 by 1 session, and Append on a session with the file's subject
    // count and three cars.
    Apply(result.contents, kelvra::FileMode::Overwrite, 1, 1);
    Apply(result.contents, kelvra::FileMode::Append, result.contents.subjects, 3);
    return 0;
}
