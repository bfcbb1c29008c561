#include "model/numbers.h"
#include "support/controls.h"
#include "support/questionnaire.h"
#include "support/scripteddialogs.h"
#include "tests/support/sessionbuilder.h"
#include "ui/grid/cellgrid.h"
#include "ui/questionnaire/carbutton.h"
#include "ui/questionnaire/carstrip.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/focusmark.h"
#include "ui/questionnaire/growinglayout.h"
#include "ui/questionnaire/optionbutton.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/questionnaire/statusline.h"
#include "ui/questionnaire/updown.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

using kelvra::Session;
using kelvra::SessionSetup;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kGrey(192, 192, 192);
const QColor kCyan(0, 255, 255);

int px(int twips)
{
    return qRound(twips / 15.0);
}

} // namespace

class TestQuestionnaireWindow : public QObject
{
    Q_OBJECT
private slots:
    void loadsWithTheDefaults();
    void keyboardOrder();
    void gridFormulas_data();
    void gridFormulas();
    void oneCar();
    void nextVisitsEveryCellThenBeeps();
    void previousCrossesToTheLastCarOfTheSubjectBefore();
    void gridClickMovesToTheCell();
    void gridHeadingClickOnlyBeeps();
    void spinnerAtTheFirstSubjectDoesNothing();
    void spinnerKeepsTheCar();
    void carNameTypedLandsAtTheOldCar();
    void markAppearsWithTheSixthAnswer();
    void detailsTypedLandAtTheOldSubject();
    void inputDuringAYieldIsHeldOff();
    void everyRefusalSaysWhy_data();
    void everyRefusalSaysWhy();
    void textsTheFileCannotHoldAreRefused();
    void everyCellCanBeReachedAtEverySize_data();
    void everyCellCanBeReachedAtEverySize();
    void everyHeadingClickBeeps();
    void carsBeyondFiveScrollAndCoverNothing_data();
    void carsBeyondFiveScrollAndCoverNothing();
    void growsIntoTheRoomItIsGiven_data();
    void growsIntoTheRoomItIsGiven();
    void maximisedTakesTheScreen();
    void maximisedOnFullHd_data();
    void maximisedOnFullHd();
    void longStatusIsKeptWhole();
    void smallWindowScrollsToEveryControl_data();
    void smallWindowScrollsToEveryControl();
    void opensFittedToTheScreen_data();
    void opensFittedToTheScreen();
    void opensWholeOnItsScreen();
};

void TestQuestionnaireWindow::loadsWithTheDefaults()
{
    Questionnaire q("10", "2");
    QuestionnaireWindow *w = q.window.get();
    QCOMPARE(w->windowTitle(), QStringLiteral("Questionnaires"));
    QCOMPARE(w->outerHeightTwips(), 7540);
    QCOMPARE(w->frameGeometry().height(), px(7540));
    QCOMPARE(w->width(), px(8280));
    for (const char *name : {"Precedente", "Successivo", "Risultati", "Fine"})
        QCOMPARE(q.child<QPushButton>(name)->y(), px(6640));
    QCOMPARE(q.child<QPushButton>("Successivo")->text(), QStringLiteral("&Next"));

    CellGrid *g = q.grid();
    QCOMPARE(g->rows(), 3);
    QCOMPARE(g->cols(), 11);
    QCOMPARE(q.gridText(0, 0), QStringLiteral("Subj. N."));
    QCOMPARE(q.gridText(0, 1), QStringLiteral("1"));
    QCOMPARE(q.gridText(0, 10), QStringLiteral("10"));
    QCOMPARE(q.gridText(1, 0), QStringLiteral("Car 1"));
    QCOMPARE(q.gridText(2, 0), QStringLiteral("Car 2"));
    QCOMPARE(g->rowHeight(0), 373);
    QCOMPARE(g->rowHeight(2), 373);
    QCOMPARE(g->colWidth(0), 1000);
    QCOMPARE(g->colWidth(1), 692);
    QCOMPARE(g->colWidth(10), 692);
    QCOMPARE(g->colAlignment(0), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(g->colAlignment(5), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(q.gridColor(1, 1), kYellow);
    QCOMPARE(q.gridColor(2, 1), kWhite);

    QCOMPARE(q.carCaption(), QStringLiteral(" 1 / 2"));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 1 / 10"));
    QCOMPARE(q.background(w->carButton(1)), kGreen);
    QCOMPARE(w->carButton(1)->mapTo(w, QPoint()), QPoint(px(2280), px(1080)));
    QCOMPARE(q.background(w->carButton(2)), kGrey);
    QCOMPARE(w->carButton(2)->mapTo(w, QPoint()), QPoint(px(2760), px(1080)));
    QVERIFY(!w->carStrip()->laterArrow()->isVisible());
    QCOMPARE(w->carButton(2)->text(), QStringLiteral("2"));
    QVERIFY(!w->carButton(3));
    QCOMPARE(q.child<QLineEdit>("Panel3D2")->text(), QStringLiteral("Kovra"));
    QCOMPARE(q.rowChoices(), QList<int>(6, 0));
    for (int k = 1; k <= 6; ++k) {
        CriterionRow *row = w->criterionRow(k);
        QCOMPARE(row->title(), QStringLiteral("Question N\u00b0 %1").arg(k));
        QCOMPARE(q.background(row->leftPole()), kCyan);
        QCOMPARE(q.background(row->rightPole()), kCyan);
    }
    QCOMPARE(w->criterionRow(1)->leftPole()->text(), QStringLiteral("Spatial Sound"));
    QCOMPARE(w->criterionRow(6)->rightPole()->text(), QStringLiteral("Unpleasant sound system"));
    QCOMPARE(QApplication::focusWidget(), w->criterionRow(1)->option(1));

    QCOMPARE(q.session.carName(1), std::string("Kovra"));
    QCOMPARE(q.session.carName(2), std::string("Dunel"));
    QCOMPARE(int(q.session.nSubjects()), 10);
}

void TestQuestionnaireWindow::keyboardOrder()
{
    Questionnaire q("10", "2");
    q.choose({0, 2}); // a row with a choice is entered at its choice
    auto stop = [](QWidget *w) {
        if (auto *row = qobject_cast<CriterionRow *>(w->parentWidget()))
            return QStringLiteral("row %1").arg(row->criterion());
        return w->objectName();
    };
    QStringList visited{stop(QApplication::focusWidget())};
    for (int i = 0; i < 17; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << stop(QApplication::focusWidget());
    }
    const QStringList expected{"row 1", "Nome",       "Cognome",    "qualifica", "eta",
                               "spin1", "Precedente", "Successivo", "Risultati", "Fine",
                               "row 2", "row 3",      "row 4",      "row 5",     "row 6",
                               "Grid1", "Panel3D2",   "row 1"};
    QCOMPARE(visited, expected);
}

void TestQuestionnaireWindow::gridFormulas_data()
{
    QTest::addColumn<int>("cars");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("colWidth");
    const int cars[] = {1, 2, 3, 4, 5, 6, 8, 10, 15, 20};
    const int heights[] = {572, 373, 276, 219, 182, 158, 127, 110, 96, 98};
    const int subjects[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 20};
    const int widths[] = {6907, 3454, 2304, 1728, 1383, 1153, 865, 692, 577, 347};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("%d cars, %d subjects", cars[i], subjects[i])
            << cars[i] << subjects[i] << heights[i] << widths[i];
}

void TestQuestionnaireWindow::gridFormulas()
{
    QFETCH(int, cars);
    QFETCH(int, subjects);
    QFETCH(int, rowHeight);
    QFETCH(int, colWidth);
    Questionnaire q(qPrintable(QString::number(subjects)), qPrintable(QString::number(cars)));
    QCOMPARE(q.grid()->rows(), cars + 1);
    QCOMPARE(q.grid()->cols(), subjects + 1);
    for (int r = 0; r <= cars; ++r)
        QCOMPARE(q.grid()->rowHeight(r), rowHeight);
    QCOMPARE(q.grid()->colWidth(1), colWidth);
    QCOMPARE(q.grid()->colWidth(subjects), colWidth);
    // Up to five cars the buttons stand where they are designed; beyond, the
    // row keeps its spacing and scrolls.
    const QPoint place = q.window->carButton(cars)->mapTo(q.window.get(), QPoint());
    if (cars <= 5)
        QCOMPARE(place, QPoint(px(2280 + 480 * (cars - 1)), px(1080)));
    QCOMPARE(q.window->carButton(cars)->x() - q.window->carButton(1)->x(), px(480 * (cars - 1)));
    QCOMPARE(q.window->carButton(cars)->text(), QString::number(cars));
    QVERIFY(!q.window->carButton(cars + 1));
}

void TestQuestionnaireWindow::oneCar()
{
    Questionnaire q("3", "1");
    QCOMPARE(q.grid()->rows(), 2);
    QCOMPARE(q.grid()->rowHeight(1), 572);
    q.choose({1, 1, 1, 1, 1, 1});
    q.clickCar(1);
    QCOMPARE(q.carCaption(), QStringLiteral(" 1 / 1"));
    QCOMPARE(q.rowChoices(), QList<int>(6, 1));
    q.click("Successivo");
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 2 / 3"));
    QCOMPARE(q.carCaption(), QStringLiteral(" 1 / 1"));
    QCOMPARE(q.stored(1, 1), QList<int>(6, 1));
    QCOMPARE(q.gridColor(1, 2), kYellow);
}

void TestQuestionnaireWindow::nextVisitsEveryCellThenBeeps()
{
    Questionnaire q("2", "3");
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        visited << q.carCaption() + "|" + q.subjectCaption();
        q.choose({i % 5 + 1, 1, 2, 3, 4, 5});
        q.click("Successivo");
    }
    const QStringList expected{" 1 / 3| 1 / 2", " 2 / 3| 1 / 2", " 3 / 3| 1 / 2",
                               " 1 / 3| 2 / 2", " 2 / 3| 2 / 2", " 3 / 3| 2 / 2"};
    QCOMPARE(visited, expected);
    // The last press found no next cell: a beep, and the last cell stays.
    QCOMPARE(q.dialogs.beeps, 1);
    QCOMPARE(q.carCaption(), QStringLiteral(" 3 / 3"));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 2 / 2"));
    QCOMPARE(q.gridColor(3, 2), kYellow);
    int yellow = 0;
    for (int c = 1; c <= 3; ++c)
        for (int s = 1; s <= 2; ++s) {
            yellow += q.gridColor(c, s) == kYellow;
            QCOMPARE(q.gridText(c, s), QStringLiteral("X"));
        }
    QCOMPARE(yellow, 1);
    QCOMPARE(q.stored(1, 2), (QList<int>{2, 1, 2, 3, 4, 5}));
    QCOMPARE(q.stored(2, 3), (QList<int>{1, 1, 2, 3, 4, 5}));
}

void TestQuestionnaireWindow::previousCrossesToTheLastCarOfTheSubjectBefore()
{
    Questionnaire q("3", "3");
    kelvra::SessionBuilder(q.session).subjName(1, "First");
    q.clickGrid(1, 2);
    q.choose({2, 2, 2, 0, 0, 0});
    q.click("Precedente");
    QCOMPARE(q.carCaption(), QStringLiteral(" 3 / 3"));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 1 / 3"));
    QCOMPARE(q.child<QLineEdit>("Nome")->text(), QStringLiteral("First"));
    QCOMPARE(q.stored(2, 1), (QList<int>{2, 2, 2, 0, 0, 0}));
    QCOMPARE(q.gridText(1, 2), QString());
    QCOMPARE(q.gridColor(1, 2), kWhite);
    QCOMPARE(q.gridColor(3, 1), kYellow);

    q.clickGrid(1, 1);
    q.click("Precedente");
    QCOMPARE(q.dialogs.beeps, 1);
    QCOMPARE(q.gridColor(1, 1), kYellow);
    QCOMPARE(q.carCaption(), QStringLiteral(" 1 / 3"));
}

void TestQuestionnaireWindow::gridClickMovesToTheCell()
{
    Questionnaire q("5", "3");
    kelvra::SessionBuilder(q.session).answer(4, 2, 3, 5);
    kelvra::SessionBuilder(q.session).subjSurname(4, "Fourth");
    q.choose({3, 3, 3, 3, 3, 3});
    q.clickGrid(2, 4);
    QCOMPARE(q.carCaption(), QStringLiteral(" 2 / 3"));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 4 / 5"));
    QCOMPARE(q.rowChoices(), (QList<int>{0, 0, 5, 0, 0, 0}));
    QCOMPARE(q.child<QLineEdit>("Cognome")->text(), QStringLiteral("Fourth"));
    QCOMPARE(q.background(q.window->carButton(2)), kGreen);
    QCOMPARE(q.background(q.window->carButton(1)), kGrey);
    QCOMPARE(q.gridColor(2, 4), kYellow);
    QCOMPARE(q.gridColor(1, 1), kWhite);
    QCOMPARE(q.gridText(1, 1), QStringLiteral("X"));
    QCOMPARE(q.stored(1, 1), QList<int>(6, 3));

    // The current cell again: stored and shown again, highlight stays.
    q.clickGrid(2, 4);
    QCOMPARE(q.gridColor(2, 4), kYellow);
    QCOMPARE(q.carCaption(), QStringLiteral(" 2 / 3"));
}

void TestQuestionnaireWindow::gridHeadingClickOnlyBeeps()
{
    Questionnaire q("5", "3");
    q.choose({1, 2, 3, 4, 5, 1});
    q.clickGrid(0, 3);
    q.clickGrid(2, 0);
    QCOMPARE(q.dialogs.beeps, 2);
    QCOMPARE(q.carCaption(), QStringLiteral(" 1 / 3"));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 1 / 5"));
    QCOMPARE(q.stored(1, 1), QList<int>(6, 0));
    QCOMPARE(q.rowChoices(), (QList<int>{1, 2, 3, 4, 5, 1}));
}

void TestQuestionnaireWindow::spinnerAtTheFirstSubjectDoesNothing()
{
    Questionnaire q("4", "2");
    q.choose({1, 1, 1, 1, 1, 1});
    auto *spin = q.child<UpDown>("spin1");
    QTest::mouseClick(spin->previousArrow(), Qt::LeftButton);
    QCOMPARE(q.dialogs.beeps, 0);
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 1 / 4"));
    QCOMPARE(q.stored(1, 1), QList<int>(6, 0));
    QCOMPARE(q.gridColor(1, 1), kYellow);
}

void TestQuestionnaireWindow::spinnerKeepsTheCar()
{
    Questionnaire q("4", "3");
    q.clickGrid(3, 2);
    q.choose({4, 4, 4, 4, 4, 0});
    auto *nome = q.child<QLineEdit>("Nome");
    nome->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nome, QStringLiteral("Ada"));
    QTest::mouseClick(q.child<UpDown>("spin1")->nextArrow(), Qt::LeftButton);
    QCOMPARE(q.carCaption(), QStringLiteral(" 3 / 3"));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 3 / 4"));
    QCOMPARE(q.session.subjName(2), std::string("Ada"));
    QVERIFY(nome->text().isEmpty());
    QCOMPARE(q.stored(2, 3), (QList<int>{4, 4, 4, 4, 4, 0}));
    QCOMPARE(q.gridColor(3, 2), kWhite);
    QCOMPARE(q.gridColor(3, 3), kYellow);
}

void TestQuestionnaireWindow::carNameTypedLandsAtTheOldCar()
{
    Questionnaire q("2", "3");
    auto *name = q.child<QLineEdit>("Panel3D2");
    name->setFocus(Qt::TabFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Saloon"));
    q.clickCar(3);
    QCOMPARE(q.session.carName(1), std::string("Saloon"));
    QCOMPARE(q.carCaption(), QStringLiteral(" 3 / 3"));
    QCOMPARE(name->text(), QString());
    QCOMPARE(q.background(q.window->carButton(3)), kGreen);
    QCOMPARE(q.background(q.window->carButton(1)), kGrey);
    QCOMPARE(q.gridColor(3, 1), kYellow);
    QCOMPARE(q.gridColor(1, 1), kWhite);
}

void TestQuestionnaireWindow::markAppearsWithTheSixthAnswer()
{
    Questionnaire q("2", "2");
    q.choose({1, 2, 3, 4, 5, 0});
    QCOMPARE(q.gridText(1, 1), QString());
    q.choose({0, 0, 0, 0, 0, 2});
    QCOMPARE(q.gridText(1, 1), QStringLiteral("X"));
    // Marked, but not stored until the cell is left.
    QCOMPARE(q.stored(1, 1), QList<int>(6, 0));
    QCOMPARE(q.gridColor(1, 1), kYellow);
}

void TestQuestionnaireWindow::detailsTypedLandAtTheOldSubject()
{
    Questionnaire q("3", "2");
    q.clickGrid(2, 1);
    auto *job = q.child<QLineEdit>("qualifica");
    job->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(job, QStringLiteral("Engineer"));
    q.click("Successivo");
    QCOMPARE(q.session.subjJob(1), std::string("Engineer"));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 2 / 3"));
    QVERIFY(job->text().isEmpty());
    QVERIFY(q.session.subjJob(2).empty());
}

void TestQuestionnaireWindow::inputDuringAYieldIsHeldOff()
{
    Questionnaire q("2", "3");
    q.choose({5, 5, 5, 5, 5, 5});
    // A click on "Next" that arrives while the car button's handler yields:
    // the captions already name car 2 while the rows still show car 1.
    QPushButton *next = q.child<QPushButton>("Successivo");
    const QPoint centre = next->rect().center();
    QCoreApplication::postEvent(next, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                      next->mapToGlobal(centre), Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(next, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                      next->mapToGlobal(centre), Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
    // And a request to close the window.
    QCoreApplication::postEvent(q.window.get(), new QCloseEvent);
    q.clickCar(2);
    // Nothing of it ran in the middle of the move.
    QVERIFY(q.dialogs.questions.isEmpty());
    QCOMPARE(q.stored(1, 1), QList<int>(6, 5));
    QCOMPARE(q.carCaption(), QStringLiteral(" 2 / 3"));
    QCOMPARE(q.rowChoices(), QList<int>(6, 0));

    // Held, not lost: once the move has ended, "Next" leaves car 2 as the
    // move showed it, and then the close asks its questions. No to both
    // keeps the window open at the first gap.
    q.dialogs.answers << DialogService::Answer::No << DialogService::Answer::No;
    QTRY_COMPARE(q.dialogs.questions.size(), 2);
    QVERIFY(q.window->isVisible());
    QCOMPARE(q.dialogs.questions.first().prompt,
             QStringLiteral("Save the partial response without completing the questionnaire ?"));
    QCOMPARE(q.stored(1, 1), QList<int>(6, 5));
    QCOMPARE(q.stored(1, 2), QList<int>(6, 0));
    QCOMPARE(q.gridColor(2, 1), kWhite);
    QCOMPARE(q.gridColor(3, 1), kYellow);
    QCOMPARE(q.carCaption(), QStringLiteral(" 2 / 3"));
}

void TestQuestionnaireWindow::everyRefusalSaysWhy_data()
{
    // What the operator does in a session of 3 subjects x 2 cars, and the
    // reason the window gives with its beep.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a heading clicked")
        << "heading"
        << "A heading is not a cell: click a cell under a subject's number.";
    QTest::newRow("Previous at the first cell")
        << "previous"
        << "This is the first cell: there is none before it.";
    QTest::newRow("Next at the last cell") << "next"
                                           << "This is the last cell. Cells still incomplete: 6.";
    QTest::newRow("Next at the last cell of a complete session")
        << "complete"
        << "This is the last cell, and every cell is complete.";
    QTest::newRow("nothing to undo") << "undo"
                                     << "Nothing to undo.";
    QTest::newRow("go to a subject beyond the last")
        << "goto"
        << "There is no such cell: subjects 1 to 3, cars 1 to 2.";
    QTest::newRow("go to what is not a number")
        << "goto words"
        << "Type a subject's number, and a car's after it if you like: for example 12 3.";
    QTest::newRow("a character the file cannot hold")
        << "quote"
        << "That character cannot be kept in the response file: it holds Western European "
           "letters, without double quotes.";
}

void TestQuestionnaireWindow::everyRefusalSaysWhy()
{
    QFETCH(QString, action);
    QFETCH(QString, reason);
    Questionnaire q("3", "2");
    if (action == QLatin1String("heading")) {
        q.clickGrid(0, 2);
    } else if (action == QLatin1String("previous")) {
        q.click("Precedente");
    } else if (action == QLatin1String("next") || action == QLatin1String("complete")) {
        if (action == QLatin1String("complete")) {
            for (int s = 1; s <= 3; ++s)
                for (int c = 1; c <= 2; ++c) {
                    q.clickGrid(c, s);
                    q.choose({1, 2, 3, 4, 5, 1});
                }
        }
        q.clickGrid(2, 3);
        q.click("Successivo");
        // The focus leaves the answers of the last cell for the way out.
        QCOMPARE(QApplication::focusWidget(), q.child<QPushButton>("Fine"));
        QCOMPARE(q.caption(), QStringLiteral(" 2 / 2| 3 / 3"));
    } else if (action == QLatin1String("undo")) {
        q.press(Qt::Key_Z, Qt::ControlModifier);
    } else if (action.startsWith(QLatin1String("goto"))) {
        q.press(Qt::Key_G, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), action == QLatin1String("goto")
                                                          ? QStringLiteral("4")
                                                          : QStringLiteral("x"));
        q.press(Qt::Key_Return);
    } else {
        QTest::keyClicks(q.child<QLineEdit>("Nome"), QStringLiteral("\""));
    }
    QCOMPARE(q.dialogs.beeps, 1);
    QCOMPARE(q.dialogs.refusals, QStringList{reason});
    // The status line keeps the reason, and tells it to a screen reader,
    // until the next key or click in the window.
    StatusLine *status = q.window->statusLine();
    QCOMPARE(status->notice(), reason);
    QVERIFY(status->accessibleName().startsWith(reason));
    QCoreApplication::processEvents();
    QCOMPARE(status->notice(), reason);
    q.press(Qt::Key_Shift);
    QVERIFY(status->notice().isEmpty());
    QVERIFY(!status->accessibleName().contains(reason));
}

void TestQuestionnaireWindow::textsTheFileCannotHoldAreRefused()
{
    Questionnaire q("2", "2");
    auto *age = q.child<QLineEdit>("eta");
    age->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(age, QStringLiteral("4\"2"));
    QCOMPARE(age->text(), QStringLiteral("42"));
    QCOMPARE(q.dialogs.beeps, 1);
}

void TestQuestionnaireWindow::everyCellCanBeReachedAtEverySize_data()
{
    QTest::addColumn<QByteArray>("subjects");
    QTest::addColumn<QByteArray>("cars");
    QTest::newRow("1 x 1") << QByteArray("1") << QByteArray("1");
    QTest::newRow("2 x 10") << QByteArray("10") << QByteArray("2");
    QTest::newRow("5 x 60") << QByteArray("60") << QByteArray("5");
    QTest::newRow("20 x 500") << QByteArray("500") << QByteArray("20");
    QTest::newRow("20 x 32767") << QByteArray("32767") << QByteArray("20");
}

void TestQuestionnaireWindow::everyCellCanBeReachedAtEverySize()
{
    QFETCH(QByteArray, subjects);
    QFETCH(QByteArray, cars);
    Questionnaire q(subjects.constData(), cars.constData());
    QCoreApplication::processEvents();
    const int nCars = cars.toInt(), nSubjects = subjects.toInt();
    CellGrid *g = q.grid();

    // By mouse: the far corner, scrolled into view, takes a click of its own.
    g->scrollTo(g->model()->index(nCars - 1, nSubjects - 1));
    const QRect corner = g->visualRect(g->model()->index(nCars - 1, nSubjects - 1));
    QVERIFY(g->viewport()->rect().contains(corner.center()));
    QVERIFY(corner.width() >=
            g->horizontalHeader()->fontMetrics().horizontalAdvance(QString::number(nSubjects)));
    q.clickGrid(nCars, nSubjects);
    QCOMPARE(q.carCaption().trimmed(), QStringLiteral("%1 / %1").arg(nCars));
    QCOMPARE(q.subjectCaption().trimmed(), QStringLiteral("%1 / %1").arg(nSubjects));
    QCOMPARE(q.gridColor(nCars, nSubjects), kYellow);

    // By keyboard: the cursor starts at the current cell; Home and Page Up
    // are the grid's own, and Return takes its cell.
    g->setFocus(Qt::TabFocusReason);
    QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(g, Qt::Key_Return);
    QCOMPARE(q.carCaption(), QStringLiteral(" 1 /") + QString::number(nCars).prepend(' '));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 1 /") + QString::number(nSubjects).prepend(' '));
    QCOMPARE(q.gridColor(1, 1), kYellow);
    QTest::keyClick(g, Qt::Key_Right);
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Space);
    QCOMPARE(q.carCaption().trimmed(),
             QStringLiteral("%1 / %2").arg(std::min(2, nCars)).arg(nCars));
    QCOMPARE(q.subjectCaption().trimmed(),
             QStringLiteral("%1 / %2").arg(std::min(2, nSubjects)).arg(nSubjects));
    QCOMPARE(q.dialogs.beeps, 0);
}

void TestQuestionnaireWindow::everyHeadingClickBeeps()
{
    Questionnaire q("12", "10");
    QCoreApplication::processEvents();
    CellGrid *g = q.grid();
    QList<QPair<QWidget *, QPoint>> presses;
    for (QHeaderView *header : {g->horizontalHeader(), g->verticalHeader()}) {
        const bool across = header->orientation() == Qt::Horizontal;
        for (int section = 0; section < header->count(); ++section) {
            const int start = header->sectionViewportPosition(section);
            const int length = across ? header->viewport()->width() : header->viewport()->height();
            if (start < 0 || start + header->sectionSize(section) > length)
                continue;
            // Near both edges, where a grip would be, and in the middle.
            for (int at : {start + 1, start + header->sectionSize(section) / 2,
                           start + header->sectionSize(section) - 2})
                presses.append({header->viewport(), across ? QPoint(at, header->height() / 2)
                                                           : QPoint(header->width() / 2, at)});
        }
    }
    QVERIFY(presses.size() >= 3 * 4);
    for (const auto &[target, at] : presses)
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCOMPARE(q.dialogs.beeps, presses.size());
    QCOMPARE(q.carCaption(), QStringLiteral(" 1 / 10"));
    QCOMPARE(q.subjectCaption(), QStringLiteral(" 1 / 12"));
}

void TestQuestionnaireWindow::carsBeyondFiveScrollAndCoverNothing_data()
{
    QTest::addColumn<int>("cars");
    QTest::newRow("5 cars") << 5;
    QTest::newRow("6 cars") << 6;
    QTest::newRow("13 cars") << 13;
    QTest::newRow("20 cars") << 20;
}

void TestQuestionnaireWindow::carsBeyondFiveScrollAndCoverNothing()
{
    QFETCH(int, cars);
    Questionnaire q("2", qPrintable(QString::number(cars)));
    QuestionnaireWindow *w = q.window.get();
    CarStrip *strip = w->carStrip();
    auto *nameLabel = q.child<QLabel>("Label1");
    auto *nameBox = q.child<QLineEdit>("Panel3D2");
    QCOMPARE(nameLabel->text(), QStringLiteral("Car name"));
    QVERIFY(strip->geometry().right() < nameLabel->geometry().left());
    QVERIFY(strip->geometry().left() > q.child<QLabel>("WaveNumber")->geometry().right());
    QCOMPARE(strip->laterArrow()->isVisible(), cars > 5);

    // What of a button shows on the window, clipped by the strip.
    auto shown = [&](int car) {
        CarButton *b = w->carButton(car);
        const QRect onWindow(b->mapTo(w, QPoint()), b->size());
        const QRect room(strip->row()->parentWidget()->mapTo(w, QPoint()),
                         strip->row()->parentWidget()->size());
        return onWindow.intersected(room);
    };
    // Every car is reached by the mouse: scrolled to with the arrows (or
    // the wheel), then clicked; no button ever lies over the car name.
    for (int car = 1; car <= cars; ++car) {
        while (shown(car).width() < w->carButton(car)->width() && strip->laterArrow()->isEnabled())
            QTest::mouseClick(strip->laterArrow(), Qt::LeftButton);
        QCOMPARE(shown(car).width(), w->carButton(car)->width());
        QVERIFY(!shown(car).intersects(nameLabel->geometry()));
        QVERIFY(!shown(car).intersects(nameBox->geometry()));
        QTest::mouseClick(w->carButton(car), Qt::LeftButton);
        QCOMPARE(q.carCaption(), QString::fromStdString(kelvra::PositionCaption(car, cars)));
    }
    if (cars > 5) {
        QVERIFY(strip->offset() > 0);
        QWheelEvent up(QPointF(5, 5), strip->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        const int before = strip->offset();
        QApplication::sendEvent(strip, &up);
        QVERIFY(strip->offset() < before);
    }

    // Moving by "Previous" keeps the current car in view.
    for (int car = cars; car > 1; --car)
        q.click("Precedente");
    QCOMPARE(q.carCaption(), QString::fromStdString(kelvra::PositionCaption(1, cars)));
    QCOMPARE(shown(1).width(), w->carButton(1)->width());
    q.clickGrid(cars, 2);
    QCOMPARE(shown(cars).width(), w->carButton(cars)->width());
}

void TestQuestionnaireWindow::growsIntoTheRoomItIsGiven_data()
{
    // Client sizes in pixels; the design is 552 x 503 here.
    QTest::addColumn<int>("cars");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("carRowsShown"); // at least
    QTest::addColumn<bool>("answersGrow");
    QTest::newRow("20 cars, full HD") << 20 << QSize(1920, 1040) << 20 << true;
    QTest::newRow("20 cars, 1280 x 1024") << 20 << QSize(1280, 984) << 20 << true;
    QTest::newRow("12 cars, taller only") << 12 << QSize(552, 800) << 12 << false;
    QTest::newRow("6 cars, wider only") << 6 << QSize(1400, 503) << 2 << false;
    QTest::newRow("3 cars, full HD") << 3 << QSize(1920, 1040) << 3 << true;
    QTest::newRow("1 car, full HD") << 1 << QSize(1920, 1040) << 1 << true;
}

void TestQuestionnaireWindow::growsIntoTheRoomItIsGiven()
{
    QFETCH(int, cars);
    QFETCH(QSize, client);
    QFETCH(int, carRowsShown);
    QFETCH(bool, answersGrow);
    Questionnaire q("300", qPrintable(QString::number(cars)));
    QuestionnaireWindow *w = q.window.get();
    QWidget *content = q.child<QPushButton>("Fine")->parentWidget();
    QCoreApplication::processEvents();
    // Every place and font as designed, the rows' insides included.
    QList<QWidget *> watched = content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (int k = 1; k <= 6; ++k)
        watched += w->criterionRow(k)->findChildren<QWidget *>();
    watched.removeAll(w->focusMark());
    QHash<QWidget *, QPair<QRect, QFont>> designed;
    for (QWidget *control : std::as_const(watched))
        designed.insert(control, {control->geometry(), control->font()});
    const QSize design = w->size();
    auto *nameLabel = q.child<QLabel>("Label1");
    auto *nameBox = q.child<QLineEdit>("Panel3D2");
    auto lastCarEnd = [&] {
        CarButton *last = w->carButton(cars);
        return std::min(last->mapTo(content, QPoint(last->width(), 0)).x(),
                        w->carStrip()->geometry().right() + 1);
    };
    const int designedNameGap = nameLabel->x() - lastCarEnd();

    w->resize(client);
    QTRY_COMPARE(content->size(), client);
    QCoreApplication::processEvents();
    const int dx = client.width() - design.width();
    CellGrid *g = q.grid();
    const QRect designedGrid = designed.value(g).first;
    QCOMPARE(g->x(), designedGrid.x());
    QCOMPARE(g->width(), designedGrid.width() + dx);
    QVERIFY(g->height() >= designedGrid.height());
    int shown = 0;
    for (int car = 1; car <= cars; ++car) {
        const QRect row = g->visualRect(g->model()->index(car - 1, 0));
        shown += g->viewport()->rect().contains(row) ? 1 : 0;
    }
    QVERIFY2(shown >= carRowsShown, qPrintable(QString::number(shown)));

    // The answers: in order under the grid, each row larger than designed
    // when there is room both ways, and never more than twice its size.
    QVERIFY(w->criterionRow(1)->y() > g->geometry().bottom());
    for (int k = 1; k <= 6; ++k) {
        CriterionRow *row = w->criterionRow(k);
        const QRect was = designed.value(row).first;
        if (k > 1) {
            const QRect before = w->criterionRow(k - 1)->geometry();
            QVERIFY(row->y() > before.y() + before.height() * 3 / 4);
        }
        QVERIFY(row->width() <= 2 * was.width() && row->height() <= 2 * was.height());
        QVERIFY(row->geometry().right() < content->width());
        for (int choice = 1; choice <= 5; ++choice) {
            QRadioButton *option = row->option(choice);
            const QRect wasOption = designed.value(option).first;
            QVERIFY(option->width() <= 2 * wasOption.width());
            if (answersGrow) {
                QVERIFY(option->width() > wasOption.width());
                QVERIFY(option->height() > wasOption.height());
            } else {
                QCOMPARE(option->size(), wasOption.size());
            }
        }
        for (QLabel *pole : {row->leftPole(), row->rightPole()}) {
            const qreal wasPoints = designed.value(pole).second.pointSizeF();
            QCOMPARE(pole->font().pointSizeF() > wasPoints, answersGrow);
            QVERIFY(pole->font().pointSizeF() <= 2 * wasPoints);
            // The pole's text still fits in it.
            QVERIFY2(pole->fontMetrics().horizontalAdvance(pole->text()) <=
                         pole->contentsRect().width(),
                     qPrintable(pole->text()));
        }
    }
    for (const char *name : {"Precedente", "Successivo", "Risultati", "Fine"}) {
        auto *button = q.child<QPushButton>(name);
        QVERIFY(button->y() > w->criterionRow(6)->geometry().bottom() - px(60));
        QCOMPARE(button->height() > designed.value(button).first.height(), answersGrow);
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text().remove('&')) <
                button->width());
    }
    QVERIFY(w->statusLine()->y() > q.child<QPushButton>("Fine")->geometry().bottom());
    QCOMPARE(w->statusLine()->geometry().bottom(),
             content->height() - design.height() + designed.value(w->statusLine()).first.bottom());
    QCOMPARE(w->statusLine()->width(), designed.value(w->statusLine()).first.width() + dx);

    // A larger option is hit where its larger mark is drawn, beyond the
    // style's small one.
    if (answersGrow) {
        CriterionRow *row = w->criterionRow(2);
        auto *option = qobject_cast<OptionButton *>(row->option(3));
        QVERIFY(option);
        const QRect mark = option->markRect();
        QVERIFY(mark.width() > designed.value(option).first.height() / 2 + 4);
        const QPoint far = mark.center() + QPoint(mark.width(), mark.height()) / 3;
        QTest::mouseClick(option, Qt::LeftButton, {}, far);
        QVERIFY(row->isOptionSelected(3));
    }

    // The car name stays beside the car buttons, never farther than designed.
    QVERIFY(nameLabel->x() - lastCarEnd() <= std::max(designedNameGap, px(120)));
    QVERIFY(nameLabel->x() < nameBox->x());
    if (cars * px(480) <= w->carStrip()->width())
        QVERIFY(!w->carStrip()->laterArrow()->isVisible());

    // Back at the designed size, every control is where it was designed.
    w->resize(design);
    QTRY_COMPARE(content->size(), design);
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        QCOMPARE(it.key()->geometry(), it.value().first);
        QCOMPARE(it.key()->font(), it.value().second);
    }
}

void TestQuestionnaireWindow::maximisedTakesTheScreen()
{
    Questionnaire q("32767", "20");
    QuestionnaireWindow *w = q.window.get();
    const int gridHeight = q.grid()->height();
    QWidget *content = q.child<QPushButton>("Fine")->parentWidget();
    const int foot = content->height() - w->statusLine()->geometry().bottom();
    w->showMaximized();
    QTRY_VERIFY(w->isMaximized());
    QTRY_COMPARE(w->frameGeometry(), w->screen()->availableGeometry());
    QVERIFY(q.grid()->height() > gridHeight);
    // The status line stays at the foot.
    QTRY_COMPARE(content->height() - w->statusLine()->geometry().bottom(), foot);
}

// Run on a full HD screen (see tests/CMakeLists.txt): maximised there, the
// answers get the room the grid leaves.
void TestQuestionnaireWindow::maximisedOnFullHd_data()
{
    QTest::addColumn<int>("cars");
    QTest::newRow("3 cars") << 3;
    QTest::newRow("20 cars") << 20;
}

void TestQuestionnaireWindow::maximisedOnFullHd()
{
    QFETCH(int, cars);
    Questionnaire q("10", qPrintable(QString::number(cars)));
    QuestionnaireWindow *w = q.window.get();
    if (w->screen()->availableGeometry().width() < 1920)
        QSKIP("needs a full HD screen");
    const QSize designedOption = w->criterionRow(1)->option(1)->size();
    const QSize designedRow = w->criterionRow(1)->size();
    w->showMaximized();
    QTRY_COMPARE(w->frameGeometry(), w->screen()->availableGeometry());
    CellGrid *g = q.grid();
    QTRY_VERIFY(g->viewport()->rect().contains(g->visualRect(g->model()->index(cars - 1, 0))));
    const QSize option = w->criterionRow(1)->option(1)->size();
    const QSize row = w->criterionRow(1)->size();
    // Much larger, up to twice the design.
    QVERIFY(option.width() >= designedOption.width() * 3 / 2);
    QVERIFY(option.width() <= 2 * designedOption.width());
    QVERIFY(row.height() >= designedRow.height() * 3 / 2);
    QVERIFY(row.height() <= 2 * designedRow.height());
    QVERIFY(w->criterionRow(6)->geometry().bottom() < q.child<QPushButton>("Fine")->y());
}

// At its first size the status line cannot show a long account of the file
// read: what it cuts is held whole in its tooltip and for a screen reader.
void TestQuestionnaireWindow::longStatusIsKeptWhole()
{
    const kelvra::SessionSetup setup = Questionnaire::setupFor(
        "10", "3", QStringLiteral("listening test of the estate cars, second panel.txt"));
    Questionnaire q(setup, FileRead{6, 3, false, setup.fileName});
    QuestionnaireWindow *w = q.window.get();
    StatusLine *status = w->statusLine();
    const QString file = QStringLiteral("Read 6 subjects x 3 cars from listening test of the "
                                        "estate cars, second panel.txt; the session holds 10 x "
                                        "3, Overwrite");
    QCOMPARE(status->fileText(), file);
    QCOMPARE(w->width(), px(8280));
    const QFontMetrics metrics(status->font());
    QVERIFY(metrics.horizontalAdvance(file + status->progressText()) > status->width());
    // The progress is shown whole beside the shortened file text, and the
    // whole line lies inside the window.
    QVERIFY(metrics.horizontalAdvance(status->progressText()) < status->width() / 2);
    QWidget *content = q.child<QPushButton>("Fine")->parentWidget();
    QVERIFY(content->rect().contains(status->geometry()));
    QVERIFY(status->height() >= metrics.height());
    QVERIFY(status->toolTip().contains(file));
    QVERIFY(status->accessibleDescription().contains(file));
    QVERIFY(status->accessibleDescription().contains(status->progressText()));
}

void TestQuestionnaireWindow::smallWindowScrollsToEveryControl_data()
{
    // Client sizes in pixels, 0 for the designed one.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("lower than designed") << 0 << 300;
    QTest::newRow("narrower than designed") << 300 << 0;
    QTest::newRow("smaller both ways") << 320 << 240;
}

void TestQuestionnaireWindow::smallWindowScrollsToEveryControl()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Questionnaire q("10", "6");
    QuestionnaireWindow *w = q.window.get();
    const QSize client(width ? width : w->width(), height ? height : w->height());
    w->resize(client);
    QTRY_COMPARE(w->size(), client);
    QScrollArea *scroll = w->scrollArea();
    QWidget *viewport = scroll->viewport();
    // The controls keep their designed sizes and places in the scrolled
    // content; each one the focus reaches is brought into view whole.
    QCOMPARE(q.child<QPushButton>("Fine")->y(), px(6640));
    QStringList reached;
    for (int i = 0; i < 18; ++i) {
        QWidget *focus = QApplication::focusWidget();
        const QRect onViewport(focus->mapTo(viewport, QPoint()), focus->size());
        // Whole, or as much as the window has room for beside the focus
        // mark's margins (the grid).
        const QSize room = viewport->size() - 4 * QSize(FocusMark::kWidth, FocusMark::kWidth);
        const QSize seen = onViewport.intersected(viewport->rect()).size();
        QVERIFY2(seen.width() >= std::min(onViewport.width(), room.width()) &&
                     seen.height() >= std::min(onViewport.height(), room.height()),
                 qPrintable(focus->objectName()));
        reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char *name : {"Precedente", "Successivo", "Risultati", "Fine", "spin1", "Grid1"})
        QVERIFY2(reached.contains(QLatin1String(name)), name);
    // "Next" pressed at the foot of the window: the first row comes back into view.
    auto *next = q.child<QPushButton>("Successivo");
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Space);
    QWidget *row1 = w->criterionRow(1)->focusOption();
    QCOMPARE(QApplication::focusWidget(), row1);
    QVERIFY(viewport->rect().contains(QRect(row1->mapTo(viewport, QPoint()), row1->size())));
}

void TestQuestionnaireWindow::opensFittedToTheScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("opened");
    const QRect design(32, 56, 552, 530);
    QTest::newRow("fits as designed") << design << QRect(0, 0, 1280, 984) << design;
    QTest::newRow("twice the scale on 1280 x 1024")
        << QRect(64, 112, 1104, 1060) << QRect(0, 0, 1280, 984) << QRect(64, 0, 1104, 984);
    QTest::newRow("small screen") << design << QRect(0, 0, 640, 450) << QRect(32, 0, 552, 450);
    QTest::newRow("second screen to the right")
        << design << QRect(1280, 0, 800, 600) << QRect(1280, 56, 552, 530);
    QTest::newRow("too wide and too high")
        << QRect(100, 100, 2000, 1200) << QRect(0, 30, 1920, 1050) << QRect(0, 30, 1920, 1050);
}

void TestQuestionnaireWindow::opensFittedToTheScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, opened);
    QCOMPARE(GrowingLayout::fitFrame(frame, available), opened);
}

// Also run on a screen smaller than the design (see tests/CMakeLists.txt).
void TestQuestionnaireWindow::opensWholeOnItsScreen()
{
    Questionnaire q("10", "20");
    QuestionnaireWindow *w = q.window.get();
    const QRect available = w->screen()->availableGeometry();
    QVERIFY(available.contains(w->frameGeometry()));
    const QSize designedFrame(px(8280) + w->frameGeometry().width() - w->width(), px(7540));
    if (designedFrame.width() <= available.width() &&
        designedFrame.height() <= available.height()) {
        QCOMPARE(w->width(), px(8280));
        QCOMPARE(w->frameGeometry().height(), px(7540));
        return;
    }
    QCOMPARE(w->frameGeometry().size(), designedFrame.boundedTo(available.size()));
    // Every button is reached from the keyboard and shown when it has the focus.
    QWidget *viewport = w->scrollArea()->viewport();
    QStringList shown;
    for (int i = 0; i < 18; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (qobject_cast<QPushButton *>(focus) &&
            viewport->rect().contains(QRect(focus->mapTo(viewport, QPoint()), focus->size())))
            shown << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(shown, (QStringList{"Precedente", "Successivo", "Risultati", "Fine"}));
}

QTEST_MAIN(TestQuestionnaireWindow)
#include "tst_questionnairewindow.moc"
