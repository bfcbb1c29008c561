/*
 * Tests the saving of a response file. Each test builds a session in memory and calls
 * SaveResponses, which writes it to the path held in the setup using the given decimal separator.
 * The test then reads the bytes back and compares them with a fixture, with expected lines, or
 * with the folder's entries and modes. Saving can take a FileOps whose hooks replace single system
 * calls, so a test can fail a write, sync, link, close or rename, raise SIGKILL mid-save, or count
 * temporary names while writing. The hooks capture nothing, so they read and set file-scope
 * globals, which each test assigns before its save. The last tests check SafeFile on two threads
 * at once and the Windows-1252 conversion helpers on their own.
 */
#include "model/session.h"
#include "responsefile/cp1252.h"
#include "responsefile/responsewriter.h"
#include "responsefile/safefile.h"
#include "tests/support/sessionbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using kelvra::FileOps;
using kelvra::SaveResponses;
using kelvra::SaveResult;
using kelvra::Session;
using kelvra::SessionSetup;

namespace {

// KELVRA_FIXTURES is pasted as a string literal in front of the file name, so it must expand to a
// quoted path at build time.
const QString kExampleFixture = QStringLiteral(KELVRA_FIXTURES "/example.txt");

// The session of the response file example: two cars, one subject who left
// criterion 2 of car 2 unanswered. A third car, when asked for, has no answers.
void ExampleSession(Session &session, SessionSetup &setup, const QString &path, int cars = 2)
{
    kelvra::SessionBuilder build(session);
    build.begin(1, cars);
    build.carName(1, "Saloon");
    build.carName(2, "Estate");
    build.carName(3, "Coupe");
    build.subjName(1, "Listener");
    build.subjSurname(1, "One");
    build.subjJob(1, "Engineer");
    build.subjAge(1, "34");
    // Row c - 1 holds car c's six criteria in order, so car 2's second value, 0, is the unanswered
    // criterion; with cars = 3 nothing at all is given for car 3.
    const int answers[2][6] = {{2, 4, 1, 2, 5, 1}, {3, 0, 3, 3, 3, 4}};
    for (int c = 1; c <= 2; ++c)
        for (int k = 1; k <= 6; ++k)
            build.answer(1, c, k, answers[c - 1][k - 1]);
    setup.site = "Test hall 2";
    setup.date = "03-12-1999";
    // The target path travels in the setup, not as an argument of SaveResponses.
    setup.fileName = path.toStdString();
}

// Any number of cars and subjects, every answer given, subject s named
// "Subject s".
void FilledSession(Session &session, SessionSetup &setup, int cars, int subjects,
                   const QString &path)
{
    kelvra::SessionBuilder build(session);
    build.begin(subjects, cars);
    for (int c = 1; c <= cars; ++c)
        build.carName(c, "Car " + std::to_string(c));
    for (int s = 1; s <= subjects; ++s) {
        build.subjName(s, "Subject " + std::to_string(s));
        // Answers cycle through 1 to 5, so none is 0: for s = 1, c = 1, k = 1 the answer is 1 + 3
        // % 5 = 4.
        for (int c = 1; c <= cars; ++c)
            for (int k = 1; k <= 6; ++k)
                build.answer(s, c, k, 1 + (s + c + k) % 5);
    }
    setup.site = "Site";
    setup.date = "01-02-2003";
    setup.fileName = path.toStdString();
}

// A file that cannot be opened reads as a marker that no expected content in these tests equals,
// so the comparison fails instead of matching an empty file.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Truncate makes a rewrite of an existing path start from empty; the size check catches a short
// write.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every entry of a folder, hidden ones (such as an abandoned temporary file)
// included.
QStringList Entries(const QString &folder)
{
    // Names come back in QDir's default order, by name ignoring case, which the expected lists in
    // the tests follow.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Expects every line to end in CR LF: "a\r\nb\r\n" splits into "a\r", "b\r" and an empty tail,
// which leaves "a" and "b".
QList<QByteArray> Lines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray &line : lines)
        line.chop(1); // its CR, checked separately
    return lines;
}

// Flattens every stored answer in subject, car, criterion order, criterion 0 included, so two
// tables compare equal only if every value stayed in its place.
QList<int> AnswerTable(const Session &session)
{
    QList<int> table;
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 0; k <= session.nCriteria(); ++k)
                table.append(session.answers(s, c, k));
    return table;
}

// Copies by size, so an embedded NUL byte, where a C-string copy would stop, is kept.
QByteArray Bytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The text SaveResult.error must equal for a failing system call, read in the local 8-bit encoding
// that strerror's text is given in.
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Injected file operations: a disk that fills up after a number of bytes, or a
// sync, close or rename that fails.
enum class Failing { Write, Fsync, Link, Close, Rename };
// Bytes the Write hook still lets through; once it reaches 0, each write fails with
// g_injectedError.
std::size_t g_writeBudget = 0;
// The errno value every failing hook reports; injectedFailures sets both globals before each save.
int g_injectedError = 0;

// Builds a FileOps with one hook replaced; every other member keeps what a default FileOps holds.
FileOps FailingOps(Failing which)
{
    FileOps ops;
    switch (which) {
    case Failing::Write:
        ops.write = [](int fd, const void *data, std::size_t size) -> ssize_t {
            if (g_writeBudget == 0) {
                errno = g_injectedError;
                return -1;
            }
            // A write larger than the budget is cut short: if the 1839-byte example goes out in
            // one call with a budget of 1000, that call writes 1000 bytes and the next fails with
            // ENOSPC.
            const ssize_t written = ::write(fd, data, std::min(size, g_writeBudget));
            if (written > 0)
                g_writeBudget -= static_cast<std::size_t>(written);
            return written;
        };
        break;
    case Failing::Fsync:
        ops.fsync = [](int) {
            errno = g_injectedError;
            return -1;
        };
        break;
    case Failing::Link:
        ops.linkat = [](int, const char *, int, const char *, int) {
            errno = g_injectedError;
            return -1;
        };
        break;
    case Failing::Close:
        // Closes the real descriptor before reporting failure, so the failing close leaks no
        // descriptor and only the result is wrong.
        ops.close = [](int fd) {
            ::close(fd);
            errno = g_injectedError;
            return -1;
        };
        break;
    case Failing::Rename:
        ops.rename = [](const char *, const char *) {
            errno = g_injectedError;
            return -1;
        };
        break;
    }
    return ops;
}

} // namespace

// Lets Failing serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Failing)

class TestResponseWriter : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs each slot once per row its _data slot adds; a slot with no _data slot, such as
    // savesOnTwoThreadsAtOnce, runs once.
    void example_data();
    void example();
    void lines_data();
    void lines();
    void layout_data();
    void layout();
    void permissions_data();
    void permissions();
    void savesThroughLink_data();
    void savesThroughLink();
    void refusedTargets_data();
    void refusedTargets();
    void temporaryContentHasNoName_data();
    void temporaryContentHasNoName();
    void killedDuringSaveLeavesNoTrace_data();
    void killedDuringSaveLeavesNoTrace();
    void injectedFailures_data();
    void injectedFailures();
    void savesOnTwoThreadsAtOnce();
    void toCp1252_data();
    void toCp1252();
    void storable_data();
    void storable();
    void fromCp1252();
};

void TestResponseWriter::example_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("new file") << QByteArray();
    // 500 copies of a 21-byte line make 10500 bytes, far more than the 1839-byte result, so any
    // tail of the old file left behind would show in the comparison.
    QTest::newRow("longer file replaced")
        << QByteArray("\"Place:\",\"Old hall\"\r\n").repeated(500);
}

void TestResponseWriter::example()
{
    QFETCH(QByteArray, existing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("responses.txt");
    if (!existing.isEmpty())
        WriteFile(path, existing);

    Session session;
    SessionSetup setup;
    ExampleSession(session, setup, path);
    // The "." argument is the decimal separator, as the "decimal comma" row of lines_data shows
    // with ",".
    const SaveResult result = SaveResponses(session, setup, ".");
    QVERIFY2(result.ok, result.error.c_str());

    const QByteArray expected = Contents(kExampleFixture);
    QCOMPARE(expected.size(), 1839); // the fixture itself, kept with its CR LF ends
    QCOMPARE(Contents(path), expected);
    // Only the target remains, so no temporary file outlived the save.
    QCOMPARE(Entries(dir.path()), QStringList{"responses.txt"});
}

// Lines are counted from 0 in the example's file (30 lines).
void TestResponseWriter::lines_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QStringList>("carNames");
    QTest::addColumn<QString>("separator");
    // Indices into the 30 written lines, every one of which must equal expected.
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QByteArray>("expected");

    const QStringList cars = {"Saloon", "Estate"};
    QTest::newRow("Windows-1252 text")
        << QString("Zoë – 5 €") << "Listener" << cars << "." << QList<int>{0}
        << QByteArray("\"Place:\",\"Zo\xEB \x96 5 \x80\"");
    // Each character without a Windows-1252 byte becomes one "?".
    QTest::newRow("character outside Windows-1252")
        << QString("Łódź") << "Listener" << cars << "." << QList<int>{0}
        << QByteArray("\"Place:\",\"?\xF3"
                      "d?\"");
    QTest::newRow("comma in text") << QString("Hall 2, north") << "Listener" << cars << "."
                                   << QList<int>{0} << QByteArray("\"Place:\",\"Hall 2, north\"");
    QTest::newRow("empty detail") << QString("Test hall 2") << "" << cars << "." << QList<int>{6}
                                  << QByteArray("\"Name:\",\"\"");
    // Cut after 18 characters of Windows-1252, not 18 bytes of UTF-8.
    QTest::newRow("long car name cut")
        << QString("Test hall 2") << "Listener" << QStringList{"Zoë's coupé convertible", "Estate"}
        << "." << QList<int>{12, 22}
        << QByteArray("\"Car                                               \",\"Zo\xEB's coup\xE9 "
                      "conver\",\"Estate            \"");
    QTest::newRow("empty car name")
        << QString("Test hall 2") << "Listener" << QStringList{"", "Estate"} << "."
        << QList<int>{12, 22}
        << QByteArray("\"Car                                               \",\"                  "
                      "\",\"Estate            \"");
    // With "," as separator the numbers stay unquoted, and each value field is still 20 characters
    // wide: "7,00" and 16 blanks.
    QTest::newRow("decimal comma")
        << QString("Test hall 2") << "Listener" << cars << "," << QList<int>{23}
        << QByteArray("\"Spatial Sound - Flat Sound                        \",7,00                "
                      ",5,00                ");
    QTest::newRow("car without answers: zeros")
        << QString("Test hall 2") << "Listener" << QStringList{"Saloon", "Estate", "Coupe"} << "."
        << QList<int>{13}
        << QByteArray("\"Spatial Sound - Flat Sound                        \",2                   "
                      ",3                   ,0                   ");
    QTest::newRow("car without answers: total")
        << QString("Test hall 2") << "Listener" << QStringList{"Saloon", "Estate", "Coupe"} << "."
        << QList<int>{29}
        << QByteArray("\"Total score (weighted average)                    \",8.10                "
                      ",4.56                ,0.00                ");
}

void TestResponseWriter::lines()
{
    QFETCH(QString, site);
    QFETCH(QString, firstName);
    QFETCH(QStringList, carNames);
    QFETCH(QString, separator);
    QFETCH(QList<int>, lines);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("responses.txt");
    Session session;
    SessionSetup setup;
    // As many cars as the row names, so three names add the unanswered third car.
    ExampleSession(session, setup, path, static_cast<int>(carNames.size()));
    for (int c = 1; c <= carNames.size(); ++c)
        kelvra::SessionBuilder(session).carName(c, carNames.at(c - 1).toStdString());
    // Replaces the example's first name with the row's, which may be empty.
    kelvra::SessionBuilder(session).subjName(1, firstName.toStdString());
    setup.site = site.toStdString();

    const SaveResult result = SaveResponses(session, setup, separator.toStdString());
    QVERIFY2(result.ok, result.error.c_str());
    const QList<QByteArray> written = Lines(Contents(path));
    // One subject always gives 30 lines, whatever text the row changes.
    QCOMPARE(written.size(), 30);
    for (int line : lines)
        QCOMPARE(written.at(line), expected);
}

void TestResponseWriter::layout_data()
{
    QTest::addColumn<int>("cars");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("rowLength");
    // A table row is a 52-character quoted label plus 21 characters per car (a comma and a
    // 20-character field): 52 + 21 = 73, 52 + 42 = 94, 52 + 420 = 472. Lines come to 6 + 14 per
    // subject + 10, so 30, 156 and 58.
    QTest::newRow("one car") << 1 << 1 << 30 << 73;
    QTest::newRow("10 subjects") << 2 << 10 << 156 << 94;
    QTest::newRow("20 cars") << 20 << 3 << 58 << 472;
}

void TestResponseWriter::layout()
{
    QFETCH(int, cars);
    QFETCH(int, subjects);
    QFETCH(int, lineCount);
    QFETCH(int, rowLength);

    QTemporaryDir dir;
    const QString path = dir.filePath("responses.txt");
    Session session;
    SessionSetup setup;
    FilledSession(session, setup, cars, subjects, path);
    const SaveResult result = SaveResponses(session, setup, ".");
    QVERIFY2(result.ok, result.error.c_str());

    const QByteArray bytes = Contents(path);
    // Every line ends in CR LF: each LF has its CR, and no CR stands anywhere else.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    const QList<QByteArray> lines = Lines(bytes);
    QCOMPARE(lines.size(), lineCount);

    QList<int> tableRows;
    for (int s = 1; s <= subjects; ++s) {
        const int block = 6 + 14 * (s - 1);
        QCOMPARE(lines.at(block), "\"Name:\",\"Subject " + QByteArray::number(s) + '"');
        // Rows 5 to 12 of each block are table rows of the fixed width.
        for (int row = 5; row <= 12; ++row)
            tableRows.append(block + row);
    }
    const int results = 6 + 14 * subjects;
    QCOMPARE(lines.at(results), QByteArray("\"Results:\""));
    for (int row = 1; row <= 9; ++row)
        tableRows.append(results + row);
    for (int row : tableRows)
        QVERIFY2(lines.at(row).size() == rowLength, lines.at(row).constData());
}

void TestResponseWriter::permissions_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("existing file keeps its mode") << true;
    QTest::newRow("new file follows the umask") << false;
}

void TestResponseWriter::permissions()
{
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("responses.txt");
    mode_t expected = 0;
    if (existing) {
        WriteFile(path, "old");
        // An unusual mode, so a save that rebuilt the mode from the umask instead of keeping the
        // old one would not match.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0604), 0);
        expected = 0604;
    } else {
        // The umask can only be read by setting it, so it is set to 0 and at once put back; with a
        // mask of 022 the expected mode is 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        expected = 0666 & ~mask;
    }

    Session session;
    SessionSetup setup;
    ExampleSession(session, setup, path);
    QVERIFY(SaveResponses(session, setup, ".").ok);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // Only permission bits are compared; the file type bits are masked off.
    QCOMPARE(info.st_mode & 07777, expected);
}

// In a folder holding real.txt ("old"), sub/real.txt ("old") and link2.txt
// (a link to real.txt), link.txt points where the row says; saving to
// link.txt writes the file it leads to and leaves the link a link.
void TestResponseWriter::savesThroughLink_data()
{
    QTest::addColumn<QString>("pointsTo"); // %1: the folder
    QTest::addColumn<QString>("written");
    QTest::newRow("absolute link to a file") << "%1/real.txt"
                                             << "real.txt";
    QTest::newRow("relative link into a sub folder") << "sub/real.txt"
                                                     << "sub/real.txt";
    // Both links are followed, so link.txt to link2.txt to real.txt writes real.txt.
    QTest::newRow("link to a link") << "link2.txt"
                                    << "real.txt";
    // A dangling link's target is created next to the link.
    QTest::newRow("dangling link") << "new.txt"
                                   << "new.txt";
    QTest::newRow("dangling link into a sub folder") << "%1/sub/new.txt"
                                                     << "sub/new.txt";
}

void TestResponseWriter::savesThroughLink()
{
    QFETCH(QString, pointsTo);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    WriteFile(dir.filePath("real.txt"), "old");
    WriteFile(dir.filePath("sub/real.txt"), "old");
    // link2.txt holds a relative path, so it resolves against the folder it lives in.
    QCOMPARE(::symlink("real.txt", QFile::encodeName(dir.filePath("link2.txt")).constData()), 0);
    const QString link = dir.filePath("link.txt");
    QCOMPARE(::symlink(QFile::encodeName(pointsTo.arg(dir.path())).constData(),
                       QFile::encodeName(link).constData()),
             0);

    Session session;
    SessionSetup setup;
    ExampleSession(session, setup, link);
    const SaveResult result = SaveResponses(session, setup, ".");
    QVERIFY2(result.ok, result.error.c_str());
    // Neither link may be replaced by a regular file.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(dir.filePath("link2.txt")).isSymLink());
    QCOMPARE(Contents(dir.filePath(written)), Contents(kExampleFixture));
    // The file not written keeps "old", so only the link's final target changed.
    for (const QString other : {"real.txt", "sub/real.txt"})
        if (other != written)
            QCOMPARE(Contents(dir.filePath(other)), QByteArray("old"));
    QStringList expected{"link.txt", "link2.txt", "real.txt", "sub"};
    // A dangling link in the folder adds new.txt there; sub/new.txt lies inside sub and is not
    // listed.
    if (written == "new.txt")
        expected << written;
    // Sorted the way QDir lists by default, by name ignoring case.
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(Entries(dir.path()), expected);
}

// Targets that must be refused before anything is written, in a folder that
// holds one of each kind; every entry stays as it was.
void TestResponseWriter::refusedTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason"); // %1: the folder
    QTest::newRow("folder missing") << "missing/responses.txt"
                                    << "the folder %1/missing does not exist";
    QTest::newRow("folder part is a file") << "plain.txt/responses.txt"
                                           << "%1/plain.txt is not a folder";
    QTest::newRow("target is a folder") << "folder"
                                        << "%1/folder is a folder, not a file";
    QTest::newRow("a FIFO") << "pipe"
                            << "%1/pipe is not an ordinary file (a device, a pipe or the like)";
    QTest::newRow("read-only file") << "locked.txt"
                                    << "the file %1/locked.txt is read-only";
    // The error names the read-only file the link leads to, not the link.
    QTest::newRow("link to a read-only file") << "locked-link.txt"
                                              << "the file %1/locked.txt is read-only";
    // The link points into a folder that does not exist, and the error names that folder.
    QTest::newRow("dangling link into a missing folder") << "away-link.txt"
                                                         << "the folder %1/nowhere does not exist";
    // 256 bytes, one more than the 255 the error quotes for the folder.
    QTest::newRow("name too long")
        << QString(256, 'n')
        << "the name " + QString(256, 'n') + " is longer than the folder %1 allows (255 bytes)";
    QTest::newRow("control character") << "tab\there.txt"
                                       << "the name contains a control character";
}

void TestResponseWriter::refusedTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    WriteFile(dir.filePath("folder/inside.txt"), "kept");
    WriteFile(dir.filePath("plain.txt"), "kept");
    WriteFile(dir.filePath("locked.txt"), "kept");
    const QByteArray locked = QFile::encodeName(dir.filePath("locked.txt"));
    QCOMPARE(::chmod(locked.constData(), 0444), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644), 0);
    QCOMPARE(
        ::symlink("locked.txt", QFile::encodeName(dir.filePath("locked-link.txt")).constData()), 0);
    QCOMPARE(
        ::symlink("nowhere/file.txt", QFile::encodeName(dir.filePath("away-link.txt")).constData()),
        0);
    // Snapshot of the folder, compared after the save so that no temporary or new entry goes
    // unnoticed.
    const QStringList before = Entries(dir.path());

    Session session;
    SessionSetup setup;
    ExampleSession(session, setup, dir.filePath(target));
    const SaveResult result = SaveResponses(session, setup, ".");
    QVERIFY(!result.ok);
    QCOMPARE(QString::fromStdString(result.error), reason.arg(dir.path()));
    QCOMPARE(Entries(dir.path()), before);
    QCOMPARE(Entries(dir.filePath("folder")), QStringList{"inside.txt"});
    for (const QString file : {"folder/inside.txt", "plain.txt", "locked.txt"})
        QCOMPARE(Contents(dir.filePath(file)), QByteArray("kept"));
    struct stat info = {};
    // lstat confirms pipe is still a FIFO, not replaced by a regular file.
    QCOMPARE(::lstat(QFile::encodeName(dir.filePath("pipe")).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    // stat on locked.txt: its read-only mode must survive.
    QCOMPARE(::stat(locked.constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0444));
    // The dangling link stays a link, and the folder it points into is not created.
    QVERIFY(QFileInfo(dir.filePath("away-link.txt")).isSymLink());
}

namespace {

// The folder HiddenNames looks in, set by temporaryContentHasNoName.
QString g_folder;
// The errno the openTemporary hook fails with; 0 lets it call ::open.
int g_openError = 0;
// Named temporaries counted at the latest write; it stays -1 if no write happens.
int g_namesWhileWriting = -1;

// Entries of the save's folder with the hidden prefix of a temporary file.
int HiddenNames()
{
    // The prefix begins with a dot, so the Hidden flag is needed for these files to be listed at
    // all.
    return static_cast<int>(
        QDir(g_folder).entryList({".kelvra-save-*"}, QDir::Files | QDir::Hidden).size());
}

} // namespace

// The content has no name while it is written; a file system without unnamed
// files gets a named temporary instead, and only an error that means "no
// unnamed files here" leads there.
void TestResponseWriter::temporaryContentHasNoName_data()
{
    QTest::addColumn<int>("openError");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("namesWhileWriting");
    // 0 means no named temporary existed while writing, 1 means one (the fallback), and -1 means
    // no write took place.
    QTest::newRow("unnamed file") << 0 << true << 0;
    QTest::newRow("no unnamed files: EOPNOTSUPP") << EOPNOTSUPP << true << 1;
    QTest::newRow("no unnamed files: EISDIR") << EISDIR << true << 1;
    QTest::newRow("no unnamed files: EINVAL") << EINVAL << true << 1;
    // EACCES is not taken as "no unnamed files", so the save fails before writing and the old
    // content stays.
    QTest::newRow("other failure is reported") << EACCES << false << -1;
}

void TestResponseWriter::temporaryContentHasNoName()
{
    QFETCH(int, openError);
    QFETCH(bool, saved);
    QFETCH(int, namesWhileWriting);
    QTemporaryDir dir;
    const QString path = dir.filePath("responses.txt");
    WriteFile(path, "old");

    FileOps ops;
    // Fails with g_openError while it is nonzero; otherwise it opens the folder path with the
    // flags and mode the save passes in.
    ops.openTemporary = [](const char *folder, int flags, mode_t mode) {
        if (g_openError != 0) {
            errno = g_openError;
            return -1;
        }
        return ::open(folder, flags, mode);
    };
    ops.write = [](int fd, const void *data, std::size_t size) {
        // Counts named temporaries at each write; the last write's count is what remains.
        g_namesWhileWriting = HiddenNames();
        return ::write(fd, data, size);
    };
    g_folder = dir.path();
    g_openError = openError;
    // Reset so that a save which never writes leaves -1.
    g_namesWhileWriting = -1;

    Session session;
    SessionSetup setup;
    ExampleSession(session, setup, path);
    const SaveResult result = SaveResponses(session, setup, ".", ops);
    QCOMPARE(result.ok, saved);
    QCOMPARE(g_namesWhileWriting, namesWhileWriting);
    QCOMPARE(Contents(path), saved ? Contents(kExampleFixture) : QByteArray("old"));
    // The reported error is strerror's text for the open failure.
    if (!saved)
        QCOMPARE(QString::fromStdString(result.error), SystemReason(openError));
    // Whichever path was taken, no temporary is left in the folder.
    QCOMPARE(Entries(dir.path()), QStringList{"responses.txt"});
}

namespace {

// Write calls the child may still make before the hook raises SIGKILL; set before fork, so the
// child's copy holds it.
std::size_t g_killAfter = 0;

} // namespace

// A save killed halfway, in a child process: the old file stays whole and
// nothing else is left in the folder.
void TestResponseWriter::killedDuringSaveLeavesNoTrace_data()
{
    QTest::addColumn<bool>("atSync");
    QTest::newRow("killed while writing") << false;
    QTest::newRow("killed at the sync") << true;
}

void TestResponseWriter::killedDuringSaveLeavesNoTrace()
{
#ifdef __SANITIZE_THREAD__
    // The forked child's save starts its writer thread, and ThreadSanitizer
    // cannot follow a thread started in a child of a process with threads
    // (it may take the new thread for one of the parent's and stop).
    QSKIP("ThreadSanitizer cannot follow threads started in a forked child");
#endif
    QFETCH(bool, atSync);
    QTemporaryDir dir;
    const QString path = dir.filePath("responses.txt");
    // 2100 bytes of old content that must survive whole.
    const QByteArray old = QByteArray("\"Place:\",\"Old hall\"\r\n").repeated(100);
    WriteFile(path, old);
    Session session;
    SessionSetup setup;
    FilledSession(session, setup, 20, 2000, path); // several pieces
    FileOps ops;
    // The count is checked before each write, so g_killAfter = 2 lets two writes through and kills
    // in the third.
    ops.write = [](int fd, const void *data, std::size_t size) -> ssize_t {
        if (g_killAfter == 0)
            ::raise(SIGKILL);
        --g_killAfter;
        return ::write(fd, data, size);
    };
    ops.fsync = [](int) -> int {
        ::raise(SIGKILL);
        return -1;
    };
    // The maximum is never used up by a few writes, so in that row the kill comes at fsync
    // instead.
    g_killAfter = atSync ? std::numeric_limits<std::size_t>::max() : 2;

    // The save runs in a child so SIGKILL ends the child and not the test process.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        SaveResponses(session, setup, ".", ops);
        ::_exit(0); // not killed: the parent reports it
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A child whose save returned exits with 0, which fails this check.
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the save was not killed");
    // Nothing of the killed save stays behind, and the old bytes are unchanged.
    QCOMPARE(Entries(dir.path()), QStringList{"responses.txt"});
    QCOMPARE(Contents(path), old);
}

void TestResponseWriter::injectedFailures_data()
{
    QTest::addColumn<Failing>("failing");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<qulonglong>("writeBudget");
    QTest::addColumn<int>("error");
    // The example is one piece of about 1.8 kB; 2000 subjects of 20 cars make
    // about 8 MB, which go out in several pieces.
    QTest::newRow("disk full halfway") << Failing::Write << 1 << 1000ull << ENOSPC;
    // A budget of 3,000,000 bytes lets whole pieces through and fails a later one partway.
    QTest::newRow("disk full after pieces") << Failing::Write << 2000 << 3000000ull << ENOSPC;
    QTest::newRow("sync fails") << Failing::Fsync << 1 << 0ull << EIO;
    QTest::newRow("naming the content fails") << Failing::Link << 1 << 0ull << EIO;
    QTest::newRow("close fails") << Failing::Close << 1 << 0ull << EIO;
    // EXDEV from rename must come back as its own strerror text.
    QTest::newRow("rename fails") << Failing::Rename << 1 << 0ull << EXDEV;
}

void TestResponseWriter::injectedFailures()
{
    QFETCH(Failing, failing);
    QFETCH(int, subjects);
    QFETCH(qulonglong, writeBudget);
    QFETCH(int, error);

    QTemporaryDir dir;
    const QString path = dir.filePath("responses.txt");
    const QByteArray old = QByteArray("\"Place:\",\"Old hall\"\r\n").repeated(100);
    WriteFile(path, old);

    Session session;
    SessionSetup setup;
    if (subjects == 1)
        ExampleSession(session, setup, path);
    else
        FilledSession(session, setup, 20, subjects, path);
    // Snapshots taken before the save, to show that a failed save leaves the session's answers and
    // names untouched.
    const QList<int> answers = AnswerTable(session);
    const std::vector<std::string> names = session.subjNames();

    // Set before the save, since the hooks read only these globals.
    g_writeBudget = writeBudget;
    g_injectedError = error;
    const SaveResult result = SaveResponses(session, setup, ".", FailingOps(failing));
    QVERIFY(!result.ok);
    QCOMPARE(QString::fromStdString(result.error), SystemReason(error));
    QCOMPARE(Contents(path), old);
    QCOMPARE(Entries(dir.path()), QStringList{"responses.txt"});
    QCOMPARE(AnswerTable(session), answers);
    QVERIFY(session.subjNames() == names);
}

// The window saves the response file while the recovery copier saves its
// copy on a thread of its own, both naming their finished content in the
// same way at the same moment. Each save must land whole in its own file,
// and naming must share nothing between the threads (ThreadSanitizer, in
// the tsan preset, reports any shared state touched by both).
void TestResponseWriter::savesOnTwoThreadsAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr int kSaves = 200;
    // Each round opens a SafeFile, appends "target i" and commits; error() is read after every
    // round, and the first non-empty error ends the loop, so that error is the one reported.
    const auto saveRepeatedly = [&dir](const QString &name, std::string *error) {
        const std::string target = dir.filePath(name).toStdString();
        for (int i = 0; i < kSaves && error->empty(); ++i) {
            kelvra::SafeFile file(target);
            if (file.Open()) {
                file.Append(target + " " + std::to_string(i));
                file.Commit();
            }
            *error = file.error();
        }
    };
    std::string windowError;
    std::string copierError;
    // The copier thread saves copy.txt while this thread saves responses.txt.
    std::thread copier(saveRepeatedly, QStringLiteral("copy.txt"), &copierError);
    saveRepeatedly(QStringLiteral("responses.txt"), &windowError);
    copier.join();

    QCOMPARE(QString::fromStdString(windowError), QString());
    QCOMPARE(QString::fromStdString(copierError), QString());
    // The last round, 199, must be each file's whole content, so no round's bytes mixed with
    // another's.
    const QByteArray last = " " + QByteArray::number(kSaves - 1);
    QCOMPARE(Contents(dir.filePath("responses.txt")),
             QFile::encodeName(dir.filePath("responses.txt")) + last);
    QCOMPARE(Contents(dir.filePath("copy.txt")),
             QFile::encodeName(dir.filePath("copy.txt")) + last);
    // No temporary from either thread is left.
    QCOMPARE(Entries(dir.path()), (QStringList{"copy.txt", "responses.txt"}));
}

void TestResponseWriter::toCp1252_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("cp1252");
    QTest::newRow("Latin-1") << QByteArray("Zo\xC3\xAB \xC2\xA0\xC3\xBF")
                             << QByteArray("Zo\xEB \xA0\xFF");
    QTest::newRow("0x80 to 0x9F")
        << QString("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ").toUtf8()
        << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                      "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    QTest::newRow("no Windows-1252 byte") << QString("Ł😀").toUtf8() << QByteArray("??");
    QTest::newRow("C1 control, not an undefined byte")
        << QByteArray("\xC2\x81\xC2\x90") << QByteArray("??");
    QTest::newRow("stray continuation") << QByteArray("\x80"
                                                      "A\xBF")
                                        << QByteArray("?A?");
    // A sequence cut short by an ASCII byte gives one "?" and keeps the ASCII byte.
    QTest::newRow("cut short before ASCII") << QByteArray("\xE2\x82"
                                                          "A")
                                            << QByteArray("?A");
    QTest::newRow("cut short at the end") << QByteArray("Zo\xF0\x9F\x98") << QByteArray("Zo?");
    // Here each of the five bytes gives its own "?".
    QTest::newRow("overlong") << QByteArray("\xC0\xAF\xE0\x80\xAF") << QByteArray("?????");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80\xF5") << QByteArray("?????");
}

void TestResponseWriter::toCp1252()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, cp1252);
    // A copy of exactly the input's bytes, so that a read past its end shows
    // under the address sanitizer.
    const std::string input(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // Bytes keeps the result's exact length, so an extra or a dropped byte fails the comparison.
    QCOMPARE(Bytes(kelvra::Utf8ToCp1252(input)), cp1252);
}

void TestResponseWriter::storable_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<bool>("storable");
    QTest::newRow("letter") << uint('A') << true;
    QTest::newRow("blank") << uint(' ') << true;
    // Being ASCII does not make a character storable: the double quote and control characters are
    // refused.
    QTest::newRow("double quote") << uint('"') << false;
    QTest::newRow("tab") << uint('\t') << false;
    QTest::newRow("line feed") << uint('\n') << false;
    QTest::newRow("delete") << 0x7Fu << false;
    QTest::newRow("no-break space") << 0xA0u << true;
    QTest::newRow("e diaeresis") << 0xEBu << true;
    QTest::newRow("y diaeresis") << 0xFFu << true;
    // Characters above one byte are storable when Windows-1252 has a byte for them, as the euro
    // and OE ligature do; L with stroke and the emoji have none.
    QTest::newRow("euro") << 0x20ACu << true;
    QTest::newRow("OE ligature") << 0x152u << true;
    QTest::newRow("C1 control 0x81") << 0x81u << false;
    QTest::newRow("C1 control 0x90") << 0x90u << false;
    QTest::newRow("L with stroke") << 0x141u << false;
    QTest::newRow("emoji") << 0x1F600u << false;
}

void TestResponseWriter::storable()
{
    QFETCH(uint, character);
    QFETCH(bool, storable);
    QCOMPARE(kelvra::IsStorableCharacter(static_cast<char32_t>(character)), storable);
}

// Every defined byte survives the way there and back; the five undefined ones
// read as U+FFFD.
void TestResponseWriter::fromCp1252()
{
    const QList<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    // Byte 0 is left out; every other byte is converted on its own.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        const std::string utf8 = kelvra::Cp1252ToUtf8(single);
        // A defined byte must come back as the same single byte after the trip to UTF-8.
        if (undefined.contains(byte))
            QCOMPARE(Bytes(utf8), QByteArray("\xEF\xBF\xBD"));
        else
            QCOMPARE(Bytes(kelvra::Utf8ToCp1252(utf8)), Bytes(single));
    }
    // A mixed string converts byte by byte, with ASCII unchanged.
    QCOMPARE(Bytes(kelvra::Cp1252ToUtf8("Zo\xEB \x80")), QByteArray("Zo\xC3\xAB \xE2\x82\xAC"));
}

// Runs the tests without creating a QApplication object.
QTEST_APPLESS_MAIN(TestResponseWriter)
#include "tst_responsewriter.moc"
