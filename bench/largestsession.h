#pragma once

// What the benchmarks share: the median of a series of runs, and the largest
// session the program accepts with every detail and answer given.

#include "model/session.h"
#include "tests/support/sessionbuilder.h"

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
    kelvra::SessionBuilder build(session);
    for (int c = 1; c <= session.nCars(); ++c)
        build.carName(c, "Car " + std::to_string(c));
    for (int s = 1; s <= session.nSubjects(); ++s)
        build.details(s, "Name " + std::to_string(s), "Surname", "Listener",
                      std::to_string(20 + s % 50));
    build.fill([](int s, int c, int k) { return 1 + (s * 7 + c * 3 + k) % 5; });
}

// 20 cars x 32767 subjects, every answer given.
inline void FillLargestSession(kelvra::Session &session)
{
    kelvra::SessionBuilder(session).begin(kelvra::Session::kMaxSubjects, kelvra::Session::kMaxCars);
    FillEveryAnswer(session);
}
