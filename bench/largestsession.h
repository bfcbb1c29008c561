#pragma once

// What the benchmarks share: the median of a series of runs, and the largest
// session the program accepts with every detail and answer given.

#include "model/session.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Names, details and an answer from 1 to 5 in every cell of the session's
// counts, the same pattern in every benchmark.
inline void FillEveryAnswer(kelvra::Session &session)
{
    for (int c = 1; c <= session.nCars; ++c)
        session.carName[c] = "Car " + std::to_string(c);
    for (int s = 1; s <= session.nSubjects; ++s) {
        session.subjName[s] = "Name " + std::to_string(s);
        session.subjSurname[s] = "Surname";
        session.subjJob[s] = "Listener";
        session.subjAge[s] = std::to_string(20 + s % 50);
        for (int c = 1; c <= session.nCars; ++c)
            for (int k = 1; k <= session.nCriteria; ++k)
                session.answers(s, c, k) = static_cast<std::int16_t>(1 + (s * 7 + c * 3 + k) % 5);
    }
}

// 20 cars x 32767 subjects, every answer given.
inline void FillLargestSession(kelvra::Session &session)
{
    kelvra::SessionSetup setup;
    setup.subjects = std::to_string(kelvra::Session::kMaxSubjects);
    setup.cars = std::to_string(kelvra::Session::kMaxCars);
    session.Begin(setup);
    FillEveryAnswer(session);
}
