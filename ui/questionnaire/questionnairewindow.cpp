#include "ui/questionnaire/questionnairewindow.h"

#include "model/criteria.h"
#include "model/numbers.h"
#include "responsefile/companions.h"
#include "responsefile/responseload.h"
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

// The window's design, in twips.
constexpr int kClientLeft = 480;
constexpr int kClientTop = 840;
constexpr int kClientWidth = 8280;
constexpr int kClientHeight = 7296;
constexpr int kCarButtonLeft = 2280;
constexpr int kCarButtonStep = 480;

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

QuestionnaireWindow::QuestionnaireWindow(kelvra::AnswerSteps &steps, const Session &session,
                                         const kelvra::SessionSetup &setup,
                                         std::optional<FileRead> fileRead, DialogService &dialogs,
                                         QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      session_(session), setup_(setup), dialogs_(dialogs), steps_(steps),
      guard_(new YieldGuard(this)), closing_(new ClosingGuard(this)),
      fieldLeft_(new FieldLeftFilter([this](QObject *field) { lostFocus(field); }, this)),
      fileRead_(std::move(fileRead))
{
    steps_.SetScreen(*this);
    ownFile_ = kelvra::CanonicalName(setup.fileName);
    setObjectName(QStringLiteral("response"));
    setWindowTitle(tr("Questionnaires"));
    setWindowIcon(programIcon());
    setFont(pointFont(font(), 9.6, true));
    const Twips tw = Twips::of(this);
    setGeometry(tw.rect(kClientLeft, kClientTop, kClientWidth, kClientHeight));
    designedClient_ = size();

    // The controls keep their designed places inside content_; the scroll
    // area shows it whole at the designed size and beyond, and scrolls only
    // when the screen leaves the window less room than its design.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrollArea"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("content"));
    content_->setMinimumSize(designedClient_);
    content_->resize(designedClient_);
    scroll_->setWidget(content_);
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll_);
    content_->installEventFilter(this);

    buildControls();
    setAccessibleNames(this, {{"Nome", tr("Name")},
                              {"Cognome", tr("Surname")},
                              {"qualifica", tr("Job")},
                              {"eta", tr("Age")},
                              {"Panel3D2", tr("Car name")},
                              {"Grid1", tr("Answered cells, cars by subjects")}});
    load();
    buildStatusLine();
    recordLayout();
    // The grid's rows take their heights from the headings' texts once
    // those are measured; the room they want may change with them.
    for (QHeaderView *header : {Grid1->horizontalHeader(), Grid1->verticalHeader()}) {
        connect(header, &QHeaderView::sectionResized, this, &QuestionnaireWindow::spreadSoon);
        connect(header, &QHeaderView::sectionCountChanged, this, &QuestionnaireWindow::spreadSoon);
        connect(header, &QHeaderView::geometriesChanged, this, &QuestionnaireWindow::spreadSoon);
    }
    focusMark_ = new FocusMark(content_);
    // On a screen smaller than the design, the control that takes the focus
    // (by Tab, or by a move that puts it in the first row) is scrolled into view.
    focusFollow_ =
        connect(qApp, &QApplication::focusChanged, this, &QuestionnaireWindow::keepFocusInView);
    rows_[1]->option(1)->setFocus(Qt::OtherFocusReason);
    InstallHelpKey(this, dialogs_);
    setMinimumSize(1, 1);
    resize(designedClient_);
    showProgress();
}

QuestionnaireWindow::~QuestionnaireWindow()
{
    // The controls going with the window move the focus; by then this is no
    // longer a QuestionnaireWindow to tell.
    disconnect(focusFollow_);
}

CriterionRow *QuestionnaireWindow::criterionRow(int k) const
{
    return (k >= 1 && k < static_cast<int>(rows_.size())) ? rows_[k] : nullptr;
}

CarButton *QuestionnaireWindow::carButton(int car) const
{
    return (car >= 1 && car < static_cast<int>(carButtons_.size())) ? carButtons_[car] : nullptr;
}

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
    connect(box, &QLineEdit::textEdited, this, &QuestionnaireWindow::sessionChanged);
    return box;
}

void QuestionnaireWindow::buildSubjectFrame()
{
    const Twips tw = Twips::of(this);
    auto *frame2 = new QGroupBox(tr("Subject"), content_);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(tw.rect(120, 0, 8055, 975));
    frame2->setFont(pointFont(font(), 7.8));

    subjnumber = label(frame2, "subjnumber", QString(), tw.rect(120, 255, 1215, 480), 13.8);
    subjnumber->setFrameShape(QFrame::Box);
    subjnumber->setAlignment(Qt::AlignCenter);
    setBackground(subjnumber, palette().color(QPalette::Light));

    spin1 = new UpDown(frame2);
    spin1->setObjectName(QStringLiteral("spin1"));
    spin1->setGeometry(tw.rect(120, 670, 1245, 240));
    connect(spin1, &UpDown::previousClicked, this, &QuestionnaireWindow::PreviousSubject);
    connect(spin1, &UpDown::nextClicked, this, &QuestionnaireWindow::NextSubject);

    label(frame2, "Label4", tr("Name"), tw.rect(1440, 240, 975, 375), 7.8);
    Nome = textBox(frame2, "Nome", 2400, 240, 2295, 285);
    label(frame2, "Label5", tr("Surname"), tw.rect(1440, 600, 855, 255), 7.8);
    Cognome = textBox(frame2, "Cognome", 2400, 600, 2295, 285);
    label(frame2, "Label6", tr("Job"), tw.rect(4800, 240, 975, 255), 7.8);
    qualifica = textBox(frame2, "qualifica", 5640, 240, 2295, 285);
    label(frame2, "Label7", tr("Age"), tw.rect(4800, 600, 975, 255), 7.8);
    eta = textBox(frame2, "eta", 5640, 600, 2295, 285);
}

void QuestionnaireWindow::buildControls()
{
    const Twips tw = Twips::of(this);
    buildSubjectFrame();

    QLabel *panel3D1 = label(content_, "Panel3D1", tr("Car n."), tw.rect(120, 1080, 1215, 375), 12);
    panel3D1->setFrameShape(QFrame::Box);
    panel3D1->setAlignment(Qt::AlignCenter);
    setBackground(panel3D1, QColor(255, 255, 0));

    WaveNumber = label(content_, "WaveNumber", QString(), tw.rect(1440, 1080, 735, 375), 12);
    WaveNumber->setFrameShape(QFrame::Box);
    setBackground(WaveNumber, palette().color(QPalette::HighlightedText));

    carStrip_ = new CarStrip(content_);
    carButtons_.assign(2, nullptr);
    carButtons_[1] = new CarButton(1, carStrip_->row());
    carButtons_[1]->setGeometry(tw.rect(0, 0, 375, 375));
    carButtons_[1]->setFont(pointFont(font(), 12));
    connect(carButtons_[1], &CarButton::clicked, this, &QuestionnaireWindow::carButtonClick);

    QLabel *label1 = label(content_, "Label1", tr("Car name"), tw.rect(4800, 1080, 615, 375), 7.8);
    growLeftToFit(label1);
    Panel3D2 = textBox(content_, "Panel3D2", 5400, 1080, 2775, 375);
    // The car buttons have the room from their first place up to the label.
    const QRect strip = tw.rect(kCarButtonLeft, 1080, 375, 375);
    carStrip_->setGeometry(strip.x(), strip.y(), label1->x() - 1 - strip.x(), strip.height());

    Grid1 = new CellGrid(content_);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setGeometry(tw.rect(120, 1560, 8055, 1215));
    connect(Grid1, &CellGrid::clicked, this, &QuestionnaireWindow::grid1Click);

    rows_.assign(kelvra::kCriteria.size() + 1, nullptr);
    for (std::size_t k = 1; k < rows_.size(); ++k) {
        auto *row = new CriterionRow(static_cast<int>(k), content_);
        row->setGeometry(tw.rect(60, 2880 + 600 * (static_cast<int>(k) - 1), 8150, 645));
        row->hide();
        connect(row, &CriterionRow::choiceClicked, this, &QuestionnaireWindow::optionClick);
        connect(row, &CriterionRow::choiceChanged, this, &QuestionnaireWindow::choiceChanged);
        connect(row, &CriterionRow::clearRequested, this, &QuestionnaireWindow::clearAnswer);
        rows_[k] = row;
    }

    auto button = [&](const char *name, const QString &caption, int left) {
        auto *b = new QPushButton(caption, content_);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(tw.rect(left, 0, 1815, 495));
        b->setFont(pointFont(font(), 7.8));
        b->setAutoDefault(false);
        return b;
    };
    Precedente = button("Precedente", tr("&Previous"), 120);
    Successivo = button("Successivo", tr("&Next"), 2160);
    Risultati = button("Risultati", tr("Show &results"), 4320);
    Fine = button("Fine", tr("&Exit"), 6360);
    buttonFont_ = Fine->font();
    connect(Precedente, &QPushButton::clicked, this, &QuestionnaireWindow::precedenteClick);
    connect(Successivo, &QPushButton::clicked, this, &QuestionnaireWindow::successivoClick);
    connect(Risultati, &QPushButton::clicked, this, &QuestionnaireWindow::risultatiClick);
    connect(Fine, &QPushButton::clicked, this, &QuestionnaireWindow::fineClick);

    // Keyboard order: row 1, the details, the spinner, the four buttons,
    // rows 2 to 6, the grid, the car name.
    QList<QWidget *> order;
    auto addRow = [&](CriterionRow *row) {
        for (int choice = 1; choice <= 5; ++choice)
            order << row->option(choice);
    };
    addRow(rows_[1]);
    order << Nome << Cognome << qualifica << eta << spin1 << Precedente << Successivo << Risultati
          << Fine;
    for (std::size_t k = 2; k < rows_.size(); ++k)
        addRow(rows_[k]);
    order << Grid1 << Panel3D2;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    new KeyboardEntry(this, rows_, Precedente, Successivo,
                      {Precedente, Successivo, Risultati, Fine});
}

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
    content_->setMinimumSize(designedClient_);
    resize(designedClient_);
}

void QuestionnaireWindow::buildStatusLine()
{
    const Twips tw = Twips::of(this);
    status_ = new StatusLine(content_);
    status_->setFont(pointFont(font(), 7.8));
    const int top = Fine->geometry().bottom() + 2;
    status_->setGeometry(tw.px(120), top, tw.px(8055), status_->sizeHint().height());
    goTo_ = new GoToBox(content_);
    goTo_->setFont(status_->font());
    goTo_->setGeometry(status_->geometry().adjusted(0, -2, 0, 2));
    connect(goTo_, &GoToBox::goTo, this, &QuestionnaireWindow::goToSubject);
    connect(goTo_, &GoToBox::refused, this, [this] {
        refuse(goTo_, tr("Type a subject's number, and a car's after it if you like: "
                         "for example 12 3."));
    });

    auto *undoKey = new QShortcut(QKeySequence::Undo, this);
    undoKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QShortcut::activated, this, &QuestionnaireWindow::undo);
    auto *goToKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    goToKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(goToKey, &QShortcut::activated, this, &QuestionnaireWindow::openGoTo);
    // A text box takes Ctrl+Z for its own typing; with nothing of its own to
    // take back it leaves the key to the window.
    for (QLineEdit *box : {Nome, Cognome, qualifica, eta, Panel3D2})
        box->installEventFilter(this);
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
    for (QWidget *child : content_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        Share share = Share::Stay;
        if (child == Grid1)
            share = Share::Grow;
        else if (child == status_ || child == goTo_)
            share = Share::MoveDownGrowAcross;
        else if (child == carStrip_)
            share = Share::GrowAcross;
        else if (child->y() > Grid1->geometry().bottom())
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
    QWidget *now = QApplication::focusWidget();
    if (!now || !content_->isAncestorOf(now))
        return;
    const QPoint centre = now->mapTo(content_, now->rect().center());
    const int margin = 2 * FocusMark::kWidth;
    scroll_->ensureVisible(centre.x(), centre.y(), now->width() / 2 + margin,
                           now->height() / 2 + margin);
}

void QuestionnaireWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keepFocusInView();
}

void QuestionnaireWindow::spreadContent()
{
    const int spareWidth = content_->width() - designedClient_.width();
    const int spareHeight = content_->height() - designedClient_.height();
    GrowingLayout::Wants wants;
    wants.gridHeight =
        Grid1->heightForEveryRow(layout_.designedPlace(Grid1).width() + std::max(spareWidth, 0));
    wants.stripWidth = carStrip_->wholeWidth();
    const double scale = layout_.spread(spareWidth, spareHeight, wants);
    for (std::size_t k = 1; k < rows_.size(); ++k)
        rows_[k]->setScale(scale);
    QFont buttonFont = buttonFont_;
    if (scale != 1.0)
        buttonFont.setPointSizeF(buttonFont_.pointSizeF() * scale);
    for (QPushButton *b : {Precedente, Successivo, Risultati, Fine})
        b->setFont(buttonFont);
    if (focusMark_)
        focusMark_->refresh();
}

void QuestionnaireWindow::spreadSoon()
{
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
    if (watched == content_ && event->type() == QEvent::Resize) {
        spreadContent();
    } else if (event->type() == QEvent::ShortcutOverride) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo) &&
            !box->isUndoAvailable())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QuestionnaireWindow::placeButtons()
{
    const Twips tw = Twips::of(this);
    const int fineTop = 630 * session_.nCriteria() + 2860;
    Fine->move(Fine->x(), tw.px(fineTop));
    for (QPushButton *b : {Precedente, Successivo, Risultati})
        b->move(b->x(), Fine->y());
}

void QuestionnaireWindow::load()
{
    for (std::size_t i = 0; i < kelvra::kCriteria.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        rows_[k]->setPoles(QCoreApplication::translate("Criteria", kelvra::kCriteria[i].leftPole),
                           QCoreApplication::translate("Criteria", kelvra::kCriteria[i].rightPole));
        rows_[k]->show();
    }
    setOuterHeight(630 * session_.nCriteria() + 3760);
    placeButtons();
    SetupGrid();
    createCarButtons();
    countProgress();
    // The position captions show whole up to the largest numbers.
    shrinkFontToFit(WaveNumber, QString::fromStdString(
                                    kelvra::PositionCaption(session_.nCars(), session_.nCars())));
    shrinkFontToFit(subjnumber, QString::fromStdString(kelvra::PositionCaption(
                                    session_.nSubjects(), session_.nSubjects())));
    steps_.ShowCar(1);
    steps_.ShowSubjectCaption(1);
    steps_.ShowAnswers(1, 1);
    steps_.ShowDetails(1);
}

void QuestionnaireWindow::SetupGrid()
{
    const int nCars = session_.nCars();
    const int nSubjects = session_.nSubjects();
    Grid1->setCols(nSubjects + 1);
    Grid1->setRows(nCars + 1);

    Grid1->setCol(0);
    Grid1->setColAlignment(0, 3);
    Grid1->setColWidth(0, 1000);

    const double h = static_cast<double>(Grid1->heightTwips()) / (nCars + 1) - (40 - 4 * nCars);
    const int rowHeight = static_cast<int>(kelvra::RoundHalfEven(h));
    Grid1->setRow(0);
    Grid1->setRowHeight(0, rowHeight);
    Grid1->setText(tr("Subj. N."));

    // Every subject column has the same width: set it once for all.
    const double w = (static_cast<double>(Grid1->widthTwips()) - 1150 + 2 * nSubjects) / nSubjects;
    Grid1->setColWidths(1, nSubjects, static_cast<int>(kelvra::RoundHalfEven(w)));
    Grid1->setRow(0);
    for (int j = 1; j <= nSubjects; ++j) {
        Grid1->setCol(j);
        Grid1->setColAlignment(j, 3);
        Grid1->setText(QString::fromStdString(kelvra::FormatPicture(j, "###", ".")));
    }

    Grid1->setCol(0);
    for (int c = 1; c <= nCars; ++c) {
        Grid1->setRow(c);
        Grid1->setRowHeight(c, rowHeight);
        Grid1->setText(tr("Car") + QString::fromStdString(kelvra::SignBlankNumber(c)));
    }

    Grid1->setRow(1);
    Grid1->setCol(1);
    Grid1->setCellBackColor(QColor(255, 255, 0));
    Grid1->markCurrent(1, 1);
}

void QuestionnaireWindow::createCarButtons()
{
    const Twips tw = Twips::of(this);
    const QRect first = carButtons_[1]->geometry();
    carButtons_.resize(std::max<std::size_t>(carButtons_.size(), session_.nCars() + 1), nullptr);
    for (int c = 2; c <= session_.nCars(); ++c) {
        CarButton *button = carButtons_[c];
        if (!button) {
            button = new CarButton(c, carStrip_->row());
            button->setFont(carButtons_[1]->font());
            connect(button, &CarButton::clicked, this, &QuestionnaireWindow::carButtonClick);
            carButtons_[c] = button;
        }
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
        keptSize_ = QSize();
        if (const QScreen *shown = screen()) {
            const QRect frame = frameGeometry();
            const QRect fitted = GrowingLayout::fitFrame(frame, shown->availableGeometry());
            if (fitted != frame) {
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
    return rows_[k]->isOptionSelected(choice);
}

void QuestionnaireWindow::setRowChoice(int k, int choice)
{
    rows_[k]->setChoice(choice);
}

std::string QuestionnaireWindow::carCaption() const
{
    return WaveNumber->text().toStdString();
}

void QuestionnaireWindow::setCarCaption(const std::string &caption)
{
    WaveNumber->setText(QString::fromStdString(caption));
}

std::string QuestionnaireWindow::subjectCaption() const
{
    return subjnumber->text().toStdString();
}

void QuestionnaireWindow::setSubjectCaption(const std::string &caption)
{
    subjnumber->setText(QString::fromStdString(caption));
}

void QuestionnaireWindow::selectGridCell(int row, int col)
{
    Grid1->setRow(row);
    Grid1->setCol(col);
}

void QuestionnaireWindow::setGridText(const std::string &text)
{
    Grid1->setText(QString::fromStdString(text));
}

std::string QuestionnaireWindow::detailText(Detail field) const
{
    switch (field) {
    case Detail::Name:
        return Nome->text().toStdString();
    case Detail::Surname:
        return Cognome->text().toStdString();
    case Detail::Job:
        return qualifica->text().toStdString();
    case Detail::Age:
        return eta->text().toStdString();
    }
    return {};
}

void QuestionnaireWindow::setDetailText(Detail field, const std::string &text)
{
    const QString value = QString::fromStdString(text);
    switch (field) {
    case Detail::Name:
        Nome->setText(value);
        break;
    case Detail::Surname:
        Cognome->setText(value);
        break;
    case Detail::Job:
        qualifica->setText(value);
        break;
    case Detail::Age:
        eta->setText(value);
        break;
    }
}

std::string QuestionnaireWindow::carNameText() const
{
    return Panel3D2->text().toStdString();
}

void QuestionnaireWindow::setCarNameText(const std::string &text)
{
    Panel3D2->setText(QString::fromStdString(text));
}

void QuestionnaireWindow::setCarButtonCurrent(int car, bool current)
{
    carButtons_[car]->setCurrent(current);
    if (current)
        carStrip_->ensureVisible(carButtons_[car]);
}
