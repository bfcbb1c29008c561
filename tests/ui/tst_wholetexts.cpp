// Every text of every window is shown whole, at the smallest and the largest
// session: each control's text is measured in its own font against the room
// its box leaves for it, and no control lies over another's text.

#include "model/numbers.h"
#include "model/scoring.h"
#include "support/questionnaire.h"
#include "support/scripteddialogs.h"
#include "tests/support/sessionbuilder.h"
#include "ui/grid/cellgrid.h"
#include "ui/identify/identificationwindow.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/results/resultswindow.h"
#include "ui/start/sessionstart.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>

namespace {

QString shownText(const QString &text)
{
    QString shown = text;
    // A mnemonic's ampersand is drawn as an underline.
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return shown;
}

// Where a label draws its text: inside its frame and margins, less the
// indent that a framed label keeps on its aligned side.
QRect labelTextRect(const QLabel *label)
{
    // The margin is taken off all four sides of the contents rectangle, which already excludes the
    // frame.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        if (label->alignment() & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (label->alignment() & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    return room;
}

class TextWalker
{
public:
    explicit TextWalker(QWidget *window) : window_(window) {}

    // Walks every descendant visible to the window, dispatches by control type and gathers all
    // faults into one list, so one run reports every text that does not fit.
    QStringList faults()
    {
        for (QWidget *w : window_->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window_))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                checkLabel(label);
            else if (auto *button = qobject_cast<QPushButton *>(w))
                checkButton(button, QStyle::SE_PushButtonContents);
            else if (auto *option = qobject_cast<QRadioButton *>(w))
                checkButton(option, QStyle::SE_RadioButtonContents);
            else if (auto *frame = qobject_cast<QGroupBox *>(w))
                checkFrame(frame);
            else if (auto *box = qobject_cast<QLineEdit *>(w))
                checkTextBox(box);
            else if (auto *grid = qobject_cast<CellGrid *>(w))
                checkGrid(grid);
        }
        return faults_;
    }

private:
    void fault(const QWidget *w, const QString &text, const QString &why)
    {
        faults_ << QStringLiteral("%1 \"%2\": %3").arg(w->objectName(), text, why);
    }

    // The text needs this rectangle of the control; it must lie inside the
    // room the control gives it and under no control drawn above it.
    void checkPlace(const QWidget *w, const QString &text, const QRect &room, Qt::Alignment align)
    {
        const QFontMetrics metrics = w->fontMetrics();
        const QString shown = shownText(text);
        // The text needs its advance in the control's own font by one font height; it is reported
        // only when the room is narrower or lower than that.
        const QSize needed(metrics.horizontalAdvance(shown), metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            fault(w, text,
                  QStringLiteral("needs %1 x %2, has %3 x %4")
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(room.width())
                      .arg(room.height()));
            return;
        }
        // Where the text really sits inside its room, given its alignment and the layout
        // direction; this, not the whole control, is what a sibling must not cover.
        const QRect drawn = QStyle::alignedRect(w->layoutDirection(), align, needed, room);
        QWidget *parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()) && parent != window_->parentWidget())
            fault(w, text, QStringLiteral("lies partly outside its frame"));
        const QRect onParent = drawn.translated(w->pos());
        // Later children are painted above earlier ones, so only siblings after w in the parent's
        // child list can cover its text.
        const QObjectList siblings = parent->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings[i]);
            if (above && above->isVisibleTo(window_) && above->geometry().intersects(onParent))
                fault(w, text, QStringLiteral("covered by ") + above->objectName());
        }
    }

    void checkLabel(const QLabel *label)
    {
        if (label->text().isEmpty())
            return;
        checkPlace(label, label->text(), labelTextRect(label), label->alignment());
    }

    void checkButton(const QAbstractButton *button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style's contents rectangle for the button, built from the same option state and text
        // the button has.
        const QRect room = button->style()->subElementRect(contents, &option, button);
        checkPlace(button, button->text(), room,
                   contents == QStyle::SE_PushButtonContents ? Qt::AlignCenter
                                                             : Qt::AlignLeft | Qt::AlignVCenter);
    }

    void checkFrame(const QGroupBox *frame)
    {
        if (frame->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        // The style's title rectangle must lie within the group box and must also be large enough
        // for the title.
        if (!frame->rect().contains(title))
            fault(frame, frame->title(), QStringLiteral("title reaches past the frame"));
        checkPlace(frame, frame->title(), title, Qt::AlignLeft | Qt::AlignTop);
    }

    void checkTextBox(const QLineEdit *box)
    {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        // Two pixels a side are the line edit's own margin around its text.
        const QRect room = box->rect().adjusted(frame + 2, frame, -frame - 2, -frame);
        // An empty box is measured with "Xg", a capital and a descender, so it must still have
        // room for a full line of text.
        checkPlace(box, box->text().isEmpty() ? QStringLiteral("Xg") : box->text(), room,
                   Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Each heading needs its text width plus the header margin on both sides, by the font height
    // plus the same margins; with a 4-pixel margin, a 30-pixel caption needs a 38-pixel column.
    void checkGrid(const CellGrid *grid)
    {
        const QHeaderView *top = grid->horizontalHeader();
        const QHeaderView *side = grid->verticalHeader();
        const int margin = top->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, top);
        const QFontMetrics metrics = top->fontMetrics();
        const QAbstractItemModel *model = grid->model();
        auto check = [&](const QString &text, int width, int height, const QString &where) {
            if (text.isEmpty())
                return;
            if (metrics.horizontalAdvance(text) + 2 * margin > width ||
                metrics.height() + 2 * margin > height)
                fault(grid, text,
                      QStringLiteral("%1 heading has %2 x %3").arg(where).arg(width).arg(height));
        };
        for (int c = 0; c < top->count(); ++c)
            check(model->headerData(c, Qt::Horizontal).toString(), top->sectionSize(c),
                  top->height(), QStringLiteral("column"));
        for (int r = 0; r < side->count(); ++r)
            check(model->headerData(r, Qt::Vertical).toString(), side->width(),
                  side->sectionSize(r), QStringLiteral("row"));
        auto *g = const_cast<CellGrid *>(grid);
        // The corner caption is measured against the row headings' width and the column headings'
        // height, the room where those two meet.
        check(g->text(0, 0), side->width(), top->height(), QStringLiteral("corner"));
    }

    QWidget *window_;
    QStringList faults_;
};

} // namespace

class TestWholeTexts : public QObject
{
    Q_OBJECT
private slots:
    void identification_data();
    void identification();
    void questionnaire_data();
    void questionnaire();
    void results_data();
    void results();
};

void TestWholeTexts::identification_data()
{
    QTest::addColumn<QString>("subjects");
    QTest::addColumn<QString>("cars");
    QTest::newRow("1 x 1") << QStringLiteral("1") << QStringLiteral("1");
    // The larger row puts five digits in one box and two in the other, to check how wide those
    // digits are shown.
    QTest::newRow("20 x 32767") << QStringLiteral("32767") << QStringLiteral("20");
}

void TestWholeTexts::identification()
{
    QFETCH(QString, subjects);
    QFETCH(QString, cars);
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    window.findChild<QLineEdit *>(QStringLiteral("Nsubjects"))->setText(subjects);
    window.findChild<QLineEdit *>(QStringLiteral("Nauto"))->setText(cars);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList faults = TextWalker(&window).faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestWholeTexts::questionnaire_data()
{
    QTest::addColumn<QByteArray>("subjects");
    QTest::addColumn<QByteArray>("cars");
    QTest::newRow("1 x 1") << QByteArray("1") << QByteArray("1");
    QTest::newRow("2 x 10") << QByteArray("10") << QByteArray("2");
    QTest::newRow("5 x 60") << QByteArray("60") << QByteArray("5");
    QTest::newRow("20 x 32767") << QByteArray("32767") << QByteArray("20");
}

void TestWholeTexts::questionnaire()
{
    QFETCH(QByteArray, subjects);
    QFETCH(QByteArray, cars);
    Questionnaire q(subjects.constData(), cars.constData());
    QCoreApplication::processEvents(); // the grid fits its headings once back in the loop
    QStringList faults = TextWalker(q.window.get()).faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // At the last cell the captions hold their widest numbers.
    CellGrid *grid = q.window->grid();
    grid->setFocus();
    // Moves to the last cell; the check on the caption below confirms the captions now show their
    // largest numbers before the window is walked again.
    grid->markCurrent(cars.toInt(), subjects.toInt());
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(q.window->subjectCaption()),
             QString::fromStdString(kelvra::PositionCaption(subjects.toInt(), subjects.toInt())));
    faults = TextWalker(q.window.get()).faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestWholeTexts::results_data()
{
    questionnaire_data();
}

void TestWholeTexts::results()
{
    QFETCH(QByteArray, subjects);
    QFETCH(QByteArray, cars);
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = subjects.toStdString();
    setup.cars = cars.toStdString();
    kelvra::SessionBuilder build(session);
    build.begin(setup);
    for (int c = 1; c <= session.nCars(); ++c)
        for (int k = 1; k <= 6; ++k)
            build.answer(1, c, k, (c + k) % 5 + 1);
    ScriptedDialogs dialogs;
    ResultsWindow window(dialogs);
    window.fillResults(session, kelvra::ComputeScores(session), QStringLiteral(","));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Runs the events left over from showing the window before the texts are measured.
    QCoreApplication::processEvents();
    const QStringList faults = TextWalker(&window).faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWholeTexts)
#include "tst_wholetexts.moc"
