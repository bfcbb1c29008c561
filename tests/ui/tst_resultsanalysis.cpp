// What the results window adds around the scores' chart and table: the
// intervals on the bars, the Cars, Comparisons and Listeners views, the
// what-if without the flagged listeners and the tables' names; filled
// after the window is drawn, never changing the scores.

#include "analysis/analysis.h"
#include "model/scoretable.h"
#include "model/scoring.h"
#include "model/session.h"
#include "support/controls.h"
#include "support/listenerpanel.h"
#include "support/scripteddialogs.h"
#include "ui/chart/resultschart.h"
#include "ui/grid/cellgrid.h"
#include "ui/kit/helpbrowser.h"
#include "ui/results/analysisviews.h"
#include "ui/results/carstable.h"
#include "ui/results/comparisonstable.h"
#include "ui/results/resultswindow.h"

#include <QAbstractItemView>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using kelvra::Session;

namespace {

// Computes the scores once, then builds the results window, fills it and shows it, keeping all
// three alive for the test's duration.
struct Shown
{
    // Declared first so it is built before the window that receives it and, in reverse order,
    // destroyed after it.
    ScriptedDialogs dialogs;
    kelvra::Scores scores;
    std::unique_ptr<ResultsWindow> window;

    // The decimal separator defaults to a point; copyAddsTheTables also passes a comma.
    explicit Shown(const Session &session, const QString &separator = QStringLiteral("."))
        : scores(kelvra::ComputeScores(session))
    {
        window = std::make_unique<ResultsWindow>(dialogs);
        window->fillResults(session, scores, separator);
        window->show();
    }
    // The analysis arrives later than the scores, so a non-null pointer is the sign that it has
    // finished.
    bool analysed() const { return window->analysis() != nullptr; }
};

// A snapshot of one grid row's texts, header column included, for comparing before and after the
// what-if.
QStringList gridRow(CellGrid *grid, int row)
{
    QStringList texts;
    for (int col = 0; col < grid->cols(); ++col) {
        texts << grid->text(row, col);
    }
    return texts;
}

// One list per bar set with each of its values in order, so two snapshots compare equal only if
// every bar is the same.
QList<QList<qreal>> chartValues(ResultsChart *chart)
{
    QList<QList<qreal>> values;
    for (const QBarSet *set : chart->series()->barSets()) {
        QList<qreal> column;
        for (int row = 0; row < set->count(); ++row)
            column << set->at(row);
        values << column;
    }
    return values;
}

} // namespace

class TestResultsAnalysis : public QObject
{
    Q_OBJECT
private slots:
    void drawnFirstThenFilled_data();
    void drawnFirstThenFilled();
    void whatIfLeavesTheHeadlineAlone();
    void copyAddsTheTables_data();
    void copyAddsTheTables();
    void helpExplainsEveryControlAndTheMethod();
};

void TestResultsAnalysis::drawnFirstThenFilled_data()
{
    // Each row gives the panel's car and listener counts and whether the chart must carry interval
    // marks.
    QTest::addColumn<int>("cars");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<bool>("intervals");
    // 20 cars with 40 listeners gives the largest panel these rows test.
    QTest::newRow("2 cars") << 2 << 6 << true;
    QTest::newRow("20 cars") << 20 << 40 << true;
    // One listener gives no spread to estimate.
    QTest::newRow("1 car, 1 listener") << 1 << 1 << false;
}

// The scores are there before the analysis; it says that it is
// computing, then every view fills in.
void TestResultsAnalysis::drawnFirstThenFilled()
{
    // flaggedPanel builds the session from the requested car and listener counts.
    QFETCH(int, cars);
    QFETCH(int, subjects);
    QFETCH(bool, intervals);
    const Session session = flaggedPanel(cars, subjects);
    Shown shown(session);
    ResultsWindow &window = *shown.window;
    // The result comes back as a queued call: nothing is in before the
    // window's thread runs its events.
    QVERIFY(!shown.analysed());
    QVERIFY(window.chart()->note().contains(QStringLiteral("computing")));
    QVERIFY(window.analysisViews()->statusLabel()->text().startsWith(QStringLiteral("Computing")));
    // The chart already has one bar series per car before the analysis arrives.
    QCOMPARE(window.chart()->series()->count(), cars);
    QVERIFY(window.chart()->barToolTip(1, 6).contains(QStringLiteral("computing")));

    // The wait is long because the analysis runs off the window's thread; polling keeps the event
    // loop turning so the queued result is delivered.
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    QVERIFY(window.chart()->note().isEmpty());
    // Marks appear only when intervals exist: 7 per car, e.g. 14 for 2 cars, and none for the
    // single listener.
    QCOMPARE(window.chart()->markCount(), intervals ? cars * 7 : 0);
    const kelvra::Analysis &analysis = *window.analysis();
    const QString tip = window.chart()->barToolTip(cars, 6);
    QVERIFY2(tip.contains(QStringLiteral("Total score")), qPrintable(tip));
    // The expected low end uses two decimals, the format the tooltip must show.
    const QString interval = intervals ? QStringLiteral("95 % interval: %1 to ")
                                             .arg(analysis.cars.back().total.ci.low, 0, 'f', 2)
                                       : QStringLiteral("95 % interval: none");
    QVERIFY2(tip.contains(interval), qPrintable(tip));
    QVERIFY(tip.contains(QStringLiteral("Listeners: %1").arg(subjects)));

    AnalysisViews *views = window.analysisViews();
    // Tabs 1 to 5 all show the analysis views and hide the chart; tab 0 brings the chart back.
    for (int tab = 1; tab <= 5; ++tab) {
        window.viewTabs()->setCurrentIndex(tab);
        QVERIFY(views->isVisible());
        QVERIFY(!window.chart()->isVisible());
    }
    // One ranked row per car, whose third column names the car ranked first.
    QCOMPARE(views->carsTable()->rowCount(), cars);
    // Ranked: the first row holds the highest total.
    QCOMPARE(views->carsTable()->item(0, 2)->text(),
             QStringLiteral("Test car %1").arg(analysis.ranking.front()));
    QCOMPARE(views->comparisonsTable()->rowCount(), cars);
    QCOMPARE(views->comparisonsTable()->columnCount(), cars);
    QCOMPARE(views->listenersTable()->model()->rowCount(), subjects);
    // Sorted by the flag, the flagged listener comes first.
    const int flagColumn = views->listenersTable()->model()->columnCount() - 1;
    // Sorting by the last column, the flag, in descending order puts the flagged listener, number
    // 1, on top.
    views->listenersTable()->sortByColumn(flagColumn, Qt::DescendingOrder);
    QCOMPARE(views->listenersTable()->model()->index(0, 0).data().toInt(), 1);
    QVERIFY(views->whatIfBox()->isEnabled());
    window.viewTabs()->setCurrentIndex(0);
    QVERIFY(window.chart()->isVisible());

    // Every table is named for assistive technology.
    for (QAbstractItemView *table : window.findChildren<QAbstractItemView *>())
        if (qobject_cast<QTableView *>(table))
            QVERIFY2(!table->accessibleName().isEmpty(), qPrintable(table->objectName()));
    // The scores grid carries a description mentioning the cars as well.
    QVERIFY(window.grid()->accessibleDescription().contains(QStringLiteral("Car")));
}

// Leaving the flagged listener out changes the views, which say so, and
// neither the chart, the table, the scores nor the session.
void TestResultsAnalysis::whatIfLeavesTheHeadlineAlone()
{
    const Session session = flaggedPanel(3, 8);
    // A copy taken before the window runs, so the answers can be compared after the what-if.
    const Session before = session;
    Shown shown(session);
    ResultsWindow &window = *shown.window;
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    const QStringList table = gridRow(window.grid(), 1);
    const QList<QList<qreal>> chart = chartValues(window.chart());
    AnalysisViews *views = window.analysisViews();
    // Total of the top-ranked car before the what-if, to show it changes and then comes back.
    const QString headlineTotal = views->carsTable()->item(0, 3)->text();

    window.viewTabs()->setCurrentIndex(5);
    // The click at (5, 5) lands on the box's indicator, near its top-left corner.
    QTest::mouseClick(views->whatIfBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(views->whatIfBox()->isChecked());
    // The what-if runs asynchronously too, so the test waits until the views show a result flagged
    // as what-if.
    QTRY_VERIFY_WITH_TIMEOUT(views->shown() && views->shown()->whatIf, 20000);
    QVERIFY(views->statusLabel()->text().startsWith(QStringLiteral("WHAT-IF")));
    // Of the 8 listeners, 7 remain once the flagged one is left out.
    QCOMPARE(views->shown()->listenersKept, 7);
    QVERIFY(views->carsTable()->item(0, 3)->text() != headlineTotal);

    QCOMPARE(gridRow(window.grid(), 1), table);
    QCOMPARE(chartValues(window.chart()), chart);
    // The window's own analysis is still the full one; only the views show the what-if.
    QCOMPARE(window.analysis()->whatIf, false);
    // Scores computed again from the session equal the first ones, so the what-if touched neither
    // the session nor the scores.
    const kelvra::Scores again = kelvra::ComputeScores(session);
    QCOMPARE(again.carTotals, shown.scores.carTotals);
    for (int s = 1; s <= 8; ++s)
        for (int c = 1; c <= 3; ++c)
            for (int k = 1; k <= 6; ++k)
                QCOMPARE(session.answers(s, c, k), before.answers(s, c, k));

    // Unchecking reruns the views on all listeners, which must restore the earlier total exactly.
    QTest::mouseClick(views->whatIfBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(views->shown() && !views->shown()->whatIf, 20000);
    QCOMPARE(views->carsTable()->item(0, 3)->text(), headlineTotal);
    QVERIFY(!views->statusLabel()->text().contains(QStringLiteral("WHAT-IF")));
}

// The plain text stays the table of the scores; the spreadsheet's format
// and the HTML carry the added tables after it.
void TestResultsAnalysis::copyAddsTheTables_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("decimal point") << ".";
    QTest::newRow("decimal comma") << ",";
}

void TestResultsAnalysis::copyAddsTheTables()
{
    QFETCH(QString, separator);
    const Session session = flaggedPanel(3, 8);
    // The separator reaches the window, so the copied spreadsheet text uses it for decimals.
    Shown shown(session, separator);
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    // The copy goes to the scripted dialogs' clipboard, not the system's, which the test then
    // reads.
    QTest::mouseClick(child<QPushButton>(shown.window.get(), "Copia"), Qt::LeftButton);
    QVERIFY(shown.dialogs.clipboard);
    const QMimeData &data = *shown.dialogs.clipboard;
    const std::string scores = kelvra::ClipboardTsv(kelvra::MakeScoreTable(session, shown.scores),
                                                    separator.toStdString());
    // The plain-text flavour is exactly the scores table the core produces, with nothing added.
    QCOMPARE(data.text(), QString::fromStdString(scores));
    const QString all = QString::fromUtf8(data.data(QStringLiteral("text/tab-separated-values")));
    // The tab-separated flavour starts with that same table, and the analysis tables follow it.
    QVERIFY(all.startsWith(QString::fromStdString(scores)));
    for (const char *heading :
         {"Car\tRank\tGroup\tTotal score", "Car A\tCar B\tDifference", "Subject\tName\tTest car 1"})
        QVERIFY2(all.contains(QLatin1String(heading)), heading);
    // The CRLF count is fixed for this 3-car, 8-listener panel, so any row added or lost changes
    // it.
    QCOMPARE(all.count(QStringLiteral("\r\n")), 8 + 1 + 4 + 1 + 4 + 1 + 9);
    // The best car's row, its total with the window's separator.
    const kelvra::CarAnalysis &best =
        shown.window->analysis()->cars[std::size_t(shown.window->analysis()->ranking.front() - 1)];
    // Two decimals, then the point swapped for the window's separator, e.g. 12.50 becomes 12,50
    // with a comma.
    const QString total = QString::number(best.total.value, 'f', 2).replace('.', separator);
    // The best car sits at rank 1 in the cars table.
    QVERIFY2(all.contains(QStringLiteral("Test car %1\t1\t").arg(best.car)), qPrintable(all));
    QVERIFY(all.contains(QStringLiteral("\t%1\t").arg(total)));
    for (const char *heading : {"<p>Cars</p>", "<p>Comparisons</p>", "<p>Listeners</p>"})
        QVERIFY2(data.html().contains(QLatin1String(heading)), heading);
}

// Every control of the window that takes the focus has its topic, and the
// page on the method is one link away.
void TestResultsAnalysis::helpExplainsEveryControlAndTheMethod()
{
    HelpBrowser help;
    QFile page(QStringLiteral(":/help/en/kelvra.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const Session session = flaggedPanel(2, 4);
    Shown shown(session);
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    QStringList missing;
    // Only controls that take focus and have an object name need a help anchor; children of a tab
    // bar are skipped as they share its topic.
    for (QWidget *control : shown.window->findChildren<QWidget *>()) {
        // The tab bar's own scroll buttons share its topic.
        if (control->focusPolicy() == Qt::NoFocus || control->objectName().isEmpty() ||
            qobject_cast<QTabBar *>(control->parentWidget()))
            continue;
        // anchorFor maps the object name to the anchor the help page must define.
        if (!html.contains(
                QStringLiteral("name=\"%1\"").arg(HelpBrowser::anchorFor(control->objectName()))))
            missing << control->objectName();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

    help.showTopic(QStringLiteral("whatIf"));
    // The help page links to the method page, which is then opened by that relative name.
    QVERIFY(html.contains(QStringLiteral("href=\"analysis.html\"")));
    help.setSource(QUrl(QStringLiteral("analysis.html")));
    const QString method = help.toPlainText();
    // Each fact must appear in the method page's plain text as written, digit grouping included.
    for (const char *fact : {"2,000", "fixed seed", "Holm", "200 listeners", "below 2.5"})
        QVERIFY2(method.contains(QLatin1String(fact)), fact);
}

QTEST_MAIN(TestResultsAnalysis)
#include "tst_resultsanalysis.moc"
