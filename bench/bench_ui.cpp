// Speed of the questionnaire window at the largest session (20 cars x 32767
// subjects) next to the default one (2 x 10), measured in the same run with
// the two sizes taking turns: loading to shown, and each move an operator
// makes ("Next", "Previous", a car button, a number typed into a criterion
// row, a grid click at the width the grid really gives its columns), loading
// a session whose every cell is complete (every grid cell marked "X"), and a
// step of an operator's resize of the window (16 pixels each way, repainted).
// Medians of all runs, beside Qt's hello world built, shown and painted in
// the same rounds. make bench runs it on a virtual X display; the offscreen
// platform (QT_QPA_PLATFORM=offscreen) works too.

#include "bench/helloworld.h"
#include "bench/silentdialogs.h"
#include "model/numbers.h"
#include "model/session.h"
#include "tests/support/sessionbuilder.h"
#include "ui/grid/cellgrid.h"
#include "ui/questionnaire/carbutton.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

constexpr int kRounds = 9;        // windows opened per size
constexpr int kMovesPerRound = 5; // of each kind, per window
constexpr int kResizeSteps = 20;  // out, then as many back, per window

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void click(QWidget *target, QPoint at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

void typeKey(QWidget *target, int key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(target, &event);
    }
}

struct Figures
{
    std::vector<double> load, next, previous, carButton, digit, gridClick, loadComplete, resize;
    qsizetype texts = 0; // distinct texts the grid stores once every cell is marked
};

// Runs fn, lets the window repaint, and records how long both took.
template <typename Fn> void timed(std::vector<double> &into, Fn fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    QApplication::processEvents();
    into.push_back(msSince(timer));
}

void round(const char *subjects, const char *cars, Figures &f)
{
    SilentDialogs dialogs;
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = subjects;
    setup.cars = cars;
    setup.fileName = "bench-no-such-file.txt";

    QElapsedTimer timer;
    timer.start();
    session.Begin(setup);
    kelvra::AnswerSteps steps(session);
    QuestionnaireWindow window(steps, session, setup, std::nullopt, dialogs);
    window.show();
    QApplication::processEvents();
    f.load.push_back(msSince(timer));
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    auto *next = window.findChild<QPushButton *>(QStringLiteral("Successivo"));
    auto *previous = window.findChild<QPushButton *>(QStringLiteral("Precedente"));
    CellGrid *grid = window.grid();
    const int nCars = session.nCars();
    for (int i = 0; i < kMovesPerRound; ++i) {
        timed(f.next, [&] { next->click(); });
        timed(f.previous, [&] { previous->click(); });
        CarButton *car = window.carButton(i % 2 ? 1 : nCars);
        timed(f.carButton, [&] { click(car, car->rect().center()); });
        // A number in row 1 chooses and moves the focus on to row 2.
        QRadioButton *row1 = window.criterionRow(1)->focusOption();
        row1->setFocus(Qt::TabFocusReason);
        timed(f.digit, [&] { typeKey(row1, Qt::Key_1 + i % 5); });
        // Two cells next to the current one, hit in the middle of their
        // columns as the grid draws them.
        const QModelIndex cell = grid->model()->index(i % 2, 1);
        const QPoint at = grid->visualRect(cell).center();
        timed(f.gridClick, [&] { click(grid->viewport(), at); });
        if (window.subjectCaption() != kelvra::PositionCaption(2, session.nSubjects()))
            std::fprintf(stderr, "the grid click missed its cell\n");
    }
}

// A session whose every answer is given, loaded as a reopened file leaves it,
// then the window dragged larger and back in steps.
void completeRound(const char *subjects, const char *cars, Figures &f)
{
    SilentDialogs dialogs;
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = subjects;
    setup.cars = cars;
    setup.fileName = "bench-no-such-file.txt";
    kelvra::SessionBuilder build(session);
    build.begin(setup);
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= session.nCriteria(); ++k)
                build.answer(s, c, k, (s + c + k) % 5 + 1);

    QElapsedTimer timer;
    timer.start();
    kelvra::AnswerSteps steps(session);
    QuestionnaireWindow window(steps, session, setup, std::nullopt, dialogs);
    window.show();
    QApplication::processEvents();
    f.loadComplete.push_back(msSince(timer));
    f.texts = window.grid()->storedTexts();

    const QSize designed = window.size();
    for (int step = 1; step <= 2 * kResizeSteps; ++step) {
        const int out = step <= kResizeSteps ? step : 2 * kResizeSteps - step;
        timed(f.resize, [&] { window.resize(designed + QSize(16, 16) * out); });
    }
}

// Heap bytes in use, in kilobytes (the structures measured are alive).
double heapKilobytes()
{
    return double(mallinfo2().uordblks) / 1024;
}

struct Marking
{
    std::vector<double> grid, perCell;
    std::vector<double> gridKb, perCellKb;
};

// Every data cell of the widest grid marked "X" through the grid, next to the
// same marks kept as one QString per cell beside the same 8-byte slots (what
// the grid stored before its texts were shared).
void markingRound(Marking &m)
{
    constexpr int rows = 21, cols = 32768;
    {
        const double before = heapKilobytes();
        QElapsedTimer timer;
        timer.start();
        CellGrid grid;
        grid.setRows(rows);
        grid.setCols(cols);
        const QString mark = QStringLiteral("X");
        for (int s = 1; s < cols; ++s)
            for (int c = 1; c < rows; ++c)
                grid.setText(c, s, mark);
        QApplication::processEvents();
        m.grid.push_back(msSince(timer));
        m.gridKb.push_back(heapKilobytes() - before);
    }
    {
        const double before = heapKilobytes();
        QElapsedTimer timer;
        timer.start();
        std::vector<std::uint64_t> cells(std::size_t(rows) * cols);
        QList<QString> texts;
        for (int s = 1; s < cols; ++s)
            for (int c = 1; c < rows; ++c) {
                texts.append(QString(QLatin1Char('X')));
                cells[std::size_t(c) * cols + s] = std::uint64_t(texts.size());
            }
        m.perCell.push_back(msSince(timer));
        m.perCellKb.push_back(heapKilobytes() - before);
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The offscreen platform warns about fixed-size windows; not a figure.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Figures small, large;
    Marking marking;
    std::vector<double> hello;
    for (int r = 0; r < kRounds; ++r) {
        hello.push_back(HelloWorldMilliseconds());
        markingRound(marking);
        round("10", "2", small);
        round("32767", "20", large);
        completeRound("10", "2", small);
        completeRound("32767", "20", large);
    }
    std::printf("questionnaire window (%s), medians of %d windows and %d moves of each kind\n",
                qPrintable(QGuiApplication::platformName()), kRounds, kRounds * kMovesPerRound);
    std::printf("%-34s %11.2f ms (the same platform, the same rounds)\n",
                "baseline: Qt's hello world shown", median(hello));
    std::printf("%-34s %14s %18s\n", "", "2 cars x 10", "20 cars x 32767");
    const struct
    {
        const char *name;
        const std::vector<double> &a, &b;
    } rows[] = {
        {"loading to shown", small.load, large.load},
        {"\"Next\"", small.next, large.next},
        {"\"Previous\"", small.previous, large.previous},
        {"car button", small.carButton, large.carButton},
        {"number typed in a row", small.digit, large.digit},
        {"grid click at the drawn width", small.gridClick, large.gridClick},
        {"loading, every cell complete", small.loadComplete, large.loadComplete},
        {"resize step of 16 px, repainted", small.resize, large.resize},
    };
    for (const auto &row : rows)
        std::printf("%-34s %11.2f ms %15.2f ms\n", row.name, median(row.a), median(row.b));
    std::printf("%-34s %14lld %18lld\n", "grid texts stored, every cell X",
                static_cast<long long>(small.texts), static_cast<long long>(large.texts));
    std::printf("\nmarking 655,340 cells \"X\" (21 x 32768 grid)   %10s %18s\n", "shared text",
                "a QString a cell");
    std::printf("%-44s %7.2f ms %15.2f ms\n", "time, cells written and views told",
                median(marking.grid), median(marking.perCell));
    std::printf("%-44s %7.0f kB %15.0f kB\n", "heap in use while they stand",
                median(marking.gridKb), median(marking.perCellKb));
    return 0;
}
