/*
 * Checks the results window end to end. Each case builds a scored session and fills a
 * ResultsWindow through a scripted dialog service. The window is shown without a modal loop, and
 * the case then checks the grid, chart, layout, clipboard and print outcomes. Shown owns both the
 * scripted dialogs and the window, so a case presses buttons and then reads the questions,
 * messages and clipboard the dialogs recorded. showResults instead goes through the
 * questionnaire's Risultati button: a timer catches the modal results window, inspects it and
 * presses its exit button.
 */
#include "model/numbers.h"
#include "model/scoring.h"
#include "model/session.h"
#include "support/controls.h"
#include "support/questionnaire.h"
#include "support/scripteddialogs.h"
#include "tests/support/sessionbuilder.h"
#include "ui/chart/resultschart.h"
#include "ui/grid/cellgrid.h"
#include "ui/kit/qtdialogservice.h"
#include "ui/kit/twips.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/results/resultswindow.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <functional>
#include <memory>

using kelvra::Session;
using kelvra::SessionSetup;

namespace {

// Questionnaire grid colours the handler test compares: yellow is the highlighted cell, white one
// the highlight left or never reached.
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

// The scoring's worked example, its answers in subjects 1 and 2 and cars 1
// and 2; car 3, when there is one, has none.
Session scoredSession(int cars, int subjects = 2)
{
    // WorkedExample takes subjects before cars, the reverse of this helper's order, so
    // scoredSession(3) means three cars and two subjects.
    return kelvra::WorkedExample(subjects, cars);
}

QString cellText(CellGrid *grid, int row, int col)
{
    return grid->text(row, col);
}

// Collects every column's text of one grid row, left to right, so a whole row is checked with one
// comparison; column 0 holds the row label, so row 1 reads "Total score" followed by one total per
// car.
QStringList gridRow(CellGrid *grid, int row)
{
    QStringList texts;
    for (int col = 0; col < grid->cols(); ++col)
        texts << cellText(grid, row, col);
    return texts;
}

// A results window filled from a session and shown without exec(), so a test
// can look at it and press its buttons.
struct Shown
{
    // Declared before window, so the window is destroyed first while the dialogs it was built with
    // still exist.
    ScriptedDialogs dialogs;
    std::unique_ptr<ResultsWindow> window;

    // Scores the session as the application does; separator is the decimal mark the table and
    // copied text use, so "," turns "8.0" into "8,0".
    explicit Shown(const Session &session, const QString &separator = QStringLiteral("."))
        : Shown(session, kelvra::ComputeScores(session), separator)
    {
    }
    // Takes the scores apart from the session so a case can alter them before display. A window
    // that never becomes exposed ends the whole run through qFatal, because geometry and painting
    // checks would mean nothing on it.
    Shown(const Session &session, const kelvra::Scores &scores, const QString &separator)
    {
        window = std::make_unique<ResultsWindow>(dialogs);
        window->fillResults(session, scores, separator);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("results window not shown");
    }
    // The leading :: reaches the shared free child helper; an unqualified name here would find
    // this member template instead.
    template <typename T> T *child(const char *name) const
    {
        return ::child<T>(window.get(), name);
    }
    // Buttons are found by object name, for example "Copia", "printfrm" and "Esci".
    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
};

// Presses "Show results"; a results window that opens is looked at by
// inspect while it is up and then closed. False when none opened.
bool showResults(Questionnaire &q, const std::function<void(ResultsWindow &)> &inspect)
{
    bool opened = false;
    // With a zero interval the timer fires on every pass of the event loop, including the loop the
    // modal results window runs while the Risultati click is still in progress.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Ticks before the results window appears find no modal ResultsWindow and simply wait for
        // the next one.
        auto *resultsWindow = qobject_cast<ResultsWindow *>(QApplication::activeModalWidget());
        if (!resultsWindow)
            return;
        // Stopped before inspect runs, so the callback cannot run a second time on a later pass,
        // for example while the window is closing.
        closer.stop();
        opened = true;
        inspect(*resultsWindow);
        // Pressing the exit button closes the modal window, which lets the Risultati click return.
        QTest::mouseClick(::child<QPushButton>(resultsWindow, "Esci"), Qt::LeftButton);
    });
    closer.start();
    // When the questionnaire is incomplete, the queued scripted reply to its question decides
    // whether the results window opens at all.
    q.click("Risultati");
    // When nothing opened, the timer is still running; it stops when closer goes out of scope.
    return opened;
}

} // namespace

// QtTest runs these private slots in the order they are declared, and it calls each *_data slot to
// fill the rows of the test slot of the same name.
class TestResultsWindow : public QObject
{
    Q_OBJECT
private slots:
    void showResultsHandler_data();
    void showResultsHandler();
    void workedExample();
    void valueAxisReachesScoresBelowTheScale();
    void tableTexts_data();
    void tableTexts();
    void layoutAtFirstSizeAndWider();
    void twentyCarsStayReadable();
    void smallerThanTheFirstSizeIsRefused();
    void copyPutsPictureAndTable();
    void copyFailureIsReported();
    void copyReachesTheSystemClipboard();
    void printOutcomes_data();
    void printOutcomes();
    void printWithoutPrinterSavesOnePagePdf_data();
    void printWithoutPrinterSavesOnePagePdf();
};

void TestResultsWindow::showResultsHandler_data()
{
    // leaveGap leaves car 2 of subject 1 unanswered; answer is the scripted reply to the
    // incomplete-questionnaire question, empty when no question is expected; opens says whether
    // the results window should appear.
    QTest::addColumn<bool>("leaveGap");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opens");

    // The last cell is answered on screen and never left: it counts.
    QTest::newRow("complete") << false << QString() << true;
    // Declining shows no results and sends the questionnaire back to its first gap.
    QTest::newRow("incomplete, No") << true << QStringLiteral("No") << false;
    QTest::newRow("incomplete, Yes") << true << QStringLiteral("Yes") << true;
}

void TestResultsWindow::showResultsHandler()
{
    QFETCH(bool, leaveGap);
    QFETCH(QString, answer);
    QFETCH(bool, opens);

    Questionnaire q("2", "2");
    // One choice per criterion, six per car; this set fills car 1 of subject 1.
    q.choose({1, 4, 2, 1, 5, 2});
    q.click("Successivo");
    // Skipping this set leaves car 2 of subject 1 empty, which is the gap the incomplete rows rely
    // on.
    if (!leaveGap)
        q.choose({3, 3, 3, 3, 3, 3});
    q.click("Successivo"); // car 1 of subject 2
    q.choose({2, 1, 3, 2, 4, 1});
    q.click("Successivo");
    q.choose({3, 3, 3, 3, 3, 3});
    // The reply is queued before the press so the scripted dialogs have it ready when the question
    // comes; with no reply queued, no question is expected.
    if (!answer.isEmpty())
        q.dialogs.answers.enqueue(answer == QLatin1String("Yes") ? DialogService::Answer::Yes
                                                                 : DialogService::Answer::No);

    QStringList totals;
    QString caption;
    // Both values are read inside the callback because the window is closed by the time
    // showResults returns; row 1 is the totals row.
    const bool opened = showResults(q, [&](ResultsWindow &resultsWindow) {
        caption = resultsWindow.windowTitle();
        totals = gridRow(resultsWindow.grid(), 1);
    });

    QCOMPARE(opened, opens);
    // The question is asked only in the incomplete rows.
    QCOMPARE(q.dialogs.questions.size(), answer.isEmpty() ? 0 : 1);
    if (!answer.isEmpty()) {
        const ScriptedDialogs::Question &asked = q.dialogs.questions.first();
        QCOMPARE(asked.prompt,
                 QStringLiteral("Show results although the questionnaire is uncompleted ?"));
        QCOMPARE(asked.title, QStringLiteral("Attention - uncomplete questionnaire - the results "
                                             "are unscaled !!!"));
        QCOMPARE(asked.icon, DialogService::Icon::Question);
        QCOMPARE(asked.defaultButton, DialogService::Answer::No);
    }
    // The cell where the button was pressed was stored and is complete.
    QCOMPARE(q.session.answers(2, 2, 6), std::int16_t(3));
    // After the press, cell (2, 2) of the questionnaire grid shows X and stays highlighted.
    QCOMPARE(cellText(q.window->grid(), 2, 2), QStringLiteral("X"));
    QCOMPARE(q.gridColor(2, 2), kYellow);

    if (opens) {
        QCOMPARE(caption, QStringLiteral("Kelvra results"));
        // Every answer for car 2 has the value 3, which scores 5.
        const kelvra::Scores scores = kelvra::ComputeScores(q.session);
        QCOMPARE(scores.carTotal(2), 5.0f);
        // Car 1's total depends on the car 1 answers of both subjects, so its expected text is
        // formatted with the same picture and separator rather than written out.
        QCOMPARE(totals, QStringList({"Total score",
                                      QString::fromStdString(
                                          kelvra::FormatPicture(scores.carTotal(1), "###.0", ".")),
                                      "5.0"}));
        // Makes sure car 1's formatted comparison is not passing on a zero total.
        QVERIFY(scores.carTotal(1) > 0);
        // After the results window closes, the questionnaire still stands on the last car of the
        // last subject.
        QCOMPARE(q.carCaption(), QStringLiteral(" 2 / 2"));
        QCOMPARE(q.subjectCaption(), QStringLiteral(" 2 / 2"));
    } else {
        // Taken to the first gap: car 2 of subject 1, its empty rows shown;
        // nothing was computed and the highlight did not move.
        QCOMPARE(q.carCaption(), QStringLiteral(" 2 / 2"));
        QCOMPARE(q.subjectCaption(), QStringLiteral(" 1 / 2"));
        QCOMPARE(q.rowChoices(), QList<int>({0, 0, 0, 0, 0, 0}));
        QCOMPARE(q.gridColor(2, 1), kWhite);
        // The inspect callback never ran, so no caption was read.
        QVERIFY(caption.isEmpty());
    }
}

void TestResultsWindow::workedExample()
{
    // Car 3 has no answer that counts.
    const Session session = scoredSession(3);
    // Car 3's heading is empty and its zero total shows as ".0", because the "###.0" picture drops
    // the leading zero.
    Shown shown(session);
    CellGrid *grid = shown.window->grid();

    QCOMPARE(grid->rows(), 2);
    QCOMPARE(gridRow(grid, 0), QStringList({"Car", "Kovra", "Dunel", ""}));
    QCOMPARE(gridRow(grid, 1), QStringList({"Total score", "8.0", "5.0", ".0"}));

    ResultsChart *chart = shown.window->chart();
    QStringList categories;
    // Category labels may break lines with <br>; they are flattened to spaces before comparing.
    for (QString label : chart->categoryAxis()->categories())
        categories << label.replace(QStringLiteral("<br>"), QStringLiteral(" "));
    QCOMPARE(categories,
             QStringList({"Spatial Sound - Flat Sound", "Insufficient Level - Sensible Level",
                          "Clean Treble - Sibilant Treble", "Clear Voice - Unclear Voice",
                          "Weak or overshoot bass - Clean and powerful bass",
                          "Pleasant sound system - Unpleasant sound system", "Total score"}));
    QCOMPARE(chart->valueAxis()->min(), 0.0);
    // With no score below 0, the value axis runs from 0 to the scale's top of 9.
    QCOMPARE(chart->valueAxis()->max(), 9.0);

    const QList<QBarSet *> sets = chart->series()->barSets();
    QCOMPARE(sets.size(), 3);
    QCOMPARE(sets.at(0)->label(), QStringLiteral("Kovra"));
    QCOMPARE(sets.at(1)->label(), QStringLiteral("Dunel"));
    // Car 1's six criterion scores followed by its total. They are compared within 1e-5 because
    // the bars hold float results read back as double.
    const double car1[] = {8.576159, 7, 6.576159, 8.576159, 8.576159, 7, 7.964639};
    for (int row = 0; row < 7; ++row) {
        QVERIFY2(qAbs(sets.at(0)->at(row) - car1[row]) < 1e-5, qPrintable(QString::number(row)));
        QCOMPARE(sets.at(1)->at(row), 5.0);
        QCOMPARE(sets.at(2)->at(row), 0.0);
    }
}

// Answers above 5, which only a hand-edited file holds, count as the value 0
// and give scores below 0: the axis goes down to them instead of hiding
// their bars.
void TestResultsWindow::valueAxisReachesScoresBelowTheScale()
{
    Session session = scoredSession(2);
    // Every car 1 answer in both subjects is set to 9, which counts as the value 0 and drives the
    // first criterion score to -1.
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 6; ++k)
            kelvra::SessionBuilder(session).answer(s, 1, k, 9);
    QCOMPARE(kelvra::ComputeScores(session).carScore(1, 1), -1.0f);

    Shown shown(session);
    const QValueAxis *axis = shown.window->chart()->valueAxis();
    QCOMPARE(axis->min(), -1.0);
    QCOMPARE(axis->max(), 9.0);
    // From -1 to 9 with 11 ticks gives 10 intervals, one tick per whole point.
    QCOMPARE(axis->tickCount(), 11);
    for (const QBarSet *set : shown.window->chart()->series()->barSets())
        for (int row = 0; row < set->count(); ++row)
            QVERIFY(set->at(row) >= axis->min() && set->at(row) <= axis->max());
}

void TestResultsWindow::tableTexts_data()
{
    // heading and shownTotal are what the grid shows. The chart legend keeps name untrimmed, and
    // the chart's total bar keeps the unrounded total.
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("total");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("shownTotal");

    QTest::newRow("blanks trimmed in the table only")
        << QStringLiteral("  Vento Blu  ") << 7.964639f << "."
        << "Vento Blu"
        << "8.0";
    QTest::newRow("nothing counted") << "Orla" << 0.0f << "."
                                     << "Orla"
                                     << ".0";
    QTest::newRow("decimal comma") << "Orla" << 7.964639f << ","
                                   << "Orla"
                                   << "8,0";
    QTest::newRow("top of the scale") << "Orla" << 9.0f << "."
                                      << "Orla"
                                      << "9.0";
    // 1.0499999f lies just below 1.05, so it rounds down to 1.0 and is not treated as a half.
    QTest::newRow("just under a half") << "Orla" << 1.0499999f << "."
                                       << "Orla"
                                       << "1.0";
    // Totals exactly halfway between two tenths go to the even tenth.
    QTest::newRow("half, down to even") << "Orla" << 7.25f << "."
                                        << "Orla"
                                        << "7.2";
    // 7.25 and 7.75 are exact in binary floating point, so they are true ties: 7.25 goes down to
    // 7.2 and 7.75 up to 7.8.
    QTest::newRow("half, up to even") << "Orla" << 7.75f << ","
                                      << "Orla"
                                      << "7,8";
}

void TestResultsWindow::tableTexts()
{
    QFETCH(QString, name);
    QFETCH(float, total);
    QFETCH(QString, separator);
    QFETCH(QString, heading);
    QFETCH(QString, shownTotal);

    // One car and one subject keep the grid to the label column and a single car column.
    Session session = scoredSession(1, 1);
    kelvra::SessionBuilder(session).carName(1, name.toStdString());
    kelvra::Scores scores = kelvra::ComputeScores(session);
    // carTotals is zero-based, so index 0 is car 1. Overwriting it after scoring lets each row
    // test any total without finding answers that produce it.
    scores.carTotals[0] = total;
    Shown shown(session, scores, separator);

    QCOMPARE(gridRow(shown.window->grid(), 0), QStringList({"Car", heading}));
    QCOMPARE(gridRow(shown.window->grid(), 1), QStringList({"Total score", shownTotal}));
    const QList<QBarSet *> sets = shown.window->chart()->series()->barSets();
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first()->label(), name);
    // Bar 6 follows the six criterion bars and holds the exact float total, not the rounded text.
    QCOMPARE(sets.first()->at(6), double(total));
}

void TestResultsWindow::layoutAtFirstSizeAndWider()
{
    const Session session = scoredSession(2);
    Shown shown(session);
    ResultsWindow *window = shown.window.get();
    // Converts twips to this window's pixels; the layout below is stated in twips.
    const Twips tw = Twips::of(window);
    CellGrid *grid = window->grid();
    auto *picture = shown.child<QFrame>("Picture1");
    ResultsChart *chart = window->chart();
    const QList<QPushButton *> buttons = {shown.child<QPushButton>("Copia"),
                                          shown.child<QPushButton>("printfrm"),
                                          shown.child<QPushButton>("Esci")};

    // The first size is 8880 by 5820 twips.
    QCOMPARE(window->size(), QSize(tw.px(8880), tw.px(5820)));
    QCOMPARE(grid->cols(), 3);
    for (int col = 0; col < 3; ++col) {
        QCOMPARE(grid->colWidth(col), 2850);
        QCOMPARE(grid->colAlignment(col), Qt::AlignHCenter | Qt::AlignTop);
    }
    // The grid spans the window less 120 twips on each side (8880 - 240 = 8640). Its top is 5820 -
    // 735 - 100 = 4985 twips, so it ends 100 twips above the bottom edge.
    QCOMPARE(grid->geometry(), tw.rect(120, 5820 - 735 - 100, 8640, 735));
    // The picture starts 120 twips down and is 5820 - 835 - 240 = 4745 twips tall.
    QCOMPARE(picture->geometry(), tw.rect(120, 120, 8640, 5820 - 835 - 240));
    QCOMPARE(chart->geometry(), picture->contentsRect());
    for (int i = 0; i < 3; ++i) {
        // Three 1215-twip buttons with 100 twips between them; the rightmost ends at 7465 + 1215 =
        // 8680, 200 twips short of the width. Their top is the grid's top, taken as 15 twips per
        // pixel, less 575, so their 375-twip height ends 200 twips above the grid.
        QCOMPARE(buttons[i]->geometry(),
                 tw.rect(8880 - (3 - i) * 1215 - (4 - i) * 100, grid->y() * 15 - 575, 1215, 375)
                     .translated(0, 0));
    }

    QList<QRect> before;
    for (QWidget *w : {static_cast<QWidget *>(grid), static_cast<QWidget *>(picture),
                       static_cast<QWidget *>(chart)})
        before << w->geometry();
    QList<int> buttonX;
    for (QPushButton *b : buttons)
        buttonX << b->x();

    // Widens the window by 2000 twips while keeping its height.
    window->resize(tw.px(8880 + 2000), window->height());
    const int dx = window->width() - tw.px(8880);
    // Rounding twips to pixels may leave the growth one pixel off 2000 twips.
    QVERIFY(qAbs(dx - tw.px(2000)) <= 1);
    // Grid, picture and chart take all the extra width; the grid keeps its left edge and the
    // picture keeps its height.
    QCOMPARE(grid->width(), before[0].width() + dx);
    QCOMPARE(picture->width(), before[1].width() + dx);
    QCOMPARE(chart->width(), before[2].width() + dx);
    QCOMPARE(grid->x(), before[0].x());
    QCOMPARE(picture->height(), before[1].height());
    // The buttons move right by the same amount, staying anchored to the right edge.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(qAbs(buttons[i]->x() - (buttonX[i] + dx)) <= 1, qPrintable(buttons[i]->text()));
    const int widened = grid->colWidth(0);
    // The extra width is shared by the three columns: 2850 + 2000 / 3 = 3516 twips each, allowed
    // to differ by 15 twips.
    QVERIFY(qAbs(widened - (2850 + 2000 / 3)) <= 15);
    QCOMPARE(grid->colWidth(1), widened);
    QCOMPARE(grid->colWidth(2), widened);
}

void TestResultsWindow::twentyCarsStayReadable()
{
    Session session = scoredSession(20);
    // Cars 3 to 20 have no answers but get names, so every heading has text to measure.
    for (int c = 3; c <= 20; ++c)
        kelvra::SessionBuilder(session).carName(c, "Test car " + std::to_string(c));
    Shown shown(session);
    ResultsWindow *window = shown.window.get();
    CellGrid *grid = window->grid();
    ResultsChart *chart = window->chart();

    // Every heading and total shows in full; the grid scrolls to them.
    QApplication::processEvents();
    const QFontMetrics metrics = grid->fontMetrics();
    QVERIFY(grid->verticalHeader()->width() >= metrics.horizontalAdvance("Total score"));
    // Column 0 holds the row labels, measured above against the vertical header, so car column col
    // is table section col - 1.
    for (int col = 1; col <= 20; ++col)
        for (int row = 0; row < 2; ++row)
            QVERIFY2(metrics.horizontalAdvance(cellText(grid, row, col)) <=
                         grid->horizontalHeader()->sectionSize(col - 1),
                     qPrintable(cellText(grid, row, col)));
    // Both rows stay in view above the scroll bar.
    QVERIFY(grid->horizontalScrollBar()->isVisible());
    // Calls QTableView's own rowHeight, so the row's pixel height is compared with the viewport.
    QVERIFY(grid->rowViewportPosition(0) + grid->QTableView::rowHeight(0) <=
            grid->viewport()->height());

    // The legend holds every car and keeps clear of the buttons.
    const QRect legend = chart->legendRect();
    QVERIFY(chart->rect().contains(legend));
    const QRect copy = shown.child<QPushButton>("Copia")->geometry();
    // The legend is mapped into window coordinates before comparing it with the button's geometry.
    const QRect legendInWindow(chart->mapTo(window, legend.topLeft()), legend.size());
    QVERIFY(legendInWindow.bottom() < copy.top());
    QCOMPARE(chart->series()->count(), 20);
    QCOMPARE(chart->series()->barSets().at(19)->label(), QStringLiteral("Test car 20"));
}

void TestResultsWindow::smallerThanTheFirstSizeIsRefused()
{
    const Session session = scoredSession(2);
    Shown shown(session);
    const QSize first = shown.window->size();
    // Asks for a tiny size; the window keeps its first size instead.
    shown.window->resize(20, 20);
    QCOMPARE(shown.window->size(), first);
    // No direct child is pushed to a negative position or size.
    for (QWidget *w : shown.window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(w->width() >= 0 && w->height() >= 0 && w->x() >= 0 && w->y() >= 0,
                 qPrintable(w->objectName()));
}

void TestResultsWindow::copyPutsPictureAndTable()
{
    const Session session = scoredSession(2);
    // With "," as the separator the copied text uses two decimals and a comma, so 8.576159 becomes
    // 8,58 and 7.964639 becomes 7,96.
    Shown shown(session, QStringLiteral(","));
    shown.click("Copia");

    QVERIFY(shown.dialogs.clipboard);
    const QMimeData &data = *shown.dialogs.clipboard;
    QVERIFY(data.hasImage());
    const QImage image = qvariant_cast<QImage>(data.imageData());
    // The image is in device pixels, the chart's size times the device pixel ratio.
    QCOMPARE(image.size(), shown.window->chart()->size() * shown.window->devicePixelRatio());
    // Tab-separated rows end in CRLF, so the text ends with an empty element; the header row
    // begins with a tab for the empty corner cell.
    QCOMPARE(data.text().split(QStringLiteral("\r\n")),
             QStringList({"\tKovra\tDunel", "Spatial Sound - Flat Sound\t8,58\t5,00",
                          "Insufficient Level - Sensible Level\t7,00\t5,00",
                          "Clean Treble - Sibilant Treble\t6,58\t5,00",
                          "Clear Voice - Unclear Voice\t8,58\t5,00",
                          "Weak or overshoot bass - Clean and powerful bass\t8,58\t5,00",
                          "Pleasant sound system - Unpleasant sound system\t7,00\t5,00",
                          "Total score\t7,96\t5,00", ""}));
    QVERIFY(data.hasHtml());
    QVERIFY(data.html().contains(QStringLiteral("<th>Kovra</th>")));
    QVERIFY(data.html().contains(QStringLiteral(">7,96</td>")));
    QVERIFY(shown.dialogs.messages.isEmpty());
}

void TestResultsWindow::copyFailureIsReported()
{
    const Session session = scoredSession(2);
    Shown shown(session);
    // The scripted service now fails to put data on the clipboard; the failure is reported in one
    // message and the window stays open.
    shown.dialogs.clipboardFails = true;
    shown.click("Copia");
    QCOMPARE(shown.dialogs.messages,
             QStringList({QStringLiteral("The chart could not be put on the clipboard.")}));
    QVERIFY(shown.window->isVisible());
}

void TestResultsWindow::copyReachesTheSystemClipboard()
{
    const Session session = scoredSession(2);
    // Uses the real dialog service and the system clipboard instead of the scripted ones.
    QtDialogService service;
    ResultsWindow window(service);
    window.fillResults(session, kelvra::ComputeScores(session), QStringLiteral("."));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Cleared first so that content left on the clipboard cannot satisfy the checks.
    QApplication::clipboard()->clear();
    QTest::mouseClick(::child<QPushButton>(&window, "Copia"), Qt::LeftButton);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    QVERIFY(data->text().endsWith(QStringLiteral("Total score\t7.96\t5.00\r\n")));
}

void TestResultsWindow::printOutcomes_data()
{
    QTest::addColumn<DialogService::PrintOutcome>("outcome");
    // Expected counts of questions asked, file dialogs opened and messages shown for each print
    // outcome.
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("fileDialogs");
    QTest::addColumn<int>("messages");

    QTest::newRow("printed") << DialogService::PrintOutcome::Printed << 0 << 0 << 0;
    QTest::newRow("printer failed") << DialogService::PrintOutcome::Failed << 0 << 0 << 1;
    // No printer, and the operator does not want a PDF either.
    QTest::newRow("no printer, no PDF") << DialogService::PrintOutcome::NoPrinter << 1 << 0 << 0;
}

void TestResultsWindow::printOutcomes()
{
    QFETCH(DialogService::PrintOutcome, outcome);
    QFETCH(int, questions);
    QFETCH(int, fileDialogs);
    QFETCH(int, messages);

    const Session session = scoredSession(2);
    Shown shown(session);
    shown.dialogs.printOutcome = outcome;
    // A No reply is queued in every row; only the no-printer path asks a question, and this reply
    // declines the PDF.
    shown.dialogs.answers.enqueue(DialogService::Answer::No);
    shown.click("printfrm");

    // A page reaches the printer only when there is one.
    const bool printed = outcome == DialogService::PrintOutcome::Printed;
    // The scripted printer records each page's bytes, which begin with the PDF signature.
    QCOMPARE(shown.dialogs.printed.size(), printed ? 1 : 0);
    if (printed)
        QVERIFY(shown.dialogs.printed.first().startsWith("%PDF-"));
    QCOMPARE(shown.dialogs.questions.size(), questions);
    QCOMPARE(shown.dialogs.fileDialogs, fileDialogs);
    QCOMPARE(shown.dialogs.messages.size(), messages);
    QVERIFY(shown.window->isVisible());
}

void TestResultsWindow::printWithoutPrinterSavesOnePagePdf_data()
{
    // Each row names a chosen path, the file expected to hold the page, whether a file is already
    // there, the extra height and the start of the expected message.
    QTest::addColumn<QString>("chosen");  // in a fresh folder
    QTest::addColumn<QString>("written"); // the file that must hold the page, if any
    QTest::addColumn<bool>("existing");   // written is there before, and is not replaced
    QTest::addColumn<int>("extraHeight"); // twips added to the window's height
    QTest::addColumn<QString>("told");    // how the message the operator reads begins

    const QString saved = QStringLiteral("The results were saved to\n");
    QTest::newRow("extension added") << "results"
                                     << "results.pdf" << false << 0 << saved;
    // 6000 extra twips make the window 11820 twips tall against 8880 wide, so the page must come
    // out in portrait.
    QTest::newRow("taller than wide") << "tall.pdf"
                                      << "tall.pdf" << false << 6000 << saved;
    // A No to the replace question leaves the old file alone, and no message follows.
    QTest::newRow("existing file kept") << "old.pdf"
                                        << "" << true << 0 << QString();
    QTest::newRow("missing folder")
        << "missing/results.pdf"
        << "" << false << 0 << QStringLiteral("The results could not be saved to\n");
}

void TestResultsWindow::printWithoutPrinterSavesOnePagePdf()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, existing);
    QFETCH(int, extraHeight);
    QFETCH(QString, told);

    const Session session = scoredSession(2);
    Shown shown(session);
    const Twips tw = Twips::of(shown.window.get());
    // The height grows by extraHeight twips from the first 5820.
    shown.window->resize(shown.window->width(), tw.px(5820 + extraHeight));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (existing) {
        QFile old(dir.filePath(chosen));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file gets known content so the test can later confirm it was not replaced.
        old.write("kept");
    }
    shown.dialogs.printOutcome = DialogService::PrintOutcome::NoPrinter;
    // Yes accepts saving a PDF when there is no printer.
    shown.dialogs.answers.enqueue(DialogService::Answer::Yes);
    if (existing)
        shown.dialogs.answers.enqueue(DialogService::Answer::No); // do not replace
    // The scripted Save dialog returns the chosen path inside the temporary folder.
    shown.dialogs.fileChoices.enqueue(dir.filePath(chosen));
    shown.click("printfrm");

    // The replace question adds a second question only when the file already exists.
    QCOMPARE(shown.dialogs.questions.size(), existing ? 2 : 1);
    QCOMPARE(shown.dialogs.messages.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
        QVERIFY2(shown.dialogs.messages.first().startsWith(told),
                 qPrintable(shown.dialogs.messages.first()));
    // Where the page went, in full.
    if (!written.isEmpty())
        QCOMPARE(shown.dialogs.messages.first(),
                 told +
                     QDir::toNativeSeparators(QFileInfo(dir.filePath(written)).absoluteFilePath()));
    QVERIFY(shown.window->isVisible());
    if (existing) {
        QFile old(dir.filePath(chosen));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("kept"));
    }
    // When nothing is written, the folder holds only the file that was there before, or nothing at
    // all.
    if (written.isEmpty()) {
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 existing ? QStringList{chosen} : QStringList{});
        return;
    }
    QFile pdf(dir.filePath(written));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Counts page objects; the negative lookahead skips the "/Pages" tree node, so exactly one
    // page is expected.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
    // The page is turned the way the window is.
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(bytes));
    QVERIFY(box.hasMatch());
    // The MediaBox is wider than tall exactly when the window is wider than tall.
    const bool landscape = box.captured(1).toDouble() > box.captured(2).toDouble();
    QCOMPARE(landscape, shown.window->width() > shown.window->height());
}

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
