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
#include "tests/support/sessionbuilder.h"
#include "ui/grid/cellgrid.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/focusmark.h"
#include "ui/questionnaire/gotobox.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/questionnaire/statusline.h"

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

// The file the program writes for a 2 x 2 session with these answers
// [subject][car][criterion], written straight from a session.
QByteArray writtenFile(const int (&answers)[2][2][6])
{
    Session expected;
    const SessionSetup same = setupFor("2", "2", QStringLiteral("written.txt"));
    kelvra::SessionBuilder(expected).begin(same).fill(
        [&](int s, int c, int k) { return answers[s - 1][c - 1][k - 1]; });
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    if (!kelvra::SaveResponses(expected, same, separator).ok)
        qFatal("cannot write the expected file");
    return readFile(QStringLiteral("written.txt"));
}

QList<int> rowsOf(const Questionnaire &q)
{
    return q.rowChoices();
}

// Keys as the window system queues them when the operator types faster than
// the window can follow: all posted to the native window before any is
// handled, each routed to a widget only when its turn comes. A key is a
// digit, a letter, or one of PgDn, PgUp, Return, Space, Alt+X, Ctrl+X; CarN,
// a click on the button of car N, is posted to the button itself.
void postKeys(QuestionnaireWindow *window, const QStringList &keys)
{
    static const QHash<QString, Qt::Key> named = {{QStringLiteral("PgDn"), Qt::Key_PageDown},
                                                  {QStringLiteral("PgUp"), Qt::Key_PageUp},
                                                  {QStringLiteral("Return"), Qt::Key_Return},
                                                  {QStringLiteral("Space"), Qt::Key_Space}};
    QWindow *native = window->windowHandle();
    for (const QString &name : keys) {
        if (name.startsWith(QLatin1String("Car"))) {
            QWidget *button = window->carButton(name.mid(3).toInt());
            const QPointF at = button->rect().center();
            const QPointF global = button->mapToGlobal(button->rect().center());
            for (const auto &[type, buttons] :
                 {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                  std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}})
                QCoreApplication::postEvent(
                    button,
                    new QMouseEvent(type, at, at, global, Qt::LeftButton, buttons, Qt::NoModifier));
            continue;
        }
        Qt::KeyboardModifiers modifiers;
        QString base = name;
        if (name.startsWith(QLatin1String("Alt+"))) {
            modifiers = Qt::AltModifier;
            base = name.mid(4);
        } else if (name.startsWith(QLatin1String("Ctrl+"))) {
            modifiers = Qt::ControlModifier;
            base = name.mid(5);
        }
        const Qt::Key key = named.value(base, Qt::Key(base.toUpper().at(0).unicode()));
        QString text; // what the key types: nothing with a modifier or for a move
        if (base == QLatin1String("Space"))
            text = QStringLiteral(" ");
        else if (!named.contains(base) && modifiers == Qt::NoModifier)
            text = base;
        QCoreApplication::postEvent(native, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        QCoreApplication::postEvent(native,
                                    new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    }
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
    void numbersAfterAMoveLandInTheNewCell_data();
    void numbersAfterAMoveLandInTheNewCell();
    void clearingKeysTakeAnAnswerBack_data();
    void clearingKeysTakeAnAnswerBack();
    void undoTakesBackEachChangeInTurn();
    void goToReachesTheCellAsAGridClick_data();
    void goToReachesTheCellAsAGridClick();
    void everyFocusedControlIsMarked();
    void keysTypedAheadOfAMoveLandInItsCell_data();
    void keysTypedAheadOfAMoveLandInItsCell();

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

    const QByteArray typed = readFile(QStringLiteral("typed.txt"));
    QVERIFY(!typed.isEmpty());
    QCOMPARE(typed, writtenFile(answers));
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
    QCOMPARE(grid->text(1, 1), QStringLiteral("X"));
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
    kelvra::SessionBuilder(q.session).answer(2, 1, 1, 4); // the first row of the cell after car 2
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
        QCOMPARE(q.session.subjName(1), std::string("Typed"));
    if (from == QLatin1String("Panel3D2"))
        QCOMPARE(q.session.carName(1), std::string("Typed"));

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
    QCOMPARE(q.session.subjJob(2), std::string("Tuner"));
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
    kelvra::SessionBuilder(q.session).answer(1, 2, 4, 2); // car 2 has one answer, in row 4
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

void TestKeyboard::numbersAfterAMoveLandInTheNewCell_data()
{
    // How "Next" is pressed once the sixth number has taken the focus to it.
    QTest::addColumn<QString>("press");
    QTest::newRow("Space") << QStringLiteral("Space");
    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("keypad Enter") << QStringLiteral("Enter");
    QTest::newRow("mnemonic") << QStringLiteral("Alt+N");
    QTest::newRow("mouse") << QStringLiteral("click");
}

void TestKeyboard::numbersAfterAMoveLandInTheNewCell()
{
    QFETCH(QString, press);
    const int answers[2][2][6] = {{{1, 2, 3, 4, 5, 1}, {5, 4, 3, 2, 1, 5}},
                                  {{2, 2, 2, 2, 2, 2}, {3, 1, 4, 1, 5, 2}}};
    Questionnaire q(setupFor("2", "2", QStringLiteral("typed.txt")));
    auto *next = child<QPushButton>(q.window.get(), "Successivo");
    for (int s = 1; s <= 2; ++s) {
        for (int c = 1; c <= 2; ++c) {
            QCOMPARE(q.caption(), QStringLiteral(" %1 / 2| %2 / 2").arg(c).arg(s));
            for (int k = 1; k <= 6; ++k)
                q.press(Qt::Key_0 + answers[s - 1][c - 1][k - 1]);
            if (s == 2 && c == 2)
                break;
            QCOMPARE(QApplication::focusWidget(), next);
            if (press == QLatin1String("Space"))
                q.press(Qt::Key_Space);
            else if (press == QLatin1String("Return"))
                q.press(Qt::Key_Return);
            else if (press == QLatin1String("Enter"))
                q.press(Qt::Key_Enter, Qt::KeypadModifier);
            else if (press == QLatin1String("Alt+N"))
                q.press(Qt::Key_N, Qt::AltModifier);
            else
                QTest::mouseClick(next, Qt::LeftButton);
            QTRY_COMPARE(q.focusRow(), q.window->criterionRow(1));
        }
    }
    QCOMPARE(q.dialogs.beeps, 0);
    q.dialogs.answers << DialogService::Answer::No; // no further session
    QVERIFY(q.window->close());
    QCOMPARE(q.dialogs.questions.size(), 1); // only "saved": no gaps
    const QByteArray typed = readFile(QStringLiteral("typed.txt"));
    QVERIFY(!typed.isEmpty());
    QCOMPARE(typed, writtenFile(answers));
}

void TestKeyboard::clearingKeysTakeAnAnswerBack_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0;
    QTest::newRow("0") << int(Qt::Key_0) << 0;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier);
}

void TestKeyboard::clearingKeysTakeAnAnswerBack()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Questionnaire q("3", "2");
    for (int k = 1; k <= 6; ++k)
        q.press(Qt::Key_0 + (k % 5 + 1));
    QCOMPARE(q.gridText(1, 1), QStringLiteral("X"));
    q.press(Qt::Key_PageDown);
    q.press(Qt::Key_PageUp);
    QCOMPARE(q.stored(1, 1), (QList<int>{2, 3, 4, 5, 1, 2}));

    q.window->criterionRow(4)->focusOption()->setFocus(Qt::TabFocusReason);
    q.press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(rowsOf(q), (QList<int>{2, 3, 4, 0, 1, 2}));
    // Stored at once, and no longer complete: no "X", five of six given.
    QCOMPARE(q.stored(1, 1), (QList<int>{2, 3, 4, 0, 1, 2}));
    QCOMPARE(q.gridText(1, 1), QString());
    QCOMPARE(q.grid()->model()->data(q.grid()->model()->index(0, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("5 of 6 answers given"));
    QCOMPARE(q.window->statusLine()->progressText(),
             QStringLiteral("0 of 6 cells complete, 5 of 36 answers given"));
    QCOMPARE(q.focusRow(), q.window->criterionRow(4));
    // A row that has no answer has nothing to clear.
    q.press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(q.stored(1, 1), (QList<int>{2, 3, 4, 0, 1, 2}));

    q.press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rowsOf(q), (QList<int>{2, 3, 4, 5, 1, 2}));
    QCOMPARE(q.stored(1, 1), (QList<int>{2, 3, 4, 5, 1, 2}));
    QCOMPARE(q.gridText(1, 1), QStringLiteral("X"));
    QCOMPARE(q.window->statusLine()->progressText(),
             QStringLiteral("1 of 6 cells complete, 6 of 36 answers given"));
}

void TestKeyboard::undoTakesBackEachChangeInTurn()
{
    Questionnaire q("3", "2");
    for (int choice : {1, 2, 3, 4, 5, 1})
        q.press(Qt::Key_0 + choice);
    q.window->criterionRow(2)->focusOption()->setFocus(Qt::TabFocusReason);
    q.press(Qt::Key_5);
    auto *name = child<QLineEdit>(q.window.get(), "Nome");
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Ada"));
    q.press(Qt::Key_PageDown); // stores the name, then car 2
    for (int choice : {4, 4, 4})
        q.press(Qt::Key_0 + choice);
    QCOMPARE(q.session.subjName(1), std::string("Ada"));

    // Each Ctrl+Z, newest first: where the window then stands, what the
    // rows show, what the session holds.
    struct Step
    {
        const char *caption;
        QList<int> rows;
        QList<int> car1;
        const char *name;
        const char *mark11;
    };
    const Step steps[] = {
        {" 2 / 2| 1 / 3", {4, 4, 0, 0, 0, 0}, {1, 5, 3, 4, 5, 1}, "Ada", "X"},
        {" 2 / 2| 1 / 3", {4, 0, 0, 0, 0, 0}, {1, 5, 3, 4, 5, 1}, "Ada", "X"},
        {" 2 / 2| 1 / 3", {0, 0, 0, 0, 0, 0}, {1, 5, 3, 4, 5, 1}, "Ada", "X"},
        {" 2 / 2| 1 / 3", {0, 0, 0, 0, 0, 0}, {1, 5, 3, 4, 5, 1}, "", "X"},
        {" 1 / 2| 1 / 3", {1, 2, 3, 4, 5, 1}, {1, 2, 3, 4, 5, 1}, "", "X"},
        {" 1 / 2| 1 / 3", {1, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 5, 0}, "", ""},
    };
    for (const Step &step : steps) {
        q.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(q.caption(), QString::fromLatin1(step.caption));
        QCOMPARE(rowsOf(q), step.rows);
        QCOMPARE(q.stored(1, 1), step.car1);
        QCOMPARE(q.session.subjName(1), std::string(step.name));
        QCOMPARE(name->text(), QString::fromLatin1(step.name));
        QCOMPARE(q.gridText(1, 1), QString::fromLatin1(step.mark11));
        // What the recovery journal records is what the window now shows.
        const auto record = q.window->recoveryRecord();
        QVERIFY(record);
        QCOMPARE(QList<int>(record->answers.begin(), record->answers.end()), step.rows);
        QCOMPARE(record->name, std::string(step.name));
    }
    // The highlight followed the moves back.
    QCOMPARE(q.gridColor(1, 1), QColor(255, 255, 0));
    QCOMPARE(q.gridColor(2, 1), QColor(255, 255, 255));
    const int beeps = q.dialogs.beeps;
    for (int i = 0; i < 5; ++i) // the first five numbers typed
        q.press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rowsOf(q), QList<int>(6, 0));
    QCOMPARE(q.dialogs.beeps, beeps);
    // In a text box, Ctrl+Z first takes back the box's own typing; with none
    // it is the window's, which has nothing left to take back.
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Bo"));
    q.press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QString());
    QCOMPARE(q.dialogs.beeps, beeps);
    q.press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(q.dialogs.beeps, beeps + 1);
}

void TestKeyboard::goToReachesTheCellAsAGridClick_data()
{
    QTest::addColumn<QByteArray>("subjects");
    QTest::addColumn<QByteArray>("cars");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("car"); // 0: refused
    QTest::addColumn<int>("subject");
    QTest::newRow("last subject of the widest session")
        << QByteArray("32767") << QByteArray("20") << "32767" << 1 << 32767;
    QTest::newRow("subject and car")
        << QByteArray("32767") << QByteArray("20") << "16000 20" << 20 << 16000;
    QTest::newRow("comma between") << QByteArray("40") << QByteArray("3") << "12, 3" << 3 << 12;
    QTest::newRow("no such subject") << QByteArray("40") << QByteArray("3") << "41" << 0 << 0;
    QTest::newRow("subject 0") << QByteArray("40") << QByteArray("3") << "0" << 0 << 0;
    QTest::newRow("no such car") << QByteArray("40") << QByteArray("3") << "5 4" << 0 << 0;
    QTest::newRow("not a number") << QByteArray("40") << QByteArray("3") << "five" << 0 << 0;
}

void TestKeyboard::goToReachesTheCellAsAGridClick()
{
    QFETCH(QByteArray, subjects);
    QFETCH(QByteArray, cars);
    QFETCH(QString, typed);
    QFETCH(int, car);
    QFETCH(int, subject);
    Questionnaire q(subjects.constData(), cars.constData());
    q.press(Qt::Key_3); // an answer in the cell being left
    const QString before = q.caption();
    q.press(Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(q.window->goToBox()->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), typed);
    q.press(Qt::Key_Return);
    if (car == 0) {
        QCOMPARE(q.dialogs.beeps, 1);
        QCOMPARE(q.caption(), before);
        QVERIFY(q.window->goToBox()->isVisible());
        q.press(Qt::Key_Escape);
        QVERIFY(!q.window->goToBox()->isVisible());
        QCOMPARE(q.focusRow(), q.window->criterionRow(2));
        return;
    }
    QCOMPARE(q.caption(), QStringLiteral(" %1 / %2| %3 / %4")
                              .arg(car)
                              .arg(cars.constData())
                              .arg(subject)
                              .arg(subjects.constData()));
    QVERIFY(!q.window->goToBox()->isVisible());
    QCOMPARE(q.stored(1, 1), (QList<int>{3, 0, 0, 0, 0, 0}));
    QCOMPARE(q.gridColor(1, 1), QColor(255, 255, 255));
    QCOMPARE(q.gridColor(car, subject), QColor(255, 255, 0));
    CellGrid *grid = q.grid();
    const QRect shown = grid->visualRect(grid->model()->index(car - 1, subject - 1));
    QVERIFY(grid->viewport()->rect().contains(shown.center()));
    QCOMPARE(q.focusRow(), q.window->criterionRow(1));
}

void TestKeyboard::everyFocusedControlIsMarked()
{
    Questionnaire q("3", "2");
    FocusMark *mark = q.window->focusMark();
    // From the start, and at every stop of the keyboard order.
    for (int i = 0; i < 18; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(mark->marked(), focus);
        QVERIFY(mark->isVisible());
        const QRect around(focus->mapTo(mark->parentWidget(), QPoint()), focus->size());
        QVERIFY2(mark->geometry().contains(around) && mark->geometry() != around,
                 qPrintable(focus->objectName()));
        // Drawn: the frame's pixels differ from the window behind it.
        const QImage shot = mark->grab().toImage();
        QCOMPARE(shot.pixelColor(0, shot.height() / 2), mark->palette().color(QPalette::Highlight));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

void TestKeyboard::keysTypedAheadOfAMoveLandInItsCell_data()
{
    // Where the window stands first (car, subject), the keys typed ahead, and
    // the cells they must fill, each as "car subject: six answers", in a
    // session of 3 cars x 3 subjects.
    QTest::addColumn<int>("car");
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("endsAt");
    QTest::newRow("Page Down, then a cell")
        << 1 << 1 << "PgDn 1 5 4 1 5 1" << QStringList{"1 1: 0 0 0 0 0 0", "2 1: 1 5 4 1 5 1"}
        << " 2 / 3| 1 / 3";
    QTest::newRow("three cells, each closed by Page Down")
        << 1 << 1 << "1 2 3 4 5 1 PgDn 5 4 3 2 1 5 PgDn 2 2 2 2 2 2 PgDn 3 3 3 3 3 3"
        << QStringList{"1 1: 1 2 3 4 5 1", "2 1: 5 4 3 2 1 5", "3 1: 2 2 2 2 2 2",
                       "1 2: 3 3 3 3 3 3"}
        << " 1 / 3| 2 / 3";
    QTest::newRow("Return on the focused Next")
        << 1 << 1 << "1 1 1 1 1 1 Return 2 2 2 2 2 2 Return 3 3 3 3 3 3"
        << QStringList{"1 1: 1 1 1 1 1 1", "2 1: 2 2 2 2 2 2", "3 1: 3 3 3 3 3 3"}
        << " 3 / 3| 1 / 3";
    QTest::newRow("Space on the focused Next")
        << 1 << 1 << "4 4 4 4 4 4 Space 5 5 5 5 5 5"
        << QStringList{"1 1: 4 4 4 4 4 4", "2 1: 5 5 5 5 5 5"} << " 2 / 3| 1 / 3";
    QTest::newRow("Next by its mnemonic")
        << 2 << 2 << "Alt+N 1 5 4 1 5 1 Alt+N 2 3"
        << QStringList{"2 2: 0 0 0 0 0 0", "3 2: 1 5 4 1 5 1", "1 3: 2 3 0 0 0 0"}
        << " 1 / 3| 3 / 3";
    QTest::newRow("Page Up and Previous by its mnemonic")
        << 3 << 2 << "PgUp 1 5 4 1 5 1 Alt+P 2 3"
        << QStringList{"3 2: 0 0 0 0 0 0", "2 2: 1 5 4 1 5 1", "1 2: 2 3 0 0 0 0"}
        << " 1 / 3| 2 / 3";
    QTest::newRow("across subjects both ways")
        << 3 << 1 << "PgDn 1 1 1 1 1 1 PgUp PgUp 2 2 PgDn 3"
        << QStringList{"1 2: 1 1 1 1 1 1", "2 1: 2 2 0 0 0 0", "3 1: 3 0 0 0 0 0"}
        << " 3 / 3| 1 / 3";
    QTest::newRow("go to, then a cell")
        << 1 << 1 << "5 Ctrl+G 3 Space 2 Return 1 5 4 1 5 1 PgDn 4"
        << QStringList{"1 1: 5 0 0 0 0 0", "2 3: 1 5 4 1 5 1", "3 3: 4 0 0 0 0 0"}
        << " 3 / 3| 3 / 3";
    // A car button takes no focus: the numbers go on from the row they had
    // reached, in the car clicked.
    QTest::newRow("car buttons") << 1 << 1 << "1 2 3 Car3 5 5 5 Car2 4"
                                 << QStringList{"1 1: 1 2 3 0 0 0", "3 1: 0 0 0 5 5 5",
                                                "2 1: 0 0 0 0 0 0"}
                                 << " 2 / 3| 1 / 3";
}

void TestKeyboard::keysTypedAheadOfAMoveLandInItsCell()
{
    QFETCH(int, car);
    QFETCH(int, subject);
    QFETCH(QString, keys);
    QFETCH(QStringList, cells);
    QFETCH(QString, endsAt);
    Questionnaire q("3", "3");
    q.clickGrid(car, subject);
    q.window->criterionRow(1)->focusOption()->setFocus(Qt::TabFocusReason);

    postKeys(q.window.get(), keys.split(QLatin1Char(' ')));
    QTRY_COMPARE(q.caption(), endsAt);
    // Every key handled, the last move's included: the answers of the cell
    // now shown are those on screen, the others those stored.
    const auto answersOf = [&q, &endsAt](int c, int s) {
        const bool shown = endsAt == QStringLiteral(" %1 / 3| %2 / 3").arg(c).arg(s);
        return shown ? q.rowChoices() : q.stored(s, c);
    };
    for (const QString &cell : cells) {
        const QStringList parts = cell.split(QLatin1Char(':'));
        const QStringList at = parts[0].split(QLatin1Char(' '));
        QList<int> expected;
        for (const QString &answer : parts[1].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            expected << answer.toInt();
        QTRY_COMPARE_WITH_TIMEOUT(answersOf(at[0].toInt(), at[1].toInt()), expected, 5000);
    }
    QCOMPARE(q.dialogs.beeps, 0);
}
