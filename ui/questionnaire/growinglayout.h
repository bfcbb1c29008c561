#pragma once

#include <QList>
#include <QRect>

class QWidget;

// The questionnaire's designed places, kept at the designed size and spread
// over a larger window: what the window has beyond its design goes to the
// grid (and the car strip) alone, and the controls below or beside them move
// by as much, so that the criterion rows stay together under the grid.
class GrowingLayout
{
public:
    enum class Share {
        Stay,               // keeps its designed place
        Grow,               // takes the spare width and height
        GrowAcross,         // takes the spare width
        MoveAcross,         // moves right by the spare width
        MoveDown,           // moves down by the spare height
        MoveDownGrowAcross, // moves down and takes the spare width (the status line)
    };

    // Records the widget's present geometry as its designed one.
    void add(QWidget *widget, Share share);
    // Places every widget for a window this much larger than designed
    // (never less than the design).
    void spread(int spareWidth, int spareHeight) const;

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
    QList<Item> items_;
};
