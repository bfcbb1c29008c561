#include "app/batch.h"

#include "app/answerexport.h"
#include "model/scoretable.h"
#include "model/scoring.h"
#include "model/session.h"
#include "responsefile/outofrangenotice.h"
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

// Reads the file for one of the printing forms; the explanation of a
// failure, or the notice about odd answers, goes to err.
bool Load(const std::string &fileName, Session &session, std::ostream &err)
{
    std::string error, notice;
    if (!LoadForOutput(fileName, session, error, notice)) {
        err << "kelvra: " << error << '\n';
        return false;
    }
    if (!notice.empty())
        err << "kelvra: " << fileName << ": " << notice << '\n';
    return true;
}

} // namespace

bool LoadForOutput(const std::string &fileName, Session &session, std::string &error,
                   std::string &notice, FileHeader *header)
{
    // The file at its own counts: nothing requested on top of them.
    PreparedResponseFile prepared =
        PrepareResponseFile(fileName, FileMode::Overwrite, 1, 1, Identify::No);
    if (!prepared.ok) {
        error = fileName + ": " + DescribeReadError(prepared.error);
        return false;
    }
    notice = OutOfRangeNotice(prepared.file.contents);
    if (header) {
        header->site = prepared.file.contents.site;
        header->date = prepared.file.contents.date;
    }
    // The tables come from the file; a session begun at its smallest has
    // none of its own to allocate first.
    SessionSetup setup;
    setup.subjects = "1";
    setup.cars = "1";
    session.Begin(setup);
    ApplyResponseFile(session, std::move(prepared.file.contents), prepared.file.counts);
    return true;
}

int RunScores(const std::string &fileName, TableFormat format, std::ostream &out, std::ostream &err)
{
    Session session;
    if (!Load(fileName, session, err))
        return 1;
    WriteScoreTable(out, MakeScoreTable(session, ComputeScores(session)), format);
    return Finish(out, err);
}

int RunExport(const std::string &fileName, std::ostream &out, std::ostream &err)
{
    Session session;
    if (!Load(fileName, session, err))
        return 1;
    ExportAnswers(out, session);
    return Finish(out, err);
}

} // namespace kelvra
