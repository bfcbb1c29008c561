#pragma once

// The tests' and benchmarks' one way to set up a session by hand. A Session
// is written only by the model's steps; this is the one writer besides
// them, a friend of Session that tests and benchmarks alone include. It
// begins a session through Session::Begin, as "OK - Begin!" does, and then
// puts in what a test needs: answers, details and car names, and, for the
// scoring's own tests, shapes no step makes (a table laid out for more cars
// than are scored, a scale row of the test's choosing).

#include "model/session.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace kelvra {

class SessionBuilder
{
public:
    explicit SessionBuilder(Session &session) : session_(session) {}

    // Session::Begin for these counts, as the identification window would
    // hand them over (cars 1 and 2 take their default names).
    SessionBuilder &begin(int subjects, int cars)
    {
        SessionSetup setup;
        setup.subjects = std::to_string(subjects);
        setup.cars = std::to_string(cars);
        return begin(setup);
    }
    SessionBuilder &begin(const SessionSetup &setup)
    {
        session_.Begin(setup);
        return *this;
    }

    SessionBuilder &answer(int s, int c, int k, int value)
    {
        session_.answerAt(s, c, k) = static_cast<std::int16_t>(value);
        return *this;
    }
    // Criteria 1 to 6 of subject s for car c, in order.
    SessionBuilder &answers(int s, int c, std::initializer_list<int> values)
    {
        int k = 1;
        for (int value : values)
            answer(s, c, k++, value);
        return *this;
    }
    // Every answer of subjects 1 to nSubjects, cars 1 to nCars, criteria 1
    // to nCriteria: value(s, c, k).
    template <typename Value> SessionBuilder &fill(Value value)
    {
        for (int s = 1; s <= session_.nSubjects(); ++s)
            for (int c = 1; c <= session_.nCars(); ++c)
                for (int k = 1; k <= session_.nCriteria(); ++k)
                    answer(s, c, k, value(s, c, k));
        return *this;
    }

    SessionBuilder &carName(int c, std::string name)
    {
        session_.carName_[static_cast<std::size_t>(c)] = std::move(name);
        return *this;
    }
    SessionBuilder &subjName(int s, std::string text)
    {
        session_.subjName_[static_cast<std::size_t>(s)] = std::move(text);
        return *this;
    }
    SessionBuilder &subjSurname(int s, std::string text)
    {
        session_.subjSurname_[static_cast<std::size_t>(s)] = std::move(text);
        return *this;
    }
    SessionBuilder &subjJob(int s, std::string text)
    {
        session_.subjJob_[static_cast<std::size_t>(s)] = std::move(text);
        return *this;
    }
    SessionBuilder &subjAge(int s, std::string text)
    {
        session_.subjAge_[static_cast<std::size_t>(s)] = std::move(text);
        return *this;
    }
    // A subject's four details at once.
    SessionBuilder &details(int s, std::string name, std::string surname, std::string job,
                            std::string age)
    {
        return subjName(s, std::move(name))
            .subjSurname(s, std::move(surname))
            .subjJob(s, std::move(job))
            .subjAge(s, std::move(age));
    }

    // The scoring's own tests: an answers table laid out for allocatedCars
    // cars, of which the first cars are scored, as no step leaves it; and
    // a value of the scale where the criteria set none.
    SessionBuilder &layout(int subjects, int cars, int allocatedCars)
    {
        session_.SetupCriteria();
        session_.nSubjects_ = static_cast<std::int16_t>(subjects);
        session_.AllocateTables(subjects, allocatedCars);
        session_.nCars_ = static_cast<std::int16_t>(cars);
        return *this;
    }
    SessionBuilder &scaleValue(int a, int k, float value)
    {
        session_.scaleValue_[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)] = value;
        return *this;
    }

private:
    Session &session_;
};

// The scoring's worked example: two subjects, two cars, the answers of
// criteria 1 to 6 below; the scores the tests check it against are worked
// out by hand. Subject 2 leaves answers out, and answers car 2 only overall.
inline constexpr std::array<std::array<std::array<int, 6>, 2>, 2> kWorkedExampleAnswers{{
    {{{1, 4, 2, 1, 5, 2}, {3, 3, 3, 3, 3, 3}}},
    {{{2, 0, 3, 2, 4, 0}, {0, 0, 0, 0, 0, 5}}},
}};

// The worked example begun for `subjects` subjects and `cars` cars (2 and 2
// make it exactly): the example's answers in subjects 1 and 2 and cars 1
// and 2, as far as the session has them; everything else unanswered.
inline Session WorkedExample(int subjects = 2, int cars = 2)
{
    Session session;
    SessionBuilder build(session);
    build.begin(subjects, cars);
    for (int s = 1; s <= 2 && s <= subjects; ++s)
        for (int c = 1; c <= 2 && c <= cars; ++c)
            for (int k = 1; k <= 6; ++k)
                build.answer(
                    s, c, k,
                    kWorkedExampleAnswers[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(
                        c - 1)][static_cast<std::size_t>(k - 1)]);
    return session;
}

} // namespace kelvra
