#pragma once

// From the pairwise decisions to what a reader takes in at a glance: the
// cars ranked by total, and letters that cars which cannot be told apart
// share.

#include "analysis/analysis.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kelvra {

// Holm's step-down adjustment of p-values: the i-th smallest is multiplied
// by (m - i + 1), never falls below the one before it, and stops at 1.
std::vector<double> HolmAdjusted(const std::vector<double> &p);

// Fills rank and group of every car and the ranking, from the totals and the
// decisions of analysis.comparisons: a compact letter display. Each letter
// stands for a largest set of cars no two of which were found to differ
// (from insert-absorb), and of those sets only as few are kept as still
// give every two cars not found different a letter in common; they are
// lettered in the order of their best car. So two cars share a letter
// exactly when no decision separates them. Cars without data take none.
void RankAndGroup(Analysis &analysis);

// The name of letter i (from 0): a to z, then A to Z, then _53, _54 ...
// The underscore opens every numbered name, so that a group's string of
// names reads only one way.
std::string LetterName(std::size_t index);

} // namespace kelvra
