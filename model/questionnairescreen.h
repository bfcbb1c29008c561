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

    virtual std::string carCaption() const = 0;
    virtual void setCarCaption(const std::string &caption) = 0;
    virtual std::string subjectCaption() const = 0;
    virtual void setSubjectCaption(const std::string &caption) = 0;

    // Grid: select the current cell, then write its text.
    virtual void selectGridCell(int row, int col) = 0;
    virtual void setGridText(const std::string &text) = 0;

    virtual std::string detailText(Detail field) const = 0;
    virtual void setDetailText(Detail field, const std::string &text) = 0;

    virtual std::string carNameText() const = 0;
    virtual void setCarNameText(const std::string &text) = 0;
    virtual void setCarButtonCurrent(int car, bool current) = 0;
};

} // namespace kelvra
