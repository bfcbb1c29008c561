#pragma once

// The identification window's Language menu (its context menu: right
// click, Shift+F10 or the Menu key): the language the program speaks from
// its next start, or the system's. The choice is kept in the settings; the
// window says when it takes effect.

#include <QMenu>

class DialogService;

class LanguageMenu : public QMenu
{
    Q_OBJECT
public:
    LanguageMenu(DialogService &dialogs, QWidget *parent);

private:
    void choose(const QString &code);

    DialogService &dialogs_;
};
