#pragma once

// How far the session is: the answers each cell holds, the totals of answers
// given and cells complete, and the status line's texts that tell them with
// the file the session came from and writes. It counts from the session it
// is given, and is then told each change of the current cell's count; the
// window draws the counts in its grid.
//
// May call: the Session (const), FileRead, Qt Core (for the texts, which
// are translated as the questionnaire window's). Must not touch: widgets,
// the answer steps.

#include "model/session.h"
#include "ui/start/fileread.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ProgressCounter
{
    Q_DECLARE_TR_FUNCTIONS(QuestionnaireWindow)
public:
    // fileRead, when the session began on a response file (or a recovery
    // copy of one), is what fileStatus() tells of it.
    ProgressCounter(const kelvra::Session &session, std::optional<FileRead> fileRead);

    // Counts the answers the session holds, every cell afresh.
    void countStored();
    // Car c's counts, subject 1 first.
    std::span<const std::uint8_t> carCounts(int c) const;
    int cellCount(int c, int s) const;
    // Cell (c, s) now holds `given` answers; false when it held as many.
    bool setCell(int c, int s, int given);

    long long answersGiven() const { return answersGiven_; }
    long long cellsComplete() const { return cellsComplete_; }

    // "x of y cells complete, ..." for the status line's right side.
    QString progressText() const;
    // Why Next goes nowhere from the last cell, with what is still missing.
    QString lastCellNotice() const;
    // What the session came from and the file it writes (setup.fileName,
    // which a save sent elsewhere changes).
    QString fileStatus(const kelvra::SessionSetup &setup) const;

private:
    long long cells() const;
    static QString subjects(long long n);
    static QString cars(long long n);

    const kelvra::Session &session_;
    std::optional<FileRead> fileRead_;
    // Car by car, subject by subject; a cell holds at most six answers.
    std::vector<std::uint8_t> counts_;
    long long answersGiven_ = 0;
    long long cellsComplete_ = 0;
};
