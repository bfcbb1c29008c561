#include "analysis/analysis.h"
#include "analysis/distributions.h"
#include "analysis/ranking.h"
#include "model/scoring.h"
#include "model/session.h"
#include "tests/support/sessionbuilder.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using kelvra::Analyse;
using kelvra::Analysis;
using kelvra::AnalysisOptions;
using kelvra::ComputeScores;
using kelvra::Decision;
using kelvra::Session;

using Answers = QList<int>;        // criteria 1 to 6 of one subject for one car
using Listener = QList<Answers>;   // one subject, car 1 first
using Listeners = QList<Listener>; // every subject
using Values = QList<double>;

Q_DECLARE_METATYPE(Listeners)
Q_DECLARE_METATYPE(Decision)
using PairList = QList<QPair<int, int>>;
Q_DECLARE_METATYPE(PairList)
using Reasons = std::vector<kelvra::ListenerReason>;
Q_DECLARE_METATYPE(Reasons)

namespace {

Session Make(const Listeners &listeners)
{
    Session session;
    kelvra::SessionBuilder(session)
        .begin(static_cast<int>(listeners.size()), static_cast<int>(listeners.value(0).size()))
        .fill([&](int s, int c, int k) { return listeners.at(s - 1).at(c - 1).at(k - 1); });
    return session;
}

// The scoring's rules written out again, in double precision, so that the
// analysis is checked against a computation of its own: criteria 2 and 5
// count an answer as its value, the others count 6 minus it.
constexpr double kWeight[6] = {0.2, 0.1, 0.1, 0.15, 0.25, 0.2};
double Value(int answer, int k)
{
    return (k == 2 || k == 5) ? answer : 6 - answer;
}

// One listener's part of a car's total: (sum of w cw v, sum of w cw).
std::pair<double, double> TotalShare(const Answers &answers)
{
    double weighted = 0, weights = 0;
    for (int k = 1; k <= 5; ++k)
        if (answers.at(k - 1) > 0) {
            weighted += kWeight[k - 1] * Value(answers.at(k - 1), k);
            weights += kWeight[k - 1];
        }
    if (weights == 0)
        return {0, 0};
    const double last = answers.at(5) > 0 ? Value(answers.at(5), 6) : 0;
    const double w = 5 - std::fabs(weighted / weights - last);
    double num = 0, den = 0;
    for (int k = 1; k <= 6; ++k)
        if (answers.at(k - 1) > 0) {
            num += w * kWeight[k - 1] * Value(answers.at(k - 1), k);
            den += w * kWeight[k - 1];
        }
    return {num, den};
}

// The standard deviation of a distribution whose atoms are equally likely.
double ExactDeviation(const std::vector<double> &atoms)
{
    double mean = 0, squares = 0;
    for (const double x : atoms)
        mean += x / static_cast<double>(atoms.size());
    for (const double x : atoms)
        squares += (x - mean) * (x - mean) / static_cast<double>(atoms.size());
    return std::sqrt(squares);
}

// Student's t at 0.975 for 2 degrees of freedom, in closed form
// (0.95 / sqrt(2 x 0.975 x 0.025)), and for 3 from printed tables.
const double kT2 = 0.95 / std::sqrt(2 * 0.975 * 0.025);

Listeners RandomListeners(int subjects, int cars, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> answer(1, 5);
    Listeners listeners;
    for (int s = 0; s < subjects; ++s) {
        Listener listener;
        for (int c = 0; c < cars; ++c) {
            Answers answers;
            // Cars differ a little in how they are heard: a shift towards the
            // better poles grows with the car's number.
            for (int k = 1; k <= 6; ++k) {
                int a = answer(generator);
                if (c > 0 && answer(generator) <= c)
                    a = (k == 2 || k == 5) ? std::min(a + 1, 5) : std::max(a - 1, 1);
                answers << a;
            }
            listener << answers;
        }
        listeners << listener;
    }
    return listeners;
}

bool SameFigures(const Analysis &x, const Analysis &y)
{
    auto same = [](const kelvra::Interval &i, const kelvra::Interval &j) {
        return (i.low == j.low || (std::isnan(i.low) && std::isnan(j.low))) &&
               (i.high == j.high || (std::isnan(i.high) && std::isnan(j.high)));
    };
    if (x.cars.size() != y.cars.size() || x.comparisons.size() != y.comparisons.size())
        return false;
    for (std::size_t c = 0; c < x.cars.size(); ++c) {
        if (!same(x.cars[c].total.ci, y.cars[c].total.ci) || x.cars[c].group != y.cars[c].group)
            return false;
        for (std::size_t k = 0; k < x.cars[c].scores.size(); ++k)
            if (!same(x.cars[c].scores[k].ci, y.cars[c].scores[k].ci))
                return false;
    }
    for (std::size_t i = 0; i < x.comparisons.size(); ++i)
        if (!same(x.comparisons[i].ci, y.comparisons[i].ci) ||
            x.comparisons[i].p != y.comparisons[i].p)
            return false;
    return true;
}

const Answers kAllFives = {1, 5, 1, 1, 5, 1};
const Answers kAllThrees = {3, 3, 3, 3, 3, 3};

} // namespace

// The intervals, comparisons and listener figures of the analysis, each
// against a computation made here by other means.
class TestAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void bootstrapMatchesTheEnumeratedDistribution_data();
    void bootstrapMatchesTheEnumeratedDistribution();
    void linearisedIntervalByHand_data();
    void linearisedIntervalByHand();
    void pairedDecisions_data();
    void pairedDecisions();
    void intervalAndPAgreeOnEveryPair();
    void carWithoutDataIsNotCompared_data();
    void carWithoutDataIsNotCompared();
    void compactLetters_data();
    void compactLetters();
    void sameFiguresAgainAndOnAnyThreads();
    void carsOnlyKeepsTheCarsFigures_data();
    void carsOnlyKeepsTheCarsFigures();
    void linearisationAgreesAtTheSwitch();
    void listenersWeightsAndFlags();
    void listenerCheckReasons_data();
    void listenerCheckReasons();
    void flagAtTheThreshold();
    void whatIfEqualsScoringWithoutTheListener();
    void holmAdjustment_data();
    void holmAdjustment();
    void studentP_data();
    void studentP();
};

// Three listeners give 27 equally likely resamples; listing them all gives
// the exact bootstrap distribution of a car's total, whose standard
// deviation the module's 2,000 random resamples must find. The interval is
// the total plus or minus t(2 degrees of freedom) times that deviation
// times sqrt(3 / 2).
void TestAnalysis::bootstrapMatchesTheEnumeratedDistribution_data()
{
    QTest::addColumn<Listeners>("listeners");
    QTest::newRow("varied weights") << Listeners{{{2, 4, 2, 1, 5, 2}, {3, 3, 4, 3, 2, 3}},
                                                 {{4, 2, 3, 3, 3, 5}, {2, 4, 2, 2, 4, 2}},
                                                 {{1, 5, 1, 2, 4, 1}, {5, 1, 5, 4, 2, 4}}};
    // A subject who answered nothing is no listener: never drawn.
    QTest::newRow("and a subject who answered nothing")
        << Listeners{{{2, 4, 2, 1, 5, 2}, {3, 3, 3, 3, 3, 3}},
                     {{4, 2, 3, 3, 3, 5}, {2, 4, 2, 2, 4, 2}},
                     {{1, 5, 1, 2, 4, 1}, {5, 1, 5, 4, 2, 4}},
                     {Answers(6, 0), Answers(6, 0)}};
    QTest::newRow("one inconsistent listener")
        << Listeners{{{1, 5, 1, 1, 5, 5}, {3, 3, 3, 3, 3, 3}},
                     {{2, 4, 2, 2, 4, 2}, {4, 2, 4, 4, 2, 4}},
                     {{3, 3, 3, 3, 3, 3}, {5, 1, 5, 5, 1, 5}}};
}

void TestAnalysis::bootstrapMatchesTheEnumeratedDistribution()
{
    QFETCH(Listeners, listeners);
    const Session session = Make(listeners);
    AnalysisOptions options;
    const Analysis analysis = Analyse(session, ComputeScores(session), options);
    QCOMPARE(analysis.method, kelvra::IntervalMethod::Bootstrap);
    QCOMPARE(analysis.resamples, 2000);

    std::vector<double> totals[2];
    std::vector<double> differences;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int l = 0; l < 3; ++l) {
                double value[2];
                for (int c = 0; c < 2; ++c) {
                    double num = 0, den = 0;
                    for (const int s : {i, j, l}) {
                        const auto [n, d] = TotalShare(listeners.at(s).at(c));
                        num += n;
                        den += d;
                    }
                    value[c] = 2 * num / den - 1;
                    totals[c].push_back(value[c]);
                }
                differences.push_back(value[0] - value[1]);
            }
    // Within 5 % of the half-width: the 2,000 draws estimate the deviation
    // to about 2 %.
    auto matches = [](const kelvra::Interval &ci, double centre, const std::vector<double> &atoms) {
        const double half = kT2 * ExactDeviation(atoms) * std::sqrt(1.5);
        return std::fabs((ci.low + ci.high) / 2 - centre) < 1e-5 &&
               std::fabs((ci.high - ci.low) / 2 - half) < 0.05 * half;
    };
    for (int c = 0; c < 2; ++c) {
        const kelvra::CarAnalysis &car = analysis.cars[static_cast<std::size_t>(c)];
        QVERIFY(matches(car.total.ci, car.total.value, totals[c]));
        QCOMPARE(car.total.listeners, 3);
    }
    const kelvra::Comparison &pair = analysis.comparisons.at(0);
    QVERIFY(matches(pair.ci, pair.difference, differences));
}

// Answers chosen so that the hand computation stays short. A total is
// 2R - 1 for the ratio R = N / D; each listener s moves R by
// z_s = (n_s - R d_s) / D, and the interval is 2R - 1 +- t(n - 1) x 2 x
// sqrt(sum of z_s^2) x sqrt(n / (n - 1)) for n listeners. The pair's rows
// share each listener's bias across both cars: the difference's error
// comes from sum of (z_a - z_b)^2 and is far below either car's, so a
// covariance taken with the wrong sign, the normal quantile or another
// count of degrees of freedom each move it by far more than 1e-6.
void TestAnalysis::linearisedIntervalByHand_data()
{
    QTest::addColumn<Listeners>("listeners");
    QTest::addColumn<Values>("expected"); // car 1 low, high, then the pair's low, high, p
    // All values 5, 4, 3, 2 (weights 5): R = 3.5, z = +-0.375, +-0.125,
    // sum of squares 0.3125, so 6 +- 3.182446 x 1.118034 x sqrt(4 / 3).
    QTest::newRow("consistent listeners")
        << Listeners{{kAllFives}, {{2, 4, 2, 2, 4, 2}}, {kAllThrees}, {{4, 2, 4, 4, 2, 4}}}
        << Values{1.891479486, 10.108520514};
    // Values 5 (weight 5); values 1 with overall 2 (weight 4, n = 4.8);
    // values 3 (weight 5): N = 44.8, D = 14, R = 3.2; z = 9/14, -8/14, -1/14,
    // sum of squares 146/196, so 5.4 +- 4.302653 x 1.726150 x sqrt(3 / 2).
    QTest::newRow("one listener less consistent")
        << Listeners{{kAllFives}, {{5, 1, 5, 5, 1, 4}}, {kAllThrees}}
        << Values{-3.696206534, 14.496206534};
    // Car 1 values 5, 3, 4 (the last with overall 5, weight 4), car 2 one
    // below each: totals 7.114286 and 4.885714, difference 2.228571 with
    // error 0.244898, so +- 1.053711; t = 9.1 on 2 degrees of freedom,
    // p = 1 - t / sqrt(2 + t^2).
    QTest::newRow("pair with a shared bias")
        << Listeners{{kAllFives, {2, 4, 2, 2, 4, 2}},
                     {kAllThrees, {4, 2, 4, 4, 2, 4}},
                     {{2, 4, 2, 2, 4, 1}, {3, 3, 3, 3, 3, 4}}}
        << Values{1.765124433, 12.463446996, 1.174860556, 3.282282301, 0.011861409};
}

void TestAnalysis::linearisedIntervalByHand()
{
    QFETCH(Listeners, listeners);
    QFETCH(Values, expected);
    const Session session = Make(listeners);
    AnalysisOptions options;
    options.linearisedAbove = 0;
    const Analysis analysis = Analyse(session, ComputeScores(session), options);
    QCOMPARE(analysis.method, kelvra::IntervalMethod::Linearised);
    QCOMPARE(analysis.resamples, 0);
    // The centres come from the scoring's single precision: 1e-5; the
    // half-widths, computed in double, to 1e-6.
    auto check = [](const kelvra::Interval &ci, double low, double high) {
        QVERIFY2(std::fabs((ci.low + ci.high) / 2 - (low + high) / 2) < 1e-5 &&
                     std::fabs((ci.high - ci.low) / 2 - (high - low) / 2) < 1e-6,
                 qPrintable(
                     QStringLiteral("[%1, %2]").arg(ci.low, 0, 'g', 10).arg(ci.high, 0, 'g', 10)));
    };
    check(analysis.cars[0].total.ci, expected.at(0), expected.at(1));
    if (expected.size() > 2) {
        const kelvra::Comparison &pair = analysis.comparisons.at(0);
        check(pair.ci, expected.at(2), expected.at(3));
        QVERIFY2(std::fabs(pair.p - expected.at(4)) < 1e-6,
                 qPrintable(QString::number(pair.p, 'g', 10)));
    }
}

void TestAnalysis::pairedDecisions_data()
{
    QTest::addColumn<Listeners>("listeners");
    QTest::addColumn<int>("linearisedAbove");
    QTest::addColumn<Decision>("decision");
    QTest::addColumn<bool>("sameGroup");

    // Every listener prefers one car, by different margins.
    const Listeners firstBetter{{{1, 5, 1, 1, 5, 1}, {3, 3, 3, 3, 3, 3}},
                                {{2, 4, 2, 2, 4, 2}, {4, 2, 4, 4, 2, 4}},
                                {{1, 5, 2, 1, 5, 1}, {4, 2, 3, 4, 2, 4}},
                                {{2, 5, 1, 2, 4, 2}, {5, 1, 5, 5, 1, 5}},
                                {{1, 4, 1, 1, 5, 1}, {3, 3, 3, 3, 3, 3}}};
    Listeners secondBetter = firstBetter;
    for (Listener &listener : secondBetter)
        std::swap(listener[0], listener[1]);
    // Both cars heard alike by each listener, the listeners disagreeing.
    Listeners identical;
    for (const Listener &listener : firstBetter)
        identical << Listener{listener.at(1), listener.at(1)};
    for (const int switchAt : {AnalysisOptions::kLinearisedAbove, 0}) {
        const char *method = switchAt == 0 ? "linearised" : "bootstrap";
        QTest::addRow("first better, %s", method)
            << firstBetter << switchAt << Decision::ABetter << false;
        QTest::addRow("second better, %s", method)
            << secondBetter << switchAt << Decision::BBetter << false;
        QTest::addRow("identical, %s", method)
            << identical << switchAt << Decision::NoClearDifference << true;
    }
}

void TestAnalysis::pairedDecisions()
{
    QFETCH(Listeners, listeners);
    QFETCH(int, linearisedAbove);
    QFETCH(Decision, decision);
    QFETCH(bool, sameGroup);
    const Session session = Make(listeners);
    const kelvra::Scores scores = ComputeScores(session);
    AnalysisOptions options;
    options.linearisedAbove = linearisedAbove;
    const Analysis analysis = Analyse(session, scores, options);
    const kelvra::Comparison *pair = analysis.comparison(2, 1);
    QVERIFY(pair != nullptr);
    QCOMPARE(pair->a, 1);
    QCOMPARE(pair->b, 2);
    QCOMPARE(pair->decision, decision);
    QCOMPARE(pair->listeners, 5);
    QCOMPARE(pair->difference,
             static_cast<double>(scores.carTotal(1)) - static_cast<double>(scores.carTotal(2)));
    // The interval of the difference keeps off 0 exactly when the cars differ.
    const bool excludesZero = pair->ci.low > 0 || pair->ci.high < 0;
    QCOMPARE(excludesZero, decision != Decision::NoClearDifference);
    QCOMPARE(pair->pHolm < 0.05, decision != Decision::NoClearDifference);
    QCOMPARE(analysis.cars[0].group == analysis.cars[1].group, sameGroup);
    const int best = decision == Decision::BBetter ? 2 : 1;
    QCOMPARE(analysis.ranking.front(), best);
    QCOMPARE(analysis.cars[static_cast<std::size_t>(best - 1)].rank, 1);
}

// Over thousands of random files, small and large, with blanks: a pair's
// interval leaves out 0 exactly when its own p is below 0.05, whichever
// method gives the error.
void TestAnalysis::intervalAndPAgreeOnEveryPair()
{
    std::mt19937 generator(2027);
    int pairs = 0;
    int apart = 0;
    for (int file = 0; file < 3000; ++file) {
        const int subjects = 2 + static_cast<int>(generator() % 11);
        const int cars = 2 + static_cast<int>(generator() % 4);
        Listeners listeners = RandomListeners(subjects, cars, generator());
        for (Listener &listener : listeners)
            for (Answers &answers : listener)
                for (int &answer : answers)
                    answer = generator() % 12 == 0 ? 0 : answer;
        const Session session = Make(listeners);
        AnalysisOptions options;
        options.resamples = 200;
        options.threads = 1;
        options.seed = generator();
        options.linearisedAbove = file % 2 == 0 ? 0 : AnalysisOptions::kLinearisedAbove;
        const Analysis analysis = Analyse(session, ComputeScores(session), options);
        for (const kelvra::Comparison &pair : analysis.comparisons) {
            if (!pair.ci.known())
                continue;
            ++pairs;
            const bool excludesZero = pair.ci.low > 0 || pair.ci.high < 0;
            apart += excludesZero ? 1 : 0;
            QVERIFY2(excludesZero == (pair.p < 0.05),
                     qPrintable(QStringLiteral("file %1, pair %2-%3: [%4, %5], p %6")
                                    .arg(file)
                                    .arg(pair.a)
                                    .arg(pair.b)
                                    .arg(pair.ci.low)
                                    .arg(pair.ci.high)
                                    .arg(pair.p)));
        }
    }
    // Both outcomes were met often, or the check above proved little.
    QVERIFY(pairs > 5000);
    QVERIFY(apart > pairs / 20 && apart < pairs - pairs / 20);
}

void TestAnalysis::carWithoutDataIsNotCompared_data()
{
    QTest::addColumn<Answers>("answers"); // every listener's answers for car 2
    QTest::newRow("nothing answered") << Answers{0, 0, 0, 0, 0, 0};
    QTest::newRow("the overall question alone") << Answers{0, 0, 0, 0, 0, 4};
}

// Car 2 has no answer that counts: it is "no data", in no pair, no letter
// and not in Holm's family, which is left with the one pair 1-3.
void TestAnalysis::carWithoutDataIsNotCompared()
{
    QFETCH(Answers, answers);
    Listeners listeners;
    for (int s = 0; s < 6; ++s)
        listeners << Listener{{1, 5, 1, 1, 5, 1}, answers, {3 + s % 2, 3, 3, 3, 3, 3}};
    const Session session = Make(listeners);
    for (const int switchAt : {AnalysisOptions::kLinearisedAbove, 0}) {
        AnalysisOptions options;
        options.linearisedAbove = switchAt;
        const Analysis analysis = Analyse(session, ComputeScores(session), options);
        QVERIFY(analysis.cars[1].noData);
        QVERIFY(!analysis.cars[0].noData && !analysis.cars[2].noData);
        QCOMPARE(analysis.cars[1].group, std::string());
        QVERIFY(!analysis.comparison(1, 2)->compared);
        QVERIFY(!analysis.comparison(2, 3)->compared);
        QCOMPARE(analysis.comparison(2, 3)->decision, Decision::NoClearDifference);
        const kelvra::Comparison &kept = *analysis.comparison(1, 3);
        QVERIFY(kept.compared);
        QCOMPARE(kept.decision, Decision::ABetter);
        QCOMPARE(kept.pHolm, kept.p); // a family of one
        QVERIFY(analysis.cars[0].group != analysis.cars[2].group);
        QVERIFY(!analysis.cars[0].group.empty() && !analysis.cars[2].group.empty());
    }
}

void TestAnalysis::compactLetters_data()
{
    QTest::addColumn<int>("cars");
    QTest::addColumn<PairList>("apart"); // places in the ranking, from 1
    QTest::addColumn<int>("mostLetters");
    PairList matched; // ten pairs, no car in two: 1024 largest sets
    for (int c = 1; c <= 20; c += 2)
        matched << qMakePair(c, c + 1);
    QTest::newRow("20 cars, 10 disjoint pairs apart") << 20 << matched << 9;
    PairList ladder; // the ten pairs furthest apart in the ranking
    for (int a = 1; a <= 4; ++a)
        for (int b = 17 + a - 1; b <= 20; ++b)
            ladder << qMakePair(a, b);
    QTest::newRow("20 cars, a ladder of 10 pairs apart") << 20 << ladder << 9;
    // Two halves, every pair within a half apart: 100 letters, one per
    // pair across the halves, past z and Z.
    PairList halves;
    for (int a = 1; a <= 20; ++a)
        for (int b = a + 1; b <= 20; ++b)
            if ((a <= 10) == (b <= 10))
                halves << qMakePair(a, b);
    QTest::newRow("two halves") << 20 << halves << 100;
    QTest::newRow("nothing apart") << 5 << PairList{} << 1;
}

// Letters a reader can use: two cars share one exactly when they were not
// found different, each group's string splits into letter names one way
// only, and a display is compact.
void TestAnalysis::compactLetters()
{
    QFETCH(int, cars);
    QFETCH(PairList, apart);
    QFETCH(int, mostLetters);
    Analysis analysis;
    analysis.cars.resize(static_cast<std::size_t>(cars));
    for (int c = 1; c <= cars; ++c) {
        analysis.cars[static_cast<std::size_t>(c - 1)].car = c;
        // Car c is ranked at place c.
        analysis.cars[static_cast<std::size_t>(c - 1)].total.value = 100.0 - c;
    }
    for (int a = 1; a < cars; ++a)
        for (int b = a + 1; b <= cars; ++b) {
            kelvra::Comparison pair;
            pair.a = a;
            pair.b = b;
            if (apart.contains(qMakePair(a, b)))
                pair.decision = Decision::ABetter;
            analysis.comparisons.push_back(pair);
        }
    kelvra::RankAndGroup(analysis);

    // Split by the grammar of the names: one letter, or _ and digits.
    std::vector<QSet<QString>> letters;
    QSet<QString> names;
    for (const kelvra::CarAnalysis &car : analysis.cars) {
        const QString group = QString::fromStdString(car.group);
        static const QRegularExpression name(QStringLiteral("[a-zA-Z]|_[0-9]+"));
        QSet<QString> own;
        QString rebuilt;
        for (auto it = name.globalMatch(group); it.hasNext();) {
            const QString letter = it.next().captured();
            QVERIFY2(!own.contains(letter), qPrintable(group));
            own << letter;
            rebuilt += letter;
        }
        QCOMPARE(rebuilt, group);
        QVERIFY(!own.isEmpty());
        names += own;
        letters.push_back(own);
    }
    for (int a = 1; a < cars; ++a)
        for (int b = a + 1; b <= cars; ++b)
            QVERIFY2(letters[static_cast<std::size_t>(a - 1)].intersects(
                         letters[static_cast<std::size_t>(b - 1)]) !=
                         apart.contains(qMakePair(a, b)),
                     qPrintable(QStringLiteral("%1-%2").arg(a).arg(b)));
    QVERIFY2(names.size() <= mostLetters, qPrintable(QString::number(names.size())));
    // Every name the display uses is one the naming gives, and in order.
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(names.contains(
            QString::fromStdString(kelvra::LetterName(static_cast<std::size_t>(i)))));
    QCOMPARE(analysis.cars[0].group.substr(0, 1), std::string("a"));
}

void TestAnalysis::sameFiguresAgainAndOnAnyThreads()
{
    const Session session = Make(RandomListeners(30, 4, 7));
    const kelvra::Scores scores = ComputeScores(session);
    AnalysisOptions one;
    one.threads = 1;
    AnalysisOptions two;
    two.threads = 2;
    const Analysis first = Analyse(session, scores, one);
    QVERIFY(SameFigures(first, Analyse(session, scores, one)));
    QVERIFY(SameFigures(first, Analyse(session, scores, two)));
    // Another seed draws other resamples: the comparison above can tell.
    AnalysisOptions reseeded = two;
    reseeded.seed = one.seed + 1;
    QVERIFY(!SameFigures(first, Analyse(session, scores, reseeded)));
}

void TestAnalysis::carsOnlyKeepsTheCarsFigures_data()
{
    QTest::addColumn<int>("linearisedAbove");
    QTest::addColumn<bool>("whatIf");
    QTest::newRow("bootstrap") << AnalysisOptions::kLinearisedAbove << false;
    QTest::newRow("linearised") << 10 << false;
    QTest::newRow("linearised, what-if") << 10 << true;
    QTest::newRow("bootstrap, what-if") << AnalysisOptions::kLinearisedAbove << true;
}

// The score table's shorter analysis must not move a single bit of the
// figures it keeps, whichever method computes them.
void TestAnalysis::carsOnlyKeepsTheCarsFigures()
{
    QFETCH(int, linearisedAbove);
    QFETCH(bool, whatIf);
    Listeners listeners = RandomListeners(40, 4, 5);
    // Unanswered criteria, a car left out and a listener who answered
    // nothing: the figures that count nothing for some listeners.
    for (int s = 0; s < listeners.size(); s += 3)
        listeners[s][s % 4][s % 6] = 0;
    listeners[7][2] = Answers{0, 0, 0, 0, 0, 0};
    for (Answers &answers : listeners[11])
        answers = Answers{0, 0, 0, 0, 0, 0};
    const Session session = Make(listeners);
    const kelvra::Scores scores = ComputeScores(session);
    AnalysisOptions options;
    options.linearisedAbove = linearisedAbove;
    if (whatIf) {
        options.excluded.assign(40, false);
        options.excluded[3] = options.excluded[20] = true;
    }
    const Analysis whole = Analyse(session, scores, options);
    options.carsOnly = true;
    const Analysis cars = Analyse(session, scores, options);

    QCOMPARE(cars.method, whole.method);
    QCOMPARE(cars.listenersKept, whole.listenersKept);
    QCOMPARE(cars.whatIf, whatIf);
    QCOMPARE(cars.cars.size(), whole.cars.size());
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    for (std::size_t c = 0; c < whole.cars.size(); ++c) {
        for (std::size_t figure = 0; figure <= whole.cars[c].scores.size(); ++figure) {
            const kelvra::Estimate &a =
                figure == 0 ? whole.cars[c].total : whole.cars[c].scores[figure - 1];
            const kelvra::Estimate &b =
                figure == 0 ? cars.cars[c].total : cars.cars[c].scores[figure - 1];
            QVERIFY2(same(a.value, b.value) && same(a.ci.low, b.ci.low) &&
                         same(a.ci.high, b.ci.high) && a.listeners == b.listeners,
                     qPrintable(QStringLiteral("car %1, figure %2").arg(c + 1).arg(figure)));
            QVERIFY(a.ci.known());
        }
    }
    QVERIFY(cars.comparisons.empty());
    QVERIFY(cars.listeners.empty());
    QVERIFY(cars.ranking.empty());
}

// At the listener count where the analysis switches to the linearisation,
// both methods give nearly the same intervals.
void TestAnalysis::linearisationAgreesAtTheSwitch()
{
    const int n = AnalysisOptions::kLinearisedAbove;
    const Session session = Make(RandomListeners(n, 3, 11));
    const kelvra::Scores scores = ComputeScores(session);
    const Analysis bootstrap = Analyse(session, scores);
    AnalysisOptions options;
    options.linearisedAbove = n - 1;
    const Analysis linearised = Analyse(session, scores, options);
    QCOMPARE(bootstrap.method, kelvra::IntervalMethod::Bootstrap);
    QCOMPARE(linearised.method, kelvra::IntervalMethod::Linearised);
    auto agree = [](const kelvra::Interval &x, const kelvra::Interval &y) {
        const double width = y.high - y.low;
        return width > 0 && std::fabs(x.low - y.low) < 0.1 * width &&
               std::fabs(x.high - y.high) < 0.1 * width;
    };
    for (std::size_t c = 0; c < 3; ++c) {
        QVERIFY(agree(bootstrap.cars[c].total.ci, linearised.cars[c].total.ci));
        for (std::size_t k = 0; k < 6; ++k)
            QVERIFY(agree(bootstrap.cars[c].scores[k].ci, linearised.cars[c].scores[k].ci));
    }
    for (std::size_t i = 0; i < bootstrap.comparisons.size(); ++i) {
        QVERIFY(agree(bootstrap.comparisons[i].ci, linearised.comparisons[i].ci));
        QVERIFY(std::fabs(bootstrap.comparisons[i].p - linearised.comparisons[i].p) < 0.05);
    }
}

// The worked example's listeners: subject 1 weighs 4.25 and 5, subject 2
// 1.142857 for car 1 and nothing for car 2, which it answered only overall.
void TestAnalysis::listenersWeightsAndFlags()
{
    Session session = kelvra::WorkedExample();
    kelvra::SessionBuilder(session)
        .subjName(1, "  Anna ")
        .subjSurname(1, "Rossi  ")
        .subjName(2, "Bo");
    const Analysis analysis = Analyse(session, ComputeScores(session));
    QCOMPARE(analysis.listeners.size(), std::size_t(2));
    const kelvra::ListenerAnalysis &first = analysis.listeners[0];
    const kelvra::ListenerAnalysis &second = analysis.listeners[1];
    QCOMPARE(first.name, std::string("Anna Rossi"));
    QCOMPARE(second.name, std::string("Bo"));
    QVERIFY(std::fabs(*first.weights[0] - 4.25) < 1e-6);
    QVERIFY(std::fabs(*first.weights[1] - 5) < 1e-6);
    QVERIFY(std::fabs(*first.meanWeight - 4.625) < 1e-6);
    QCOMPARE(first.completeCells, 2);
    QVERIFY(!first.flagged);
    QVERIFY(std::fabs(*second.weights[0] - 8.0 / 7) < 1e-6);
    QVERIFY(!second.weights[1].has_value());
    QVERIFY(std::fabs(*second.meanWeight - 8.0 / 7) < 1e-6);
    QCOMPARE(second.completeCells, 0);
    QVERIFY(second.flagged);
    QCOMPARE(kelvra::FlaggedListeners(analysis.listeners), (std::vector<bool>{false, true}));
}

// A panel that agrees: car c's values are 1 + c, plus a criterion's own
// offset, plus the listener's leniency; the overall judgement is the
// rounded mean of the others. Values are turned into boxes by the poles.
Answers Boxes(const QList<int> &values)
{
    Answers boxes;
    for (int k = 1; k <= 6; ++k) {
        const int v = values.at(k - 1);
        boxes << (v == 0 ? 0 : (k == 2 || k == 5) ? v : 6 - v);
    }
    return boxes;
}

QList<int> PanelValues(int car, int leniency)
{
    static const int offset[5] = {0, 1, 0, -1, 1};
    QList<int> values;
    double weighted = 0;
    for (int k = 1; k <= 5; ++k) {
        values << std::clamp(1 + car + offset[k - 1] + leniency, 1, 5);
        weighted += kWeight[k - 1] * values.back();
    }
    values << static_cast<int>(std::lround(weighted / 0.8));
    return values;
}

void TestAnalysis::listenerCheckReasons_data()
{
    QTest::addColumn<Listener>("odd"); // the seventh listener, against six who agree
    QTest::addColumn<Reasons>("reasons");
    using R = kelvra::ListenerReason;
    auto listener = [](auto change) {
        Listener cars;
        for (int c = 1; c <= 3; ++c) {
            QList<int> values = PanelValues(c, 0);
            change(values);
            cars << Boxes(values);
        }
        return cars;
    };
    QTest::newRow("one of the panel") << listener([](QList<int> &) {}) << Reasons{};
    QTest::newRow("the scale reversed") << listener([](QList<int> &v) {
        for (int &x : v)
            x = 6 - x;
    }) << Reasons{R::Reversed};
    QTest::newRow("the overall question reversed")
        << listener([](QList<int> &v) { v[5] = 6 - v[5]; }) << Reasons{R::OverallInconsistent};
    // Once weighted by its distance from 0, read as careless before.
    QTest::newRow("the overall question blank")
        << listener([](QList<int> &v) { v[5] = 0; }) << Reasons{R::OverallBlank};
    QTest::newRow("3 to everything") << Listener(3, kAllThrees) << Reasons{R::NoDiscrimination};
    // Values 5 and 1 alternate with the poles, which alone makes them look
    // reversed here: not told as such.
    QTest::newRow("the first box everywhere")
        << Listener(3, Answers(6, 1)) << Reasons{R::NoDiscrimination};
}

// The check names what it sees, and a blank overall question as such.
void TestAnalysis::listenerCheckReasons()
{
    QFETCH(Listener, odd);
    QFETCH(Reasons, reasons);
    Listeners listeners;
    for (const int leniency : {0, 0, 1, -1, 0, 1}) {
        Listener cars;
        for (int c = 1; c <= 3; ++c)
            cars << Boxes(PanelValues(c, leniency));
        listeners << cars;
    }
    listeners << odd;
    const Session session = Make(listeners);
    const std::vector<kelvra::ListenerAnalysis> analysed =
        kelvra::AnalyseListeners(session, ComputeScores(session));
    for (int s = 0; s < 6; ++s)
        QVERIFY2(analysed[static_cast<std::size_t>(s)].reasons.empty(),
                 qPrintable(QString::number(s + 1)));
    const kelvra::ListenerAnalysis &seventh = analysed.back();
    QString seen;
    for (const kelvra::ListenerReason reason : seventh.reasons)
        seen += QString::fromUtf8(kelvra::ReasonText(reason)) + QLatin1Char(';');
    QVERIFY2(seventh.reasons == reasons, qPrintable(seen));
    QCOMPARE(seventh.flagged, !reasons.empty());
}

// The weight's flag lies strictly below the threshold: every car here
// weighs exactly 4 (values 4 or 2, the overall judgement 3, which fits no
// better swapped).
void TestAnalysis::flagAtTheThreshold()
{
    const Listener one{Boxes({4, 4, 4, 4, 4, 3}), Boxes({2, 2, 2, 2, 2, 3})};
    const Session session = Make(Listeners{one, one, one});
    const kelvra::Scores scores = ComputeScores(session);
    const auto at = kelvra::AnalyseListeners(session, scores, 4.0);
    QCOMPARE(*at[0].meanWeight, 4.0);
    QVERIFY(!at[0].flagged);
    const auto above = kelvra::AnalyseListeners(session, scores, std::nextafter(4.0, 5.0));
    QCOMPARE(above[0].reasons, Reasons{kelvra::ListenerReason::OverallInconsistent});
}

// Leaving a listener out gives the figures the scoring gives a session
// without that listener, while the scores handed in stay as they were.
void TestAnalysis::whatIfEqualsScoringWithoutTheListener()
{
    Listeners listeners = RandomListeners(12, 3, 5);
    listeners[4] = Listener{{1, 5, 1, 1, 5, 5}, {5, 1, 5, 5, 1, 1}, {1, 5, 1, 1, 5, 5}};
    const Session session = Make(listeners);
    const kelvra::Scores scores = ComputeScores(session);
    const kelvra::Scores before = scores;
    AnalysisOptions options;
    options.excluded.assign(12, false);
    options.excluded[4] = true;
    const Analysis whatIf = Analyse(session, scores, options);
    QVERIFY(whatIf.whatIf);
    QCOMPARE(whatIf.listenersKept, 11);
    QVERIFY(whatIf.listeners[4].excluded);
    QCOMPARE(scores.carTotals, before.carTotals);

    listeners.removeAt(4);
    const kelvra::Scores without = ComputeScores(Make(listeners));
    bool changed = false;
    for (int c = 1; c <= 3; ++c) {
        const auto &car = whatIf.cars[static_cast<std::size_t>(c - 1)];
        QVERIFY(std::fabs(car.total.value - without.carTotal(c)) < 1e-5);
        for (int k = 1; k <= 6; ++k)
            QVERIFY(std::fabs(car.scores[static_cast<std::size_t>(k - 1)].value -
                              without.carScore(c, k)) < 1e-5);
        changed = changed || std::fabs(car.total.value - scores.carTotal(c)) > 1e-3;
        QCOMPARE(car.total.listeners, 11);
    }
    QVERIFY(changed);
    const Analysis headline = Analyse(session, scores);
    QVERIFY(!headline.whatIf);
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(headline.cars[static_cast<std::size_t>(c - 1)].total.value,
                 static_cast<double>(scores.carTotal(c)));
}

void TestAnalysis::holmAdjustment_data()
{
    QTest::addColumn<Values>("p");
    QTest::addColumn<Values>("adjusted");
    // Sorted: 0.005 x 4, 0.01 x 3, 0.03 x 2, 0.04 x 1 (raised to the 0.06
    // before it).
    QTest::newRow("step-down") << Values{0.01, 0.04, 0.03, 0.005} << Values{0.03, 0.06, 0.06, 0.02};
    QTest::newRow("capped at 1") << Values{0.6, 0.2} << Values{0.6, 0.4};
    QTest::newRow("one pair") << Values{0.03} << Values{0.03};
}

void TestAnalysis::holmAdjustment()
{
    QFETCH(Values, p);
    QFETCH(Values, adjusted);
    const std::vector<double> result =
        kelvra::HolmAdjusted(std::vector<double>(p.begin(), p.end()));
    QCOMPARE(result.size(), static_cast<std::size_t>(adjusted.size()));
    for (qsizetype i = 0; i < adjusted.size(); ++i)
        QVERIFY(std::fabs(result[static_cast<std::size_t>(i)] - adjusted.at(i)) < 1e-12);
}

// Values from printed tables of Student's t.
void TestAnalysis::studentP_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("df");
    QTest::addColumn<double>("p");
    QTest::newRow("t 2.228, 10 df") << 2.228 << 10.0 << 0.05;
    QTest::newRow("t -2.776, 4 df") << -2.776 << 4.0 << 0.05;
    QTest::newRow("t 12.706, 1 df") << 12.706 << 1.0 << 0.05;
    QTest::newRow("t 2.861, 19 df") << 2.861 << 19.0 << 0.01;
    QTest::newRow("t 0") << 0.0 << 7.0 << 1.0;
}

void TestAnalysis::studentP()
{
    QFETCH(double, t);
    QFETCH(double, df);
    QFETCH(double, p);
    QVERIFY2(std::fabs(kelvra::StudentTwoSidedP(t, df) - p) < 2e-4,
             qPrintable(QString::number(kelvra::StudentTwoSidedP(t, df))));
    QVERIFY(std::fabs(kelvra::StudentQuantile(0.975, 2) - kT2) < 1e-9);
    QVERIFY(std::fabs(kelvra::StudentQuantile(0.975, 3) - 3.182446) < 1e-6);
}

QTEST_APPLESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
