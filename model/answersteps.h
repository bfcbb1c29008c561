#pragma once

#include "model/questionnairescreen.h"

#include <cassert>
#include <cstdint>
#include <optional>

namespace kelvra {

class Session;

struct Cell
{
    int car = 0;
    int subject = 0;
    friend bool operator==(const Cell &, const Cell &) = default;
};

// The steps that the questionnaire's handlers share: moving answers and
// subject details between the screen and the session, showing a cell and
// marking finished cells in the grid. While a questionnaire is open these
// steps are the only writer of its session: the window calls them and
// cannot assign to the session itself (a Session's data are private, and
// these steps are among the few friends that write them).
class AnswerSteps
{
public:
    AnswerSteps(Session &session, QuestionnaireScreen &screen);
    // Steps for a window that is yet to be built: the window, which is the
    // screen, gives itself with SetScreen before it takes any step.
    explicit AnswerSteps(Session &session);
    void SetScreen(QuestionnaireScreen &screen) { screen_ = &screen; }

    // The car and subject the screen shows: set by ShowCar and
    // ShowSubjectCaption (and so by ShowCell), the steps that write the
    // position captions; 0 before the first of them.
    Cell CurrentCell() const { return current_; }

    std::int16_t RowChoice(int k) const;
    void StoreRows(int c, int s);
    void StoreCurrent(int c, int s);
    void MarkCurrent();
    // Row k of the current cell set by the operator's clearing (choice 0) or
    // by taking back an earlier choice: the row is set, the cell's rows are
    // stored at once, and its grid cell reads "X" when they are complete and
    // nothing when they are not, so that a cell answered by mistake does
    // not stay marked.
    void SetAnswer(int k, int choice);
    // How many rows of the current cell, or of cell (c, s) in the session,
    // have an answer.
    int ShownAnswerCount() const;
    int StoredAnswerCount(int c, int s) const;
    std::optional<Cell> FirstIncomplete() const;
    void StoreDetails(int s);
    // One detail of subject s, or the name of car c, as the screen shows it.
    void StoreDetail(int s, QuestionnaireScreen::Detail field);
    void StoreCarName(int c);
    // Everything the screen shows of the current cell, stored: the
    // subject's details, the car's name and the rows (marked when complete).
    // Then the first cell with an unanswered question, if any: what "Show
    // results" and the closing ask about.
    std::optional<Cell> StoreShownCell();
    // A copy of the session with what the screen shows of the current cell
    // (its rows, the subject's details and the car's name) stored, as the
    // close would store them; the session itself stays as it is.
    Session ShownSession() const;
    void ShowDetails(int s);
    void ShowCell(int c, int s);
    void ShowCar(int c);
    void ShowAnswers(int c, int s);
    void ShowSubjectCaption(int s);

private:
    QuestionnaireScreen &screen() const
    {
        assert(screen_ != nullptr);
        return *screen_;
    }

    Session &session_;
    QuestionnaireScreen *screen_ = nullptr;
    Cell current_;
};

} // namespace kelvra
