/*
 * Moves one cell's answers, a subject's four details and a car's name between the session and the
 * questionnaire screen. Show steps write the session into the screen and record the shown car and
 * subject in current_. Store steps read the screen back into the session. The steps that work on
 * the current cell depend on a Show having set it first. Grid marks follow the answers on the
 * screen, and every row index runs from 1 to the session's criterion count.
 */
#include "model/answersteps.h"

#include "model/numbers.h"
#include "model/questionnairescreen.h"
#include "model/session.h"

namespace kelvra {

namespace {

// The text of a grid cell whose every row has an answer.
constexpr const char *kMark = "X";

} // namespace

AnswerSteps::AnswerSteps(Session &session, QuestionnaireScreen &screen)
    : session_(session), screen_(&screen)
{
}

AnswerSteps::AnswerSteps(Session &session) : session_(session) {}

std::int16_t AnswerSteps::RowChoice(int k) const
{
    // Adds each selected choice, so with option 4 selected the sum is 4, and with none it is 0,
    // which the session keeps as unanswered.
    int sum = 0;
    for (int choice = 1; choice <= 5; ++choice)
        sum += choice * (screen().isOptionSelected(k, choice) ? 1 : 0);
    return static_cast<std::int16_t>(sum);
}

void AnswerSteps::StoreRows(int c, int s)
{
    for (int k = 1; k <= session_.nCriteria(); ++k)
        session_.answerAt(s, c, k) = RowChoice(k);
}

// Unlike StoreRows, this also writes the mark once no stored row is 0. An incomplete cell's
// existing mark is left as it is.
void AnswerSteps::StoreCurrent(int c, int s)
{
    bool incomplete = false;
    for (int k = 1; k <= session_.nCriteria(); ++k) {
        session_.answerAt(s, c, k) = RowChoice(k);
        if (session_.answers(s, c, k) == 0)
            incomplete = true;
    }
    if (!incomplete)
        screen().setGridText(c, s, kMark);
}

void AnswerSteps::MarkCurrent()
{
    const Cell cell = CurrentCell();
    // Reads the screen's rows rather than the session, so the mark can be set before anything is
    // stored.
    bool incomplete = false;
    for (int k = 1; k <= session_.nCriteria(); ++k)
        if (RowChoice(k) == 0)
            incomplete = true;
    if (!incomplete)
        screen().setGridText(cell.car, cell.subject, kMark);
}

void AnswerSteps::SetAnswer(int k, int choice)
{
    const Cell cell = CurrentCell();
    // The row goes on the screen first because StoreRows and ShownAnswerCount both read it back
    // from there.
    screen().setRowChoice(k, choice);
    StoreRows(cell.car, cell.subject);
    screen().setGridText(cell.car, cell.subject,
                         ShownAnswerCount() == session_.nCriteria() ? kMark : "");
}

int AnswerSteps::ShownAnswerCount() const
{
    int given = 0;
    for (int k = 1; k <= session_.nCriteria(); ++k)
        given += RowChoice(k) != 0 ? 1 : 0;
    return given;
}

int AnswerSteps::StoredAnswerCount(int c, int s) const
{
    int given = 0;
    for (int k = 1; k <= session_.nCriteria(); ++k)
        given += session_.answers(s, c, k) != 0 ? 1 : 0;
    return given;
}

std::optional<Cell> AnswerSteps::FirstIncomplete() const
{
    // Subjects are the outer loop. With gaps at (car 3, subject 1) and (car 1, subject 2), the
    // result is car 3, subject 1.
    for (int s = 1; s <= session_.nSubjects(); ++s)
        for (int c = 1; c <= session_.nCars(); ++c)
            for (int k = 1; k <= session_.nCriteria(); ++k)
                if (session_.answers(s, c, k) == 0)
                    return Cell{c, s};
    return std::nullopt;
}

void AnswerSteps::StoreDetails(int s)
{
    using D = QuestionnaireScreen::Detail;
    for (const D field : {D::Name, D::Surname, D::Job, D::Age})
        StoreDetail(s, field);
}

void AnswerSteps::StoreDetail(int s, QuestionnaireScreen::Detail field)
{
    using D = QuestionnaireScreen::Detail;
    std::string text = screen().detailText(field);
    switch (field) {
    case D::Name:
        session_.subjName_[static_cast<std::size_t>(s)] = std::move(text);
        break;
    case D::Surname:
        session_.subjSurname_[static_cast<std::size_t>(s)] = std::move(text);
        break;
    case D::Job:
        session_.subjJob_[static_cast<std::size_t>(s)] = std::move(text);
        break;
    case D::Age:
        session_.subjAge_[static_cast<std::size_t>(s)] = std::move(text);
        break;
    }
}

void AnswerSteps::StoreCarName(int c)
{
    session_.carName_[static_cast<std::size_t>(c)] = screen().carNameText();
}

std::optional<Cell> AnswerSteps::StoreShownCell()
{
    // Everything is stored before the scan, so the scan sees the rows the screen shows.
    const Cell cell = CurrentCell();
    StoreDetails(cell.subject);
    StoreCarName(cell.car);
    StoreCurrent(cell.car, cell.subject);
    return FirstIncomplete();
}

Session AnswerSteps::ShownSession() const
{
    Session shown = session_;
    const Cell cell = CurrentCell();
    // Before any Show the current cell is (0, 0), and like any out-of-range cell it leaves the
    // copy unchanged.
    if (cell.car < 1 || cell.car > shown.nCars() || cell.subject < 1 ||
        cell.subject > shown.nSubjects())
        return shown;
    // These steps write into the copy through the same screen. StoreRows leaves the grid's marks
    // untouched, where StoreCurrent would change them.
    AnswerSteps steps(shown, screen());
    steps.StoreRows(cell.car, cell.subject);
    steps.StoreDetails(cell.subject);
    steps.StoreCarName(cell.car);
    return shown;
}

void AnswerSteps::ShowDetails(int s)
{
    using D = QuestionnaireScreen::Detail;
    screen().setDetailText(D::Name, session_.subjName(s));
    screen().setDetailText(D::Surname, session_.subjSurname(s));
    screen().setDetailText(D::Job, session_.subjJob(s));
    screen().setDetailText(D::Age, session_.subjAge(s));
}

void AnswerSteps::ShowSubjectCaption(int s)
{
    current_.subject = s;
    screen().setSubjectCaption(PositionCaption(s, session_.nSubjects()));
}

void AnswerSteps::ShowCell(int c, int s)
{
    ShowCar(c);
    ShowSubjectCaption(s);
    ShowAnswers(c, s);
    ShowDetails(s);
}

void AnswerSteps::ShowCar(int c)
{
    current_.car = c;
    screen().setCarCaption(PositionCaption(c, session_.nCars()));
    screen().setCarNameText(session_.carName(c));
    // Every car button is cleared before c's is set, so only one shows as current.
    for (int i = 1; i <= session_.nCars(); ++i)
        screen().setCarButtonCurrent(i, false);
    screen().setCarButtonCurrent(c, true);
}

void AnswerSteps::ShowAnswers(int c, int s)
{
    for (int k = 1; k <= session_.nCriteria(); ++k) {
        const std::int16_t a = session_.answers(s, c, k);
        // A stored value outside 1..5, 0 included, shows as no choice.
        screen().setRowChoice(k, (a >= 1 && a <= 5) ? a : 0);
    }
}

} // namespace kelvra
