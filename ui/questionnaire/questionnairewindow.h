#pragma once

// The questionnaire window "Questionnaires".
//
// The window owns nothing of the session's data: it shows the Session that
// the application keeps for the whole run, holding it const, and changes it
// through the answer steps it is given; what the operator entered in the
// identification window, and what the session began on, come as values. The
// current cell (a car and a subject) is held by the answer steps
// (AnswerSteps::CurrentCell), which also write the captions that show it.
// The answers of the current cell live in the six criterion rows until a
// handler stores them; the steps that move answers and details between
// screen and session are AnswerSteps, written against the
// QuestionnaireScreen interface that this window implements.
//
// The window builds the controls and their layout and wires them to its
// parts: CellNavigator moves between cells, stores and takes changes back
// (through the NavigationView this window implements), ProgressCounter
// counts how far the session is, SaveFlow asks the closing's questions and
// saves, and RecoveryLink tells the recovery copier each change.
//
// Two moves yield to the event loop once; YieldGuard keeps every other
// operator handler (closing included) from starting meanwhile.
//
// Beyond the design: the window grows (the grid shows its rows, the answers
// grow) and scrolls on a small screen, a status line tells the file and the
// progress, rows can be cleared, changes taken back (Ctrl+Z) and any subject
// reached (Ctrl+G), all through the same answer steps as the handlers above.
//
// May call: the AnswerSteps it is given (the only way it changes the
// session), its parts (the writer through SaveFlow, at the close), the
// results window, ui/start's RecoveryCopier (through RecoveryLink) and
// FileRead, ui/grid, ui/kit. Must not touch: the Session's data (it holds
// the session const, and they are private), the identification window,
// SessionStart (it owns the lock and the copier).

#include "model/answersteps.h"
#include "model/questionnairescreen.h"
#include "model/session.h"
#include "ui/questionnaire/cellnavigator.h"
#include "ui/questionnaire/growinglayout.h"
#include "ui/questionnaire/navigationview.h"
#include "ui/questionnaire/progresscounter.h"
#include "ui/questionnaire/saveflow.h"
#include "ui/start/fileread.h"
#include "ui/start/recoverycopier.h"

#include <QFont>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CarButton;
class CarStrip;
class CellGrid;
class ClosingGuard;
class CriterionRow;
class DialogService;
class FieldLeftFilter;
class FocusMark;
class GoToBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class RecoveryLink;
class StatusLine;
class UpDown;
class YieldGuard;

class QuestionnaireWindow : public QWidget,
                            public kelvra::QuestionnaireScreen,
                            private NavigationView
{
    Q_OBJECT
public:
    enum class Outcome { EndProgram, NewSession };

    // The session has begun (Session::Begin, and ApplyResponseFile when it
    // starts from a file): the window shows it as it stands and changes it
    // only through steps, the session's steps, which it gives itself to as
    // their screen. fileRead, when the session began on a response file (or
    // a recovery copy of one), is what the status line tells of it.
    QuestionnaireWindow(kelvra::AnswerSteps &steps, const kelvra::Session &session,
                        const kelvra::SessionSetup &setup, std::optional<FileRead> fileRead,
                        DialogService &dialogs, QWidget *parent = nullptr);
    ~QuestionnaireWindow() override;

    const kelvra::SessionSetup &setup() const { return saving_.setup(); }
    CellGrid *grid() const { return grid_; }
    CriterionRow *criterionRow(int k) const;
    CarButton *carButton(int car) const;
    CarStrip *carStrip() const { return carStrip_; }
    int outerHeightTwips() const { return outerHeightTwips_; }
    StatusLine *statusLine() const { return status_; }
    GoToBox *goToBox() const { return goTo_; }
    FocusMark *focusMark() const { return focusMark_; }
    // The window's controls, inside a scroll area that shows all of them at
    // the designed size and beyond, and scrolls only on a smaller screen.
    QScrollArea *scrollArea() const { return scroll_; }

    // The size to open at instead of the design (never smaller than it),
    // as the operator left the window last time; before the first showing.
    void setKeptSize(const QSize &size);

    // The copier that keeps the recovery copy of the session, owned by the
    // session starter: told of every change through the window's
    // RecoveryLink, and finished when the session ends normally.
    void setRecoveryCopier(RecoveryCopier *copier);
    RecoveryCopier *recovery() const;
    // The session as the window shows it, the current cell's rows and texts
    // included; nothing in the middle of a move.
    std::optional<RecoveryCopier::Snapshot> recoverySnapshot() const;
    // The cell the operator works on, as shown; nothing in the middle of a
    // move.
    std::optional<kelvra::CellRecord> recoveryRecord() const;

    // The position captions as shown; the current cell itself is the answer
    // steps' (AnswerSteps::CurrentCell).
    std::string carCaption() const;
    std::string subjectCaption() const;

    // QuestionnaireScreen
    bool isOptionSelected(int k, int choice) const override;
    void setRowChoice(int k, int choice) override;
    void setCarCaption(const std::string &caption) override;
    void setSubjectCaption(const std::string &caption) override;
    void setGridText(int row, int col, const std::string &text) override;
    std::string detailText(Detail field) const override;
    void setDetailText(Detail field, const std::string &text) override;
    std::string carNameText() const override;
    void setCarNameText(const std::string &text) override;
    void setCarButtonCurrent(int car, bool current) override;

signals:
    // The window has closed for good; the application decides what follows.
    void closed(QuestionnaireWindow::Outcome outcome);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Building (questionnairewindow.cpp)
    void buildControls();
    void buildSubjectFrame();
    void buildCriterionRows();
    void placeButtons();
    void setOuterHeight(int twips);
    void load();
    void setupGrid();
    void createCarButtons();
    QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height);
    void buildStatusLine();
    void recordLayout();
    void spreadContent();
    // Spreads once the grid's rows have settled (their heights follow the
    // headings' texts).
    void spreadSoon();
    void keepFocusInView();

    // Progress (questionnairewindowprogress.cpp)
    void countProgress();
    // The current cell's shown answers into the grid's count, and the status
    // line; run at the end of every handler that changes what is shown.
    void showProgress() override;
    // A refused action: the beep and the reason, which the status line keeps
    // until the next key or click.
    void refuse(QWidget *where, const QString &reason);

    // Moving between cells (questionnairewindownavigation.cpp): the
    // navigator's view, and what the window does itself.
    void highlight(int car, int subject, bool current) override;
    void sessionChanged() override;
    void refuse(Place where, const QString &reason) override;
    QString lastCellNotice() const override;
    void focusRow(int k) override;
    void focusExit() override;
    void leaveTextBox() override;
    void closeGoTo() override;
    // Ctrl+G: asks for a subject (and car) to go to.
    void openGoTo();
    void exitClicked();
    // A text box the operator left: its text is stored.
    void storeLeftField(QObject *field);

    // "Show results" (questionnairewindowresults.cpp)
    void resultsClicked();

    // Closing (questionnairewindowclosing.cpp)
    // The closing's questions and the save; false when the window stays.
    bool maybeFinish();

    const kelvra::Session &session_; // written only through steps_
    DialogService &dialogs_;
    kelvra::AnswerSteps &steps_;
    YieldGuard *guard_;
    int outerHeightTwips_ = 0;
    ClosingGuard *closing_;
    FieldLeftFilter *fieldLeft_;
    RecoveryLink *recovery_;

    QLabel *subjectNumberLabel_ = nullptr;
    UpDown *subjectSpinner_ = nullptr;
    QLineEdit *nameEdit_ = nullptr;
    QLineEdit *surnameEdit_ = nullptr;
    QLineEdit *jobEdit_ = nullptr;
    QLineEdit *ageEdit_ = nullptr;
    QLabel *carNumberLabel_ = nullptr;
    QLineEdit *carNameEdit_ = nullptr;
    CarStrip *carStrip_ = nullptr;
    CellGrid *grid_ = nullptr;
    QPushButton *previousButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QPushButton *resultsButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
    QMetaObject::Connection focusFollow_;
    QScrollArea *scroll_ = nullptr;
    QWidget *content_ = nullptr; // the controls' parent
    GrowingLayout layout_;
    bool spreadQueued_ = false;
    QFont buttonFont_; // of the four buttons, as designed
    QSize designedClient_;
    QSize keptSize_;
    StatusLine *status_ = nullptr;
    GoToBox *goTo_ = nullptr;
    FocusMark *focusMark_ = nullptr;
    ProgressCounter progress_;
    CellNavigator navigator_;
    SaveFlow saving_; // holds the setup, whose file name changes when a save goes elsewhere
    std::vector<CriterionRow *> rows_;    // [1..nCriteria()]
    std::vector<CarButton *> carButtons_; // [1..nCars()]
};
