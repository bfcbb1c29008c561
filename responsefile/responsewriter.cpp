/*
 * Writes a session as a response file through a SafeFile, which holds the content under a
 * temporary name until Commit puts it in place. Save first checks the session's counts against its
 * tables, then drives one ResponseComposer through the header, one block per subject, the results
 * record and the result table, and ends with the optional last line. The composer formats the rows
 * that every block repeats (car numbers, car names, criterion labels, the answer cells 0 to 20)
 * once in its constructor, so that each block is mostly concatenation. Texts taken from the
 * session are converted from UTF-8 to Windows-1252 before they are written.
 */
#include "responsefile/responsewriter.h"

#include "model/numbers.h"
#include "model/scoring.h"
#include "model/session.h"
#include "responsefile/cp1252.h"
#include "responsefile/responselayout.h"
#include "responsefile/safefile.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kelvra {

namespace {

using layout::kLabelWidth;
using layout::kLineEnd;
using layout::kNameWidth;
using layout::kNumberWidth;
constexpr int kCachedAnswers = 21; // the answers a session normally holds: 0 to 20

// The text followed by blanks up to width characters, or cut to its first
// width characters. Texts are already Windows-1252, one byte per character.
std::string Filled(std::string_view text, std::size_t width)
{
    // A width beyond the text keeps it whole, then pads: Filled("Ford", 6) gives "Ford  ", while
    // Filled("Mercedes", 6) gives "Merced".
    std::string filled(text.substr(0, width));
    filled.resize(width, ' ');
    return filled;
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string LabelCell(std::string_view label)
{
    return Quoted(Filled(label, kLabelWidth));
}
std::string NumberCell(std::string_view text)
{
    // The leading comma separates this cell from the one before it, so a row is a label cell
    // followed by any number of these; number cells stay unquoted, unlike name cells.
    return ',' + Filled(text, kNumberWidth);
}
std::string NameCell(std::string_view name)
{
    return ',' + Quoted(Filled(name, kNameWidth));
}

// A record of a label and one operator text, such as "Name:","Listener",
// added to out. Texts in plain ASCII, the usual case, are the same in
// Windows-1252 and go in as they are.
void AppendTextRecord(std::string &out, std::string_view label, std::string_view utf8Text)
{
    out += '"';
    out += label;
    out += "\",\"";
    const bool ascii = std::all_of(utf8Text.begin(), utf8Text.end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    if (ascii)
        out += utf8Text;
    else
        out += Utf8ToCp1252(utf8Text);
    out += '"';
    out += kLineEnd;
}

std::string TextRecord(std::string_view label, std::string_view utf8Text)
{
    std::string record;
    AppendTextRecord(record, label, utf8Text);
    return record;
}

// Guards every loop below, which indexes the session from 1: criteria must stay below the fixed
// slots, cars within the maximum and the allocated cars, subjects within the allocated subjects,
// and each detail vector needs a slot for the last subject, hence size greater than the count.
bool CountsFitTables(const Session &session)
{
    const auto subjects = static_cast<std::size_t>(session.nSubjects());
    return session.nCriteria() >= 0 && session.nCriteria() < Session::kFixedSlots &&
           session.nCars() >= 0 && session.nCars() <= Session::kMaxCars &&
           session.nCars() <= session.allocatedCars() && session.nSubjects() >= 0 &&
           session.nSubjects() <= session.allocatedSubjects() &&
           session.subjNames().size() > subjects && session.subjSurnames().size() > subjects &&
           session.subjJobs().size() > subjects && session.subjAges().size() > subjects;
}

// Everything the file repeats in every subject block is composed once.
class ResponseComposer
{
public:
    ResponseComposer(const Session &session, SafeFile &file) : session_(session), file_(file)
    {
        std::string names = LabelCell(layout::kNamesLabel);
        std::string numbers;
        for (int c = 1; c <= session.nCars(); ++c) {
            names += NameCell(Utf8ToCp1252(session.carName(c)));
            numbers += NumberCell(FormatPicture(c, "##0", "."));
        }
        // The names row keeps its line end, but the car-number row gets no label of its own: it
        // completes a line whose label comes before it.
        namesRow_ = names + std::string(kLineEnd);
        carNumbers_ = numbers + std::string(kLineEnd);
        // This ends on the heading label without a line end, so carNumbers_, appended right after
        // it in each block, finishes that heading line.
        responsesLine_ = Quoted(layout::kResponsesRecord) + std::string(kLineEnd) +
                         LabelCell(layout::kHeadingLabel);
        for (int k = 1; k <= session.nCriteria(); ++k)
            criterionLabels_.push_back(LabelCell(Utf8ToCp1252(session.criterionName(k))));
        for (int answer = 0; answer < kCachedAnswers; ++answer)
            answerCells_[answer] = NumberCell(FormatPicture(answer, "##0", "."));
    }

    // Field positions matter, since the reader goes by position: site, date, an empty line,
    // criteria and cars on one line, subjects, then an empty line before the first block.
    void Header(const SessionSetup &setup)
    {
        file_.Append(TextRecord(layout::kPlaceLabel, setup.site));
        file_.Append(TextRecord(layout::kDateLabel, setup.date));
        file_.Append(kLineEnd);
        file_.Append(Quoted(layout::kQuestionsLabel) + ',' + std::to_string(session_.nCriteria()) +
                     ',' + Quoted(layout::kCarsLabel) + ',' + std::to_string(session_.nCars()) +
                     std::string(kLineEnd));
        file_.Append(Quoted(layout::kSubjectsLabel) + ',' + std::to_string(session_.nSubjects()) +
                     std::string(kLineEnd));
        file_.Append(kLineEnd);
    }

    // A block is composed whole in one reused buffer, then handed on: no
    // allocation per record, one hand-over per subject.
    void SubjectBlock(int s)
    {
        // clear keeps the buffer's capacity, so after the first subject a block of the same size
        // allocates nothing.
        std::string &block = block_;
        block.clear();
        AppendTextRecord(block, layout::kDetailLabels[0], session_.subjName(s));
        AppendTextRecord(block, layout::kDetailLabels[1], session_.subjSurname(s));
        AppendTextRecord(block, layout::kDetailLabels[2], session_.subjJob(s));
        AppendTextRecord(block, layout::kDetailLabels[3], session_.subjAge(s));
        block += responsesLine_;
        block += carNumbers_;
        block += namesRow_;
        for (int k = 1; k <= session_.nCriteria(); ++k) {
            // The labels are stored from index 0, while criteria count from 1.
            block += criterionLabels_[k - 1];
            for (int c = 1; c <= session_.nCars(); ++c)
                block += AnswerCell(session_.answers(s, c, k));
            block += kLineEnd;
        }
        // The empty line ends the block; the next block, or the results record, follows it.
        block += kLineEnd;
        file_.Append(block);
    }

    // The last line ends the file.
    void ResultTable(const Scores &scores, std::string_view decimalSeparator)
    {
        // As in a block, carNumbers_ completes the line this heading label opens.
        file_.Append(LabelCell(layout::kResultHeadingLabel));
        file_.Append(carNumbers_);
        file_.Append(namesRow_);
        for (int k = 1; k <= session_.nCriteria(); ++k) {
            file_.Append(criterionLabels_[k - 1]);
            for (int c = 1; c <= session_.nCars(); ++c)
                file_.Append(ScoreCell(scores.carScore(c, k), decimalSeparator));
            file_.Append(kLineEnd);
        }
        file_.Append(LabelCell(layout::kTotalLabel));
        for (int c = 1; c <= session_.nCars(); ++c)
            file_.Append(ScoreCell(scores.carTotal(c), decimalSeparator));
        file_.Append(kLineEnd);
    }

private:
    // The returned view points into a member. For an answer outside 0 to 20, such as -3,
    // otherAnswer_ is rewritten on the next call, so the caller must use the view before calling
    // again, as SubjectBlock does.
    std::string_view AnswerCell(std::int16_t answer)
    {
        if (answer >= 0 && answer < kCachedAnswers)
            return answerCells_[answer];
        otherAnswer_ = NumberCell(FormatPicture(answer, "##0", "."));
        return otherAnswer_;
    }

    static std::string ScoreCell(float score, std::string_view decimalSeparator)
    {
        // The separator arrives already in Windows-1252, converted once in Save.
        return NumberCell(FormatPicture(static_cast<double>(score), "##0.00", decimalSeparator));
    }

    const Session &session_;
    SafeFile &file_;
    std::string namesRow_;
    std::string carNumbers_; // the number cells of the heading rows, with the line end
    std::vector<std::string> criterionLabels_;
    std::array<std::string, kCachedAnswers> answerCells_;
    std::string otherAnswer_;
    std::string responsesLine_; // the "Subjective responses" line and the heading's label
    std::string block_;
};

SaveResult Save(const Session &session, const SessionSetup &setup,
                std::string_view decimalSeparator, const FileOps &ops, SafeFile::Links links,
                std::string_view lastLine = {})
{
    // Checked before the file is opened, so a session that fails this leaves no temporary file
    // behind.
    if (!CountsFitTables(session))
        return {false, "The session's counts exceed its tables."};

    SafeFile file(setup.fileName, ops, links);
    if (!file.Open())
        return {false, file.error()};

    ResponseComposer composer(session, file);
    composer.Header(setup);
    // After a failure SafeFile has discarded its descriptor and later appends do nothing; the ok
    // test only stops the composing early.
    for (int s = 1; s <= session.nSubjects() && file.ok(); ++s)
        composer.SubjectBlock(s);
    file.Append(Quoted(layout::kResultsRecord));
    file.Append(kLineEnd);
    // Checked here so that scores are not computed for a write that has already failed.
    if (!file.ok())
        return {false, file.error()};

    composer.ResultTable(ComputeScores(session), Utf8ToCp1252(decimalSeparator));
    file.Append(lastLine);
    // Commit flushes, syncs and renames; on failure the file already under the target name stays
    // as it was.
    if (!file.Commit())
        return {false, file.error()};
    return {true, {}};
}

} // namespace

SaveResult SaveResponses(const Session &session, const SessionSetup &setup,
                         std::string_view decimalSeparator)
{
    return SaveResponses(session, setup, decimalSeparator, FileOps{});
}

SaveResult SaveResponses(const Session &session, const SessionSetup &setup,
                         std::string_view decimalSeparator, const FileOps &ops)
{
    // Following links means saving through a symbolic link replaces the file it leads to.
    return Save(session, setup, decimalSeparator, ops, SafeFile::Links::Follow);
}

SaveResult SaveCompanion(const Session &session, const SessionSetup &setup,
                         std::string_view decimalSeparator, const FileOps &ops,
                         std::string_view lastLine)
{
    // A companion refuses a link or any other entry that is not an ordinary file at its name,
    // instead of writing through it.
    return Save(session, setup, decimalSeparator, ops, SafeFile::Links::Refuse, lastLine);
}

} // namespace kelvra
