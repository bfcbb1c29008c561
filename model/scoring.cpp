#include "model/scoring.h"

#include "model/criteria.h"
#include "model/scoringpaths.h"
#include "model/session.h"
#include "model/targetclones.h"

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

// The cars of one subject are computed side by side, each car in its own
// lane of a vector: every lane performs exactly the operations a car alone
// would, in the same order, and an answer that does not count leaves its
// lane's sums as they were (a selection, not an addition of 0). A vector
// holds eight cars: one AVX2 instruction on processors that have it (the
// scoring is compiled for both, and the loader picks), two SSE instructions
// on the others. Either way each lane gets the same single IEEE operation.
using Floats = float __attribute__((vector_size(32)));
constexpr int kWidth = 8;
constexpr int kVectors = (Session::kMaxCars + kWidth - 1) / kWidth;

// Where an answer's value is found in a criterion's row of values: answers
// that do not count (0 and below) at 0, answers 1 to 20 at their own place,
// and answers above 20 (only a hand-altered response file can hold one) at
// 21, which holds 0 like rows 6 to 20 of scaleValue: such answers count with
// value 0 and their criterion's full weight, and no value is ever read
// outside the table.
constexpr int kNotCounted = 0;
constexpr int kAboveTable = Session::kFixedSlots;

int ValueIndex(int answer)
{
    static_assert(kNotCounted == 0 && kAboveTable == Session::kFixedSlots);
    return std::clamp(answer, kNotCounted, kAboveTable);
}

// One float per car.
struct Lanes
{
    Floats v[kVectors];
};

} // namespace

Scores EmptyScores(const Session &session)
{
    const int nCars = session.nCars();
    const int nSubjects = session.nSubjects();
    const int nCriteria = std::clamp<int>(session.nCriteria(), 0, Session::kFixedSlots - 1);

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
    return scores;
}

// Means of values 1 to 5 are stretched onto 1 to 9. A car or criterion that
// nothing counted for keeps its exact 0.
void StoreCarMeans(Scores &scores, int c, float total, float totalWeight, const float *scoreSum,
                   const float *scoreWeightSum)
{
    if (totalWeight > 0.0f) {
        total = total / totalWeight;
        const float offset = total - 1.0f;
        const float stretched = offset * 2.0f;
        total = 1.0f + stretched;
    }
    scores.carTotals[static_cast<std::size_t>(c - 1)] = total;
    for (int k = 1; k <= scores.criteria; ++k) {
        float score = scoreSum[k];
        const float scoreWeight = scoreWeightSum[k];
        if (totalWeight > 0.0f && scoreWeight > 0.0f) {
            score = score / scoreWeight;
            const float offset = score - 1.0f;
            const float stretched = offset * 2.0f;
            score = 1.0f + stretched;
        }
        scores.carScores[static_cast<std::size_t>(c - 1) * scores.criteria + (k - 1)] = score;
    }
}

KELVRA_TARGET_CLONES Scores ComputeScoresPortable(const Session &session)
{
    Scores scores = EmptyScores(session);
    const int nCars = scores.cars;
    const int nSubjects = scores.subjects;
    const int nCriteria = scores.criteria;
    if (nCars < 1 || nCars > Session::kMaxCars || nSubjects < 1)
        return scores;

    // Each criterion's values by ValueIndex; -1 marks an answer that does
    // not count.
    float valueOf[Session::kFixedSlots][Session::kFixedSlots + 1];
    const std::array<float, Session::kFixedSlots> cw = session.criterionWeights();
    for (int k = 1; k <= nCriteria; ++k) {
        valueOf[k][kNotCounted] = -1.0f;
        for (int a = 1; a < Session::kFixedSlots; ++a)
            valueOf[k][a] = session.scaleValue(a, k);
        valueOf[k][kAboveTable] = 0.0f;
    }

    // The running sums of every car, kept together across the subjects:
    // per criterion, the weighted values and the weights; per car, the
    // weighted total and its weights.
    Lanes scoreSum[Session::kFixedSlots] = {};
    Lanes scoreWeightSum[Session::kFixedSlots] = {};
    Lanes totalSum = {};
    Lanes totalWeightSum = {};

    // The current subject's values; lanes past the cars never count.
    Lanes value[Session::kFixedSlots];
    for (auto &row : value)
        for (Floats &v : row.v)
            v = Floats{} - 1.0f;

    const Floats zero = {};
    const int usedVectors = (nCars + kWidth - 1) / kWidth;
    const std::array<std::int16_t, Session::kFixedSlots> noAnswers = {};
    for (int s = 1; s <= nSubjects; ++s) {
        // Built a vector of cars at a time in registers: writing lanes one
        // by one into memory and reading them back as a vector stalls the
        // processor on every vector. Lanes past the cars read a cell with
        // no answers.
        const std::int16_t *cell[kVectors * kWidth];
        for (int c = 1; c <= nCars; ++c)
            cell[c - 1] = session.cellAnswers(s, c);
        std::fill(cell + nCars, std::end(cell), noAnswers.data());
        for (int i = 0; i < usedVectors; ++i) {
            const std::int16_t *const *car = cell + i * kWidth;
            for (int k = 1; k <= nCriteria; ++k) {
                const float *row = valueOf[k];
                auto at = [&](int j) { return row[ValueIndex(car[j][k])]; };
                value[k].v[i] = Floats{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
            }
        }

        // How far the subject's overall judgement of each car (the last
        // criterion) agrees with the weighted mean of the other criteria.
        Lanes w;
        for (int i = 0; i < kVectors; ++i) {
            Floats weightedSum = zero;
            Floats weightSum = zero;
            for (int k = 1; k <= nCriteria - 1; ++k) {
                const float weight = cw[static_cast<std::size_t>(k)];
                const Floats v = value[k].v[i];
                const Floats term = v * weight;
                const Floats withTerm = weightedSum + term;
                const Floats withWeight = weightSum + weight;
                weightedSum = v >= zero ? withTerm : weightedSum;
                weightSum = v >= zero ? withWeight : weightSum;
            }
            // A lane where nothing counted divides by 1 instead of 0, then
            // takes the weight 0, as the car alone would.
            const auto counted = weightSum > zero;
            const Floats mean = weightedSum / (counted ? weightSum : zero + 1.0f);
            // An unanswered last criterion has the value 0.
            const Floats lastValue = value[nCriteria].v[i];
            const Floats last = lastValue < zero ? zero : lastValue;
            const Floats difference = mean - last;
            const Floats distance = difference < zero ? -difference : difference;
            const Floats weight = 5.0f - distance;
            w.v[i] = counted ? weight : zero;
        }
        float *subjectWeight = scores.consistency.data() + static_cast<std::size_t>(s - 1) * nCars;
        for (int c = 0; c < nCars; ++c)
            subjectWeight[c] = w.v[c / kWidth][c % kWidth];

        for (int k = 1; k <= nCriteria; ++k) {
            const float weight = cw[static_cast<std::size_t>(k)];
            for (int i = 0; i < kVectors; ++i) {
                const Floats v = value[k].v[i];
                const auto counts = v >= zero;
                const Floats weightedValue = v * weight;
                const Floats totalTerm = weightedValue * w.v[i];
                const Floats total = totalSum.v[i] + totalTerm;
                const Floats weightTerm = w.v[i] * weight;
                const Floats totalWeight = totalWeightSum.v[i] + weightTerm;
                const Floats scoreTerm = v * w.v[i];
                const Floats score = scoreSum[k].v[i] + scoreTerm;
                const Floats scoreWeight = scoreWeightSum[k].v[i] + w.v[i];
                totalSum.v[i] = counts ? total : totalSum.v[i];
                totalWeightSum.v[i] = counts ? totalWeight : totalWeightSum.v[i];
                scoreSum[k].v[i] = counts ? score : scoreSum[k].v[i];
                scoreWeightSum[k].v[i] = counts ? scoreWeight : scoreWeightSum[k].v[i];
            }
        }
    }

    auto lane = [](const Lanes &lanes, int c) {
        return lanes.v[(c - 1) / kWidth][(c - 1) % kWidth];
    };
    for (int c = 1; c <= nCars; ++c) {
        float sum[Session::kFixedSlots] = {};
        float weightSum[Session::kFixedSlots] = {};
        for (int k = 1; k <= nCriteria; ++k) {
            sum[k] = lane(scoreSum[k], c);
            weightSum[k] = lane(scoreWeightSum[k], c);
        }
        StoreCarMeans(scores, c, lane(totalSum, c), lane(totalWeightSum, c), sum, weightSum);
    }
    return scores;
}

// Sixteen cars to a vector where the processor and the session allow it,
// the portable way elsewhere: the same bits either way.
Scores ComputeScores(const Session &session)
{
    Scores scores;
    if (ComputeScoresAvx512(session, scores))
        return scores;
    return ComputeScoresPortable(session);
}

} // namespace kelvra
