#pragma once

#include <QTextBrowser>

// The program's help: one bundled page with a topic per control, opened at
// the topic of the control that has the focus.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    // A control's object name; control arrays ("Option3_2") share the topic
    // of their first element's name.
    void showTopic(const QString &controlName);
    static QString anchorFor(const QString &controlName);
};
