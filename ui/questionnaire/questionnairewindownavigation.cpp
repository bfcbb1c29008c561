// The window's side of moving between cells: the CellNavigator moves, stores
// and takes changes back, and the window shows it in its grid, its focus and
// its status line (NavigationView), and tells it which text box the
// operator left.

#include "ui/questionnaire/questionnairewindow.h"

#include "ui/grid/cellgrid.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/gotobox.h"
#include "ui/questionnaire/recoverylink.h"
#include "ui/questionnaire/yieldguard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Only the yellow current cell is also marked on the grid; a cell being left is just painted
// white.
void QuestionnaireWindow::highlight(int car, int subject, bool current)
{
    grid_->setCellBackColor(car, subject, current ? QColor(255, 255, 0) : QColor(255, 255, 255));
    if (current)
        grid_->markCurrent(car, subject);
}

// Goes through the link, so it does nothing while no copier is set.
void QuestionnaireWindow::sessionChanged()
{
    recovery_->changed();
}

// Each place is turned into a widget, and the widget overload shows the reason both in the status
// line and in a dialog anchored on that widget.
void QuestionnaireWindow::refuse(Place where, const QString &reason)
{
    switch (where) {
    case Place::Grid:
        refuse(grid_, reason);
        break;
    case Place::Previous:
        refuse(previousButton_, reason);
        break;
    case Place::Exit:
        refuse(exitButton_, reason);
        break;
    case Place::GoTo:
        refuse(goTo_, reason);
        break;
    case Place::Focus:
        refuse(focusWidget(), reason);
        break;
    }
}

QString QuestionnaireWindow::lastCellNotice() const
{
    return progress_.lastCellNotice();
}

void QuestionnaireWindow::focusRow(int k)
{
    // k must be a valid index into rows_; row 1 is the one leaveTextBox uses.
    rows_[k]->focusOption()->setFocus(Qt::OtherFocusReason);
}

void QuestionnaireWindow::focusExit()
{
    exitButton_->setFocus(Qt::OtherFocusReason);
}

void QuestionnaireWindow::leaveTextBox()
{
    // Focus moves only out of a line edit; focus on any other control stays where it is.
    if (qobject_cast<QLineEdit *>(focusWidget()))
        focusRow(1);
}

void QuestionnaireWindow::closeGoTo()
{
    goTo_->close();
}

void QuestionnaireWindow::openGoTo()
{
    // No go-to box while a move is under way.
    if (guard_->busy())
        return;
    goTo_->open();
}

void QuestionnaireWindow::exitClicked()
{
    if (guard_->busy())
        return;
    // close() passes through closeEvent, so the button gets the same closing questions as the
    // close box.
    close();
}

void QuestionnaireWindow::storeLeftField(QObject *field)
{
    using D = kelvra::QuestionnaireScreen::Detail;
    // The cell is read first: subject details are stored under s, and the car name under c.
    const auto [c, s] = steps_.CurrentCell();
    if (field == nameEdit_)
        navigator_.storeDetail(s, D::Name);
    else if (field == surnameEdit_)
        navigator_.storeDetail(s, D::Surname);
    else if (field == jobEdit_)
        navigator_.storeDetail(s, D::Job);
    else if (field == ageEdit_)
        navigator_.storeDetail(s, D::Age);
    else if (field == carNameEdit_)
        navigator_.storeCarName(c);
    // Sent for any field, even one matching none of the boxes above.
    recovery_->changed();
}
