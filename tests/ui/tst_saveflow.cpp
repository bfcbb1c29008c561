/*
 * Tests SaveFlow::finish across complete and incomplete sessions, a folder that vanishes, a full
 * disk and a file another running session holds. Each row scripts the Yes/No replies and
 * Save-dialog choices, runs finish once, and checks the ending, each question's first line, the
 * single message and which file ends up holding the results. A SessionLock acquired on the held
 * file stands for the other session, and a FileOps write hook fails every write with ENOSPC.
 */
#include "responsefile/companions.h"
#include "responsefile/sessionlock.h"
#include "support/filebytes.h"
#include "support/scripteddialogs.h"
#include "support/sessionbuilder.h"
#include "support/workingfolder.h"
#include "ui/questionnaire/saveflow.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

using Answer = DialogService::Answer;
using Ending = SaveFlow::Ending;

// Lets Ending be a QtTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(SaveFlow::Ending)

class TestSaveFlow : public QObject
{
    Q_OBJECT
private slots:
    void finishes_data();
    void finishes();
};

void TestSaveFlow::finishes_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("target");      // the session's file; "gone/" vanishes
    QTest::addColumn<bool>("diskFull");       // every write fails as on a full disk
    QTest::addColumn<QString>("held");        // a file another live session holds
    QTest::addColumn<QString>("answers");     // Y and N, in order
    QTest::addColumn<QStringList>("choices"); // in the Save dialog; "" cancels it
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QStringList>("asked"); // each question's first line
    QTest::addColumn<QString>("reason");    // in the failed save's question
    QTest::addColumn<QString>("message");   // in the one message shown
    QTest::addColumn<QString>("writes");    // the session's file at the end, if written

    const QString failed = QStringLiteral("The responses could not be saved to");
    const QString saved = QStringLiteral("Questionnaire was saved on disk! Make another session?");
    const QString partial = QStringLiteral("Save the partial response without completing the "
                                           "questionnaire ?");
    // The leading space is part of the exit question's first line as it is compared.
    const QString exit = QStringLiteral(" Exit ?");

    QTest::newRow("complete, saved")
        << true << "run.txt" << false << ""
        << "N" << QStringList{} << Ending::Saved << QStringList{saved} << ""
        << ""
        << "run.txt";
    QTest::newRow("complete, saved, another session")
        << true << "run.txt" << false << ""
        << "Y" << QStringList{} << Ending::SavedAndAnother << QStringList{saved} << ""
        << ""
        << "run.txt";
    QTest::newRow("gaps saved as they are")
        << false << "run.txt" << false << ""
        << "YN" << QStringList{} << Ending::Saved << QStringList{partial, saved} << ""
        << ""
        << "run.txt";
    // NN declines saving the gaps and then declines to exit, which returns to the gap; nothing is
    // written.
    QTest::newRow("gaps: back to answering")
        << false << "run.txt" << false << ""
        << "NN" << QStringList{} << Ending::BackToGap << QStringList{partial, exit} << ""
        << ""
        << "";
    QTest::newRow("gaps: left without saving")
        << false << "run.txt" << false << ""
        << "NY" << QStringList{} << Ending::LeftUnsaved << QStringList{partial, exit} << ""
        << ""
        << "";
    // Y retries elsewhere after the refusal and N answers the saved question; the reason names the
    // vanished folder.
    QTest::newRow("refused, then sent to another file")
        << true << "gone/run.txt" << false << ""
        << "YN" << QStringList{"other.txt"} << Ending::Saved << QStringList{failed, saved}
        << "/gone does not exist"
        << ""
        << "other.txt";
    QTest::newRow("refused, and let be")
        << true << "gone/run.txt" << false << ""
        << "N" << QStringList{} << Ending::NotSaved << QStringList{failed} << "/gone does not exist"
        << ""
        << "";
    QTest::newRow("refused, the Save dialog cancelled")
        << true << "gone/run.txt" << false << ""
        << "Y" << QStringList{""} << Ending::NotSaved << QStringList{failed}
        << "/gone does not exist"
        << ""
        << "";
    // The held file is refused with a message, and the second choice is saved, so two Save dialogs
    // open.
    QTest::newRow("refused, another session's file passed over")
        << true << "gone/run.txt" << false << "held.txt"
        << "YN" << QStringList{"held.txt", "other.txt"} << Ending::Saved
        << QStringList{failed, saved} << "/gone does not exist"
        << "is open in another Kelvra session that is still running"
        << "other.txt";
    // The reason is the system's own text for ENOSPC.
    QTest::newRow("a full disk") << true << "run.txt" << true << ""
                                 << "N" << QStringList{} << Ending::NotSaved << QStringList{failed}
                                 << QString::fromLocal8Bit(std::strerror(ENOSPC)) << ""
                                 << "";
}

void TestSaveFlow::finishes()
{
    QFETCH(bool, complete);
    QFETCH(QString, target);
    QFETCH(bool, diskFull);
    QFETCH(QString, held);
    QFETCH(QString, answers);
    QFETCH(QStringList, choices);
    QFETCH(Ending, ending);
    QFETCH(QStringList, asked);
    QFETCH(QString, reason);
    QFETCH(QString, message);
    QFETCH(QString, writes);

    const WorkingFolder folder;
    QVERIFY(folder.isValid());
    // Made in every row, even where target is run.txt, so the removal below always succeeds.
    QVERIFY(QDir().mkdir("gone"));
    // Declared outside the if so that any lock it acquires stays held for the whole test.
    kelvra::SessionLock other;
    if (!held.isEmpty()) {
        writeFile(held, "another session's");
        QCOMPARE(other.Acquire(kelvra::CanonicalName(folder.filePath(held).toStdString())),
                 kelvra::SessionLock::Status::Acquired);
    }

    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.site = "Velmorant";
    setup.subjects = "1";
    setup.cars = "1";
    setup.fileName = folder.filePath(target).toStdString();
    kelvra::SessionBuilder(session).begin(setup).answers(1, 1, {1, 2, 3, 4, 5, 1});
    kelvra::FileOps ops;
    if (diskFull)
        ops.write = [](int, const void *, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
    ScriptedDialogs dialogs;
    for (const QChar answer : answers)
        dialogs.answers << (answer == 'Y' ? Answer::Yes : Answer::No);
    for (const QString &choice : choices)
        dialogs.fileChoices << (choice.isEmpty() ? std::optional<QString>()
                                                 : folder.filePath(choice));
    // The folder goes once the session has begun on it.
    QVERIFY(QDir("gone").removeRecursively());

    SaveFlow flow(session, setup, dialogs, nullptr, ops);
    QCOMPARE(flow.finish(complete), ending);
    // Only BackToGap and NotSaved keep the questionnaire open.
    QCOMPARE(SaveFlow::closes(ending), ending != Ending::BackToGap && ending != Ending::NotSaved);

    QStringList firstLines;
    for (const auto &question : dialogs.questions)
        firstLines << question.prompt.section('\n', 0, 0);
    QCOMPARE(firstLines, asked);
    if (!reason.isEmpty())
        QVERIFY2(dialogs.questions[0].prompt.contains(reason),
                 qPrintable(dialogs.questions[0].prompt));
    if (message.isEmpty()) {
        QVERIFY(dialogs.messages.isEmpty());
    } else {
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(message), qPrintable(dialogs.messages[0]));
    }
    // One Save dialog opens for each listed choice, including a cancelled one.
    QCOMPARE(dialogs.fileDialogs, int(choices.size()));

    // The file the session writes follows the save; nothing else is written.
    const QString written = writes.isEmpty() ? target : writes;
    QCOMPARE(QString::fromStdString(flow.setup().fileName), folder.filePath(written));
    // A written response holds the quoted Results: heading; a target that was never written does
    // not, whether or not it exists.
    QCOMPARE(readFile(folder.filePath(written)).contains("\"Results:\""), !writes.isEmpty());
    // The other session's file keeps its content.
    if (!held.isEmpty())
        QCOMPARE(readFile(held), QByteArray("another session's"));
}

// QTEST_MAIN creates the application object and runs the test slots.
QTEST_MAIN(TestSaveFlow)
#include "tst_saveflow.moc"
