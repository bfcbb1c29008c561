/*
 * Builds the constructor's lookup tables once from the session, so that fillCar reads each
 * criterion weight and answer value by index instead of asking the session per answer.
 */
#include "analysis/listenershares.h"

#include "model/scores.h"
#include "model/session.h"

#include <algorithm>

namespace kelvra {

ListenerShares::ListenerShares(const Session &session, const Scores &scores)
    : session_(session), scores_(scores), cars_(session.nCars()), criteria_(session.nCriteria())
{
    // One row more than criteria, so criterion k sits at index k; row 0 stays zero.
    const std::size_t rows = static_cast<std::size_t>(std::max(criteria_, 0)) + 1;
    criterionWeights_.assign(rows, 0.0);
    // Slots 0 and kAnswers are never written and stay 0, which is the value fillCar reads for its
    // clamped out-of-range answers.
    values_.assign(rows * kValueRow, 0.0);
    for (int k = 1; k <= criteria_; ++k) {
        const auto criterion = static_cast<std::size_t>(k);
        criterionWeights_[criterion] = static_cast<double>(session.criterionWeight(k));
        // Answers 1 to 20; only answers above 0 count.
        for (int a = 1; a < kAnswers; ++a)
            values_[criterion * kValueRow + static_cast<std::size_t>(a)] =
                static_cast<double>(session.scaleValue(a, k));
    }
}

} // namespace kelvra
