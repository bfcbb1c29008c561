#include "model/scoring.h"
#include "model/scoringpaths.h"
#include "model/session.h"
#include "tests/support/scoringreference.h"
#include "tests/support/sessionbuilder.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <vector>

using kelvra::Scores;
using kelvra::Session;

namespace {

// Empty when both hold the same bits, else where they first differ.
QString FirstDifference(const std::vector<float> &actual, const std::vector<float> &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("%1 values, expected %2").arg(actual.size()).arg(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (std::memcmp(&actual[i], &expected[i], sizeof(float)) != 0)
            return QStringLiteral("value %1: %2, expected %3")
                .arg(i)
                .arg(double(actual[i]), 0, 'g', 9)
                .arg(double(expected[i]), 0, 'g', 9);
    return {};
}

} // namespace

class TestScoringPaths : public QObject
{
    Q_OBJECT

private slots:
    void sameBitsEveryWay_data();
    void sameBitsEveryWay();
};

void TestScoringPaths::sameBitsEveryWay_data()
{
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("cars");
    QTest::addColumn<int>("allocatedCars");
    QTest::addColumn<bool>("alteredScale");

    // Every car count, so that every lane of every vector of cars is
    // compared, and the first, middle and last cars of each.
    for (int cars = 1; cars <= Session::kMaxCars; ++cars)
        QTest::addRow("%d cars", cars) << 150 + 7 * cars << cars << cars << false;
    QTest::newRow("one subject") << 1 << 20 << 20 << false;
    QTest::newRow("long sums") << 3000 << 20 << 20 << false;
    // A table laid out for more cars than the session scores, as a file
    // with more cars than it names leaves it: the cars past nCars hold
    // answers that must not count.
    QTest::newRow("13 of 20 allocated cars") << 200 << 13 << 20 << false;
    QTest::newRow("17 of 19 allocated cars") << 200 << 17 << 19 << false;
    // An answer of 7 worth something: the vectors' tables cannot hold it,
    // so ComputeScores keeps to the portable way.
    QTest::newRow("value for answer 7") << 200 << 20 << 20 << true;
}

// Every bit of every score and consistency weight, the portable way, the
// AVX-512 way where the processor has it, and the way ComputeScores picks,
// against one car at a time, with answers of every kind a file can bring:
// unanswered, 1 to 5, 6 to 20, above 20 and negative.
void TestScoringPaths::sameBitsEveryWay()
{
    QFETCH(int, subjects);
    QFETCH(int, cars);
    QFETCH(int, allocatedCars);
    QFETCH(bool, alteredScale);

    Session session;
    kelvra::SessionBuilder build(session);
    build.layout(subjects, cars, allocatedCars);
    if (alteredScale)
        build.scaleValue(7, 3, 2.5f);
    const int kinds[] = {0, 1, 2, 3, 4,  5,  5,     4,  3,    2,     1,
                         0, 6, 7, 8, 20, 21, 32767, -1, -300, -32768};
    unsigned state = 2024u + unsigned(subjects * 31 + cars);
    for (int s = 1; s <= subjects; ++s)
        for (int c = 1; c <= allocatedCars; ++c) {
            // Some subjects answer only the last criterion, some none.
            state = state * 1103515245u + 12345u;
            const int pattern = (state >> 16) % 8;
            for (int k = 1; k <= session.nCriteria(); ++k) {
                state = state * 1103515245u + 12345u;
                int answer = kinds[(state >> 16) % std::size(kinds)];
                if (pattern == 0 || (pattern == 1 && k < session.nCriteria()))
                    answer = 0;
                build.answer(s, c, k, answer);
            }
        }

    const std::vector<float> expected = OneCarAtATime(session);
    QString difference =
        FirstDifference(ResultTables(kelvra::ComputeScoresPortable(session)), expected);
    QVERIFY2(difference.isEmpty(), qPrintable("portable: " + difference));
    difference = FirstDifference(ResultTables(kelvra::ComputeScores(session)), expected);
    QVERIFY2(difference.isEmpty(), qPrintable("ComputeScores: " + difference));

    Scores vectors;
    const bool tookAvx512 = kelvra::ComputeScoresAvx512(session, vectors);
    if (!kelvra::Avx512Available()) {
        QVERIFY(!tookAvx512);
        QSKIP("This processor lacks AVX-512: the portable way alone is compared.");
    }
    QCOMPARE(tookAvx512, !alteredScale);
    if (tookAvx512) {
        difference = FirstDifference(ResultTables(vectors), expected);
        QVERIFY2(difference.isEmpty(), qPrintable("AVX-512: " + difference));
    }
}

QTEST_APPLESS_MAIN(TestScoringPaths)
#include "tst_scoringpaths.moc"
