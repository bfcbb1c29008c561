#include "model/scoring.h"
#include "model/session.h"
#include "tests/support/scoringreference.h"
#include "tests/support/sessionbuilder.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <vector>

using kelvra::ComputeScores;
using kelvra::Session;

using Answers = QList<int>;   // criteria 1 to 6 of one subject for one car
using Scores = QList<double>; // criteria 1 to 6

Q_DECLARE_METATYPE(QList<Answers>)

namespace {

void Prepare(Session &session, int subjects, int cars)
{
    kelvra::SessionBuilder(session).begin(subjects, cars);
}

void SetAnswers(Session &session, int s, int c, const Answers &answers)
{
    kelvra::SessionBuilder build(session);
    for (int k = 1; k <= 6; ++k)
        build.answer(s, c, k, answers.at(k - 1));
}

// A float written with seven significant digits, as the worked example lists
// it; nine digits name one float exactly.
QString SevenDigits(float value)
{
    return QString::asprintf("%.7g", static_cast<double>(value));
}
QString NineDigits(float value)
{
    return QString::asprintf("%.9g", static_cast<double>(value));
}

bool Close(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-5 * std::max(1.0, std::fabs(expected));
}

} // namespace

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void edgeCases_data();
    void edgeCases();
    void repeatedRunsAndWeights();
    void sameAsOneCarAtATime_data();
    void sameAsOneCarAtATime();
};

void TestScoring::workedExample()
{
    Session session = kelvra::WorkedExample();
    const kelvra::Scores result = ComputeScores(session);

    QCOMPARE(SevenDigits(result.carTotal(1)), QStringLiteral("7.964639"));
    QCOMPARE(SevenDigits(result.carTotal(2)), QStringLiteral("5"));
    const QStringList car1 = {"8.576159", "7", "6.576159", "8.576159", "8.576159", "7"};
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(SevenDigits(result.carScore(1, k)), car1.at(k - 1));
        QCOMPARE(SevenDigits(result.carScore(2, k)), QStringLiteral("5"));
    }
    // Seven digits cannot tell single from wider intermediates; these two
    // can. They come from a separate calculation of the example, one float
    // operation at a time; with double intermediates they read 7.96463919
    // and 6.576159.
    QCOMPARE(NineDigits(result.carTotal(1)), QStringLiteral("7.96463871"));
    QCOMPARE(NineDigits(result.carScore(1, 3)), QStringLiteral("6.57615852"));

    // The listeners' consistency weights: subject 1 judged car 2 all threes,
    // in full agreement; subject 2 gave car 2 only the overall judgement,
    // with nothing to agree with; subject 2's car 1 has the weighted mean
    // (4*0.2 + 3*0.1 + 4*0.15 + 4*0.25) / 0.7 = 3.857143 of the values of its
    // answers 2, 3, 2 and 4, against an unanswered overall judgement (0).
    QCOMPARE(result.consistencyWeight(1, 2), 5.0f);
    QCOMPARE(result.consistencyWeight(2, 2), 0.0f);
    QCOMPARE(SevenDigits(result.consistencyWeight(2, 1)), QStringLiteral("1.142857"));
}

// Every row answers car 1 only; car 2 stays unanswered and must end at 0.
// Answers {5,1,5,5,1,5} give value 1 on every criterion, {3,...} value 3 and
// {1,5,1,1,5,1} value 5.
void TestScoring::edgeCases_data()
{
    QTest::addColumn<QList<Answers>>("subjects");
    QTest::addColumn<double>("total");
    QTest::addColumn<Scores>("scores");

    const Answers ones = {5, 1, 5, 5, 1, 5};
    const Answers threes = {3, 3, 3, 3, 3, 3};
    const Answers fives = {1, 5, 1, 1, 5, 1};
    const Scores all0(6, 0.0);

    QTest::newRow("all values 1") << QList<Answers>{ones, ones} << 1.0 << Scores(6, 1.0);
    QTest::newRow("all values 3") << QList<Answers>{threes, threes} << 5.0 << Scores(6, 5.0);
    QTest::newRow("all values 5") << QList<Answers>{fives, fives, fives} << 9.0 << Scores(6, 9.0);
    QTest::newRow("nothing answered") << QList<Answers>{{0, 0, 0, 0, 0, 0}} << 0.0 << all0;
    QTest::newRow("only last criterion")
        << QList<Answers>{{0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 0, 1}} << 0.0 << all0;
    QTest::newRow("only last criterion beside others")
        << QList<Answers>{threes, {0, 0, 0, 0, 0, 5}} << 5.0 << Scores(6, 5.0);

    // Last criterion missing: weight 5 - mean. Values 5 give weight 0, so the
    // subject adds nothing to the other subject's threes.
    QTest::newRow("last missing, values 5")
        << QList<Answers>{{1, 5, 1, 1, 5, 0}, threes} << 5.0 << Scores(6, 5.0);
    // Values 1 give weight 4 beside a subject of fives with weight 5:
    // criteria 1-5 mean (1*4 + 5*5) / 9, criterion 6 only the fives;
    // total (1*0.8*4 + 5*1*5) / (0.8*4 + 1*5).
    QTest::newRow("last missing, values 1")
        << QList<Answers>{{5, 1, 5, 5, 1, 0}, fives} << 2.0 * (3.2 + 25.0) / (3.2 + 5.0) - 1.0
        << Scores(5, 2.0 * 29.0 / 9.0 - 1.0) + Scores{9.0};
    // Criterion 6 answered only by a subject of weight 0: its score keeps 0
    // while the total is mapped as usual.
    QTest::newRow("criterion answered only with weight 0")
        << QList<Answers>{{3, 3, 3, 3, 3, 0}, {0, 0, 0, 0, 0, 5}} << 5.0
        << Scores(5, 5.0) + Scores{0.0};

    // Answers 6 to 20 have value 0 and count with full weight: alone, every
    // mean is 0 and maps to -1.
    QTest::newRow("answers 6 to 20")
        << QList<Answers>{{6, 20, 7, 15, 9, 12}} << -1.0 << Scores(6, -1.0);
    // Beside threes (weight 5) a last criterion of value 0 gives weight 2:
    // criterion 6 mean 15/7, total (15 + 2*3*0.8) / (5 + 2*1).
    QTest::newRow("last criterion above 5")
        << QList<Answers>{threes, {3, 3, 3, 3, 3, 9}} << 2.0 * 19.8 / 7.0 - 1.0
        << Scores(5, 5.0) + Scores{2.0 * 15.0 / 7.0 - 1.0};
    // Above 20 there is no scale row: treated like 6 to 20.
    QTest::newRow("answers above 20")
        << QList<Answers>{{21, 300, 32767, 1000, 25, 21}} << -1.0 << Scores(6, -1.0);
    QTest::newRow("last criterion above 20")
        << QList<Answers>{threes, {3, 3, 3, 3, 3, 32767}} << 2.0 * 19.8 / 7.0 - 1.0
        << Scores(5, 5.0) + Scores{2.0 * 15.0 / 7.0 - 1.0};
    // Negative answers do not count at all.
    QTest::newRow("negative answers")
        << QList<Answers>{{-1, -5, -2, -32768, -3, -1}} << 0.0 << all0;
    QTest::newRow("negative beside threes")
        << QList<Answers>{threes, {-1, -1, -1, -1, -1, -1}} << 5.0 << Scores(6, 5.0);
    // A negative last criterion is unanswered: weight 5 - 3 = 2, which the
    // threes of criteria 1-5 do not show, so pair it with fives (weight 5).
    // Criteria 1-5: (3*2 + 5*5) / 7; criterion 6 only the fives;
    // total (3*0.8*2 + 5*1*5) / (0.8*2 + 5).
    QTest::newRow("negative last criterion")
        << QList<Answers>{{3, 3, 3, 3, 3, -4}, fives} << 2.0 * (4.8 + 25.0) / (1.6 + 5.0) - 1.0
        << Scores(5, 2.0 * 31.0 / 7.0 - 1.0) + Scores{9.0};
}

void TestScoring::edgeCases()
{
    QFETCH(QList<Answers>, subjects);
    QFETCH(double, total);
    QFETCH(Scores, scores);

    Session session;
    Prepare(session, static_cast<int>(subjects.size()), 2);
    for (int s = 1; s <= subjects.size(); ++s)
        SetAnswers(session, s, 1, subjects.at(s - 1));
    const kelvra::Scores result = ComputeScores(session);

    QVERIFY2(Close(result.carTotal(1), total),
             qPrintable(QString::asprintf("total %.9g, expected %.9g",
                                          static_cast<double>(result.carTotal(1)), total)));
    for (int k = 1; k <= 6; ++k)
        QVERIFY2(Close(result.carScore(1, k), scores.at(k - 1)),
                 qPrintable(QString::asprintf("criterion %d: %.9g, expected %.9g", k,
                                              static_cast<double>(result.carScore(1, k)),
                                              scores.at(k - 1))));
    // Exactly 0, not merely close to it: nothing counted for car 2.
    QCOMPARE(result.carTotal(2), 0.0f);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(result.carScore(2, k), 0.0f);
}

void TestScoring::repeatedRunsAndWeights()
{
    Session session = kelvra::WorkedExample();
    const Session before = session;
    const std::vector<float> first = ResultTables(ComputeScores(session));
    const std::vector<float> second = ResultTables(ComputeScores(session));
    QCOMPARE(second.size(), first.size());
    QVERIFY(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)) == 0);

    // Scoring reads the session and leaves it as it was.
    for (int s = 1; s <= 2; ++s)
        for (int c = 1; c <= 2; ++c)
            for (int k = 1; k <= 6; ++k)
                QCOMPARE(session.answers(s, c, k), before.answers(s, c, k));

    const float weights[] = {0.2f, 0.1f, 0.1f, 0.15f, 0.25f, 0.2f};
    for (int k = 0; k < Session::kFixedSlots; ++k)
        QCOMPARE(session.criterionWeight(k), k >= 1 && k <= 6 ? weights[k - 1] : 0.0f);
}

void TestScoring::sameAsOneCarAtATime_data()
{
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("cars");

    // Car counts below, at and past whole groups of cars computed together.
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("7 x 3") << 7 << 3;
    QTest::newRow("40 x 8") << 40 << 8;
    QTest::newRow("40 x 9") << 40 << 9;
    QTest::newRow("300 x 17") << 300 << 17;
    QTest::newRow("300 x 20") << 300 << 20;
}

// Every bit of every score and weight, with answers of every kind a file
// can hold: unanswered, 1 to 5, above 5, above 20 (in memory only) and
// negative.
void TestScoring::sameAsOneCarAtATime()
{
    QFETCH(int, subjects);
    QFETCH(int, cars);
    Session session;
    kelvra::SessionBuilder build(session);
    build.begin(subjects, cars);
    const int kinds[] = {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 6, 20, 25, -1, -300};
    unsigned state = 12345u + unsigned(subjects * 31 + cars);
    for (int s = 1; s <= subjects; ++s)
        for (int c = 1; c <= cars; ++c)
            for (int k = 1; k <= 6; ++k) {
                state = state * 1103515245u + 12345u;
                build.answer(s, c, k, kinds[(state >> 16) % 16]);
            }

    const std::vector<float> expected = OneCarAtATime(session);
    const std::vector<float> actual = ResultTables(ComputeScores(session));
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (std::memcmp(&actual[i], &expected[i], sizeof(float)) != 0)
            QFAIL(qPrintable(QStringLiteral("value %1: %2, expected %3")
                                 .arg(i)
                                 .arg(double(actual[i]), 0, 'g', 9)
                                 .arg(double(expected[i]), 0, 'g', 9)));
}

QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
