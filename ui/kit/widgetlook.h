#pragma once

class QColor;
class QFont;
class QWidget;

// The few looks the windows give their controls: a font of a given point
// size, a solid background. A background the program chooses always comes
// with its own text colour, so that no palette (dark, high contrast) puts its
// text colour on it: white text on the yellow banner would vanish.
QFont pointFont(const QFont &base, double points, bool bold = false);
void setBackground(QWidget *widget, const QColor &color);
// Black or white, whichever reads better on the background.
QColor textOn(const QColor &background);
// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (none) to 21 (black on white); 4.5 is the least for text.
double contrastRatio(const QColor &a, const QColor &b);
