#pragma once

// The least any scoring could cost: one plain pass over the same answers,
// each read once and summed. The baseline of the scoring figures, in every
// process that scores.

#include "model/session.h"

#include <chrono>

inline double PlainPassMilliseconds(const kelvra::Session &session, long long &checksum)
{
    const auto start = std::chrono::steady_clock::now();
    long long sum = 0;
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= session.nCriteria(); ++k)
                sum += session.answers(s, c, k);
    checksum += sum;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
