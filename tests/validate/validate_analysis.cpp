// Checks by simulation that the analysis keeps its promises: sessions of
// listeners drawn from a known model are written with the program's own file
// writer, read back with its own reader, scored and analysed, and every
// interval, decision and listener flag is held against the truth the model
// knows. `make validate` prints the tables in full; `--quick` runs a smaller,
// fixed-seed version for the tests, and fails when a figure leaves its band.

#include "analysis/analysis.h"
#include "analysis/listenershares.h"
#include "app/batch.h"
#include "model/scoring.h"
#include "model/session.h"
#include "responsefile/responsewriter.h"
#include "tests/support/sessionbuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using kelvra::Analysis;
using kelvra::Session;

// Six questions per car: criteria 1 to 5 and the overall judgement as the sixth. Each array below
// holds one slot per question, at index k-1 for question k.
constexpr int kCriteria = 6;
constexpr double kBias = 0.5;         // SD of a listener's leniency
constexpr double kNoise = 0.6;        // SD of each answer around it
constexpr double kOverallNoise = 0.4; // SD of the overall judgement around the others' mean
// These are the weights of criteria 1 to 5 in a listener's overall judgement. Answer divides by
// their sum, 0.8, so the overall is a weighted mean on the value scale.
constexpr std::array<double, kCriteria> kCriterionWeight = {0.2, 0.1, 0.1, 0.15, 0.25, 0.2};

const char *const kModel =
    "The listener model. Car c has a true quality on each of criteria 1 to 5, on the\n"
    "value scale 1 to 5 (5 the better pole): 2.6, 3.0, 3.4 and 3.8 for cars 1 to 4\n"
    "(3.2 for every car where the cars are equal), plus a fixed offset of -0.4 to 0.4\n"
    "per criterion. A listener has a leniency drawn once, normal with SD 0.5, which\n"
    "shifts every answer; each answer adds noise, normal with SD 0.6, and is rounded\n"
    "and clipped to 1..5. The overall question (6) is the listener's own weighted\n"
    "mean of criteria 1 to 5 before rounding, plus noise with SD 0.4, rounded and\n"
    "clipped. The true score is the scoring's ratio over 2,000,000 such listeners\n"
    "(--quick: 200,000), consistency weights included. Every session is written\n"
    "with the program's file writer, read with its reader, scored and analysed.\n"
    "Careless listeners: random (every answer uniform on 1..5), all the same (3 to\n"
    "everything), first column (the leftmost box of every question), reversed\n"
    "overall (the overall question answered with its poles swapped).\n";

// Good listeners follow the model. The other kinds are careless listeners, whose answers replace
// the model's answers once those have been drawn.
enum class Kind { Good, Random, AllSame, FirstColumn, ReversedOverall };

struct Model
{
    // [car][criterion 1..5], value scale
    std::vector<std::array<double, kCriteria>> quality;
};

// Builds the true qualities of `cars` cars (0-based c) on criteria 1 to 5; the sixth slot stays 0,
// since the overall is derived per listener. With `equal`, every car gets 3.2 everywhere and no
// offset, so no pair truly differs. Otherwise car c gets 2.6 + 0.4c plus a sine offset within
// ±0.4: car 0, criterion 1 gives 2.6 + 0.4·sin(1.7) ≈ 3.0.
Model MakeModel(int cars, bool equal)
{
    Model model;
    for (int c = 0; c < cars; ++c) {
        std::array<double, kCriteria> q{};
        for (int k = 0; k < kCriteria - 1; ++k) {
            const double offset = 0.4 * std::sin(1.7 * (k + 1) + 2.3 * c);
            q[static_cast<std::size_t>(k)] = (equal ? 3.2 : 2.6 + 0.4 * c) + (equal ? 0.0 : offset);
        }
        model.quality.push_back(q);
    }
    return model;
}

int Clip(double x)
{
    return std::clamp(static_cast<int>(std::lround(x)), 1, 5);
}

// Answers (the box ticked, 1 to 5) of one listener for every car:
// answers[c][k], the value scale turned into the questionnaire's boxes.
void Answer(const Session &layout, const Model &model, Kind kind, std::mt19937_64 &generator,
            std::vector<std::array<int, kCriteria>> &answers)
{
    std::normal_distribution<double> bias(0.0, kBias), noise(0.0, kNoise),
        overallNoise(0.0, kOverallNoise);
    std::uniform_int_distribution<int> uniform(1, 5);
    // Drawn once per call, so one call is one listener, whose leniency shifts every car and
    // criterion alike.
    const double leniency = bias(generator);
    const auto cars = model.quality.size();
    // Resets to one zeroed row per car, because the caller reuses the vector across listeners.
    answers.assign(cars, {});
    // Box a of criterion k has value scaleValue[a][k]; find the box of a value.
    auto box = [&](int k, int value) {
        // Searches the layout for the box whose scale value equals `value`, since boxes and values
        // need not coincide. It returns 0 when no box has that value.
        for (int a = 1; a <= 5; ++a)
            if (static_cast<int>(layout.scaleValue(static_cast<std::size_t>(a),
                                                   static_cast<std::size_t>(k))) == value)
                return a;
        return 0;
    };
    for (std::size_t c = 0; c < cars; ++c) {
        double weighted = 0.0;
        double weights = 0.0;
        // k runs over questions 1 to 5, while the model and the weights are indexed k-1.
        for (int k = 1; k < kCriteria; ++k) {
            const double latent =
                model.quality[c][static_cast<std::size_t>(k - 1)] + leniency + noise(generator);
            // The unrounded latent answer feeds the overall, so rounding each criterion does not
            // carry into it.
            weighted += kCriterionWeight[static_cast<std::size_t>(k - 1)] * latent;
            weights += kCriterionWeight[static_cast<std::size_t>(k - 1)];
            answers[c][static_cast<std::size_t>(k - 1)] = box(k, Clip(latent));
        }
        // Example: latents all at 3.4 give a weighted mean of 3.4. Overall noise of +0.2 makes
        // 3.6, which clips to 4 and is then turned into its box.
        const int overall = Clip(weighted / weights + overallNoise(generator));
        answers[c][kCriteria - 1] = box(kCriteria, overall);
        // The careless kinds are applied after the good answers are drawn, so every kind takes the
        // same model draws for each car before making its own changes.
        switch (kind) {
        case Kind::Good:
            break;
        case Kind::Random:
            // Random ticks boxes directly, uniform on 1 to 5, without going through the value
            // layout.
            for (int &a : answers[c])
                a = uniform(generator);
            break;
        case Kind::AllSame:
            // These fill boxes, not values: box 3 on every question here, and box 1, the leftmost,
            // below.
            answers[c].fill(3);
            break;
        case Kind::FirstColumn:
            answers[c].fill(1);
            break;
        case Kind::ReversedOverall:
            // Mirrors the overall box: box 2 becomes 4, and box 3 stays 3.
            answers[c][kCriteria - 1] = 6 - answers[c][kCriteria - 1];
            break;
        }
    }
}

// Creates a session sized for `subjects` listeners and `cars` cars, named "Car 1", "Car 2" and so
// on, with no answers yet.
Session EmptySession(int subjects, int cars)
{
    Session session;
    kelvra::SessionBuilder build(session);
    build.begin(subjects, cars);
    for (int c = 1; c <= cars; ++c)
        build.carName(c, "Car " + std::to_string(c));
    return session;
}

// Records listener s's answers for every car and question. The session is numbered from 1, while
// `answers` is indexed from 0.
void Fill(Session &session, int s, const std::vector<std::array<int, kCriteria>> &answers)
{
    for (int c = 1; c <= session.nCars(); ++c)
        for (int k = 1; k <= kCriteria; ++k)
            kelvra::SessionBuilder(session).answer(
                s, c, k, answers[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(k - 1)]);
}

// The true figures: the scoring's sums over a large population, in chunks
// the session can hold, through the analysis's own listener shares.
std::vector<double> TrueFigures(const Model &model, int population, std::mt19937_64 &generator)
{
    const int cars = static_cast<int>(model.quality.size());
    // Chunks of 20,000 listeners: 2,000,000 makes 100 sessions and the quick 200,000 makes 10. The
    // last chunk takes whatever remains.
    const int chunk = 20000;
    std::vector<double> num, den;
    std::vector<std::array<int, kCriteria>> answers;
    for (int done = 0; done < population; done += chunk) {
        const int n = std::min(chunk, population - done);
        Session session = EmptySession(n, cars);
        for (int s = 1; s <= n; ++s) {
            Answer(session, model, Kind::Good, generator, answers);
            Fill(session, s, answers);
        }
        const kelvra::Scores scores = kelvra::ComputeScores(session);
        const kelvra::ListenerShares shares(session, scores);
        const auto width = static_cast<std::size_t>(shares.width());
        // resize keeps the sums already made and adds zeros only on the first chunk, so every
        // chunk adds into the same totals.
        num.resize(width, 0.0);
        den.resize(width, 0.0);
        std::vector<double> a(width), b(width);
        for (int s = 1; s <= n; ++s) {
            // Each listener gives numerator and denominator shares per figure. The truth is the
            // ratio of their sums over the whole population, not a mean of per-listener ratios.
            shares.fill(s, a.data(), b.data());
            for (std::size_t i = 0; i < width; ++i) {
                num[i] += a[i];
                den[i] += b[i];
            }
        }
    }
    std::vector<double> truth(num.size());
    for (std::size_t i = 0; i < num.size(); ++i)
        truth[i] = 2.0 * num[i] / den[i] - 1.0;
    return truth;
}

// Writes the session with the program's writer and reads it back with the
// command line's reader: what the analysis sees is what a file holds.
Session ThroughTheFile(const Session &session, const std::string &path)
{
    // The counts are written as text from the session itself; the other setup fields are fixed.
    kelvra::SessionSetup setup;
    setup.fileName = path;
    setup.site = "Simulation";
    setup.date = "01/01/2026";
    setup.subjects = std::to_string(session.nSubjects());
    setup.cars = std::to_string(session.nCars());
    const kelvra::SaveResult saved = kelvra::SaveResponses(session, setup, ".");
    // A failed write or read ends the run with status 2, like a usage error, so no table is built
    // from a session that did not pass through the file.
    if (!saved.ok) {
        std::cerr << "validate: the session could not be written: " << saved.error << '\n';
        std::exit(2);
    }
    Session read;
    std::string error, notice;
    if (!kelvra::LoadForOutput(path, read, error, notice)) {
        std::cerr << "validate: the session could not be read: " << error << '\n';
        std::exit(2);
    }
    return read;
}

// These are the full run's defaults. --quick lowers sessions and population, and --seed and
// --sessions override them.
struct Options
{
    bool quick = false;
    int sessions = 1000;
    int population = 2000000;
    std::uint64_t seed = 20270101;
};

struct CoverageRow
{
    int listeners = 0;
    // covered[0] counts total intervals holding the truth, and covered[k] those of criterion k.
    // Each is divided by `intervals`.
    std::array<long, kCriteria + 1> covered{}; // total, then criteria
    long intervals = 0;                        // per figure
    long familyErrors = 0;                     // equal cars: a pair decided
    long equalSessions = 0;
    long contradictions = 0; // interval excludes 0 but p >= 0.05, or the reverse
    long pairs = 0;
};

// Returns 0 when `whole` is 0, which avoids dividing by zero. An empty coverage row therefore
// reads as 0 % and falls out of band.
double Percent(long part, long whole)
{
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

CoverageRow CoverageFor(int listeners, const Options &options, const std::string &path)
{
    CoverageRow row;
    row.listeners = listeners;
    // The seed adds the panel size, so each panel draws its own stream, and a given seed repeats
    // exactly.
    std::mt19937_64 generator(options.seed + static_cast<std::uint64_t>(listeners));
    const Model distinct = MakeModel(4, false);
    const Model equal = MakeModel(5, true);
    // The truth is drawn from the same generator before any session, so it also depends on the
    // seed.
    const std::vector<double> truth = TrueFigures(distinct, options.population, generator);
    std::vector<std::array<int, kCriteria>> answers;
    // The decisions among equal cars three times as often: a rate near 5 %
    // needs them to be told from 5.5 % (1,000 sessions leave it +-1.4 %).
    for (int run = 0; run < 3 * options.sessions; ++run) {
        // Every run makes an equal-cars session, but distinct cars appear only in the first
        // options.sessions runs: 1,000 sessions give 1,000 distinct and 3,000 equal.
        for (const bool equalCars : {false, true}) {
            if (!equalCars && run >= options.sessions)
                continue;
            const Model &model = equalCars ? equal : distinct;
            Session session = EmptySession(listeners, static_cast<int>(model.quality.size()));
            for (int s = 1; s <= listeners; ++s) {
                Answer(session, model, Kind::Good, generator, answers);
                Fill(session, s, answers);
            }
            const Session read = ThroughTheFile(session, path);
            const kelvra::Scores scores = kelvra::ComputeScores(read);
            const Analysis analysis = kelvra::Analyse(read, scores);
            // Pairs are checked in both kinds of session; pairs not compared, or with an unknown
            // interval, are skipped.
            for (const kelvra::Comparison &pair : analysis.comparisons) {
                if (!pair.compared || !pair.ci.known())
                    continue;
                ++row.pairs;
                const bool excludesZero = pair.ci.low > 0.0 || pair.ci.high < 0.0;
                // Counts a contradiction when exactly one of the interval and the p-value says the
                // pair differs.
                row.contradictions += excludesZero != (pair.p < 0.05) ? 1 : 0;
            }
            if (equalCars) {
                ++row.equalSessions;
                // A session counts once however many pairs survive Holm's correction, which makes
                // this a family-wise rate.
                row.familyErrors +=
                    std::any_of(analysis.comparisons.begin(), analysis.comparisons.end(),
                                [](const kelvra::Comparison &pair) { return pair.survivesHolm; })
                        ? 1
                        : 0;
                // Equal-cars sessions have no truth figures, so coverage is counted on distinct
                // cars only.
                continue;
            }
            for (const kelvra::CarAnalysis &car : analysis.cars) {
                // Figure 0 is the car's total, and figures 1 to 6 are its questions' scores.
                for (int figure = 0; figure <= kCriteria; ++figure) {
                    const kelvra::Estimate &estimate =
                        figure == 0 ? car.total : car.scores[static_cast<std::size_t>(figure - 1)];
                    // Reads the truth as seven figures per car, total first: car 2, figure 3 is
                    // index 1·7 + 3 = 10. An unknown interval counts as a miss.
                    const double value =
                        truth[static_cast<std::size_t>((car.car - 1) * (kCriteria + 1) + figure)];
                    row.covered[static_cast<std::size_t>(figure)] +=
                        estimate.ci.known() && estimate.ci.low <= value && value <= estimate.ci.high
                            ? 1
                            : 0;
                }
                // Counted once per car, and every figure's coverage is divided by it.
                ++row.intervals;
            }
        }
    }
    return row;
}

struct DetectionRow
{
    Kind kind = Kind::Random;
    const char *name = "";
    long flagged = 0;
    long sessions = 0;
    long goodFlagged = 0;
    long good = 0;
};

DetectionRow DetectionFor(Kind kind, const char *name, const Options &options,
                          const std::string &path)
{
    DetectionRow row;
    row.kind = kind;
    row.name = name;
    // Offset from the coverage seeds and by kind, so each careless kind draws its own stream.
    std::mt19937_64 generator(options.seed + 1000 + static_cast<std::uint64_t>(kind));
    const Model model = MakeModel(4, false);
    constexpr int kListeners = 12;
    std::vector<std::array<int, kCriteria>> answers;
    const int sessions = options.sessions;
    for (int run = 0; run < sessions; ++run) {
        Session session = EmptySession(kListeners, 4);
        for (int s = 1; s <= kListeners; ++s) {
            // Only listener 12 is careless; the eleven before it are good and give the false-flag
            // rate.
            Answer(session, model, s == kListeners ? kind : Kind::Good, generator, answers);
            Fill(session, s, answers);
        }
        const Session read = ThroughTheFile(session, path);
        const std::vector<kelvra::ListenerAnalysis> listeners =
            kelvra::AnalyseListeners(read, kelvra::ComputeScores(read));
        // Listeners are told apart by subject number: the careless one adds to `sessions`, and
        // each good one adds to `good`.
        for (const kelvra::ListenerAnalysis &listener : listeners) {
            if (listener.subject == kListeners) {
                ++row.sessions;
                row.flagged += listener.flagged ? 1 : 0;
            } else {
                ++row.good;
                row.goodFlagged += listener.flagged ? 1 : 0;
            }
        }
    }
    return row;
}

// A figure passes when low ≤ value ≤ high, with both ends included.
struct Band
{
    const char *what;
    double value;
    double low;
    double high;
};

} // namespace

int main(int argc, char **argv)
{
    Options options;
    // A flag missing its value, or any unknown argument, prints the usage and exits with 2.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--quick") {
            options.quick = true;
            options.sessions = 200;
            options.population = 200000;
        } else if (arg == "--seed" && i + 1 < argc) {
            // strtoull reads a decimal seed; text that is not a number gives 0.
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--sessions" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, and max keeps at least one session.
            options.sessions = std::max(1, std::atoi(argv[++i]));
        } else {
            std::cerr << "usage: validate_analysis [--quick] [--sessions N] [--seed N]\n";
            return 2;
        }
    }
    // Thousands of files are written and synced: in memory where the system
    // offers a folder there, the same writer either way.
    std::error_code error;
    // The error_code overload keeps a failed check from throwing; a failure counts as no such
    // folder.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string dir = (base / "kelvra-validate-XXXXXX").string();
    // mkdtemp creates the folder and replaces the trailing X's in place, so `dir` then holds its
    // real name. One file in it is rewritten for every session.
    if (mkdtemp(dir.data()) == nullptr) {
        std::perror("validate: a temporary folder");
        return 2;
    }
    const std::string path = dir + "/responses.txt";

    std::cout << kModel << '\n';
    std::vector<Band> bands;
    const std::vector<int> panels =
        options.quick ? std::vector<int>{6, 12} : std::vector<int>{6, 12, 30, 250};
    std::printf("Intervals and decisions: per row %d sessions of 4 cars for the intervals, %d of "
                "5 equal cars for the decisions\n",
                options.sessions, 3 * options.sessions);
    std::printf("%-10s %-9s %-15s %-15s %-22s %s\n", "listeners", "total", "worst criterion",
                "best criterion", "equal cars, any pair", "interval/p contradictions");
    for (const int n : panels) {
        const CoverageRow row = CoverageFor(n, options, path);
        double worst = 100.0, best = 0.0;
        for (int k = 1; k <= kCriteria; ++k) {
            const double c = Percent(row.covered[static_cast<std::size_t>(k)], row.intervals);
            worst = std::min(worst, c);
            best = std::max(best, c);
        }
        const double total = Percent(row.covered[0], row.intervals);
        const double family = Percent(row.familyErrors, row.equalSessions);
        std::printf("%-10d %5.1f %%   %5.1f %%         %5.1f %%         %5.1f %%                "
                    "%ld of %ld pairs\n",
                    n, total, worst, best, family, row.contradictions, row.pairs);
        const std::string label = std::to_string(n) + " listeners";
        // The quick run's bands are wider: 200 sessions, not 1,000.
        const double slack = options.quick ? 2.5 : 1.5;
        // Total coverage must lie within slack of the nominal 95 %, which is 92.5 to 97.5 in the
        // quick run. The criterion bands are one-sided: the worst may not fall below, and the best
        // may not rise above.
        bands.push_back({"total coverage", total, 95.0 - slack, 95.0 + slack});
        bands.push_back({"worst criterion coverage", worst, 95.0 - slack, 100.0});
        bands.push_back({"best criterion coverage", best, 0.0, 95.0 + slack});
        // The family-wise rate may not exceed 5.5 % in the full run or 8 % in the quick one, and
        // it has no lower bound.
        bands.push_back({"equal cars, a pair decided", family, 0.0, options.quick ? 8.0 : 5.5});
        // A band of [0, 0] fails on a single contradiction.
        bands.push_back(
            {"interval/p contradictions", static_cast<double>(row.contradictions), 0.0, 0.0});
        std::fflush(stdout);
    }

    std::printf("\nListeners flagged, %d sessions of 12 listeners (4 cars), one of them careless\n",
                options.sessions);
    std::printf("%-18s %-22s %s\n", "careless listener", "flagged", "good listeners flagged");
    const std::array<std::pair<Kind, const char *>, 4> kinds = {
        {{Kind::Random, "random"},
         {Kind::AllSame, "all the same"},
         {Kind::FirstColumn, "first column"},
         {Kind::ReversedOverall, "reversed overall"}}};
    for (const auto &[kind, name] : kinds) {
        const DetectionRow row = DetectionFor(kind, name, options, path);
        const double flagged = Percent(row.flagged, row.sessions);
        const double good = Percent(row.goodFlagged, row.good);
        std::printf("%-18s %5.1f %%                %5.1f %%\n", name, flagged, good);
        // The careless listener must be flagged in at least 90 % of sessions (85 % quick), and
        // good listeners at most 5 % (7 % quick).
        bands.push_back({name, flagged, options.quick ? 85.0 : 90.0, 100.0});
        bands.push_back({"good listeners flagged", good, 0.0, options.quick ? 7.0 : 5.0});
        std::fflush(stdout);
    }
    // The folder is removed before the bands are checked, so it goes whether or not they pass.
    std::filesystem::remove_all(dir);

    bool met = true;
    for (const Band &band : bands)
        if (band.value < band.low || band.value > band.high) {
            std::printf("OUT OF BAND: %s %.2f, not in [%.1f, %.1f]\n", band.what, band.value,
                        band.low, band.high);
            met = false;
        }
    std::printf(met ? "\nEvery figure within its band.\n" : "\nSome figures out of band.\n");
    // Returns 0 when every band holds and 1 when any fails; status 2 is left to setup and usage
    // failures.
    return met ? 0 : 1;
}
