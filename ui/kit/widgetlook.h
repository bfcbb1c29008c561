#pragma once

class QColor;
class QFont;
class QWidget;

// The few looks the windows give their controls: a font of a given point
// size, a solid background.
QFont pointFont(const QFont &base, double points, bool bold = false);
void setBackground(QWidget *widget, const QColor &color);
