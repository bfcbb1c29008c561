#pragma once

#include "model/phrase.h"
#include "model/session.h"
#include "responsefile/companions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra {

// What a response file holds that a new session takes over: the car and
// subject counts of its header, every subject's details, the car names and
// the answers. The site, the date and the result section are never read.
// Texts are UTF-8, converted from the file's Windows-1252.
struct ResponseFileContents
{
    // The text fields of the header's first two records, as they stand (a
    // session begun on the file keeps the site and date typed for it; a
    // recovered one takes these). Empty when a record holds none.
    std::string site;
    std::string date;

    int subjects = 0; // the header's subject count, 1 to 32767
    int cars = 0;     // the header's car count, 1 to 20
    int criteria = 0; // answer rows per subject block (the session's six)

    // The lines on which the two counts stand, for messages about them.
    long long subjectsLine = 0;
    long long carsLine = 0;

    // Subject s in slot s (1 to subjects); slot 0 stays empty, as in Session.
    std::vector<std::string> subjName;
    std::vector<std::string> subjSurname;
    std::vector<std::string> subjJob;
    std::vector<std::string> subjAge;
    // Car c in slot c (1 to cars), as the last names row holds it: with the
    // blanks that filled its cell. Slot 0 stays empty.
    std::vector<std::string> carName;

    // The answer of subject s for car c on criterion k (all from 1). Answers
    // are kept as the file has them, from -32768 to 20; 0 is unanswered.
    std::int16_t answer(int s, int c, int k) const { return answers[answerIndex(s, c, k)]; }
    std::size_t answerIndex(int s, int c, int k) const
    {
        return Session::AnswerIndex(s, c, k, cars, criteria);
    }
    // In the session's own layout (Session::AnswerIndex for the file's cars),
    // so that a session can take the table over whole.
    AnswerTable answers;

    // Answers other than 0 to 5 (only a file edited by hand holds them): how
    // many there are, and the first few in file order.
    struct OutOfRange
    {
        int subject = 0;
        int car = 0;
        int criterion = 0;
        std::int16_t value = 0;
    };
    static constexpr std::size_t kOutOfRangeKept = 5;
    long long outOfRangeCount = 0;
    std::vector<OutOfRange> firstOutOfRange;

    // The session a recovery copy was written by (see SessionLine); empty
    // for every other file.
    std::string sessionId;

    // The file as it was read, hashed on the way (see IdentifyFile), when
    // asked for; none for bytes read from memory.
    std::optional<FileIdentity> identity;
};

// Why a file could not be read. line is the number (from 1) of the line where
// the fault stands, or of the line that is missing; it is 0 when the file
// could not be opened.
struct ReadError
{
    long long line = 0;
    Phrase expected;          // what should stand there, in words
    Phrase found;             // what stands there instead, in words or quoted; may be empty
    std::string systemReason; // the system's reason when opening or reading failed
};

struct ReadResult
{
    bool ok = false;
    ResponseFileContents contents; // when ok
    ReadError error;               // when not ok
};

// Reads a response file by its name (UTF-8; a name without a folder is in the
// current folder). The file is streamed: a few blocks are held at a time (a
// regular file is read ahead, and hashed, on a second thread), so memory
// grows with the session read, not with the file.
//
// A file is read by the positions of its lines and fields, not by its labels,
// which may have been edited. A line ends with CR LF or with LF alone. It is
// refused, with the line and what was expected there, when it ends early,
// has a quoted text without its closing quote, an empty field, an unquoted
// text with blanks inside, fewer or more fields on a line than the format
// has, a count that is not a whole number within range (1 to 20 cars, 1 to
// 32767 subjects), or an answer that is fractional, malformed, above 20 or
// below -32768. An answer whose text is no number at all reads as 0
// (unanswered); other answers outside 1 to 5 are kept as they are, and
// counted. After the last subject block the file ends, or an empty line and
// a result section of the writer's shape follow (labels and values unread);
// anything else there is refused, since it means that the last block was
// read out of step.
// With Identify::Yes the file's identity (see IdentifyFile) is taken on the
// way, at the cost of hashing every byte once more.
// A recovery copy (never a response file) ends with one more line, which
// names the session that wrote it, so that a journal is replayed only over
// the copy of its own session; SessionLine::Accepted reads it into sessionId.
enum class Identify { No, Yes };
enum class SessionLine { Refused, Accepted };
inline constexpr std::string_view kSessionLinePrefix = "kelvra-session ";
ReadResult ReadResponseFile(const std::string &fileName, Identify identify = Identify::No,
                            SessionLine sessionLine = SessionLine::Refused);

// The same for a file already in memory.
ReadResult ReadResponseBytes(std::string_view bytes);

// "Line 12: expected ...; found ...", or the system's reason for a file that
// could not be opened or read: in English, and as a phrase to translate.
std::string DescribeReadError(const ReadError &error);
Phrase ReadErrorPhrase(const ReadError &error);

} // namespace kelvra
