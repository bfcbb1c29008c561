#pragma once

// What a command line asks the program to do, in the words both parsers
// share: kelvra's quick one, which decides the version and the printing
// forms only, and the whole program's, which decides everything. Each
// printing action is paired with the form that runs it here and nowhere
// else, so the two programs cannot print different tables for one line.
//
// May call: app/printform's forms, the standard library. Must not touch:
// Qt, files, windows.

#include "app/printform.h"

#include <optional>

enum class CommandAction {
    OpenWindows, // the identification window, with the file name filled in if one is given
    ShowHelp,
    ShowVersion,
    PrintScores,      // --scores FILE
    PrintComparisons, // --compare FILE
    PrintListeners,   // --listeners FILE
    ExportAnswers,    // --export FILE
    WriteReport,      // --report FILE -o OUT.pdf|OUT.html
    UsageError,
};

// The form an action prints from its file; empty for every action that
// does not print one.
constexpr std::optional<kelvra::PrintForm> PrintFormFor(CommandAction action)
{
    switch (action) {
    case CommandAction::PrintScores:
        return kelvra::PrintForm::Scores;
    case CommandAction::PrintComparisons:
        return kelvra::PrintForm::Comparisons;
    case CommandAction::PrintListeners:
        return kelvra::PrintForm::Listeners;
    case CommandAction::ExportAnswers:
        return kelvra::PrintForm::Export;
    case CommandAction::OpenWindows:
    case CommandAction::ShowHelp:
    case CommandAction::ShowVersion:
    case CommandAction::WriteReport:
    case CommandAction::UsageError:
        break;
    }
    return std::nullopt;
}
