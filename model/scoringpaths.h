#pragma once

// The ways ComputeScores can take. Each gives the same scores bit for bit;
// ComputeScores takes the fastest one the processor and the session allow.
// Only the scoring and its tests call these.

#include "model/scores.h"

namespace kelvra {

class Session;

// Scores sized for the session, every entry 0: what every way starts from,
// and the result when there is nothing to score.
Scores EmptyScores(const Session &session);

// Any processor, any session.
Scores ComputeScoresPortable(const Session &session);

// Whether this processor has the AVX-512 instructions ComputeScoresAvx512
// uses.
bool Avx512Available();

// Sixteen cars in a vector, on processors with AVX-512 (foundation and
// words), for sessions of the usual shape: six criteria, the answers of a
// subject's cars side by side, values 0 or above for answers 1 to 5 and 0
// for answers 6 to 20. Otherwise, or on other processors, it returns false
// and leaves `scores` alone.
bool ComputeScoresAvx512(const Session &session, Scores &scores);

// Step 5 for car c, once the sums over every subject are taken: the
// total's and each criterion's mean, stretched from 1 to 5 onto 1 to 9.
// scoreSum and scoreWeightSum are indexed by criterion from 1.
void StoreCarMeans(Scores &scores, int c, float total, float totalWeight, const float *scoreSum,
                   const float *scoreWeightSum);

} // namespace kelvra
