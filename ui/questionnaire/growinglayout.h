#pragma once

#include <QList>
#include <QRect>

class QWidget;

// The questionnaire's designed places, kept at the designed size and spread
// over a larger window. The room beyond the design goes to what the
// operator uses: the grid first takes the height that shows all its rows,
// the answers under it (the criterion rows and the buttons) then grow in
// proportion up to twice their size, and whatever is left lies at the foot
// above the status line. The car strip widens only as far as its buttons
// need, so that the car name beside it stays close.
class GrowingLayout
{
public:
    enum class Share {
        Stay,               // keeps its designed place
        Grow,               // the grid: the spare width, and its share of the height
        GrowAcross,         // the car strip: the spare width its buttons need
        MoveAcross,         // moves right with the car strip's end
        Scale,              // the answers: grow in proportion, under the grid
        MoveDownGrowAcross, // moves to the foot and takes the spare width (the status line)
    };

    // What the grid and the car strip would take to show all they hold, in
    // pixels; 0 asks for nothing beyond the design.
    struct Wants
    {
        int gridHeight = 0;
        int stripWidth = 0;
    };

    // The answers grow to at most this many times their designed size.
    static constexpr double kMostScale = 2.0;

    // Records the widget's present geometry as its designed one.
    void add(QWidget *widget, Share share);
    // The widget's designed place (an empty one for a widget not added).
    QRect designedPlace(const QWidget *widget) const;
    // Places every widget for a window this much larger than designed
    // (never less than the design); returns how many times its designed
    // size the answers were given (1 at the design).
    double spread(int spareWidth, int spareHeight, const Wants &wants) const;

    // Where a window whose frame is `frame` opens so that all of it lies in
    // the screen's `available` area: moved in, and made smaller only where
    // it cannot fit.
    static QRect fitFrame(const QRect &frame, const QRect &available);

private:
    struct Item
    {
        QWidget *widget;
        QRect designed;
        Share share;
    };
    QRect designedOf(Share share) const;
    QList<Item> items_;
};
