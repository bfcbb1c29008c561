#include "model/answersteps.h"

#include "model/numbers.h"
#include "model/questionnairescreen.h"
#include "model/session.h"

namespace kelvra {

namespace {

constexpr const char *kMark = "X";

int captionNumber(const std::string &caption)
{
    return static_cast<int>(ParseLeadingNumber(caption));
}

} // namespace

AnswerSteps::AnswerSteps(Session &session, QuestionnaireScreen &screen)
    : session_(session), screen_(screen)
{
}

Cell AnswerSteps::CurrentCell() const
{
    return {captionNumber(screen_.carCaption()), captionNumber(screen_.subjectCaption())};
}

std::int16_t AnswerSteps::RowChoice(int k) const
{
    int sum = 0;
    for (int choice = 1; choice <= 5; ++choice)
        sum += choice * (screen_.isOptionSelected(k, choice) ? 1 : 0);
    return static_cast<std::int16_t>(sum);
}

void AnswerSteps::StoreRows(int c, int s)
{
    for (int k = 1; k <= session_.nCriteria; ++k)
        session_.answers(s, c, k) = RowChoice(k);
}

void AnswerSteps::StoreCurrent(int c, int s)
{
    bool incomplete = false;
    for (int k = 1; k <= session_.nCriteria; ++k) {
        session_.answers(s, c, k) = RowChoice(k);
        if (session_.answers(s, c, k) == 0)
            incomplete = true;
    }
    screen_.selectGridCell(c, s);
    if (!incomplete)
        screen_.setGridText(kMark);
}

void AnswerSteps::MarkCurrent()
{
    const Cell cell = CurrentCell();
    bool incomplete = false;
    for (int k = 1; k <= session_.nCriteria; ++k)
        if (RowChoice(k) == 0)
            incomplete = true;
    screen_.selectGridCell(cell.car, cell.subject);
    if (!incomplete)
        screen_.setGridText(kMark);
}

void AnswerSteps::SetAnswer(int k, int choice)
{
    const Cell cell = CurrentCell();
    screen_.setRowChoice(k, choice);
    StoreRows(cell.car, cell.subject);
    screen_.selectGridCell(cell.car, cell.subject);
    screen_.setGridText(ShownAnswerCount() == session_.nCriteria ? kMark : "");
}

int AnswerSteps::ShownAnswerCount() const
{
    int given = 0;
    for (int k = 1; k <= session_.nCriteria; ++k)
        given += RowChoice(k) != 0 ? 1 : 0;
    return given;
}

int AnswerSteps::StoredAnswerCount(int c, int s) const
{
    int given = 0;
    for (int k = 1; k <= session_.nCriteria; ++k)
        given += session_.answers(s, c, k) != 0 ? 1 : 0;
    return given;
}

std::optional<Cell> AnswerSteps::FirstIncomplete() const
{
    for (int s = 1; s <= session_.nSubjects; ++s)
        for (int c = 1; c <= session_.nCars; ++c)
            for (int k = 1; k <= session_.nCriteria; ++k)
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
    std::string text = screen_.detailText(field);
    switch (field) {
    case D::Name:
        session_.subjName[s] = std::move(text);
        break;
    case D::Surname:
        session_.subjSurname[s] = std::move(text);
        break;
    case D::Job:
        session_.subjJob[s] = std::move(text);
        break;
    case D::Age:
        session_.subjAge[s] = std::move(text);
        break;
    }
}

void AnswerSteps::StoreCarName(int c)
{
    session_.carName[c] = screen_.carNameText();
}

std::optional<Cell> AnswerSteps::StoreShownCell()
{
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
    if (cell.car < 1 || cell.car > shown.nCars || cell.subject < 1 ||
        cell.subject > shown.nSubjects)
        return shown;
    AnswerSteps steps(shown, screen_);
    steps.StoreRows(cell.car, cell.subject);
    steps.StoreDetails(cell.subject);
    steps.StoreCarName(cell.car);
    return shown;
}

void AnswerSteps::ShowDetails(int s)
{
    using D = QuestionnaireScreen::Detail;
    screen_.setDetailText(D::Name, session_.subjName[s]);
    screen_.setDetailText(D::Surname, session_.subjSurname[s]);
    screen_.setDetailText(D::Job, session_.subjJob[s]);
    screen_.setDetailText(D::Age, session_.subjAge[s]);
}

void AnswerSteps::ShowSubjectCaption(int s)
{
    screen_.setSubjectCaption(PositionCaption(s, session_.nSubjects));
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
    screen_.setCarCaption(PositionCaption(c, session_.nCars));
    screen_.setCarNameText(session_.carName[c]);
    for (int i = 1; i <= session_.nCars; ++i)
        screen_.setCarButtonCurrent(i, false);
    screen_.setCarButtonCurrent(c, true);
}

void AnswerSteps::ShowAnswers(int c, int s)
{
    screen_.selectGridCell(c, s);
    for (int k = 1; k <= session_.nCriteria; ++k) {
        const std::int16_t a = session_.answers(s, c, k);
        screen_.setRowChoice(k, (a >= 1 && a <= 5) ? a : 0);
    }
}

} // namespace kelvra
