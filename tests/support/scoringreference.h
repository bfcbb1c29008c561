#pragma once

// The scores computed the plainest way, as the scoring tests compare them.

#include "model/scores.h"
#include "model/session.h"

#include <cmath>
#include <cstddef>
#include <vector>

// A result's totals, then its scores, then its consistency weights, in one
// table that QCOMPARE can hold against another.
inline std::vector<float> ResultTables(const kelvra::Scores &result)
{
    std::vector<float> tables = result.carTotals;
    tables.insert(tables.end(), result.carScores.begin(), result.carScores.end());
    tables.insert(tables.end(), result.consistency.begin(), result.consistency.end());
    return tables;
}

// The scores computed the plainest way, one car at a time and one float
// operation per statement, in the order the scoring promises: each car's
// sums receive the subjects in turn, and within a subject the criteria in
// turn. Answers above 20 count with value 0; answers of 0 and below do not
// count.
inline std::vector<float> OneCarAtATime(const kelvra::Session &session)
{
    const int cars = session.nCars(), subjects = session.nSubjects(),
              criteria = session.nCriteria();
    std::vector<float> totals(cars), scores(std::size_t(cars) * criteria),
        weights(std::size_t(subjects) * cars);
    for (int c = 1; c <= cars; ++c) {
        std::vector<float> sum(criteria + 1, 0.0f), weightSum(criteria + 1, 0.0f);
        float total = 0.0f, totalWeight = 0.0f;
        for (int s = 1; s <= subjects; ++s) {
            auto value = [&](int k) {
                const int a = session.answers(s, c, k);
                return a >= 1 && a <= 20 ? session.scaleValue(a, k) : 0.0f;
            };
            auto counts = [&](int k) { return session.answers(s, c, k) > 0; };
            float weighted = 0.0f, weightOfThem = 0.0f, w = 0.0f;
            for (int k = 1; k < criteria; ++k)
                if (counts(k)) {
                    const float term = value(k) * session.criterionWeight(k);
                    weighted = weighted + term;
                    weightOfThem = weightOfThem + session.criterionWeight(k);
                }
            if (weightOfThem > 0.0f) {
                const float mean = weighted / weightOfThem;
                const float difference = mean - value(criteria);
                w = 5.0f - std::fabs(difference);
            }
            weights[std::size_t(s - 1) * cars + (c - 1)] = w;
            for (int k = 1; k <= criteria; ++k)
                if (counts(k)) {
                    const float weightedValue = value(k) * session.criterionWeight(k);
                    const float totalTerm = weightedValue * w;
                    total = total + totalTerm;
                    const float weightTerm = w * session.criterionWeight(k);
                    totalWeight = totalWeight + weightTerm;
                    const float scoreTerm = value(k) * w;
                    sum[k] = sum[k] + scoreTerm;
                    weightSum[k] = weightSum[k] + w;
                }
        }
        auto stretch = [](float mean) {
            const float offset = mean - 1.0f;
            const float stretched = offset * 2.0f;
            return 1.0f + stretched;
        };
        totals[c - 1] = totalWeight > 0.0f ? stretch(total / totalWeight) : total;
        for (int k = 1; k <= criteria; ++k)
            scores[std::size_t(c - 1) * criteria + (k - 1)] =
                totalWeight > 0.0f && weightSum[k] > 0.0f ? stretch(sum[k] / weightSum[k]) : sum[k];
    }
    std::vector<float> tables = totals;
    tables.insert(tables.end(), scores.begin(), scores.end());
    tables.insert(tables.end(), weights.begin(), weights.end());
    return tables;
}
