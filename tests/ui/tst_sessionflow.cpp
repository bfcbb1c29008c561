/*
 * Drives SessionFlow from its start through the identification window to the questionnaire and
 * results windows, with ScriptedDialogs supplying the answer to each question the program asks.
 * start() shows the identification window, either with an empty name or with the one it is given.
 * Clicking that window's "Command1" button makes flow.response() return the questionnaire. The two
 * reopening tests resize a window and may maximise it, close it, open it again and check that it
 * comes back the same. cleanup() removes the "questionnaire" and "results" settings groups so a
 * kept geometry never carries into the next test function or data row.
 */
#include "app/sessionflow.h"
#include "support/controls.h"
#include "support/scripteddialogs.h"
#include "ui/identify/identificationwindow.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// The start of the program: a file named on the command line (as a file
// manager passes it) is the identification window's file name, ready to
// begin with.
class TestSessionFlow : public QObject
{
    Q_OBJECT
private slots:
    void startsWithoutAFileName();
    void startsWithTheGivenFileName();
    void questionnaireReopensAsItWasLeft_data();
    void questionnaireReopensAsItWasLeft();
    void resultsReopenAsTheyWereLeft_data();
    void resultsReopenAsTheyWereLeft();
    void cleanup()
    {
        QSettings().remove(QStringLiteral("questionnaire"));
        QSettings().remove(QStringLiteral("results"));
    }
};

void TestSessionFlow::startsWithoutAFileName()
{
    ScriptedDialogs dialogs;
    SessionFlow flow(dialogs);
    flow.start();
    QVERIFY(flow.identify());
    QVERIFY(flow.identify()->isVisible());
    QVERIFY(child<QLineEdit>(flow.identify(), "filename")->text().isEmpty());
    // With an empty name the begin button is disabled, so nothing can leave this window until a
    // name is typed.
    QVERIFY(!child<QPushButton>(flow.identify(), "Command1")->isEnabled());
}

void TestSessionFlow::startsWithTheGivenFileName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("new session.txt"));

    ScriptedDialogs dialogs;
    SessionFlow flow(dialogs);
    flow.start(name);
    QVERIFY(flow.identify());
    QCOMPARE(child<QLineEdit>(flow.identify(), "filename")->text(), name);
    // The name reaches the session setup as well as the text box, converted to std::string.
    QCOMPARE(flow.identify()->setup().fileName, name.toStdString());
    auto *begin = child<QPushButton>(flow.identify(), "Command1");
    QVERIFY(begin->isEnabled());

    // "OK - Begin!" takes the name as it stands: the questionnaire opens.
    QTest::mouseClick(begin, Qt::LeftButton);
    QVERIFY(flow.response());
    // The identification window is hidden, not deleted: flow.identify() still returns it after the
    // questionnaire has opened.
    QVERIFY(!flow.identify()->isVisible());
}

void TestSessionFlow::questionnaireReopensAsItWasLeft_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("enlarged") << false;
    QTest::newRow("maximised") << true;
}

void TestSessionFlow::questionnaireReopensAsItWasLeft()
{
    QFETCH(bool, maximized);
    // cleanup only runs after a test, so clearing the group here also removes a geometry left by
    // an earlier run of this binary before the first row.
    QSettings().remove(QStringLiteral("questionnaire"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("placed.txt"));
    ScriptedDialogs dialogs;
    SessionFlow flow(dialogs);
    flow.start(name);
    QTest::mouseClick(child<QPushButton>(flow.identify(), "Command1"), Qt::LeftButton);
    // A QPointer clears itself once the window is deleted, which is what QTRY_VERIFY(!first) waits
    // for below while it keeps processing events.
    QPointer<QuestionnaireWindow> first = flow.response();
    QVERIFY(first);
    const QSize designed = first->size();
    // Grown past the designed size so a restored window cannot pass by opening at its default
    // size; a designed 800 x 600 becomes 920 x 680.
    const QSize enlarged = designed + QSize(120, 80);
    first->resize(enlarged);
    if (maximized)
        first->showMaximized();
    // Saved with its gaps, and another session begun on the same file.
    dialogs.answers << DialogService::Answer::Yes << DialogService::Answer::Yes
                    << DialogService::Answer::Yes;
    // close() consumes the three queued Yes answers for the questions asked on the way out, which
    // ends this session and brings the identification window back.
    QVERIFY(first->close());
    QTRY_VERIFY(!first);
    QVERIFY(flow.identify());
    // The same file name is typed again so the second questionnaire opens on the file the first
    // one saved.
    child<QLineEdit>(flow.identify(), "filename")->setText(name);
    QTest::mouseClick(child<QPushButton>(flow.identify(), "Command1"), Qt::LeftButton);
    QuestionnaireWindow *second = flow.response();
    QVERIFY(second);
    QCOMPARE(second->isMaximized(), maximized);
    // A maximised window's size is the screen's, so the kept size is read from its normal geometry
    // instead.
    QCOMPARE(maximized ? second->normalGeometry().size() : second->size(), enlarged);
}

void TestSessionFlow::resultsReopenAsTheyWereLeft_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("enlarged") << false;
    QTest::newRow("maximised") << true;
}

void TestSessionFlow::resultsReopenAsTheyWereLeft()
{
    QFETCH(bool, maximized);
    // Cleared before the first row for the same reason as in the questionnaire test.
    QSettings().remove(QStringLiteral("results"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedDialogs dialogs;
    SessionFlow flow(dialogs);
    flow.start(dir.filePath(QStringLiteral("results.txt")));
    QTest::mouseClick(child<QPushButton>(flow.identify(), "Command1"), Qt::LeftButton);
    QPointer<QuestionnaireWindow> response = flow.response();
    QVERIFY(response);
    // "Show results" on the empty questionnaire: yes, unscaled; `inside`
    // sees the results window while it is up, then it is closed.
    auto showResults = [&](const std::function<void(QDialog &)> &inside) {
        // One Yes for the question asked before the results open; the comment above says it
        // chooses unscaled results.
        dialogs.answers << DialogService::Answer::Yes;
        bool opened = false;
        // The timer is started before the click: opened can only become true if it fires before
        // the click returns, that is, inside the event loop of a modal results dialog.
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *results = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Ticks before the dialog is up find no visible modal dialog and do nothing; the first
            // tick that finds one stops polling so `inside` runs once.
            if (!results || !results->isVisible())
                return;
            poll.stop();
            opened = true;
            inside(*results);
            // Accepting ends the dialog, which lets the click return; the geometry it is left with
            // is what the second opening must show.
            results->accept();
        });
        poll.start();
        QTest::mouseClick(child<QPushButton>(response, "Risultati"), Qt::LeftButton);
        return opened;
    };

    QSize enlarged;
    QVERIFY(showResults([&](QDialog &results) {
        // Grown by 150 x 90 past the size it opened with, so a default size cannot pass as
        // restored.
        enlarged = results.size() + QSize(150, 90);
        results.resize(enlarged);
        if (maximized)
            results.showMaximized();
    }));
    // Starts at the opposite of the expected state, so the comparison below also fails if `inside`
    // never ran.
    bool wasMaximized = !maximized;
    QSize size;
    QVERIFY(showResults([&](QDialog &results) {
        wasMaximized = results.isMaximized();
        size = maximized ? results.normalGeometry().size() : results.size();
    }));
    QCOMPARE(wasMaximized, maximized);
    QCOMPARE(size, enlarged);
}

QTEST_MAIN(TestSessionFlow)
#include "tst_sessionflow.moc"
