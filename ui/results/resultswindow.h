#pragma once

// The results window "Kelvra results": a chart of every car's scores on the
// six criteria and its total score, under it a table of the totals, and the
// buttons "Copy", "Print" and "Return" over the chart's lower right corner.
// "Print" draws the window onto the printer's page at its resolution.
//
// The window is built afresh for every showing and run modally with exec();
// fillResults reads the session and its scores without changing them, and nothing of the
// window outlives its closing. The layout follows the window's size; the
// window cannot be made smaller than its first size, at which the chart,
// the table and the buttons are all readable.
//
// Around them, never changing them: each bar's interval, and the views
// Overview, Heat map, Cars, Comparisons and Listeners (tabs along the
// picture's top; Ctrl+Tab and Ctrl+Page Down step through them),
// filled by the analysis once it has run off the window's thread; until
// then the window is drawn and answers input, saying that it is computing.
// "Report…", before "Copy", writes the report to hand over (ui/report),
// with every listener's analysis whatever the views show.
//
// May call: the core's score table, the analysis, ui/chart, ui/grid, ui/kit,
// ui/report. Must not touch: the Session (it reads a const one and its
// Scores, and the session must stay unchanged while the window is open),
// the questionnaire.

#include "model/scores.h"
#include "model/scoretable.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvra {
class Session;
struct Analysis;
} // namespace kelvra
class AnalysisJob;
class AnalysisViews;
class CellGrid;
class DialogService;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class QTimer;
class Twips;
class ResultsChart;

class ResultsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ResultsWindow(DialogService &dialogs, QWidget *parent = nullptr);

    // Fills the table and the chart with the session's car names and the
    // scores; totals in the table use the given decimal separator.
    void fillResults(const kelvra::Session &session, const kelvra::Scores &scores,
                     const QString &decimalSeparator);

    CellGrid *grid() const { return grid_; }
    ResultsChart *chart() const { return chart_; }
    QTabBar *viewTabs() const { return tabs_; }
    AnalysisViews *analysisViews() const { return views_; }
    // What the last "Copy" put on the clipboard, for a few seconds.
    QLabel *copyNote() const { return copyNote_; }
    // The analysis of every listener once it is in (null until then).
    const kelvra::Analysis *analysis() const { return headline_.get(); }
    // The window's inner area as it is on screen.
    QImage picture();
    // What the report names besides the results: the session's site and
    // date as typed, and the response file.
    void describeSession(const QString &site, const QString &date, const QString &responseFile);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Building, in the order the constructor runs them.
    void buildPicture(const Twips &tw);
    void buildButtons(const Twips &tw);
    void buildViews();
    void addViewShortcuts();
    void layout();
    static QString caption();
    void copyClicked();
    void showCopyNote(const QString &text);
    void printClicked();
    void reportClicked();
    std::optional<QString> askForFile(const QString &title, const QString &filter,
                                      const QString &initialName, const QString &suffix,
                                      const std::vector<std::string> &kinds,
                                      const QString &refused);
    void showView(int tab);
    void headlineReady(std::shared_ptr<const kelvra::Analysis> analysis);
    void whatIfToggled(bool on);

    DialogService &dialogs_;
    kelvra::ScoreTable table_;
    std::string decimalSeparator_;
    const kelvra::Session *session_ = nullptr;
    kelvra::Scores scores_;
    std::shared_ptr<const kelvra::Analysis> headline_;
    QString site_, date_, responseFile_;

    QTabBar *tabs_ = nullptr;
    QLabel *copyNote_ = nullptr;
    QTimer *copyNoteTimer_ = nullptr;
    AnalysisViews *views_ = nullptr;
    AnalysisJob *headlineJob_ = nullptr;
    AnalysisJob *whatIfJob_ = nullptr;

    QFrame *pictureFrame_ = nullptr;
    ResultsChart *chart_ = nullptr;
    CellGrid *grid_ = nullptr;
    QPushButton *copyButton_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QPushButton *returnButton_ = nullptr;
    QPushButton *reportButton_ = nullptr;
};
