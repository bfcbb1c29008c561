#include "model/scoring.h"

#include "model/criteria.h"
#include "model/session.h"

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

bool Counts(int answer) { return answer > 0; }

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
        return cells_[static_cast<std::size_t>(row) * columns_ +
                      static_cast<std::size_t>(column)];
    }

private:
    std::size_t columns_;
    std::vector<float> cells_;
};

} // namespace

void ComputeScores(Session &session)
{
    const int nCars = session.nCars;
    const int nSubjects = session.nSubjects;
    const int nCriteria = session.nCriteria;
    auto &cw = session.criterionWeight;

    WorkTable subjectWeight(nCars, nSubjects);
    WorkTable scoreWeightSum(nCars, nCriteria);
    std::vector<float> totalWeightSum(static_cast<std::size_t>(nCars) + 1, 0.0f);

    for (int c = 1; c <= nCars; ++c) {
        session.carTotal(c) = 0.0f;
        for (int k = 1; k <= nCriteria; ++k) {
            session.carScore(c, k) = 0.0f;
            scoreWeightSum(c, k) = 0.0f;
        }
        totalWeightSum[c] = 0.0f;
    }

    for (std::size_t i = 0; i < kCriteria.size(); ++i)
        cw[i + 1] = kCriteria[i].weight;

    for (int s = 1; s <= nSubjects; ++s) {
        // How far the subject's overall judgement of the car (the last
        // criterion) agrees with the weighted mean of the other criteria.
        for (int c = 1; c <= nCars; ++c) {
            subjectWeight(c, s) = 0.0f;
            float weightedSum = 0.0f;
            float weightSum = 0.0f;
            for (int k = 1; k <= nCriteria - 1; ++k) {
                const int answer = session.answers(s, c, k);
                if (!Counts(answer))
                    continue;
                const float term = ValueOf(session, answer, k) * cw[k];
                weightedSum = weightedSum + term;
                weightSum = weightSum + cw[k];
            }
            if (weightSum > 0.0f) {
                const float mean = weightedSum / weightSum;
                const float last = ValueOf(session, session.answers(s, c, nCriteria), nCriteria);
                const float difference = mean - last;
                const float distance = std::fabs(difference);
                subjectWeight(c, s) = 5.0f - distance;
            }
        }

        for (int c = 1; c <= nCars; ++c) {
            const float w = subjectWeight(c, s);
            for (int k = 1; k <= nCriteria; ++k) {
                const int answer = session.answers(s, c, k);
                if (!Counts(answer))
                    continue;
                const float v = ValueOf(session, answer, k);
                const float weightedValue = v * cw[k];
                const float totalTerm = weightedValue * w;
                session.carTotal(c) = session.carTotal(c) + totalTerm;
                const float weightTerm = w * cw[k];
                totalWeightSum[c] = totalWeightSum[c] + weightTerm;
                const float scoreTerm = v * w;
                session.carScore(c, k) = session.carScore(c, k) + scoreTerm;
                scoreWeightSum(c, k) = scoreWeightSum(c, k) + w;
            }
        }
    }

    // Means of values 1 to 5 are stretched onto 1 to 9. A car or criterion
    // that nothing counted for keeps its exact 0.
    for (int c = 1; c <= nCars; ++c) {
        if (!(totalWeightSum[c] > 0.0f))
            continue;
        float &total = session.carTotal(c);
        total = total / totalWeightSum[c];
        const float totalOffset = total - 1.0f;
        const float totalStretched = totalOffset * 2.0f;
        total = 1.0f + totalStretched;
        for (int k = 1; k <= nCriteria; ++k) {
            if (!(scoreWeightSum(c, k) > 0.0f))
                continue;
            float &score = session.carScore(c, k);
            score = score / scoreWeightSum(c, k);
            const float offset = score - 1.0f;
            const float stretched = offset * 2.0f;
            score = 1.0f + stretched;
        }
    }
}

} // namespace kelvra
