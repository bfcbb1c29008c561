#pragma once

// The core's model: the session, the answer steps and the scoring, in
// standard C++ with no Qt.
//
// May call: the standard library only (and, for the large tables, the C
// library's heap settings and page advice). Must not touch: files, windows.
// Who writes a Session: Session::Begin (through the session starter, the
// command line, tests and benchmarks), AnswerSteps (while a questionnaire is
// open) and ApplyResponseFile; everyone else takes it const, and scores are
// a value returned by ComputeScores.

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

// The state of one listening test. One object lives for the whole run: the
// fixed-size tables (car names, criteria, scale values, weights) carry over
// from one session to the next, while the counts and the tables sized by them
// are set afresh whenever a questionnaire loads.
class Session
{
public:
    static constexpr int kMaxCars = 20;
    static constexpr int kMaxSubjects = 32767;
    static constexpr int kFixedSlots = 21; // indices 0 to 20

    std::int16_t nCars = 0;
    std::int16_t nSubjects = 0;
    std::int16_t nCriteria = 0;

    std::array<std::string, kFixedSlots> carName;
    std::array<std::string, kFixedSlots> criterionName;
    std::array<std::array<float, kFixedSlots>, kFixedSlots> scaleValue{}; // [answer][criterion]
    std::array<float, kFixedSlots> criterionWeight{};

    std::vector<std::string> subjName; // slots 0 to the allocated subjects
    std::vector<std::string> subjSurname;
    std::vector<std::string> subjJob;
    std::vector<std::string> subjAge;

    std::int16_t &answers(int s, int c, int k) { return answers_[answerIndex(s, c, k)]; }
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
    std::size_t answerIndex(int s, int c, int k) const
    {
        assert(s >= 1 && s <= allocSubjects_ && c >= 1 && c <= allocCars_ && k >= 0 &&
               k <= allocCriteria_);
        return AnswerIndex(s, c, k, allocCars_, allocCriteria_);
    }

    int allocSubjects_ = 0;
    int allocCars_ = 0;
    int allocCriteria_ = 0;
    AnswerTable answers_;
};

} // namespace kelvra
