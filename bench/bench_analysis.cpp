// Speed of the analysis of the results (intervals, comparisons, listeners)
// next to one ComputeScores run on the same session as the baseline, in
// interleaved runs, medians printed. Sessions: 20 cars x 40 listeners and
// 20 x 200, the most that is resampled (: 2,000 bootstrap resamples), and 20 x 32767 with
// every answer given (linearised); with as many threads as the machine has,
// and with one.

#include "analysis/analysis.h"
#include "bench/largestsession.h"
#include "model/scoring.h"
#include "model/session.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Milliseconds(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

kelvra::Session SessionOf(int subjects)
{
    kelvra::Session session;
    kelvra::SessionBuilder(session).begin(subjects, 20);
    FillEveryAnswer(session);
    return session;
}

constexpr int kRuns = 9;

void Measure(const char *label, const kelvra::Session &session)
{
    std::vector<double> scoring, analysis, oneThread;
    const char *method = "";
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        const kelvra::Scores scores = kelvra::ComputeScores(session);
        scoring.push_back(Milliseconds(std::chrono::steady_clock::now() - start));

        start = std::chrono::steady_clock::now();
        const kelvra::Analysis all = kelvra::Analyse(session, scores);
        analysis.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        method = all.method == kelvra::IntervalMethod::Bootstrap ? "bootstrap" : "linearised";

        kelvra::AnalysisOptions single;
        single.threads = 1;
        start = std::chrono::steady_clock::now();
        const kelvra::Analysis one = kelvra::Analyse(session, scores, single);
        oneThread.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        if (one.cars.size() != all.cars.size())
            std::fprintf(stderr, "analyses differ\n");
    }
    std::printf("%-22s %-10s  scoring %8.2f ms   analysis %8.2f ms   on one thread %8.2f ms\n",
                label, method, Median(scoring), Median(analysis), Median(oneThread));
}

} // namespace

int main()
{
    std::printf("Analysis of the results, medians of %d interleaved runs "
                "(goal: 20 x 40 under 100 ms, 20 x 32767 within 1 s)\n",
                kRuns);
    Measure("20 cars x 40", SessionOf(40));
    Measure("20 cars x 200", SessionOf(kelvra::AnalysisOptions::kLinearisedAbove));
    kelvra::Session largest;
    FillLargestSession(largest);
    Measure("20 cars x 32767", largest);
    return 0;
}
