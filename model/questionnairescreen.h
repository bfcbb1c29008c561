#pragma once

#include <string>

namespace kelvra {

// What the answer steps need of the questionnaire window. The window
// implements it with its widgets; tests implement it with a few fields.
class QuestionnaireScreen
{
public:
    enum class Detail { Name, Surname, Job, Age };

    virtual ~QuestionnaireScreen() = default;

    // Criterion row k, choice 1 to 5.
    virtual bool isOptionSelected(int k, int choice) const = 0;
    // The program's own refill of row k: 0 clears it. Runs no click handling.
    virtual void setRowChoice(int k, int choice) = 0;

    // The position captions only show the current cell; the answer steps
    // hold it (AnswerSteps::CurrentCell) and never read it back from them.
    virtual void setCarCaption(const std::string &caption) = 0;
    virtual void setSubjectCaption(const std::string &caption) = 0;

    // The grid's cell of car `row` and subject `col`.
    virtual void setGridText(int row, int col, const std::string &text) = 0;

    virtual std::string detailText(Detail field) const = 0;
    virtual void setDetailText(Detail field, const std::string &text) = 0;

    virtual std::string carNameText() const = 0;
    virtual void setCarNameText(const std::string &text) = 0;
    virtual void setCarButtonCurrent(int car, bool current) = 0;
};

} // namespace kelvra
