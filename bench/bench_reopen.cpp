// Reopening the largest response file (20 cars x 32767 subjects, every answer
// given, about 127 MB) as an operator meets it: a fresh process of the
// program, its identification window filled in, "OK - Begin!" clicked and
// the question about the existing file answered at once; timed from the
// click to the questionnaire painted. Next to it, in the same rounds, `wc -l`
// on the same file as a whole process (the plainest program that reads every
// byte), and a fresh process that begins a session of the same size without
// a file. Each process also reports its peak resident memory. The rounds
// alternate after one that brings the file into the page cache; medians are
// reported.
//
// Run under the platform the operator has (make bench runs it on a virtual X
// display) or offscreen: QT_QPA_PLATFORM=offscreen.

#include "app/sessionflow.h"
#include "bench/largestsession.h"
#include "bench/silentdialogs.h"
#include "bench/spawn.h"
#include "model/session.h"
#include "responsefile/responsewriter.h"
#include "ui/identify/identificationwindow.h"
#include "ui/questionnaire/questionnairewindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every question answered "Yes": the existing file is read.
class YesDialogs : public SilentDialogs
{
public:
    Answer askYesNo(QWidget *, const QString &, const QString &, Icon, Answer) override
    {
        ++questions;
        return Answer::Yes;
    }
};

// Notes the first paint of anything in a window.
class PaintWatch : public QObject
{
public:
    QWidget *window = nullptr;
    bool painted = false;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget *>(object)->window() == window)
            painted = true;
        return false;
    }
};

long PeakKilobytes()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1)
            break;
    std::fclose(status);
    return peak;
}

// The child: one session begun through the program's own windows, on the
// file or (no file) as a new 32767 x 20 session. Prints milliseconds from
// the click to the questionnaire painted, and the peak resident size in kB.
int BeginOnce(int argc, char *argv[], const QString &fileName)
{
    QApplication app(argc, argv);
    YesDialogs dialogs;
    double milliseconds = -1;
    {
        SessionFlow flow(dialogs);
        flow.start();
        IdentificationWindow *identify = flow.identify();
        QApplication::setActiveWindow(identify);
        if (!QTest::qWaitForWindowExposed(identify))
            return 1;
        const bool withFile = !fileName.isEmpty();
        identify->findChild<QLineEdit *>("Nsubjects")->setText(withFile ? "10" : "32767");
        identify->findChild<QLineEdit *>("Nauto")->setText(withFile ? "2" : "20");
        identify->findChild<QLineEdit *>("filename")
            ->setText(withFile ? fileName : QDir::current().filePath("bench-new.txt"));
        QApplication::processEvents();

        PaintWatch watch;
        app.installEventFilter(&watch);
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(identify->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QuestionnaireWindow *response = flow.response();
        if (response == nullptr) {
            std::fprintf(stderr, "the questionnaire did not open\n");
            return 1;
        }
        watch.window = response;
        while (!watch.painted && timer.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        milliseconds = timer.nsecsElapsed() / 1e6;
        app.removeEventFilter(&watch);
        if (!watch.painted || flow.session().nSubjects() != kelvra::Session::kMaxSubjects) {
            std::fprintf(stderr, "the questionnaire was not painted, or has %d subjects\n",
                         flow.session().nSubjects());
            return 1;
        }
    }
    std::printf("%.2f %ld\n", milliseconds, PeakKilobytes());
    return 0;
}

struct ChildRun
{
    double milliseconds = -1;
    double peakMegabytes = -1;
};

ChildRun RunChild(const std::string &self, const std::string &folder, const std::string &file)
{
    const std::string output = folder + "/child.out";
    std::vector<std::string> arguments{self, "--once"};
    if (!file.empty())
        arguments.push_back(file);
    if (!RunProcess(arguments, output.c_str()).ok)
        return {};
    ChildRun run;
    long peak = -1;
    FILE *in = std::fopen(output.c_str(), "r");
    if (in == nullptr || std::fscanf(in, "%lf %ld", &run.milliseconds, &peak) != 2)
        run.milliseconds = -1;
    if (in != nullptr)
        std::fclose(in);
    run.peakMegabytes = peak / 1024.0;
    // What the session left beside the file (its lock, recovery copy and
    // journal) goes, so the next process starts the same way.
    QDir dir(QString::fromStdString(folder));
    for (const QString &name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name.startsWith('.') || name == "bench-new.txt")
            dir.remove(name);
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform warns about fixed-size windows; not a figure.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    if (argc >= 2 && std::strcmp(argv[1], "--once") == 0)
        return BeginOnce(argc, argv, argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());

    const std::string self =
        QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
    char folderPattern[] = "/tmp/kelvra-bench-XXXXXX";
    const char *made = ::mkdtemp(folderPattern);
    if (made == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = made;
    const std::string file = folder + "/largest.txt";
    {
        kelvra::Session session;
        FillLargestSession(session);
        kelvra::SessionSetup setup;
        setup.site = "Benchmark hall";
        setup.date = "01-01-2000";
        setup.fileName = file;
        if (!kelvra::SaveResponses(session, setup, ".").ok) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    // The children begin their sessions in this folder.
    if (::chdir(folder.c_str()) != 0)
        return 1;

    int status = 0;
    RunProcess({"wc", "-l", file}, "/dev/null"); // the file in the page cache for all
    RunChild(self, folder, file);

    constexpr int kRounds = 9;
    std::vector<double> reopen, count, fresh, reopenPeak, freshPeak;
    for (int round = 0; round < kRounds && status == 0; ++round) {
        const ChildRun withFile = RunChild(self, folder, file);
        const ProcessRun lines = RunProcess({"wc", "-l", file}, "/dev/null");
        const ChildRun without = RunChild(self, folder, {});
        if (withFile.milliseconds < 0 || without.milliseconds < 0 || !lines.ok) {
            std::fprintf(stderr, "a measuring process failed\n");
            status = 1;
            break;
        }
        reopen.push_back(withFile.milliseconds);
        reopenPeak.push_back(withFile.peakMegabytes);
        count.push_back(lines.milliseconds);
        fresh.push_back(without.milliseconds);
        freshPeak.push_back(without.peakMegabytes);
    }
    if (status == 0) {
        std::printf("reopening the largest file, 20 cars x 32767 subjects (%s platform); each "
                    "a fresh process, medians of %d alternating rounds\n",
                    qEnvironmentVariable("QT_QPA_PLATFORM", "default").toUtf8().constData(),
                    kRounds);
        std::printf("  %-44s %8.1f ms\n",
                    "\"OK - Begin!\" to questionnaire painted:", Median(reopen));
        std::printf("  %-44s %8.1f ms\n",
                    "baseline, wc -l on the file (whole process):", Median(count));
        std::printf("  %-44s %8.2f (goal at most 4)\n", "ratio:", Median(reopen) / Median(count));
        std::printf("  %-44s %8.1f ms\n", "same session begun without a file:", Median(fresh));
        std::printf("  peak memory: %.1f MB reopened, %.1f MB begun without a file; difference "
                    "%.1f MB (goal at most 10.5 MB, 10 MiB)\n",
                    Median(reopenPeak), Median(freshPeak), Median(reopenPeak) - Median(freshPeak));
        PrintLoad();
    }
    ::unlink(file.c_str());
    ::unlink((folder + "/child.out").c_str());
    if (::chdir("/") != 0)
        status = 1;
    ::rmdir(folder.c_str());
    return status;
}
