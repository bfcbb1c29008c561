#include "model/mergecounts.h"
#include "model/session.h"
#include "responsefile/companions.h"
#include "responsefile/contenthash.h"
#include "responsefile/paths.h"
#include "responsefile/recoverycopy.h"
#include "responsefile/recoveryjournal.h"
#include "responsefile/responseload.h"
#include "responsefile/responsereader.h"
#include "responsefile/responsewriter.h"
#include "responsefile/sessionlock.h"
#include "tests/support/sessionbuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using kelvra::FileOps;
using kelvra::Session;
using kelvra::SessionLock;
using kelvra::SessionSetup;

namespace {

// A session with texts in every place a copy must keep: details (some empty,
// some beyond ASCII), car names, and answers with gaps.
void MakeSession(Session &session, SessionSetup &setup, int cars, int subjects)
{
    kelvra::SessionBuilder build(session);
    build.begin(subjects, cars);
    for (int c = 1; c <= cars; ++c)
        build.carName(c, c == 2 ? "Coupé, 2 doors" : "Car " + std::to_string(c));
    for (int s = 1; s <= subjects; ++s) {
        build.subjName(s, s == 1 ? "Zoë" : "Name " + std::to_string(s));
        build.subjSurname(s, s % 3 == 0 ? "" : "Müller");
        build.subjJob(s, "Engineer, acoustics");
        build.subjAge(s, std::to_string(20 + s));
        for (int c = 1; c <= cars; ++c)
            for (int k = 1; k <= session.nCriteria(); ++k)
                build.answer(s, c, k, (s + 2 * c + k) % 6);
    }
    setup.site = "Hall 2, Skövde";
    setup.date = "03-12-2026";
    setup.mode = kelvra::FileMode::Overwrite;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

int g_injectedError = 0;

} // namespace

class TestRecoveryCopy : public QObject
{
    Q_OBJECT
private slots:
    void copyReadsBackAsTheSession_data();
    void copyReadsBackAsTheSession();
    void failedCopyKeepsThePreviousOne_data();
    void failedCopyKeepsThePreviousOne();
    void brokenCopyIsReported();
    void declinedCopyIsKeptWithoutReplacingAnything();
    void lockRefusesASecondHolderUntilItsProcessDies();
    void lockFileGoesAtANormalEnd();
    void companionsAreNeverReachedThroughLinks_data();
    void companionsAreNeverReachedThroughLinks();
    void everyAliasMeetsTheSameLock();
    void companionsAreNeverWrittenThroughHardLinks();
    void longNamesNeitherHangNorGoUncopied();
    void identityTellsARewrittenFile();
    void readingIdentifiesTheFile();
    void contentHashIgnoresCuts();
    void staleTemporariesGoLiveOnesStay();
    void journalReplaysEveryChangeOverTheSnapshot();
    void journalStopsAtTheFirstLineThatDoesNotCheck_data();
    void journalStopsAtTheFirstLineThatDoesNotCheck();
    void journalLinesAreReadWhereverTheBlocksEnd_data();
    void journalLinesAreReadWhereverTheBlocksEnd();
    void journalStopsAtABadLineInsideTheFile_data();
    void journalStopsAtABadLineInsideTheFile();
    void hugeTailReplaysInLittleMemory();
    void journalReplaysOnlyOverItsOwnSession_data();
    void journalReplaysOnlyOverItsOwnSession();
};

// The copy, read back and begun on in Overwrite mode, saves to the same bytes
// as the session itself would: every detail, name, answer, site and date.
void TestRecoveryCopy::copyReadsBackAsTheSession_data()
{
    QTest::addColumn<int>("cars");
    QTest::addColumn<int>("subjects");
    QTest::newRow("1 car, 1 subject") << 1 << 1;
    QTest::newRow("2 cars, 10 subjects") << 2 << 10;
    QTest::newRow("20 cars, 40 subjects") << 20 << 40;
}

void TestRecoveryCopy::copyReadsBackAsTheSession()
{
    QFETCH(int, cars);
    QFETCH(int, subjects);
    QTemporaryDir dir;
    const std::string responses = dir.filePath("run 1.txt").toStdString();
    const std::string copy = kelvra::RecoveryCopyPath(responses);
    QCOMPARE(QString::fromStdString(copy), dir.filePath(".run 1.txt.kelvra-recovery"));

    Session session;
    SessionSetup setup;
    MakeSession(session, setup, cars, subjects);
    setup.fileName = responses;
    Session snapshot = session;
    const kelvra::SaveResult written = kelvra::WriteRecoveryCopy(snapshot, setup, ",", copy);
    QVERIFY2(written.ok, written.error.c_str());
    QVERIFY(!QFile::exists(QString::fromStdString(responses)));

    kelvra::RecoveredSession recovered = kelvra::ReadRecoveryCopy(copy);
    QVERIFY2(recovered.ok, kelvra::DescribeReadError(recovered.error).c_str());
    QCOMPARE(recovered.site, setup.site);
    QCOMPARE(recovered.date, setup.date);
    QCOMPARE(recovered.contents.subjects, subjects);
    QCOMPARE(recovered.contents.cars, cars);

    Session restored;
    kelvra::SessionBuilder(restored).begin(subjects, cars);
    const kelvra::MergedCounts counts{subjects, cars};
    kelvra::ApplyResponseFile(restored, std::move(recovered.contents), counts);
    SessionSetup restoredSetup = setup;
    restoredSetup.site = recovered.site;
    restoredSetup.date = recovered.date;

    const std::string original = dir.filePath("original.txt").toStdString();
    const std::string again = dir.filePath("again.txt").toStdString();
    setup.fileName = original;
    restoredSetup.fileName = again;
    QVERIFY(kelvra::SaveResponses(session, setup, ",").ok);
    QVERIFY(kelvra::SaveResponses(restored, restoredSetup, ",").ok);
    QCOMPARE(Contents(QString::fromStdString(again)), Contents(QString::fromStdString(original)));
}

void TestRecoveryCopy::failedCopyKeepsThePreviousOne_data()
{
    QTest::addColumn<bool>("folderGone");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason"); // %1: the folder of the copy
    const QString system = QStringLiteral("system");
    QTest::newRow("disk full") << false << ENOSPC << system;
    QTest::newRow("rename refused") << false << EIO << system;
    QTest::newRow("folder gone") << true << 0 << QStringLiteral("the folder %1 does not exist");
}

void TestRecoveryCopy::failedCopyKeepsThePreviousOne()
{
    QFETCH(bool, folderGone);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("data"));
    const QString folder = dir.filePath("data");
    const std::string copy = kelvra::RecoveryCopyPath((folder + "/run.txt").toStdString());

    Session session;
    SessionSetup setup;
    MakeSession(session, setup, 3, 4);
    Session first = session;
    QVERIFY(kelvra::WriteRecoveryCopy(first, setup, ".", copy).ok);
    const QByteArray previous = Contents(QString::fromStdString(copy));

    kelvra::SessionBuilder(session).answer(2, 3, 4, 5);
    kelvra::SessionBuilder(session).subjName(4, "Changed");
    Session second = session;
    FileOps ops;
    g_injectedError = error;
    if (error == ENOSPC)
        ops.write = [](int, const void *, std::size_t) -> ssize_t {
            errno = g_injectedError;
            return -1;
        };
    else if (!folderGone)
        ops.rename = [](const char *, const char *) {
            errno = g_injectedError;
            return -1;
        };
    if (folderGone)
        QVERIFY(QDir(folder).removeRecursively());

    const kelvra::SaveResult result = kelvra::WriteRecoveryCopy(second, setup, ".", copy, ops);
    QVERIFY(!result.ok);
    QCOMPARE(QString::fromStdString(result.error),
             reason == QStringLiteral("system") ? QString::fromLocal8Bit(std::strerror(error))
                                                : reason.arg(folder));
    if (!folderGone) {
        QCOMPARE(Contents(QString::fromStdString(copy)), previous);
        QCOMPARE(Entries(folder), QStringList{".run.txt.kelvra-recovery"});
    }
}

void TestRecoveryCopy::brokenCopyIsReported()
{
    QTemporaryDir dir;
    const std::string copy = kelvra::RecoveryCopyPath(dir.filePath("run.txt").toStdString());
    Session session;
    SessionSetup setup;
    MakeSession(session, setup, 2, 3);
    QVERIFY(kelvra::WriteRecoveryCopy(session, setup, ".", copy).ok);
    // Cut in the middle of subject 2, as a disk that lost its last blocks.
    QByteArray bytes = Contents(QString::fromStdString(copy));
    bytes.truncate(bytes.indexOf("\"Name 2\"") + 3);
    WriteFile(QString::fromStdString(copy), bytes);

    const kelvra::RecoveredSession recovered = kelvra::ReadRecoveryCopy(copy);
    QVERIFY(!recovered.ok);
    QCOMPARE(recovered.error.line, 1LL + bytes.count('\n'));
}

void TestRecoveryCopy::declinedCopyIsKeptWithoutReplacingAnything()
{
    QTemporaryDir dir;
    const std::string responses = dir.filePath("run.txt").toStdString();
    const std::string copy = kelvra::RecoveryCopyPath(responses);
    WriteFile(QString::fromStdString(copy), "the copy");

    std::tm when = {};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 12;
    when.tm_hour = 23;
    when.tm_min = 5;
    when.tm_sec = 9;
    when.tm_isdst = -1;
    const std::time_t written = std::mktime(&when);
    const QString dated = dir.filePath("run-recovered-20261212-230509.txt");
    QCOMPARE(QString::fromStdString(kelvra::KeptCopyPath(responses, written)), dated);

    // A name already taken (a copy kept the same second) is never replaced.
    WriteFile(dated, "kept before");
    const std::string kept = kelvra::KeptCopyPath(responses, written);
    QCOMPARE(QString::fromStdString(kept), dir.filePath("run-recovered-20261212-230509-2.txt"));
    QVERIFY(!kelvra::KeepRecoveryCopy(copy, dated.toStdString()).empty());
    QCOMPARE(Contents(dated), QByteArray("kept before"));

    QCOMPARE(QString::fromStdString(kelvra::KeepRecoveryCopy(copy, kept)), QString());
    QCOMPARE(Contents(QString::fromStdString(kept)), QByteArray("the copy"));
    QVERIFY(!QFile::exists(QString::fromStdString(copy)));
}

// The lock of a live session refuses every other holder; the system drops it
// when its process dies, however it dies.
void TestRecoveryCopy::lockRefusesASecondHolderUntilItsProcessDies()
{
    QTemporaryDir dir;
    const std::string responses = dir.filePath("run.txt").toStdString();

    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        SessionLock lock;
        const char status = lock.Acquire(responses) == SessionLock::Status::Acquired ? 'y' : 'n';
        if (::write(ready[1], &status, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char status = 0;
    QCOMPARE(::read(ready[0], &status, 1), ssize_t{1});
    ::close(ready[0]);
    QCOMPARE(status, 'y');

    SessionLock second;
    QCOMPARE(second.Acquire(responses), SessionLock::Status::HeldElsewhere);
    QVERIFY(!second.held());

    ::kill(child, SIGKILL);
    int waitStatus = 0;
    QCOMPARE(::waitpid(child, &waitStatus, 0), child);
    QCOMPARE(second.Acquire(responses), SessionLock::Status::Acquired);
    QVERIFY(second.held());
}

void TestRecoveryCopy::lockFileGoesAtANormalEnd()
{
    QTemporaryDir dir;
    const std::string responses = dir.filePath("run.txt").toStdString();
    SessionLock first;
    QCOMPARE(first.Acquire(responses), SessionLock::Status::Acquired);
    SessionLock other;
    QCOMPARE(other.Acquire(responses), SessionLock::Status::HeldElsewhere);
    QCOMPARE(Entries(dir.path()), QStringList{".run.txt.kelvra-lock"});

    first.Release();
    QCOMPARE(Entries(dir.path()), QStringList{});
    QCOMPARE(other.Acquire(responses), SessionLock::Status::Acquired);

    SessionLock inMissingFolder;
    QCOMPARE(inMissingFolder.Acquire(dir.filePath("gone/run.txt").toStdString()),
             SessionLock::Status::Failed);
    QCOMPARE(QString::fromStdString(inMissingFolder.error()),
             QString::fromLocal8Bit(std::strerror(ENOENT)));
}

// A link planted in place of a companion file (by anyone who can write to
// the folder) is left alone: its target is neither written nor created.
void TestRecoveryCopy::companionsAreNeverReachedThroughLinks_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("link to another file") << false;
    QTest::newRow("dangling link") << true;
}

void TestRecoveryCopy::companionsAreNeverReachedThroughLinks()
{
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    const std::string responses = dir.filePath("run.txt").toStdString();
    const QString target = dir.filePath("someone-elses.txt");
    if (!dangling)
        WriteFile(target, "not yours");
    for (const std::string &companion :
         {kelvra::RecoveryCopyPath(responses), kelvra::SessionLockPath(responses),
          kelvra::OriginPath(responses)})
        QCOMPARE(::symlink(target.toLocal8Bit().constData(), companion.c_str()), 0);

    Session session;
    SessionSetup setup;
    MakeSession(session, setup, 2, 2);
    const kelvra::SaveResult copied =
        kelvra::WriteRecoveryCopy(session, setup, ".", kelvra::RecoveryCopyPath(responses));
    QVERIFY(!copied.ok);
    QVERIFY2(copied.error.find("left alone") != std::string::npos, copied.error.c_str());
    SessionLock lock;
    QCOMPARE(lock.Acquire(responses), SessionLock::Status::Failed);
    // Said plainly, with the name: not the system's "Too many levels of
    // symbolic links".
    QVERIFY2(lock.error().find(kelvra::SessionLockPath(responses) + " is a symbolic link") == 0,
             lock.error().c_str());
    QVERIFY(!kelvra::WriteOrigin(kelvra::OriginPath(responses), kelvra::FileIdentity{}).empty());
    const kelvra::RecoveredSession read =
        kelvra::ReadRecoveryCopy(kelvra::RecoveryCopyPath(responses));
    QVERIFY(!read.ok);

    if (dangling)
        QVERIFY(!QFile::exists(target));
    else
        QCOMPARE(Contents(target), QByteArray("not yours"));
}

// A companion's name that is a second name of another file (a hard link
// planted there): the origin record is written anew and renamed into
// place, so the other file keeps its bytes; the lock is refused, saying why.
void TestRecoveryCopy::companionsAreNeverWrittenThroughHardLinks()
{
    QTemporaryDir dir;
    const std::string responses = dir.filePath("run.txt").toStdString();
    const QString other = dir.filePath("someone-elses.txt");
    WriteFile(other, "not yours");
    const std::string origin = kelvra::OriginPath(responses);
    QCOMPARE(::link(other.toLocal8Bit().constData(), origin.c_str()), 0);
    QCOMPARE(::link(other.toLocal8Bit().constData(), kelvra::SessionLockPath(responses).c_str()),
             0);

    kelvra::FileIdentity identity;
    identity.exists = true;
    identity.size = 42;
    QCOMPARE(kelvra::WriteOrigin(origin, identity), std::string());
    QCOMPARE(kelvra::ReadOrigin(origin), std::optional<kelvra::FileIdentity>(identity));
    SessionLock lock;
    QCOMPARE(lock.Acquire(responses), SessionLock::Status::Failed);
    QVERIFY2(lock.error().find("hard link") != std::string::npos, lock.error().c_str());
    QCOMPARE(Contents(other), QByteArray("not yours"));
}

// A link to the file, a path through a linked folder and a hard link name
// the same file, so they meet the same lock.
void TestRecoveryCopy::everyAliasMeetsTheSameLock()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const std::string real = dir.filePath("real/run.txt").toStdString();
    WriteFile(QString::fromStdString(real), "responses");
    const std::string viaLink = dir.filePath("alias.txt").toStdString();
    QCOMPARE(::symlink(real.c_str(), viaLink.c_str()), 0);
    QCOMPARE(::symlink(dir.filePath("real").toLocal8Bit().constData(),
                       dir.filePath("linked").toLocal8Bit().constData()),
             0);
    const std::string viaFolder = dir.filePath("linked/run.txt").toStdString();

    const std::string canonical = kelvra::CanonicalName(real);
    QCOMPARE(kelvra::CanonicalName(viaLink), canonical);
    QCOMPARE(kelvra::CanonicalName(viaFolder), canonical);
    SessionLock first;
    QCOMPARE(first.Acquire(kelvra::CanonicalName(viaLink)), SessionLock::Status::Acquired);
    SessionLock second;
    QCOMPARE(second.Acquire(kelvra::CanonicalName(viaFolder)), SessionLock::Status::HeldElsewhere);

    // Another name of the same file in another folder: the file itself is
    // locked too.
    const std::string hardLink = dir.filePath("other-name.txt").toStdString();
    QCOMPARE(::link(real.c_str(), hardLink.c_str()), 0);
    SessionLock third;
    QCOMPARE(third.Acquire(kelvra::CanonicalName(hardLink)), SessionLock::Status::HeldElsewhere);
    QVERIFY(!QFile::exists(QString::fromStdString(kelvra::SessionLockPath(hardLink))));
    first.Release();
    QCOMPARE(third.Acquire(kelvra::CanonicalName(hardLink)), SessionLock::Status::Acquired);
}

// Names close to the folder's limit: the search for a kept copy's name ends
// (every name too long is "unknown", never "taken"), and a name that leaves
// no room for the companions is refused before any session starts on it.
void TestRecoveryCopy::longNamesNeitherHangNorGoUncopied()
{
    QTemporaryDir dir;
    const std::string longest = dir.filePath(QString(225, 'n') + ".txt").toStdString();
    const std::string fits = dir.filePath(QString(221, 'n') + ".txt").toStdString();
    QVERIFY(!kelvra::CompanionNamesProblem(longest).Empty());
    QVERIFY(kelvra::CompanionNamesProblem(fits).Empty());

    // 234 bytes (a copy left by a program that did not check): the dated
    // name would exceed the limit, so the name before it is shortened; the
    // copy is kept all the same, under a name that says what it is.
    const std::string tooLong = dir.filePath(QString(230, 'n') + ".txt").toStdString();
    const std::time_t written = std::time(nullptr);
    const std::string kept = kelvra::KeptCopyPath(tooLong, written);
    const std::string keptName = kelvra::NameOf(kept);
    QVERIFY2(keptName.size() == 255 && keptName.find("-recovered-") != std::string::npos &&
                 keptName.ends_with(".txt"),
             keptName.c_str());
    QVERIFY(!kelvra::KeptCopyPath(fits, std::time(nullptr)).empty());
    WriteFile(QString::fromStdString(kept), "taken");
    const std::string next = kelvra::NameOf(kelvra::KeptCopyPath(tooLong, written));
    QVERIFY2(next.size() <= 255 && next.ends_with("-2.txt"), next.c_str());
}

// A file rewritten in place with its size and modification time put back
// still tells: the content is part of its identity.
void TestRecoveryCopy::identityTellsARewrittenFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("run.txt");
    QVERIFY(!kelvra::IdentifyFile(path.toStdString())->exists);
    WriteFile(path, "answers 1 2 3");
    const auto before = kelvra::IdentifyFile(path.toStdString());
    QVERIFY(before && before->exists);
    QCOMPARE(kelvra::IdentifyFile(path.toStdString()), before);

    struct stat info = {};
    QCOMPARE(::stat(path.toLocal8Bit().constData(), &info), 0);
    WriteFile(path, "answers 3 2 1");
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0), 0);
    const auto after = kelvra::IdentifyFile(path.toStdString());
    QCOMPARE(after->size, before->size);
    QCOMPARE(after->modifiedNs, before->modifiedNs);
    QVERIFY(!(*after == *before));

    const std::string origin = kelvra::OriginPath(path.toStdString());
    QCOMPARE(kelvra::WriteOrigin(origin, *before), std::string());
    QCOMPARE(kelvra::ReadOrigin(origin), before);
}

// Reading a response file identifies it on the way exactly as IdentifyFile
// does: the origin a session records then matches the file later, and a
// file changed after it does not.
void TestRecoveryCopy::readingIdentifiesTheFile()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("run.txt").toStdString();
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = "300";
    setup.cars = "7";
    setup.fileName = path;
    kelvra::SessionBuilder build(session);
    build.begin(setup);
    build.answer(300, 7, 6, 4);
    QVERIFY(kelvra::SaveResponses(session, setup, ".").ok);

    QVERIFY(!kelvra::ReadResponseFile(path).contents.identity.has_value());
    const kelvra::ReadResult read = kelvra::ReadResponseFile(path, kelvra::Identify::Yes);
    QVERIFY(read.ok);
    QVERIFY(read.contents.identity.has_value());
    QCOMPARE(read.contents.identity, kelvra::IdentifyFile(path));

    build.answer(1, 1, 1, 2);
    QVERIFY(kelvra::SaveResponses(session, setup, ".").ok);
    QVERIFY(!(read.contents.identity == kelvra::IdentifyFile(path)));
    QVERIFY(!kelvra::ReadResponseBytes("").contents.identity.has_value());
}

// The same bytes give the same hash however they arrive; a change of one
// byte anywhere, or one byte more, gives another.
void TestRecoveryCopy::contentHashIgnoresCuts()
{
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += static_cast<char>(i * 37 % 251);
    auto hashOf = [](std::string_view text, std::size_t piece) {
        kelvra::ContentHash hash;
        for (std::size_t at = 0; at < text.size(); at += piece)
            hash.Add(text.substr(at, piece));
        return hash.Value();
    };
    const std::uint64_t whole = hashOf(bytes, bytes.size());
    // The value itself never changes: origins recorded by earlier runs hold it.
    QCOMPARE(whole, std::uint64_t(0xad05e3f4cd5ae4ceULL));
    for (const std::size_t piece : {1, 7, 31, 32, 33, 64, 999})
        QCOMPARE(hashOf(bytes, piece), whole);
    for (const std::size_t at : {0, 31, 32, 500, 998, 999}) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        QVERIFY2(hashOf(changed, 64) != whole, qPrintable(QString::number(at)));
    }
    QVERIFY(hashOf(bytes + '\0', 64) != whole);
    QVERIFY(hashOf(bytes.substr(0, 999), 64) != whole);
}

// Temporaries a killed save left behind go at the next start; a fresh one,
// or one a live save holds, stays.
void TestRecoveryCopy::staleTemporariesGoLiveOnesStay()
{
    QTemporaryDir dir;
    auto make = [&](const char *name, bool old) {
        const QString path = dir.filePath(QLatin1String(name));
        WriteFile(path, "partial");
        if (old) {
            const struct timespec times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
            ::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0);
        }
        return path;
    };
    make(".kelvra-save-stale1", true);
    const QString held = make(".kelvra-save-held12", true);
    make(".kelvra-save-fresh1", false);
    make("other-old-file.txt", true);
    const int fd = ::open(held.toLocal8Bit().constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX), 0);

    QCOMPARE(kelvra::RemoveStaleTemporaries(dir.path().toStdString()), 1);
    ::close(fd);
    QCOMPARE(Entries(dir.path()),
             (QStringList{".kelvra-save-fresh1", ".kelvra-save-held12", "other-old-file.txt"}));
}

namespace {

// What the window records for a cell of the session as it stands.
kelvra::CellRecord RecordOf(const Session &session, int s, int c)
{
    kelvra::CellRecord record;
    record.subject = s;
    record.car = c;
    for (int k = 1; k <= 6; ++k)
        record.answers[std::size_t(k - 1)] = session.answers(s, c, k);
    record.name = session.subjName(s);
    record.surname = session.subjSurname(s);
    record.job = session.subjJob(s);
    record.age = session.subjAge(s);
    record.carName = session.carName(c);
    return record;
}

// The session a recovery gives, saved: what Exit would write.
QByteArray SavedRecovery(const std::string &copy, const std::string &journal,
                         const SessionSetup &setup, const QString &as)
{
    kelvra::RecoveredSession recovered = kelvra::ReadRecoveryCopy(copy, journal);
    if (!recovered.ok)
        return "<unreadable>";
    Session session;
    SessionSetup again = setup;
    again.subjects = std::to_string(recovered.contents.subjects);
    again.cars = std::to_string(recovered.contents.cars);
    again.fileName = as.toStdString();
    session.Begin(again);
    const kelvra::MergedCounts counts{recovered.contents.subjects, recovered.contents.cars};
    kelvra::ApplyResponseFile(session, std::move(recovered.contents), counts);
    if (!kelvra::SaveResponses(session, again, ".").ok)
        return "<not saved>";
    return Contents(as);
}

} // namespace

// Random changes after the snapshot, each recorded as the window records it:
// the snapshot with the journal replayed saves exactly as the session does.
void TestRecoveryCopy::journalReplaysEveryChangeOverTheSnapshot()
{
    QTemporaryDir dir;
    Session session;
    SessionSetup setup;
    MakeSession(session, setup, 3, 5);
    const std::string responses = dir.filePath("run.txt").toStdString();
    const std::string copy = kelvra::RecoveryCopyPath(responses);
    const std::string journal = kelvra::JournalPath(responses);
    QVERIFY(kelvra::WriteRecoveryCopy(session, setup, ".", copy).ok);

    std::string lines = kelvra::JournalHeader(5, 3);
    unsigned random = 12345;
    auto next = [&random](unsigned range) {
        random = random * 1103515245u + 12345u;
        return (random >> 16) % range;
    };
    for (std::uint64_t change = 1; change <= 300; ++change) {
        const int s = int(next(5)) + 1;
        const int c = int(next(3)) + 1;
        kelvra::SessionBuilder(session).answer(s, c, int(next(6)) + 1, int(next(6)));
        if (change % 7 == 0)
            kelvra::SessionBuilder(session).subjName(s, "Zoë " + std::to_string(change));
        if (change % 11 == 0)
            kelvra::SessionBuilder(session).carName(
                c, change % 2 ? "" : "Coupé " + std::to_string(change));
        lines += kelvra::EncodeRecord(change, RecordOf(session, s, c));
    }
    WriteFile(QString::fromStdString(journal), QByteArray::fromStdString(lines));

    setup.fileName = dir.filePath("expected.txt").toStdString();
    QVERIFY(kelvra::SaveResponses(session, setup, ".").ok);
    QCOMPARE(SavedRecovery(copy, journal, setup, dir.filePath("recovered.txt")),
             Contents(dir.filePath("expected.txt")));
    // Each change costs a line of a few dozen bytes, whatever the session.
    QVERIFY(lines.size() / 300 < 200);
}

void TestRecoveryCopy::journalStopsAtTheFirstLineThatDoesNotCheck_data()
{
    QTest::addColumn<QByteArray>("damage"); // what happens to the journal's last line
    QTest::addColumn<int>("applied");
    QTest::newRow("torn last line") << QByteArray("torn") << 2;
    QTest::newRow("altered byte") << QByteArray("altered") << 2;
    QTest::newRow("line out of sequence") << QByteArray("repeated") << 3;
    QTest::newRow("intact") << QByteArray() << 3;
}

void TestRecoveryCopy::journalStopsAtTheFirstLineThatDoesNotCheck()
{
    QFETCH(QByteArray, damage);
    QFETCH(int, applied);
    QTemporaryDir dir;
    Session session;
    SessionSetup setup;
    MakeSession(session, setup, 2, 2);
    const std::string copy = dir.filePath("copy").toStdString();
    QVERIFY(kelvra::WriteRecoveryCopy(session, setup, ".", copy).ok);

    QByteArray lines = QByteArray::fromStdString(kelvra::JournalHeader(2, 2));
    for (int change = 1; change <= 3; ++change) {
        kelvra::SessionBuilder(session).answer(1, 1, change, 5);
        lines += QByteArray::fromStdString(kelvra::EncodeRecord(change, RecordOf(session, 1, 1)));
    }
    if (damage == "torn")
        lines.chop(5);
    else if (damage == "altered")
        lines[lines.size() - 30] = lines[lines.size() - 30] == 'a' ? 'b' : 'a';
    else if (damage == "repeated")
        lines += QByteArray::fromStdString(kelvra::EncodeRecord(3, RecordOf(session, 1, 1)));
    const QString journal = dir.filePath("journal");
    WriteFile(journal, lines);

    const kelvra::RecoveredSession recovered =
        kelvra::ReadRecoveryCopy(copy, journal.toStdString());
    QVERIFY(recovered.ok);
    QCOMPARE(recovered.journalLines, static_cast<long long>(applied));
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(recovered.contents.answer(1, 1, k) == 5, k <= applied);
}

namespace {

constexpr int kChangeSubjects = 40;
constexpr int kChangeCars = 3;
constexpr qsizetype kShifts = 160; // longer than any line of a run but the padded one

// Change number `change` (from 2) of a run: an answer and, now and then, a
// subject's detail or a car's name, recorded as the window records it.
// Subjects 9 and 40 are left to the padding.
kelvra::CellRecord Change(Session &session, int change)
{
    const int s = 10 + (change * 7) % 30;
    const int c = 1 + change % kChangeCars;
    kelvra::SessionBuilder(session).answer(s, c, 1 + change % 6, change % 6);
    if (change % 5 == 0)
        kelvra::SessionBuilder(session).subjJob(s, "Job " + std::to_string(change));
    if (change % 13 == 0)
        kelvra::SessionBuilder(session).carName(c, change % 2 ? ""
                                                              : "Coupé " + std::to_string(change));
    return RecordOf(session, s, c);
}

// The first change of a run names subject 9 or 40 with `padding` / 2 bytes:
// each byte more moves every later line by one.
kelvra::CellRecord PaddingChange(Session &session, std::size_t padding)
{
    const int s = padding % 2 ? 40 : 9;
    kelvra::SessionBuilder(session).subjName(s, std::string(padding / 2, 'x'));
    return RecordOf(session, s, 1);
}

// The snapshot of a session, a journal of `changes` changes over it (the
// first one padded), and what the session saves after the first `kept`.
struct ChangeRun
{
    std::string copy;
    std::string journal; // its bytes
    QByteArray expected;
};

ChangeRun RunOfChanges(const QTemporaryDir &dir, SessionSetup &setup, std::size_t padding,
                       int changes, int kept)
{
    ChangeRun run;
    Session session;
    MakeSession(session, setup, kChangeCars, kChangeSubjects);
    run.copy = dir.filePath("copy").toStdString();
    if (!kelvra::WriteRecoveryCopy(session, setup, ".", run.copy).ok)
        return run;
    run.journal = kelvra::JournalHeader(kChangeSubjects, kChangeCars);
    for (int change = 1; change <= changes; ++change) {
        run.journal += kelvra::EncodeRecord(std::uint64_t(change),
                                            change == 1 ? PaddingChange(session, padding)
                                                        : Change(session, change));
        if (change == kept) {
            setup.fileName = dir.filePath("expected.txt").toStdString();
            if (kelvra::SaveResponses(session, setup, ".").ok)
                run.expected = Contents(dir.filePath("expected.txt"));
        }
    }
    return run;
}

} // namespace

// The journal is read a block at a time: a line must replay the same wherever
// a block ends in it, whatever its length, and one cut by the end of the file
// after a block's edge is still torn.
void TestRecoveryCopy::journalLinesAreReadWhereverTheBlocksEnd_data()
{
    QTest::addColumn<qsizetype>("padding");
    QTest::addColumn<qsizetype>("cutAt"); // where the file ends, 0 for whole
    // Every place in a line for the first block's edge.
    for (qsizetype padding = 0; padding < kShifts; ++padding)
        QTest::addRow("moved by %d", int(padding)) << padding << qsizetype(0);
    QTest::newRow("line longer than two blocks")
        << qsizetype(2 * kelvra::kJournalBlockSize + 1) << qsizetype(0);
    for (qsizetype past = 1; past < 4; ++past)
        QTest::addRow("torn %d bytes past the edge", int(past))
            << qsizetype(40) << qsizetype(kelvra::kJournalBlockSize) + past;
}

void TestRecoveryCopy::journalLinesAreReadWhereverTheBlocksEnd()
{
    QFETCH(qsizetype, padding);
    QFETCH(qsizetype, cutAt);
    constexpr int kChanges = 3000; // over a block
    QTemporaryDir dir;
    SessionSetup setup;
    // Where the file is cut, the lines before the cut are kept.
    int kept = kChanges;
    if (cutAt > 0) {
        ChangeRun whole = RunOfChanges(dir, setup, std::size_t(padding), kChanges, kChanges);
        QVERIFY(std::size_t(cutAt) < whole.journal.size());
        QVERIFY(whole.journal[std::size_t(cutAt) - 1] != '\n');
        kept = int(std::count(whole.journal.begin(), whole.journal.begin() + cutAt, '\n')) - 1;
    }
    ChangeRun run = RunOfChanges(dir, setup, std::size_t(padding), kChanges, kept);
    QVERIFY(run.journal.size() > kelvra::kJournalBlockSize + 1000);
    for (std::size_t start = run.journal.find('\n') + 1, line = 1; start < run.journal.size();
         ++line) {
        const std::size_t end = run.journal.find('\n', start);
        QVERIFY(line == 1 || qsizetype(end - start) < kShifts);
        start = end + 1;
    }
    if (cutAt > 0)
        run.journal.resize(std::size_t(cutAt));
    const QString journal = dir.filePath("journal");
    WriteFile(journal, QByteArray::fromStdString(run.journal));

    const kelvra::RecoveredSession recovered =
        kelvra::ReadRecoveryCopy(run.copy, journal.toStdString());
    QCOMPARE(recovered.journalLines, static_cast<long long>(kept));
    QCOMPARE(SavedRecovery(run.copy, journal.toStdString(), setup, dir.filePath("recovered.txt")),
             run.expected);
}

// A line that does not check ends the replay there, wherever it stands: the
// lines before it are replayed, none after it, good as they may be.
void TestRecoveryCopy::journalStopsAtABadLineInsideTheFile_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<int>("line"); // the damaged line, from 1
    for (const int line : {1, 2, 4, 5, 31, 32, 33, 64, 65, 150}) {
        QTest::addRow("checksum of line %d", line) << QByteArray("checksum") << line;
        QTest::addRow("text of line %d", line) << QByteArray("text") << line;
        QTest::addRow("sequence of line %d", line) << QByteArray("sequence") << line;
    }
    QTest::newRow("blank doubled in line 40") << QByteArray("blank") << 40;
    QTest::newRow("subject beyond the session in line 40") << QByteArray("subject") << 40;
    QTest::newRow("empty line 40") << QByteArray("empty") << 40;
}

void TestRecoveryCopy::journalStopsAtABadLineInsideTheFile()
{
    QFETCH(QByteArray, damage);
    QFETCH(int, line);
    constexpr int kChanges = 200;
    QTemporaryDir dir;
    SessionSetup setup;
    ChangeRun run = RunOfChanges(dir, setup, 0, kChanges, line - 1);
    if (line == 1) { // the snapshot as it was
        Session session;
        MakeSession(session, setup, kChangeCars, kChangeSubjects);
        setup.fileName = dir.filePath("expected.txt").toStdString();
        QVERIFY(kelvra::SaveResponses(session, setup, ".").ok);
        run.expected = Contents(dir.filePath("expected.txt"));
    }
    // The damaged line's first and last bytes in the journal.
    std::size_t start = run.journal.find('\n') + 1;
    for (int n = 1; n < line; ++n)
        start = run.journal.find('\n', start) + 1;
    const std::size_t end = run.journal.find('\n', start);
    std::string &j = run.journal;
    if (damage == "checksum")
        j[end - 1] = j[end - 1] == '0' ? '1' : '0';
    else if (damage == "text") // a byte of the car's name, which the checksum covers
        j[j.rfind(' ', end) - 1] = j[j.rfind(' ', end) - 1] == '0' ? '1' : '0';
    else if (damage == "sequence")
        j.replace(start, j.find(' ', start) - start, std::to_string(line + 1));
    else if (damage == "blank")
        j.insert(j.find(' ', start), " ");
    else if (damage == "subject") {
        kelvra::CellRecord record;
        record.subject = kChangeSubjects + 1;
        record.car = 1;
        j.replace(start, end + 1 - start, kelvra::EncodeRecord(std::uint64_t(line), record));
    } else if (damage == "empty")
        j.erase(start, end - start);
    const QString journal = dir.filePath("journal");
    WriteFile(journal, QByteArray::fromStdString(j));

    const kelvra::RecoveredSession recovered =
        kelvra::ReadRecoveryCopy(run.copy, journal.toStdString());
    QCOMPARE(recovered.journalLines, static_cast<long long>(line - 1));
    QCOMPARE(SavedRecovery(run.copy, journal.toStdString(), setup, dir.filePath("recovered.txt")),
             run.expected);
}

// A journal that ends in a gigabyte without a line end (a damaged disk, a
// file grown by hand) replays its whole lines in a few megabytes of memory:
// in a child process whose address space allows the program no more than
// that, the replay still returns.
void TestRecoveryCopy::hugeTailReplaysInLittleMemory()
{
    constexpr int kChanges = 50;
    QTemporaryDir dir;
    SessionSetup setup;
    const ChangeRun run = RunOfChanges(dir, setup, 0, kChanges, kChanges);
    const QString journal = dir.filePath("journal");
    WriteFile(journal, QByteArray::fromStdString(run.journal));
    QCOMPARE(::truncate(journal.toLocal8Bit().constData(), 1LL << 30), 0); // a hole reads as NULs

#if defined(__SANITIZE_THREAD__)
    // Its runtime stops the forked child as soon as the replay starts its
    // reading thread ("dup thread with used id"), a limit of its own with
    // threads in a forked child. The replay's threads are checked for races
    // by the other replays, which run in this process.
    QSKIP("not under ThreadSanitizer: a thread started in a forked child");
#endif
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        long pages = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlimit limit = {rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (64u << 20),
                              RLIM_INFINITY};
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(2);
        // Never back into the test runner: the child ends here whatever
        // happens.
        try {
            const kelvra::RecoveredSession recovered =
                kelvra::ReadRecoveryCopy(run.copy, journal.toStdString());
            ::_exit(recovered.ok && recovered.journalLines == kChanges ? 0 : 1);
        } catch (...) {
            ::_exit(3);
        }
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the replay died");
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestRecoveryCopy::journalReplaysOnlyOverItsOwnSession_data()
{
    QTest::addColumn<QByteArray>("copySession"); // empty: a copy that names none
    QTest::addColumn<QByteArray>("journalSession");
    QTest::addColumn<bool>("replayed");
    QTest::newRow("its own session") << QByteArray("a1") << QByteArray("a1") << true;
    QTest::newRow("another session") << QByteArray("b2") << QByteArray("a1") << false;
    QTest::newRow("over a copy that names none") << QByteArray() << QByteArray("a1") << false;
    QTest::newRow("naming none over a named copy") << QByteArray("a1") << QByteArray() << false;
    QTest::newRow("older files, neither names one") << QByteArray() << QByteArray() << true;
}

// A copy names the session that wrote it on a line of its own after the
// response file's content; a journal replays only over its own session's
// copy. Kept, the copy loses that line and is a response file again.
void TestRecoveryCopy::journalReplaysOnlyOverItsOwnSession()
{
    QFETCH(QByteArray, copySession);
    QFETCH(QByteArray, journalSession);
    QFETCH(bool, replayed);
    QTemporaryDir dir;
    Session session;
    SessionSetup setup;
    MakeSession(session, setup, 2, 2);
    const std::string responses = dir.filePath("run.txt").toStdString();
    const std::string copy = kelvra::RecoveryCopyPath(responses);
    QVERIFY(kelvra::WriteRecoveryCopy(session, setup, ".", copy, {}, copySession.toStdString()).ok);
    kelvra::SessionBuilder(session).answer(2, 2, 6, 4);
    const std::string journal = kelvra::JournalPath(responses);
    WriteFile(QString::fromStdString(journal),
              QByteArray::fromStdString(kelvra::JournalHeader(2, 2, journalSession.toStdString()) +
                                        kelvra::EncodeRecord(1, RecordOf(session, 2, 2))));

    const kelvra::RecoveredSession recovered = kelvra::ReadRecoveryCopy(copy, journal);
    QVERIFY(recovered.ok);
    QCOMPARE(recovered.journalLines, replayed ? 1LL : 0LL);
    QCOMPARE(recovered.journalForeign, !replayed);
    QCOMPARE(recovered.contents.answer(2, 2, 6) == 4, replayed);

    // Declined: the copy is kept as a response file, the journal beside it.
    const std::string kept = dir.filePath("kept.txt").toStdString();
    QCOMPARE(kelvra::KeepRecovery(recovered, copy, journal, kept), std::string());
    QVERIFY(kelvra::ReadResponseFile(kept).ok);
    QVERIFY(!QFile::exists(QString::fromStdString(journal)));
    QCOMPARE(QFile::exists(QString::fromStdString(kelvra::KeptJournalPath(kept))), !replayed);
}

QTEST_APPLESS_MAIN(TestRecoveryCopy)
#include "tst_recoverycopy.moc"
