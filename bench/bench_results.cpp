// Speed of "Show results" at the largest session (20 cars x 32767 subjects,
// every question answered): from the click to the results window shown and
// painted, next to the scoring alone on the same session, in interleaved
// runs. Beside them, in the same runs: one plain pass over the answers (the
// least any scoring could cost, in this window process too) and Qt's hello
// world built, shown and painted on the same platform. make bench runs it
// on a virtual X display; QT_QPA_PLATFORM=offscreen works too.

#include "bench/helloworld.h"
#include "bench/largestsession.h"
#include "bench/plainpass.h"
#include "bench/silentdialogs.h"
#include "model/scoring.h"
#include "model/session.h"
#include "tests/support/sessionbuilder.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/results/resultswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    SilentDialogs dialogs;
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = "32767";
    setup.cars = "20";
    setup.fileName = "bench-no-such-file.txt";
    kelvra::SessionBuilder build(session);
    build.begin(setup);
    kelvra::AnswerSteps steps(session);
    QuestionnaireWindow window(steps, session, setup, std::nullopt, dialogs);
    window.show();
    QApplication::processEvents();

    // Every answer given; the current cell's on screen too, since the click
    // stores it.
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= session.nCriteria(); ++k)
                build.answer(s, c, k, 1 + (s * 7 + c * 3 + k) % 5);
    for (int k = 1; k <= session.nCriteria(); ++k)
        window.criterionRow(k)->option(1 + (7 + 3 + k) % 5)->click();
    auto *showResults = window.findChild<QPushButton *>(QStringLiteral("Risultati"));

    QElapsedTimer timer;
    double shownAt = -1;
    double analysedAt = -1;
    double longestPass = 0;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *risult = qobject_cast<ResultsWindow *>(QApplication::activeModalWidget());
        if (!risult)
            return;
        closer.stop();
        risult->repaint();
        shownAt = timer.nsecsElapsed() / 1e6;
        // The analysis fills in after: how long until it is in, and the
        // longest the window's thread was busy meanwhile (the operator's
        // input waits at most that long).
        longestPass = 0;
        while (!risult->analysis() && timer.nsecsElapsed() < 60'000'000'000LL) {
            QElapsedTimer pass;
            pass.start();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            longestPass = std::max(longestPass, pass.nsecsElapsed() / 1e6);
        }
        analysedAt = timer.nsecsElapsed() / 1e6;
        risult->close();
    });

    constexpr int kRuns = 11;
    std::vector<double> scoring, plain, hello, alone, click, analysed, passes;
    long long checksum = 0;
    for (int run = 0; run < kRuns; ++run) {
        timer.start();
        const kelvra::Scores scores = kelvra::ComputeScores(session);
        scoring.push_back(timer.nsecsElapsed() / 1e6);
        plain.push_back(PlainPassMilliseconds(session, checksum));
        hello.push_back(HelloWorldMilliseconds());

        // The results window alone: built, filled, shown and painted.
        timer.start();
        {
            ResultsWindow resultsWindow(dialogs);
            resultsWindow.fillResults(session, scores, QStringLiteral("."));
            resultsWindow.show();
            resultsWindow.repaint();
            alone.push_back(timer.nsecsElapsed() / 1e6);
        }
        QApplication::processEvents();

        shownAt = -1;
        closer.start();
        timer.start();
        showResults->click();
        if (shownAt < 0 || dialogs.questions != 0) {
            std::fprintf(stderr, "the results window did not open\n");
            return 1;
        }
        click.push_back(shownAt);
        analysed.push_back(analysedAt);
        passes.push_back(longestPass);
    }

    std::printf("\"Show results\" at 20 cars x 32767 subjects, all answered; median of %d "
                "interleaved runs (%s platform)\n",
                kRuns, qPrintable(QApplication::platformName()));
    std::printf("%-44s %10.2f ms\n", "scoring in this window process", Median(scoring));
    std::printf("%-44s %10.2f ms (checksum %lld)\n", "baseline: one plain pass over the answers",
                Median(plain), checksum);
    std::printf("%-44s %10.2f (goal at most 3)\n", "scoring / plain pass",
                Median(scoring) / Median(plain));
    std::printf("%-44s %10.2f ms\n", "baseline: Qt's hello world built to painted", Median(hello));
    std::printf("%-44s %10.2f ms\n", "results window alone (built to painted)", Median(alone));
    std::printf("%-44s %10.2f ms (goal under 40 ms; %.1f x hello world)\n",
                "click to results window shown", Median(click), Median(click) / Median(hello));
    std::printf("%-44s %10.2f ms\n", "click to intervals and views filled in", Median(analysed));
    std::printf("%-44s %10.2f ms\n", "longest busy spell of the window meanwhile", Median(passes));
    return 0;
}
