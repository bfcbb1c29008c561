/*
 * Checks what Session::Begin leaves in a session for the counts typed in the identification
 * window. It covers the tables' sizes and zeroed answers, the default car names, the criteria's
 * names and weights, and the value each of the five choices has on each criterion. It also covers
 * how typed counts are read and which tables a second Begin keeps. Each test begins a fresh
 * Session through load, except the last, which begins one session twice.
 */
#include "model/session.h"
#include "tests/support/sessionbuilder.h"

#include <QtTest>

using namespace kelvra;

namespace {

// Only the two typed counts are filled; every other setup field keeps its default.
SessionSetup setupWith(const char *subjects, const char *cars)
{
    SessionSetup setup;
    setup.subjects = subjects;
    setup.cars = cars;
    return setup;
}

// A questionnaire's session without an existing file.
void load(Session &session, const SessionSetup &setup)
{
    session.Begin(setup);
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void defaultsOfTheWindow();
    void criteriaTable();
    void scaleOutsideTheCriteriaIsZero();
    void requestedCounts_data();
    void requestedCounts();
    void fixedTablesCarryOverSizedTablesDoNot();
};

void TestSession::defaultsOfTheWindow()
{
    Session session;
    load(session, setupWith("10", "2"));
    QCOMPARE(session.nCars(), 2);
    QCOMPARE(session.nSubjects(), 10);
    QCOMPARE(session.nCriteria(), 6);
    // Ten subjects give eleven slots, because subjects are numbered from 1 and slot 0 stays
    // unused.
    QCOMPARE(session.subjNames().size(), std::size_t(11));
    QCOMPARE(session.subjAges().size(), std::size_t(11));
    for (int s = 1; s <= 10; ++s) {
        QVERIFY(session.subjName(s).empty());
        for (int c = 1; c <= 2; ++c)
            for (int k = 0; k <= 6; ++k)
                QCOMPARE(session.answers(s, c, k), 0);
    }
    QCOMPARE(session.carName(1), std::string("Kovra"));
    QCOMPARE(session.carName(2), std::string("Dunel"));
    // Car slot 0 has no name even though cars 1 and 2 get default names.
    QVERIFY(session.carName(0).empty());
    // The criteria's weights are in place before any scoring; the slots
    // outside them stay 0.
    const float weights[] = {0.2f, 0.1f, 0.1f, 0.15f, 0.25f, 0.2f};
    // kFixedSlots covers more than criteria 1 to 6, so slot 0 and every slot past 6 must read a
    // weight of 0.
    for (int k = 0; k < Session::kFixedSlots; ++k)
        QCOMPARE(session.criterionWeight(k), k >= 1 && k <= 6 ? weights[k - 1] : 0.0f);
}

void TestSession::criteriaTable()
{
    Session session;
    load(session, setupWith("1", "1"));
    QCOMPARE(session.criterionName(1), std::string("Spatial Sound - Flat Sound"));
    QCOMPARE(session.criterionName(5),
             std::string("Weak or overshoot bass - Clean and powerful bass"));
    QVERIFY(session.criterionName(7).empty());
    // 5 lies at the better pole: left for 1, 3, 4, 6; right for 2 and 5.
    const int valueOfChoiceOne[7] = {0, 5, 1, 5, 5, 1, 5};
    for (int k = 1; k <= 6; ++k) {
        // Choice 5 mirrors choice 1 as 6 minus it, so on criterion 2 choice 1 is 1 and choice 5 is
        // 5, while on criterion 1 they are 5 and 1; choice 3 is 3 everywhere.
        QCOMPARE(session.scaleValue(1, k), float(valueOfChoiceOne[k]));
        QCOMPARE(session.scaleValue(5, k), float(6 - valueOfChoiceOne[k]));
        QCOMPARE(session.scaleValue(3, k), 3.0f);
    }
}

void TestSession::scaleOutsideTheCriteriaIsZero()
{
    Session session;
    load(session, setupWith("1", "1"));
    // Any choice outside 1 to 5 or criterion outside 1 to 6, up to 20, scales to 0 rather than
    // failing.
    for (int a = 0; a <= 20; ++a)
        for (int k = 0; k <= 20; ++k)
            if (a == 0 || a > 5 || k == 0 || k > 6)
                QCOMPARE(session.scaleValue(a, k), 0.0f);
}

void TestSession::requestedCounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    // Halves round to the even neighbour, leading spaces and trailing words are ignored, and text
    // with no number gives a count of 0.
    QTest::newRow("3.5 rounds up to even") << "3.5" << 4;
    QTest::newRow("2.5 rounds down to even") << "2.5" << 2;
    QTest::newRow("2.6") << "2.6" << 3;
    QTest::newRow("words after the number") << " 3 subjects" << 3;
    QTest::newRow("no number") << "many" << 0;
}

void TestSession::requestedCounts()
{
    QFETCH(QString, typed);
    QFETCH(int, count);
    Session session;
    // The same text is typed for both counts, so subjects and cars must parse alike.
    load(session, setupWith(qPrintable(typed), qPrintable(typed)));
    QCOMPARE(int(session.nSubjects()), count);
    QCOMPARE(int(session.nCars()), count);
}

void TestSession::fixedTablesCarryOverSizedTablesDoNot()
{
    Session session;
    load(session, setupWith("3", "4"));
    kelvra::SessionBuilder(session).carName(1, "Renamed");
    kelvra::SessionBuilder(session).carName(3, "Third");
    kelvra::SessionBuilder(session).subjName(2, "Ada");
    kelvra::SessionBuilder(session).answer(2, 3, 4, 5);

    // The second Begin uses smaller counts than the first.
    load(session, setupWith("2", "3"));
    // Car names are a fixed table: Begin writes the default back into slot 1 but leaves the name
    // set in slot 3.
    QCOMPARE(session.carName(1), std::string("Kovra"));
    QCOMPARE(session.carName(3), std::string("Third"));
    // Subject tables and answers are sized tables, so they are rebuilt for two subjects and lose
    // what was set before.
    QCOMPARE(session.subjNames().size(), std::size_t(3));
    QVERIFY(session.subjName(2).empty());
    QCOMPARE(session.answers(2, 3, 4), 0);
}

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
