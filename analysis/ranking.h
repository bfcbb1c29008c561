#pragma once

// From the pairwise decisions to what a reader takes in at a glance: the
// cars ranked by total, and letters that cars which cannot be told apart
// share.

#include "analysis/analysis.h"

#include <vector>

namespace kelvra {

// Holm's step-down adjustment of p-values: the i-th smallest is multiplied
// by (m - i + 1), never falls below the one before it, and stops at 1.
std::vector<double> HolmAdjusted(const std::vector<double> &p);

// Fills rank and group of every car and the ranking, from the totals and the
// decisions of analysis.comparisons. Each letter stands for a largest set of
// cars no two of which were found to differ (a maximal clique of "no clear
// difference"), lettered in the order of their best car; so two cars share
// a letter exactly when no decision separates them.
void RankAndGroup(Analysis &analysis);

} // namespace kelvra
