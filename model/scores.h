#pragma once

#include "model/largetable.h"

#include <cstddef>
#include <vector>

namespace kelvra {

// The consistency-weighted scores of a session, as ComputeScores returns
// them: a plain value that whoever shows, prints or writes the scores keeps
// for itself, so that computing them never changes the session.
struct Scores
{
    int cars = 0;
    int criteria = 0;
    int subjects = 0;

    // Car c on criterion k, both from 1.
    float carScore(int c, int k) const
    {
        return carScores[static_cast<std::size_t>(c - 1) * criteria + (k - 1)];
    }
    float carTotal(int c) const { return carTotals[static_cast<std::size_t>(c - 1)]; }
    // How well subject s's overall judgement of car c agrees with the
    // weighted mean of the other criteria: 5 minus the distance between them
    // (so at most 5), 0 when none of the other criteria counted.
    float consistencyWeight(int s, int c) const
    {
        return consistency[static_cast<std::size_t>(s - 1) * cars + (c - 1)];
    }

    std::vector<float> carScores; // cars x criteria
    std::vector<float> carTotals; // cars
    // subjects x cars: 2.6 MB at the largest, fresh for every scoring, so
    // on huge pages (see LargeTableAllocator).
    std::vector<float, LargeTableAllocator<float>> consistency;
};

} // namespace kelvra
