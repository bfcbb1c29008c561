#include "model/session.h"
#include "responsefile/responsewriter.h"
#include "support/controls.h"
#include "support/program.h"
#include "tests/support/sessionbuilder.h"
#include "ui/results/resultswindow.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

// The report handed over from the results, as the real program writes it
// from the command line (without a display) and from the results window, read
// back the way its reader would: the PDF's text through pdftotext, the HTML
// as a browser takes it.

namespace {

struct Fixture
{
    QString site;
    QString date;
    QStringList cars;
    int subjects = 0;
};

// A session written by the program: answers that differ from listener to
// listener, so that every interval can be estimated, and cars 1, 4, 7...
// heard better than the others.
void writeSession(const QString &path, const Fixture &fixture)
{
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = std::to_string(fixture.subjects);
    setup.cars = std::to_string(fixture.cars.size());
    kelvra::SessionBuilder build(session);
    build.begin(setup);
    for (int c = 1; c <= session.nCars(); ++c)
        build.carName(c, fixture.cars.at(c - 1).toStdString());
    for (int s = 1; s <= session.nSubjects(); ++s) {
        build.subjName(s, "Listener");
        build.subjSurname(s, std::to_string(s));
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= 6; ++k)
                build.answer(
                    s, c, k,
                    std::int16_t((s * 7 + c * (k + 2) + s * k) % 4 + 1 + (c % 3 == 1 ? 1 : 0)));
    }
    setup.site = fixture.site.toStdString();
    setup.date = fixture.date.toStdString();
    setup.fileName = path.toStdString();
    if (!kelvra::SaveResponses(session, setup, ".").ok)
        qFatal("cannot write %s", qPrintable(path));
}

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// A whole process, with no display to be had.
Run run(const QString &program, const QStringList &arguments, const QString &locale = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!locale.isEmpty())
        env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

Run runKelvra(const QStringList &arguments, const QString &locale = {})
{
    return run(QStringLiteral(KELVRA_PROGRAM), arguments, locale);
}

// The text of a PDF, all pages or one (from 1).
QString pdfText(const QString &pdf, int page = 0)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    const Run text = run(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
    // A reader sees a blank where the text keeps words together, and the
    // letters of a ligature ("ff" drawn as one glyph).
    return text.exitCode == 0 ? QString::fromUtf8(text.out)
                                    .replace(QChar::Nbsp, QLatin1Char(' '))
                                    .normalized(QString::NormalizationForm_KC)
                              : QString();
}

QString pdfInfo(const QString &pdf, const QString &field)
{
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(info.out)).captured(1).trimmed();
}

// Whether the report's reader sees the same text: the line saying when and
// by which program it was made is allowed to differ.
QString withoutMadeLine(QString text)
{
    static const QRegularExpression made(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d by "
                                                        "Kelvra[^\\n]*"));
    return text.remove(made);
}

QString readerText(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".pdf")))
        return pdfText(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
}

// The --scores table of the file: each car's name, then its total and the
// interval's ends as the report writes them with the separator.
QList<QStringList> scoredTotals(const QString &file, const QString &separator)
{
    const Run scores = runKelvra({QStringLiteral("--scores"), file});
    const QStringList lines =
        QString::fromUtf8(scores.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return {};
    const QStringList heading = lines.first().split(QLatin1Char(','));
    QList<QStringList> cars;
    for (const QString &line : lines.mid(1)) {
        const QStringList cells = line.split(QLatin1Char(','));
        QStringList car{cells.value(heading.indexOf(QLatin1String("name")))};
        for (const char *column : {"total", "total_low", "total_high"})
            car << cells.value(heading.indexOf(QLatin1String(column)))
                       .replace(QLatin1Char('.'), separator);
        cars << car;
    }
    return cars;
}

struct WindowReport
{
    bool pressed = false;
    int fileDialogs = 0;
    QStringList messages;
};

// A session begun on the file as the operator begins it, with its site and
// date typed as the file has them; the results opened and "Report…" pressed,
// the file dialog answering target. limit, when given, is this process's
// file-size limit while the report is written.
WindowReport reportFromWindow(const QString &file, const Fixture &fixture, const QString &target,
                              rlim_t limit = RLIM_INFINITY)
{
    Program program;
    program.flow.start();
    IdentificationWindow *identify = program.flow.identify();
    QApplication::setActiveWindow(identify);
    if (!QTest::qWaitForWindowActive(identify))
        return {};
    child<QLineEdit>(identify, "Luogo")->setText(fixture.site);
    child<QLineEdit>(identify, "Datario")->setText(fixture.date);
    child<QLineEdit>(identify, "Nsubjects")->setText(QString::number(fixture.subjects));
    child<QLineEdit>(identify, "Nauto")->setText(QString::number(fixture.cars.size()));
    child<QRadioButton>(identify, "Overwrite")->setChecked(true);
    child<QLineEdit>(identify, "filename")->setText(file);
    program.dialogs.answers << DialogService::Answer::Yes; // the file exists
    QTest::mouseClick(child<QPushButton>(identify, "Command1"), Qt::LeftButton);
    QuestionnaireWindow *response = program.flow.response();
    if (!response)
        return {};
    QApplication::setActiveWindow(response);

    program.dialogs.fileChoices << target;
    program.dialogs.answers << DialogService::Answer::Yes; // should the target exist
    WindowReport report;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *risult = qobject_cast<ResultsWindow *>(QApplication::activeModalWidget());
        if (!risult)
            return;
        closer.stop();
        struct rlimit saved = {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit limited = saved;
        limited.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        QTest::mouseClick(child<QPushButton>(risult, "reportButton"), Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        report.pressed = true;
        QTest::mouseClick(child<QPushButton>(risult, "Esci"), Qt::LeftButton);
    });
    closer.start();
    QTest::mouseClick(child<QPushButton>(response, "Risultati"), Qt::LeftButton);
    report.fileDialogs = program.dialogs.fileDialogs;
    report.messages = program.dialogs.messages;
    return report;
}

} // namespace

class TestResultsReport : public QObject
{
    Q_OBJECT
private slots:
    void commandLinePdf_data();
    void commandLinePdf();
    void pagesLikeAPublication_data();
    void pagesLikeAPublication();
    void htmlIsOneFile();
    void htmlInABrowser();
    void windowWritesTheCommandLinesReport_data();
    void windowWritesTheCommandLinesReport();
    void windowReportUnderAFileSizeLimit_data();
    void windowReportUnderAFileSizeLimit();
    void windowReportNeverThroughALink_data();
    void windowReportNeverThroughALink();
};

void TestResultsReport::commandLinePdf_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("intervals");
    QTest::addColumn<QString>("seed");

    const QString english = QStringLiteral("95 % Student's t intervals");
    const QString fixedSeed = QStringLiteral("drawn with a fixed seed");
    QTest::newRow("decimal comma, A4") << "de_DE.UTF-8"
                                       << ","
                                       << "A4"
                                       << "en" << english << fixedSeed;
    QTest::newRow("decimal point, Letter") << "en_US.UTF-8"
                                           << "."
                                           << "letter"
                                           << "en" << english << fixedSeed;
    QTest::newRow("German, decimal comma, A4") << "de_DE.UTF-8"
                                               << ","
                                               << "A4"
                                               << "de"
                                               << "95-%-Intervalle nach Students t"
                                               << "mit festem Startwert gezogen";
    QTest::newRow("Italian, decimal comma, A4") << "de_DE.UTF-8"
                                                << ","
                                                << "A4"
                                                << "it"
                                                << "intervalli al 95 % dalla t di Student"
                                                << "estratti con un seme fisso";
}

void TestResultsReport::commandLinePdf()
{
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QFETCH(QString, pageSize);
    QFETCH(QString, language);
    QFETCH(QString, intervals);
    QFETCH(QString, seed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("day-one.txt"));
    writeSession(file, {QStringLiteral("Test hall 7"),
                        QStringLiteral("11-12-2026"),
                        {QStringLiteral("Saloon"), QStringLiteral("Estate")},
                        9});
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const Run report = runKelvra({QStringLiteral("--language"), language,
                                  QStringLiteral("--report"), file, QStringLiteral("-o"), pdf},
                                 locale);
    QCOMPARE(report.exitCode, 0);
    QVERIFY2(report.err.isEmpty() || !report.err.contains(QLatin1String("kelvra:")),
             qPrintable(report.err));

    const QString text = pdfText(pdf);
    for (const char *expected : {"Test hall 7", "11-12-2026", "day-one.txt", "Saloon", "Estate"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    const QList<QStringList> totals = scoredTotals(file, separator);
    QCOMPARE(totals.size(), 2);
    for (const QStringList &car : totals) {
        QVERIFY2(!car.at(2).isEmpty(), "the interval is known");
        const QString row = QStringLiteral("%1 %2 – %3").arg(car.at(1), car.at(2), car.at(3));
        QVERIFY2(text.contains(car.at(1)) &&
                     text.contains(QStringLiteral("%1 – %2").arg(car.at(2), car.at(3))),
                 qPrintable(car.at(0) + QLatin1Char(' ') + row));
    }
    // The method's sentences wrap where the page ends a line.
    const QString method = text.simplified();
    QVERIFY2(method.contains(intervals), qPrintable(method));
    // The seed is told by what it does, in words a reader follows, in the
    // reader's language.
    QVERIFY2(method.contains(seed) && method.contains(QLatin1String("2000")), qPrintable(method));
    QVERIFY(!method.contains(QLatin1String("0x")));
    if (language == QLatin1String("en")) {
        QVERIFY(method.contains(QLatin1String("bootstrap over the listeners: 2000 resamples")));
        QVERIFY(text.contains(QLatin1String("Correction: Holm's, over the one pair")));
    } else {
        // Not a word of the English report's sentences left.
        for (const char *english : {"Listening test results", "Comparisons", "Scores by criterion",
                                    "Page ", "Spatial Sound", "Clean and powerful bass"})
            QVERIFY2(!text.contains(QLatin1String(english)), english);
    }
    QVERIFY2(pdfInfo(pdf, QStringLiteral("Page size")).contains(pageSize),
             qPrintable(pdfInfo(pdf, QStringLiteral("Page size"))));
}

void TestResultsReport::pagesLikeAPublication_data()
{
    QTest::addColumn<QStringList>("cars");
    QTest::addColumn<int>("listeners");
    QTest::addColumn<int>("mostPages");

    QTest::newRow("3 cars, 9 listeners")
        << QStringList{QStringLiteral("Saloon"), QStringLiteral("Estate"),
                       QStringLiteral("Premium Hatchback")}
        << 9 << 2;
    QStringList twenty;
    for (char name = 'A'; name < 'A' + 20; ++name)
        twenty << QStringLiteral("Car %1").arg(QLatin1Char(name));
    QTest::newRow("20 cars, 40 listeners") << twenty << 40 << 7;
    // Long words in names as long as the response file keeps (18 characters).
    QStringList longNames;
    for (int car = 1; car <= 20; ++car)
        longNames << (car % 2 == 1 ? QStringLiteral("Saloon %1").arg(car)
                                   : QStringLiteral("Hatchback Pro %1").arg(car));
    QTest::newRow("20 cars of long names, 40 listeners") << longNames << 40 << 7;
}

// The PDF as a reader leafs through it: few pages, every heading on the
// page of its first lines, no word broken in a table's heading, and the
// figures drawn as shapes, not pictures.
void TestResultsReport::pagesLikeAPublication()
{
    QFETCH(QStringList, cars);
    QFETCH(int, listeners);
    QFETCH(int, mostPages);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("panel.txt"));
    const Fixture fixture{QStringLiteral("Hall"), QStringLiteral("01-02-2026"), cars, listeners};
    writeSession(file, fixture);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QCOMPARE(runKelvra({QStringLiteral("--report"), file, QStringLiteral("-o"), pdf}).exitCode, 0);

    const int pages = pdfInfo(pdf, QStringLiteral("Pages")).toInt();
    QVERIFY2(pages >= 1 && pages <= mostPages, qPrintable(QString::number(pages)));
    // Nothing drawn as a picture: the overview and the chart are vectors.
    const Run images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QCOMPARE(images.exitCode, 0);
    const QStringList imageLines =
        QString::fromUtf8(images.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(imageLines.size() == 2, qPrintable(QString::fromUtf8(images.out))); // the heading

    const QStringList headings{QStringLiteral("Overview"),    QStringLiteral("Chart"),
                               QStringLiteral("Cars"),        QStringLiteral("Scores by criterion"),
                               QStringLiteral("Comparisons"), QStringLiteral("Listeners"),
                               QStringLiteral("Method")};
    const QRegularExpression footer(QStringLiteral("^Page \\d+ of \\d+$|^Listening test results"));
    QString all;
    QStringList headingsSeen;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page);
        all += text;
        QStringList lines;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // pdftotext ends a page with a form feed.
            const QString trimmed = QString(line).remove(QChar(0x0c)).trimmed();
            if (!trimmed.isEmpty() && !trimmed.contains(footer))
                lines << trimmed;
        }
        QVERIFY2(!lines.isEmpty(), qPrintable(QStringLiteral("page %1 is empty").arg(page)));
        // A heading is followed on its page by at least two lines of text.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!headings.contains(lines.at(i)))
                continue;
            headingsSeen << lines.at(i);
            QVERIFY2(i + 2 < lines.size(),
                     qPrintable(QStringLiteral("\"%1\" at the foot of page %2:\n%3")
                                    .arg(lines.at(i))
                                    .arg(page)
                                    .arg(lines.mid(std::max<qsizetype>(0, i - 3)).join('\n'))));
        }
    }
    for (const QString &heading : headings)
        QVERIFY2(headingsSeen.contains(heading), qPrintable(heading));
    for (const QString &car : cars)
        QVERIFY2(all.simplified().contains(car), qPrintable(car));
    // Every word of the tables' headings whole: a column too narrow for it
    // would break it mid-word ("Subjec t", "Saloo n").
    QStringList words{QStringLiteral("Subject"),  QStringLiteral("weight"),
                      QStringLiteral("Complete"), QStringLiteral("Difference"),
                      QStringLiteral("interval"), QStringLiteral("Survives")};
    // Of the cars' names, the words of letters (numbers stand in columns of
    // their own, one under another).
    for (const QString &car : cars)
        for (const QString &word : car.split(QLatin1Char(' ')))
            if (word.size() > 3 && !word.front().isDigit())
                words << word;
    for (const QString &word : words)
        for (qsizetype at = 1; at < word.size(); ++at) {
            const QRegularExpression broken(QStringLiteral("\\b%1\\s+%2\\b")
                                                .arg(QRegularExpression::escape(word.left(at)),
                                                     QRegularExpression::escape(word.mid(at))));
            QVERIFY2(!all.contains(broken), qPrintable(word.left(at) + ' ' + word.mid(at)));
        }
    // Every listener is listed.
    QVERIFY(all.simplified().contains(QStringLiteral("Listener %1").arg(listeners)));
    // Past six cars the comparisons are a matrix, numbered as the key says;
    // up to six, the list with every pair's interval and p.
    const bool matrix = cars.size() > 6;
    QCOMPARE(all.simplified().contains(QStringLiteral("Difference (A − B)")), !matrix);
    QCOMPARE(all.simplified().contains(
                 QStringLiteral("Cars by number: 1 %1, 2 %2").arg(cars.at(0), cars.at(1))),
             matrix);
}

void TestResultsReport::htmlIsOneFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("day.txt"));
    writeSession(file,
                 {QStringLiteral("Hall <2> & more"),
                  QStringLiteral("01-02-2026"),
                  {QStringLiteral("Saloon"), QStringLiteral("Estate"), QStringLiteral("Coupé")},
                  5});
    const QString html = dir.filePath(QStringLiteral("report.html"));
    const Run written =
        runKelvra({QStringLiteral("--report"), file, QStringLiteral("--output"), html});
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    // Nothing beside it: the folder holds the response file and the report.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("day.txt"), QStringLiteral("report.html")}));

    QFile report(html);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    // The two figures, the overview and the chart, are inline SVG drawings
    // with no picture inside, and nothing else is fetched.
    const QRegularExpression source(QStringLiteral("(?:src|href)=\"([^\"]*)\""));
    QStringList sources;
    for (const QRegularExpressionMatch &match : source.globalMatch(text))
        sources << match.captured(1);
    QCOMPARE(sources.size(), 2);
    const QString prefix = QStringLiteral("data:image/svg+xml;base64,");
    for (const QString &figure : sources) {
        QVERIFY(figure.startsWith(prefix));
        const QByteArray svg = QByteArray::fromBase64(figure.mid(prefix.size()).toLatin1());
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QVERIFY(renderer.defaultSize().width() > renderer.defaultSize().height());
        QVERIFY2(!svg.contains("<image"), svg.left(200).constData());
        QVERIFY(svg.contains("<path") || svg.contains("<polyline"));
    }
    // The overview's rows name the cars.
    QVERIFY(
        QByteArray::fromBase64(sources.first().mid(prefix.size()).toLatin1()).contains("Coupé"));

    QTextDocument document;
    document.setHtml(text);
    const QString read = document.toPlainText();
    for (const char *expected : {"Hall <2> & more", "Coupé", "Comparisons", "Listeners", "Method"})
        QVERIFY2(read.contains(QString::fromUtf8(expected)), expected);
}

// The HTML report as a reader's browser shows and prints it (Chromium,
// headless): at 1280 pixels wide nothing reaches past the window, no table
// included, and printed, no table is cut at a page's edge.
void TestResultsReport::htmlInABrowser()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        QSKIP("chromium is not installed (make test installs Debian's chromium)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("panel.txt"));
    Fixture fixture{QStringLiteral("Hall"), QStringLiteral("01-02-2026"), {}, 40};
    for (int car = 1; car <= 20; ++car)
        fixture.cars << (car % 2 == 1 ? QStringLiteral("Saloon %1").arg(car)
                                      : QStringLiteral("Hatchback Pro %1").arg(car));
    writeSession(file, fixture);
    const QString html = dir.filePath(QStringLiteral("report.html"));
    QCOMPARE(runKelvra({QStringLiteral("--report"), file, QStringLiteral("-o"), html}).exitCode, 0);

    // A copy of the report with the test's own script at its end, which
    // writes what the browser measured into the page it dumps.
    QFile report(html);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QByteArray measured = report.readAll();
    measured.replace("</body>",
                     "<script>{const wide = [];"
                     "document.querySelectorAll('table, img').forEach((e, i) => {"
                     "if (e.getBoundingClientRect().right > window.innerWidth) wide.push(i);});"
                     "const out = document.createElement('pre'); out.id = 'measured';"
                     "out.textContent = 'width ' + document.documentElement.scrollWidth + ' of ' +"
                     "window.innerWidth + ' past ' + wide.length;"
                     "document.body.appendChild(out);}</script></body>");
    const QString measure = dir.filePath(QStringLiteral("measure.html"));
    QFile measureFile(measure);
    QVERIFY(measureFile.open(QIODevice::WriteOnly));
    measureFile.write(measured);
    measureFile.close();

    // Three runs of the browser at once: each takes its seconds mostly
    // waiting, not working.
    const QString shot = dir.filePath(QStringLiteral("report.png"));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    const QList<QStringList> runs{
        {QStringLiteral("--window-size=1280,1024"), QStringLiteral("--dump-dom"),
         QUrl::fromLocalFile(measure).toString()},
        {QStringLiteral("--window-size=1280,1024"), QStringLiteral("--screenshot=") + shot,
         QUrl::fromLocalFile(html).toString()},
        {QStringLiteral("--no-pdf-header-footer"), QStringLiteral("--print-to-pdf=") + printed,
         QUrl::fromLocalFile(html).toString()}};
    std::vector<std::unique_ptr<QProcess>> browsers;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        auto &browser = browsers.emplace_back(std::make_unique<QProcess>());
        browser->start(chromium,
                       QStringList{QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                                   QStringLiteral("--no-sandbox"), QStringLiteral("--no-first-run"),
                                   QStringLiteral("--user-data-dir=") +
                                       dir.filePath(QStringLiteral("profile-%1").arg(i))} +
                           runs.at(i));
    }
    for (auto &browser : browsers)
        browser->waitForFinished(90000);
    const QByteArray dom = browsers.front()->readAllStandardOutput();
    if (dom.isEmpty())
        QSKIP(qPrintable(QStringLiteral("chromium cannot start here: ") +
                         QString::fromUtf8(browsers.front()->readAllStandardError().left(400))));
    const QRegularExpressionMatch figures =
        QRegularExpression(QStringLiteral("width (\\d+) of (\\d+) past (\\d+)"))
            .match(QString::fromUtf8(dom));
    QVERIFY2(figures.hasMatch(), dom.right(400).constData());
    QCOMPARE(figures.captured(2).toInt(), 1280);
    QVERIFY2(figures.captured(1).toInt() <= 1280, qPrintable(figures.captured(0)));
    QVERIFY2(figures.captured(3).toInt() == 0, qPrintable(figures.captured(0)));

    const QImage screen(shot);
    QCOMPARE(screen.width(), 1280);
    // Something was drawn: the report's text, not a blank page.
    int dark = 0;
    for (int y = 0; y < screen.height(); y += 2)
        for (int x = 0; x < screen.width(); x += 2)
            dark += screen.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    QVERIFY2(dark > 1000, qPrintable(QString::number(dark)));

    // Printed: every word within its page, the tables' last columns too.
    QVERIFY(pdfInfo(printed, QStringLiteral("Pages")).toInt() > 0);
    const Run boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), printed, QStringLiteral("-")});
    QCOMPARE(boxes.exitCode, 0);
    const QString words = QString::fromUtf8(boxes.out);
    const QRegularExpression pageBox(QStringLiteral("<page width=\"([\\d.]+)\""));
    const double pageWidth = pageBox.match(words).captured(1).toDouble();
    QVERIFY(pageWidth > 0);
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.-]+)\" yMin=\"[\\d.-]+\" xMax=\"([\\d.-]+)\"[^>]*>([^<]*)"));
    int count = 0;
    for (const QRegularExpressionMatch &match : word.globalMatch(words)) {
        ++count;
        QVERIFY2(match.captured(1).toDouble() >= 0 && match.captured(2).toDouble() <= pageWidth,
                 qPrintable(match.captured(0)));
    }
    QVERIFY(count > 100);
    for (const char *expected : {"Flag", "Complete", "Hatchback", "Method"})
        QVERIFY2(words.contains(QLatin1String(expected)), expected);
}

void TestResultsReport::windowWritesTheCommandLinesReport_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << "report.pdf";
    QTest::newRow("HTML") << "report.html";
}

void TestResultsReport::windowWritesTheCommandLinesReport()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("panel.txt"));
    const Fixture fixture{
        QStringLiteral("Lab 3"),
        QStringLiteral("05-06-2026"),
        {QStringLiteral("Saloon"), QStringLiteral("Estate"), QStringLiteral("Van")},
        7};
    writeSession(file, fixture);

    const QString fromWindow = dir.filePath(QStringLiteral("window-") + name);
    const WindowReport report = reportFromWindow(file, fixture, fromWindow);
    QVERIFY(report.pressed);
    QCOMPARE(report.fileDialogs, 1);
    QCOMPARE(report.messages, QStringList{QStringLiteral("The report was written to\n%1")
                                              .arg(QDir::toNativeSeparators(fromWindow))});

    const QString fromCommandLine = dir.filePath(QStringLiteral("command-line-") + name);
    const Run written =
        runKelvra({QStringLiteral("--report"), file, QStringLiteral("-o"), fromCommandLine});
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    const QString windowText = readerText(fromWindow);
    QVERIFY(windowText.contains(fixture.site));
    QCOMPARE(withoutMadeLine(windowText), withoutMadeLine(readerText(fromCommandLine)));
}

void TestResultsReport::windowReportUnderAFileSizeLimit_data()
{
    windowWritesTheCommandLinesReport_data();
}

// A write that fails half-way (here at a file-size limit, as at a full disk)
// leaves nothing at the target, and the operator is told the system's
// reason.
void TestResultsReport::windowReportUnderAFileSizeLimit()
{
    QFETCH(QString, name);
    // The limit is this process's own while the report is written; the
    // signal it raises would end the test.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("panel.txt"));
    const Fixture fixture{QStringLiteral("Lab 3"),
                          QStringLiteral("05-06-2026"),
                          {QStringLiteral("Saloon"), QStringLiteral("Estate")},
                          5};
    writeSession(file, fixture);
    const QString target = dir.filePath(name);
    const WindowReport report = reportFromWindow(file, fixture, target, 4096);
    std::signal(SIGXFSZ, previous);
    QVERIFY(report.pressed);
    QCOMPARE(report.messages,
             QStringList{QStringLiteral("The report could not be written to\n%1\n(File too large).")
                             .arg(target)});
    // Nothing but the response file and the live session's companions.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeIf([](const QString &entry) { return entry.startsWith(".panel.txt.kelvra-"); });
    QCOMPARE(left, QStringList{"panel.txt"});
}

void TestResultsReport::windowReportNeverThroughALink_data()
{
    QTest::addColumn<QString>("leadsTo"); // "fifo", "response file" or "pdf"
    QTest::addColumn<bool>("written");
    QTest::newRow("a pipe") << "fifo" << false;
    QTest::newRow("the response file") << "response file" << false;
    QTest::newRow("another PDF") << "pdf" << true;
}

// The name chosen in the Save dialog is a link: to a pipe or to the
// session's response file it is refused before anything is written, and
// what it leads to is left as it was; to another PDF the report replaces
// that file, as a response file's save follows its link.
void TestResultsReport::windowReportNeverThroughALink()
{
    QFETCH(QString, leadsTo);
    QFETCH(bool, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("panel.txt"));
    const Fixture fixture{QStringLiteral("Lab 3"),
                          QStringLiteral("05-06-2026"),
                          {QStringLiteral("Saloon"), QStringLiteral("Estate")},
                          5};
    writeSession(file, fixture);
    QString destination = file;
    if (leadsTo == QLatin1String("fifo")) {
        destination = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(destination).constData(), 0600), 0);
    } else if (leadsTo == QLatin1String("pdf")) {
        destination = dir.filePath(QStringLiteral("earlier.pdf"));
        QFile earlier(destination);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.4 an earlier report\n");
    }
    QFile before(file);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray responseBytes = before.readAll();
    before.close();
    const QString link = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(QFile::link(destination, link));

    const WindowReport report = reportFromWindow(file, fixture, link);
    QVERIFY(report.pressed);
    QCOMPARE(report.messages.size(), 1);
    QVERIFY2(report.messages.first().startsWith(written ? "The report was written to"
                                                        : "The report could not be written to"),
             qPrintable(report.messages.first()));
    QVERIFY(QFileInfo(link).isSymLink());
    QFileInfo reached(destination);
    if (leadsTo == QLatin1String("fifo"))
        QVERIFY(!reached.isFile() && reached.exists());
    else if (written)
        QVERIFY(pdfText(link).contains(fixture.site));
    // Nothing in the session changed, so nothing else wrote the file.
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), responseBytes);
}

QTEST_MAIN(TestResultsReport)
#include "tst_resultsreport.moc"
