// Speed of the questionnaire window at the largest session (20 cars x 32767
// subjects) next to the default one (2 x 10), measured in the same run with
// the two sizes taking turns: loading to shown, and each move an operator
// makes ("Next", "Previous", a car button, a number typed into a criterion
// row, a grid click at the width the grid really gives its columns). Medians
// of all runs. Run under the offscreen platform (QT_QPA_PLATFORM=offscreen)
// or a virtual X server.

#include "bench/silentdialogs.h"
#include "model/numbers.h"
#include "model/session.h"
#include "ui/grid/cellgrid.h"
#include "ui/questionnaire/carbutton.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/response.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 7;        // windows opened per size
constexpr int kMovesPerRound = 5; // of each kind, per window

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
    std::vector<double> load, next, previous, carButton, digit, gridClick;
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
    Response window(session, setup, dialogs);
    window.show();
    QApplication::processEvents();
    f.load.push_back(msSince(timer));
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    auto *next = window.findChild<QPushButton *>(QStringLiteral("Successivo"));
    auto *previous = window.findChild<QPushButton *>(QStringLiteral("Precedente"));
    CellGrid *grid = window.grid();
    const int nCars = session.nCars;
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
        if (window.subjectCaption() != kelvra::PositionCaption(2, session.nSubjects))
            std::fprintf(stderr, "the grid click missed its cell\n");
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
    for (int r = 0; r < kRounds; ++r) {
        round("10", "2", small);
        round("32767", "20", large);
    }
    std::printf("questionnaire window (%s), medians of %d windows and %d moves of each kind\n",
                qPrintable(QGuiApplication::platformName()), kRounds, kRounds * kMovesPerRound);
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
    };
    for (const auto &row : rows)
        std::printf("%-34s %11.2f ms %15.2f ms\n", row.name, median(row.a), median(row.b));
    return 0;
}
