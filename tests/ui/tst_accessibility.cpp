// What assistive technology is told about the windows, read through Qt's
// accessibility layer as a screen reader would read it.

#include "support/controls.h"
#include "support/questionnaire.h"
#include "support/scripteddialogs.h"
#include "ui/grid/cellgrid.h"
#include "ui/identify/identificationwindow.h"
#include "ui/questionnaire/carbutton.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/start/sessionstart.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {

// A widget without an accessible interface ends the whole run at once instead of failing one
// check, because each caller goes straight on to use the interface it gets back.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

// The cells the grid's interface reports as selected, as (car, subject).
QList<QPoint> selectedCells(CellGrid *grid)
{
    QList<QPoint> cells;
    // Without a table interface the grid's selection cannot be read cell by cell, so that too ends
    // the run.
    QAccessibleTableInterface *table = accessible(grid)->tableInterface();
    if (!table)
        qFatal("the grid is not a table");
    // The interface counts rows and columns from 0 and leaves the headings out, so one is added to
    // each to get the program's numbering, the row being the car and the column the subject; cells
    // listed but whose own state is not selected are skipped.
    for (QAccessibleInterface *cell : table->selectedCells()) {
        QAccessibleTableCellInterface *c = cell->tableCellInterface();
        if (c && cell->state().selected)
            cells << QPoint(c->rowIndex() + 1, c->columnIndex() + 1);
    }
    return cells;
}

} // namespace

// Checks the roles, names and states Qt's accessibility layer reports for text boxes, criterion
// options, car buttons and the cell grid, and that acting through that layer behaves like the
// mouse and keyboard.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void textBoxesAreNamedAfterTheirLabels_data();
    void textBoxesAreNamedAfterTheirLabels();
    void optionsTellTheirQuestionPlaceAndPoles_data();
    void optionsTellTheirQuestionPlaceAndPoles();
    void carButtonsAreButtonsWithTheCurrentSelected();
    void gridIsNamedAndSelectsTheCurrentCell();
};

// Each row pairs a text box's object name with the name a screen reader should announce, and says
// whether the box is on the identification window or on the questionnaire window.
void TestAccessibility::textBoxesAreNamedAfterTheirLabels_data()
{
    QTest::addColumn<bool>("identification");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const struct
    {
        bool identification;
        const char *control, *name;
    } rows[] = {
        {true, "Luogo", "Site"},
        {true, "Datario", "Date"},
        {true, "Nsubjects", "N. of subjects"},
        {true, "Nauto", "N. of cars"},
        {true, "filename", "File name"},
        {false, "Nome", "Name"},
        {false, "Cognome", "Surname"},
        {false, "qualifica", "Job"},
        {false, "eta", "Age"},
        {false, "Panel3D2", "Car name"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.control) << row.identification << QString::fromLatin1(row.control)
                                   << QString::fromLatin1(row.name);
}

void TestAccessibility::textBoxesAreNamedAfterTheirLabels()
{
    QFETCH(bool, identification);
    QFETCH(QString, control);
    QFETCH(QString, name);
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    std::unique_ptr<QWidget> identify;
    std::unique_ptr<Questionnaire> questionnaire;
    QWidget *window;
    // Only one of the two windows is built per row; its unique_ptr keeps it alive to the end of
    // the test while window points at whichever was made.
    if (identification) {
        identify = std::make_unique<IdentificationWindow>(dialogs, start);
        window = identify.get();
    } else {
        questionnaire = std::make_unique<Questionnaire>("3", "2");
        window = questionnaire->window.get();
    }
    QAccessibleInterface *box = accessible(child<QWidget>(window, qPrintable(control)));
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), name);
}

// An option's name joins its question number, its place among five choices and the criterion's two
// poles, the poles separated by an en dash.
void TestAccessibility::optionsTellTheirQuestionPlaceAndPoles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("name");
    QTest::newRow("row 1, choice 3") << 1 << 3
                                     << QStringLiteral("Question 1: 3 of 5, Spatial Sound \u2013 "
                                                       "Flat Sound");
    QTest::newRow("row 6, choice 5")
        << 6 << 5
        << QStringLiteral("Question 6: 5 of 5, Pleasant sound system \u2013 Unpleasant sound "
                          "system");
}

void TestAccessibility::optionsTellTheirQuestionPlaceAndPoles()
{
    QFETCH(int, row);
    QFETCH(int, choice);
    QFETCH(QString, name);
    Questionnaire q("3", "2");
    QAccessibleInterface *option = accessible(q.window->criterionRow(row)->option(choice));
    QCOMPARE(option->role(), QAccessible::RadioButton);
    QCOMPARE(option->text(QAccessible::Name), name);
    // The option starts unchecked, and a click on the widget itself must show up as checked in the
    // accessible state as well.
    QVERIFY(!option->state().checked);
    q.window->criterionRow(row)->option(choice)->click();
    QVERIFY(option->state().checked);
}

void TestAccessibility::carButtonsAreButtonsWithTheCurrentSelected()
{
    // With seven cars each button must be a selectable Button named after its car, and only car 1,
    // the current one at the start, reports selected.
    Questionnaire q("3", "7");
    for (int car = 1; car <= 7; ++car) {
        QAccessibleInterface *button = accessible(q.window->carButton(car));
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Car %1").arg(car));
        QVERIFY(button->state().selectable);
        QCOMPARE(bool(button->state().selected), car == 1);
    }
    // Pressed through the accessibility layer, a car button moves like a click.
    QAccessibleInterface *seventh = accessible(q.window->carButton(7));
    QVERIFY(seventh->actionInterface());
    QVERIFY(seventh->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // Pressing through the action interface must move the questionnaire to car 7, as its caption
    // shows, and move the selected state from car 1 to car 7.
    seventh->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(q.window->carCaption(), std::string(" 7 / 7"));
    QVERIFY(seventh->state().selected);
    QVERIFY(!accessible(q.window->carButton(1))->state().selected);
}

void TestAccessibility::gridIsNamedAndSelectsTheCurrentCell()
{
    Questionnaire q("4", "3");
    CellGrid *grid = q.window->grid();
    QAccessibleInterface *table = accessible(grid);
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(!table->text(QAccessible::Name).isEmpty());
    // The corner button is found as the grid's first direct child button, whatever its name; its
    // accessible name must carry the corner heading.
    auto *corner = grid->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(corner);
    QCOMPARE(accessible(corner)->text(QAccessible::Name), QStringLiteral("Subj. N."));

    // At the start car 1 of subject 1 is selected; pressing Successivo moves the selection to car
    // 2 of the same subject.
    QCOMPARE(selectedCells(grid), QList<QPoint>{QPoint(1, 1)});
    QTest::mouseClick(child<QWidget>(q.window.get(), "Successivo"), Qt::LeftButton);
    QCOMPARE(selectedCells(grid), QList<QPoint>{QPoint(2, 1)});
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    // Moving the keyboard cursor is not choosing: the current cell stays selected.
    QCOMPARE(selectedCells(grid), QList<QPoint>{QPoint(2, 1)});
    // Return chooses the cell under the keyboard cursor, two columns to the right, so the
    // selection jumps to subject 3 of car 2.
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(selectedCells(grid), QList<QPoint>{QPoint(2, 3)});
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
