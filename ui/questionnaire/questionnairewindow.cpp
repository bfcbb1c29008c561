/*
 * Builds and runs the questionnaire window. The controls are placed at designed twip positions
 * inside content_, the scroll area's widget, and each control's signals go to the CellNavigator.
 * load() fills the criterion rows, grid and car buttons from the session, and the
 * QuestionnaireScreen accessors let AnswerSteps read and write what is shown. recordLayout gives
 * every direct child of content_ a GrowingLayout share, and each resize of content_ runs
 * spreadContent to hand out the spare room. The constructor's order matters: load() places the
 * buttons, the status line is put under them, and the layout is recorded only once every control
 * exists.
 */
#include "ui/questionnaire/questionnairewindow.h"

#include "model/criteria.h"
#include "model/numbers.h"
#include "ui/grid/cellgrid.h"
#include "ui/kit/accessiblenames.h"
#include "ui/kit/dialogservice.h"
#include "ui/kit/fieldleft.h"
#include "ui/kit/helpkey.h"
#include "ui/kit/programicon.h"
#include "ui/kit/storabletextvalidator.h"
#include "ui/kit/textfit.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgetlook.h"
#include "ui/questionnaire/carbutton.h"
#include "ui/questionnaire/carstrip.h"
#include "ui/questionnaire/closingguard.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/focusmark.h"
#include "ui/questionnaire/gotobox.h"
#include "ui/questionnaire/keyboardentry.h"
#include "ui/questionnaire/questionnairenames.h"
#include "ui/questionnaire/recoverylink.h"
#include "ui/questionnaire/statusline.h"
#include "ui/questionnaire/updown.h"
#include "ui/questionnaire/yieldguard.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

using kelvra::Session;

namespace {

namespace Names = QuestionnaireNames;

// The window's design, in twips.
constexpr int kClientLeft = 480;
constexpr int kClientTop = 840;
constexpr int kClientWidth = 8280;
constexpr int kClientHeight = 7296;
// Car c's button sits kCarButtonStep*(c-1) twips right of this, so car 3 starts at 2280+960 = 3240
// twips.
constexpr int kCarButtonLeft = 2280;
constexpr int kCarButtonStep = 480;

// The label belongs to parent; its geometry is already in pixels, and its point size is set on a
// copy of parent's font.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
              qreal points)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(pointFont(parent->font(), points));
    return l;
}

} // namespace

// Members are built in the header's declaration order, not the list's; navigator_ takes *guard_,
// which works because guard_ is declared before it.
QuestionnaireWindow::QuestionnaireWindow(kelvra::AnswerSteps &steps, const Session &session,
                                         const kelvra::SessionSetup &setup,
                                         std::optional<FileRead> fileRead, DialogService &dialogs,
                                         QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      session_(session), dialogs_(dialogs), steps_(steps), guard_(new YieldGuard(this)),
      closing_(new ClosingGuard(this)),
      fieldLeft_(new FieldLeftFilter([this](QObject *field) { storeLeftField(field); }, this)),
      recovery_(new RecoveryLink(session, dialogs, this)), progress_(session, std::move(fileRead)),
      navigator_(steps, session, *this, *guard_, *this), saving_(session, setup, dialogs, this)
{
    // Done first, because the Show steps that load() calls write to their screen, which must
    // already be this window.
    steps_.SetScreen(*this);
    setObjectName(QLatin1String(Names::kWindow));
    setWindowTitle(tr("Questionnaires"));
    setWindowIcon(programIcon());
    setFont(pointFont(font(), 9.6, true));
    // The design is in twips and is turned into pixels for this window; designedClient_ keeps the
    // result as the size below which content_ scrolls instead of shrinking.
    const Twips tw = Twips::of(this);
    setGeometry(tw.rect(kClientLeft, kClientTop, kClientWidth, kClientHeight));
    designedClient_ = size();

    // The controls keep their designed places inside content_; the scroll
    // area shows it whole at the designed size and beyond, and scrolls only
    // when the screen leaves the window less room than its design.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QLatin1String(Names::kScrollArea));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // With a resizable widget and content_'s minimum at the design, content_ follows the viewport
    // when it is larger and keeps the design when it is smaller, so scroll bars appear only then.
    scroll_->setWidgetResizable(true);
    content_ = new QWidget;
    content_->setObjectName(QLatin1String(Names::kContent));
    content_->setMinimumSize(designedClient_);
    content_->resize(designedClient_);
    scroll_->setWidget(content_);
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll_);
    // content_'s Resize events reach eventFilter, which spreads the controls over the new size.
    content_->installEventFilter(this);

    // load() needs the rows and buttons; buildStatusLine needs the Exit button where placeButtons
    // put it; recordLayout only sees children that already exist, so it comes after both.
    buildControls();
    setAccessibleNames(this, {{Names::kName, tr("Name")},
                              {Names::kSurname, tr("Surname")},
                              {Names::kJob, tr("Job")},
                              {Names::kAge, tr("Age")},
                              {Names::kCarName, tr("Car name")},
                              {Names::kGrid, tr("Answered cells, cars by subjects")}});
    load();
    buildStatusLine();
    recordLayout();
    // The grid's rows take their heights from the headings' texts once
    // those are measured; the room they want may change with them.
    for (QHeaderView *header : {grid_->horizontalHeader(), grid_->verticalHeader()}) {
        connect(header, &QHeaderView::sectionResized, this, &QuestionnaireWindow::spreadSoon);
        connect(header, &QHeaderView::sectionCountChanged, this, &QuestionnaireWindow::spreadSoon);
        connect(header, &QHeaderView::geometriesChanged, this, &QuestionnaireWindow::spreadSoon);
    }
    // Created after recordLayout, so the layout does not place the mark.
    focusMark_ = new FocusMark(content_);
    // On a screen smaller than the design, the control that takes the focus
    // (by Tab, or by a move that puts it in the first row) is scrolled into view.
    focusFollow_ =
        connect(qApp, &QApplication::focusChanged, this, &QuestionnaireWindow::keepFocusInView);
    rows_[1]->option(1)->setFocus(Qt::OtherFocusReason);
    installHelpKey(this, dialogs_);
    // An explicit minimum lets the window shrink below the design; the scroll area takes up the
    // difference.
    setMinimumSize(1, 1);
    resize(designedClient_);
    showProgress();
}

QuestionnaireWindow::~QuestionnaireWindow()
{
    // The controls going with the window move the focus, and its grid's
    // headings signal as they are hidden; by then this is no longer a
    // QuestionnaireWindow to tell.
    disconnect(focusFollow_);
    grid_->horizontalHeader()->disconnect(this);
    grid_->verticalHeader()->disconnect(this);
}

// Index 0 is an unused null slot, so valid k runs from 1 to the number of rows; k = 0, or one past
// the last, gives nullptr.
CriterionRow *QuestionnaireWindow::criterionRow(int k) const
{
    return (k >= 1 && k < static_cast<int>(rows_.size())) ? rows_[k] : nullptr;
}

// Valid cars run from 1 to the last button made; 0 and anything beyond give nullptr.
CarButton *QuestionnaireWindow::carButton(int car) const
{
    return (car >= 1 && car < static_cast<int>(carButtons_.size())) ? carButtons_[car] : nullptr;
}

// Position and size are twips relative to parent. A refused character names the reason through
// refuse(); leaving the box stores its text through fieldLeft_; only typing, which emits
// textEdited (setText does not), tells the recovery link.
QLineEdit *QuestionnaireWindow::textBox(QWidget *parent, const char *name, int left, int top,
                                        int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(Twips::of(this).rect(left, top, width, height));
    box->setFont(pointFont(font(), 7.8));
    box->setValidator(new StorableTextValidator(
        [this, box] {
            refuse(box, tr("That character cannot be kept in the response file: it holds "
                           "Western European letters, without double quotes."));
        },
        box));
    fieldLeft_->watch(box);
    connect(box, &QLineEdit::textEdited, recovery_, &RecoveryLink::changed);
    return box;
}

// Positions here are twips inside the frame. The spinner moves the subject one step back or
// forward through the navigator.
void QuestionnaireWindow::buildSubjectFrame()
{
    const Twips tw = Twips::of(this);
    auto *subjectFrame = new QGroupBox(tr("Subject"), content_);
    subjectFrame->setObjectName(QLatin1String(Names::kSubjectFrame));
    subjectFrame->setGeometry(tw.rect(120, 0, 8055, 975));
    subjectFrame->setFont(pointFont(font(), 7.8));

    subjectNumberLabel_ =
        label(subjectFrame, Names::kSubjectNumber, QString(), tw.rect(120, 255, 1215, 480), 13.8);
    subjectNumberLabel_->setFrameShape(QFrame::Box);
    subjectNumberLabel_->setAlignment(Qt::AlignCenter);
    setBackground(subjectNumberLabel_, palette().color(QPalette::Light));

    subjectSpinner_ = new UpDown(subjectFrame);
    subjectSpinner_->setObjectName(QLatin1String(Names::kSubjectSpinner));
    subjectSpinner_->setGeometry(tw.rect(120, 670, 1245, 240));
    connect(subjectSpinner_, &UpDown::previousClicked, this,
            [this] { navigator_.moveSubject(-1); });
    connect(subjectSpinner_, &UpDown::nextClicked, this, [this] { navigator_.moveSubject(+1); });

    // These labels are not kept in members; only their object names find them.
    label(subjectFrame, Names::kNameLabel, tr("Name"), tw.rect(1440, 240, 975, 375), 7.8);
    nameEdit_ = textBox(subjectFrame, Names::kName, 2400, 240, 2295, 285);
    label(subjectFrame, Names::kSurnameLabel, tr("Surname"), tw.rect(1440, 600, 855, 255), 7.8);
    surnameEdit_ = textBox(subjectFrame, Names::kSurname, 2400, 600, 2295, 285);
    label(subjectFrame, Names::kJobLabel, tr("Job"), tw.rect(4800, 240, 975, 255), 7.8);
    jobEdit_ = textBox(subjectFrame, Names::kJob, 5640, 240, 2295, 285);
    label(subjectFrame, Names::kAgeLabel, tr("Age"), tw.rect(4800, 600, 975, 255), 7.8);
    ageEdit_ = textBox(subjectFrame, Names::kAge, 5640, 600, 2295, 285);
}

void QuestionnaireWindow::buildControls()
{
    const Twips tw = Twips::of(this);
    buildSubjectFrame();

    QLabel *carNumberTitle =
        label(content_, Names::kCarNumberLabel, tr("Car n."), tw.rect(120, 1080, 1215, 375), 12);
    carNumberTitle->setFrameShape(QFrame::Box);
    carNumberTitle->setAlignment(Qt::AlignCenter);
    setBackground(carNumberTitle, QColor(255, 255, 0));

    carNumberLabel_ =
        label(content_, Names::kCarNumber, QString(), tw.rect(1440, 1080, 735, 375), 12);
    carNumberLabel_->setFrameShape(QFrame::Box);
    setBackground(carNumberLabel_, palette().color(QPalette::HighlightedText));

    carStrip_ = new CarStrip(content_);
    // Slot 0 stays empty. Only car 1 exists until createCarButtons, which copies its geometry and
    // font for the others.
    carButtons_.assign(2, nullptr);
    carButtons_[1] = new CarButton(1, carStrip_->row());
    carButtons_[1]->setGeometry(tw.rect(0, 0, 375, 375));
    carButtons_[1]->setFont(pointFont(font(), 12));
    connect(carButtons_[1], &CarButton::clicked, this,
            [this](int car) { navigator_.carClicked(car); });

    QLabel *carNameLabel =
        label(content_, Names::kCarNameLabel, tr("Car name"), tw.rect(4800, 1080, 615, 375), 7.8);
    // The strip's right end is taken from this label's x, so the strip is sized only after the
    // label has been fitted.
    growLeftToFit(carNameLabel);
    carNameEdit_ = textBox(content_, Names::kCarName, 5400, 1080, 2775, 375);
    // The car buttons have the room from their first place up to the label.
    const QRect strip = tw.rect(kCarButtonLeft, 1080, 375, 375);
    // The strip ends one pixel short of the label: at 152 px with the label at 320 px, it is 167
    // px wide.
    carStrip_->setGeometry(strip.x(), strip.y(), carNameLabel->x() - 1 - strip.x(), strip.height());

    grid_ = new CellGrid(content_);
    grid_->setObjectName(QLatin1String(Names::kGrid));
    grid_->setGeometry(tw.rect(120, 1560, 8055, 1215));
    connect(grid_, &CellGrid::clicked, this,
            [this](int r, int k) { navigator_.gridClicked(r, k); });

    buildCriterionRows();

    // The top is 0 for now; placeButtons moves the buttons under the rows once the criteria count
    // is known.
    auto button = [&](const char *name, const QString &caption, int left) {
        auto *b = new QPushButton(caption, content_);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(tw.rect(left, 0, 1815, 495));
        b->setFont(pointFont(font(), 7.8));
        b->setAutoDefault(false);
        return b;
    };
    previousButton_ = button(Names::kPrevious, tr("&Previous"), 120);
    nextButton_ = button(Names::kNext, tr("&Next"), 2160);
    resultsButton_ = button(Names::kResults, tr("Show &results"), 4320);
    exitButton_ = button(Names::kExit, tr("&Exit"), 6360);
    // The unscaled font that spreadContent scales from each time, so repeated spreads never
    // compound.
    buttonFont_ = exitButton_->font();
    connect(previousButton_, &QPushButton::clicked, this, [this] { navigator_.moveBy(-1); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { navigator_.moveBy(+1); });
    connect(resultsButton_, &QPushButton::clicked, this, &QuestionnaireWindow::resultsClicked);
    connect(exitButton_, &QPushButton::clicked, this, &QuestionnaireWindow::exitClicked);

    // Keyboard order: row 1, the details, the spinner, the four buttons,
    // rows 2 to 6, the grid, the car name.
    QList<QWidget *> order;
    // Each row contributes its five options, 1 to 5, in order.
    auto addRow = [&](CriterionRow *row) {
        for (int choice = 1; choice <= 5; ++choice)
            order << row->option(choice);
    };
    addRow(rows_[1]);
    order << nameEdit_ << surnameEdit_ << jobEdit_ << ageEdit_ << subjectSpinner_ << previousButton_
          << nextButton_ << resultsButton_ << exitButton_;
    for (std::size_t k = 2; k < rows_.size(); ++k)
        addRow(rows_[k]);
    order << grid_ << carNameEdit_;
    // Chaining each pair in turn gives the whole list as one Tab sequence.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    new KeyboardEntry(this, rows_, previousButton_, nextButton_,
                      {previousButton_, nextButton_, resultsButton_, exitButton_});
}

void QuestionnaireWindow::buildCriterionRows()
{
    const Twips tw = Twips::of(this);
    // Slot 0 is unused, so rows_[k] is criterion k; each row starts hidden until load() gives it
    // its poles.
    rows_.assign(kelvra::kCriteria.size() + 1, nullptr);
    for (std::size_t k = 1; k < rows_.size(); ++k) {
        auto *row = new CriterionRow(static_cast<int>(k), content_);
        // The rows are 600 twips apart: row 1's top is 2880, row 6's is 5880.
        row->setGeometry(tw.rect(60, 2880 + 600 * (static_cast<int>(k) - 1), 8150, 645));
        row->hide();
        connect(row, &CriterionRow::choiceClicked, this,
                [this](int item) { navigator_.optionClicked(item); });
        connect(row, &CriterionRow::choiceChanged, this,
                [this](int item, int before) { navigator_.choiceChanged(item, before); });
        connect(row, &CriterionRow::clearRequested, this,
                [this](int item) { navigator_.clearAnswer(item); });
        rows_[k] = row;
    }
}

// twips is the outer height, frame included. The frame's extra height is taken off to give the
// client height; before the window system has the window this extra is 0, which is why showEvent
// runs this again.
void QuestionnaireWindow::setOuterHeight(int twips)
{
    outerHeightTwips_ = twips;
    const int frameExtra = frameGeometry().height() - geometry().height();
    designedClient_.setHeight(Twips::of(this).px(twips) - frameExtra);
    // The status line sits under the buttons; where the window system's
    // frame leaves less room there than the design did, the window is made
    // that much taller rather than cut it off.
    if (status_)
        designedClient_.setHeight(
            std::max(designedClient_.height(), status_->geometry().bottom() + 1));
    // Keeps content_'s minimum equal to the new design, so scrolling starts exactly below it.
    content_->setMinimumSize(designedClient_);
    resize(designedClient_);
}

void QuestionnaireWindow::buildStatusLine()
{
    const Twips tw = Twips::of(this);
    status_ = new StatusLine(content_);
    status_->setFont(pointFont(font(), 7.8));
    // The status line starts two pixels under the Exit button, so it needs the button's final
    // place from placeButtons.
    const int top = exitButton_->geometry().bottom() + 2;
    status_->setGeometry(tw.px(120), top, tw.px(8055), status_->sizeHint().height());
    goTo_ = new GoToBox(content_);
    goTo_->setFont(status_->font());
    // The go-to box lies over the status line, two pixels taller above and below.
    goTo_->setGeometry(status_->geometry().adjusted(0, -2, 0, 2));
    connect(goTo_, &GoToBox::goTo, this,
            [this](int subject, int car) { navigator_.goToSubject(subject, car); });
    connect(goTo_, &GoToBox::refused, this, [this] {
        refuse(goTo_, tr("Type a subject's number, and a car's after it if you like: "
                         "for example 12 3."));
    });

    auto *undoKey = new QShortcut(QKeySequence::Undo, this);
    // The shortcuts work only while the focus is in this window or one of its children.
    undoKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QShortcut::activated, this, [this] { navigator_.undo(); });
    auto *goToKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    goToKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(goToKey, &QShortcut::activated, this, &QuestionnaireWindow::openGoTo);
    // A text box takes Ctrl+Z for its own typing; with nothing of its own to
    // take back it leaves the key to the window.
    for (QLineEdit *box : {nameEdit_, surnameEdit_, jobEdit_, ageEdit_, carNameEdit_})
        box->installEventFilter(this);
    // load() set the height before status_ existed; running it again lets the status line make the
    // window taller.
    if (outerHeightTwips_ > 0)
        setOuterHeight(outerHeightTwips_);
}

// The grid takes the spare width and the height that shows its rows; the
// answers under it (the criterion rows and the buttons) grow with what is
// left; what lies right of the car strip moves with its end; the rest keeps
// its designed place.
void QuestionnaireWindow::recordLayout()
{
    using Share = GrowingLayout::Share;
    // The first matching test wins. Status line and go-to box are tested before the below-the-grid
    // rule, which would otherwise scale them. Rows and buttons lie below the grid, so they scale.
    // The car-name label and box share the strip's y and lie right of it, so they move across. The
    // subject frame and car-number labels stay.
    for (QWidget *child : content_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        Share share = Share::Stay;
        if (child == grid_)
            share = Share::Grow;
        else if (child == status_ || child == goTo_)
            share = Share::MoveDownGrowAcross;
        else if (child == carStrip_)
            share = Share::GrowAcross;
        else if (child->y() > grid_->geometry().bottom())
            share = Share::Scale;
        else if (child->y() == carStrip_->y() && child->x() > carStrip_->geometry().right())
            share = Share::MoveAcross;
        layout_.add(child, share);
    }
}

// On a screen smaller than the design, the control that has the focus (by
// Tab, by a move that puts it in the first row, or as the window shrinks) is
// kept in view whole, its mark included: the scroll area's own keeping in
// view would show only a text box's cursor.
void QuestionnaireWindow::keepFocusInView()
{
    // Only controls inside content_ are scrolled to; focus elsewhere, or none, is ignored.
    QWidget *now = QApplication::focusWidget();
    if (!now || !content_->isAncestorOf(now))
        return;
    const QPoint centre = now->mapTo(content_, now->rect().center());
    // For a 100×20 box, with a mark width of 3, the box's centre is kept in view with 56 and 16
    // pixels on each side.
    const int margin = 2 * FocusMark::kWidth;
    scroll_->ensureVisible(centre.x(), centre.y(), now->width() / 2 + margin,
                           now->height() / 2 + margin);
}

void QuestionnaireWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // As the window shrinks, the control with the focus is kept in view.
    keepFocusInView();
}

void QuestionnaireWindow::spreadContent()
{
    // Spare room is what content_ has beyond the design; a negative width is treated as 0 when
    // asking the grid.
    const int spareWidth = content_->width() - designedClient_.width();
    const int spareHeight = content_->height() - designedClient_.height();
    GrowingLayout::Wants wants;
    wants.gridHeight =
        grid_->heightForEveryRow(layout_.designedPlace(grid_).width() + std::max(spareWidth, 0));
    wants.stripWidth = carStrip_->wholeWidth();
    // Rows and the four buttons' fonts take the returned scale, always from the designed font: at
    // 1.25, 7.8 pt becomes 9.75 pt.
    const double scale = layout_.spread(spareWidth, spareHeight, wants);
    for (std::size_t k = 1; k < rows_.size(); ++k)
        rows_[k]->setScale(scale);
    QFont buttonFont = buttonFont_;
    if (scale != 1.0)
        buttonFont.setPointSizeF(buttonFont_.pointSizeF() * scale);
    for (QPushButton *b : {previousButton_, nextButton_, resultsButton_, exitButton_})
        b->setFont(buttonFont);
    // Spreads that run during construction come before the mark exists.
    if (focusMark_)
        focusMark_->refresh();
}

void QuestionnaireWindow::spreadSoon()
{
    // A burst of header signals queues a single spread. The flag is cleared before spreading, so
    // signals raised by the spread itself queue another.
    if (std::exchange(spreadQueued_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            spreadQueued_ = false;
            spreadContent();
        },
        Qt::QueuedConnection);
}

bool QuestionnaireWindow::eventFilter(QObject *watched, QEvent *event)
{
    // content_'s resize is spread at once, not queued.
    if (watched == content_ && event->type() == QEvent::Resize) {
        spreadContent();
    } else if (event->type() == QEvent::ShortcutOverride) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        // Filtering the override out stops an empty-history text box from claiming Ctrl+Z, so the
        // window's undo shortcut fires instead.
        if (box && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo) &&
            !box->isUndoAvailable())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuestionnaireWindow::placeButtons()
{
    const Twips tw = Twips::of(this);
    // With 6 criteria the Exit button's top is 630*6+2860 = 6640 twips; the other three take its
    // pixel y.
    const int exitTop = 630 * session_.nCriteria() + 2860;
    exitButton_->move(exitButton_->x(), tw.px(exitTop));
    for (QPushButton *b : {previousButton_, nextButton_, resultsButton_})
        b->move(b->x(), exitButton_->y());
}

void QuestionnaireWindow::load()
{
    for (std::size_t i = 0; i < kelvra::kCriteria.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        // The pole texts are translated in the "Criteria" context; every row in kCriteria is
        // shown.
        rows_[k]->setPoles(QCoreApplication::translate("Criteria", kelvra::kCriteria[i].leftPole),
                           QCoreApplication::translate("Criteria", kelvra::kCriteria[i].rightPole));
        rows_[k]->show();
    }
    // With 6 criteria the outer height is 7540 twips, 900 below the buttons' top.
    setOuterHeight(630 * session_.nCriteria() + 3760);
    placeButtons();
    setupGrid();
    createCarButtons();
    countProgress();
    // The position captions show whole up to the largest numbers.
    shrinkFontToFit(carNumberLabel_, QString::fromStdString(kelvra::PositionCaption(
                                         session_.nCars(), session_.nCars())));
    shrinkFontToFit(subjectNumberLabel_, QString::fromStdString(kelvra::PositionCaption(
                                             session_.nSubjects(), session_.nSubjects())));
    // The screen opens on the first car and subject through the same steps a move uses.
    steps_.ShowCar(1);
    steps_.ShowSubjectCaption(1);
    steps_.ShowAnswers(1, 1);
    steps_.ShowDetails(1);
}

void QuestionnaireWindow::setupGrid()
{
    const int nCars = session_.nCars();
    const int nSubjects = session_.nSubjects();
    // Column 0 and row 0 hold headings, so subjects run from column 1 and cars from row 1.
    grid_->setCols(nSubjects + 1);
    grid_->setRows(nCars + 1);

    const Qt::Alignment headings = Qt::AlignHCenter | Qt::AlignTop;
    grid_->setColAlignment(0, headings);
    grid_->setColWidth(0, 1000);

    // With a grid height of 1215 twips and 5 cars: 1215/6 = 202.5, less (40-20) is 182.5, and
    // half-even rounding gives 182.
    const double h = static_cast<double>(grid_->heightTwips()) / (nCars + 1) - (40 - 4 * nCars);
    const int rowHeight = static_cast<int>(kelvra::RoundHalfEven(h));
    grid_->setRowHeight(0, rowHeight);
    grid_->setText(0, 0, tr("Subj. N."));

    // Every subject column has the same width: set it once for all.
    const double w = (static_cast<double>(grid_->widthTwips()) - 1150 + 2 * nSubjects) / nSubjects;
    grid_->setColWidths(1, nSubjects, static_cast<int>(kelvra::RoundHalfEven(w)));
    for (int j = 1; j <= nSubjects; ++j) {
        grid_->setColAlignment(j, headings);
        grid_->setText(0, j, QString::fromStdString(kelvra::FormatPicture(j, "###", ".")));
    }

    for (int c = 1; c <= nCars; ++c) {
        grid_->setRowHeight(c, rowHeight);
        grid_->setText(c, 0, tr("Car") + QString::fromStdString(kelvra::SignBlankNumber(c)));
    }

    // Car 1, subject 1 is the cell the screen opens on.
    grid_->setCellBackColor(1, 1, QColor(255, 255, 0));
    grid_->markCurrent(1, 1);
}

void QuestionnaireWindow::createCarButtons()
{
    const Twips tw = Twips::of(this);
    const QRect first = carButtons_[1]->geometry();
    // The vector only grows. Buttons from a larger earlier session are reused, and only missing
    // ones are made.
    carButtons_.resize(std::max<std::size_t>(carButtons_.size(), session_.nCars() + 1), nullptr);
    for (int c = 2; c <= session_.nCars(); ++c) {
        CarButton *button = carButtons_[c];
        if (!button) {
            button = new CarButton(c, carStrip_->row());
            button->setFont(carButtons_[1]->font());
            connect(button, &CarButton::clicked, this,
                    [this](int car) { navigator_.carClicked(car); });
            carButtons_[c] = button;
        }
        // x is in the strip's row coordinates: the designed place less the strip's x, so car 2
        // sits about 480 twips right of car 1.
        button->setGeometry(tw.px(kCarButtonLeft + kCarButtonStep * (c - 1)) - carStrip_->x(),
                            first.y(), first.width(), first.height());
        button->setCurrent(false);
        button->setText(QString::number(c));
        button->show();
    }
    carStrip_->fitRow();
}

void QuestionnaireWindow::setKeptSize(const QSize &size)
{
    // Also read by showEvent for the first showing; the size is never below the design.
    keptSize_ = size;
    // Also the size a maximised window returns to.
    if (size.isValid())
        resize(size.expandedTo(designedClient_));
}

void QuestionnaireWindow::showEvent(QShowEvent *event)
{
    // The frame is known only once the window system has the window; the
    // window opens at its design unless the screen is smaller than that.
    if (!event->spontaneous() && outerHeightTwips_ > 0 && !isMaximized()) {
        setOuterHeight(outerHeightTwips_);
        // The size the operator last gave the window, fitted to the screen
        // below like the design.
        if (keptSize_.isValid())
            resize(keptSize_.expandedTo(designedClient_));
        // Used once: a later showing opens at the design.
        keptSize_ = QSize();
        if (const QScreen *shown = screen()) {
            const QRect frame = frameGeometry();
            const QRect fitted = GrowingLayout::fitFrame(frame, shown->availableGeometry());
            if (fitted != frame) {
                // The frame's extra size is taken off, so resizing the client makes the whole
                // frame fit the screen.
                const QSize extra = frame.size() - size();
                move(fitted.topLeft());
                resize(fitted.size() - extra);
            }
        }
    }
    QWidget::showEvent(event);
}

// QuestionnaireScreen

bool QuestionnaireWindow::isOptionSelected(int k, int choice) const
{
    // k must lie between 1 and the number of rows; there is no bounds check here.
    return rows_[k]->isOptionSelected(choice);
}

void QuestionnaireWindow::setRowChoice(int k, int choice)
{
    rows_[k]->setChoice(choice);
}

std::string QuestionnaireWindow::carCaption() const
{
    // QString's std::string conversions use UTF-8 in both directions.
    return carNumberLabel_->text().toStdString();
}

void QuestionnaireWindow::setCarCaption(const std::string &caption)
{
    carNumberLabel_->setText(QString::fromStdString(caption));
}

std::string QuestionnaireWindow::subjectCaption() const
{
    return subjectNumberLabel_->text().toStdString();
}

void QuestionnaireWindow::setSubjectCaption(const std::string &caption)
{
    subjectNumberLabel_->setText(QString::fromStdString(caption));
}

void QuestionnaireWindow::setGridText(int row, int col, const std::string &text)
{
    grid_->setText(row, col, QString::fromStdString(text));
}

std::string QuestionnaireWindow::detailText(Detail field) const
{
    switch (field) {
    case Detail::Name:
        return nameEdit_->text().toStdString();
    case Detail::Surname:
        return surnameEdit_->text().toStdString();
    case Detail::Job:
        return jobEdit_->text().toStdString();
    case Detail::Age:
        return ageEdit_->text().toStdString();
    }
    // Reached only for a value outside the enum, which reads as an empty string.
    return {};
}

void QuestionnaireWindow::setDetailText(Detail field, const std::string &text)
{
    const QString value = QString::fromStdString(text);
    switch (field) {
    case Detail::Name:
        nameEdit_->setText(value);
        break;
    case Detail::Surname:
        surnameEdit_->setText(value);
        break;
    case Detail::Job:
        jobEdit_->setText(value);
        break;
    case Detail::Age:
        ageEdit_->setText(value);
        break;
    }
}

std::string QuestionnaireWindow::carNameText() const
{
    return carNameEdit_->text().toStdString();
}

void QuestionnaireWindow::setCarNameText(const std::string &text)
{
    carNameEdit_->setText(QString::fromStdString(text));
}

void QuestionnaireWindow::setCarButtonCurrent(int car, bool current)
{
    // car must lie between 1 and the last button made. Making a button current also scrolls the
    // strip to show it.
    carButtons_[car]->setCurrent(current);
    if (current)
        carStrip_->ensureVisible(carButtons_[car]);
}
