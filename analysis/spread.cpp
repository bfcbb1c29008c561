#include "analysis/spread.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <thread>
#include <unordered_map>

namespace kelvra {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A ratio of weighted answers (1 to 5) stretched onto 1 to 9, as the scoring
// stretches its means.
double Stretched(double numerator, double denominator)
{
    return denominator > 0.0 ? 2.0 * (numerator / denominator) - 1.0 : kNaN;
}

// The sums over all the listeners, and who counts for what.
struct Totals
{
    std::vector<double> numerators;
    std::vector<double> denominators;
    std::vector<int> listeners;
    std::vector<int> pairListeners;
};

Totals SumUp(const ListenerShares &shares, const std::vector<int> &subjects, bool pairs)
{
    const auto width = static_cast<std::size_t>(shares.width());
    const int cars = shares.cars();
    Totals totals;
    totals.numerators.assign(width, 0.0);
    totals.denominators.assign(width, 0.0);
    totals.listeners.assign(width, 0);
    totals.pairListeners.assign(PairCount(cars), 0);
    std::vector<double> num(width), den(width);
    std::unordered_map<std::uint32_t, int> alike;
    // Plain pointers, which the stores through the others cannot move.
    double *numerators = totals.numerators.data();
    double *denominators = totals.denominators.data();
    int *listeners = totals.listeners.data();
    for (const int s : subjects) {
        shares.fill(s, num.data(), den.data());
        for (std::size_t i = 0; i < width; ++i) {
            numerators[i] += num[i];
            denominators[i] += den[i];
            listeners[i] += den[i] > 0.0 ? 1 : 0;
        }
        if (!pairs)
            continue;
        // Which cars the subject counts for, one bit each; subjects alike
        // are counted together below, not pair by pair.
        std::uint32_t mask = 0;
        for (int c = 1; c <= cars; ++c)
            mask |= den[shares.index(c, 0)] > 0.0 ? 1U << static_cast<unsigned>(c - 1) : 0U;
        ++alike[mask];
    }
    for (const auto &[mask, count] : alike)
        for (int a = 1; a < cars; ++a) {
            if ((mask >> static_cast<unsigned>(a - 1) & 1U) == 0)
                continue;
            for (int b = a + 1; b <= cars; ++b)
                if ((mask >> static_cast<unsigned>(b - 1) & 1U) != 0)
                    totals.pairListeners[PairIndex(a, b, cars)] += count;
        }
    return totals;
}

Spread StartSpread(const ListenerShares &shares, const Totals &totals)
{
    const auto width = static_cast<std::size_t>(shares.width());
    Spread spread;
    spread.values.resize(width);
    for (std::size_t i = 0; i < width; ++i)
        spread.values[i] = Stretched(totals.numerators[i], totals.denominators[i]);
    spread.errors.assign(width, kNaN);
    spread.listeners = totals.listeners;
    spread.pairErrors.assign(PairCount(shares.cars()), kNaN);
    spread.pairListeners = totals.pairListeners;
    return spread;
}

int ThreadsFor(const AnalysisOptions &options, int jobs)
{
    int threads = options.threads > 0 ? options.threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(threads, 1, std::max(jobs, 1));
}

bool Cancelled(const AnalysisOptions &options)
{
    return options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
}

// The seed of resample r: the analysis's seed and r mixed (SplitMix64's
// finaliser), so that neighbouring resamples start far apart.
std::uint64_t ResampleSeed(std::uint64_t seed, int r)
{
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(r) + 1);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// Both the resampling and the linearisation estimate the spread as if the
// listeners heard were the whole population: the variance of a mean of n
// comes out (n - 1) / n of the unbiased one. Scaled back here, which with
// Student's t on n - 1 degrees of freedom makes intervals that cover as
// promised from a handful of listeners on.
double SmallSampleError(double error, int listeners)
{
    const auto n = static_cast<double>(listeners);
    return listeners < 2 ? kNaN : error * std::sqrt(n / (n - 1.0));
}

double StandardDeviation(const std::vector<double> &sample)
{
    if (sample.size() < 2)
        return kNaN;
    double mean = 0.0;
    for (const double x : sample)
        mean += x;
    mean /= static_cast<double>(sample.size());
    double squares = 0.0;
    for (const double x : sample)
        squares += (x - mean) * (x - mean);
    return std::sqrt(squares / static_cast<double>(sample.size() - 1));
}

} // namespace

Spread BootstrapSpread(const ListenerShares &shares, const std::vector<int> &subjects,
                       const AnalysisOptions &options)
{
    const bool pairs = !options.carsOnly;
    const Totals totals = SumUp(shares, subjects, pairs);
    Spread spread = StartSpread(shares, totals);
    const auto width = static_cast<std::size_t>(shares.width());
    const std::size_t n = subjects.size();
    const int resamples = std::max(options.resamples, 0);
    if (n == 0 || resamples == 0)
        return spread;

    // Each listener's numerators and then denominators in one row, so that a
    // draw adds one contiguous row.
    const std::size_t row = 2 * width;
    std::vector<double> rows(n * row);
    for (std::size_t j = 0; j < n; ++j)
        shares.fill(subjects[j], rows.data() + j * row, rows.data() + j * row + width);

    std::vector<double> drawn(static_cast<std::size_t>(resamples) * width, kNaN);
    std::atomic<bool> stopped{false};
    auto work = [&](int first, int last) {
        std::vector<double> sums(row);
        for (int r = first; r < last; ++r) {
            if (Cancelled(options)) {
                stopped = true;
                return;
            }
            // Resample r's own generator: the same draws whichever thread
            // takes it.
            std::mt19937_64 generator(ResampleSeed(options.seed, r));
            std::fill(sums.begin(), sums.end(), 0.0);
            for (std::size_t j = 0; j < n; ++j) {
                // The bias of the modulo is below n / 2^64.
                const std::size_t pick = static_cast<std::size_t>(generator() % n);
                const double *source = rows.data() + pick * row;
                for (std::size_t i = 0; i < row; ++i)
                    sums[i] += source[i];
            }
            double *out = drawn.data() + static_cast<std::size_t>(r) * width;
            for (std::size_t i = 0; i < width; ++i)
                out[i] = Stretched(sums[i], sums[width + i]);
        }
    };
    const int threads = ThreadsFor(options, resamples);
    {
        std::vector<std::jthread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work, resamples * t / threads, resamples * (t + 1) / threads);
        work(0, resamples / threads);
    }
    if (stopped) {
        spread.cancelled = true;
        return spread;
    }

    std::vector<double> sample;
    sample.reserve(static_cast<std::size_t>(resamples));
    for (std::size_t i = 0; i < width; ++i) {
        if (spread.listeners[i] < 2)
            continue;
        sample.clear();
        for (int r = 0; r < resamples; ++r) {
            const double x = drawn[static_cast<std::size_t>(r) * width + i];
            if (!std::isnan(x))
                sample.push_back(x);
        }
        spread.errors[i] = SmallSampleError(StandardDeviation(sample), spread.listeners[i]);
    }
    const int cars = pairs ? shares.cars() : 0;
    for (int a = 1; a < cars; ++a)
        for (int b = a + 1; b <= cars; ++b) {
            const std::size_t pair = PairIndex(a, b, cars);
            if (spread.pairListeners[pair] < 2)
                continue;
            sample.clear();
            for (int r = 0; r < resamples; ++r) {
                const double *values = drawn.data() + static_cast<std::size_t>(r) * width;
                const double x = values[shares.index(a, 0)] - values[shares.index(b, 0)];
                if (!std::isnan(x))
                    sample.push_back(x);
            }
            spread.pairErrors[pair] =
                SmallSampleError(StandardDeviation(sample), spread.pairListeners[pair]);
        }
    return spread;
}

Spread LinearisedSpread(const ListenerShares &shares, const std::vector<int> &subjects,
                        const AnalysisOptions &options)
{
    const bool pairs = !options.carsOnly;
    const Totals totals = SumUp(shares, subjects, pairs);
    Spread spread = StartSpread(shares, totals);
    const auto width = static_cast<std::size_t>(shares.width());
    const int cars = shares.cars();
    const auto carCount = static_cast<std::size_t>(cars);

    // A ratio N / D moves, to first order, by the sum over the listeners of
    // (n_s - R d_s) / D; resampling n listeners gives that sum the variance
    // of the sum of its squares (the terms add up to 0). The totals' terms
    // are kept per car for the covariances of the differences.
    std::vector<double> squares(width, 0.0);
    std::vector<double> cross(pairs ? carCount * carCount : 0, 0.0);
    std::vector<double> num(width), den(width), z(width), zTotal(carCount);
    std::vector<double> ratio(width, 0.0);
    // Where nothing counted the term is 0: the division by 1 and the
    // product with 0 there keep the loop free of branches, so that it runs
    // on vectors (exactly as one element at a time).
    std::vector<double> divisor(width, 1.0);
    std::vector<double> counted(width, 0.0);
    for (std::size_t i = 0; i < width; ++i)
        if (totals.denominators[i] > 0.0) {
            ratio[i] = totals.numerators[i] / totals.denominators[i];
            divisor[i] = totals.denominators[i];
            counted[i] = 1.0;
        }
    double *__restrict sums = squares.data();
    double *__restrict terms = z.data();
    const double *__restrict numerators = num.data();
    const double *__restrict denominators = den.data();
    const double *__restrict ratios = ratio.data();
    const double *__restrict divisors = divisor.data();
    const double *__restrict mask = counted.data();
    std::size_t done = 0;
    for (const int s : subjects) {
        if ((++done & 1023U) == 0 && Cancelled(options)) {
            spread.cancelled = true;
            return spread;
        }
        shares.fill(s, num.data(), den.data());
        for (std::size_t i = 0; i < width; ++i) {
            const double term = (numerators[i] - ratios[i] * denominators[i]) / divisors[i];
            terms[i] = term * mask[i];
            sums[i] += terms[i] * terms[i];
        }
        if (!pairs)
            continue;
        for (int c = 1; c <= cars; ++c)
            zTotal[static_cast<std::size_t>(c - 1)] = z[shares.index(c, 0)];
        for (std::size_t a = 0; a < carCount; ++a)
            for (std::size_t b = a + 1; b < carCount; ++b)
                cross[a * carCount + b] += zTotal[a] * zTotal[b];
    }

    for (std::size_t i = 0; i < width; ++i)
        if (spread.listeners[i] >= 2)
            spread.errors[i] = SmallSampleError(2.0 * std::sqrt(squares[i]), spread.listeners[i]);
    for (int a = 1; pairs && a < cars; ++a)
        for (int b = a + 1; b <= cars; ++b) {
            const std::size_t pair = PairIndex(a, b, cars);
            if (spread.pairListeners[pair] < 2)
                continue;
            const std::size_t ia = shares.index(a, 0);
            const std::size_t ib = shares.index(b, 0);
            const double variance = squares[ia] + squares[ib] -
                                    2.0 * cross[static_cast<std::size_t>(a - 1) * carCount +
                                                static_cast<std::size_t>(b - 1)];
            spread.pairErrors[pair] = SmallSampleError(2.0 * std::sqrt(std::max(variance, 0.0)),
                                                       spread.pairListeners[pair]);
        }
    return spread;
}

} // namespace kelvra
