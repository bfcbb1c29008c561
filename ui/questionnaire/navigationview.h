#pragma once

#include <QString>

// What moving between the questionnaire's cells needs of its window beyond
// the screen the answer steps write: the highlight in the grid, the progress
// and the recovery copy told after a change, where the focus goes, and a
// refusal shown at the control it concerns. The window implements it with
// its widgets; a test can implement it with a record of the calls.
//
// May call: nothing (an interface; Qt Core for its texts).
class NavigationView
{
public:
    // Where a refused action is told.
    enum class Place { Grid, Previous, Exit, GoTo, Focus };

    virtual ~NavigationView() = default;

    // Cell (car, subject) shown as the current one (yellow) or not (white).
    virtual void highlight(int car, int subject, bool current) = 0;
    // The shown answers' count, and the status line; run at the end of every
    // handler that changes what is shown.
    virtual void showProgress() = 0;
    // Something reached the session, or the operator gave an answer or text.
    virtual void sessionChanged() = 0;
    // The beep and the reason, which the status line keeps until the next
    // key or click.
    virtual void refuse(Place where, const QString &reason) = 0;
    // Why Next goes nowhere from the last cell.
    virtual QString lastCellNotice() const = 0;
    // The focus to criterion row k, where typed numbers land.
    virtual void focusRow(int k) = 0;
    // The focus to "Exit", away from the answers.
    virtual void focusExit() = 0;
    // A text box that has the focus gives it up (and so stores its text).
    virtual void leaveTextBox() = 0;
    // Ctrl+G's box goes away.
    virtual void closeGoTo() = 0;
};
