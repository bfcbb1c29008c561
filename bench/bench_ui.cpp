// Speed of the questionnaire window at the largest session (20 cars x 32767
// subjects) next to the default one (2 x 10), measured in the same run:
// loading to shown, one "Next", one grid click. Run under the offscreen
// platform: QT_QPA_PLATFORM=offscreen.

#include "bench/silentdialogs.h"
#include "model/numbers.h"
#include "model/session.h"
#include "ui/cellgrid.h"
#include "ui/response.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void clickCell(CellGrid *grid, int row, int col)
{
    const QRect rect = grid->visualRect(grid->model()->index(row - 1, col - 1));
    const QPoint at = rect.center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }
}

struct Figures
{
    double load, next, gridClick;
};

Figures measure(const char *subjects, const char *cars, int repeats)
{
    std::vector<double> loads, nexts, clicks;
    for (int i = 0; i < repeats; ++i) {
        SilentDialogs dialogs;
        kelvra::Session session;
        kelvra::SessionSetup setup;
        setup.subjects = subjects;
        setup.cars = cars;
        setup.fileName = "bench-no-such-file.txt";

        QElapsedTimer timer;
        timer.start();
        Response window(session, setup, dialogs);
        window.show();
        QApplication::processEvents();
        loads.push_back(msSince(timer));

        auto *next = window.findChild<QPushButton *>(QStringLiteral("Successivo"));
        timer.restart();
        next->click();
        QApplication::processEvents();
        nexts.push_back(msSince(timer));

        // At 32767 subjects the columns are too narrow to be hit by a pointer;
        // widen them so the click lands, which changes nothing the handler does.
        window.grid()->setColWidths(1, session.nSubjects, 300);
        QApplication::processEvents();
        timer.restart();
        clickCell(window.grid(), 1, 2);
        QApplication::processEvents();
        clicks.push_back(msSince(timer));
        if (window.carCaption() != " 1 /" + kelvra::SignBlankNumber(session.nCars) ||
            window.subjectCaption() != " 2 /" + kelvra::SignBlankNumber(session.nSubjects))
            std::fprintf(stderr, "the grid click did not reach cell (1, 2)\n");
    }
    auto best = [](std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); };
    return {best(loads), best(nexts), best(clicks)};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The offscreen platform warns about fixed-size windows; not a figure.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const Figures small = measure("10", "2", 5);
    const Figures large = measure("32767", "20", 5);
    std::printf("questionnaire window, best of 5 runs (offscreen)\n");
    std::printf("%-28s %14s %18s\n", "", "2 cars x 10", "20 cars x 32767");
    std::printf("%-28s %11.2f ms %15.2f ms\n", "loading to shown", small.load, large.load);
    std::printf("%-28s %11.2f ms %15.2f ms\n", "one \"Next\"", small.next, large.next);
    std::printf("%-28s %11.2f ms %15.2f ms\n", "one grid click", small.gridClick, large.gridClick);
    return 0;
}
