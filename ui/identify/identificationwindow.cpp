/*
 * Builds the fixed-size identification window whose fields make up the session setup, and hands a
 * prepared session on when "OK - Begin!" passes. The constructor lays out the controls through
 * buildControls, then fills in the date and sets the first focus, the F1 help and a language menu
 * as the context menu. Typing a file name or choosing one with "Browse..." enables OK, and leaving
 * the file box adds ".txt" to a name without a usable dot. okClicked has SessionStart::prepare
 * check setup() and, on failure, moves focus to the field at fault. On success it copies a
 * recovered setup back into the fields, hides the window and emits beginSession with the shared
 * prepared result.
 */
#include "ui/identify/identificationwindow.h"

#include "ui/identify/identificationnames.h"
#include "ui/identify/languagemenu.h"
#include "ui/kit/accessiblenames.h"
#include "ui/kit/dialogservice.h"
#include "ui/kit/fieldleft.h"
#include "ui/kit/helpkey.h"
#include "ui/kit/programicon.h"
#include "ui/kit/returnpresses.h"
#include "ui/kit/storabletextvalidator.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgetlook.h"
#include "ui/start/sessionstart.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

namespace Names = IdentificationNames;

// A function rather than a constant, so tr runs on each call and the title follows whichever
// translator is installed at that moment.
QString savingTitle()
{
    return IdentificationWindow::tr("Saving of responses on file");
}

} // namespace

// With CustomizeWindowHint, only the listed hints are shown: a title bar and a close button, with
// no minimise or maximise buttons.
IdentificationWindow::IdentificationWindow(DialogService &dialogs, SessionStart &start,
                                           QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs), start_(start)
{
    // Object names come from IdentificationNames, since help lookup, tests and assistive
    // technology find controls by them.
    setObjectName(QLatin1String(Names::kWindow));
    setWindowTitle(tr("Kelvra Subjective Test program"));
    setWindowIcon(programIcon());
    const Twips tw = Twips::of(this);
    // Positions are given in twips and converted for this widget's screen. setFixedSize must
    // follow setGeometry, because it freezes the size just set.
    setGeometry(tw.rect(2688, 1452, 5892, 4644));
    setFixedSize(size());
    // Must come before setAccessibleNames and the date line below, since those controls only exist
    // once buildControls has run.
    buildControls();
    setAccessibleNames(this, {{Names::kSite, tr("Site")},
                              {Names::kDate, tr("Date")},
                              {Names::kSubjectCount, tr("N. of subjects")},
                              {Names::kCarCount, tr("N. of cars")},
                              {Names::kFileName, tr("File name")}});
    // The date box starts with today's date: month and day zero-padded and first, then the
    // four-digit year, joined by hyphens.
    dateEdit_->setText(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    // Focus starts on the date box, even though the tab chain built in buildControls begins at the
    // OK button.
    dateEdit_->setFocus(Qt::OtherFocusReason);
    installHelpKey(this, dialogs_);
    // The Language menu is the window's context menu, on every control
    // that has none of its own.
    auto *languageMenu = new LanguageMenu(dialogs_, this);
    // Qt then emits customContextMenuRequested with a point in this widget's coordinates, which is
    // mapped to screen coordinates for popup.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, languageMenu](const QPoint &at) { languageMenu->popup(mapToGlobal(at)); });
}

void IdentificationWindow::buildControls()
{
    const Twips tw = Twips::of(this);
    // Gives a box a StorableTextValidator whose refusal message is anchored to that same box. box
    // is captured by value, so each box gets its own target, and the validator is parented to the
    // box.
    const auto refusesUnstorable = [this](QLineEdit *box) {
        box->setValidator(new StorableTextValidator(
            [this, box] {
                dialogs_.refuse(box, tr("That character cannot be kept in the response file: "
                                        "it holds Western European letters, without double "
                                        "quotes."));
            },
            box));
    };
    // textBox and label create a child of the given frame, give it its outward object name and
    // place it by a twips rectangle, which is relative to that parent.
    auto textBox = [&](QWidget *parent, const char *name, const QString &text, QRect geometry) {
        auto *box = new QLineEdit(text, parent);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(geometry);
        return box;
    };
    auto label = [&](QWidget *parent, const char *name, const QString &text, QRect geometry) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };

    // The banner is an empty boxed yellow label. The heading is created after it as a sibling, so
    // Qt stacks the heading above the banner.
    QLabel *banner = label(this, Names::kBanner, QString(), tw.rect(75, 120, 5745, 495));
    banner->setFrameShape(QFrame::Box);
    setBackground(banner, QColor(255, 255, 0));
    QLabel *heading = label(this, Names::kHeading, tr("Subjective test session identification"),
                            tw.rect(240, 240, 5415, 255));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(pointFont(font(), 9.6));
    setBackground(heading, QColor(255, 255, 0));

    auto *localizationFrame = new QGroupBox(tr("Localization"), this);
    localizationFrame->setObjectName(QLatin1String(Names::kLocalizationFrame));
    localizationFrame->setGeometry(tw.rect(120, 720, 5655, 1335));
    label(localizationFrame, Names::kSiteLabel, tr("Site"), tw.rect(240, 360, 975, 375));
    siteEdit_ = textBox(localizationFrame, Names::kSite, QStringLiteral("Velmorant"),
                        tw.rect(1320, 360, 4215, 285));
    label(localizationFrame, Names::kDateLabel, tr("Date"), tw.rect(240, 840, 975, 375));
    // Left empty here; the constructor fills it with today's date after the controls exist.
    dateEdit_ = textBox(localizationFrame, Names::kDate, QString(), tw.rect(1320, 840, 4215, 285));
    // Only site and date get the storable-text check; the two counts accept any text and are
    // judged by SessionStart on OK.
    for (QLineEdit *box : {siteEdit_, dateEdit_})
        refusesUnstorable(box);

    auto *testDataFrame = new QGroupBox(tr("Test data"), this);
    testDataFrame->setObjectName(QLatin1String(Names::kTestDataFrame));
    testDataFrame->setGeometry(tw.rect(120, 2160, 5655, 975));
    label(testDataFrame, Names::kSubjectCountLabel, tr("N. of subjects"),
          tw.rect(240, 240, 1575, 375));
    // The counts stay free text, defaulting to 10 subjects and 2 cars; setup() passes them on
    // unparsed.
    subjectCountEdit_ = textBox(testDataFrame, Names::kSubjectCount, QStringLiteral("10"),
                                tw.rect(1800, 240, 855, 285));
    label(testDataFrame, Names::kCarCountLabel, tr("N. of cars"), tw.rect(240, 600, 1575, 255));
    carCountEdit_ =
        textBox(testDataFrame, Names::kCarCount, QStringLiteral("2"), tw.rect(1800, 600, 855, 285));
    // Overwrite is preselected. Both radio buttons share testDataFrame as parent, so Qt keeps them
    // mutually exclusive.
    overwriteButton_ = new QRadioButton(tr("Modify / Overwrite"), testDataFrame);
    overwriteButton_->setObjectName(QLatin1String(Names::kOverwrite));
    overwriteButton_->setGeometry(tw.rect(3000, 240, 2415, 255));
    overwriteButton_->setChecked(true);
    appendButton_ = new QRadioButton(tr("Append to the end"), testDataFrame);
    appendButton_->setObjectName(QLatin1String(Names::kAppend));
    appendButton_->setGeometry(tw.rect(3000, 600, 2415, 255));

    auto *fileNameFrame = new QGroupBox(tr("File name"), this);
    fileNameFrame->setObjectName(QLatin1String(Names::kFileNameFrame));
    fileNameFrame->setGeometry(tw.rect(120, 3240, 5655, 735));
    fileNameEdit_ =
        textBox(fileNameFrame, Names::kFileName, QString(), tw.rect(120, 240, 4455, 405));
    // FieldLeftFilter calls fileNameLeft when the file box is left; the object it passes is
    // ignored, since only one box is watched.
    auto *left = new FieldLeftFilter([this](QObject *) { fileNameLeft(); }, this);
    left->watch(fileNameEdit_);
    // The file box uses the allowedInFileName rule, with its own refusal message about control
    // characters.
    fileNameEdit_->setValidator(new StorableTextValidator(
        [this] {
            dialogs_.refuse(fileNameEdit_, tr("A file name cannot hold control characters."));
        },
        fileNameEdit_, StorableTextValidator::allowedInFileName));
    // Any text change enables OK, including changes made by setFileName, fileNameLeft and
    // browseClicked. Whether the name is empty is judged later by prepare through nameMissing.
    connect(fileNameEdit_, &QLineEdit::textChanged, this, &IdentificationWindow::fileNameChanged);
    browseButton_ = new QPushButton(tr("Browse..."), fileNameFrame);
    browseButton_->setObjectName(QLatin1String(Names::kBrowse));
    browseButton_->setGeometry(tw.rect(4560, 240, 975, 405));

    helpButton_ = new QPushButton(tr("Help"), this);
    helpButton_->setObjectName(QLatin1String(Names::kHelp));
    helpButton_->setGeometry(tw.rect(840, 4080, 1215, 495));
    okButton_ = new QPushButton(tr("OK - Begin!"), this);
    okButton_->setObjectName(QLatin1String(Names::kOk));
    okButton_->setGeometry(tw.rect(3840, 4080, 1215, 495));
    // OK stays disabled until the file name has changed at least once.
    okButton_->setEnabled(false);
    // Turning autoDefault off keeps any button from taking Return on its own; Return is left to
    // ReturnPresses, which is given the same three buttons.
    for (QPushButton *b : {okButton_, browseButton_, helpButton_})
        b->setAutoDefault(false);
    new ReturnPresses(this, {okButton_, browseButton_, helpButton_});
    connect(okButton_, &QPushButton::clicked, this, &IdentificationWindow::okClicked);
    connect(browseButton_, &QPushButton::clicked, this, &IdentificationWindow::browseClicked);
    connect(helpButton_, &QPushButton::clicked, this, &IdentificationWindow::helpClicked);

    const QList<QWidget *> order{okButton_,     dateEdit_,     siteEdit_,        subjectCountEdit_,
                                 browseButton_, fileNameEdit_, overwriteButton_, appendButton_,
                                 carCountEdit_, helpButton_};
    // Chains each entry to the next, so Tab runs OK, date, site, subjects, Browse, file name, the
    // two modes, cars and then Help.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Copies each field's text as it stands; the counts are not parsed here, and the mode follows the
// Overwrite button alone.
kelvra::SessionSetup IdentificationWindow::setup() const
{
    kelvra::SessionSetup s;
    s.site = siteEdit_->text().toStdString();
    s.date = dateEdit_->text().toStdString();
    s.subjects = subjectCountEdit_->text().toStdString();
    s.cars = carCountEdit_->text().toStdString();
    s.mode = overwriteButton_->isChecked() ? kelvra::FileMode::Overwrite : kelvra::FileMode::Append;
    s.fileName = fileNameEdit_->text().toStdString();
    return s;
}

void IdentificationWindow::setFileName(const QString &name)
{
    fileNameEdit_->setText(name);
}

void IdentificationWindow::fileNameChanged()
{
    okButton_->setEnabled(true);
}

// p is one past the first dot, or 0 when there is none, so ".txt" is added when there is no dot or
// the name starts with one. Examples: "data" gives "data.txt", ".cfg" gives ".cfg.txt", "" gives
// ".txt", and "a.b" stays unchanged.
void IdentificationWindow::fileNameLeft()
{
    const QString text = fileNameEdit_->text();
    const int p = text.indexOf(QLatin1Char('.')) + 1;
    if (p < 2)
        fileNameEdit_->setText(text + QStringLiteral(".txt"));
}

// saveFileName returns an empty optional on cancel, which leaves the box and the current folder
// untouched.
void IdentificationWindow::browseClicked()
{
    const auto chosen = dialogs_.saveFileName(this, savingTitle(), tr("TEXT file (*.txt)"),
                                              QStringLiteral("*.TXT"));
    if (!chosen)
        return;
    // The path is kept exactly as chosen: on a case-sensitive file system
    // another spelling names another file.
    fileNameEdit_->setText(*chosen);
    // Makes the chosen file's folder the current directory, so relative names typed later resolve
    // there.
    QDir::setCurrent(QFileInfo(*chosen).absolutePath());
    okButton_->setEnabled(true);
}

void IdentificationWindow::helpClicked()
{
    // Help is chosen by the control that has focus, through its object name.
    showHelpForFocus(this, dialogs_);
}

void IdentificationWindow::okClicked()
{
    // prepare receives this window as the parent for its dialogs, the current setup and the title.
    // The result is shared so beginSession can hand it on whole.
    auto prepared =
        std::make_shared<SessionStart::Prepared>(start_.prepare(this, setup(), windowTitle()));
    const SessionStart::Check &check = prepared->check;
    // A failed check returns with the window still shown and every field as typed; None moves no
    // focus.
    if (!check.ok) {
        switch (check.focus) {
        case SessionStart::Field::Subjects:
            subjectCountEdit_->setFocus(Qt::OtherFocusReason);
            break;
        case SessionStart::Field::Cars:
            carCountEdit_->setFocus(Qt::OtherFocusReason);
            break;
        case SessionStart::Field::FileName:
            fileNameEdit_->setFocus(Qt::OtherFocusReason);
            break;
        case SessionStart::Field::None:
            break;
        }
        if (check.nameMissing)
            dialogs_.refuse(fileNameEdit_, tr("Type a name for the response file: it cannot be "
                                              "empty or begin with a dot."));
        return;
    }
    // Only the site, date and counts are copied back, and Overwrite is forced; the file name box
    // keeps what was typed.
    if (prepared->recovered) {
        // The fields show what the session begins with: the copy's own.
        const kelvra::SessionSetup &begun = prepared->setup;
        siteEdit_->setText(QString::fromStdString(begun.site));
        dateEdit_->setText(QString::fromStdString(begun.date));
        subjectCountEdit_->setText(QString::fromStdString(begun.subjects));
        carCountEdit_->setText(QString::fromStdString(begun.cars));
        overwriteButton_->setChecked(true);
    }
    // The window is hidden before the signal, so it is already gone when the receiver opens the
    // questionnaire.
    hide();
    emit beginSession(prepared);
}
