/*
 * A second identification window with the same layout and object names that runs the start checks
 * itself rather than through a starter. command1Click checks, in order, that the name has a
 * visible base name, that the counts are in range and that the name can be saved under. It then
 * handles a recovery offer and, for an existing file, a confirmation and a full read. After that
 * it reports any out-of-range answers, keeps the session lock, hides the window and emits
 * beginSession. The loaded file waits in loadedFile_ until takeLoadedFile moves it out.
 * eventFilter watches the file box's focus-out to complete ".txt".
 */
#include "ui/identify/identify.h"

#include "model/numbers.h"
#include "responsefile/outofrangenotice.h"
#include "responsefile/savetarget.h"
#include "ui/kit/accessiblenames.h"
#include "ui/kit/dialogservice.h"
#include "ui/kit/programicon.h"
#include "ui/kit/storabletextvalidator.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgetlook.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolTip>

namespace {

// An untranslated title shared by the browse dialog, the save-target refusal and the existing-file
// prompt.
const QString kDialogTitle = QStringLiteral("Saving of responses on file");

} // namespace

Identify::Identify(DialogService &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Identify"));
    setWindowTitle(QStringLiteral("Kelvra Subjective Test program"));
    setWindowIcon(programIcon());
    const Twips tw = Twips::of(this);
    setGeometry(tw.rect(2688, 1452, 5892, 4644));
    setFixedSize(size());
    buildControls();
    // Keys are object names and must match those set in buildControls, or the accessible name
    // lands on no control.
    setAccessibleNames(this, {{"Luogo", "Site"},
                              {"Datario", "Date"},
                              {"Nsubjects", "N. of subjects"},
                              {"Nauto", "N. of cars"},
                              {"filename", "File name"}});
    Datario->setText(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    Datario->setFocus(Qt::OtherFocusReason);
    // With WidgetWithChildrenShortcut, F1 fires while focus is anywhere inside this window.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, &Identify::showHelpForFocus);
}

void Identify::buildControls()
{
    const Twips tw = Twips::of(this);
    // One beep callback, copied into every validator, is the only feedback for a refused
    // keystroke.
    auto beep = [this] { dialogs_.beep(); };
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

    QLabel *banner = label(this, "Label4", QString(), tw.rect(75, 120, 5745, 495));
    banner->setFrameShape(QFrame::Box);
    setBackground(banner, QColor(255, 255, 0));
    QLabel *heading =
        label(this, "Label5", QStringLiteral("Subjective test session identification"),
              tw.rect(240, 240, 5415, 255));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(pointFont(font(), 9.6));
    setBackground(heading, QColor(255, 255, 0));

    auto *frame1 = new QGroupBox(QStringLiteral("Localization"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(tw.rect(120, 720, 5655, 1335));
    label(frame1, "Label1", QStringLiteral("Site"), tw.rect(240, 360, 975, 375));
    Luogo = textBox(frame1, "Luogo", QStringLiteral("Velmorant"), tw.rect(1320, 360, 4215, 285));
    label(frame1, "Label2", QStringLiteral("Date"), tw.rect(240, 840, 975, 375));
    Datario = textBox(frame1, "Datario", QString(), tw.rect(1320, 840, 4215, 285));
    for (QLineEdit *box : {Luogo, Datario})
        box->setValidator(new StorableTextValidator(beep, box));

    auto *frame2 = new QGroupBox(QStringLiteral("Test data"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(tw.rect(120, 2160, 5655, 975));
    label(frame2, "Label8", QStringLiteral("N. of subjects"), tw.rect(240, 240, 1575, 375));
    Nsubjects = textBox(frame2, "Nsubjects", QStringLiteral("10"), tw.rect(1800, 240, 855, 285));
    label(frame2, "Label3", QStringLiteral("N. of cars"), tw.rect(240, 600, 1575, 255));
    Nauto = textBox(frame2, "Nauto", QStringLiteral("2"), tw.rect(1800, 600, 855, 285));
    Overwrite = new QRadioButton(QStringLiteral("Modify / Overwrite"), frame2);
    Overwrite->setObjectName(QStringLiteral("Overwrite"));
    Overwrite->setGeometry(tw.rect(3000, 240, 2415, 255));
    Overwrite->setChecked(true);
    append = new QRadioButton(QStringLiteral("Append to the end"), frame2);
    append->setObjectName(QStringLiteral("append"));
    append->setGeometry(tw.rect(3000, 600, 2415, 255));

    auto *frame3 = new QGroupBox(QStringLiteral("File name"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(tw.rect(120, 3240, 5655, 735));
    filename = textBox(frame3, "filename", QString(), tw.rect(120, 240, 4455, 405));
    // Lets eventFilter see the file box's focus-out, which drives the ".txt" completion.
    filename->installEventFilter(this);
    filename->setValidator(
        new StorableTextValidator(beep, filename, StorableTextValidator::allowedInFileName));
    connect(filename, &QLineEdit::textChanged, this, &Identify::filenameChange);
    Command2 = new QPushButton(QStringLiteral("Browse..."), frame3);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(tw.rect(4560, 240, 975, 405));

    Command3 = new QPushButton(QStringLiteral("Help"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(tw.rect(840, 4080, 1215, 495));
    Command1 = new QPushButton(QStringLiteral("OK - Begin!"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(tw.rect(3840, 4080, 1215, 495));
    Command1->setEnabled(false);
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Identify::command1Click);
    connect(Command2, &QPushButton::clicked, this, &Identify::command2Click);
    connect(Command3, &QPushButton::clicked, this, &Identify::command3Click);

    const QList<QWidget *> order{Command1, Datario,   Luogo,  Nsubjects, Command2,
                                 filename, Overwrite, append, Nauto,     Command3};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

kelvra::SessionSetup Identify::setup() const
{
    kelvra::SessionSetup s;
    s.site = Luogo->text().toStdString();
    s.date = Datario->text().toStdString();
    s.subjects = Nsubjects->text().toStdString();
    s.cars = Nauto->text().toStdString();
    s.mode = Overwrite->isChecked() ? kelvra::FileMode::Overwrite : kelvra::FileMode::Append;
    s.fileName = filename->text().toStdString();
    return s;
}

void Identify::setFileName(const QString &name)
{
    filename->setText(name);
}

// Besides the empty name and exactly ".txt", a name whose last part is empty
// or begins with a dot is refused: it would be saved as a hidden file (or as
// none), and completing ".txt" on the way out of the box must never turn a
// refused name into one that is taken.
bool Identify::hasVisibleBaseName(const QString &name)
{
    // The part after the last '/' is the whole name when there is none, since -1 + 1 is 0.
    // Examples: "" fails, ".txt" fails, "dir/" fails with an empty base, "dir/.x" fails, and
    // "dir/a" passes. Only '/' is treated as a separator.
    const QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return !base.isEmpty() && !base.startsWith(QLatin1Char('.'));
}

void Identify::filenameChange()
{
    Command1->setEnabled(true);
}

void Identify::filenameLostFocus()
{
    const QString text = filename->text();
    // p is one past the first dot, or 0 when there is none. Examples: "data" becomes "data.txt",
    // "" becomes ".txt", and "a.b" stays unchanged.
    const int p = text.indexOf(QLatin1Char('.')) + 1;
    if (p < 2)
        filename->setText(text + QStringLiteral(".txt"));
}

void Identify::command2Click()
{
    const auto chosen = dialogs_.saveFileName(
        this, kDialogTitle, QStringLiteral("TEXT file (*.txt)"), QStringLiteral("*.TXT"));
    if (!chosen)
        return;
    // The path is kept exactly as chosen: on a case-sensitive file system
    // another spelling names another file.
    filename->setText(*chosen);
    // Makes the chosen folder current, so relative names and the existing-file check resolve
    // against it.
    QDir::setCurrent(QFileInfo(*chosen).absolutePath());
    Command1->setEnabled(true);
}

void Identify::command3Click()
{
    showHelpForFocus();
}

void Identify::showHelpForFocus()
{
    // With nothing focused, the window's own object name picks the help page.
    QWidget *focus = focusWidget();
    dialogs_.showHelp(this, focus ? focus->objectName() : objectName());
}

bool Identify::countsInRange()
{
    struct Check
    {
        QLineEdit *field;
        const char *name;
        int maximum;
    };
    // Cars are checked before subjects, so only the first failing count is reported and receives
    // focus. Both ranges are inclusive, from 1 to the Session maximum.
    for (const Check &check : {Check{Nauto, "N. of cars", kelvra::Session::kMaxCars},
                               Check{Nsubjects, "N. of subjects", kelvra::Session::kMaxSubjects}}) {
        const double count = kelvra::RequestedCount(check.field->text().toStdString());
        if (count >= 1 && count <= check.maximum)
            continue;
        dialogs_.inform(this,
                        QStringLiteral("\"%1\" must be a whole number from 1 to %2.")
                            .arg(QLatin1String(check.name))
                            .arg(check.maximum),
                        windowTitle(), DialogService::Icon::Exclamation);
        check.field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// A name under which the session could never be saved is refused now, not
// after the whole session has been entered.
bool Identify::fileNameUsable()
{
    // CheckSaveTarget's reason is inserted into the message as given.
    const kelvra::SaveTarget target = kelvra::CheckSaveTarget(filename->text().toStdString());
    if (target.ok())
        return true;
    dialogs_.inform(this,
                    QStringLiteral("The responses cannot be saved under this name: %1.")
                        .arg(QString::fromStdString(target.reason)),
                    kDialogTitle, DialogService::Icon::Exclamation);
    filename->setFocus(Qt::OtherFocusReason);
    return false;
}

void Identify::command1Click()
{
    const QString name = filename->text();
    // This runs before every other check, so an empty or hidden name never reaches the recovery
    // offer or a file read.
    if (!hasVisibleBaseName(name)) {
        filename->setFocus(Qt::OtherFocusReason);
        dialogs_.beep();
        // A beep alone goes unheard on many desks, and the click then seems
        // lost; the reason shows beside the box until the next key or click.
        QToolTip::showText(filename->mapToGlobal(QPoint(0, filename->height())),
                           QStringLiteral("Type a name for the response file: it cannot be "
                                          "empty or begin with a dot."),
                           filename);
        return;
    }
    if (!countsInRange())
        return;
    if (!fileNameUsable())
        return;

    // Refused returns to the box. Recovered fills the fields and loadedFile_ through
    // takeUpRecovery. Any other outcome goes on to the existing-file question.
    RecoveryOffer recovery = OfferRecovery(this, dialogs_, name, windowTitle());
    if (recovery.outcome == RecoveryOffer::Outcome::Refused) {
        filename->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QFileInfo file(name);
    if (recovery.outcome == RecoveryOffer::Outcome::Recovered) {
        takeUpRecovery(std::move(recovery.recovered));
    } else if (file.isFile()) {
        // The question follows the mode; for example, Append with "10" subjects asks "Add 10 new
        // responses after the end ?".
        const QString question = Overwrite->isChecked()
                                     ? QStringLiteral("Overwrite/Modify existing responses ?")
                                     : QStringLiteral("Add ") + Nsubjects->text() +
                                           QStringLiteral(" new responses after the end ?");
        // The prompt reads: the folder in native separators with a trailing separator, the file
        // name, then "Existing file" and the question on lines of their own.
        const QString prompt = QDir::toNativeSeparators(file.absolutePath() + QLatin1Char('/')) +
                               file.fileName() + QStringLiteral("\nExisting file\n") + question;
        // Yes is the default answer; No returns focus to the box and leaves everything as typed.
        if (dialogs_.askYesNo(this, prompt, kDialogTitle, DialogService::Icon::Exclamation,
                              DialogService::Answer::Yes) == DialogService::Answer::No) {
            filename->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!readExistingFile(file))
            return;
    }
    if (loadedFile_)
        tellOutOfRangeAnswers(loadedFile_->contents);
    // The lock from the recovery offer is held by this window after it hides.
    sessionLock_ = std::move(recovery.lock);
    hide();
    emit beginSession();
}

// The session will start from the file: read it now, while this window is
// still shown, so that a file that cannot serve leaves everything as typed.
bool Identify::readExistingFile(const QFileInfo &file)
{
    // Cleared first, so a failed read leaves nothing loaded.
    loadedFile_.reset();
    const kelvra::SessionSetup s = setup();
    // The path is encoded with QFile::encodeName for the local file system. The counts are parsed
    // by RequestedCount and truncated to int by the cast.
    kelvra::PreparedResponseFile prepared =
        kelvra::PrepareResponseFile(QFile::encodeName(filename->text()).toStdString(), s.mode,
                                    static_cast<int>(kelvra::RequestedCount(s.subjects)),
                                    static_cast<int>(kelvra::RequestedCount(s.cars)));
    if (prepared.ok) {
        loadedFile_ = std::make_unique<kelvra::LoadedResponseFile>(std::move(prepared.file));
        return true;
    }
    const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
    const QString reason = QString::fromStdString(kelvra::DescribeReadError(prepared.error));
    QString text;
    if (prepared.error.line == 0)
        text = QStringLiteral("The file %1 cannot be opened: %2.").arg(path, reason);
    else if (!prepared.error.systemReason.empty())
        text = QStringLiteral("The file %1 cannot be read.\n%2").arg(path, reason);
    else
        text = QStringLiteral("The file %1 cannot be used as a response file.\n%2\n"
                              "The file has not been changed.")
                   .arg(path, reason);
    dialogs_.inform(this, text, windowTitle(), DialogService::Icon::Exclamation);
    filename->setFocus(Qt::OtherFocusReason);
    return false;
}

// Answers that only a hand-edited file holds are kept, but never silently:
// they change the scores and show no choice on screen.
void Identify::tellOutOfRangeAnswers(const kelvra::ResponseFileContents &contents)
{
    const std::string notice = kelvra::OutOfRangeNotice(contents);
    if (notice.empty())
        return;
    const QFileInfo file(filename->text());
    dialogs_.inform(this,
                    QDir::toNativeSeparators(file.absoluteFilePath()) + QLatin1Char('\n') +
                        QString::fromStdString(notice),
                    windowTitle(), DialogService::Icon::Exclamation);
}

// Moves the file out and leaves loadedFile_ null, so a second call returns null.
std::unique_ptr<kelvra::LoadedResponseFile> Identify::takeLoadedFile()
{
    return std::move(loadedFile_);
}

bool Identify::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == filename && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Losing focus because the window was deactivated or a popup such as a context menu opened
        // does not complete the name. The event is always passed on.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            filenameLostFocus();
    }
    return QWidget::eventFilter(watched, event);
}
