#pragma once

// How far each figure of the scores, and each difference of two cars'
// totals, would move if the test were run again with other listeners from
// the same population: by resampling the listeners (bootstrap) or by the
// normal approximation of the same ratios (linearisation).

#include "analysis/analysis.h"
#include "analysis/listenershares.h"

#include <cstddef>
#include <vector>

namespace kelvra {

struct Spread
{
    // Per figure, at ListenerShares::index: the ratio mapped onto 1 to 9
    // (NaN where no listener counts), its standard error (NaN below two
    // listeners) and the listeners who count for it. The errors carry the
    // small-sample correction: with Student's t on listeners - 1 degrees of
    // freedom they make the intervals.
    std::vector<double> values;
    std::vector<double> errors;
    std::vector<int> listeners;
    // Per pair of cars a < b, at PairIndex: the standard error of
    // total(a) - total(b), corrected alike, and the listeners who count for
    // both.
    std::vector<double> pairErrors;
    std::vector<int> pairListeners;
    bool cancelled = false;
};

// Pairs (1,2), (1,3) ... (1,n), (2,3) ... in this order.
inline std::size_t PairCount(int cars)
{
    return cars < 2 ? 0 : static_cast<std::size_t>(cars) * static_cast<std::size_t>(cars - 1) / 2;
}
inline std::size_t PairIndex(int a, int b, int cars)
{
    // Pairs before row a: (a - 1) rows of lengths cars - 1, cars - 2 ...
    const std::size_t before =
        static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(2 * cars - a) / 2;
    return before + static_cast<std::size_t>(b - a - 1);
}

// subjects: the listeners resampled (those kept who count anywhere).
Spread BootstrapSpread(const ListenerShares &shares, const std::vector<int> &subjects,
                       const AnalysisOptions &options);
Spread LinearisedSpread(const ListenerShares &shares, const std::vector<int> &subjects,
                        const AnalysisOptions &options);

} // namespace kelvra
