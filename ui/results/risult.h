#pragma once

// The results window "Kelvra results": a chart of every car's scores on the
// six criteria and its total score, under it a table of the totals, and the
// buttons "Copy", "Print" and "Return" over the chart's lower right corner.
//
// The window is built afresh for every showing and run modally with exec();
// FillResults reads the session and its scores without changing them, and nothing of the
// window outlives its closing. The layout follows the window's size; the
// window cannot be made smaller than its first size, at which the chart,
// the table and the buttons are all readable.
//
// May call: the core's score table, ui/grid, ui/kit. Must not touch: the
// Session (it reads a const one and its Scores), the questionnaire.

#include "model/scoretable.h"

#include <QDialog>

namespace kelvra {
class Session;
struct Scores;
} // namespace kelvra
class CellGrid;
class DialogService;
class QFrame;
class QPushButton;
class ResultsChart;

class Risult : public QDialog
{
    Q_OBJECT
public:
    explicit Risult(DialogService &dialogs, QWidget *parent = nullptr);

    // Fills the table and the chart with the session's car names and the
    // scores; totals in the table use the given decimal separator.
    void FillResults(const kelvra::Session &session, const kelvra::Scores &scores,
                     const QString &decimalSeparator);

    CellGrid *grid() const { return Grid1; }
    ResultsChart *chart() const { return Graph1; }
    // The window's inner area as it is on screen.
    QImage picture();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout();
    void copiaClick();
    void printfrmClick();

    DialogService &dialogs_;
    kelvra::ScoreTable table_;
    std::string decimalSeparator_;

    QFrame *Picture1 = nullptr;
    ResultsChart *Graph1 = nullptr;
    CellGrid *Grid1 = nullptr;
    QPushButton *Copia = nullptr;
    QPushButton *printfrm = nullptr;
    QPushButton *Esci = nullptr;
};
