/*
 * A DialogService that never opens a window: questions return the caller's default and are
 * counted, messages and help are dropped, a save-file request yields no name, and the clipboard
 * and printing report success.
 */
#pragma once

#include "ui/kit/dialogservice.h"

#include <QImage>
#include <QMimeData>

// Answers every question with its default button and shows nothing, so the
// benchmarks measure the windows alone.
class SilentDialogs : public DialogService
{
public:
    // Raised by each askYesNo call and by nothing else, so it counts the questions a run asked.
    int questions = 0;

    Answer askYesNo(QWidget *, const QString &, const QString &, Icon, Answer d) override
    {
        ++questions;
        return d;
    }
    void inform(QWidget *, const QString &, const QString &, Icon) override {}
    void refuse(QWidget *, const QString &) override {}
    std::optional<QString> saveFileName(QWidget *, const QString &, const QString &,
                                        const QString &) override
    {
        return std::nullopt;
    }
    void showHelp(QWidget *, const QString &) override {}
    bool putOnClipboard(std::unique_ptr<QMimeData>) override { return true; }
    PrintOutcome printPage(const PagePainter &) override { return PrintOutcome::Printed; }
};
