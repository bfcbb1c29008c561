// How the results window reads at a glance: the overview and the heat map
// beside the chart, the chart's bars, colours, axis and readout, the way
// through the views by keyboard, the note after "Copy", and the printed page
// drawn at the printer's resolution.

#include "analysis/analysis.h"
#include "model/scoring.h"
#include "model/session.h"
#include "support/controls.h"
#include "support/listenerpanel.h"
#include "support/scripteddialogs.h"
#include "tests/support/sessionbuilder.h"
#include "ui/chart/carlooks.h"
#include "ui/chart/forestplot.h"
#include "ui/chart/heatmap.h"
#include "ui/chart/resultschart.h"
#include "ui/chart/wordlines.h"
#include "ui/grid/cellgrid.h"
#include "ui/kit/widgetlook.h"
#include "ui/results/analysisviews.h"
#include "ui/results/paintedview.h"
#include "ui/results/resultswindow.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <set>

using kelvra::Session;

namespace {

// Listeners who agree on the cars, each hearing them a little differently;
// the cars' qualities spread over the scale so that the groups differ.
Session panel(int cars, int subjects)
{
    const auto spread = [](int c, int all) { return 1 + (c * 4) / std::max(all, 1); };
    return listenerPanel(cars, subjects, {.carName = "Car number ", .seed = 5, .quality = spread});
}

struct Shown
{
    ScriptedDialogs dialogs;
    kelvra::Scores scores;
    std::unique_ptr<ResultsWindow> window;

    explicit Shown(const Session &session, const QString &separator = QStringLiteral("."),
                   QSize size = QSize())
        : scores(kelvra::ComputeScores(session))
    {
        window = std::make_unique<ResultsWindow>(dialogs);
        window->fillResults(session, scores, separator);
        if (size.isValid())
            window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    bool analysed() const { return window->analysis() != nullptr; }
};

// CIELAB through the simulation of a colour-vision deficiency (Machado,
// Oliveira and Fernandes 2009, full severity), applied to linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};

std::array<double, 3> lab(const QColor &colour, const Matrix &vision)
{
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const std::array<double, 3> rgb{linear(colour.redF()), linear(colour.greenF()),
                                    linear(colour.blueF())};
    std::array<double, 3> seen{};
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2],
                             0.0, 1.0);
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double deltaE2000(const std::array<double, 3> &one, const std::array<double, 3> &two)
{
    const double pi = 3.14159265358979323846;
    auto rad = [pi](double degrees) { return degrees * pi / 180; };
    auto deg = [pi](double radians) { return radians * 180 / pi; };
    const auto [l1, a1, b1] = one;
    const auto [l2, a2, b2] = two;
    const double cBar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double g =
        0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25, 7))));
    const double a1p = (1 + g) * a1, a2p = (1 + g) * a2;
    const double c1 = std::hypot(a1p, b1), c2 = std::hypot(a2p, b2);
    auto hue = [&](double b, double a) {
        const double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = c1 == 0 ? 0 : hue(b1, a1p), h2 = c2 == 0 ? 0 : hue(b2, a2p);
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dL = l2 - l1, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(rad(dh / 2));
    const double lBar = (l1 + l2) / 2, cBarP = (c1 + c2) / 2;
    double hBar = h1 + h2;
    if (c1 * c2 != 0)
        hBar = std::abs(h1 - h2) <= 180
                   ? (h1 + h2) / 2
                   : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
    const double t = 1 - 0.17 * std::cos(rad(hBar - 30)) + 0.24 * std::cos(rad(2 * hBar)) +
                     0.32 * std::cos(rad(3 * hBar + 6)) - 0.20 * std::cos(rad(4 * hBar - 63));
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cBarP, 7) / (std::pow(cBarP, 7) + std::pow(25, 7)));
    const double sl = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sc = 1 + 0.045 * cBarP, sh = 1 + 0.015 * cBarP * t;
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

// The least distance between two of the first cars that colour alone must
// tell apart: those that share a pattern.
double closestSamePattern(int cars, const Matrix &vision)
{
    double closest = 1e9;
    for (int i = 0; i < cars; ++i)
        for (int j = i + 1; j < cars; ++j)
            if (carlooks::pattern(i) == carlooks::pattern(j))
                closest = std::min(closest, deltaE2000(lab(carlooks::colour(i), vision),
                                                       lab(carlooks::colour(j), vision)));
    return closest;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The images a PDF holds, as pdfimages lists them: width and height each.
QList<QSize> pdfImages(const QString &file)
{
    QList<QSize> sizes;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() > 4)
            sizes << QSize(fields.at(3).toInt(), fields.at(4).toInt());
    }
    return sizes;
}

} // namespace

class TestResultsViews : public QObject
{
    Q_OBJECT
private slots:
    void paletteStaysApartForColourBlindReaders_data();
    void paletteStaysApartForColourBlindReaders();
    void heatMapTextReads();
    void labelsWrapAtWords_data();
    void labelsWrapAtWords();
    void overviewAndHeatMapShowTheRanking_data();
    void overviewAndHeatMapShowTheRanking();
    void barsKeepAReadableWidth_data();
    void barsKeepAReadableWidth();
    void valueAxisStartsAtOne();
    void hoverShowsTheReadout();
    void everyTabWithoutScrollArrows();
    void keysStepThroughTheViews_data();
    void keysStepThroughTheViews();
    void tabOrderAndMnemonics();
    void whatIfShownOnEveryView();
    void copySaysWhatItCopied();
    void printedPageIsDrawnNotAnImage_data();
    void printedPageIsDrawnNotAnImage();
};

// The figures the report of this work quotes: CIEDE2000 distances of the
// cars' colours as the two common red-green deficiencies see them. At 3 cars
// every colour differs; at 20 the cars that share a colour differ by their
// pattern, and colour must tell apart only those that share a pattern.
void TestResultsViews::paletteStaysApartForColourBlindReaders_data()
{
    QTest::addColumn<int>("cars");
    QTest::addColumn<double>("least");
    QTest::newRow("3 cars") << 3 << 30.0;
    QTest::newRow("20 cars") << 20 << 15.0;
}

void TestResultsViews::paletteStaysApartForColourBlindReaders()
{
    QFETCH(int, cars);
    QFETCH(double, least);
    const double normal = closestSamePattern(cars, kNormal);
    const double deuteranopia = closestSamePattern(cars, kDeuteranopia);
    const double protanopia = closestSamePattern(cars, kProtanopia);
    qInfo("%d cars: least CIEDE2000 %.1f normal, %.1f deuteranopia, %.1f protanopia", cars, normal,
          deuteranopia, protanopia);
    QVERIFY(normal >= least);
    QVERIFY(deuteranopia >= least);
    QVERIFY(protanopia >= least);
    // No two cars look the same: colour or pattern differ.
    std::set<std::pair<QRgb, int>> looks;
    for (int c = 0; c < cars; ++c)
        looks.insert({carlooks::colour(c).rgb(), int(carlooks::pattern(c))});
    QCOMPARE(int(looks.size()), cars);
    // The chart's bars take these looks.
    const Session session = panel(cars, 6);
    Shown shown(session);
    const QList<QBarSet *> sets = shown.window->chart()->series()->barSets();
    for (int c = 0; c < cars; ++c)
        QCOMPARE(sets.at(c)->brush().style() == Qt::TexturePattern,
                 carlooks::pattern(c) != carlooks::Pattern::Plain);
    // Three cars: three hue families (CIELAB hue angles 60 degrees apart),
    // so that no two of them are blues.
    if (cars == 3)
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                const auto one = lab(carlooks::colour(i), kNormal);
                const auto two = lab(carlooks::colour(j), kNormal);
                const double apart =
                    std::abs(std::atan2(one[2], one[1]) - std::atan2(two[2], two[1])) * 180 /
                    3.14159265358979323846;
                QVERIFY2(std::min(apart, 360 - apart) >= 60, qPrintable(QString::number(apart)));
            }
}

// Every score's cell reads: its text at 4.5 : 1 at least on its colour.
void TestResultsViews::heatMapTextReads()
{
    for (int hundredths = 0; hundredths <= 900; ++hundredths) {
        const QColor cell = HeatMap::colourOf(hundredths / 100.0);
        const double contrast = contrastRatio(textOn(cell), cell);
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(hundredths).arg(contrast)));
    }
    // The scale's ends are told apart from each other and from its middle.
    QVERIFY(HeatMap::colourOf(1) != HeatMap::colourOf(9));
    QVERIFY(HeatMap::colourOf(5) != HeatMap::colourOf(1));
}

void TestResultsViews::labelsWrapAtWords_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("width"); // in characters
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits whole") << "Overall judgement" << 40 << QStringList{"Overall judgement"};
    QTest::newRow("a line a word")
        << "Overall judgement" << 10 << QStringList{"Overall", "judgement"};
    QTest::newRow("lines filled") << "Weak or overshoot bass" << 10
                                  << QStringList{"Weak or", "overshoot", "bass"};
    QTest::newRow("exactly the width")
        << "Clean Treble - Sibilant" << 12 << QStringList{"Clean Treble", "- Sibilant"};
    QTest::newRow("word wider than the width")
        << "Insufficient Level" << 5 << QStringList{"Insufficient", "Level"};
    QTest::newRow("runs of spaces") << "  Total   score " << 20 << QStringList{"Total score"};
    QTest::newRow("no words") << " " << 10 << QStringList{};
}

// The chart's category labels and the heat map's headings break between
// words only, each line as full as the width allows; a word too wide
// stands alone rather than being split.
void TestResultsViews::labelsWrapAtWords()
{
    QFETCH(QString, label);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(wordLines(label, [width](const QString &line) { return line.size() <= width; }),
             lines);
}

void TestResultsViews::overviewAndHeatMapShowTheRanking_data()
{
    QTest::addColumn<int>("cars");
    QTest::addColumn<QString>("separator");
    QTest::newRow("3 cars") << 3 << ".";
    QTest::newRow("20 cars, decimal comma") << 20 << ",";
}

// The overview lists the cars as the analysis ranks them, with their
// letters, and reads at the window's first size without scrolling; the heat
// map writes every score with the window's separator.
void TestResultsViews::overviewAndHeatMapShowTheRanking()
{
    QFETCH(int, cars);
    QFETCH(QString, separator);
    const Session session = panel(cars, 8);
    Shown shown(session, separator);
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    const kelvra::Analysis &analysis = *shown.window->analysis();
    shown.window->viewTabs()->setCurrentIndex(1);
    PaintedView *overview = shown.window->analysisViews()->overview();
    QVERIFY(overview->isVisible());

    const kelvra::ScoreTable table = kelvra::MakeScoreTable(session, shown.scores);
    const ForestPlot forest = ForestPlot::of(table, analysis, separator);
    QCOMPARE(int(forest.rows().size()), cars);
    for (int i = 0; i < cars; ++i) {
        const kelvra::CarAnalysis &car =
            analysis.cars[std::size_t(analysis.ranking[std::size_t(i)] - 1)];
        QCOMPARE(forest.rows()[std::size_t(i)].car,
                 QStringLiteral("Car number %1").arg(analysis.ranking[std::size_t(i)]));
        QCOMPARE(forest.rows()[std::size_t(i)].group, QString::fromStdString(car.group));
        QCOMPARE(forest.rows()[std::size_t(i)].low, car.total.ci.low);
    }
    QVERIFY(analysis.cars[0].group != analysis.cars[std::size_t(cars - 1)].group);
    // Every row at least a line of its font, and all of them in view.
    const QSizeF least = forest.minimumSize(overview->canvas()->font(), overview->canvas());
    QVERIFY2(
        least.height() <= overview->viewport()->height(),
        qPrintable(
            QStringLiteral("%1 > %2").arg(least.height()).arg(overview->viewport()->height())));
    QVERIFY(!overview->verticalScrollBar()->isVisible());

    // What is drawn: the rows' names and letters on the canvas's image.
    const QImage drawn = overview->canvas()->grab().toImage();
    QVERIFY(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2) != QColor(Qt::black));

    shown.window->viewTabs()->setCurrentIndex(2);
    PaintedView *heat = shown.window->analysisViews()->heatMap();
    QVERIFY(heat->isVisible());
    const HeatMap map = HeatMap::of(table, analysis, separator);
    QCOMPARE(map.columns().size(), 7);
    const QString total = map.cellText(map.rows().front(), 6);
    QVERIFY2(total.contains(separator) && total.size() == 4, qPrintable(total));
    QCOMPARE(total,
             QString::number(analysis.cars[std::size_t(analysis.ranking.front() - 1)].total.value,
                             'f', 2)
                 .replace(u'.', separator));
}

void TestResultsViews::barsKeepAReadableWidth_data()
{
    QTest::addColumn<int>("cars");
    QTest::addColumn<QSize>("size"); // invalid: the first size
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("3 cars, first size") << 3 << QSize() << false;
    QTest::newRow("20 cars, first size") << 20 << QSize() << true;
    QTest::newRow("20 cars, 1920 x 1080") << 20 << QSize(1920, 1080) << false;
}

// A bar is never thinner than the least readable width: where the plot
// cannot hold them, it scrolls, and every bar can be scrolled into view.
void TestResultsViews::barsKeepAReadableWidth()
{
    QFETCH(int, cars);
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    const Session session = panel(cars, 4);
    Shown shown(session, QStringLiteral("."), size);
    ResultsChart *chart = shown.window->chart();
    QTRY_VERIFY(chart->barRect(1, 0).width() > 0);
    for (int c = 1; c <= cars; ++c)
        QVERIFY2(chart->barRect(c, 0).width() >= ResultsChart::kLeastBarWidth - 1,
                 qPrintable(QString::number(chart->barRect(c, 0).width())));
    QCOMPARE(chart->plotScrollBar()->isVisible(), scrolls);
    if (!scrolls)
        return;
    // The last bar lies beyond the view until the plot is scrolled.
    const QRect last = chart->barRect(cars, 6);
    QVERIFY(last.left() > chart->legendRect().left());
    chart->plotScrollBar()->setValue(chart->plotScrollBar()->maximum());
    QTRY_VERIFY(chart->barRect(cars, 6).right() < chart->legendRect().left());
    // The picture that Copy takes holds the whole plot.
    QVERIFY(chart->picture().width() > chart->width());
    QCOMPARE(chart->size(), chart->parentWidget()->contentsRect().size());
}

// On the 1 to 9 scale the axis starts at 1; a car without answers (a score
// of 0) takes it down to 0.
void TestResultsViews::valueAxisStartsAtOne()
{
    Session session = panel(3, 4);
    {
        Shown shown(session);
        QCOMPARE(shown.window->chart()->valueAxis()->min(), 1.0);
        QCOMPARE(shown.window->chart()->valueAxis()->max(), 9.0);
    }
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 6; ++k)
            kelvra::SessionBuilder(session).answer(s, 3, k, 0);
    Shown shown(session);
    QCOMPARE(shown.window->chart()->valueAxis()->min(), 0.0);
}

// The readout shows under a real mouse moved over a bar, says that bar's
// figures, and goes when the mouse leaves the bars.
void TestResultsViews::hoverShowsTheReadout()
{
    const Session session = panel(3, 6);
    Shown shown(session);
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    ResultsChart *chart = shown.window->chart();
    QLabel *readout = chart->readout();
    QVERIFY(!readout->isVisible());
    const QRect bar = chart->barRect(2, 6);
    QVERIFY(!bar.isEmpty());
    QTest::mouseMove(chart->viewport(), bar.center());
    QTRY_VERIFY(readout->isVisible());
    QCOMPARE(readout->text(), chart->barToolTip(2, 6));
    QVERIFY(readout->text().contains(QStringLiteral("Car number 2")));
    QVERIFY(readout->text().contains(QStringLiteral("95 % interval: ")));
    // On screen, inside the chart, not under the pointer.
    QVERIFY(chart->rect().contains(readout->geometry()));
    QVERIFY(!readout->geometry().contains(bar.center()));
    QTest::mouseMove(chart->viewport(), chart->barRect(1, 0).center());
    QTRY_COMPARE(readout->text(), chart->barToolTip(1, 0));
    QTest::mouseMove(chart->viewport(), QPoint(2, 2));
    QTRY_VERIFY(!readout->isVisible());
}

// At the first size every tab is in full view, without the tab bar's arrows.
void TestResultsViews::everyTabWithoutScrollArrows()
{
    const Session session = panel(20, 4);
    Shown shown(session);
    QTabBar *tabs = shown.window->viewTabs();
    QCOMPARE(tabs->count(), 6);
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
    for (QWidget *arrow : tabs->findChildren<QWidget *>())
        QVERIFY2(!arrow->isVisible(), qPrintable(arrow->metaObject()->className()));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Chart"));
}

void TestResultsViews::keysStepThroughTheViews_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Shift+Tab")
        << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
    QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1;
}

// From wherever the focus is, the keys go to the next or the previous view,
// round from the last to the first.
void TestResultsViews::keysStepThroughTheViews()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    const Session session = panel(3, 6);
    Shown shown(session);
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    QTabBar *tabs = shown.window->viewTabs();
    QWidget *focus = shown.window->grid();
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
    for (int i = 1; i <= tabs->count(); ++i) {
        const int before = tabs->currentIndex();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(tabs->currentIndex(), (before + step + tabs->count()) % tabs->count());
    }
}

// The Tab key starts at the views' tabs and ends at the buttons; each
// button has its mnemonic, the caption reading as before.
void TestResultsViews::tabOrderAndMnemonics()
{
    const Session session = panel(3, 6);
    Shown shown(session);
    ResultsWindow *window = shown.window.get();
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    window->viewTabs()->setFocus();
    QTRY_VERIFY(window->viewTabs()->hasFocus());
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // The table, then the buttons in their order on screen, then round.
    const int grid = int(order.indexOf(QStringLiteral("Grid1")));
    QVERIFY2(grid >= 0, qPrintable(order.join(u' ')));
    QCOMPARE(order.mid(grid, 6),
             (QStringList{"Grid1", "reportButton", "Copia", "printfrm", "Esci", "viewTabs"}));

    const QList<std::pair<const char *, QString>> buttons{
        {"Copia", "Copy"}, {"printfrm", "Print"}, {"Esci", "Return"}, {"reportButton", "Report…"}};
    QSet<QChar> letters;
    for (const auto &[name, caption] : buttons) {
        const QString text = child<QPushButton>(window, name)->text();
        QCOMPARE(QString(text).remove(u'&'), caption);
        const qsizetype at = text.indexOf(u'&');
        QVERIFY2(at >= 0, name);
        letters.insert(text.at(at + 1).toLower());
    }
    QCOMPARE(letters.size(), buttons.size());
    // Alt and the letter presses the button.
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(shown.dialogs.clipboard != nullptr);
}

// While the what-if is on, every view says so: the chart in its corner,
// the others in their line, each with the switch at hand.
void TestResultsViews::whatIfShownOnEveryView()
{
    const Session session = panel(3, 8);
    Session careless = session;
    for (int c = 1; c <= 3; ++c)
        for (int k = 1; k <= 6; ++k)
            kelvra::SessionBuilder(careless).answer(1, c, k, (k == 2 || k == 5) ? 5 : 1);
    Shown shown(careless);
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    AnalysisViews *views = shown.window->analysisViews();
    QTabBar *tabs = shown.window->viewTabs();
    tabs->setCurrentIndex(1);
    QVERIFY(views->whatIfBox()->isVisible());
    QVERIFY(views->whatIfBox()->isEnabled());
    views->whatIfBox()->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(views->shown() && views->shown()->whatIf, 20000);
    for (int tab = 1; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QVERIFY(views->whatIfBox()->isVisible());
        QVERIFY(views->statusLabel()->text().startsWith(QStringLiteral("WHAT-IF")));
    }
    tabs->setCurrentIndex(0);
    QVERIFY(shown.window->chart()->note().contains(QStringLiteral("What-if")));
    views->whatIfBox()->setChecked(false);
    QVERIFY(shown.window->chart()->note().isEmpty());
}

// "Copy" says what it put on the clipboard, for a while; a failed copy
// leaves no such note.
void TestResultsViews::copySaysWhatItCopied()
{
    const Session session = panel(3, 6);
    Shown shown(session);
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    QLabel *note = shown.window->copyNote();
    QVERIFY(note->text().isEmpty());
    QTest::mouseClick(child<QPushButton>(shown.window.get(), "Copia"), Qt::LeftButton);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Copied: the chart and the tables"));
    QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <= note->width());
    QTRY_VERIFY_WITH_TIMEOUT(note->text().isEmpty(), 10000);

    shown.dialogs.clipboardFails = true;
    QTest::mouseClick(child<QPushButton>(shown.window.get(), "Copia"), Qt::LeftButton);
    QVERIFY(note->text().isEmpty());
    QCOMPARE(shown.dialogs.messages.size(), 1);
}

void TestResultsViews::printedPageIsDrawnNotAnImage_data()
{
    QTest::addColumn<bool>("printer");
    QTest::newRow("to the printer") << true;
    QTest::newRow("saved as PDF") << false;
}

// The page holds the window drawn at the page's resolution: its texts are
// text (pdftotext reads them back) and no picture of the window or its chart
// is on it; the style's small cached pieces of a control (a button's face, a
// heading's shading, a scroll arrow) and the tiles of the bars' patterns are
// all that may be an image.
void TestResultsViews::printedPageIsDrawnNotAnImage()
{
    QFETCH(bool, printer);
    const Session session = panel(9, 6);
    Shown shown(session);
    QTRY_VERIFY_WITH_TIMEOUT(shown.analysed(), 20000);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("results.pdf"));
    if (printer) {
        shown.dialogs.printOutcome = DialogService::PrintOutcome::Printed;
    } else {
        shown.dialogs.printOutcome = DialogService::PrintOutcome::NoPrinter;
        shown.dialogs.answers.enqueue(DialogService::Answer::Yes);
        shown.dialogs.fileChoices.enqueue(file);
    }
    QTest::mouseClick(child<QPushButton>(shown.window.get(), "printfrm"), Qt::LeftButton);
    if (printer) {
        QCOMPARE(shown.dialogs.printed.size(), 1);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(shown.dialogs.printed.first());
    }
    QVERIFY(QFileInfo::exists(file));
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const char *expected : {"Copy", "Print", "Return", "Total score", "Car number 9",
                                 "Score (1 worst, 9 best)", "Chart", "Overview"})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(expected + (u'\n' + text)));
    const QSize window = shown.window->size();
    const QList<QSize> images = pdfImages(file);
    QVERIFY(!images.isEmpty()); // the listing was read: the buttons' faces are there
    for (const QSize &image : images)
        QVERIFY2(image.width() * image.height() * 20 < window.width() * window.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
}

QTEST_MAIN(TestResultsViews)
#include "tst_resultsviews.moc"
