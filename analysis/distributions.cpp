#include "analysis/distributions.h"

#include <cmath>
#include <limits>

namespace kelvra {

namespace {

// The continued fraction of the regularised incomplete beta function
// (modified Lentz), which converges quickly for x < (a + 1) / (a + b + 2).
double BetaContinuedFraction(double a, double b, double x)
{
    constexpr double tiny = 1e-300;
    constexpr double epsilon = 1e-15;
    double c = 1.0;
    double d = 1.0 - (a + b) * x / (a + 1.0);
    if (std::fabs(d) < tiny)
        d = tiny;
    d = 1.0 / d;
    double h = d;
    for (int m = 1; m <= 500; ++m) {
        const double m2 = 2.0 * m;
        double term = m * (b - m) * x / ((a + m2 - 1.0) * (a + m2));
        d = 1.0 + term * d;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = 1.0 + term / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        h *= d * c;
        term = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1.0));
        d = 1.0 + term * d;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = 1.0 + term / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < epsilon)
            break;
    }
    return h;
}

// I_x(a, b), the regularised incomplete beta function.
double RegularisedBeta(double a, double b, double x)
{
    if (x <= 0.0)
        return 0.0;
    if (x >= 1.0)
        return 1.0;
    const double logFront =
        std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x);
    const double front = std::exp(logFront);
    if (x < (a + 1.0) / (a + b + 2.0))
        return front * BetaContinuedFraction(a, b, x) / a;
    return 1.0 - front * BetaContinuedFraction(b, a, 1.0 - x) / b;
}

} // namespace

double NormalQuantile(double probability)
{
    // Bisection on the distribution function: exact to the last bits in a
    // hundred steps, and called a handful of times per analysis.
    double low = -40.0;
    double high = 40.0;
    for (int i = 0; i < 200 && high - low > 1e-15; ++i) {
        const double middle = 0.5 * (low + high);
        const double below = 0.5 * std::erfc(-middle / std::sqrt(2.0));
        if (below < probability)
            low = middle;
        else
            high = middle;
    }
    return 0.5 * (low + high);
}

double StudentTwoSidedP(double t, double degreesOfFreedom)
{
    if (std::isnan(t) || degreesOfFreedom < 1.0)
        return 1.0;
    if (std::isinf(t))
        return 0.0;
    const double x = degreesOfFreedom / (degreesOfFreedom + t * t);
    return RegularisedBeta(0.5 * degreesOfFreedom, 0.5, x);
}

} // namespace kelvra
