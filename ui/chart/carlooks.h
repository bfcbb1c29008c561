#pragma once

// How each car is told apart in the drawings: a colour and, past the few
// colours that stay apart for every reader, a pattern over it.
//
// Seven colours, chosen one by one as far as possible (CIEDE2000) from
// those before them in normal vision and in simulated protanopia and
// deuteranopia, the first three in three hue families (blue, orange, dark
// green): a 3-car session never shows two blues. Cars 1 to 7 are plain,
// 8 to 14 striped, 15 to 21 cross-hatched, so two cars that share a colour
// never share a pattern.

#include <QBrush>
#include <QColor>

namespace carlooks {

// The colours that tell cars apart by colour alone.
constexpr int kColours = 7;

enum class Pattern { Plain, Striped, CrossHatched };

QColor colour(int index);
Pattern pattern(int index);
// The car's fill: its colour, with its pattern drawn over it in black or
// white, whichever reads on the colour.
QBrush brush(int index);

} // namespace carlooks
