#include "analysis/listenershares.h"

#include "model/scores.h"
#include "model/session.h"

#include <algorithm>

namespace kelvra {

ListenerShares::ListenerShares(const Session &session, const Scores &scores)
    : session_(session), scores_(scores), cars_(session.nCars), criteria_(session.nCriteria)
{
    static_assert(kAnswers == Session::kFixedSlots);
    const std::size_t rows = static_cast<std::size_t>(std::max(criteria_, 0)) + 1;
    criterionWeights_.assign(rows, 0.0);
    values_.assign(rows * kAnswers, 0.0);
    for (int k = 1; k <= criteria_; ++k) {
        const auto criterion = static_cast<std::size_t>(k);
        criterionWeights_[criterion] = static_cast<double>(session.criterionWeight[criterion]);
        // As the scoring reads an answer: only answers above 0 count, and
        // those without a row of their own in the scale (above 20) count
        // with value 0.
        for (int a = 1; a < kAnswers; ++a)
            values_[criterion * kAnswers + static_cast<std::size_t>(a)] =
                static_cast<double>(session.scaleValue[static_cast<std::size_t>(a)][criterion]);
    }
}

void ListenerShares::fill(int subject, double *numerators, double *denominators) const
{
    for (int c = 1; c <= cars_; ++c)
        fillCar(subject, c, numerators + index(c, 0), denominators + index(c, 0));
}

bool ListenerShares::fillCar(int subject, int car, double *num, double *den) const
{
    const double w = static_cast<double>(scores_.consistencyWeight(subject, car));
    const std::int16_t *answers = session_.cellAnswers(subject, car);
    double totalNum = 0.0;
    double totalDen = 0.0;
    bool counts = false;
    for (int k = 1; k <= criteria_; ++k) {
        num[k] = 0.0;
        den[k] = 0.0;
        const int answer = answers[k];
        if (answer <= 0 || w <= 0.0)
            continue;
        const auto criterion = static_cast<std::size_t>(k);
        const double v = answer < kAnswers
                             ? values_[criterion * kAnswers + static_cast<std::size_t>(answer)]
                             : 0.0;
        const double cw = criterionWeights_[criterion];
        totalNum += w * cw * v;
        totalDen += w * cw;
        num[k] = w * v;
        den[k] = w;
        counts = counts || w > 0.0;
    }
    num[0] = totalNum;
    den[0] = totalDen;
    return counts || totalDen > 0.0;
}

} // namespace kelvra
