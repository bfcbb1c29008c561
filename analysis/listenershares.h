#pragma once

// Every figure of the scores is a ratio of two sums over the listeners: a
// car's total is the sum of weight x criterion weight x value over the sum of
// weight x criterion weight, a criterion score the sum of weight x value over
// the sum of weights. A listener's part of both sums depends on that
// listener's answers alone, which is what lets the analysis resample
// listeners without recomputing any consistency weight.

#include "model/scores.h"
#include "model/session.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvra {

class ListenerShares
{
public:
    ListenerShares(const Session &session, const Scores &scores);

    int cars() const { return cars_; }
    int criteria() const { return criteria_; }
    // Figures per car: the total (0), then criteria 1 to criteria().
    int figuresPerCar() const { return criteria_ + 1; }
    int width() const { return cars_ * figuresPerCar(); }
    std::size_t index(int car, int figure) const
    {
        return static_cast<std::size_t>(car - 1) * static_cast<std::size_t>(figuresPerCar()) +
               static_cast<std::size_t>(figure);
    }

    // Subject s's numerators, then its denominators, width() each, at the
    // figures' indices.
    void fill(int subject, double *__restrict numerators, double *__restrict denominators) const
    {
        for (int c = 1; c <= cars_; ++c)
            fillCar(subject, c, numerators + index(c, 0), denominators + index(c, 0));
    }
    // The same for car c alone: figuresPerCar() each, the total at 0.
    // Returns whether any of them counts (a denominator above 0). Inline:
    // the analysis calls it for every subject and car, twice.
    bool fillCar(int subject, int car, double *__restrict numerators,
                 double *__restrict denominators) const
    {
        const double w = static_cast<double>(scores_.consistencyWeight(subject, car));
        const std::int16_t *answers = session_.cellAnswers(subject, car);
        const double *values = values_.data();
        const double *weights = criterionWeights_.data();
        const bool weighted = !(w <= 0.0);
        double totalNum = 0.0;
        double totalDen = 0.0;
        bool counts = false;
        for (int k = 1; k <= criteria_; ++k) {
            // Only answers above 0 count, and those without a row of their
            // own in the scale (above 20) count with value 0. What does not
            // count adds 0, which leaves every sum as it was.
            const int answer = answers[k];
            const bool answered = answer > 0 && weighted;
            const int slot = answer < 0 ? 0 : answer > kAnswers ? kAnswers : answer;
            const double v =
                values[static_cast<std::size_t>(k) * kValueRow + static_cast<std::size_t>(slot)];
            const double wcw = w * weights[k];
            const double wcwv = wcw * v;
            const double wv = w * v;
            totalNum += answered ? wcwv : 0.0;
            totalDen += answered ? wcw : 0.0;
            numerators[k] = answered ? wv : 0.0;
            denominators[k] = answered ? w : 0.0;
            counts = counts || (answered && w > 0.0);
        }
        numerators[0] = totalNum;
        denominators[0] = totalDen;
        return counts || totalDen > 0.0;
    }

private:
    const Session &session_;
    const Scores &scores_;
    int cars_ = 0;
    int criteria_ = 0;
    // Read once rather than for every answer: criterion k's weight at k, and
    // the value of answer a on criterion k at k x kValueRow + a, for a from
    // 0 to kAnswers (0 for the answers that count with value 0, from
    // kAnswers on, and 0 itself).
    static constexpr int kAnswers = Session::kFixedSlots;
    static constexpr std::size_t kValueRow = kAnswers + 1;
    std::vector<double> criterionWeights_;
    std::vector<double> values_;
};

} // namespace kelvra
