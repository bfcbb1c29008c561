#pragma once

class QLabel;
class QString;

// Texts are shown whole at whatever session size: these mend a label whose
// designed box is too small for its text in its font.

// Lets the label grow to its left, keeping its right edge, as far as its text
// needs; a label that fits is left as it is.
void growLeftToFit(QLabel *label);

// Lowers the label's point size, from the one it has, until the widest text
// it will show fits its box; a text that fits keeps the size.
void shrinkFontToFit(QLabel *label, const QString &widestText);
