#include "app/batch.h"

#include "app/answerexport.h"
#include "model/mergecounts.h"
#include "model/scoring.h"
#include "model/session.h"
#include "responsefile/responseload.h"
#include "responsefile/responsereader.h"

#include <utility>

namespace kelvra {

namespace {

int Finish(std::ostream &out, std::ostream &err)
{
    out.flush();
    if (out)
        return 0;
    err << "kelvra: the output could not be written\n";
    return 1;
}

} // namespace

bool LoadForOutput(const std::string &fileName, Session &session, std::string &error)
{
    ReadResult read = ReadResponseFile(fileName);
    if (!read.ok) {
        error = fileName + ": " + DescribeReadError(read.error);
        return false;
    }
    const ResponseFileContents &file = read.contents;
    const MergedCounts counts =
        MergeCounts(FileMode::Overwrite, file.subjects, file.cars, file.subjects, file.cars);
    if (const auto refused = CheckMergedCounts(file, counts, file.subjects, file.cars)) {
        error = fileName + ": " + DescribeReadError(*refused);
        return false;
    }
    session.SetupCriteria();
    ApplyResponseFile(session, std::move(read.contents), counts);
    return true;
}

int RunScores(const std::string &fileName, TableFormat format, std::ostream &out, std::ostream &err)
{
    Session session;
    std::string error;
    if (!LoadForOutput(fileName, session, error)) {
        err << "kelvra: " << error << '\n';
        return 1;
    }
    ComputeScores(session);
    WriteScoreTable(out, session, format);
    return Finish(out, err);
}

int RunExport(const std::string &fileName, std::ostream &out, std::ostream &err)
{
    Session session;
    std::string error;
    if (!LoadForOutput(fileName, session, error)) {
        err << "kelvra: " << error << '\n';
        return 1;
    }
    ExportAnswers(out, session);
    return Finish(out, err);
}

} // namespace kelvra
