#pragma once

// Every figure of the scores is a ratio of two sums over the listeners: a
// car's total is the sum of weight x criterion weight x value over the sum of
// weight x criterion weight, a criterion score the sum of weight x value over
// the sum of weights. A listener's part of both sums depends on that
// listener's answers alone, which is what lets the analysis resample
// listeners without recomputing any consistency weight.

#include <cstddef>
#include <vector>

namespace kelvra {

class Session;
struct Scores;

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
    void fill(int subject, double *numerators, double *denominators) const;
    // The same for car c alone: figuresPerCar() each, the total at 0.
    // Returns whether any of them counts (a denominator above 0).
    bool fillCar(int subject, int car, double *numerators, double *denominators) const;

private:
    const Session &session_;
    const Scores &scores_;
    int cars_ = 0;
    int criteria_ = 0;
    // Read once rather than for every answer: criterion k's weight at k, and
    // the value of answer a on criterion k at k x kAnswers + a (0 for the
    // answers that count with value 0).
    static constexpr int kAnswers = 21;
    std::vector<double> criterionWeights_;
    std::vector<double> values_;
};

} // namespace kelvra
