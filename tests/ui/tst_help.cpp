/*
 * Checks the help browser from several sides. It checks how control names map to anchors, and that
 * every named control that takes the focus in the identification and questionnaire windows has an
 * anchor in the English help page. It also checks that a topic opens at its fragment, that Escape
 * closes the browser, and that the page starts with getting started and a full key list before the
 * window topics. The windows are built over scripted dialogs, so no real dialog appears.
 */
#include "support/scripteddialogs.h"
#include "ui/identify/identificationwindow.h"
#include "ui/kit/helpbrowser.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/start/sessionstart.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void arraysShareTheirTopic_data();
    void arraysShareTheirTopic();
    void everyControlThatTakesTheFocusHasATopic();
    void opensAtTheTopic();
    void escapeClosesIt();
    void startsWithGettingStartedAndTheKeys();
};

void TestHelp::arraysShareTheirTopic_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("anchor");
    // These rows pin anchorFor down by example. "Option3_2" maps to "Option" and "Panel3D3_12"
    // maps to "Panel3D3". A plain name maps to itself, and so does "Command1", which keeps its
    // trailing digit.
    QTest::newRow("option") << "Option3_2"
                            << "Option";
    QTest::newRow("car button") << "Panel3D3_12"
                                << "Panel3D3";
    QTest::newRow("plain control") << "Nome"
                                   << "Nome";
    QTest::newRow("name ending in a digit") << "Command1"
                                            << "Command1";
}

void TestHelp::arraysShareTheirTopic()
{
    QFETCH(QString, control);
    QFETCH(QString, anchor);
    QCOMPARE(HelpBrowser::anchorFor(control), anchor);
}

void TestHelp::everyControlThatTakesTheFocusHasATopic()
{
    HelpBrowser help; // brings the page in
    QFile page(QStringLiteral(":/help/en/kelvra.html"));
    // The page is read straight from its resource path, so a missing or renamed resource fails
    // here rather than passing with empty text.
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());

    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow identify(dialogs, start);
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = "2";
    setup.cars = "3";
    // A session begun with 2 subjects and 3 cars gives the answer steps and the questionnaire
    // window something to build on.
    session.Begin(setup);
    kelvra::AnswerSteps steps(session);
    QuestionnaireWindow response(steps, session, setup, std::nullopt, dialogs);
    QStringList missing;
    for (QWidget *window : {static_cast<QWidget *>(&identify), static_cast<QWidget *>(&response)}) {
        QList<QWidget *> controls = window->findChildren<QWidget *>();
        // findChildren leaves out the window itself, so it is added to be checked like any
        // control.
        controls << window;
        for (QWidget *control : controls) {
            // Only controls that can take the focus and carry a name are checked, since the anchor
            // is derived from the object name.
            if (control->focusPolicy() == Qt::NoFocus || control->objectName().isEmpty())
                continue;
            const QString anchor = HelpBrowser::anchorFor(control->objectName());
            // The anchor must appear in the raw HTML exactly as name="anchor". An id or a
            // different quoting would count as missing.
            if (!html.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
                missing << control->objectName();
        }
    }
    // All missing names are collected before failing, so one run lists every control without a
    // topic.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

void TestHelp::opensAtTheTopic()
{
    HelpBrowser help;
    help.showTopic(QStringLiteral("Nauto"));
    QVERIFY(help.isVisible());
    // The browser must both jump to the fragment and hold the field's help text.
    QCOMPARE(help.source().fragment(), QStringLiteral("Nauto"));
    QVERIFY(help.toPlainText().contains(QStringLiteral("N. of cars")));
}

void TestHelp::escapeClosesIt()
{
    HelpBrowser help;
    help.showTopic(QStringLiteral("Grid1"));
    QApplication::setActiveWindow(&help);
    // Waiting for activation makes the Escape key reach the browser. A key sent before that could
    // be lost, and the browser would wrongly stay visible.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(&help, Qt::Key_Escape);
    QVERIFY(!help.isVisible());
}

void TestHelp::startsWithGettingStartedAndTheKeys()
{
    HelpBrowser help;
    // An empty topic opens the page at its start.
    help.showTopic(QString());
    const QString text = help.toPlainText();
    const qsizetype start = text.indexOf(QStringLiteral("Getting started"));
    const qsizetype keys = text.indexOf(QStringLiteral("Keys"));
    const qsizetype windows = text.indexOf(QStringLiteral("Session identification"));
    // Since start must be non-negative and each index must be below the next, a missing "Keys" or
    // "Session identification" heading fails too.
    QVERIFY(start >= 0 && start < keys && keys < windows);
    // Every key the windows act on is listed.
    const QString list = text.mid(keys, windows - keys);
    for (const char *key : {"1 to 5", "Page Down", "Page Up", "Alt+P", "Alt+N", "Alt+R", "Alt+E",
                            "Return", "Space", "Tab", "F1", "Escape"})
        QVERIFY2(list.contains(QLatin1String(key)), key);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
