#include "ui/identify/identificationwindow.h"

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

QString savingTitle()
{
    return IdentificationWindow::tr("Saving of responses on file");
}

} // namespace

IdentificationWindow::IdentificationWindow(DialogService &dialogs, SessionStart &start,
                                           QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs), start_(start)
{
    setObjectName(QStringLiteral("Identify"));
    setWindowTitle(tr("Kelvra Subjective Test program"));
    setWindowIcon(programIcon());
    const Twips tw = Twips::of(this);
    setGeometry(tw.rect(2688, 1452, 5892, 4644));
    setFixedSize(size());
    buildControls();
    setAccessibleNames(this, {{"Luogo", tr("Site")},
                              {"Datario", tr("Date")},
                              {"Nsubjects", tr("N. of subjects")},
                              {"Nauto", tr("N. of cars")},
                              {"filename", tr("File name")}});
    Datario->setText(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    Datario->setFocus(Qt::OtherFocusReason);
    InstallHelpKey(this, dialogs_);
    // The Language menu is the window's context menu, on every control
    // that has none of its own.
    auto *languageMenu = new LanguageMenu(dialogs_, this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, languageMenu](const QPoint &at) { languageMenu->popup(mapToGlobal(at)); });
}

void IdentificationWindow::buildControls()
{
    const Twips tw = Twips::of(this);
    const auto refusesUnstorable = [this](QLineEdit *box) {
        box->setValidator(new StorableTextValidator(
            [this, box] {
                dialogs_.refuse(box, tr("That character cannot be kept in the response file: "
                                        "it holds Western European letters, without double "
                                        "quotes."));
            },
            box));
    };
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
    QLabel *heading = label(this, "Label5", tr("Subjective test session identification"),
                            tw.rect(240, 240, 5415, 255));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(pointFont(font(), 9.6));
    setBackground(heading, QColor(255, 255, 0));

    auto *frame1 = new QGroupBox(tr("Localization"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(tw.rect(120, 720, 5655, 1335));
    label(frame1, "Label1", tr("Site"), tw.rect(240, 360, 975, 375));
    Luogo = textBox(frame1, "Luogo", QStringLiteral("Velmorant"), tw.rect(1320, 360, 4215, 285));
    label(frame1, "Label2", tr("Date"), tw.rect(240, 840, 975, 375));
    Datario = textBox(frame1, "Datario", QString(), tw.rect(1320, 840, 4215, 285));
    for (QLineEdit *box : {Luogo, Datario})
        refusesUnstorable(box);

    auto *frame2 = new QGroupBox(tr("Test data"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(tw.rect(120, 2160, 5655, 975));
    label(frame2, "Label8", tr("N. of subjects"), tw.rect(240, 240, 1575, 375));
    Nsubjects = textBox(frame2, "Nsubjects", QStringLiteral("10"), tw.rect(1800, 240, 855, 285));
    label(frame2, "Label3", tr("N. of cars"), tw.rect(240, 600, 1575, 255));
    Nauto = textBox(frame2, "Nauto", QStringLiteral("2"), tw.rect(1800, 600, 855, 285));
    Overwrite = new QRadioButton(tr("Modify / Overwrite"), frame2);
    Overwrite->setObjectName(QStringLiteral("Overwrite"));
    Overwrite->setGeometry(tw.rect(3000, 240, 2415, 255));
    Overwrite->setChecked(true);
    append = new QRadioButton(tr("Append to the end"), frame2);
    append->setObjectName(QStringLiteral("append"));
    append->setGeometry(tw.rect(3000, 600, 2415, 255));

    auto *frame3 = new QGroupBox(tr("File name"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(tw.rect(120, 3240, 5655, 735));
    filename = textBox(frame3, "filename", QString(), tw.rect(120, 240, 4455, 405));
    auto *left = new FieldLeftFilter([this](QObject *) { filenameLostFocus(); }, this);
    left->watch(filename);
    filename->setValidator(new StorableTextValidator(
        [this] { dialogs_.refuse(filename, tr("A file name cannot hold control characters.")); },
        filename, StorableTextValidator::allowedInFileName));
    connect(filename, &QLineEdit::textChanged, this, &IdentificationWindow::filenameChange);
    Command2 = new QPushButton(tr("Browse..."), frame3);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(tw.rect(4560, 240, 975, 405));

    Command3 = new QPushButton(tr("Help"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(tw.rect(840, 4080, 1215, 495));
    Command1 = new QPushButton(tr("OK - Begin!"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(tw.rect(3840, 4080, 1215, 495));
    Command1->setEnabled(false);
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    new ReturnPresses(this, {Command1, Command2, Command3});
    connect(Command1, &QPushButton::clicked, this, &IdentificationWindow::command1Click);
    connect(Command2, &QPushButton::clicked, this, &IdentificationWindow::command2Click);
    connect(Command3, &QPushButton::clicked, this, &IdentificationWindow::command3Click);

    const QList<QWidget *> order{Command1, Datario,   Luogo,  Nsubjects, Command2,
                                 filename, Overwrite, append, Nauto,     Command3};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

kelvra::SessionSetup IdentificationWindow::setup() const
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

void IdentificationWindow::setFileName(const QString &name)
{
    filename->setText(name);
}

void IdentificationWindow::filenameChange()
{
    Command1->setEnabled(true);
}

void IdentificationWindow::filenameLostFocus()
{
    const QString text = filename->text();
    const int p = text.indexOf(QLatin1Char('.')) + 1;
    if (p < 2)
        filename->setText(text + QStringLiteral(".txt"));
}

void IdentificationWindow::command2Click()
{
    const auto chosen = dialogs_.saveFileName(this, savingTitle(), tr("TEXT file (*.txt)"),
                                              QStringLiteral("*.TXT"));
    if (!chosen)
        return;
    // The path is kept exactly as chosen: on a case-sensitive file system
    // another spelling names another file.
    filename->setText(*chosen);
    QDir::setCurrent(QFileInfo(*chosen).absolutePath());
    Command1->setEnabled(true);
}

void IdentificationWindow::command3Click()
{
    ShowHelpForFocus(this, dialogs_);
}

void IdentificationWindow::command1Click()
{
    auto prepared =
        std::make_shared<SessionStart::Prepared>(start_.prepare(this, setup(), windowTitle()));
    const SessionStart::Check &check = prepared->check;
    if (!check.ok) {
        switch (check.focus) {
        case SessionStart::Field::Subjects:
            Nsubjects->setFocus(Qt::OtherFocusReason);
            break;
        case SessionStart::Field::Cars:
            Nauto->setFocus(Qt::OtherFocusReason);
            break;
        case SessionStart::Field::FileName:
            filename->setFocus(Qt::OtherFocusReason);
            break;
        case SessionStart::Field::None:
            break;
        }
        if (check.nameMissing)
            dialogs_.refuse(filename, tr("Type a name for the response file: it cannot be "
                                         "empty or begin with a dot."));
        return;
    }
    if (prepared->recovered) {
        // The fields show what the session begins with: the copy's own.
        const kelvra::SessionSetup &begun = prepared->setup;
        Luogo->setText(QString::fromStdString(begun.site));
        Datario->setText(QString::fromStdString(begun.date));
        Nsubjects->setText(QString::fromStdString(begun.subjects));
        Nauto->setText(QString::fromStdString(begun.cars));
        Overwrite->setChecked(true);
    }
    hide();
    emit beginSession(prepared);
}
