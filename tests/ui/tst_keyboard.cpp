// The questionnaire from the keyboard alone: numbers typed into the criterion
// rows, Page Down and Page Up, the buttons' mnemonics, and where the focus
// enters a row after a move.

#include "model/criteria.h"
#include "model/session.h"
#include "responsefile/responsewriter.h"
#include "support/controls.h"
#include "support/filebytes.h"
#include "support/questionnaire.h"
#include "support/scripteddialogs.h"
#include "support/workingfolder.h"
#include "ui/grid/cellgrid.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/response.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using kelvra::Session;
using kelvra::SessionSetup;

namespace {

SessionSetup setupFor(const char *subjects, const char *cars, const QString &fileName)
{
    return Questionnaire::setupFor(subjects, cars, fileName);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedSessionSavesLikeTheSameAnswersWritten();
    void numberChoosesAndMovesOn_data();
    void numberChoosesAndMovesOn();
    void otherKeysInARowChooseNothing_data();
    void otherKeysInARowChooseNothing();
    void pageKeysMoveFromAnywhere_data();
    void pageKeysMoveFromAnywhere();
    void mnemonics_data();
    void mnemonics();
    void focusEntersEachRowAtItsChoice();

private:
    std::unique_ptr<WorkingFolder> dir_;
};

void TestKeyboard::init()
{
    dir_ = std::make_unique<WorkingFolder>();
    QVERIFY(dir_->isValid());
}

void TestKeyboard::cleanup()
{
    dir_.reset();
}

void TestKeyboard::typedSessionSavesLikeTheSameAnswersWritten()
{
    // Answers [subject][car][criterion], typed cell by cell in the order of
    // "Next": six numbers and Page Down, seven keys a cell.
    const int answers[2][2][6] = {{{1, 2, 3, 4, 5, 1}, {5, 4, 3, 2, 1, 5}},
                                  {{2, 2, 2, 2, 2, 2}, {3, 1, 4, 1, 5, 2}}};
    Questionnaire q(setupFor("2", "2", QStringLiteral("typed.txt")));
    for (int s = 1; s <= 2; ++s) {
        for (int c = 1; c <= 2; ++c) {
            QCOMPARE(q.caption(), QStringLiteral(" %1 / 2| %2 / 2").arg(c).arg(s));
            for (int k = 1; k <= 6; ++k)
                q.press(Qt::Key_0 + answers[s - 1][c - 1][k - 1]);
            // Every number landed in its row: the cell is complete before
            // Page Down leaves it.
            QCOMPARE(q.gridText(c, s), QStringLiteral("X"));
            q.press(Qt::Key_PageDown);
        }
    }
    // The last Page Down had no cell to go to.
    QCOMPARE(q.dialogs.beeps, 1);
    q.dialogs.answers << DialogService::Answer::No; // no further session
    QVERIFY(q.window->close());
    QVERIFY(q.dialogs.questions.size() == 1); // only "saved", no gaps

    Session expected;
    expected.SetupCriteria();
    const SessionSetup same = setupFor("2", "2", QStringLiteral("written.txt"));
    expected.CountsFromSetup(same);
    expected.AllocateTables();
    expected.SetDefaultCarNames();
    for (int s = 1; s <= 2; ++s)
        for (int c = 1; c <= 2; ++c)
            for (int k = 1; k <= 6; ++k)
                expected.answers(s, c, k) = std::int16_t(answers[s - 1][c - 1][k - 1]);
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    QVERIFY(kelvra::SaveResponses(expected, same, separator).ok);

    const QByteArray typed = readFile(QStringLiteral("typed.txt"));
    QVERIFY(!typed.isEmpty());
    QCOMPARE(typed, readFile(QStringLiteral("written.txt")));
}

void TestKeyboard::numberChoosesAndMovesOn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::newRow("1 in row 1") << 1 << int(Qt::Key_1) << false;
    QTest::newRow("5 in row 3") << 3 << int(Qt::Key_5) << false;
    QTest::newRow("keypad 4 in row 5") << 5 << int(Qt::Key_4) << true;
    QTest::newRow("2 in row 6") << 6 << int(Qt::Key_2) << false;
}

void TestKeyboard::numberChoosesAndMovesOn()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    Questionnaire q("3", "2");
    // Every other row already answered, so this number completes the cell.
    for (int k = 1; k <= 6; ++k)
        if (k != row)
            q.window->criterionRow(k)->option(3)->click();
    q.window->criterionRow(row)->focusOption()->setFocus(Qt::TabFocusReason);

    q.press(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    const int choice = key - Qt::Key_0;
    QVERIFY(q.window->criterionRow(row)->isOptionSelected(choice));
    CellGrid *grid = q.window->grid();
    grid->setRow(1);
    grid->setCol(1);
    QCOMPARE(grid->text(), QStringLiteral("X"));
    if (row < 6)
        QCOMPARE(q.focusRow(), q.window->criterionRow(row + 1));
    else
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(q.window.get(), "Successivo"));
    // Choosing is not storing: that happens when the cell is left.
    QCOMPARE(q.stored(1, 1), QList<int>(6, 0));

    // Back in the row, the keyboard enters at the number typed.
    const char *after[] = {"", "Nome", nullptr, nullptr, nullptr, nullptr, "Grid1"};
    QWidget *next = after[row] ? child<QWidget>(q.window.get(), after[row])
                               : q.window->criterionRow(row + 1)->focusOption();
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), q.window->criterionRow(row)->option(choice));
}

void TestKeyboard::otherKeysInARowChooseNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("0") << int(Qt::Key_0) << 0;
    QTest::newRow("6") << int(Qt::Key_6) << 0;
    QTest::newRow("9") << int(Qt::Key_9) << 0;
    QTest::newRow("Ctrl+3") << int(Qt::Key_3) << int(Qt::ControlModifier);
    QTest::newRow("a") << int(Qt::Key_A) << 0;
}

void TestKeyboard::otherKeysInARowChooseNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Questionnaire q("3", "2");
    QRadioButton *start = q.window->criterionRow(2)->focusOption();
    start->setFocus(Qt::TabFocusReason);
    q.press(key, Qt::KeyboardModifiers(modifiers));
    for (int choice = 1; choice <= 5; ++choice)
        QVERIFY(!q.window->criterionRow(2)->isOptionSelected(choice));
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(q.caption(), QStringLiteral(" 1 / 2| 1 / 3"));
}

void TestKeyboard::pageKeysMoveFromAnywhere_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("criterion row 4") << QStringLiteral("row");
    QTest::newRow("name box") << QStringLiteral("Nome");
    QTest::newRow("car name box") << QStringLiteral("Panel3D2");
    QTest::newRow("grid") << QStringLiteral("Grid1");
    QTest::newRow("Exit button") << QStringLiteral("Fine");
}

void TestKeyboard::pageKeysMoveFromAnywhere()
{
    QFETCH(QString, from);
    Questionnaire q("3", "2");
    q.session.answers(2, 1, 1) = 4; // the first row of the cell after car 2
    q.window->criterionRow(1)->option(5)->click();
    QWidget *start = from == QLatin1String("row")
                         ? static_cast<QWidget *>(q.window->criterionRow(4)->focusOption())
                         : child<QWidget>(q.window.get(), qPrintable(from));
    start->setFocus(Qt::TabFocusReason);
    auto *box = qobject_cast<QLineEdit *>(start);
    if (box) {
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Typed"));
    }

    q.press(Qt::Key_PageDown);
    QCOMPARE(q.caption(), QStringLiteral(" 2 / 2| 1 / 3"));
    QCOMPARE(q.stored(1, 1), (QList<int>{5, 0, 0, 0, 0, 0}));
    QCOMPARE(QApplication::focusWidget(), q.window->criterionRow(1)->option(1));
    if (from == QLatin1String("Nome"))
        QCOMPARE(q.session.subjName[1], std::string("Typed"));
    if (from == QLatin1String("Panel3D2"))
        QCOMPARE(q.session.carName[1], std::string("Typed"));

    // Across to the next subject and back: the focus follows each cell's
    // first row to its choice.
    q.press(Qt::Key_PageDown);
    QCOMPARE(q.caption(), QStringLiteral(" 1 / 2| 2 / 3"));
    QCOMPARE(QApplication::focusWidget(), q.window->criterionRow(1)->option(4));
    q.press(Qt::Key_PageUp);
    q.press(Qt::Key_PageUp);
    QCOMPARE(q.caption(), QStringLiteral(" 1 / 2| 1 / 3"));
    QCOMPARE(QApplication::focusWidget(), q.window->criterionRow(1)->option(5));
    q.press(Qt::Key_PageUp);
    QCOMPARE(q.dialogs.beeps, 1);
    QCOMPARE(q.caption(), QStringLiteral(" 1 / 2| 1 / 3"));
}

void TestKeyboard::mnemonics_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("key");
    QTest::newRow("Previous") << QStringLiteral("Precedente") << QStringLiteral("Previous")
                              << int(Qt::Key_P);
    QTest::newRow("Next") << QStringLiteral("Successivo") << QStringLiteral("Next")
                          << int(Qt::Key_N);
    QTest::newRow("Show results") << QStringLiteral("Risultati") << QStringLiteral("Show results")
                                  << int(Qt::Key_R);
    QTest::newRow("Exit") << QStringLiteral("Fine") << QStringLiteral("Exit") << int(Qt::Key_E);
}

void TestKeyboard::mnemonics()
{
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(int, key);
    Questionnaire q("3", "2");
    q.window->grid()->markCurrent(2, 2);
    q.window->grid()->setFocus();
    QTest::keyClick(q.window->grid(), Qt::Key_Return); // to car 2, subject 2
    auto *target = child<QPushButton>(q.window.get(), qPrintable(button));
    QString visible = target->text();
    QCOMPARE(visible.remove(QLatin1Char('&')), shown);

    // Typed into a detail box: the mnemonic's button takes the focus first,
    // so the text lands at the subject it was typed for.
    auto *job = child<QLineEdit>(q.window.get(), "qualifica");
    job->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(job, QStringLiteral("Tuner"));

    QSignalSpy clicked(target, &QPushButton::clicked);
    q.dialogs.answers << DialogService::Answer::No << DialogService::Answer::No;
    QTest::keyClick(job, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(q.session.subjJob[2], std::string("Tuner"));
    // A move leaves the focus in the first row of the cell it shows, ready
    // for its numbers; the other buttons keep it.
    if (button == QLatin1String("Precedente"))
        QCOMPARE(q.caption(), QStringLiteral(" 1 / 2| 2 / 3"));
    else if (button == QLatin1String("Successivo"))
        QCOMPARE(q.caption(), QStringLiteral(" 1 / 2| 3 / 3"));
    else
        QVERIFY(!q.dialogs.questions.isEmpty()); // gaps: asked before results or exit
    const bool moves =
        button == QLatin1String("Precedente") || button == QLatin1String("Successivo");
    QCOMPARE(QApplication::focusWidget(),
             moves ? static_cast<QWidget *>(q.window->criterionRow(1)->focusOption()) : target);
}

void TestKeyboard::focusEntersEachRowAtItsChoice()
{
    Questionnaire q("3", "2");
    // Car 1 answered by moving about each row with the arrows, which leaves
    // the focus of each row on a different option.
    for (int k = 1; k <= 6; ++k) {
        CriterionRow *row = q.window->criterionRow(k);
        row->option(1)->setFocus(Qt::TabFocusReason);
        for (int i = 1; i < (k - 1) % 5 + 1; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), row->option((k - 1) % 5 + 1));
    }
    q.session.answers(1, 2, 4) = 2; // car 2 has one answer, in row 4
    QTest::mouseClick(child<QPushButton>(q.window.get(), "Successivo"), Qt::LeftButton);

    // Tab from "Exit" through rows 2 to 6, then around to row 1: each row is
    // entered at its choice in car 2, or at option 1.
    child<QPushButton>(q.window.get(), "Fine")->setFocus(Qt::TabFocusReason);
    for (int k = 2; k <= 6; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), q.window->criterionRow(k)->option(k == 4 ? 2 : 1));
    }
    // Space where the keyboard entered records that option, not car 1's.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(q.window->criterionRow(6)->isOptionSelected(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the grid
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the car name
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), q.window->criterionRow(1)->option(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::mouseClick(child<QPushButton>(q.window.get(), "Successivo"), Qt::LeftButton);
    QCOMPARE(q.stored(1, 2), (QList<int>{1, 0, 0, 2, 0, 1}));
    QCOMPARE(q.stored(1, 1), (QList<int>{1, 2, 3, 4, 5, 1}));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
