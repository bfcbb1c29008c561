// The windows under the palettes operators' desktops give them: light, dark
// and high contrast. Every text must stand out from what it is drawn on by
// at least 4.5 : 1, whether the colours are the palette's or the program's.

#include "model/scoring.h"
#include "support/questionnaire.h"
#include "support/scripteddialogs.h"
#include "tests/support/sessionbuilder.h"
#include "ui/grid/cellgrid.h"
#include "ui/identify/identificationwindow.h"
#include "ui/kit/widgetlook.h"
#include "ui/results/resultswindow.h"
#include "ui/start/sessionstart.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

// Roles that are not set here keep what a default-constructed QPalette carries, so only the
// window, base, button, highlight and tooltip colours differ from it.
QPalette darkPalette()
{
    // As the dark colour schemes of the common desktops set it.
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, QColor(35, 35, 35));
    p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    p.setColor(QPalette::ToolTipText, Qt::white);
    return p;
}

// The first loop blackens every background and frame-shadow role, and the second whitens every
// text role along with Light and Midlight. Each pair the checks below read is therefore white on
// black, or black on yellow for a selection.
QPalette highContrastPalette()
{
    // White on black everywhere, yellow for the selection.
    QPalette p;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                            QPalette::Button, QPalette::Dark, QPalette::Shadow})
        p.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::Light, QPalette::Midlight})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Highlight, QColor(255, 255, 0));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// What a widget's text is drawn on: its own filled background, or the
// nearest filled one around it, or its window's.
QColor backgroundOf(const QWidget *widget, QPalette::ColorRole role)
{
    // Walks from the widget up through its parents and stops at the first that gives an answer.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // Only the widget itself can take this branch, since w equals widget on the first pass
        // alone. For Base or Button, such as a line edit or push button, its own palette colour is
        // taken whether or not it fills its background.
        if (w == widget && role != QPalette::Window)
            return w->palette().color(role);
        // For Window, the first widget that fills its own background or is a window supplies its
        // backgroundRole colour. For example, a label in an unfilled group box inside a window
        // gets the window's colour.
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    // Fallback if the walk ends without any widget qualifying.
    return widget->palette().color(QPalette::Window);
}

// Every text shown in the window that reads worse than 4.5 : 1, named.
QStringList poorTexts(QWidget *window)
{
    QStringList poor;
    // Adds one line per failure, giving the object name, the text, both colours as #rrggbb and the
    // ratio to two decimals, so a failed run shows each offender.
    const auto check = [&poor](const QWidget *w, const QString &text, const QColor &fg,
                               const QColor &bg) {
        const double ratio = contrastRatio(fg, bg);
        if (ratio < 4.5)
            poor << QStringLiteral("%1 \"%2\": %3 on %4, %5 : 1")
                        .arg(w->objectName(), text, fg.name(), bg.name())
                        .arg(ratio, 0, 'f', 2);
    };
    // findChildren searches recursively but leaves out the window itself. Widgets on a tab page
    // that is not current are not visible to the window, so they are skipped; resultsWindowReads
    // steps through the tabs for this reason.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Text of a control that cannot be used is exempt, as the
        // guidelines have it.
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        // The widget's own palette, which carries either the application palette or colours the
        // program set on it.
        const QPalette &p = w->palette();
        // Branches are tried in order, so a widget matches at most one. A line edit is checked
        // even when empty. A push button is measured ButtonText on Button, while any other button,
        // such as a check box, radio button or tool button, is measured WindowText on the
        // surrounding Window colour.
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            check(w, label->text(), p.color(QPalette::WindowText),
                  backgroundOf(w, QPalette::Window));
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            check(w, edit->text(), p.color(QPalette::Text), backgroundOf(w, QPalette::Base));
        else if (auto *group = qobject_cast<QGroupBox *>(w); group && !group->title().isEmpty())
            check(w, group->title(), p.color(QPalette::WindowText),
                  backgroundOf(w, QPalette::Window));
        else if (auto *button = qobject_cast<QAbstractButton *>(w);
                 button && !button->text().isEmpty())
            check(w, button->text(),
                  p.color(button->inherits("QPushButton") ? QPalette::ButtonText
                                                          : QPalette::WindowText),
                  backgroundOf(w, button->inherits("QPushButton") ? QPalette::Button
                                                                  : QPalette::Window));
    }
    return poor;
}

// Every item of the window's views against what it is drawn on: a background
// of the program's own, or the view's.
QStringList poorItems(QWidget *window)
{
    QStringList poor;
    // Only top-level rows and columns of each model are visited, because index(row, col) uses the
    // root as parent.
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!model)
            continue;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex at = model->index(row, col);
                const QVariant background = at.data(Qt::BackgroundRole);
                // Items without display text are skipped, since no text is drawn for them.
                if (at.data().toString().isEmpty())
                    continue;
                const QVariant foreground = at.data(Qt::ForegroundRole);
                // A model-supplied brush overrides the view palette. Without one, the item is
                // measured as the view's Text on its Base.
                const QColor fg = foreground.isValid() ? foreground.value<QBrush>().color()
                                                       : view->palette().color(QPalette::Text);
                const QColor bg = background.isValid() ? background.value<QBrush>().color()
                                                       : view->palette().color(QPalette::Base);
                // Rows and columns are reported from zero here, unlike the grid check in
                // questionnaireReads.
                if (contrastRatio(fg, bg) < 4.5)
                    poor << QStringLiteral("%1 item %2, %3 \"%4\": %5 on %6")
                                .arg(view->objectName())
                                .arg(row)
                                .arg(col)
                                .arg(at.data().toString(), fg.name(), bg.name());
            }
    }
    return poor;
}

} // namespace

// Each test runs once per palette row and sets that palette application-wide before building its
// window. init keeps the palette that was in place first, and cleanupTestCase puts it back.
class TestPalettes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void identificationWindowReads_data();
    void identificationWindowReads();
    // The questionnaire and results tests reuse the same three palette rows.
    void questionnaireReads_data() { identificationWindowReads_data(); }
    void questionnaireReads();
    void resultsWindowReads_data() { identificationWindowReads_data(); }
    void resultsWindowReads();

private:
    QPalette original_;
};

void TestPalettes::init()
{
    // init runs before every row. The application palette is captured while original_ still equals
    // a default-constructed palette. After that, the palettes set by later rows never replace it.
    if (original_ == QPalette())
        original_ = QApplication::palette();
}

void TestPalettes::cleanupTestCase()
{
    // Restores the captured palette once all rows are done.
    QApplication::setPalette(original_);
}

void TestPalettes::identificationWindowReads_data()
{
    QTest::addColumn<QPalette>("palette");
    // The light row is the current style's own standard palette.
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

void TestPalettes::identificationWindowReads()
{
    QFETCH(QPalette, palette);
    // The palette is set before any widget is created, so the window is built under it.
    QApplication::setPalette(palette);
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    window.show();
    const QStringList poor = poorTexts(&window);
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
}

void TestPalettes::questionnaireReads()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    Questionnaire q("3", "4");
    // Six answers, then moving on, so that the grid shows a marked cell.
    q.choose({1, 2, 3, 4, 5, 1});
    q.click("Successivo"); // car 1 marked "X" on white, car 2 yellow
    QStringList poor = poorTexts(q.window.get());
    // The grid's cells carry the program's colours and their own text colour.
    const QAbstractItemModel *cells = q.grid()->model();
    // Cells are read straight from the model with no empty-text skip, so blank cells are measured
    // too. A missing role yields a default QBrush's colour. Positions are reported from one.
    for (int row = 0; row < cells->rowCount(); ++row)
        for (int col = 0; col < cells->columnCount(); ++col) {
            const QModelIndex at = cells->index(row, col);
            const QColor fg = at.data(Qt::ForegroundRole).value<QBrush>().color();
            const QColor bg = at.data(Qt::BackgroundRole).value<QBrush>().color();
            if (contrastRatio(fg, bg) < 4.5)
                poor << QStringLiteral("grid cell %1, %2: %3 on %4")
                            .arg(row + 1)
                            .arg(col + 1)
                            .arg(fg.name(), bg.name());
        }
    // Confirms the marked cell really shows its text, so the colours checked include a marked
    // cell's.
    QCOMPARE(q.gridText(1, 1), QStringLiteral("X"));
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
}

void TestPalettes::resultsWindowReads()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    // Three cars apart and a careless listener, so that the comparisons and
    // the listeners' table carry their marks.
    kelvra::Session session;
    // The setup takes the subject and car counts as strings.
    kelvra::SessionSetup setup;
    setup.subjects = "8";
    setup.cars = "3";
    kelvra::SessionBuilder build(session);
    build.begin(setup);
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= session.nCriteria(); ++k) {
                // Car 1 gets 5, car 2 gets 3 and car 3 gets 1.
                const int good = c == 1 ? 5 : c == 2 ? 3 : 1;
                // Criteria 1, 3, 4 and 6 are scored in reverse. For example, car 1 on criterion 1
                // gets 6 - 5 = 1.
                const int better = k == 1 || k == 3 || k == 4 || k == 6 ? 6 - good : good;
                // Subject 8 answers by formula instead. Car 1, criterion 1 gives (8 + 1 + 1) % 5 +
                // 1 = 1, and criterion 2 gives 2.
                build.answer(s, c, k, s == 8 ? (s + c + k) % 5 + 1 : better);
            }
    ScriptedDialogs dialogs;
    ResultsWindow window(dialogs);
    window.fillResults(session, kelvra::ComputeScores(session), QStringLiteral("."));
    window.show();
    // The analysis fills its tables when it is ready.
    auto *comparisons = window.findChild<QAbstractItemView *>(QStringLiteral("comparisonsTable"));
    auto *listeners = window.findChild<QAbstractItemView *>(QStringLiteral("listenersTable"));
    QVERIFY(comparisons && listeners);
    // Polls while processing events until both tables have rows, and fails if that does not happen
    // before QTRY_VERIFY's timeout.
    QTRY_VERIFY(comparisons->model()->rowCount() > 0 && listeners->model()->rowCount() > 0);
    QStringList poor;
    // Every tab in turn: a text is only drawn where it is shown.
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i) {
            // Making each tab current brings its page into view, so poorTexts reaches its widgets.
            tabs->setCurrentIndex(i);
            poor << poorTexts(&window);
        }
    // A last text pass after the final tab, plus the item colours of every view.
    poor << poorTexts(&window) << poorItems(&window);
    // Widgets outside the tab pages are reported on every pass, so repeats are dropped.
    poor.removeDuplicates();
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
