#pragma once

// A file the program hands over (a report, a printed page), written whole or
// not at all: a QIODevice over the response file's SafeFile, so every write,
// the sync and the rename into place are checked, and a failure leaves
// nothing at the target and says the system's reason ("No space left on
// device", "File too large"). Qt's own writers (QPdfWriter, a painter on it)
// do not report a failed write; whoever writes through this device learns
// of it at commit().
//
// May call: the core's SafeFile and CheckOutputTarget, Qt. Must not touch:
// the windows.

#include "responsefile/fileops.h"
#include "responsefile/safefile.h"

#include <QIODevice>

#include <string>
#include <vector>

class OutputFile : public QIODevice
{
public:
    // target is the name as the system spells it (QFile::encodeName); the
    // file it leads to must end in one of the suffixes (see
    // CheckOutputTarget).
    OutputFile(std::string target, std::vector<std::string> suffixes, kelvra::FileOps ops = {});
    ~OutputFile() override;

    // Refuses a target CheckOutputTarget refuses, then creates the
    // temporary file; write-only.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Puts the whole file in place; false, with errorString() set and
    // nothing at the target, when any write or the commit failed.
    bool commit();

protected:
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(const std::string &reason);

    std::vector<std::string> suffixes_;
    kelvra::SafeFile file_;
    std::string target_;
};
