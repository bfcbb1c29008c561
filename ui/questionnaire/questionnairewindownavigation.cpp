// The questionnaire's editing and moving handlers. Each one reads the current
// cell from the captions, stores what it leaves, shows where it goes, and
// moves the yellow highlight.

#include "ui/questionnaire/questionnairewindow.h"

#include "ui/grid/cellgrid.h"
#include "ui/kit/dialogservice.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/gotobox.h"
#include "ui/questionnaire/recoverylink.h"
#include "ui/questionnaire/statusline.h"
#include "ui/questionnaire/yieldguard.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

} // namespace

void QuestionnaireWindow::highlight(int c, int s, const QColor &color)
{
    grid_->setCellBackColor(c, s, color);
    if (color == kYellow)
        grid_->markCurrent(c, s);
}

void QuestionnaireWindow::leaveCell(int c, int s)
{
    storeCarName(c);
    highlight(c, s, kWhite);
    steps_.StoreCurrent(c, s);
    recovery_->changed();
}

void QuestionnaireWindow::optionClicked(int)
{
    if (guard_->busy())
        return;
    steps_.MarkCurrent();
    recovery_->changed();
    showProgress();
}

void QuestionnaireWindow::carButtonClicked(int i)
{
    if (guard_->busy())
        return;
    auto [c, s] = steps_.CurrentCell();
    leaveCell(c, s);
    c = i;
    steps_.ShowCar(c);
    guard_->yieldOnce();
    steps_.ShowAnswers(c, s);
    highlight(c, s, kYellow);
    showProgress();
}

void QuestionnaireWindow::gridClicked(int r, int k)
{
    if (guard_->busy())
        return;
    if (r < 1 || k < 1) {
        refuse(grid_, tr("A heading is not a cell: click a cell under a subject's number."));
        return;
    }
    goToCell(r, k);
}

void QuestionnaireWindow::goToCell(int r, int k)
{
    auto [c, s] = steps_.CurrentCell();
    highlight(c, s, kWhite);
    steps_.StoreCurrent(c, s);
    recovery_->changed();
    c = r;
    s = k;
    highlight(c, s, kYellow);
    steps_.ShowCell(c, s);
    showProgress();
}

void QuestionnaireWindow::previousClicked()
{
    if (guard_->busy())
        return;
    auto [c, s] = steps_.CurrentCell();
    leaveCell(c, s);
    if (c > 1) {
        --c;
        steps_.ShowCar(c);
        steps_.ShowAnswers(c, s);
    } else if (s > 1) {
        c = session_.nCars();
        --s;
        steps_.ShowCell(c, s);
    } else {
        refuse(previousButton_, tr("This is the first cell: there is none before it."));
    }
    highlight(c, s, kYellow);
    showProgress();
    // Whatever pressed the button, the next numbers typed belong to the cell
    // now shown.
    rows_[1]->focusOption()->setFocus(Qt::OtherFocusReason);
}

void QuestionnaireWindow::nextClicked()
{
    if (guard_->busy())
        return;
    auto [c, s] = steps_.CurrentCell();
    leaveCell(c, s);
    if (c < session_.nCars()) {
        ++c;
        steps_.ShowCar(c);
        steps_.ShowAnswers(c, s);
        guard_->yieldOnce();
    } else if (s < session_.nSubjects()) {
        c = 1;
        ++s;
        steps_.ShowCell(c, s);
    } else {
        highlight(c, s, kYellow);
        showProgress();
        // Nowhere further to go: the focus leaves the answers, where a stray
        // number would change one, for the way out.
        exitButton_->setFocus(Qt::OtherFocusReason);
        refuse(exitButton_, progress_.lastCellNotice());
        return;
    }
    highlight(c, s, kYellow);
    showProgress();
    rows_[1]->focusOption()->setFocus(Qt::OtherFocusReason);
}

void QuestionnaireWindow::previousSubject()
{
    moveSubject(-1);
}

void QuestionnaireWindow::nextSubject()
{
    moveSubject(+1);
}

void QuestionnaireWindow::moveSubject(int step)
{
    if (guard_->busy())
        return;
    auto [c, s] = steps_.CurrentCell();
    if ((step < 0 && s == 1) || (step > 0 && s == session_.nSubjects()))
        return;
    highlight(c, s, kWhite);
    storeDetails(s);
    steps_.StoreCurrent(c, s);
    recovery_->changed();
    s += step;
    steps_.ShowSubjectCaption(s);
    steps_.ShowAnswers(c, s);
    steps_.ShowDetails(s);
    highlight(c, s, kYellow);
    showProgress();
}

void QuestionnaireWindow::exitClicked()
{
    if (guard_->busy())
        return;
    close();
}

void QuestionnaireWindow::storeLeftField(QObject *field)
{
    using D = kelvra::QuestionnaireScreen::Detail;
    const auto [c, s] = steps_.CurrentCell();
    if (field == nameEdit_)
        storeDetail(s, D::Name);
    else if (field == surnameEdit_)
        storeDetail(s, D::Surname);
    else if (field == jobEdit_)
        storeDetail(s, D::Job);
    else if (field == ageEdit_)
        storeDetail(s, D::Age);
    else if (field == carNameEdit_)
        storeCarName(c);
    recovery_->changed();
}

void QuestionnaireWindow::storeDetail(int s, Detail field)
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
    if (!undoing_ && stored && *stored != detailText(field))
        history_.add({EditHistory::Kind::Detail, 0, s, int(field), 0, *stored});
    steps_.StoreDetail(s, field);
}

void QuestionnaireWindow::storeDetails(int s)
{
    for (const Detail field : {Detail::Name, Detail::Surname, Detail::Job, Detail::Age})
        storeDetail(s, field);
}

void QuestionnaireWindow::storeCarName(int c)
{
    if (!undoing_ && session_.carName(c) != carNameText())
        history_.add({EditHistory::Kind::CarName, c, 0, 0, 0, session_.carName(c)});
    steps_.StoreCarName(c);
}

std::optional<kelvra::Cell> QuestionnaireWindow::storeShownCell()
{
    const auto [c, s] = steps_.CurrentCell();
    if (c >= 1 && c <= session_.nCars() && s >= 1 && s <= session_.nSubjects()) {
        storeDetails(s);
        storeCarName(c);
    }
    return steps_.StoreShownCell();
}

void QuestionnaireWindow::choiceChanged(int k, int before)
{
    if (guard_->busy() || undoing_)
        return;
    const auto [c, s] = steps_.CurrentCell();
    history_.add({EditHistory::Kind::Answer, c, s, k, before, {}});
}

void QuestionnaireWindow::clearAnswer(int k)
{
    if (guard_->busy())
        return;
    const auto [c, s] = steps_.CurrentCell();
    const int before = steps_.RowChoice(k);
    if (before == 0)
        return;
    history_.add({EditHistory::Kind::Answer, c, s, k, before, {}});
    steps_.SetAnswer(k, 0);
    recovery_->changed();
    showProgress();
}

void QuestionnaireWindow::undo()
{
    if (guard_->busy())
        return;
    // A text box that has the focus stores its text first, as a move away
    // would: that is then the latest change.
    QWidget *focus = focusWidget();
    if (qobject_cast<QLineEdit *>(focus))
        rows_[1]->focusOption()->setFocus(Qt::OtherFocusReason);
    const std::optional<EditHistory::Edit> edit = history_.takeLast();
    if (!edit) {
        refuse(focusWidget(), tr("Nothing to undo."));
        return;
    }
    undoing_ = true;
    const auto [c, s] = steps_.CurrentCell();
    switch (edit->kind) {
    case EditHistory::Kind::Answer:
        if (edit->car != c || edit->subject != s)
            goToCell(edit->car, edit->subject);
        steps_.SetAnswer(edit->item, edit->choice);
        rows_[edit->item]->focusOption()->setFocus(Qt::OtherFocusReason);
        break;
    case EditHistory::Kind::Detail:
        if (edit->subject != s)
            goToCell(c, edit->subject);
        setDetailText(Detail(edit->item), edit->text);
        steps_.StoreDetail(edit->subject, Detail(edit->item));
        break;
    case EditHistory::Kind::CarName:
        if (edit->car != c)
            goToCell(edit->car, s);
        setCarNameText(edit->text);
        steps_.StoreCarName(edit->car);
        break;
    }
    undoing_ = false;
    recovery_->changed();
    showProgress();
}

void QuestionnaireWindow::openGoTo()
{
    if (guard_->busy())
        return;
    goTo_->open();
}

void QuestionnaireWindow::goToSubject(int subject, int car)
{
    if (guard_->busy())
        return;
    const int c = car == 0 ? steps_.CurrentCell().car : car;
    if (subject < 1 || subject > session_.nSubjects() || c < 1 || c > session_.nCars()) {
        refuse(goTo_, tr("There is no such cell: subjects 1 to %1, cars 1 to %2.")
                          .arg(session_.nSubjects())
                          .arg(session_.nCars()));
        return;
    }
    goTo_->close();
    // The focus leaves a text box before the move, as a click on the grid
    // would take it.
    rows_[1]->focusOption()->setFocus(Qt::OtherFocusReason);
    goToCell(c, subject);
    rows_[1]->focusOption()->setFocus(Qt::OtherFocusReason);
}
