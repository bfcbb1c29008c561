#pragma once

// The analysis of a session's results: how sure each score is, which cars
// differ, and which listeners agree with themselves. Standard C++ with no Qt,
// in double precision, computed from a const Session and the Scores that
// ComputeScores returned; the scores themselves are never recomputed here, so
// the headline figures stay exactly those of the scoring.
//
// May call: the model (const Session, Scores, the field encodings) and the
// standard library, threads included. Must not touch: files, windows, the
// Session (it is only read), the scoring.
//
// The statistics, in short (the help page has them in full):
// - A car's total and each criterion score is a ratio of two sums over the
//   listeners (weighted answers over weights), so the listener is the unit
//   that is resampled. Each listener's share of both sums is fixed by that
//   listener's own answers, consistency weights included.
// - Every interval is the figure plus or minus Student's t quantile (the
//   listeners who count, less one, degrees of freedom) times its standard
//   error, scaled by sqrt(n / (n - 1)) for n listeners: a percentile of the
//   resamples covers too rarely with the few listeners a lab has.
// - The standard error: up to kLinearisedAbove listeners from a bootstrap,
//   kResamples resamples of the listeners drawn with replacement; resample r
//   draws from its own generator seeded from (seed, r), so the figures do not
//   depend on how many threads share the work. Above it: the linearisation
//   of the same ratio, which agrees with the bootstrap there and costs one
//   pass over the listeners.
// - The difference of two cars' totals is taken in the same resamples, so
//   the pairing of the data (every listener hears every car) sharpens it. Its
//   interval and two-sided p come from the same t, so they never disagree;
//   the decision over all pairs uses Holm's correction.

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kelvra {

class Session;
struct Scores;

// A two-sided interval; both ends are NaN when nothing could be estimated
// (no listener counts, or too few for a spread).
struct Interval
{
    double low = std::numeric_limits<double>::quiet_NaN();
    double high = std::numeric_limits<double>::quiet_NaN();
    bool known() const { return low == low && high == high; }
};

enum class IntervalMethod { Bootstrap, Linearised };

struct AnalysisOptions
{
    static constexpr int kResamples = 2000;
    static constexpr std::uint64_t kSeed = 0x4B656C7672610001ULL;
    // Above this many listeners the intervals come from the linearisation:
    // the bootstrap's cost grows with resamples x listeners x cars, and from
    // 200 listeners on the two agree to a few hundredths of a score (the
    // analysis tests check it at this count).
    static constexpr int kLinearisedAbove = 200;
    static constexpr double kFlagThreshold = 2.5;

    int resamples = kResamples;
    std::uint64_t seed = kSeed;
    int linearisedAbove = kLinearisedAbove;
    // A listener whose mean consistency weight lies below this is flagged.
    double flagThreshold = kFlagThreshold;
    double level = 0.95;       // of every interval
    double familyAlpha = 0.05; // of the decisions over all pairs, after Holm
    // Threads for the resampling; 0 takes as many as the machine has. The
    // figures are the same for any number.
    int threads = 0;
    // Subject s at s - 1; true leaves the subject out (a what-if: the
    // headline scores are never affected). Empty leaves nobody out.
    std::vector<bool> excluded;
    // The cars' figures alone (scores, intervals, listeners who count):
    // no comparisons, ranks, groups nor listeners' table, and none of the
    // work they take. The figures are those of the whole analysis.
    bool carsOnly = false;
    // False leaves the listeners' table empty, and its work undone, for
    // whoever prints no listener (the command line's --compare).
    bool withListeners = true;
    // Polled between resamples; when it becomes true the analysis stops
    // early and returns with cancelled set.
    const std::atomic<bool> *cancel = nullptr;
};

// One figure of a car (its total or one criterion score) on the scale 1 to 9.
struct Estimate
{
    double value = 0.0; // the score itself
    Interval ci;        // its interval at AnalysisOptions::level
    int listeners = 0;  // listeners with an answer that counts for it
};

struct CarAnalysis
{
    int car = 0; // from 1
    // The headline scores when nobody is left out; otherwise the same
    // weighted ratios over the listeners kept.
    Estimate total;
    std::vector<Estimate> scores; // criterion k at k - 1
    int rank = 0;                 // 1 for the highest total; ties share the better rank
    std::string group;            // letters: cars that share one cannot be told apart
    // No answer counts for the car (none given, or the overall question
    // alone): its scores are the placeholder 0, so it is left out of the
    // comparisons, Holm's family and the letters (its group stays empty).
    bool noData = false;
};

enum class Decision { ABetter, BBetter, NoClearDifference };

struct Comparison
{
    int a = 0; // car numbers, a < b
    int b = 0;
    double difference = 0.0; // total(a) - total(b)
    // Paired, at AnalysisOptions::level, for this pair alone: it leaves out
    // 0 exactly when p is below 1 - level (one construction gives both).
    Interval ci;
    double p = 1.0;            // two-sided, this pair alone
    double pHolm = 1.0;        // Holm-adjusted over all pairs
    bool survivesHolm = false; // pHolm below familyAlpha: the decision stands
    int listeners = 0;         // listeners who count for both cars
    // False when either car has no data: then nothing else here means
    // anything, and the pair is not one of Holm's family.
    bool compared = true;
    Decision decision = Decision::NoClearDifference;
};

// Why a listener is flagged. The consistency weight alone cannot tell a
// careless listener (random answers still weigh about 3.5, the same answer to
// everything 5), so the check also looks at the listener against the panel,
// as sensory-panel checks do.
enum class ListenerReason {
    // Answers that follow the rest of the panel no better than chance: the
    // correlation of the listener's car x question values with the mean of
    // the other listeners below kAgreementBelow, or their distance from that
    // mean (its root mean square, once the listener's own leniency is taken
    // off) above kMisfitAbove points of the 1 to 5 scale.
    RandomLike,
    // The same answers for every car (the spread of the listener's car means
    // below kDiscriminationBelow), or the same box ticked for every question
    // of every car: the cars are not told apart. Such answers are not also
    // called random-like or reversed.
    NoDiscrimination,
    // That correlation at -kReversedAtOrBelow or lower: the scale read
    // backwards.
    Reversed,
    // The overall judgement agrees better with the other answers with its
    // poles swapped (by more than kOverallSwapAbove on average over the
    // cars), or the mean consistency weight is below the threshold.
    OverallInconsistent,
    // Questions 1 to 5 answered for a car but the overall question left
    // blank: reported as such. Those cars weigh by the distance of the other
    // answers from 0 and take no part in the overall question's check.
    OverallBlank,
};

struct ListenerAnalysis
{
    int subject = 0;  // from 1
    std::string name; // name and surname, without the blanks around them
    // Consistency weight for each car (car c at c - 1) as the scoring used
    // it; empty where none of the criteria it compares was answered.
    std::vector<std::optional<double>> weights;
    std::optional<double> meanWeight; // over the cars with a weight
    int completeCells = 0;            // cars with all criteria answered
    // The panel check's figures, empty where the listener's answers leave
    // them unknown: the correlation with the others' mean and the distance
    // from it, the spread of the car means, and how much better the overall
    // judgement fits swapped.
    std::optional<double> agreement;
    std::optional<double> misfit;
    std::optional<double> discrimination;
    std::optional<double> overallSwap;
    std::vector<ListenerReason> reasons; // in the order of ListenerReason
    bool flagged = false;                // any reason
    bool excluded = false;               // left out of this analysis
};

// The listener check's thresholds, chosen by the validation by simulation
// (the help page gives its figures): with them a good listener of its model
// is flagged about 1 time in 100, each careless one 9 times in 10 or more.
struct ListenerCheck
{
    static constexpr double kAgreementBelow = 0.1;
    static constexpr double kMisfitAbove = 1.1;
    static constexpr double kReversedAtOrBelow = 0.3;
    static constexpr double kDiscriminationBelow = 0.1;
    static constexpr double kOverallSwapAbove = 0.0;
};

// "random-like", "no discrimination", "reversed", "overall question
// inconsistent", "overall question blank": in English wherever a script reads
// it; the windows translate it under the context "ListenerReason".
const char *ReasonText(ListenerReason reason);

struct Analysis
{
    IntervalMethod method = IntervalMethod::Bootstrap;
    int resamples = 0; // 0 for the linearisation
    std::uint64_t seed = 0;
    double level = 0.95;
    double familyAlpha = 0.05;
    double flagThreshold = AnalysisOptions::kFlagThreshold;
    int listenersKept = 0; // subjects not left out
    bool whatIf = false;   // somebody was left out
    bool cancelled = false;

    std::vector<CarAnalysis> cars; // car c at c - 1
    // These three stay empty for AnalysisOptions::carsOnly.
    std::vector<Comparison> comparisons;     // (1,2), (1,3) ... (2,3) ...
    std::vector<ListenerAnalysis> listeners; // subject s at s - 1
    std::vector<int> ranking;                // car numbers, best total first

    // The comparison of cars a and b in either order, or null.
    const Comparison *comparison(int a, int b) const;
};

// The whole analysis. Long only for large sessions: the resampling is
// shared among threads and can be cancelled.
Analysis Analyse(const Session &session, const Scores &scores, const AnalysisOptions &options = {});

// The listeners alone (cheap): weights, means, flags.
std::vector<ListenerAnalysis>
AnalyseListeners(const Session &session, const Scores &scores,
                 double flagThreshold = AnalysisOptions::kFlagThreshold);

// The same listeners one at a time, in the order of the subjects, each
// handed to take and then overwritten: for whoever prints them as they come
// and keeps none (the command line's --listeners).
void ForEachListener(const Session &session, const Scores &scores, double flagThreshold,
                     const std::function<void(const ListenerAnalysis &)> &take);

// The subjects a what-if leaves out: those flagged.
std::vector<bool> FlaggedListeners(const std::vector<ListenerAnalysis> &listeners);

// The texts of a decision, as the tables and the command line write them.
const char *DecisionText(Decision decision); // "a better", "b better", "no clear difference"

} // namespace kelvra
