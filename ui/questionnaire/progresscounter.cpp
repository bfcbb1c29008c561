/*
 * Keeps the number of answers each cell holds, laid out car by car, together with running totals
 * of answers given and cells complete, and builds the status texts from them. countStored must run
 * before any lookup, because the count vector stays empty until then. After that, setCell adjusts
 * the totals by the difference instead of recounting. Cars and subjects are numbered from 1.
 */
#include "ui/questionnaire/progresscounter.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

ProgressCounter::ProgressCounter(const kelvra::Session &session, std::optional<FileRead> fileRead)
    : session_(session), fileRead_(std::move(fileRead))
{
}

void ProgressCounter::countStored()
{
    const int whole = session_.nCriteria();
    const int cars = session_.nCars();
    const int subjects = session_.nSubjects();
    answersGiven_ = 0;
    cellsComplete_ = 0;
    // Cell (c, s) sits at (c-1)*subjects + (s-1): with 3 subjects, car 2 subject 1 is slot 3. A
    // negative car or subject count gives an empty vector.
    counts_.assign(std::size_t(std::max(cars, 0)) * std::max(subjects, 0), 0);
    // One pass over the answers as they lie, subject by subject (a large
    // session has 655,340 cells).
    for (int s = 1; s <= subjects; ++s) {
        for (int c = 1; c <= cars; ++c) {
            int given = 0;
            for (int k = 1; k <= whole; ++k)
                given += session_.answers(s, c, k) != 0 ? 1 : 0;
            // The count is stored as one byte, which holds the six answers a cell can have at
            // most.
            counts_[std::size_t(c - 1) * subjects + (s - 1)] = std::uint8_t(given);
            answersGiven_ += given;
            cellsComplete_ += given == whole ? 1 : 0;
        }
    }
}

std::span<const std::uint8_t> ProgressCounter::carCounts(int c) const
{
    const auto subjects = std::size_t(session_.nSubjects());
    // The slice starts at car c's first slot and is one subject count long.
    return std::span<const std::uint8_t>(counts_).subspan(std::size_t(c - 1) * subjects, subjects);
}

int ProgressCounter::cellCount(int c, int s) const
{
    return counts_[std::size_t(c - 1) * session_.nSubjects() + (s - 1)];
}

bool ProgressCounter::setCell(int c, int s, int given)
{
    std::uint8_t &count = counts_[std::size_t(c - 1) * session_.nSubjects() + (s - 1)];
    const int before = count;
    if (before == given)
        return false;
    const int whole = session_.nCriteria();
    answersGiven_ += given - before;
    // A cell that reaches the full count adds one complete cell, and one that leaves it removes
    // one; with 6 criteria, going from 6 to 5 lowers both totals by one.
    cellsComplete_ += (given == whole ? 1 : 0) - (before == whole ? 1 : 0);
    count = std::uint8_t(given);
    return true;
}

long long ProgressCounter::cells() const
{
    // Converting to long long before multiplying keeps the product from overflowing int.
    return static_cast<long long>(session_.nCars()) * session_.nSubjects();
}

QString ProgressCounter::progressText() const
{
    return tr("%1 of %2 cells complete, %3 of %4 answers given")
        .arg(cellsComplete_)
        .arg(cells())
        .arg(answersGiven_)
        .arg(cells() * session_.nCriteria());
}

QString ProgressCounter::lastCellNotice() const
{
    // At or above the total means no cell is missing answers.
    if (cellsComplete_ >= cells())
        return tr("This is the last cell, and every cell is complete.");
    return tr("This is the last cell. Cells still incomplete: %1.").arg(cells() - cellsComplete_);
}

QString ProgressCounter::subjects(long long n)
{
    return n == 1 ? tr("1 subject") : tr("%1 subjects").arg(n);
}

QString ProgressCounter::cars(long long n)
{
    return n == 1 ? tr("1 car") : tr("%1 cars").arg(n);
}

QString ProgressCounter::fileStatus(const kelvra::SessionSetup &setup) const
{
    const QString name = QFileInfo(QString::fromStdString(setup.fileName)).fileName();
    if (!fileRead_)
        return tr("Writes %1").arg(name);
    const QString read = QFileInfo(QString::fromStdString(fileRead_->fileName)).fileName();
    // Tells what the file held, then the session's own size, which can differ from it.
    QString text =
        (fileRead_->recovered ? tr("Recovered %1 x %2 from the copy of %3")
                              : tr("Read %1 x %2 from %3"))
            .arg(subjects(fileRead_->subjects), cars(fileRead_->cars), read) +
        tr("; the session holds %1 x %2").arg(session_.nSubjects()).arg(session_.nCars());
    // A recovered copy is told without the Append or Overwrite mode.
    if (!fileRead_->recovered)
        text += setup.mode == kelvra::FileMode::Append ? tr(", Append") : tr(", Overwrite");
    // The written file is named only when it differs from the file that was read.
    if (setup.fileName != fileRead_->fileName)
        text += tr("; writes %1").arg(name);
    return text;
}
