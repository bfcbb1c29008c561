/*
 * Merges a parsed response file into a session in two phases, so that a file that cannot serve
 * leaves the session untouched. PrepareResponseFile reads the file, combines its counts with the
 * requested ones through MergeCounts, and refuses out-of-range results through CheckMergedCounts.
 * ApplyResponseFile then overwrites the session's counts and tables; it relies on the counts
 * having passed that check.
 */
#include "responsefile/responseload.h"

#include "model/session.h"
#include "model/translatable.h"

#include <algorithm>
#include <string>

namespace kelvra {

namespace {

// The found text gives the file's count and its sum with the requested one. For example, a file of
// 15 cars with 8 requested gives "15, which makes 23" against a maximum of 20.
ReadError RoomError(long long line, const char *what, int fileCount, int requested, int maximum)
{
    ReadError error;
    error.line = line;
    error.expected = Phrase("ReadError", what).Arg(requested).Arg(maximum);
    error.found = Phrase("ReadError", KELVRA_TRANSLATE_NOOP("ReadError", "%1, which makes %2"))
                      .Arg(fileCount)
                      .Arg(fileCount + requested);
    return error;
}

} // namespace

std::optional<ReadError> CheckMergedCounts(const ResponseFileContents &file,
                                           const MergedCounts &counts, int requestedSubjects,
                                           int requestedCars)
{
    if (counts.cars > Session::kMaxCars)
        return RoomError(file.carsLine,
                         KELVRA_TRANSLATE_NOOP("ReadError", "a number of cars that, added to the "
                                                            "%1 requested, makes at most %2"),
                         file.cars, requestedCars, Session::kMaxCars);
    if (counts.subjects > Session::kMaxSubjects)
        return RoomError(file.subjectsLine,
                         KELVRA_TRANSLATE_NOOP("ReadError", "a number of subjects that, added to "
                                                            "the %1 requested, makes at most %2"),
                         file.subjects, requestedSubjects, Session::kMaxSubjects);
    // Any other merged pair that MergedCountsFit rejects gets a general message naming both ranges
    // rather than a single header count.
    if (!MergedCountsFit(counts)) {
        ReadError error;
        error.expected = Phrase(
            "ReadError",
            KELVRA_TRANSLATE_NOOP("ReadError", "counts of 1 to 20 cars and 1 to 32767 subjects"));
        return error;
    }
    return std::nullopt;
}

PreparedResponseFile PrepareResponseFile(const std::string &fileName, FileMode mode,
                                         int requestedSubjects, int requestedCars,
                                         Identify identify)
{
    PreparedResponseFile prepared;
    ReadResult read = ReadResponseFile(fileName, identify);
    if (!read.ok) {
        prepared.error = std::move(read.error);
        return prepared;
    }
    const MergedCounts counts = MergeCounts(mode, requestedSubjects, requestedCars,
                                            read.contents.subjects, read.contents.cars);
    if (auto error = CheckMergedCounts(read.contents, counts, requestedSubjects, requestedCars)) {
        prepared.error = std::move(*error);
        return prepared;
    }
    prepared.ok = true;
    prepared.file = {std::move(read.contents), counts};
    return prepared;
}

void ApplyResponseFile(Session &session, ResponseFileContents &&file, const MergedCounts &counts)
{
    // These narrowing casts hold because CheckMergedCounts bounded the counts by kMaxCars and
    // kMaxSubjects, which the message gives as 20 and 32767.
    session.nSubjects_ = static_cast<std::int16_t>(counts.subjects);
    session.nCars_ = static_cast<std::int16_t>(counts.cars);

    // The file's subjects come first; its detail tables have the session's
    // shape, so they are taken over whole and extended.
    const auto slots = static_cast<std::size_t>(session.nSubjects()) + 1;
    std::vector<std::string> *from[] = {&file.subjName, &file.subjSurname, &file.subjJob,
                                        &file.subjAge};
    std::vector<std::string> *to[] = {&session.subjName_, &session.subjSurname_, &session.subjJob_,
                                      &session.subjAge_};
    // A detail table is moved over only if it has slot 0 plus one entry per file subject;
    // otherwise it starts empty. Either way it is then resized to the session's slots, so subjects
    // after the file's get empty strings. For example, 3 file subjects in a 5-subject session:
    // size 4 moved, then grown to 6.
    for (std::size_t i = 0; i < 4; ++i) {
        if (from[i]->size() == static_cast<std::size_t>(file.subjects) + 1)
            *to[i] = std::move(*from[i]);
        else
            to[i]->clear();
        to[i]->resize(slots);
    }

    // The answers too, when the file's table has the session's layout: the
    // same cars and criteria (the usual reopening, and every one of a large
    // file). Otherwise they are copied into a table of the session's shape.
    const bool whole = file.answers.size() == static_cast<std::size_t>(file.subjects) * file.cars *
                                                  (static_cast<std::size_t>(file.criteria) + 1);
    // Adopted as is only when car count and criteria match, so AnswerIndex gives the same cells,
    // and the file has no more subjects than the session.
    if (whole && file.cars == counts.cars && file.criteria == session.nCriteria() &&
        file.subjects <= counts.subjects) {
        session.AdoptAnswers(counts.subjects, counts.cars, std::move(file.answers));
    } else {
        AnswerTable answers(static_cast<std::size_t>(counts.subjects) * counts.cars *
                            (static_cast<std::size_t>(session.nCriteria()) + 1));
        // A table of unexpected size contributes no answers; the new table keeps only what its
        // construction gave it.
        if (whole) {
            const int subjects = std::min(file.subjects, counts.subjects);
            const int cars = std::min(file.cars, counts.cars);
            const int criteria = std::min(file.criteria, static_cast<int>(session.nCriteria()));
            // Only the overlap is copied, from index 1. For example, a file of 4 cars merged into
            // 3 copies cars 1 to 3 for each subject and criterion.
            for (int s = 1; s <= subjects; ++s)
                for (int c = 1; c <= cars; ++c)
                    for (int k = 1; k <= criteria; ++k)
                        answers[Session::AnswerIndex(s, c, k, counts.cars, session.nCriteria())] =
                            file.answer(s, c, k);
        }
        session.AdoptAnswers(counts.subjects, counts.cars, std::move(answers));
    }

    const int cars = std::min(file.cars, static_cast<int>(session.nCars()));
    // The size bound keeps a short carName table from being read past its end; index 0 is never
    // copied.
    for (int c = 1; c <= cars && c < static_cast<int>(file.carName.size()); ++c)
        session.carName_[c] = file.carName[c];
}

} // namespace kelvra
