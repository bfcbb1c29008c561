#pragma once

#include <cstdint>
#include <optional>

namespace kelvra {

class QuestionnaireScreen;
class Session;

struct Cell
{
    int car = 0;
    int subject = 0;
    friend bool operator==(const Cell &, const Cell &) = default;
};

// The steps that the questionnaire's handlers share: moving answers and
// subject details between the screen and the session, showing a cell and
// marking finished cells in the grid.
class AnswerSteps
{
public:
    AnswerSteps(Session &session, QuestionnaireScreen &screen);

    // The car and subject named by the position captions.
    Cell CurrentCell() const;

    std::int16_t RowChoice(int k) const;
    void StoreRows(int c, int s);
    void StoreCurrent(int c, int s);
    void MarkCurrent();
    std::optional<Cell> FirstIncomplete() const;
    void StoreDetails(int s);
    void ShowDetails(int s);
    void ShowCell(int c, int s);
    void ShowCar(int c);
    void ShowAnswers(int c, int s);
    void ShowSubjectCaption(int s);

private:
    Session &session_;
    QuestionnaireScreen &screen_;
};

} // namespace kelvra
