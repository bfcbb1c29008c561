#include "analysis/distributions.h"

#include <boost/math/distributions/students_t.hpp>

#include <cmath>

namespace kelvra {

namespace {

// Errors as values, never exceptions: the analysis checks its arguments
// before it asks, and the analysis has no exceptions to catch.
using Policy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;
using StudentT = boost::math::students_t_distribution<double, Policy>;

} // namespace

double StudentTwoSidedP(double t, double degreesOfFreedom)
{
    if (std::isnan(t) || !(degreesOfFreedom >= 1.0))
        return 1.0;
    if (std::isinf(t))
        return 0.0;
    const StudentT distribution(degreesOfFreedom);
    return 2.0 * boost::math::cdf(boost::math::complement(distribution, std::fabs(t)));
}

double StudentQuantile(double probability, double degreesOfFreedom)
{
    const StudentT distribution(degreesOfFreedom);
    return boost::math::quantile(distribution, probability);
}

} // namespace kelvra
