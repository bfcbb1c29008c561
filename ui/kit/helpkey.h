#pragma once

#include <QString>

class DialogService;
class QWidget;

// Opens the help at the topic of the control that has the focus (its object
// name), or at the window's own topic when none has it.
void showHelpForFocus(QWidget *window, DialogService &dialogs);

// F1 anywhere in the window does the same.
void installHelpKey(QWidget *window, DialogService &dialogs);
