#pragma once

#include <initializer_list>
#include <utility>

class QWidget;

// Names that assistive technology reads for a window's controls, by object
// name: a text box is named after the label beside it.
void setAccessibleNames(QWidget *window,
                        std::initializer_list<std::pair<const char *, const char *>> names);
