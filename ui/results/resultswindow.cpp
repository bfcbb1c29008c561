#include "ui/results/resultswindow.h"

#include "analysis/analysis.h"
#include "analysis/analysistable.h"
#include "model/criterionphrase.h"
#include "model/numbers.h"
#include "model/scores.h"
#include "model/session.h"
#include "model/textfields.h"
#include "responsefile/outputtarget.h"
#include "ui/chart/imagepage.h"
#include "ui/chart/resultschart.h"
#include "ui/grid/cellgrid.h"
#include "ui/kit/coretext.h"
#include "ui/kit/dialogservice.h"
#include "ui/kit/programicon.h"
#include "ui/kit/returnpresses.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgetlook.h"
#include "ui/report/report.h"
#include "ui/results/analysisjob.h"
#include "ui/results/analysisviews.h"
#include "ui/results/resultsnames.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

namespace Names = ResultsNames;

// How long the note after "Copy" stays: long enough to be read.
constexpr int kCopyNoteMs = 6000;

// The window's design, in twips.
constexpr int kInnerWidth = 8880;
constexpr int kInnerHeight = 5820;
constexpr int kRowHeight = 240;

struct Place
{
    int left, top, width, height;
};
constexpr Place kPicturePlace{120, 120, 8655, 4695};
constexpr Place kGridPlace{120, 4920, 8655, 735};
constexpr Place kCopyPlace{4920, 4320, 1215, 375};
constexpr Place kPrintPlace{6240, 4320, 1215, 375};
constexpr Place kReturnPlace{7560, 4320, 1215, 375};
// The report's button comes before "Copy", as far from it as the three are
// from each other, so that theirs stay where they were designed.
constexpr Place kReportPlace{3605, 4320, 1215, 375};

// The views, the scores' chart first.
constexpr const char *kViewNames[] = {
    QT_TRANSLATE_NOOP("ResultsWindow", "Chart"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Overview"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Heat map"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Cars"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Comparisons"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Listeners"),
};

int roundHalfEven(double value)
{
    return static_cast<int>(kelvra::RoundHalfEven(value));
}

void placeAt(QWidget *widget, const Twips &tw, const Place &p)
{
    widget->setGeometry(tw.rect(p.left, p.top, p.width, p.height));
}

} // namespace

ResultsWindow::ResultsWindow(DialogService &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QLatin1String(Names::kWindow));
    setWindowTitle(caption());
    setWindowIcon(programIcon());
    setFont(pointFont(font(), 7.8, true));
    setSizeGripEnabled(true);

    const Twips tw = Twips::of(this);
    buildPicture(tw);
    buildButtons(tw);
    // The buttons lie over the chart's lower edge; the chart keeps that band
    // clear of its labels and legend.
    chart_->setBottomBand(pictureFrame_->geometry().bottom() - copyButton_->geometry().top() +
                          tw.px(60));
    buildViews();

    // The Tab key from the views' tabs through what they show to the table
    // and the buttons in their order on screen.
    setTabOrder(tabs_, chart_);
    setTabOrder(chart_, views_);
    setTabOrder(views_, grid_);
    setTabOrder(grid_, reportButton_);
    setTabOrder(reportButton_, copyButton_);
    setTabOrder(copyButton_, printButton_);
    setTabOrder(printButton_, returnButton_);

    resize(tw.px(kInnerWidth), tw.px(kInnerHeight));
    setMinimumSize(size());
}

void ResultsWindow::buildPicture(const Twips &tw)
{
    pictureFrame_ = new QFrame(this);
    pictureFrame_->setObjectName(QLatin1String(Names::kPictureFrame));
    pictureFrame_->setFrameShape(QFrame::Box);
    setBackground(pictureFrame_, Qt::white);
    placeAt(pictureFrame_, tw, kPicturePlace);

    chart_ = new ResultsChart(pictureFrame_);
    chart_->setObjectName(QLatin1String(Names::kChart));
    chart_->setGeometry(pictureFrame_->contentsRect());

    grid_ = new CellGrid(this);
    grid_->setObjectName(QLatin1String(Names::kTotalsGrid));
    placeAt(grid_, tw, kGridPlace);
    // Two rows of the font's height, with room under them for a scroll bar
    // when the names do not fit side by side.
    const int rowHeight =
        std::max(kRowHeight, int(std::ceil(tw.twips(grid_->fontMetrics().height() + 4))));
    grid_->setRowHeight(0, rowHeight);
    grid_->setRowHeight(1, rowHeight);
    // The table is named for assistive technology, its corner heading too,
    // which the view itself does not report among its cells.
    grid_->setAccessibleName(tr("Total score of each car"));
    grid_->setAccessibleDescription(tr("Row headings: Car, Total score. One column per car."));
}

void ResultsWindow::buildButtons(const Twips &tw)
{
    auto button = [&](const char *name, const QString &caption, const Place &p) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        placeAt(b, tw, p);
        b->raise();
        return b;
    };
    // The mnemonics are the underlined letters alone; the captions read as
    // they always have.
    copyButton_ = button(Names::kCopy, tr("&Copy"), kCopyPlace);
    printButton_ = button(Names::kPrint, tr("&Print"), kPrintPlace);
    returnButton_ = button(Names::kReturn, tr("&Return"), kReturnPlace);
    reportButton_ = button(Names::kReport, tr("R&eport…"), kReportPlace);
    reportButton_->setToolTip(tr("Write a report of the results as PDF or HTML"));
    // Its buttons press no default of the dialog's on Return; Return on
    // the focused one presses that one, as in every window of the program.
    new ReturnPresses(this, {copyButton_, printButton_, returnButton_, reportButton_});
    connect(copyButton_, &QPushButton::clicked, this, &ResultsWindow::copyClicked);
    connect(printButton_, &QPushButton::clicked, this, &ResultsWindow::printClicked);
    connect(returnButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(reportButton_, &QPushButton::clicked, this, &ResultsWindow::reportClicked);
}

void ResultsWindow::buildViews()
{
    // The added views take the chart's place when their tab is chosen. The
    // tabs run along the picture's top, where all of them fit, the chart
    // keeping that band clear.
    views_ = new AnalysisViews(pictureFrame_);
    views_->hide();
    tabs_ = new QTabBar(pictureFrame_);
    tabs_->setObjectName(QLatin1String(Names::kViewTabs));
    tabs_->setAccessibleName(tr("Views"));
    QFont tabFont = font();
    tabFont.setBold(false);
    tabs_->setFont(tabFont);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    for (const char *name : kViewNames)
        tabs_->addTab(tr(name));
    connect(tabs_, &QTabBar::currentChanged, this, &ResultsWindow::showView);
    addViewShortcuts();
    // What the last "Copy" put on the clipboard, beside the buttons for a
    // while, on the picture's white.
    copyNote_ = new QLabel(pictureFrame_);
    copyNote_->setObjectName(QLatin1String(Names::kCopyNote));
    copyNote_->setTextFormat(Qt::PlainText);
    copyNote_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    copyNote_->setFont(tabFont);
    copyNoteTimer_ = new QTimer(this);
    copyNoteTimer_->setSingleShot(true);
    copyNoteTimer_->setInterval(kCopyNoteMs);
    connect(copyNoteTimer_, &QTimer::timeout, copyNote_, &QLabel::clear);
    headlineJob_ = new AnalysisJob(this);
    whatIfJob_ = new AnalysisJob(this);
    connect(headlineJob_, &AnalysisJob::finished, this, &ResultsWindow::headlineReady);
    connect(whatIfJob_, &AnalysisJob::finished, this,
            [this](std::shared_ptr<const kelvra::Analysis> analysis) {
                if (views_->whatIfBox()->isChecked())
                    views_->showAnalysis(std::move(analysis), table_, decimalSeparator_);
            });
    connect(views_, &AnalysisViews::whatIfToggled, this, &ResultsWindow::whatIfToggled);
}

// Ctrl+Tab and Ctrl+Page Down go to the next view, with Shift or Page Up
// back, from wherever the focus is in the window.
void ResultsWindow::addViewShortcuts()
{
    auto step = [this](int by) {
        tabs_->setCurrentIndex((tabs_->currentIndex() + by + tabs_->count()) % tabs_->count());
    };
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(1); });
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                     QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(-1); });
}

void ResultsWindow::fillResults(const kelvra::Session &session, const kelvra::Scores &scores,
                                const QString &decimalSeparator)
{
    const int nCars = session.nCars();
    decimalSeparator_ = decimalSeparator.toStdString();
    table_ = kelvra::MakeScoreTable(session, scores);

    grid_->setCols(nCars + 1);
    const double w = static_cast<double>(grid_->widthTwips()) / (nCars + 1) - 30;
    for (int c = 1; c <= nCars; ++c) {
        grid_->setColWidth(c, roundHalfEven(w));
        grid_->setColAlignment(c, Qt::AlignLeft | Qt::AlignBottom);
        grid_->setText(0, c, QString::fromUtf8(kelvra::WithoutBlanksAround(session.carName(c))));
    }
    for (int c = 1; c <= nCars; ++c)
        grid_->setText(1, c,
                       QString::fromStdString(
                           kelvra::FormatPicture(scores.carTotal(c), "###.0", decimalSeparator_)));
    grid_->setColWidth(0, roundHalfEven(w));
    grid_->setText(0, 0, tr("Car"));
    grid_->setText(1, 0, translatedCoreText(kelvra::TotalScorePhrase()));

    chart_->setData(table_);
    for (int c = 1; c <= nCars; ++c)
        chart_->setColumnLabel(c, QString::fromStdString(session.carName(c)));

    // The scores are in; the analysis follows off this thread.
    session_ = &session;
    scores_ = scores;
    headline_.reset();
    chart_->setNote(tr("95 % intervals: computing…"));
    views_->showComputing(false);
    headlineJob_->start(session, scores, kelvra::AnalysisOptions{});
}

void ResultsWindow::headlineReady(std::shared_ptr<const kelvra::Analysis> analysis)
{
    headline_ = std::move(analysis);
    chart_->setNote(QString());
    chart_->setMarks(ResultsChart::marksOf(*headline_), QString::fromStdString(decimalSeparator_));
    if (!views_->whatIfBox()->isChecked())
        views_->showAnalysis(headline_, table_, decimalSeparator_);
}

void ResultsWindow::whatIfToggled(bool on)
{
    if (!session_)
        return;
    // The chart keeps every listener; it says so while the what-if is on.
    chart_->setNote(on ? tr("What-if on: the chart keeps every listener") : QString());
    if (!on || !headline_) {
        if (headline_)
            views_->showAnalysis(headline_, table_, decimalSeparator_);
        return;
    }
    kelvra::AnalysisOptions options;
    options.excluded = kelvra::FlaggedListeners(headline_->listeners);
    views_->showComputing(true);
    whatIfJob_->start(*session_, scores_, options);
}

void ResultsWindow::showView(int tab)
{
    const bool chart = tab <= 0;
    views_->setVisible(!chart);
    chart_->setVisible(chart);
    if (!chart)
        views_->setPage(AnalysisViews::Page(tab - 1));
}

QString ResultsWindow::caption()
{
    return tr("Kelvra results");
}

QImage ResultsWindow::picture()
{
    return grab().toImage();
}

void ResultsWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layout();
}

void ResultsWindow::layout()
{
    const Twips tw = Twips::of(this);
    const int sw = int(std::lround(tw.twips(width())));
    const int sh = int(std::lround(tw.twips(height())));

    const int gridWidth = sw - 2 * kGridPlace.left;
    const int gridTop = sh - kGridPlace.height - 100;
    grid_->setGeometry(tw.rect(kGridPlace.left, gridTop, gridWidth, kGridPlace.height));
    pictureFrame_->setGeometry(tw.rect(kPicturePlace.left, kPicturePlace.top,
                                       sw - 2 * kPicturePlace.left,
                                       gridTop - 2 * kPicturePlace.top));
    chart_->setGeometry(pictureFrame_->contentsRect());

    const int buttonTop = gridTop - kCopyPlace.height - 200;
    copyButton_->move(tw.px(sw - 3 * kCopyPlace.width - 400), tw.px(buttonTop));
    printButton_->move(tw.px(sw - 2 * kPrintPlace.width - 300), tw.px(buttonTop));
    returnButton_->move(tw.px(sw - kReturnPlace.width - 200), tw.px(buttonTop));
    reportButton_->move(tw.px(sw - 4 * kReportPlace.width - 500), tw.px(buttonTop));

    // The tabs along the picture's top, as wide as they need; the views
    // under them, down to the buttons' band, over the chart's place; the
    // note of the last copy in the band, from the picture's left to the
    // first button ("Report…").
    const QRect inner = pictureFrame_->contentsRect();
    const int bandTop = pictureFrame_->mapFrom(this, copyButton_->geometry().topLeft()).y();
    const int tabsWidth = std::min(tabs_->sizeHint().width(), inner.width() - tw.px(120));
    const int tabsHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(inner.left() + tw.px(60), inner.top(), tabsWidth, tabsHeight);
    chart_->setTopBand(tabsHeight);
    views_->setGeometry(inner.left(), inner.top() + tabsHeight, inner.width(),
                        std::max(bandTop - tw.px(60) - inner.top() - tabsHeight, 0));
    const int noteLeft = inner.left() + tw.px(60);
    const int noteRight =
        pictureFrame_->mapFrom(this, reportButton_->geometry().topLeft()).x() - tw.px(100);
    copyNote_->setGeometry(noteLeft, bandTop, std::max(noteRight - noteLeft, 0),
                           copyButton_->height());
    copyNote_->raise();

    // Equal columns, centred; the grid keeps each heading readable however
    // narrow that makes them, and scrolls when they no longer fit.
    const int cols = grid_->cols();
    const int width = roundHalfEven(static_cast<double>(grid_->widthTwips()) / cols - 30);
    for (int i = 0; i < cols; ++i) {
        grid_->setColWidth(i, width);
        grid_->setColAlignment(i, Qt::AlignHCenter | Qt::AlignTop);
    }
}

void ResultsWindow::copyClicked()
{
    auto mime = std::make_unique<QMimeData>();
    mime->setImageData(chart_->picture());
    const std::string tsv = kelvra::ClipboardTsv(table_, decimalSeparator_);
    std::string html = kelvra::ClipboardHtml(table_, decimalSeparator_);
    mime->setText(QString::fromStdString(tsv));
    // The added tables come after the scores' one, in the spreadsheet's
    // own format and in the HTML, once the analysis is in; the plain text
    // stays the table of the scores alone.
    if (const kelvra::Analysis *shown = views_->shown()) {
        std::string all = tsv;
        const std::string note =
            shown->whatIf ? tr("What-if: flagged listeners left out").toStdString() + "\r\n"
                          : std::string();
        all += std::string("\r\n") + note +
               kelvra::CarsClipboardTsv(table_, *shown, decimalSeparator_) + "\r\n" +
               kelvra::ComparisonsClipboardTsv(table_, *shown, decimalSeparator_) + "\r\n" +
               kelvra::ListenersClipboardTsv(table_, *shown, decimalSeparator_);
        mime->setData(QStringLiteral("text/tab-separated-values"), QByteArray::fromStdString(all));
        auto heading = [](const QString &text) {
            return "<p>" + text.toHtmlEscaped().toStdString() + "</p>\n";
        };
        html += (shown->whatIf ? heading(tr("What-if: flagged listeners left out")) : "") +
                heading(tr("Cars")) + kelvra::CarsClipboardHtml(table_, *shown, decimalSeparator_) +
                heading(tr("Comparisons")) +
                kelvra::ComparisonsClipboardHtml(table_, *shown, decimalSeparator_) +
                heading(tr("Listeners")) +
                kelvra::ListenersClipboardHtml(table_, *shown, decimalSeparator_);
    }
    mime->setHtml(QString::fromStdString(html));
    if (!dialogs_.putOnClipboard(std::move(mime))) {
        copyNote_->clear();
        dialogs_.inform(this, tr("The chart could not be put on the clipboard."), caption(),
                        DialogService::Icon::Exclamation);
        return;
    }
    showCopyNote(views_->shown() ? tr("Copied: the chart and the tables")
                                 : tr("Copied: the chart and the total scores"));
}

void ResultsWindow::showCopyNote(const QString &text)
{
    copyNote_->setText(text);
    copyNoteTimer_->start();
    // Told to assistive technology too, which does not see the label appear.
    QAccessibleEvent alert(copyNote_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The window is drawn onto the page itself, at the printer's resolution:
// text and lines stay sharp on paper, as they are on screen.
void ResultsWindow::printClicked()
{
    switch (dialogs_.printPage(
        [this](QPagedPaintDevice &device) { return paintWidgetOnPage(device, *this); })) {
    case DialogService::PrintOutcome::Printed:
        return;
    case DialogService::PrintOutcome::Failed:
        dialogs_.inform(this, tr("The results could not be printed."), caption(),
                        DialogService::Icon::Exclamation);
        return;
    case DialogService::PrintOutcome::NoPrinter:
        break;
    }
    if (dialogs_.askYesNo(this,
                          tr("There is no printer to print the results on.\n\n"
                             "Save the page as a PDF file instead?"),
                          caption(), DialogService::Icon::Question,
                          DialogService::Answer::Yes) == DialogService::Answer::No)
        return;
    const auto fileName = askForFile(tr("Save the results as PDF"), tr("PDF file (*.pdf)"),
                                     QStringLiteral("results.pdf"), QStringLiteral(".pdf"), {"pdf"},
                                     tr("The results could not be saved to\n%1\n(%2)."));
    if (!fileName)
        return;
    QString error;
    if (writeWidgetPdf(QFile::encodeName(*fileName).toStdString(), *this, &error))
        dialogs_.inform(this,
                        tr("The results were saved to\n%1")
                            .arg(QDir::toNativeSeparators(QFileInfo(*fileName).absoluteFilePath())),
                        caption(), DialogService::Icon::Information);
    else
        dialogs_.inform(this,
                        tr("The results could not be saved to\n%1\n(%2).").arg(*fileName, error),
                        caption(), DialogService::Icon::Exclamation);
}

void ResultsWindow::describeSession(const QString &site, const QString &date,
                                    const QString &responseFile)
{
    site_ = site;
    date_ = date;
    responseFile_ = responseFile;
}

// The file dialog does not ask about an existing file (the program asks its
// own questions about files); a name without a suffix takes the given one.
// A name that leads to anything but a file of one of the kinds (a pipe, a
// device, a folder, a response file behind a link) is refused here, before
// anything is asked or drawn, with the text a failed write would show.
std::optional<QString> ResultsWindow::askForFile(const QString &title, const QString &filter,
                                                 const QString &initialName, const QString &suffix,
                                                 const std::vector<std::string> &kinds,
                                                 const QString &refused)
{
    const auto chosen = dialogs_.saveFileName(this, title, filter, initialName);
    if (!chosen)
        return std::nullopt;
    QString fileName = *chosen;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += suffix;
    const kelvra::Phrase problem =
        kelvra::CheckOutputTarget(QFile::encodeName(fileName).toStdString(), kinds);
    if (!problem.Empty()) {
        dialogs_.inform(this, refused.arg(fileName, translatedCoreText(problem)), caption(),
                        DialogService::Icon::Exclamation);
        return std::nullopt;
    }
    if (QFileInfo::exists(fileName) &&
        dialogs_.askYesNo(this, tr("%1 already exists. Replace it?").arg(fileName), caption(),
                          DialogService::Icon::Question,
                          DialogService::Answer::No) == DialogService::Answer::No)
        return std::nullopt;
    return fileName;
}

void ResultsWindow::reportClicked()
{
    if (!session_)
        return;
    // Beside the response file, named after it.
    const QFileInfo responseFile(responseFile_);
    const QString initialName =
        responseFile_.isEmpty()
            ? QStringLiteral("results-report.pdf")
            : responseFile.absoluteDir().filePath(responseFile.completeBaseName() +
                                                  QStringLiteral("-report.pdf"));
    const auto fileName =
        askForFile(tr("Save the report"), tr("PDF file (*.pdf);;HTML file (*.html *.htm)"),
                   initialName, QStringLiteral(".pdf"), {"pdf", "html", "htm"},
                   tr("The report could not be written to\n%1\n(%2)."));
    if (!fileName)
        return;
    // The report gives every listener's analysis, as the command line's
    // does; when the window's own is not in yet it is made here.
    std::shared_ptr<const kelvra::Analysis> analysis = headline_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!analysis)
        analysis = std::make_shared<const kelvra::Analysis>(kelvra::Analyse(*session_, scores_));
    ReportSource source;
    source.session = session_;
    source.scores = &scores_;
    source.analysis = analysis.get();
    source.site = site_;
    source.date = date_;
    source.responseFile = QFileInfo(responseFile_).fileName();
    source.made = QDateTime::currentDateTime();
    source.version = QApplication::applicationVersion();
    source.decimalSeparator = QString::fromStdString(decimalSeparator_);
    QString error;
    const bool written = writeReport(QFile::encodeName(*fileName).toStdString(), source, &error);
    QApplication::restoreOverrideCursor();
    if (written)
        dialogs_.inform(this,
                        tr("The report was written to\n%1")
                            .arg(QDir::toNativeSeparators(QFileInfo(*fileName).absoluteFilePath())),
                        caption(), DialogService::Icon::Information);
    else
        dialogs_.inform(this,
                        tr("The report could not be written to\n%1\n(%2).").arg(*fileName, error),
                        caption(), DialogService::Icon::Exclamation);
}
