#pragma once

// The core's model: the session, the answer steps and the scoring, in
// standard C++ with no Qt.
//
// May call: the standard library only (and, for the large tables, the C
// library's heap settings and page advice). Must not touch: files, windows.
// Who writes a Session: Session::Begin (through the session starter, the
// command line, tests and benchmarks), AnswerSteps (while a questionnaire is
// open) and ApplyResponseFile, and no one else can: its data are private,
// read through const accessors. Scores are a value returned by
// ComputeScores.

#include "model/largetable.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvra {

enum class FileMode { Overwrite, Append };

// What the operator entered in the identification window, exactly as typed.
struct SessionSetup
{
    std::string site;
    std::string date;
    std::string subjects; // requested number of subjects, as text
    std::string cars;     // requested number of cars, as text
    FileMode mode = FileMode::Overwrite;
    std::string fileName;
};

struct MergedCounts;
struct ResponseFileContents;
class Session;
void ApplyResponseFile(Session &session, ResponseFileContents &&file, const MergedCounts &counts);

// The state of one listening test. One object lives for the whole run: the
// fixed-size tables (car names, criteria, scale values, weights) carry over
// from one session to the next, while the counts and the tables sized by them
// are set afresh whenever a questionnaire loads.
//
// Everyone reads it; only the model's steps write it: Begin (and the steps
// it takes), ApplyResponseFile and AnswerSteps. The tests' and benchmarks'
// SessionBuilder (tests/support/) is the one writer besides them.
class Session
{
public:
    static constexpr int kMaxCars = 20;
    static constexpr int kMaxSubjects = 32767;
    static constexpr int kFixedSlots = 21; // indices 0 to 20

    using FixedNames = std::array<std::string, kFixedSlots>;
    using ScaleTable =
        std::array<std::array<float, kFixedSlots>, kFixedSlots>; // [answer][criterion]
    using Weights = std::array<float, kFixedSlots>;
    using Details = std::vector<std::string>; // slots 0 to the allocated subjects

    std::int16_t nCars() const { return nCars_; }
    std::int16_t nSubjects() const { return nSubjects_; }
    std::int16_t nCriteria() const { return nCriteria_; }

    const std::string &carName(int c) const { return carName_[slot(c)]; }
    const std::string &criterionName(int k) const { return criterionName_[slot(k)]; }
    float scaleValue(int a, int k) const { return scaleValue_[slot(a)][slot(k)]; }
    float criterionWeight(int k) const { return criterionWeight_[slot(k)]; }
    const ScaleTable &scaleValues() const { return scaleValue_; }
    const Weights &criterionWeights() const { return criterionWeight_; }

    const std::string &subjName(int s) const { return subjName_[detail(s)]; }
    const std::string &subjSurname(int s) const { return subjSurname_[detail(s)]; }
    const std::string &subjJob(int s) const { return subjJob_[detail(s)]; }
    const std::string &subjAge(int s) const { return subjAge_[detail(s)]; }
    const Details &subjNames() const { return subjName_; }
    const Details &subjSurnames() const { return subjSurname_; }
    const Details &subjJobs() const { return subjJob_; }
    const Details &subjAges() const { return subjAge_; }

    std::int16_t answers(int s, int c, int k) const { return answers_[answerIndex(s, c, k)]; }
    // The answers of subject s for car c side by side: element k is
    // answers(s, c, k), for k from 0 to nCriteria.
    const std::int16_t *cellAnswers(int s, int c) const { return &answers_[answerIndex(s, c, 0)]; }

    // Starts a session for what the identification window holds: the
    // criteria, then the counts from the requested texts, then the tables
    // sized by them, empty, and the default names of cars 1 and 2. The
    // caller makes sure the counts are in range. A session begun on a
    // response file then takes the file's contents (ApplyResponseFile).
    void Begin(const SessionSetup &setup);

    int allocatedSubjects() const { return allocSubjects_; }
    int allocatedCars() const { return allocCars_; }

    // Where answer k (0 to criteria; slot 0 unused) of subject s for car c
    // lies in a table of `cars` cars: one subject after another, each car's
    // slots together.
    static std::size_t AnswerIndex(int s, int c, int k, int cars, int criteria)
    {
        return (static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(cars) +
                static_cast<std::size_t>(c - 1)) *
                   static_cast<std::size_t>(criteria + 1) +
               static_cast<std::size_t>(k);
    }

private:
    friend class AnswerSteps;
    friend void ApplyResponseFile(Session &session, ResponseFileContents &&file,
                                  const MergedCounts &counts);
    friend class SessionBuilder;

    // The steps Begin takes, in its order.
    // The criterion names, scale rows and weights, then nCriteria = 6.
    void SetupCriteria();
    // nCars, then nSubjects, from the requested texts (leading number, rounded
    // half to even). The caller makes sure they are in range.
    void CountsFromSetup(const SessionSetup &setup);
    // Allocates the tables sized by the counts, all empty or 0.
    void AllocateTables();
    // Same shapes for other extents (a file may hold more subjects than the
    // session keeps).
    void AllocateTables(int subjects, int cars);
    // Cars 1 and 2 are named "Kovra" and "Dunel", except those among the
    // first namedCars, whose names a response file gave.
    void SetDefaultCarNames(int namedCars = 0);

    // Takes over an answers table filled elsewhere in the layout of
    // AnswerIndex for `cars` cars and the session's criteria (a response
    // file read straight into it), sized for its first subjects; the rest,
    // up to `subjects`, are added empty. The details tables are the caller's
    // to size. Saves a large session a second table and a copy of every
    // answer.
    void AdoptAnswers(int subjects, int cars, AnswerTable &&answers);

    std::int16_t &answerAt(int s, int c, int k) { return answers_[answerIndex(s, c, k)]; }

    static std::size_t slot(int i)
    {
        assert(i >= 0 && i < kFixedSlots);
        return static_cast<std::size_t>(i);
    }
    std::size_t detail(int s) const
    {
        assert(s >= 0 && static_cast<std::size_t>(s) < subjName_.size());
        return static_cast<std::size_t>(s);
    }
    std::size_t answerIndex(int s, int c, int k) const
    {
        assert(s >= 1 && s <= allocSubjects_ && c >= 1 && c <= allocCars_ && k >= 0 &&
               k <= allocCriteria_);
        return AnswerIndex(s, c, k, allocCars_, allocCriteria_);
    }

    std::int16_t nCars_ = 0;
    std::int16_t nSubjects_ = 0;
    std::int16_t nCriteria_ = 0;

    FixedNames carName_;
    FixedNames criterionName_;
    ScaleTable scaleValue_{};
    Weights criterionWeight_{};

    Details subjName_;
    Details subjSurname_;
    Details subjJob_;
    Details subjAge_;

    int allocSubjects_ = 0;
    int allocCars_ = 0;
    int allocCriteria_ = 0;
    AnswerTable answers_;
};

} // namespace kelvra
