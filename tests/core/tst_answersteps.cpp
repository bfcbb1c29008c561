/*
 * Tests AnswerSteps, which moves a cell's six criterion answers between a Session and a
 * QuestionnaireScreen; a cell is one car and one subject. FakeScreen keeps the effect of every
 * screen call in plain fields, so each test can drive AnswerSteps and then read those fields and
 * the session's answers. Sessions are built with SessionBuilder through sessionOf and answerAll.
 * The tests fix when a cell gets its "X" grid mark, the order in which FirstIncomplete searches,
 * and that the current cell follows the last ShowCell, ShowCar or ShowSubjectCaption call.
 */
#include "model/answersteps.h"
#include "model/questionnairescreen.h"
#include "model/session.h"
#include "tests/support/sessionbuilder.h"

#include <QtTest>
#include <algorithm>
#include <map>

using namespace kelvra;

namespace {

// The screen as a few fields.
class FakeScreen : public QuestionnaireScreen
{
public:
    // Criterion k keeps its chosen number in rows[k]. choose starts at 1, so slot 0 is never
    // filled by it. A choice of 0 is what the tests treat as unanswered.
    int rows[7] = {};
    std::string car, subject;
    // Keyed by (car, subject), as the marks at {2, 3} for car 2 and subject 3 show. An empty map
    // means no cell text was ever set.
    std::map<std::pair<int, int>, std::string> grid;
    // Indexed by int(Detail). detailsRoundTrip uses slot 0 as the name, 1 as the surname, 2 as the
    // job and 3 as the age.
    std::string details[4];
    std::string carNameBox;
    // Reading a car that was never set through operator[] inserts false, so the tests can check
    // every button, set or not.
    std::map<int, bool> carButtonCurrent;

    // A row counts as selected for exactly one number: the one last stored in it.
    bool isOptionSelected(int k, int choice) const override { return rows[k] == choice; }
    void setRowChoice(int k, int choice) override { rows[k] = choice; }
    void setCarCaption(const std::string &c) override { car = c; }
    void setSubjectCaption(const std::string &s) override { subject = s; }
    void setGridText(int row, int col, const std::string &text) override
    {
        grid[{row, col}] = text;
    }
    std::string detailText(Detail f) const override { return details[int(f)]; }
    void setDetailText(Detail f, const std::string &t) override { details[int(f)] = t; }
    std::string carNameText() const override { return carNameBox; }
    void setCarNameText(const std::string &t) override { carNameBox = t; }
    void setCarButtonCurrent(int which, bool current) override
    {
        carButtonCurrent[which] = current;
    }

    // Values go to rows 1, 2, … in order, and a shorter list leaves the later rows as they were.
    // For example, choose({0, 1, 2, 3, 4, 5}) sets rows[1] to 0 and rows[6] to 5.
    void choose(std::initializer_list<int> choices)
    {
        int k = 1;
        for (int choice : choices)
            rows[k++] = choice;
    }
};

// Takes subjects first and cars second, while AnswerSteps calls such as StoreCurrent and ShowCell
// take the car first.
Session sessionOf(int subjects, int cars)
{
    Session session;
    kelvra::SessionBuilder build(session);
    build.begin(subjects, cars);
    return session;
}

// The bounds come from the session, so every (subject, car, criterion) gets the value whatever
// counts sessionOf used. A new builder is made per answer, so none is kept between calls.
void answerAll(Session &session, int value)
{
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= session.nCriteria(); ++k)
                kelvra::SessionBuilder(session).answer(s, c, k, value);
}

} // namespace

class TestAnswerSteps : public QObject
{
    Q_OBJECT
private slots:
    void rowChoiceIsTheSelectedNumber();
    void storeCurrentMarksOnlyCompleteCells();
    void storeCurrentKeepsAnExistingMark();
    void markCurrentMarksFromTheRowsAlone();
    void firstIncompleteGoesSubjectFirst();
    void firstIncompleteOfACompleteSession();
    void showAnswersFillsAndClearsRows();
    void answerOutsideTheScaleIsLostAtTheNextStore();
    void showCellShowsEverything();
    void detailsRoundTrip();
    void setAnswerStoresAndMarksTheCell_data();
    void setAnswerStoresAndMarksTheCell();
    void currentCellIsTheCellLastShown_data();
    void currentCellIsTheCellLastShown();
};

void TestAnswerSteps::rowChoiceIsTheSelectedNumber()
{
    Session session = sessionOf(1, 1);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    screen.choose({0, 1, 2, 3, 4, 5});
    // Row k holds k - 1, so RowChoice must return each row's own number, 0 included.
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(steps.RowChoice(k), k - 1);
}

void TestAnswerSteps::storeCurrentMarksOnlyCompleteCells()
{
    Session session = sessionOf(2, 2);
    FakeScreen screen;
    AnswerSteps steps(session, screen);

    // Rows 2 and 4 hold 0. StoreCurrent still writes all six values, zeros included, but the
    // incomplete cell gets no grid text.
    screen.choose({1, 0, 3, 0, 5, 2});
    // Car 2 and subject 1, so the values land under answers(1, 2, k).
    steps.StoreCurrent(2, 1);
    QCOMPARE(session.answers(1, 2, 1), 1);
    QCOMPARE(session.answers(1, 2, 2), 0);
    QCOMPARE(session.answers(1, 2, 6), 2);
    QVERIFY(screen.grid.empty());

    // With all six rows nonzero, the same store now marks (car 2, subject 1).
    screen.choose({1, 2, 3, 4, 5, 1});
    steps.StoreCurrent(2, 1);
    QCOMPARE(screen.grid[std::make_pair(2, 1)], std::string("X"));
    QCOMPARE(session.answers(1, 2, 4), 4);
    // Nothing else of the cube was touched.
    QCOMPARE(session.answers(1, 1, 1), 0);
    QCOMPARE(session.answers(2, 2, 1), 0);
}

void TestAnswerSteps::storeCurrentKeepsAnExistingMark()
{
    Session session = sessionOf(1, 1);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    // A cell marked before, now stored with row 3 blank: the zero is written, and the incomplete
    // store leaves the existing mark in place.
    screen.grid[{1, 1}] = "X";
    screen.choose({1, 2, 0, 4, 5, 1});
    steps.StoreCurrent(1, 1);
    QCOMPARE(screen.grid[std::make_pair(1, 1)], std::string("X"));
    QCOMPARE(session.answers(1, 1, 3), 0);
}

void TestAnswerSteps::markCurrentMarksFromTheRowsAlone()
{
    Session session = sessionOf(3, 2);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    // These two calls make car 2 and subject 3 the current cell that MarkCurrent works on.
    steps.ShowCar(2);
    steps.ShowSubjectCaption(3);

    screen.choose({1, 2, 3, 4, 5, 0});
    steps.MarkCurrent();
    QVERIFY(screen.grid.empty());

    // Once row 6 is nonzero, MarkCurrent marks the cell, yet no answer reaches the session.
    screen.rows[6] = 4;
    steps.MarkCurrent();
    QCOMPARE(screen.grid[std::make_pair(2, 3)], std::string("X"));
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(session.answers(3, 2, k), 0);
}

void TestAnswerSteps::firstIncompleteGoesSubjectFirst()
{
    Session session = sessionOf(2, 3);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    answerAll(session, 3);
    // Two gaps: subject 1 with car 3, and subject 2 with car 1. The expected result (car 3,
    // subject 1) shows that every car of subject 1 is tried before subject 2, even though car 1
    // comes before car 3.
    kelvra::SessionBuilder(session).answer(1, 3, 6, 0);
    kelvra::SessionBuilder(session).answer(2, 1, 1, 0);
    const auto first = steps.FirstIncomplete();
    QVERIFY(first.has_value());
    QCOMPARE(first->car, 3);
    QCOMPARE(first->subject, 1);
}

void TestAnswerSteps::firstIncompleteOfACompleteSession()
{
    Session session = sessionOf(2, 3);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    answerAll(session, 2);
    QVERIFY(!steps.FirstIncomplete().has_value());
    // A negative answer from an altered file counts as given here.
    kelvra::SessionBuilder(session).answer(2, 3, 6, -1);
    QVERIFY(!steps.FirstIncomplete().has_value());
}

void TestAnswerSteps::showAnswersFillsAndClearsRows()
{
    Session session = sessionOf(1, 2);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    // Slot 0 is unused. Row 2 and row 5… hold the stored numbers, and row 2's 0 must replace the 5
    // that choose put there.
    const int stored[7] = {0, 3, 0, 5, 1, 2, 4};
    for (int k = 1; k <= 6; ++k)
        kelvra::SessionBuilder(session).answer(1, 2, k, stored[k]);
    screen.choose({5, 5, 5, 5, 5, 5});
    // Car 2 and subject 1. ShowAnswers only sets the rows and leaves the grid untouched.
    steps.ShowAnswers(2, 1);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(screen.rows[k], stored[k]);
    QVERIFY(screen.grid.empty());
}

void TestAnswerSteps::answerOutsideTheScaleIsLostAtTheNextStore()
{
    Session session = sessionOf(1, 1);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    answerAll(session, 4);
    // A 9 beyond the answer scale. The row shows 0 instead, storing writes that 0 back, the old X
    // stays because the store was incomplete, and FirstIncomplete then finds the gap.
    kelvra::SessionBuilder(session).answer(1, 1, 2, 9);
    screen.grid[{1, 1}] = "X";
    steps.ShowAnswers(1, 1);
    QCOMPARE(screen.rows[2], 0);
    steps.StoreCurrent(1, 1);
    QCOMPARE(session.answers(1, 1, 2), 0);
    QCOMPARE(screen.grid[std::make_pair(1, 1)], std::string("X"));
    QVERIFY(steps.FirstIncomplete().has_value());
}

void TestAnswerSteps::showCellShowsEverything()
{
    // Ten subjects make the subject caption's count two digits wide. The leading blank in " 2 / 3"
    // and " 7 / 10" is PositionCaption's sign place.
    Session session = sessionOf(10, 3);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    kelvra::SessionBuilder(session).carName(2, "Estate");
    kelvra::SessionBuilder(session).subjName(7, "Ada");
    kelvra::SessionBuilder(session).answer(7, 2, 1, 4);
    steps.ShowCell(2, 7);
    QCOMPARE(screen.car, std::string(" 2 / 3"));
    QCOMPARE(screen.subject, std::string(" 7 / 10"));
    QCOMPARE(screen.carNameBox, std::string("Estate"));
    QCOMPARE(screen.details[0], std::string("Ada"));
    QCOMPARE(screen.rows[1], 4);
    QCOMPARE(screen.carButtonCurrent[1], false);
    QCOMPARE(screen.carButtonCurrent[2], true);
    QCOMPARE(screen.carButtonCurrent[3], false);
    QCOMPARE(steps.CurrentCell(), (Cell{2, 7}));
}

void TestAnswerSteps::detailsRoundTrip()
{
    Session session = sessionOf(3, 1);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    // Detail texts keep non-ASCII letters, commas, apostrophes and outer blanks exactly.
    // StoreDetails(2) writes subject 2 only, and ShowDetails(3) then shows subject 3's empty name.
    screen.details[0] = "Zoë";
    screen.details[1] = "O'Neil, Jr";
    screen.details[2] = " engineer ";
    screen.details[3] = "about 40";
    steps.StoreDetails(2);
    QCOMPARE(session.subjSurname(2), std::string("O'Neil, Jr"));
    QCOMPARE(session.subjJob(2), std::string(" engineer "));
    QVERIFY(session.subjName(1).empty() && session.subjName(3).empty());
    steps.ShowDetails(3);
    QVERIFY(screen.details[0].empty());
    steps.ShowDetails(2);
    QCOMPARE(screen.details[0], std::string("Zoë"));
    QCOMPARE(screen.details[3], std::string("about 40"));
}

void TestAnswerSteps::setAnswerStoresAndMarksTheCell_data()
{
    // shown holds rows 1 to 6 before the call, and mark is the grid text of (car 2, subject 3)
    // before it. k and choice are passed to SetAnswer, and markAfter is the expected text after
    // it.
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("markAfter");
    // Clearing any row of a complete cell removes its X, filling its last blank row adds one, a
    // change in a partial cell adds none, and a nonzero-to-nonzero change keeps the X.
    QTest::newRow("clearing a complete cell takes its X")
        << QList<int>{1, 2, 3, 4, 5, 1} << "X" << 3 << 0 << "";
    QTest::newRow("clearing the last row of a marked cell")
        << QList<int>{1, 2, 3, 4, 5, 1} << "X" << 6 << 0 << "";
    QTest::newRow("restoring the sixth answer marks it")
        << QList<int>{1, 2, 0, 4, 5, 1} << "" << 3 << 2 << "X";
    QTest::newRow("a change in a partial cell leaves it unmarked")
        << QList<int>{0, 0, 3, 0, 0, 0} << "" << 1 << 5 << "";
    QTest::newRow("a changed answer keeps the X")
        << QList<int>{1, 2, 3, 4, 5, 1} << "X" << 4 << 2 << "X";
}

void TestAnswerSteps::setAnswerStoresAndMarksTheCell()
{
    QFETCH(QList<int>, shown);
    QFETCH(QString, mark);
    QFETCH(int, k);
    QFETCH(int, choice);
    QFETCH(QString, markAfter);
    Session session = sessionOf(3, 2);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    steps.ShowCar(2);
    steps.ShowSubjectCaption(3);
    for (int i = 0; i < 6; ++i)
        screen.rows[i + 1] = shown[i];
    screen.grid[{2, 3}] = mark.toStdString();

    // SetAnswer sets row k on screen and stores it for the current cell. shown is then brought to
    // what all six rows should hold.
    steps.SetAnswer(k, choice);
    shown[k - 1] = choice;
    QCOMPARE(screen.rows[k], choice);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(int(session.answers(3, 2, i)), shown[i - 1]);
    QCOMPARE(QString::fromStdString(screen.grid[std::make_pair(2, 3)]), markAfter);
    // The stored count must equal the shown count of nonzero rows. For example, {1, 2, 0, 4, 5, 1}
    // after restoring row 3 with a 2 gives 6.
    QCOMPARE(steps.StoredAnswerCount(2, 3), steps.ShownAnswerCount());
    QCOMPARE(steps.ShownAnswerCount(),
             int(std::count_if(shown.cbegin(), shown.cend(), [](int a) { return a != 0; })));
    // No other cell of the session was written.
    QCOMPARE(steps.StoredAnswerCount(1, 3) + steps.StoredAnswerCount(2, 2), 0);
}

void TestAnswerSteps::currentCellIsTheCellLastShown_data()
{
    // Steps as the handlers take them: a car shown alone (the car buttons,
    // Previous and Next across cars), a subject alone (the spinner), or a
    // whole cell (a grid click, Ctrl+G).
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<int>("car");
    QTest::addColumn<int>("subject");
    // Before any show, CurrentCell is {0, 0}.
    QTest::newRow("nothing shown yet") << QStringList{} << 0 << 0;
    QTest::newRow("a whole cell") << QStringList{"cell 3 9"} << 3 << 9;
    QTest::newRow("another car keeps the subject") << QStringList{"cell 3 9", "car 1"} << 1 << 9;
    QTest::newRow("another subject keeps the car")
        << QStringList{"cell 3 9", "subject 10"} << 3 << 10;
    // subject 4 gives (?, 4), car 2 gives (2, 4), cell 1 1 gives (1, 1), and car 3 gives (3, 1).
    QTest::newRow("the last step wins")
        << QStringList{"subject 4", "car 2", "cell 1 1", "car 3"} << 3 << 1;
}

void TestAnswerSteps::currentCellIsTheCellLastShown()
{
    QFETCH(QStringList, moves);
    QFETCH(int, car);
    QFETCH(int, subject);
    Session session = sessionOf(10, 3);
    FakeScreen screen;
    AnswerSteps steps(session, screen);
    for (const QString &move : moves) {
        // Each move is words split at single blanks. "cell" takes the car first, then the subject.
        const QStringList part = move.split(QLatin1Char(' '));
        if (part[0] == QLatin1String("cell"))
            steps.ShowCell(part[1].toInt(), part[2].toInt());
        else if (part[0] == QLatin1String("car"))
            steps.ShowCar(part[1].toInt());
        else
            steps.ShowSubjectCaption(part[1].toInt());
    }
    QCOMPARE(steps.CurrentCell(), (Cell{car, subject}));
    // With no cell shown there is nothing to store into, so the rest is skipped.
    if (car == 0)
        return;

    // The captions only show the cell: whatever they read, the shown rows
    // are stored into the current cell.
    screen.car = "?";
    screen.subject = "";
    screen.choose({1, 2, 3, 4, 5, 1});
    // StoreShownCell stores into CurrentCell. All six rows are nonzero, so the count is 6 and the
    // cell is marked.
    steps.StoreShownCell();
    QCOMPARE(steps.StoredAnswerCount(car, subject), 6);
    QCOMPARE(screen.grid[std::make_pair(car, subject)], std::string("X"));
}

// Runs the slots without creating any Qt application object.
QTEST_APPLESS_MAIN(TestAnswerSteps)
#include "tst_answersteps.moc"
