#pragma once

// Moving between the questionnaire's cells and taking changes back: a click
// on a grid cell or a car button, Previous and Next, the spinner's arrows,
// Ctrl+G's subject, and Ctrl+Z. Each move stores what the window shows of
// the cell it leaves, shows the cell it goes to and moves the highlight;
// every change of an answer, a subject's detail or a car's name is kept
// first, so that it can be taken back. The current cell is the answer
// steps' (AnswerSteps::CurrentCell).
//
// Two of the moves yield to the event loop once (a car button, and Next to
// the next car); while they do, every handler here does nothing.
//
// May call: the AnswerSteps it is given (the only way it changes the
// session), the Session (const), the QuestionnaireScreen and NavigationView
// the window implements, YieldGuard, EditHistory; its texts are translated
// as the questionnaire window's. Must not touch: widgets.

#include "model/answersteps.h"
#include "model/questionnairescreen.h"
#include "model/session.h"
#include "ui/questionnaire/edithistory.h"
#include "ui/questionnaire/navigationview.h"

#include <QCoreApplication>
#include <optional>

class YieldGuard;

class CellNavigator
{
    Q_DECLARE_TR_FUNCTIONS(QuestionnaireWindow)
public:
    using Detail = kelvra::QuestionnaireScreen::Detail;

    CellNavigator(kelvra::AnswerSteps &steps, const kelvra::Session &session,
                  kelvra::QuestionnaireScreen &screen, YieldGuard &guard, NavigationView &view);

    // The operator's handlers.
    void optionClicked(int k);
    void carClicked(int car);
    // Row r (a car) and column k (a subject) of the grid; 0 is a heading.
    void gridClicked(int r, int k);
    // Previous (-1) and Next (+1): the next car, and past the last car the
    // next subject's first.
    void moveBy(int step);
    // The spinner's arrows: the same car of the subject before or after.
    void moveSubject(int step);
    // Ctrl+G's box: car 0 keeps the current car.
    void goToSubject(int subject, int car);
    void choiceChanged(int k, int before);
    void clearAnswer(int k);
    // Ctrl+Z: takes back the latest change, going to its cell as a grid
    // click would.
    void undo();

    // The stores of a text box the operator leaves: each change from the
    // session's text is kept for undo first.
    void storeDetail(int s, Detail field);
    void storeCarName(int c);
    // AnswerSteps::StoreShownCell, the changes of the texts kept first: the
    // first cell with a missing answer, if any.
    std::optional<kelvra::Cell> storeShownCell();

private:
    void storeDetails(int s);
    // The car name, the white cell and the rows, as a move away stores them.
    void leaveCell(int c, int s);
    // Moves to cell (c, s) as a click on its grid cell does.
    void goToCell(int c, int s);

    kelvra::AnswerSteps &steps_;
    const kelvra::Session &session_;
    kelvra::QuestionnaireScreen &screen_;
    YieldGuard &guard_;
    NavigationView &view_;
    EditHistory history_;
    bool undoing_ = false;
};
