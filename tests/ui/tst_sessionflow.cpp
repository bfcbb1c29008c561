#include "app/sessionflow.h"
#include "support/controls.h"
#include "support/scripteddialogs.h"
#include "ui/identify/identify.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The start of the program: a file named on the command line (as a file
// manager passes it) is the identification window's file name, ready to
// begin with.
class TestSessionFlow : public QObject
{
    Q_OBJECT
private slots:
    void startsWithoutAFileName();
    void startsWithTheGivenFileName();
};

void TestSessionFlow::startsWithoutAFileName()
{
    ScriptedDialogs dialogs;
    SessionFlow flow(dialogs);
    flow.start();
    QVERIFY(flow.identify());
    QVERIFY(flow.identify()->isVisible());
    QVERIFY(child<QLineEdit>(flow.identify(), "filename")->text().isEmpty());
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
    QCOMPARE(flow.identify()->setup().fileName, name.toStdString());
    auto *begin = child<QPushButton>(flow.identify(), "Command1");
    QVERIFY(begin->isEnabled());

    // "OK - Begin!" takes the name as it stands: the questionnaire opens.
    QTest::mouseClick(begin, Qt::LeftButton);
    QVERIFY(flow.response());
    QVERIFY(!flow.identify()->isVisible());
}

QTEST_MAIN(TestSessionFlow)
#include "tst_sessionflow.moc"
