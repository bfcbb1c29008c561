#include "analysis/listenershares.h"

#include "model/scores.h"
#include "model/session.h"

namespace kelvra {

namespace {

// As the scoring reads an answer: only answers above 0 count, and those
// without a row of their own in the scale (above 20) count with value 0.
double ValueOf(const Session &session, int answer, int k)
{
    if (answer < 1 || answer >= Session::kFixedSlots)
        return 0.0;
    return static_cast<double>(
        session.scaleValue[static_cast<std::size_t>(answer)][static_cast<std::size_t>(k)]);
}

} // namespace

ListenerShares::ListenerShares(const Session &session, const Scores &scores)
    : session_(session), scores_(scores), cars_(session.nCars), criteria_(session.nCriteria)
{
}

void ListenerShares::fill(int subject, double *numerators, double *denominators) const
{
    for (int c = 1; c <= cars_; ++c) {
        const double w = static_cast<double>(scores_.consistencyWeight(subject, c));
        double *num = numerators + index(c, 0);
        double *den = denominators + index(c, 0);
        num[0] = 0.0;
        den[0] = 0.0;
        for (int k = 1; k <= criteria_; ++k) {
            num[k] = 0.0;
            den[k] = 0.0;
            const int answer = session_.answers(subject, c, k);
            if (answer <= 0 || w <= 0.0)
                continue;
            const double v = ValueOf(session_, answer, k);
            const double cw =
                static_cast<double>(session_.criterionWeight[static_cast<std::size_t>(k)]);
            num[0] += w * cw * v;
            den[0] += w * cw;
            num[k] = w * v;
            den[k] = w;
        }
    }
}

} // namespace kelvra
