#include "model/scoring.h"

#include "model/criteria.h"
#include "model/session.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

// Every score must come out bit for bit the same on every machine and in every
// build, so each operation below is a single float operation stored into a
// float before the next one uses it, in a fixed order and grouping. The core is
// compiled without contraction, so no product and sum fuse into one rounding.

namespace kelvra {

namespace {

// The value of an answer on criterion k. Only answers above 0 count at all.
// Rows 6 to 20 of scaleValue hold 0, so such answers count with value 0 and
// their criterion's full weight. An answer above 20 (only a hand-altered
// response file can hold one) has no row in scaleValue; it is treated exactly
// like 6 to 20, value 0 and full weight, so that no value ever reads outside
// the table. Negative answers give 0 too, but they never count (see Counts).
float ValueOf(const Session &session, int answer, int k)
{
    if (answer < 1 || answer >= Session::kFixedSlots)
        return 0.0f;
    return session.scaleValue[static_cast<std::size_t>(answer)][static_cast<std::size_t>(k)];
}

bool Counts(int answer)
{
    return answer > 0;
}

// A table indexed from 0 to rows and 0 to columns; index 0 is never used, but
// keeping it lets the indices match the session's own numbering.
class WorkTable
{
public:
    WorkTable(int rows, int columns)
        : columns_(static_cast<std::size_t>(columns) + 1),
          cells_((static_cast<std::size_t>(rows) + 1) * columns_, 0.0f)
    {
    }
    float &operator()(int row, int column)
    {
        return cells_[static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(column)];
    }

private:
    std::size_t columns_;
    std::vector<float> cells_;
};

} // namespace

Scores ComputeScores(const Session &session)
{
    const int nCars = session.nCars;
    const int nSubjects = session.nSubjects;
    const int nCriteria = session.nCriteria;

    // The car sums are gathered here rather than in the session's tables and
    // stored at the end: every sum still receives the same additions in the
    // same order, only without going through the session's accessors for each
    // of the millions of terms of a large session.
    Scores scores;
    scores.cars = nCars;
    scores.criteria = nCriteria;
    scores.subjects = nSubjects;
    scores.consistency.assign(static_cast<std::size_t>(std::max(nSubjects, 0)) *
                                  static_cast<std::size_t>(std::max(nCars, 0)),
                              0.0f);
    scores.carScores.assign(static_cast<std::size_t>(std::max(nCars, 0)) *
                                static_cast<std::size_t>(std::max(nCriteria, 0)),
                            0.0f);
    scores.carTotals.assign(static_cast<std::size_t>(std::max(nCars, 0)), 0.0f);
    WorkTable scoreWeightSum(nCars, nCriteria);
    std::vector<float> totalWeightSum(static_cast<std::size_t>(nCars) + 1, 0.0f);
    WorkTable scoreSum(nCars, nCriteria);
    std::vector<float> totalSum(static_cast<std::size_t>(nCars) + 1, 0.0f);
    // The answers of the current subject, read once for both phases; a value
    // of -1 marks an answer that does not count.
    WorkTable value(nCars, nCriteria);

    // A copy the compiler can keep apart from the tables written below.
    const std::array<float, Session::kFixedSlots> cw = session.criterionWeight;

    for (int s = 1; s <= nSubjects; ++s) {
        float *subjectWeight = scores.consistency.data() + static_cast<std::size_t>(s - 1) * nCars;
        for (int c = 1; c <= nCars; ++c)
            for (int k = 1; k <= nCriteria; ++k) {
                const int answer = session.answers(s, c, k);
                value(c, k) = Counts(answer) ? ValueOf(session, answer, k) : -1.0f;
            }

        // How far the subject's overall judgement of the car (the last
        // criterion) agrees with the weighted mean of the other criteria.
        for (int c = 1; c <= nCars; ++c) {
            subjectWeight[c - 1] = 0.0f;
            float weightedSum = 0.0f;
            float weightSum = 0.0f;
            for (int k = 1; k <= nCriteria - 1; ++k) {
                const float v = value(c, k);
                if (v < 0.0f)
                    continue;
                const float term = v * cw[k];
                weightedSum = weightedSum + term;
                weightSum = weightSum + cw[k];
            }
            if (weightSum > 0.0f) {
                const float mean = weightedSum / weightSum;
                // An unanswered last criterion has the value 0.
                const float last = std::max(value(c, nCriteria), 0.0f);
                const float difference = mean - last;
                const float distance = std::fabs(difference);
                subjectWeight[c - 1] = 5.0f - distance;
            }
        }

        for (int c = 1; c <= nCars; ++c) {
            const float w = subjectWeight[c - 1];
            float total = totalSum[c];
            float totalWeight = totalWeightSum[c];
            for (int k = 1; k <= nCriteria; ++k) {
                const float v = value(c, k);
                if (v < 0.0f)
                    continue;
                const float weightedValue = v * cw[k];
                const float totalTerm = weightedValue * w;
                total = total + totalTerm;
                const float weightTerm = w * cw[k];
                totalWeight = totalWeight + weightTerm;
                const float scoreTerm = v * w;
                scoreSum(c, k) = scoreSum(c, k) + scoreTerm;
                scoreWeightSum(c, k) = scoreWeightSum(c, k) + w;
            }
            totalSum[c] = total;
            totalWeightSum[c] = totalWeight;
        }
    }

    // Means of values 1 to 5 are stretched onto 1 to 9. A car or criterion
    // that nothing counted for keeps its exact 0.
    for (int c = 1; c <= nCars; ++c) {
        float total = totalSum[c];
        if (totalWeightSum[c] > 0.0f) {
            total = total / totalWeightSum[c];
            const float offset = total - 1.0f;
            const float stretched = offset * 2.0f;
            total = 1.0f + stretched;
        }
        scores.carTotals[static_cast<std::size_t>(c - 1)] = total;
        for (int k = 1; k <= nCriteria; ++k) {
            float score = scoreSum(c, k);
            if (totalWeightSum[c] > 0.0f && scoreWeightSum(c, k) > 0.0f) {
                score = score / scoreWeightSum(c, k);
                const float offset = score - 1.0f;
                const float stretched = offset * 2.0f;
                score = 1.0f + stretched;
            }
            scores.carScores[static_cast<std::size_t>(c - 1) * nCriteria + (k - 1)] = score;
        }
    }
    return scores;
}

} // namespace kelvra
