#include "analysis/analysis.h"

#include "model/scores.h"
#include "model/session.h"
#include "model/textfields.h"
#include "model/translatable.h"

#include <algorithm>
#include <cmath>

namespace kelvra {

namespace {

// An answer's value on the scale 1 to 5, or 0 where it does not count for
// the check (unanswered, or outside the scale's rows).
double ValueOf(const Session &session, int answer, int k)
{
    if (answer < 1 || answer >= Session::kFixedSlots)
        return 0.0;
    return static_cast<double>(session.scaleValue(answer, k));
}

// Running sums of paired values (x the listener's, y the rest of the
// panel's), enough for their correlation and the spread of x - y without
// keeping the values.
struct Pairs
{
    double n = 0.0, x = 0.0, y = 0.0, xx = 0.0, yy = 0.0, xy = 0.0;
    void add(double a, double b)
    {
        n += 1.0;
        x += a;
        y += b;
        xx += a * a;
        yy += b * b;
        xy += a * b;
    }
    // Pearson's correlation; empty when either does not vary or there are
    // fewer than three pairs.
    std::optional<double> correlation() const
    {
        if (n < 3.0)
            return std::nullopt;
        const double sxx = xx - x * x / n;
        const double syy = yy - y * y / n;
        const double sxy = xy - x * y / n;
        if (!(sxx > 1e-9) || !(syy > 1e-9))
            return std::nullopt;
        return sxy / std::sqrt(sxx * syy);
    }
    // The root mean square of x - y about its mean.
    std::optional<double> misfit() const
    {
        if (n < 3.0)
            return std::nullopt;
        const double mean = (x - y) / n;
        const double squares = (xx - 2.0 * xy + yy) / n - mean * mean;
        return std::sqrt(std::max(squares, 0.0));
    }
};

// The panel: every subject's values, and their sums and counts per car and
// question, from which each listener's "rest of the panel" is the sums less
// the listener's own.
struct Panel
{
    int cars = 0;
    int criteria = 0;
    std::vector<double> sum;
    std::vector<int> count;
    std::size_t at(int c, int k) const
    {
        return static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(criteria) +
               static_cast<std::size_t>(k - 1);
    }
};

Panel PanelOf(const Session &session)
{
    Panel panel;
    panel.cars = session.nCars();
    panel.criteria = session.nCriteria();
    const std::size_t cells = static_cast<std::size_t>(std::max(panel.cars, 0)) *
                              static_cast<std::size_t>(std::max(panel.criteria, 0));
    panel.sum.assign(cells, 0.0);
    panel.count.assign(cells, 0);
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= panel.cars; ++c) {
            const std::int16_t *answers = session.cellAnswers(s, c);
            for (int k = 1; k <= panel.criteria; ++k) {
                const double v = ValueOf(session, answers[k], k);
                if (v > 0.0) {
                    panel.sum[panel.at(c, k)] += v;
                    ++panel.count[panel.at(c, k)];
                }
            }
        }
    return panel;
}

void Check(const Session &session, const Panel &panel, double flagThreshold,
           ListenerAnalysis &listener)
{
    const int s = listener.subject;
    const int cars = panel.cars;
    const int criteria = panel.criteria;
    Pairs cells;
    double carMeanSum = 0.0;
    double carMeanSquares = 0.0;
    int carsAnswered = 0;
    double swapSum = 0.0;
    int swapCars = 0;
    double weightSum = 0.0;
    int weightCars = 0;
    bool blankOverall = false;
    bool straight = true;
    int straightCars = 0;
    for (int c = 1; c <= cars; ++c) {
        const std::int16_t *answers = session.cellAnswers(s, c);
        double carSum = 0.0;
        int carCount = 0;
        double weighted = 0.0;
        double weights = 0.0;
        int firstBox = 0;
        for (int k = 1; k <= criteria; ++k) {
            const double v = ValueOf(session, answers[k], k);
            if (!(v > 0.0))
                continue;
            carSum += v;
            ++carCount;
            firstBox = firstBox == 0 ? answers[k] : firstBox;
            straight = straight && answers[k] == firstBox;
            if (k < criteria) {
                const auto weight = static_cast<double>(session.criterionWeight(k));
                weighted += weight * v;
                weights += weight;
            }
            const int others = panel.count[panel.at(c, k)] - 1;
            if (others > 0)
                cells.add(v, (panel.sum[panel.at(c, k)] - v) / others);
        }
        if (carCount > 0) {
            const double carMean = carSum / carCount;
            carMeanSum += carMean;
            carMeanSquares += carMean * carMean;
            ++carsAnswered;
        }
        straightCars += carCount > 1 ? 1 : 0;
        if (!(weights > 0.0) || criteria < 2)
            continue;
        const double overall = ValueOf(session, answers[criteria], criteria);
        if (!(overall > 0.0)) {
            blankOverall = true;
            continue;
        }
        // 6 - v swaps the poles of a value on 1 to 5.
        const double mean = weighted / weights;
        swapSum += std::fabs(overall - mean) - std::fabs(6.0 - overall - mean);
        ++swapCars;
        if (const auto &w = listener.weights[static_cast<std::size_t>(c - 1)]) {
            weightSum += *w;
            ++weightCars;
        }
    }

    listener.agreement = cells.correlation();
    listener.misfit = cells.misfit();
    if (carsAnswered >= 2) {
        const double mean = carMeanSum / carsAnswered;
        listener.discrimination =
            std::sqrt(std::max(carMeanSquares / carsAnswered - mean * mean, 0.0));
    }
    if (swapCars > 0)
        listener.overallSwap = swapSum / swapCars;

    auto add = [&](ListenerReason reason) { listener.reasons.push_back(reason); };
    // Answers that never tell the cars apart say nothing more against the
    // panel: their correlation comes from the poles' layout alone.
    const bool flat = (listener.discrimination &&
                       *listener.discrimination < ListenerCheck::kDiscriminationBelow) ||
                      (straight && straightCars >= 2);
    const bool reversed =
        !flat && listener.agreement && *listener.agreement <= -ListenerCheck::kReversedAtOrBelow;
    if (!flat && !reversed &&
        ((listener.agreement && *listener.agreement < ListenerCheck::kAgreementBelow) ||
         (listener.misfit && *listener.misfit > ListenerCheck::kMisfitAbove)))
        add(ListenerReason::RandomLike);
    if (flat)
        add(ListenerReason::NoDiscrimination);
    if (reversed)
        add(ListenerReason::Reversed);
    // The consistency weight's own flag, over the cars whose overall question
    // was answered: a blank one is no sign of carelessness.
    if ((listener.overallSwap && *listener.overallSwap > ListenerCheck::kOverallSwapAbove) ||
        (weightCars > 0 && weightSum / weightCars < flagThreshold))
        add(ListenerReason::OverallInconsistent);
    if (blankOverall)
        add(ListenerReason::OverallBlank);
    listener.flagged = !listener.reasons.empty();
}

} // namespace

const char *ReasonText(ListenerReason reason)
{
    switch (reason) {
    case ListenerReason::RandomLike:
        return KELVRA_TRANSLATE_NOOP("ListenerReason", "random-like");
    case ListenerReason::NoDiscrimination:
        return KELVRA_TRANSLATE_NOOP("ListenerReason", "no discrimination");
    case ListenerReason::Reversed:
        return KELVRA_TRANSLATE_NOOP("ListenerReason", "reversed");
    case ListenerReason::OverallInconsistent:
        return KELVRA_TRANSLATE_NOOP("ListenerReason", "overall question inconsistent");
    case ListenerReason::OverallBlank:
        break;
    }
    return KELVRA_TRANSLATE_NOOP("ListenerReason", "overall question blank");
}

namespace {

// Subject s into listener, every field afresh (what it held before only
// lends its storage).
void AnalyseListener(const Session &session, const Scores &scores, const Panel &panel,
                     double flagThreshold, int s, ListenerAnalysis &listener)
{
    const int cars = session.nCars();
    const int criteria = session.nCriteria();
    listener.subject = s;
    const std::string_view name =
        WithoutBlanksAround(session.subjName(static_cast<std::size_t>(s)));
    const std::string_view surname =
        WithoutBlanksAround(session.subjSurname(static_cast<std::size_t>(s)));
    listener.name.assign(name);
    if (!name.empty() && !surname.empty())
        listener.name += ' ';
    listener.name += surname;
    listener.weights.assign(static_cast<std::size_t>(std::max(cars, 0)), std::nullopt);
    listener.meanWeight.reset();
    listener.completeCells = 0;
    listener.reasons.clear();
    listener.flagged = false;
    listener.excluded = false;
    double sum = 0.0;
    int weighted = 0;
    for (int c = 1; c <= cars; ++c) {
        // The scoring gives a weight only where one of the criteria it
        // compares with the overall judgement was answered.
        const std::int16_t *answers = session.cellAnswers(s, c);
        bool compared = false;
        bool complete = criteria > 0;
        for (int k = 1; k <= criteria; ++k) {
            compared = compared || (answers[k] > 0 && k < criteria);
            complete = complete && answers[k] != 0;
        }
        listener.completeCells += complete ? 1 : 0;
        if (!compared)
            continue;
        const double w = static_cast<double>(scores.consistencyWeight(s, c));
        listener.weights[static_cast<std::size_t>(c - 1)] = w;
        sum += w;
        ++weighted;
    }
    if (weighted > 0)
        listener.meanWeight = sum / weighted;
    Check(session, panel, flagThreshold, listener);
}

} // namespace

std::vector<ListenerAnalysis> AnalyseListeners(const Session &session, const Scores &scores,
                                               double flagThreshold)
{
    std::vector<ListenerAnalysis> listeners(
        static_cast<std::size_t>(std::max<int>(session.nSubjects(), 0)));
    const Panel panel = PanelOf(session);
    for (int s = 1; s <= session.nSubjects(); ++s)
        AnalyseListener(session, scores, panel, flagThreshold, s,
                        listeners[static_cast<std::size_t>(s - 1)]);
    return listeners;
}

void ForEachListener(const Session &session, const Scores &scores, double flagThreshold,
                     const std::function<void(const ListenerAnalysis &)> &take)
{
    const Panel panel = PanelOf(session);
    ListenerAnalysis listener;
    for (int s = 1; s <= session.nSubjects(); ++s) {
        AnalyseListener(session, scores, panel, flagThreshold, s, listener);
        take(listener);
    }
}

std::vector<bool> FlaggedListeners(const std::vector<ListenerAnalysis> &listeners)
{
    std::vector<bool> flagged(listeners.size());
    for (std::size_t i = 0; i < listeners.size(); ++i)
        flagged[i] = listeners[i].flagged;
    return flagged;
}

} // namespace kelvra
