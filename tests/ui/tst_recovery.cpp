#include "app/sessionflow.h"
#include "model/session.h"
#include "responsefile/companions.h"
#include "responsefile/recoverycopy.h"
#include "responsefile/responsereader.h"
#include "responsefile/sessionlock.h"
#include "support/controls.h"
#include "support/filebytes.h"
#include "support/program.h"
#include "support/scripteddialogs.h"
#include "support/workingfolder.h"
#include "tests/support/sessionbuilder.h"
#include "ui/identify/identificationwindow.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/start/recoverycopier.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using Answer = DialogService::Answer;
Q_DECLARE_METATYPE(QList<Answer>)

namespace {

const QString kExit = QStringLiteral(" Exit ?");
const QString kCopy = QStringLiteral(".run.txt.kelvra-recovery");
const QString kLock = QStringLiteral(".run.txt.kelvra-lock");
const QString kOrigin = QStringLiteral(".run.txt.kelvra-origin");
const QString kDiscarded = QStringLiteral(".run.txt.kelvra-discarded");
const QString kJournal = QStringLiteral(".run.txt.kelvra-journal");

QStringList entries(const QString &folder = QStringLiteral("."))
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A copy as a session that died would have left: three subjects of two cars,
// subject 2's car 1 complete.
QByteArray leftCopy()
{
    kelvra::Session session;
    kelvra::SessionBuilder build(session);
    build.begin(3, 2);
    build.carName(1, "Saloon");
    build.carName(2, "Estate");
    build.subjName(2, "Ada");
    build.subjAge(2, "41");
    for (int k = 1; k <= 6; ++k)
        build.answer(2, 1, k, 1 + k % 5);
    kelvra::SessionSetup setup;
    setup.site = "Hall 7";
    setup.date = "11-30-2026";
    const std::string path = QDir::current().filePath(kCopy).toStdString();
    if (!kelvra::WriteRecoveryCopy(session, setup, ".", path).ok)
        qFatal("cannot write the copy");
    return readFile(kCopy);
}

// The recovery copy of run.txt with its journal replayed, as a recovery
// would read it, or an empty result.
kelvra::ResponseFileContents copyContents()
{
    kelvra::RecoveredSession read =
        kelvra::ReadRecoveryCopy(kCopy.toStdString(), kJournal.toStdString());
    return read.ok ? std::move(read.contents) : kelvra::ResponseFileContents{};
}

std::string copiedName(int s)
{
    const kelvra::ResponseFileContents copy = copyContents();
    return s < static_cast<int>(copy.subjName.size()) ? copy.subjName[s] : std::string();
}

void setWritten(const QString &path, const QDateTime &when)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) ||
        !file.setFileTime(when, QFileDevice::FileModificationTime))
        qFatal("cannot date %s", qPrintable(path));
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void whatTheWindowShowsIsCopiedAndANormalEndRemovesIt_data();
    void whatTheWindowShowsIsCopiedAndANormalEndRemovesIt();
    void failedSaveKeepsTheCopy();
    void failingCopiesAreToldOnceInTheTitle();
    void removedFolderIsToldInTheTitle();
    void failedJournalLineNeverEndsTheRecovery_data();
    void failedJournalLineNeverEndsTheRecovery();
    void copyLeftBehindIsOffered_data();
    void copyLeftBehindIsOffered();
    void discardedSessionIsOfferedBack_data();
    void discardedSessionIsOfferedBack();
    void copyOlderThanTheFileNeverReplacesItByDefault_data();
    void copyOlderThanTheFileNeverReplacesItByDefault();
    void otherFileOfALiveSessionIsRefusedAtSaving();
    void fileIsKnownByItsContent_data();
    void fileIsKnownByItsContent();
    void failedOriginRecordIsTold();
    void unreadableCopyIsReportedAndKept();
    void journalOfAnotherSnapshotIsNeverReplayed();
    void journalOfAnUnreadableCopyIsKeptUnderALongName();
    void fileOfALiveSessionIsRefused();

private:
    std::unique_ptr<WorkingFolder> dir_;
};

void TestRecovery::init()
{
    dir_ = std::make_unique<WorkingFolder>();
    QVERIFY(dir_->isValid());
}

void TestRecovery::cleanup()
{
    dir_.reset();
}

void TestRecovery::whatTheWindowShowsIsCopiedAndANormalEndRemovesIt_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("saved") << true;
    QTest::newRow("left without saving") << false;
}

// Answers given on screen and a name typed but never stored reach the copy;
// the end of the session leaves neither the copy nor the lock behind.
void TestRecovery::whatTheWindowShowsIsCopiedAndANormalEndRemovesIt()
{
    QFETCH(bool, save);
    Program program;
    QuestionnaireWindow *response = program.begin("2", "2", QStringLiteral("run.txt"));
    QVERIFY(response);
    // The session starts with a snapshot, then a journal follows it.
    QTRY_COMPARE(entries(), (QStringList{kJournal, kLock, kOrigin, kCopy}));
    const QByteArray snapshot = readFile(kCopy);

    for (int k = 1; k <= 6; ++k)
        response->criterionRow(k)->option(k % 5 + 1)->click();
    child<QPushButton>(response, "Successivo")->click();
    response->criterionRow(3)->option(4)->click();
    auto *nome = child<QLineEdit>(response, "Nome");
    nome->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nome, QStringLiteral("Ada"));

    QTRY_COMPARE(copiedName(1), std::string("Ada"));
    const kelvra::ResponseFileContents copy = copyContents();
    QCOMPARE(copy.subjects, 2);
    QCOMPARE(copy.cars, 2);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(copy.answer(1, 1, k), std::int16_t(k % 5 + 1));
    QCOMPARE(copy.answer(1, 2, 3), std::int16_t(4));
    QCOMPARE(copy.answer(1, 2, 4), std::int16_t(0));
    QVERIFY(!QFile::exists("run.txt"));
    // Each change cost a journal line, not a new snapshot.
    QCOMPARE(readFile(kCopy), snapshot);
    QVERIFY(readFile(kJournal).count('\n') >= 9);

    // Incomplete: not saved without the operator's word.
    program.dialogs.answers << (save ? Answer::Yes : Answer::No);
    if (!save)
        program.dialogs.answers << Answer::Yes; // " Exit ?"
    else
        program.dialogs.answers << Answer::No; // no other session
    QTest::mouseClick(child<QPushButton>(response, "Fine"), Qt::LeftButton);
    QTRY_VERIFY(!program.flow.response());
    // Left without saving, the session is kept as the file's discarded one.
    QCOMPARE(entries(), save ? QStringList{"run.txt"} : QStringList{kDiscarded});
    if (!save) {
        const kelvra::ReadResult kept = kelvra::ReadResponseFile(kDiscarded.toStdString());
        QVERIFY(kept.ok);
        QCOMPARE(kept.contents.answer(1, 2, 3), std::int16_t(4));
    }
}

void TestRecovery::failedSaveKeepsTheCopy()
{
    Program program;
    QuestionnaireWindow *response = program.begin("1", "1", QStringLiteral("run.txt"));
    QVERIFY(response);
    response->criterionRow(1)->option(2)->click();
    QTRY_VERIFY(QFile::exists(kCopy));
    const QByteArray copied = readFile(kCopy);

    // The response file's name is taken by a folder: the save fails, and the
    // operator declines another file.
    QVERIFY(QDir().mkdir("run.txt"));
    program.dialogs.answers << Answer::Yes << Answer::No;
    QTest::mouseClick(child<QPushButton>(response, "Fine"), Qt::LeftButton);
    QCOMPARE(program.dialogs.questions.size(), 2);
    QCOMPARE(program.flow.response(), response);
    QVERIFY(response->isVisible());
    QCOMPARE(readFile(kCopy), copied);
    QVERIFY(QFile::exists(kLock));
}

void TestRecovery::failingCopiesAreToldOnceInTheTitle()
{
    QVERIFY(QDir().mkdir("data"));
    Program program;
    QuestionnaireWindow *response = program.begin("1", "2", QStringLiteral("data/run.txt"));
    QVERIFY(response);
    RecoveryCopier *copier = response->recovery();
    QVERIFY(copier);
    QSignalSpy failures(copier, &RecoveryCopier::failureChanged);
    QSignalSpy copies(copier, &RecoveryCopier::copied);

    QVERIFY(QDir("data").removeRecursively());
    response->criterionRow(1)->option(2)->click();
    QTRY_COMPARE(failures.size(), 1);
    const QString title = response->windowTitle();
    QVERIFY2(title.startsWith(QStringLiteral("Questionnaires - recovery copy not written: ")) &&
                 title.contains(QStringLiteral("does not exist")),
             qPrintable(title));
    // More changes that fail add nothing: no box, no second report.
    child<QPushButton>(response, "Successivo")->click();
    response->criterionRow(2)->option(3)->click();
    QTest::qWait(3 * RecoveryCopier::kDelayMs);
    QCOMPARE(failures.size(), 1);
    QVERIFY(program.dialogs.messages.isEmpty());
    QVERIFY(program.dialogs.questions.isEmpty());

    // The folder is back: the next copy clears the title.
    QVERIFY(QDir().mkdir("data"));
    response->criterionRow(3)->option(4)->click();
    QTRY_COMPARE(copies.size(), 1);
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures.last().first().toString(), QString());
    QCOMPARE(response->windowTitle(), QStringLiteral("Questionnaires"));
    QCOMPARE(QFileInfo::exists("data/" + kCopy), true);
    // The title clears only when a recovery would hold every answer, those
    // given while nothing could be written too.
    const kelvra::RecoveredSession read = kelvra::ReadRecoveryCopy(
        ("data/" + kCopy).toStdString(), ("data/" + kJournal).toStdString());
    QVERIFY(read.ok);
    QCOMPARE(read.contents.answer(1, 1, 1), std::int16_t(2));
    QCOMPARE(read.contents.answer(1, 2, 2), std::int16_t(3));
    QCOMPARE(read.contents.answer(1, 2, 3), std::int16_t(4));
}

// The folder goes while the session runs, after its snapshot and journal
// were written: the journal's lines would go on to a file no recovery finds,
// so the next sync notices and the title says so until a new snapshot is
// written into the folder made again.
void TestRecovery::removedFolderIsToldInTheTitle()
{
    QVERIFY(QDir().mkdir("data"));
    Program program;
    QuestionnaireWindow *response = program.begin("1", "2", QStringLiteral("data/run.txt"));
    QVERIFY(response);
    QSignalSpy failures(response->recovery(), &RecoveryCopier::failureChanged);
    QTRY_VERIFY(QFile::exists("data/" + kJournal));

    QVERIFY(QDir("data").removeRecursively());
    response->criterionRow(1)->option(2)->click();
    QTRY_COMPARE(failures.size(), 1);
    const QString title = response->windowTitle();
    QVERIFY2(title.startsWith(QStringLiteral("Questionnaires - recovery copy not written: ")) &&
                 title.contains(QStringLiteral("data")) && title.contains("removed"),
             qPrintable(title));

    QVERIFY(QDir().mkdir("data"));
    QTRY_COMPARE_WITH_TIMEOUT(response->windowTitle(), QStringLiteral("Questionnaires"), 20000);
    auto copied = [] {
        const kelvra::RecoveredSession read = kelvra::ReadRecoveryCopy(
            ("data/" + kCopy).toStdString(), ("data/" + kJournal).toStdString());
        return read.ok ? read.contents.answer(1, 1, 1) : std::int16_t(-1);
    };
    QTRY_COMPARE(copied(), std::int16_t(2));
}

void TestRecovery::failedJournalLineNeverEndsTheRecovery_data()
{
    QTest::addColumn<int>("room"); // bytes the journal may still grow by when writing fails
    QTest::newRow("nothing written") << 0;
    QTest::newRow("half a line written") << 20;
}

// A journal line that cannot be written (a full disk, here a file size
// limit) is taken back whole, and recovery is restored by a new snapshot once
// writing works again: the copy then replays to every answer given, those
// given while writing failed and after it too, and only then does the title
// clear.
void TestRecovery::failedJournalLineNeverEndsTheRecovery()
{
    QFETCH(int, room);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    struct Restore
    {
        rlimit limit;
        ~Restore() { ::setrlimit(RLIMIT_FSIZE, &limit); }
    } restore{unlimited};

    Program program;
    QuestionnaireWindow *response = program.begin("2", "2", QStringLiteral("run.txt"));
    QVERIFY(response);
    QSignalSpy failures(response->recovery(), &RecoveryCopier::failureChanged);
    QTRY_VERIFY(QFile::exists(kJournal));
    response->criterionRow(1)->option(2)->click();
    QTRY_COMPARE(readFile(kJournal).count('\n'), 2);
    const QByteArray journal = readFile(kJournal);
    QVERIFY(readFile(kCopy).size() > journal.size() + room); // the snapshot fails too

    rlimit limited = unlimited;
    limited.rlim_cur = static_cast<rlim_t>(journal.size() + room);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    response->criterionRow(2)->option(3)->click();
    QTRY_COMPARE(failures.size(), 1);
    QVERIFY2(response->windowTitle().startsWith(
                 QStringLiteral("Questionnaires - recovery copy not written: ")),
             qPrintable(response->windowTitle()));
    QCOMPARE(readFile(kJournal), journal);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);

    // Writing works again: later changes, in this cell and the next.
    response->criterionRow(3)->option(4)->click();
    child<QPushButton>(response, "Successivo")->click();
    response->criterionRow(1)->option(5)->click();
    response->criterionRow(6)->option(1)->click();
    child<QPushButton>(response, "Successivo")->click();
    QTRY_COMPARE_WITH_TIMEOUT(response->windowTitle(), QStringLiteral("Questionnaires"), 20000);
    QCOMPARE(failures.size(), 2);

    // What a crash now would leave replays to the session, answer for answer.
    const kelvra::Session &session = program.flow.session();
    auto recovered = [&session] {
        const kelvra::ResponseFileContents copy = copyContents();
        if (copy.subjects != session.nSubjects() || copy.cars != session.nCars())
            return false;
        for (int s = 1; s <= session.nSubjects(); ++s)
            for (int c = 1; c <= session.nCars(); ++c)
                for (int k = 1; k <= 6; ++k)
                    if (copy.answer(s, c, k) != session.answers(s, c, k))
                        return false;
        return true;
    };
    QCOMPARE(session.answers(1, 1, 2), std::int16_t(3));
    QTRY_VERIFY(recovered());
}

void TestRecovery::copyLeftBehindIsOffered_data()
{
    QTest::addColumn<bool>("recover");
    QTest::newRow("recovered") << true;
    QTest::newRow("declined") << false;
}

void TestRecovery::copyLeftBehindIsOffered()
{
    QFETCH(bool, recover);
    const QByteArray copy = leftCopy();
    setWritten(kCopy, QDateTime(QDate(2026, 12, 1), QTime(9, 30, 5)));

    Program program;
    program.dialogs.answers << (recover ? Answer::Yes : Answer::No);
    QuestionnaireWindow *response = program.begin("10", "2", QStringLiteral("run.txt"));
    QVERIFY(response);
    QCOMPARE(program.dialogs.questions.size(), 1);
    const ScriptedDialogs::Question &question = program.dialogs.questions.first();
    QCOMPARE(question.title, QStringLiteral("Recovery of unsaved responses"));
    QCOMPARE(question.defaultButton, Answer::Yes);
    QVERIFY(question.prompt.startsWith(QDir::toNativeSeparators(dir_->filePath("run.txt"))));
    QVERIFY(question.prompt.contains("2026-12-01 09:30:05"));
    QVERIFY(question.prompt.contains("3 subjects, 2 cars, 1 of 6 cells complete"));
    const QString kept = QStringLiteral("run-recovered-20261201-093005.txt");
    QVERIFY(question.prompt.contains(QDir::toNativeSeparators(dir_->filePath(kept))));

    if (recover) {
        QCOMPARE(response->setup().site, std::string("Hall 7"));
        QCOMPARE(response->setup().subjects, std::string("3"));
        QCOMPARE(program.flow.session().nSubjects(), 3);
        QCOMPARE(program.flow.session().subjName(2), std::string("Ada"));
        QCOMPARE(program.flow.session().answers(2, 1, 6), 2);
        QCOMPARE(program.flow.session().carName(1).substr(0, 7), std::string("Saloon "));
        QCOMPARE(entries(), (QStringList{kLock, kOrigin, kCopy}));
    } else {
        QCOMPARE(response->setup().site, std::string("Velmorant"));
        QCOMPARE(program.flow.session().nSubjects(), 10);
        QCOMPARE(program.flow.session().subjName(2), std::string());
        QCOMPARE(entries(), (QStringList{kLock, kOrigin, kept}));
        QCOMPARE(readFile(kept), copy);
    }

    // Leaving without saving ends the session normally either way.
    program.dialogs.answers << Answer::No << Answer::Yes;
    QTest::mouseClick(child<QPushButton>(response, "Fine"), Qt::LeftButton);
    QTRY_VERIFY(!program.flow.response());
    // The recovered session holds answers and is kept as discarded; the
    // fresh one held nothing to keep.
    QCOMPARE(entries(), recover ? QStringList{kDiscarded} : QStringList{kept});
}

// A session left without saving is offered back at the next start on its
// file, with No as the default: taken, the session starts from it; declined,
// it is kept under a dated name and not asked about again.
void TestRecovery::discardedSessionIsOfferedBack_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
}

void TestRecovery::discardedSessionIsOfferedBack()
{
    QFETCH(bool, restore);
    {
        Program first;
        QuestionnaireWindow *response = first.begin("1", "2", QStringLiteral("run.txt"));
        QVERIFY(response);
        first.answerAll(response, 2, 1, 1);
        first.dialogs.answers << Answer::No << Answer::Yes; // not saved; " Exit ?"
        first.exit(response);
        QTRY_VERIFY(!first.flow.response());
    }
    QCOMPARE(entries(), QStringList{kDiscarded});

    Program program;
    program.dialogs.answers << (restore ? Answer::Yes : Answer::No);
    QuestionnaireWindow *response = program.begin("10", "2", QStringLiteral("run.txt"));
    QVERIFY(response);
    QCOMPARE(program.dialogs.questions.size(), 1);
    const ScriptedDialogs::Question offer = program.dialogs.questions.first();
    QCOMPARE(offer.defaultButton, Answer::No);
    QVERIFY2(offer.prompt.contains(QStringLiteral("left without saving")),
             qPrintable(offer.prompt));
    QVERIFY(offer.prompt.contains("1 subjects, 2 cars, 1 of 2 cells complete"));
    QCOMPARE(program.flow.session().nSubjects(), restore ? 1 : 10);
    QCOMPARE(program.flow.session().answers(1, 1, 6), restore ? 2 : 0);
    const QStringList left = entries();
    if (restore) {
        QCOMPARE(left, (QStringList{kLock, kOrigin, kCopy}));
    } else {
        QCOMPARE(left.size(), 3);
        QVERIFY(left.last().startsWith("run-discarded-"));
    }
}

// Session 1 on run.txt (a new file) dies and leaves a copy; later another
// session saves run.txt. The copy is offered for what it is: older than the
// file, with No as the default, and Yes asks once more; neither the default
// nor a second No touches the file.
void TestRecovery::copyOlderThanTheFileNeverReplacesItByDefault_data()
{
    QTest::addColumn<QList<Answer>>("answers"); // to the offer (and its second question)
    QTest::newRow("the default") << QList<Answer>{Answer::No};
    QTest::newRow("yes, then no") << QList<Answer>{Answer::Yes, Answer::No};
}

void TestRecovery::copyOlderThanTheFileNeverReplacesItByDefault()
{
    QFETCH(QList<Answer>, answers);
    const QByteArray copy = leftCopy();
    setWritten(kCopy, QDateTime(QDate(2026, 12, 1), QTime(9, 30, 5)));
    const std::string responses = dir_->filePath("run.txt").toStdString();
    QCOMPARE(kelvra::WriteOrigin(kelvra::OriginPath(responses), kelvra::FileIdentity{}),
             std::string());
    QVERIFY(QFile::copy(QStringLiteral(KELVRA_FIXTURES "/example.txt"), "run.txt"));
    const QByteArray newer = readFile("run.txt");

    Program program;
    program.dialogs.answers << answers << Answer::Yes; // then the existing-file question
    QuestionnaireWindow *response = program.begin("10", "2", QStringLiteral("run.txt"));
    QVERIFY(response);
    const ScriptedDialogs::Question offer = program.dialogs.questions.first();
    QCOMPARE(offer.defaultButton, Answer::No);
    QVERIFY2(offer.prompt.contains(QStringLiteral("after this unsaved session was interrupted")),
             qPrintable(offer.prompt));
    QVERIFY(offer.prompt.contains("3 subjects, 2 cars, 1 of 6 cells complete"));
    if (answers.size() == 2) {
        const ScriptedDialogs::Question again = program.dialogs.questions.at(1);
        QCOMPARE(again.defaultButton, Answer::No);
        QVERIFY2(again.prompt.contains(QStringLiteral("1 subjects, 2 cars, 1 of 2 cells complete")),
                 qPrintable(again.prompt));
    }

    // The session starts from the newer file; the copy is kept aside.
    QCOMPARE(program.flow.session().subjName(1), std::string("Listener"));
    QCOMPARE(readFile("run.txt"), newer);
    QCOMPARE(readFile("run-recovered-20261201-093005.txt"), copy);
}

// The response file is the one the session began on when it holds the same
// bytes, wherever it lies now (a disk mounted again, a folder copied with its
// times: another inode, another time). Without a record of what it was, a
// file that differs from the copy cannot be told, and is kept by default.
void TestRecovery::fileIsKnownByItsContent_data()
{
    QTest::addColumn<bool>("recorded"); // the origin record was written
    QTest::addColumn<bool>("sameBytes");
    QTest::addColumn<bool>("offeredByDefault");
    QTest::newRow("same bytes, another inode and time") << true << true << true;
    QTest::newRow("other bytes") << true << false << false;
    QTest::newRow("no record, an older other file") << false << false << false;
}

void TestRecovery::fileIsKnownByItsContent()
{
    QFETCH(bool, recorded);
    QFETCH(bool, sameBytes);
    QFETCH(bool, offeredByDefault);
    leftCopy();
    setWritten(kCopy, QDateTime(QDate(2026, 12, 1), QTime(9, 30, 5)));
    QVERIFY(QFile::copy(QStringLiteral(KELVRA_FIXTURES "/example.txt"), "run.txt"));
    QByteArray bytes = readFile("run.txt");
    if (recorded) {
        const std::string responses = dir_->filePath("run.txt").toStdString();
        const std::optional<kelvra::FileIdentity> began = kelvra::IdentifyFile(responses);
        QVERIFY(began);
        QCOMPARE(kelvra::WriteOrigin(kelvra::OriginPath(responses), *began), std::string());
    }
    // Written again as a new file, older than the copy.
    QVERIFY(QFile::remove("run.txt"));
    if (!sameBytes)
        bytes.replace("Listener", "Listenor");
    writeFile("run.txt", bytes);
    setWritten("run.txt", QDateTime(QDate(2025, 6, 1), QTime(8, 0)));

    Program program;
    program.dialogs.answers << Answer::No << Answer::Yes; // declined; then the existing file
    QVERIFY(program.begin("10", "2", QStringLiteral("run.txt")));
    const ScriptedDialogs::Question offer = program.dialogs.questions.first();
    QCOMPARE(offer.defaultButton, offeredByDefault ? Answer::Yes : Answer::No);
    QVERIFY2(offer.prompt.contains(QStringLiteral("Recover it?")) == offeredByDefault,
             qPrintable(offer.prompt));
    if (!recorded)
        QVERIFY2(offer.prompt.contains(QStringLiteral("It cannot be told whether the file was "
                                                      "saved")),
                 qPrintable(offer.prompt));
}

// The record of what the file was at the start cannot be written (a folder
// stands at its name): the session starts, and the operator is told.
void TestRecovery::failedOriginRecordIsTold()
{
    QVERIFY(QDir().mkdir(kOrigin));
    Program program;
    QVERIFY(program.begin("1", "2", QStringLiteral("run.txt")));
    QCOMPARE(program.dialogs.messages.size(), 1);
    const QString message = program.dialogs.messages.first();
    QVERIFY2(message.contains(QStringLiteral("could not be recorded")) && message.contains(kOrigin),
             qPrintable(message));
}

// "Save them to another file?" never picks the file of another live
// session: it is refused with its name, and the dialog comes back.
void TestRecovery::otherFileOfALiveSessionIsRefusedAtSaving()
{
    QVERIFY(QDir().mkdir("locked"));
    kelvra::SessionLock other;
    QCOMPARE(other.Acquire(dir_->filePath("taken.txt").toStdString()),
             kelvra::SessionLock::Status::Acquired);

    Program program;
    QuestionnaireWindow *response = program.begin("1", "1", QStringLiteral("locked/run.txt"));
    QVERIFY(response);
    program.answerAll(response, 3, 1, 1);
    // The session's folder goes away, so its save fails.
    QVERIFY(QDir("locked").removeRecursively());
    program.dialogs.answers << Answer::Yes /* another file */ << Answer::No /* another session */;
    program.dialogs.fileChoices << dir_->filePath("taken.txt") << dir_->filePath("free.txt");
    program.exit(response);
    QTRY_VERIFY(!program.flow.response());
    QCOMPARE(program.dialogs.fileDialogs, 2);
    QVERIFY(program.dialogs.messages.first().contains(QStringLiteral("open in another Kelvra")));
    QVERIFY(!QFile::exists("taken.txt"));
    QVERIFY(QFile::exists("free.txt"));
}

void TestRecovery::unreadableCopyIsReportedAndKept()
{
    QByteArray copy = leftCopy();
    copy.truncate(copy.indexOf("\"Ada\""));
    writeFile(kCopy, copy);

    Program program;
    QVERIFY(!program.begin("10", "2", QStringLiteral("run.txt")));
    QVERIFY(program.flow.identify()->isVisible());
    QCOMPARE(program.dialogs.questions.size(), 0);
    QCOMPARE(program.dialogs.messages.size(), 1);
    const QString message = program.dialogs.messages.first();
    QVERIFY(message.contains(QStringLiteral("cannot be used")));
    QVERIFY(message.contains(QStringLiteral("Line ")));
    const QStringList left = entries();
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first().startsWith("run-recovered-"));
    QVERIFY(message.contains(left.first()));
    QCOMPARE(readFile(left.first()), copy);
}

// A session's snapshot is in place, but the journal beside it is an older
// session's (the moment before the new session's own journal replaces it,
// when a crash would leave them so): its lines are never replayed over the
// new snapshot.
void TestRecovery::journalOfAnotherSnapshotIsNeverReplayed()
{
    Program program;
    QuestionnaireWindow *response = program.begin("1", "2", QStringLiteral("run.txt"));
    QVERIFY(response);
    QTRY_VERIFY(QFile::exists(kJournal));

    kelvra::CellRecord old;
    old.subject = 1;
    old.car = 2;
    old.answers = {5, 5, 5, 5, 5, 5};
    old.name = "Someone else";
    writeFile(kJournal, QByteArray::fromStdString(kelvra::JournalHeader(1, 2) +
                                                  kelvra::EncodeRecord(1, old)));
    const kelvra::RecoveredSession read =
        kelvra::ReadRecoveryCopy(kCopy.toStdString(), kJournal.toStdString());
    QVERIFY(read.ok);
    QCOMPARE(read.journalLines, 0LL);
    QCOMPARE(read.contents.answer(1, 2, 1), std::int16_t(0));
    QCOMPARE(read.contents.subjName[1], std::string());
}

// An unreadable copy is kept under a dated name, and its journal beside it,
// also when the response file's name is as long as a name may be: the
// journal's kept name is shortened to fit, and no journal is left where the
// next session's snapshot could meet it.
void TestRecovery::journalOfAnUnreadableCopyIsKeptUnderALongName()
{
    const long nameMax = ::pathconf(".", _PC_NAME_MAX);
    QVERIFY(nameMax > 40);
    const QString name = QString(int(nameMax) - 30 - 4, QLatin1Char('r')) + ".txt";
    const QString copyName = "." + name + ".kelvra-recovery";
    const QString journalName = "." + name + ".kelvra-journal";
    QByteArray copy = leftCopy();
    QVERIFY(QFile::rename(kCopy, copyName));
    copy.truncate(copy.indexOf("\"Ada\""));
    writeFile(copyName, copy);
    kelvra::CellRecord cell;
    cell.subject = 1;
    cell.car = 1;
    const QByteArray journal =
        QByteArray::fromStdString(kelvra::JournalHeader(3, 2) + kelvra::EncodeRecord(1, cell));
    writeFile(journalName, journal);

    Program program;
    QVERIFY(!program.begin("10", "2", name));
    QCOMPARE(program.dialogs.messages.size(), 1);
    QVERIFY(!QFile::exists(journalName));
    const QStringList kept = entries();
    QCOMPARE(kept.size(), 2);
    const QStringList journals = kept.filter(QRegularExpression("-recovered-.*\\.journal$"));
    QCOMPARE(journals.size(), 1);
    QCOMPARE(readFile(journals.first()), journal);
}

// Another live program holds the lock (a lock taken here conflicts with the
// window's own as one of another process would).
void TestRecovery::fileOfALiveSessionIsRefused()
{
    const QByteArray copy = leftCopy();
    kelvra::SessionLock other;
    QCOMPARE(other.Acquire(dir_->filePath("run.txt").toStdString()),
             kelvra::SessionLock::Status::Acquired);

    Program program;
    QVERIFY(!program.begin("10", "2", QStringLiteral("run.txt")));
    QVERIFY(program.flow.identify()->isVisible());
    QCOMPARE(program.dialogs.questions.size(), 0);
    QCOMPARE(program.dialogs.messages.size(), 1);
    QVERIFY(program.dialogs.messages.first().contains(
        QStringLiteral("open in another Kelvra session that is still running")));
    QCOMPARE(readFile(kCopy), copy);

    // Once that program is gone, the same press goes on to the offer.
    other.Release();
    program.dialogs.answers << Answer::No;
    QTest::mouseClick(child<QPushButton>(program.flow.identify(), "Command1"), Qt::LeftButton);
    QVERIFY(program.flow.response());
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
