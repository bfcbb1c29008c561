/*
 * Every move keeps one order: it unhighlights the cell left and stores it through AnswerSteps,
 * then tells the view the session changed. It then shows the new cell, highlights it and updates
 * progress. Text stores go through storeDetail and storeCarName, which push the session's old text
 * onto history_ before storing. undo replays one entry with undoing_ set, so the replay records
 * nothing new.
 */
#include "ui/questionnaire/cellnavigator.h"

#include "ui/questionnaire/yieldguard.h"

using Place = NavigationView::Place;

CellNavigator::CellNavigator(kelvra::AnswerSteps &steps, const kelvra::Session &session,
                             kelvra::QuestionnaireScreen &screen, YieldGuard &guard,
                             NavigationView &view)
    : steps_(steps), session_(session), screen_(screen), guard_(guard), view_(view)
{
}

void CellNavigator::leaveCell(int c, int s)
{
    storeCarName(c);
    view_.highlight(c, s, false);
    steps_.StoreCurrent(c, s);
    view_.sessionChanged();
}

void CellNavigator::optionClicked(int)
{
    if (guard_.busy())
        return;
    steps_.MarkCurrent();
    view_.sessionChanged();
    view_.showProgress();
}

void CellNavigator::carClicked(int car)
{
    if (guard_.busy())
        return;
    // The subject s is kept, so the clicked car is shown at the same subject.
    const auto [c, s] = steps_.CurrentCell();
    leaveCell(c, s);
    steps_.ShowCar(car);
    // The event loop runs once between showing the car and its answers; handlers entered meanwhile
    // see guard_.busy() and return.
    guard_.yieldOnce();
    steps_.ShowAnswers(car, s);
    view_.highlight(car, s, true);
    view_.showProgress();
}

void CellNavigator::gridClicked(int r, int k)
{
    if (guard_.busy())
        return;
    // Row or column 0 is a heading, and negative indices are refused the same way.
    if (r < 1 || k < 1) {
        view_.refuse(Place::Grid,
                     tr("A heading is not a cell: click a cell under a subject's number."));
        return;
    }
    goToCell(r, k);
}

// Unlike leaveCell, this stores neither the car name nor the details, and it does not check
// guard_: each public caller checks it first.
void CellNavigator::goToCell(int c, int s)
{
    const auto [fromCar, fromSubject] = steps_.CurrentCell();
    view_.highlight(fromCar, fromSubject, false);
    steps_.StoreCurrent(fromCar, fromSubject);
    view_.sessionChanged();
    view_.highlight(c, s, true);
    steps_.ShowCell(c, s);
    view_.showProgress();
}

void CellNavigator::moveBy(int step)
{
    if (guard_.busy())
        return;
    const bool forward = step > 0;
    auto [c, s] = steps_.CurrentCell();
    leaveCell(c, s);
    // With 3 cars and 2 subjects: Next at (3,1) goes to (1,2), and Next at (3,2) stops at the
    // exit. Previous at (1,2) goes to (3,1), and Previous at (1,1) is refused.
    if (forward ? c < session_.nCars() : c > 1) {
        c += step;
        steps_.ShowCar(c);
        steps_.ShowAnswers(c, s);
        if (forward)
            guard_.yieldOnce();
    } else if (forward ? s < session_.nSubjects() : s > 1) {
        c = forward ? 1 : session_.nCars();
        s += step;
        steps_.ShowCell(c, s);
    } else if (!forward) {
        view_.refuse(Place::Previous, tr("This is the first cell: there is none before it."));
    } else {
        // leaveCell has already stored and unhighlighted this cell, so it is highlighted again in
        // place.
        view_.highlight(c, s, true);
        view_.showProgress();
        // Nowhere further to go: the focus leaves the answers, where a stray
        // number would change one, for the way out.
        view_.focusExit();
        view_.refuse(Place::Exit, view_.lastCellNotice());
        return;
    }
    view_.highlight(c, s, true);
    view_.showProgress();
    // Whatever pressed the button, the next numbers typed belong to the cell
    // now shown.
    view_.focusRow(1);
}

void CellNavigator::moveSubject(int step)
{
    if (guard_.busy())
        return;
    auto [c, s] = steps_.CurrentCell();
    // At the first or last subject the spinner does nothing: no refusal and no store.
    if ((step < 0 && s == 1) || (step > 0 && s == session_.nSubjects()))
        return;
    view_.highlight(c, s, false);
    // Only the details of the subject left are stored here, not the car name; the car stays the
    // same.
    storeDetails(s);
    steps_.StoreCurrent(c, s);
    view_.sessionChanged();
    s += step;
    steps_.ShowSubjectCaption(s);
    steps_.ShowAnswers(c, s);
    steps_.ShowDetails(s);
    view_.highlight(c, s, true);
    view_.showProgress();
}

void CellNavigator::goToSubject(int subject, int car)
{
    if (guard_.busy())
        return;
    // Car 0 is replaced by the current car before the range check.
    const int c = car == 0 ? steps_.CurrentCell().car : car;
    if (subject < 1 || subject > session_.nSubjects() || c < 1 || c > session_.nCars()) {
        view_.refuse(Place::GoTo, tr("There is no such cell: subjects 1 to %1, cars 1 to %2.")
                                      .arg(session_.nSubjects())
                                      .arg(session_.nCars()));
        return;
    }
    view_.closeGoTo();
    // The focus leaves a text box before the move, as a click on the grid
    // would take it.
    view_.focusRow(1);
    goToCell(c, subject);
    // The focus is put on row 1 again after the move, for the cell now shown.
    view_.focusRow(1);
}

void CellNavigator::storeDetail(int s, Detail field)
{
    const std::string *stored = nullptr;
    switch (field) {
    case Detail::Name:
        stored = &session_.subjName(s);
        break;
    case Detail::Surname:
        stored = &session_.subjSurname(s);
        break;
    case Detail::Job:
        stored = &session_.subjJob(s);
        break;
    case Detail::Age:
        stored = &session_.subjAge(s);
        break;
    }
    // Nothing is recorded while undoing or when the box's text equals the session's; stored stays
    // null only for a field outside the four cases.
    if (!undoing_ && stored && *stored != screen_.detailText(field))
        history_.add({EditHistory::Kind::Detail, 0, s, int(field), 0, *stored});
    steps_.StoreDetail(s, field);
}

void CellNavigator::storeDetails(int s)
{
    for (const Detail field : {Detail::Name, Detail::Surname, Detail::Job, Detail::Age})
        storeDetail(s, field);
}

void CellNavigator::storeCarName(int c)
{
    if (!undoing_ && session_.carName(c) != screen_.carNameText())
        history_.add({EditHistory::Kind::CarName, c, 0, 0, 0, session_.carName(c)});
    steps_.StoreCarName(c);
}

std::optional<kelvra::Cell> CellNavigator::storeShownCell()
{
    const auto [c, s] = steps_.CurrentCell();
    // The texts are stored only when the current cell lies inside the grid; StoreShownCell runs
    // either way.
    if (c >= 1 && c <= session_.nCars() && s >= 1 && s <= session_.nSubjects()) {
        storeDetails(s);
        storeCarName(c);
    }
    return steps_.StoreShownCell();
}

void CellNavigator::choiceChanged(int k, int before)
{
    if (guard_.busy() || undoing_)
        return;
    const auto [c, s] = steps_.CurrentCell();
    // before is the choice the row showed: switching from 3 to 5 records 3.
    history_.add({EditHistory::Kind::Answer, c, s, k, before, {}});
}

void CellNavigator::clearAnswer(int k)
{
    if (guard_.busy())
        return;
    const auto [c, s] = steps_.CurrentCell();
    const int before = steps_.RowChoice(k);
    // An empty row is left alone and records nothing.
    if (before == 0)
        return;
    history_.add({EditHistory::Kind::Answer, c, s, k, before, {}});
    steps_.SetAnswer(k, 0);
    view_.sessionChanged();
    view_.showProgress();
}

void CellNavigator::undo()
{
    if (guard_.busy())
        return;
    // A text box that has the focus stores its text first, as a move away
    // would: that is then the latest change.
    view_.leaveTextBox();
    const std::optional<EditHistory::Edit> edit = history_.takeLast();
    if (!edit) {
        view_.refuse(Place::Focus, tr("Nothing to undo."));
        return;
    }
    // undoing_ keeps choiceChanged, storeDetail and storeCarName from recording while the edit is
    // replayed.
    undoing_ = true;
    const auto [c, s] = steps_.CurrentCell();
    switch (edit->kind) {
    case EditHistory::Kind::Answer:
        // An answer goes back in its own cell, moving there first if it is not the one shown.
        if (edit->car != c || edit->subject != s)
            goToCell(edit->car, edit->subject);
        steps_.SetAnswer(edit->item, edit->choice);
        view_.focusRow(edit->item);
        break;
    case EditHistory::Kind::Detail:
        if (edit->subject != s)
            goToCell(c, edit->subject);
        screen_.setDetailText(Detail(edit->item), edit->text);
        steps_.StoreDetail(edit->subject, Detail(edit->item));
        break;
    case EditHistory::Kind::CarName:
        // A car name belongs to a car, so the move keeps the current subject.
        if (edit->car != c)
            goToCell(edit->car, s);
        screen_.setCarNameText(edit->text);
        steps_.StoreCarName(edit->car);
        break;
    }
    undoing_ = false;
    view_.sessionChanged();
    view_.showProgress();
}
