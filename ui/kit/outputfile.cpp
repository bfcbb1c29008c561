/*
 * A write-only, unbuffered QIODevice in front of SafeFile. open() checks the target and opens the
 * temporary file, each write appends to it, and commit() puts the file in place and closes the
 * device; every failure is reported through errorString().
 */
#include "ui/kit/outputfile.h"

#include "responsefile/outputtarget.h"
#include "ui/kit/coretext.h"

#include <utility>

OutputFile::OutputFile(std::string target, std::vector<std::string> suffixes, kelvra::FileOps ops)
    : suffixes_(std::move(suffixes)), file_(target, ops), target_(std::move(target))
{
}

OutputFile::~OutputFile() = default;

bool OutputFile::open(OpenMode mode)
{
    // Any mode that includes ReadOnly, ReadWrite among them, is refused.
    if ((mode & ReadOnly) != 0)
        return fail("an output file is written only");
    if (const kelvra::Phrase problem = kelvra::CheckOutputTarget(target_, suffixes_);
        !problem.Empty())
        return fail(translatedCoreText(problem).toStdString());
    if (!file_.Open())
        return fail(file_.error());
    // Unbuffered, so each write reaches writeData at once and its failure shows in that write's
    // result.
    return QIODevice::open(mode | Unbuffered);
}

bool OutputFile::commit()
{
    if (!isOpen())
        return false;
    const bool committed = file_.Commit();
    // The device closes whether the commit succeeded or not.
    QIODevice::close();
    return committed || fail(file_.error());
}

qint64 OutputFile::readData(char *, qint64)
{
    return -1;
}

qint64 OutputFile::writeData(const char *data, qint64 size)
{
    // A failed append makes writeData return -1, which QIODevice::write passes on to its caller.
    file_.Append(std::string_view(data, static_cast<std::size_t>(size)));
    if (!file_.ok()) {
        setErrorString(QString::fromStdString(file_.error()));
        return -1;
    }
    return size;
}

bool OutputFile::fail(const std::string &reason)
{
    setErrorString(QString::fromStdString(reason));
    return false;
}
