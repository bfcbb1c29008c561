// The questionnaire's editing and moving handlers. Each one reads the current
// cell from the captions, stores what it leaves, shows where it goes, and
// moves the yellow highlight.

#include "ui/questionnaire/response.h"

#include "ui/grid/cellgrid.h"
#include "ui/kit/dialogservice.h"
#include "ui/questionnaire/yieldguard.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace {

// White marks a cell that was left; yellow marks the current one.
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

} // namespace

// The cell is selected first, because setCellBackColor paints the selection; only the exact
// kYellow value marks the cell as current.
void Response::highlight(int c, int s, const QColor &color)
{
    selectGridCell(c, s);
    Grid1->setCellBackColor(color);
    if (color == kYellow)
        Grid1->markCurrent(c, s);
}

// Car name, white highlight, answers, then the recovery notice: every move away from a cell runs
// these steps.
void Response::leaveCell(int c, int s)
{
    steps_.StoreCarName(c);
    highlight(c, s, kWhite);
    steps_.StoreCurrent(c, s);
    sessionChanged();
}

void Response::optionClick(int)
{
    if (guard_->busy())
        return;
    // A choice only marks the shown cell; it is stored when the cell is left.
    steps_.MarkCurrent();
    sessionChanged();
}

void Response::carButtonClick(int i)
{
    if (guard_->busy())
        return;
    // A car button keeps the subject and changes only the car.
    auto [c, s] = steps_.CurrentCell();
    leaveCell(c, s);
    c = i;
    steps_.ShowCar(c);
    // Lets pending events run between showing the caption and the answers.
    guard_->yieldOnce();
    steps_.ShowAnswers(c, s);
    highlight(c, s, kYellow);
}

void Response::grid1Click()
{
    if (guard_->busy())
        return;
    const int r = Grid1->mouseRow();
    const int k = Grid1->mouseCol();
    // A click on a header row or column, or outside the cells, only beeps.
    if (r < 1 || k < 1) {
        dialogs_.beep();
        return;
    }
    auto [c, s] = steps_.CurrentCell();
    highlight(c, s, kWhite);
    steps_.StoreCurrent(c, s);
    sessionChanged();
    // The grid's rows are cars and its columns are subjects.
    c = r;
    s = k;
    highlight(c, s, kYellow);
    steps_.ShowCell(c, s);
}

void Response::precedenteClick()
{
    if (guard_->busy())
        return;
    auto [c, s] = steps_.CurrentCell();
    leaveCell(c, s);
    // With 3 cars: car 2 goes back to car 1; car 1 of subject 2 goes to car 3 of subject 1; car 1
    // of subject 1 beeps, and the same cell turns yellow again.
    if (c > 1) {
        --c;
        steps_.ShowCar(c);
        steps_.ShowAnswers(c, s);
    } else if (s > 1) {
        c = session_.nCars;
        --s;
        steps_.ShowCell(c, s);
    } else {
        dialogs_.beep();
    }
    highlight(c, s, kYellow);
}

void Response::successivoClick()
{
    if (guard_->busy())
        return;
    auto [c, s] = steps_.CurrentCell();
    leaveCell(c, s);
    // From the last car the move goes to car 1 of the next subject; at the last car of the last
    // subject it beeps and the highlight comes back to the same cell.
    if (c < session_.nCars) {
        ++c;
        steps_.ShowCar(c);
        steps_.ShowAnswers(c, s);
        guard_->yieldOnce();
    } else if (s < session_.nSubjects) {
        c = 1;
        ++s;
        steps_.ShowCell(c, s);
    } else {
        dialogs_.beep();
    }
    highlight(c, s, kYellow);
}

void Response::PreviousSubject()
{
    moveSubject(-1);
}

void Response::NextSubject()
{
    moveSubject(+1);
}

void Response::moveSubject(int step)
{
    if (guard_->busy())
        return;
    auto [c, s] = steps_.CurrentCell();
    // At the first or last subject nothing is stored and nothing moves.
    if ((step < 0 && s == 1) || (step > 0 && s == session_.nSubjects))
        return;
    highlight(c, s, kWhite);
    // Details belong to the subject, so they are stored before s changes; the car stays the same.
    steps_.StoreDetails(s);
    steps_.StoreCurrent(c, s);
    sessionChanged();
    s += step;
    steps_.ShowSubjectCaption(s);
    steps_.ShowAnswers(c, s);
    steps_.ShowDetails(s);
    highlight(c, s, kYellow);
}

void Response::fineClick()
{
    if (guard_->busy())
        return;
    // Closing is left to the window's close handling.
    close();
}

void Response::lostFocus(QObject *field)
{
    using D = kelvra::QuestionnaireScreen::Detail;
    // Same mapping as in the window's storeLeftField: subject details go under s, and the car name
    // under c.
    const auto [c, s] = steps_.CurrentCell();
    if (field == Nome)
        steps_.StoreDetail(s, D::Name);
    else if (field == Cognome)
        steps_.StoreDetail(s, D::Surname);
    else if (field == qualifica)
        steps_.StoreDetail(s, D::Job);
    else if (field == eta)
        steps_.StoreDetail(s, D::Age);
    else if (field == Panel3D2)
        steps_.StoreCarName(c);
    sessionChanged();
}
