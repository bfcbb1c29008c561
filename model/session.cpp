/*
 * Fills a Session in the order Begin sets. The criteria come first, because the answer table's
 * stride depends on nCriteria_. Then come the counts, then the tables they size, then the default
 * car names. AllocateTables and AdoptAnswers both set the allocated extents that answerIndex
 * checks and lays out by.
 */
#include "model/session.h"

#include "model/criteria.h"
#include "model/numbers.h"

#include <algorithm>
#include <utility>

namespace kelvra {

namespace {

std::int16_t toCount(double value)
{
    // Clamps before the cast, so an out-of-range request saturates: 40000.0 becomes 32767.
    return static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
}

} // namespace

void Session::Begin(const SessionSetup &setup)
{
    SetupCriteria();
    CountsFromSetup(setup);
    AllocateTables();
    SetDefaultCarNames();
}

void Session::SetupCriteria()
{
    for (std::size_t i = 0; i < kCriteria.size(); ++i) {
        const Criterion &criterion = kCriteria[i];
        const int k = static_cast<int>(i) + 1;
        criterionName_[k] = std::string(criterion.leftPole) + " - " + criterion.rightPole;
        // An upward criterion keeps the answer as its value; otherwise the scale runs backwards,
        // so answer 2 is worth 4.
        for (int a = 1; a <= 5; ++a)
            scaleValue_[a][k] = static_cast<float>(criterion.upward ? a : 6 - a);
        criterionWeight_[k] = criterion.weight;
    }
    nCriteria_ = static_cast<std::int16_t>(kCriteria.size());
}

void Session::CountsFromSetup(const SessionSetup &setup)
{
    nCars_ = toCount(RequestedCount(setup.cars));
    nSubjects_ = toCount(RequestedCount(setup.subjects));
}

void Session::AllocateTables()
{
    AllocateTables(nSubjects_, nCars_);
}

void Session::AllocateTables(int subjects, int cars)
{
    allocSubjects_ = std::max(subjects, 0);
    allocCars_ = std::max(cars, 0);
    allocCriteria_ = std::max<int>(nCriteria_, 0);
    const std::size_t subjectSlots = static_cast<std::size_t>(allocSubjects_) + 1;
    subjName_.assign(subjectSlots, std::string());
    subjSurname_.assign(subjectSlots, std::string());
    subjJob_.assign(subjectSlots, std::string());
    subjAge_.assign(subjectSlots, std::string());
    // Criterion slot 0 is counted too: 10 subjects, 2 cars and 6 criteria take 10 × 2 × 7 = 140
    // entries.
    answers_.assign(static_cast<std::size_t>(allocSubjects_) * allocCars_ * (allocCriteria_ + 1),
                    0);
}

void Session::AdoptAnswers(int subjects, int cars, AnswerTable &&answers)
{
    allocSubjects_ = std::max(subjects, 0);
    allocCars_ = std::max(cars, 0);
    allocCriteria_ = std::max<int>(nCriteria_, 0);
    answers_ = std::move(answers);
    // Subjects beyond what the adopted table covers get zeros.
    answers_.resize(static_cast<std::size_t>(allocSubjects_) * allocCars_ * (allocCriteria_ + 1),
                    0);
}

void Session::SetDefaultCarNames(int namedCars)
{
    // With namedCars 1, car 1 keeps the name the file gave and only car 2 is named here.
    if (namedCars < 1)
        carName_[1] = "Kovra";
    if (namedCars < 2)
        carName_[2] = "Dunel";
}

} // namespace kelvra
