#pragma once

// The two distributions the analysis needs, from the standard library's
// special functions.

namespace kelvra {

// The quantile of the standard normal distribution for a probability in
// (0, 1): 1.959964 for 0.975.
double NormalQuantile(double probability);

// Two-sided p-value of Student's t statistic with the given degrees of
// freedom (at least 1): the chance of a |T| at least as large.
double StudentTwoSidedP(double t, double degreesOfFreedom);

} // namespace kelvra
