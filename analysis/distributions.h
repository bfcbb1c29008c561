#pragma once

// Student's t distribution, which every interval and p-value of the analysis
// takes: from Boost.Math, a well-tested implementation, rather than special
// functions written here.

namespace kelvra {

// Two-sided p-value of Student's t statistic with the given degrees of
// freedom (at least 1): the chance of a |T| at least as large. 1 for fewer
// degrees of freedom or a NaN statistic.
double StudentTwoSidedP(double t, double degreesOfFreedom);

// The quantile of Student's t at a probability in (0, 1): 2.570582 for 0.975
// and 5 degrees of freedom.
double StudentQuantile(double probability, double degreesOfFreedom);

} // namespace kelvra
