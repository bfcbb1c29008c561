#pragma once

#include <QIcon>

// The program's window icon, rendered from the SVG drawing that is also
// installed as its desktop icon.
QIcon programIcon();
