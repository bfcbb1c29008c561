/*
 * Checks that the cell navigator moves one cell forward or back through a session of two subjects
 * and three cars. A fake screen holds the criterion rows and the car name that the answer steps
 * read and write. A recording view turns each call the navigator makes on the window into a
 * string, so one data-driven test can compare the exact order of highlights, progress, focus
 * changes and refusals. After each move the test also checks that the left cell's on-screen answer
 * and car name reached the session, and that the reached cell's stored answer reached the screen.
 */
#include "model/answersteps.h"
#include "support/sessionbuilder.h"
#include "ui/questionnaire/cellnavigator.h"
#include "ui/questionnaire/yieldguard.h"

#include <QWidget>
#include <QtTest>

#include <array>

using kelvra::Session;

namespace {

// The screen as the answer steps see it: the rows and the texts.
class Screen : public kelvra::QuestionnaireScreen
{
public:
    // Indexed straight by criterion number, as isOptionSelected and setRowChoice show, so seven
    // slots cover numbers up to 6; details is indexed by the Detail value in the same way.
    std::array<int, 7> rows = {};
    std::array<std::string, 4> details;
    std::string carName;

    bool isOptionSelected(int k, int choice) const override { return rows[k] == choice; }
    void setRowChoice(int k, int choice) override { rows[k] = choice; }
    void setCarCaption(const std::string &) override {}
    void setSubjectCaption(const std::string &) override {}
    void setGridText(int, int, const std::string &) override {}
    std::string detailText(Detail field) const override { return details[int(field)]; }
    void setDetailText(Detail field, const std::string &text) override
    {
        details[int(field)] = text;
    }
    std::string carNameText() const override { return carName; }
    void setCarNameText(const std::string &text) override { carName = text; }
    void setCarButtonCurrent(int, bool) override {}
};

// What the window would show, in the order it is told.
class RecordedView : public NavigationView
{
public:
    QStringList calls;

    // Records the cell being left as white and the current one as yellow, car before subject, e.g.
    // "yellow 2,1" for car 2 of subject 1.
    void highlight(int car, int subject, bool current) override
    {
        calls << QStringLiteral("%1 %2,%3")
                     .arg(current ? QStringLiteral("yellow") : QStringLiteral("white"))
                     .arg(car)
                     .arg(subject);
    }
    void showProgress() override { calls << QStringLiteral("progress"); }
    void sessionChanged() override { calls << QStringLiteral("changed"); }
    void refuse(Place where, const QString &reason) override
    {
        // Looked up by the Place value, so these names must stay in Place's order for the expected
        // "refused at Exit" and "refused at Previous" strings to match.
        static const char *const places[] = {"Grid", "Previous", "Exit", "GoTo", "Focus"};
        calls << QStringLiteral("refused at %1: %2").arg(places[int(where)], reason);
    }
    // A fixed text, so the last-cell row can expect the refusal's exact wording.
    QString lastCellNotice() const override { return QStringLiteral("the last cell"); }
    void focusRow(int k) override { calls << QStringLiteral("focus row %1").arg(k); }
    void focusExit() override { calls << QStringLiteral("focus Exit"); }
    void leaveTextBox() override { calls << QStringLiteral("leave text box"); }
    void closeGoTo() override { calls << QStringLiteral("close go-to"); }
};

// Criterion 2's stored answer in each cell, telling the cells apart.
int storedMark(int s, int c)
{
    // Gives values from 1 to 5: car 1 of subject 1 gets 3 and car 2 gets 4. In every row that
    // moves, the reached cell's mark differs from the left cell's, so row 2 must really be
    // reloaded.
    return (s + c) % 5 + 1;
}

} // namespace

class TestCellNavigator : public QObject
{
    Q_OBJECT
private slots:
    void previousAndNext_data();
    void previousAndNext();
};

void TestCellNavigator::previousAndNext_data()
{
    QTest::addColumn<int>("car");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("toCar");
    QTest::addColumn<int>("toSubject");
    QTest::addColumn<QStringList>("calls");

    // Two subjects, three cars.
    const QString shown = QStringLiteral("progress");
    const QString changed = QStringLiteral("changed");
    // Every completed move ends by focusing criterion row 1.
    const QString typing = QStringLiteral("focus row 1");
    QTest::newRow("Next: the next car")
        << 1 << 1 << +1 << 2 << 1 << QStringList{"white 1,1", changed, "yellow 2,1", shown, typing};
    QTest::newRow("Next: past the last car")
        << 3 << 1 << +1 << 1 << 2 << QStringList{"white 3,1", changed, "yellow 1,2", shown, typing};
    // At the last cell, Next still stores and re-shows the same cell, then moves focus to Exit and
    // refuses with the view's last-cell notice.
    QTest::newRow("Next from the last cell")
        << 3 << 2 << +1 << 3 << 2
        << QStringList{"white 3,2", changed,      "yellow 3,2",
                       shown,       "focus Exit", "refused at Exit: the last cell"};
    QTest::newRow("Previous: the car before")
        << 2 << 2 << -1 << 1 << 2 << QStringList{"white 2,2", changed, "yellow 1,2", shown, typing};
    QTest::newRow("Previous: past the first car")
        << 1 << 2 << -1 << 3 << 1 << QStringList{"white 1,2", changed, "yellow 3,1", shown, typing};
    // Previous at the first cell refuses before re-highlighting, with its own fixed wording, and
    // still ends by focusing row 1.
    QTest::newRow("Previous from the first cell")
        << 1 << 1 << -1 << 1 << 1
        << QStringList{"white 1,1",
                       changed,
                       "refused at Previous: This is the first cell: there is none before it.",
                       "yellow 1,1",
                       shown,
                       typing};
}

// One function moves both ways: each stores the cell it leaves, shows the
// one it reaches, and refuses at its end of the session in its own way.
void TestCellNavigator::previousAndNext()
{
    QFETCH(int, car);
    QFETCH(int, subject);
    QFETCH(int, step);
    QFETCH(int, toCar);
    QFETCH(int, toSubject);
    QFETCH(QStringList, calls);

    Session session;
    kelvra::SessionBuilder build(session);
    build.begin(2, 3);
    for (int s = 1; s <= 2; ++s)
        for (int c = 1; c <= 3; ++c)
            build.answer(s, c, 2, storedMark(s, c));
    Screen screen;
    kelvra::AnswerSteps steps(session);
    steps.SetScreen(screen);
    QWidget window;
    YieldGuard guard(&window);
    RecordedView view;
    CellNavigator navigator(steps, session, screen, guard, view);
    // Shows the starting cell so the move begins there. Criterion 1 and the car name are then
    // changed on the fake screen only, so the session holds 4 and "Aurelia" afterwards only if
    // moveBy stores the cell it leaves.
    steps.ShowCell(car, subject);
    // The operator answers criterion 1 and renames the car before moving.
    screen.rows[1] = 4;
    screen.carName = "Aurelia";

    navigator.moveBy(step);
    QCOMPARE(view.calls, calls);
    QCOMPARE(steps.CurrentCell(), (kelvra::Cell{toCar, toSubject}));
    // The session's answers take the subject before the car, unlike ShowCell and Cell.
    QCOMPARE(session.answers(subject, car, 1), 4);
    QCOMPARE(session.carName(car), std::string("Aurelia"));
    // E.g. moving from car 3 of subject 1 to car 1 of subject 2 must replace the 5 in row 2 with
    // storedMark(2, 1) = 4.
    QCOMPARE(screen.rows[2], storedMark(toSubject, toCar));
}

QTEST_MAIN(TestCellNavigator)
#include "tst_cellnavigator.moc"
