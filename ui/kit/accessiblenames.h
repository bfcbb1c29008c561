#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QWidget;

// Names that assistive technology reads for a window's controls, by object
// name: a text box is named after the label beside it. The names come
// translated, as the labels they repeat.
void setAccessibleNames(QWidget *window,
                        std::initializer_list<std::pair<const char *, QString>> names);
