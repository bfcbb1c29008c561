#include "analysis/analysis.h"

#include "analysis/distributions.h"
#include "analysis/listenershares.h"
#include "analysis/ranking.h"
#include "analysis/spread.h"
#include "model/scores.h"
#include "model/session.h"

#include <algorithm>
#include <cmath>

namespace kelvra {

namespace {

// The listeners resampled: those kept who count for at least one figure. A
// subject who answered nothing is no listener of this test.
std::vector<int> CountingListeners(const ListenerShares &shares, int subjects,
                                   const std::vector<bool> &excluded)
{
    std::vector<int> counting;
    const auto figures = static_cast<std::size_t>(shares.figuresPerCar());
    std::vector<double> num(figures), den(figures);
    for (int s = 1; s <= subjects; ++s) {
        const auto slot = static_cast<std::size_t>(s - 1);
        if (slot < excluded.size() && excluded[slot])
            continue;
        for (int c = 1; c <= shares.cars(); ++c)
            if (shares.fillCar(s, c, num.data(), den.data())) {
                counting.push_back(s);
                break;
            }
    }
    return counting;
}

// A figure's interval: its value plus or minus Student's t quantile times
// its standard error; unknown below two listeners.
Interval TInterval(double value, double error, int listeners, double level)
{
    if (listeners < 2 || std::isnan(error))
        return {};
    const double half = StudentQuantile(1.0 - (1.0 - level) / 2.0, listeners - 1.0) * error;
    return {value - half, value + half};
}

// A pair's interval and p from one construction: the difference over its
// error is Student's t on listeners - 1 degrees of freedom. So the interval
// leaves out 0 exactly when p lies below 1 - level; where the two
// computations could round apart, right at the edge, the interval decides.
void Judge(Comparison &pair, double error, double level)
{
    pair.p = 1.0;
    if (pair.listeners < 2 || std::isnan(error))
        return;
    const double alpha = 1.0 - level;
    pair.ci = TInterval(pair.difference, error, pair.listeners, level);
    // Differences of a few ulps are rounding, not a difference.
    if (std::fabs(pair.difference) <= 1e-9) {
        pair.ci.low = std::min(pair.ci.low, 0.0);
        pair.ci.high = std::max(pair.ci.high, 0.0);
        return;
    }
    pair.p = error <= 0.0 ? 0.0 : StudentTwoSidedP(pair.difference / error, pair.listeners - 1.0);
    // Only a hair's breadth from the edge: a wider gap would be a fault
    // that must show.
    const bool excludesZero = pair.ci.low > 0.0 || pair.ci.high < 0.0;
    if (std::fabs(pair.p - alpha) < 1e-9 && excludesZero != (pair.p < alpha))
        pair.p = excludesZero ? std::nextafter(alpha, 0.0) : alpha;
}

} // namespace

const Comparison *Analysis::comparison(int a, int b) const
{
    const int carCount = static_cast<int>(cars.size());
    if (a == b || a < 1 || b < 1 || a > carCount || b > carCount)
        return nullptr;
    if (a > b)
        std::swap(a, b);
    const std::size_t index = PairIndex(a, b, carCount);
    return index < comparisons.size() ? &comparisons[index] : nullptr;
}

const char *DecisionText(Decision decision)
{
    switch (decision) {
    case Decision::ABetter:
        return "a better";
    case Decision::BBetter:
        return "b better";
    case Decision::NoClearDifference:
        break;
    }
    return "no clear difference";
}

Analysis Analyse(const Session &session, const Scores &scores, const AnalysisOptions &options)
{
    Analysis analysis;
    analysis.level = options.level;
    analysis.familyAlpha = options.familyAlpha;
    analysis.flagThreshold = options.flagThreshold;
    if (!options.carsOnly && options.withListeners)
        analysis.listeners = AnalyseListeners(session, scores, options.flagThreshold);
    for (ListenerAnalysis &listener : analysis.listeners) {
        const auto slot = static_cast<std::size_t>(listener.subject - 1);
        listener.excluded = slot < options.excluded.size() && options.excluded[slot];
    }
    for (std::size_t slot = 0;
         slot < options.excluded.size() && slot < static_cast<std::size_t>(session.nSubjects());
         ++slot)
        analysis.whatIf = analysis.whatIf || options.excluded[slot];

    const ListenerShares shares(session, scores);
    const std::vector<int> subjects =
        CountingListeners(shares, session.nSubjects(), options.excluded);
    analysis.listenersKept = static_cast<int>(subjects.size());
    const bool linearised = analysis.listenersKept > options.linearisedAbove;
    analysis.method = linearised ? IntervalMethod::Linearised : IntervalMethod::Bootstrap;
    analysis.resamples = linearised ? 0 : options.resamples;
    analysis.seed = linearised ? 0 : options.seed;
    const Spread spread = linearised ? LinearisedSpread(shares, subjects, options)
                                     : BootstrapSpread(shares, subjects, options);
    if (spread.cancelled) {
        analysis.cancelled = true;
        return analysis;
    }

    const int cars = shares.cars();
    const int criteria = shares.criteria();
    analysis.cars.resize(static_cast<std::size_t>(cars));
    for (int c = 1; c <= cars; ++c) {
        CarAnalysis &car = analysis.cars[static_cast<std::size_t>(c - 1)];
        car.car = c;
        car.scores.resize(static_cast<std::size_t>(criteria));
        for (int figure = 0; figure <= criteria; ++figure) {
            Estimate &estimate =
                figure == 0 ? car.total : car.scores[static_cast<std::size_t>(figure - 1)];
            const std::size_t i = shares.index(c, figure);
            estimate.listeners = spread.listeners[i];
            if (!analysis.whatIf) {
                estimate.value = static_cast<double>(figure == 0 ? scores.carTotal(c)
                                                                 : scores.carScore(c, figure));
            } else {
                // As the scoring leaves a figure that nothing counted for: 0.
                estimate.value = std::isnan(spread.values[i]) ? 0.0 : spread.values[i];
            }
            estimate.ci =
                TInterval(estimate.value, spread.errors[i], estimate.listeners, options.level);
        }
    }

    for (CarAnalysis &car : analysis.cars)
        car.noData = car.total.listeners == 0;
    if (options.carsOnly)
        return analysis;
    analysis.comparisons.resize(PairCount(cars));
    // Holm's family: the pairs of cars that both have data.
    std::vector<std::size_t> family;
    std::vector<double> p;
    for (int a = 1; a < cars; ++a)
        for (int b = a + 1; b <= cars; ++b) {
            const std::size_t index = PairIndex(a, b, cars);
            Comparison &pair = analysis.comparisons[index];
            pair.a = a;
            pair.b = b;
            pair.compared = !analysis.cars[static_cast<std::size_t>(a - 1)].noData &&
                            !analysis.cars[static_cast<std::size_t>(b - 1)].noData;
            if (!pair.compared)
                continue;
            pair.difference = analysis.cars[static_cast<std::size_t>(a - 1)].total.value -
                              analysis.cars[static_cast<std::size_t>(b - 1)].total.value;
            pair.listeners = spread.pairListeners[index];
            Judge(pair, spread.pairErrors[index], options.level);
            family.push_back(index);
            p.push_back(pair.p);
        }
    const std::vector<double> adjusted = HolmAdjusted(p);
    for (std::size_t i = 0; i < family.size(); ++i) {
        Comparison &pair = analysis.comparisons[family[i]];
        pair.pHolm = adjusted[i];
        pair.survivesHolm = pair.pHolm < options.familyAlpha;
        if (pair.survivesHolm)
            pair.decision = pair.difference > 0.0 ? Decision::ABetter : Decision::BBetter;
    }
    RankAndGroup(analysis);
    return analysis;
}

} // namespace kelvra
