#include "responsefile/responsereader.h"

#include "model/criteria.h"
#include "model/session.h"
#include "model/translatable.h"
#include "responsefile/contenthash.h"
#include "responsefile/cp1252.h"
#include "responsefile/readahead.h"
#include "responsefile/responselayout.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kelvra {

namespace {

// No line the program writes comes near this (a text box holds at most 32767
// characters); a longer one is no response file, and refusing it keeps the
// memory a hostile file can take small.
constexpr std::size_t kMaxLineLength = 1 << 20;
constexpr std::size_t kChunk = 256 * 1024;
// A subject block takes at least this many bytes, however it is squeezed; the
// tables for the subjects a header announces are reserved no larger than the
// bytes left can hold, so a short file with a large count allocates little.
constexpr std::size_t kMinBlockBytes = 32;

constexpr int kMaxAnswer = 20;

// Lines of a file descriptor or of bytes in memory, one at a time. A line is
// what stands before the next LF, without a CR that ends it.
class LineSource
{
public:
    enum class Status { Line, End, TooLong, ReadFailed };

    explicit LineSource(std::string_view bytes)
        : data_(bytes.data()), end_(bytes.size()), eof_(true)
    {
    }
    // A regular file is read ahead on a thread of its own, and its lines are
    // taken where its blocks lie; anything else is read through a buffer.
    LineSource(int fd, bool hashing, bool regular) : fd_(fd), hashing_(hashing)
    {
        if (regular) {
            try {
                ahead_ = std::make_unique<ReadAhead>(fd, hashing);
                return;
            } catch (const std::system_error &) {
                // No thread to be had: the file is read through the buffer.
            }
        }
        buffer_.resize(kChunk);
        data_ = buffer_.data();
    }

    Status next(std::string_view &line)
    {
        for (;;) {
            const char *start = data_ + pos_;
            const auto *lf = pos_ < end_
                                 ? static_cast<const char *>(std::memchr(start, '\n', end_ - pos_))
                                 : nullptr;
            if (lf != nullptr || (eof_ && pos_ < end_)) {
                const std::size_t length = lf ? static_cast<std::size_t>(lf - start) : end_ - pos_;
                if (length > kMaxLineLength)
                    return Status::TooLong;
                pos_ += length + (lf ? 1 : 0);
                line = std::string_view(start, length);
                if (!line.empty() && line.back() == '\r')
                    line.remove_suffix(1);
                ++lineNumber_;
                return Status::Line;
            }
            if (eof_)
                return Status::End;
            if (end_ - pos_ > kMaxLineLength)
                return Status::TooLong;
            if (!fill())
                return Status::ReadFailed;
        }
    }

    std::size_t bytesLeftHint() const
    {
        return eof_ ? end_ - pos_ : remainingInFile_ + end_ - pos_;
    }
    void setFileSize(std::size_t size) { remainingInFile_ = size; }
    long long lineNumber() const { return lineNumber_; }
    int readError() const { return readError_; }
    // Of every byte read from the descriptor so far (read ahead: once the
    // end is reached).
    std::uint64_t contentHash() const { return ahead_ ? ahead_->ContentHash() : hash_.Value(); }
    // Whether the descriptor has been read to its end.
    bool atEnd() const { return eof_; }

private:
    bool fill() { return ahead_ ? fillAhead() : fillBuffer(); }

    // Reads into the buffer, after the unfinished line moved to its front.
    bool fillBuffer()
    {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        if (end_ == buffer_.size())
            buffer_.resize(buffer_.size() * 2);
        data_ = buffer_.data();
        for (;;) {
            const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                readError_ = errno;
                return false;
            }
            if (got == 0)
                eof_ = true;
            if (hashing_)
                hash_.Add(std::string_view(buffer_.data() + end_, static_cast<std::size_t>(got)));
            end_ += static_cast<std::size_t>(got);
            remainingInFile_ -= std::min(remainingInFile_, static_cast<std::size_t>(got));
            return true;
        }
    }

    // The next block read ahead. A line cut by a block's end is put
    // together in carry_ from its two (or more) pieces; the block it ends in
    // is then read on from `resume`.
    bool fillAhead()
    {
        const std::size_t tail = end_ - pos_;
        if (tail == 0 && resume_ > 0) {
            data_ = block_.data;
            pos_ = resume_;
            end_ = block_.size;
            resume_ = 0;
            return true;
        }
        // The unfinished line is kept before its block goes back.
        if (tail > 0) {
            if (data_ == carry_.data()) {
                std::memmove(carry_.data(), data_ + pos_, tail);
            } else {
                carry_.resize(tail);
                std::memcpy(carry_.data(), data_ + pos_, tail);
            }
        }
        block_ = ahead_->Next();
        if (block_.error != 0) {
            readError_ = block_.error;
            return false;
        }
        remainingInFile_ -= std::min(remainingInFile_, block_.size);
        if (block_.size == 0) {
            eof_ = true;
            data_ = carry_.data();
            pos_ = 0;
            end_ = tail;
            return true;
        }
        if (tail == 0) {
            data_ = block_.data;
            pos_ = 0;
            end_ = block_.size;
            return true;
        }
        const auto *lf = static_cast<const char *>(std::memchr(block_.data, '\n', block_.size));
        const std::size_t taken = lf != nullptr ? lf - block_.data + 1 : block_.size;
        carry_.resize(tail + taken);
        std::memcpy(carry_.data() + tail, block_.data, taken);
        data_ = carry_.data();
        pos_ = 0;
        end_ = tail + taken;
        resume_ = taken < block_.size ? taken : 0;
        return true;
    }

    int fd_ = -1;
    std::unique_ptr<ReadAhead> ahead_;
    ReadAhead::Block block_;
    std::vector<char> carry_;
    std::size_t resume_ = 0; // where the block goes on after a line put together
    std::vector<char> buffer_;
    const char *data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::size_t remainingInFile_ = 0;
    long long lineNumber_ = 0;
    int readError_ = 0;
    bool hashing_ = false;
    ContentHash hash_;
};

// Every template of the reader's messages is filed under the context its
// KELVRA_TRANSLATE_NOOP names, "ReadError".
Phrase Say(const char *text)
{
    return {"ReadError", text};
}

// A short, printable account of a text found where something else belonged.
Phrase Quote(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::string shown = Cp1252ToUtf8(text.substr(0, kShown));
    for (char &ch : shown)
        if (static_cast<unsigned char>(ch) < 0x20)
            ch = ' ';
    if (text.size() > kShown)
        //: The first characters of a longer text of the file, quoted.
        return Say(KELVRA_TRANSLATE_NOOP("ReadError", "\"%1...\"")).Arg(std::move(shown));
    //: A text of the file, quoted.
    return Say(KELVRA_TRANSLATE_NOOP("ReadError", "\"%1\"")).Arg(std::move(shown));
}

Phrase CarCount(int n)
{
    //: The cars the file announces, as in "(2 cars in all)".
    return Say(n == 1 ? KELVRA_TRANSLATE_NOOP("ReadError", "%1 car")
                      : KELVRA_TRANSLATE_NOOP("ReadError", "%1 cars"))
        .Arg(n);
}

Phrase EndOfLine()
{
    return Say(KELVRA_TRANSLATE_NOOP("ReadError", "the end of the line"));
}

Phrase EmptyLine()
{
    return Say(KELVRA_TRANSLATE_NOOP("ReadError", "an empty line"));
}

enum class NumberForm { Whole, Fractional, Malformed, NotANumber };

struct Number
{
    NumberForm form = NumberForm::NotANumber;
    long long value = 0; // for Whole; saturates far beyond any 16-bit value
};

// A decimal number: an optional sign, digits, and a fraction of zeros at most
// for a whole number. A text that does not begin like a number is no number
// at all; one that begins like one and goes on otherwise is malformed.
Number ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    const std::size_t digitsStart = i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), 1'000'000'000LL);
    const bool intDigits = i > digitsStart;
    bool fraction = false, fractionDigits = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            fractionDigits = true;
            fraction = fraction || text[i] != '0';
        }
    }
    if (!intDigits && !fractionDigits)
        return {};
    if (i != text.size())
        return {NumberForm::Malformed, 0};
    if (fraction)
        return {NumberForm::Fractional, 0};
    return {NumberForm::Whole, negative ? -value : value};
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

std::string TextFromFile(std::string_view bytes)
{
    return IsAscii(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

// The text field of a header record such as "Place:","Hall 2": what stands
// between the third and the fourth double quote. These lines are never
// checked, so a record of another shape gives what it can, or nothing.
std::string RecordText(std::string_view line)
{
    std::size_t quote = std::string_view::npos;
    for (int i = 0; i < 3; ++i) {
        quote = line.find('"', quote + 1);
        if (quote == std::string_view::npos)
            return {};
    }
    const std::size_t close = line.find('"', quote + 1);
    return TextFromFile(line.substr(
        quote + 1, close == std::string_view::npos ? std::string_view::npos : close - quote - 1));
}

class Reader
{
public:
    Reader(LineSource &source, SessionLine sessionLine) : in_(source), sessionLine_(sessionLine) {}

    ReadResult Read()
    {
        ReadResult result;
        if (ReadHeader() && ReadBlocks()) {
            result.ok = true;
            result.contents = std::move(contents_);
        } else {
            result.error = std::move(error_);
        }
        return result;
    }

private:
    // Reading position within the current line.
    std::string_view line_;
    std::size_t pos_ = 0;

    template <typename What> bool Fail(const What &what, Phrase found)
    {
        error_.line = in_.lineNumber();
        error_.expected = what();
        error_.found = std::move(found);
        return false;
    }

    // The next line, whatever it holds; a missing line is an error unless
    // optional.
    template <typename What> bool NextLine(const What &what, bool optional = false)
    {
        pos_ = 0;
        switch (in_.next(line_)) {
        case LineSource::Status::Line:
            return true;
        case LineSource::Status::End:
            if (optional) {
                line_ = {};
                ended_ = true;
                return true;
            }
            error_.line = in_.lineNumber() + 1;
            error_.expected = what();
            error_.found = Say(KELVRA_TRANSLATE_NOOP("ReadError", "the end of the file"));
            return false;
        case LineSource::Status::TooLong:
            error_.line = in_.lineNumber() + 1;
            error_.expected =
                Say(KELVRA_TRANSLATE_NOOP("ReadError", "a line of at most %1 characters"))
                    .Arg(static_cast<long long>(kMaxLineLength));
            error_.found = Say(KELVRA_TRANSLATE_NOOP("ReadError", "a longer line"));
            return false;
        case LineSource::Status::ReadFailed:
            error_.line = in_.lineNumber() + 1;
            error_.expected = Say(KELVRA_TRANSLATE_NOOP("ReadError", "more of the file"));
            error_.systemReason = std::strerror(in_.readError());
            return false;
        }
        return false;
    }

    void SkipBlanks()
    {
        // Number cells are mostly blanks: step over them eight at a time.
        constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
        while (pos_ + 8 <= line_.size()) {
            std::uint64_t word;
            std::memcpy(&word, line_.data() + pos_, 8);
            if (word != kEightBlanks)
                break;
            pos_ += 8;
        }
        while (pos_ < line_.size() && line_[pos_] == ' ')
            ++pos_;
    }

    // A field: blanks, then a text in double quotes or an unquoted text that
    // ends at a blank, a comma or the line end; then blanks again.
    template <typename What> bool Field(std::string_view &text, const What &what)
    {
        SkipBlanks();
        if (pos_ == line_.size())
            return Fail(what, line_.empty() ? EmptyLine() : EndOfLine());
        if (line_[pos_] == '"') {
            const std::size_t open = pos_ + 1;
            const std::size_t close = line_.find('"', open);
            if (close == std::string_view::npos)
                return Fail(
                    [&] {
                        return Say(KELVRA_TRANSLATE_NOOP("ReadError",
                                                         "%1 with its closing double quote"))
                            .Arg(what());
                    },
                    EndOfLine());
            text = line_.substr(open, close - open);
            pos_ = close + 1;
        } else {
            const std::size_t start = pos_;
            while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != ',')
                ++pos_;
            if (pos_ == start)
                return Fail(what, Say(KELVRA_TRANSLATE_NOOP("ReadError", "an empty field")));
            text = line_.substr(start, pos_ - start);
        }
        SkipBlanks();
        return true;
    }

    // After a field that is not the last of its line.
    template <typename What> bool Comma(const What &what)
    {
        if (pos_ < line_.size() && line_[pos_] == ',') {
            ++pos_;
            return true;
        }
        if (pos_ == line_.size())
            return Fail(what, EndOfLine());
        return Fail(
            [&] {
                return Say(KELVRA_TRANSLATE_NOOP("ReadError", "a comma before %1")).Arg(what());
            },
            Quote(line_.substr(pos_)));
    }

    // After the last field of a line.
    bool LineEnd()
    {
        if (pos_ == line_.size())
            return true;
        return Fail(EndOfLine, Quote(line_.substr(pos_)));
    }

    // A label, never compared with anything, and the comma after it.
    template <typename What, typename Next> bool Label(const What &what, const Next &next)
    {
        std::string_view ignored;
        return Field(ignored, what) && Comma(next);
    }

    // A count of the header, a whole number from 1 to maximum.
    template <typename What> bool Count(int &count, int maximum, const What &what)
    {
        std::string_view text;
        if (!Field(text, what))
            return false;
        const Number n = ReadNumber(text);
        if (n.form != NumberForm::Whole || n.value < 1 || n.value > maximum)
            return Fail(what, Quote(text));
        count = static_cast<int>(n.value);
        return LineEnd();
    }

    bool ReadHeader()
    {
        auto headerLine = [](const char *which) { return [which] { return Say(which); }; };
        if (!NextLine(headerLine(
                KELVRA_TRANSLATE_NOOP("ReadError", "the \"Place:\" line of the header"))))
            return false;
        contents_.site = RecordText(line_);
        if (!NextLine(
                headerLine(KELVRA_TRANSLATE_NOOP("ReadError", "the \"Date:\" line of the header"))))
            return false;
        contents_.date = RecordText(line_);
        if (!NextLine(
                headerLine(KELVRA_TRANSLATE_NOOP("ReadError", "the empty line of the header"))))
            return false;

        auto carsWhat = headerLine(
            KELVRA_TRANSLATE_NOOP("ReadError", "the number of cars, a whole number from 1 to 20"));
        std::string_view ignored;
        auto questionsLabel =
            headerLine(KELVRA_TRANSLATE_NOOP("ReadError", "the label \"N. questions:\""));
        auto questions = headerLine(KELVRA_TRANSLATE_NOOP("ReadError", "the number of questions"));
        auto carsLabel = headerLine(KELVRA_TRANSLATE_NOOP("ReadError", "the label \"N. cars\""));
        if (!NextLine(questionsLabel) || !Label(questionsLabel, questions) ||
            !Field(ignored, questions) || !Comma(carsLabel) || !Label(carsLabel, carsWhat) ||
            !Count(contents_.cars, Session::kMaxCars, carsWhat))
            return false;
        contents_.carsLine = in_.lineNumber();

        auto subjectsLabel =
            headerLine(KELVRA_TRANSLATE_NOOP("ReadError", "the label \"N. subjects:\""));
        auto subjectsWhat = headerLine(KELVRA_TRANSLATE_NOOP(
            "ReadError", "the number of subjects, a whole number from 1 to 32767"));
        if (!NextLine(subjectsLabel) || !Label(subjectsLabel, subjectsWhat) ||
            !Count(contents_.subjects, Session::kMaxSubjects, subjectsWhat))
            return false;
        contents_.subjectsLine = in_.lineNumber();
        return NextLine(
            headerLine(KELVRA_TRANSLATE_NOOP("ReadError", "the empty last line of the header")));
    }

    bool ReadBlocks()
    {
        const int q = contents_.subjects;
        const int p = contents_.cars;
        const int criteria = static_cast<int>(kCriteria.size());
        contents_.criteria = criteria;

        const std::size_t room = in_.bytesLeftHint() / kMinBlockBytes + 1;
        const std::size_t reserved = std::min<std::size_t>(static_cast<std::size_t>(q), room);
        for (auto *table : {&contents_.subjName, &contents_.subjSurname, &contents_.subjJob,
                            &contents_.subjAge}) {
            table->reserve(reserved + 1);
            table->emplace_back();
        }
        // Sized once for the subjects the bytes can hold; a count that
        // claims more grows it as they arrive.
        contents_.answers.resize(reserved * perSubject());

        std::vector<std::string> names(static_cast<std::size_t>(p) + 1);
        for (int s = 1; s <= q; ++s) {
            if (!ReadDetails(s) || !ReadNames(s, names) || !ReadAnswers(s))
                return false;
            if (s == q)
                break;
            if (!NextLine([s] {
                    return Say(KELVRA_TRANSLATE_NOOP("ReadError",
                                                     "the empty line after subject %1"))
                        .Arg(s);
                }))
                return false;
        }
        if (!ReadTail())
            return false;
        contents_.answers.resize(static_cast<std::size_t>(q) * perSubject());
        contents_.carName.resize(static_cast<std::size_t>(p) + 1);
        for (int c = 1; c <= p; ++c)
            contents_.carName[c] = TextFromFile(names[c]);
        return true;
    }

    bool ReadDetails(int s)
    {
        std::vector<std::string> *tables[] = {&contents_.subjName, &contents_.subjSurname,
                                              &contents_.subjJob, &contents_.subjAge};
        for (std::size_t i = 0; i < layout::kDetailLabels.size(); ++i) {
            auto what = [&] {
                //: %1 is a label of the file, which stays as the file has it.
                return Say(KELVRA_TRANSLATE_NOOP("ReadError", "the \"%1\" record of subject %2"))
                    .Arg(std::string(layout::kDetailLabels[i]))
                    .Arg(s);
            };
            auto value = [&] {
                //: %1 is a label of the file, which stays as the file has it.
                return Say(KELVRA_TRANSLATE_NOOP("ReadError",
                                                 "the text of the \"%1\" record of subject %2"))
                    .Arg(std::string(layout::kDetailLabels[i]))
                    .Arg(s);
            };
            std::string_view text;
            if (!NextLine(what) || !Label(what, value) || !Field(text, value) || !LineEnd())
                return false;
            tables[i]->push_back(TextFromFile(text));
        }
        return NextLine([s] {
                   return Say(KELVRA_TRANSLATE_NOOP(
                                  "ReadError", "the \"Subjective responses\" line of subject %1"))
                       .Arg(s);
               }) &&
               NextLine([s] {
                   return Say(KELVRA_TRANSLATE_NOOP("ReadError",
                                                    "the car numbers row of subject %1"))
                       .Arg(s);
               });
    }

    bool ReadNames(int s, std::vector<std::string> &names)
    {
        const int p = contents_.cars;
        auto row = [s] {
            return Say(KELVRA_TRANSLATE_NOOP("ReadError", "the car names row of subject %1"))
                .Arg(s);
        };
        auto name = [s, p](int c) {
            return Say(KELVRA_TRANSLATE_NOOP(
                           "ReadError",
                           "the name of car %1 in the names row of subject %2 (%3 in all)"))
                .Arg(c)
                .Arg(s)
                .Arg(CarCount(p));
        };
        if (!NextLine(row) || !Label(row, [&] { return name(1); }))
            return false;
        for (int c = 1; c <= p; ++c) {
            std::string_view text;
            if (!Field(text, [&] { return name(c); }) ||
                !(c < p ? Comma([&] { return name(c + 1); }) : LineEnd()))
                return false;
            // Every block repeats the names, and the last block's are the
            // ones kept: only they are copied.
            if (s == contents_.subjects)
                names[c].assign(text);
        }
        return true;
    }

    bool ReadAnswers(int s)
    {
        const int p = contents_.cars;
        const std::size_t stride = static_cast<std::size_t>(contents_.criteria) + 1;
        RoomForSubject(s);
        for (int k = 1; k <= contents_.criteria; ++k) {
            auto row = [&] {
                return Say(KELVRA_TRANSLATE_NOOP("ReadError", "answer row %1 of subject %2"))
                    .Arg(k)
                    .Arg(s);
            };
            auto answerWhat = [&](int c) {
                return Say(KELVRA_TRANSLATE_NOOP("ReadError",
                                                 "the answer of subject %1 for car %2 on question "
                                                 "%3 (a whole number up to 20; %4 in all)"))
                    .Arg(s)
                    .Arg(c)
                    .Arg(k)
                    .Arg(CarCount(p));
            };
            if (!NextLine(row) || !Label(row, [&] { return answerWhat(1); }))
                return false;
            // The file's rows run by criterion, the table by car.
            std::int16_t *cell = contents_.answers.data() + contents_.answerIndex(s, 1, k);
            for (int c = 1; c <= p; ++c, cell += stride) {
                std::int16_t answer = 0;
                if (WriterCell(answer, c == p))
                    ;
                else if (!Answer(answer, [&] { return answerWhat(c); }) ||
                         !(c < p ? Comma([&] { return answerWhat(c + 1); }) : LineEnd()))
                    return false;
                *cell = answer;
                if (answer < 0 || answer > 5)
                    NoteOutOfRange(s, c, k, answer);
            }
        }
        return true;
    }

    // A cell exactly as the writer makes it, one digit filled with blanks to
    // its width, then a comma or, for the last cell, the line end: read at
    // once. Anything else goes the general way.
    bool WriterCell(std::int16_t &answer, bool last)
    {
        constexpr std::size_t kWidth = layout::kNumberWidth;
        static_assert(kWidth == 20, "the blank test below covers 19 blanks");
        const std::size_t end = pos_ + kWidth;
        if (end > line_.size() ||
            (last ? end != line_.size() : end == line_.size() || line_[end] != ','))
            return false;
        const char *cell = line_.data() + pos_;
        if (cell[0] < '0' || cell[0] > '9')
            return false;
        constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
        std::uint64_t a, b, c;
        std::memcpy(&a, cell + 1, 8);
        std::memcpy(&b, cell + 9, 8);
        std::memcpy(&c, cell + 12, 8); // overlaps b: bytes 12 to 19
        if (a != kEightBlanks || b != kEightBlanks || c != kEightBlanks)
            return false;
        answer = static_cast<std::int16_t>(cell[0] - '0');
        pos_ = last ? end : end + 1;
        return true;
    }

    // What follows the last subject block: nothing, or an empty line, or
    // the result section after an optional empty line. The result section is
    // never used, but its shape is checked: a line out of place in the last
    // block (an answer row repeated, a stray line) would otherwise shift the
    // block's rows unnoticed, since no following block falls out of step.
    bool ReadTail()
    {
        const int last = contents_.subjects;
        auto blankOrResults = [last] {
            return Say(KELVRA_TRANSLATE_NOOP("ReadError",
                                             "the empty line after subject %1, the \"Results:\" "
                                             "line or the end of the file"))
                .Arg(last);
        };
        auto results = [] {
            return Say(
                KELVRA_TRANSLATE_NOOP("ReadError", "the \"Results:\" line or the end of the file"));
        };
        if (!NextLine(blankOrResults, true))
            return false;
        if (ended_)
            return true;
        if (line_.empty()) {
            if (!NextLine(results, true))
                return false;
            if (ended_)
                return true;
            if (line_.empty())
                return Fail(results, EmptyLine());
        }
        // The "Results:" record: one text field.
        std::string_view ignored;
        if (!Field(ignored, results))
            return false;
        if (pos_ != line_.size())
            return Fail(blankOrResults, Quote(line_));
        return ResultRows();
    }

    bool ResultRows()
    {
        const int p = contents_.cars;
        auto row = [p](const char *which) {
            return [which, p] { return Say(which).Arg(CarCount(p)); };
        };
        // The car numbers row, the names row, one score row per criterion and
        // the total row.
        if (!TableRow(
                row(KELVRA_TRANSLATE_NOOP("ReadError", "the car numbers row of the results (%1)")),
                &Reader::WholeCell) ||
            !TableRow(
                row(KELVRA_TRANSLATE_NOOP("ReadError", "the car names row of the results (%1)")),
                &Reader::AnyCell))
            return false;
        for (int k = 1; k <= contents_.criteria; ++k) {
            auto scoreRow = [k, p] {
                return Say(KELVRA_TRANSLATE_NOOP("ReadError",
                                                 "the score row %1 of the results (%2)"))
                    .Arg(k)
                    .Arg(CarCount(p));
            };
            if (!TableRow(scoreRow, &Reader::ScoreCell))
                return false;
        }
        if (!TableRow(
                row(KELVRA_TRANSLATE_NOOP("ReadError", "the total score row of the results (%1)")),
                &Reader::ScoreCell))
            return false;
        auto end = [] {
            return Say(KELVRA_TRANSLATE_NOOP("ReadError",
                                             "the end of the file after the total score row"));
        };
        if (!NextLine(end, true))
            return false;
        if (!ended_ && sessionLine_ == SessionLine::Accepted &&
            line_.substr(0, kSessionLinePrefix.size()) == kSessionLinePrefix) {
            contents_.sessionId = std::string(line_.substr(kSessionLinePrefix.size()));
            if (!NextLine(end, true))
                return false;
        }
        if (!ended_)
            return Fail(end, line_.empty() ? EmptyLine() : Quote(line_));
        return true;
    }

    // A table row of the result section: a label, then one cell per car.
    template <typename What> bool TableRow(const What &what, bool (Reader::*cell)())
    {
        if (!NextLine(what))
            return false;
        std::string_view ignored;
        if (!Field(ignored, what))
            return false;
        for (int c = 1; c <= contents_.cars; ++c) {
            if (!Comma(what))
                return false;
            if (!(this->*cell)())
                return Fail(what, pos_ < line_.size() ? Quote(line_.substr(pos_)) : EndOfLine());
        }
        if (pos_ != line_.size())
            return Fail(what, Quote(line_.substr(pos_)));
        return true;
    }

    bool AnyCell()
    {
        std::string_view text;
        return Field(text, [] { return Phrase(); });
    }

    bool WholeCell()
    {
        const std::size_t start = pos_;
        std::string_view text;
        if (Field(text, [] { return Phrase(); }) && ReadNumber(text).form == NumberForm::Whole)
            return true;
        pos_ = start;
        return false;
    }

    // A score as the writer writes it: an optional minus, digits, and a
    // decimal separator with digits after it. The separator is the one of
    // the writer's number settings, a comma among them.
    bool ScoreCell()
    {
        SkipBlanks();
        const std::size_t start = pos_;
        if (pos_ < line_.size() && line_[pos_] == '-')
            ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < line_.size() && IsDigit(line_[pos_]))
            ++pos_;
        if (pos_ == digits) {
            pos_ = start;
            return false;
        }
        if (pos_ + 1 < line_.size() && line_[pos_] != ' ' && !IsDigit(line_[pos_]) &&
            IsDigit(line_[pos_ + 1])) {
            pos_ += 1;
            while (pos_ < line_.size() && IsDigit(line_[pos_]))
                ++pos_;
        }
        SkipBlanks();
        return true;
    }

    void NoteOutOfRange(int s, int c, int k, std::int16_t answer)
    {
        ++contents_.outOfRangeCount;
        if (contents_.firstOutOfRange.size() < ResponseFileContents::kOutOfRangeKept)
            contents_.firstOutOfRange.push_back({s, c, k, answer});
    }

    static bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

    std::size_t perSubject() const
    {
        return static_cast<std::size_t>(contents_.cars) *
               static_cast<std::size_t>(contents_.criteria + 1);
    }

    // The table holds subject s, grown (doubled) when a count claimed more
    // subjects than the bytes first seemed to hold.
    void RoomForSubject(int s)
    {
        const std::size_t needed = static_cast<std::size_t>(s) * perSubject();
        if (needed > contents_.answers.size())
            contents_.answers.resize(std::max(contents_.answers.size() * 2, needed), 0);
    }

    template <typename What> bool Answer(std::int16_t &answer, const What &what)
    {
        std::string_view text;
        // The usual cell: one digit, then blanks.
        SkipBlanks();
        if (pos_ + 1 < line_.size() && line_[pos_] >= '0' && line_[pos_] <= '9' &&
            (line_[pos_ + 1] == ' ' || line_[pos_ + 1] == ',')) {
            answer = static_cast<std::int16_t>(line_[pos_] - '0');
            ++pos_;
            SkipBlanks();
            return true;
        }
        if (!Field(text, what))
            return false;
        const Number n = ReadNumber(text);
        switch (n.form) {
        case NumberForm::NotANumber:
            answer = 0;
            return true;
        case NumberForm::Whole:
            if (n.value >= -32768 && n.value <= kMaxAnswer) {
                answer = static_cast<std::int16_t>(n.value);
                return true;
            }
            break;
        case NumberForm::Fractional:
        case NumberForm::Malformed:
            break;
        }
        return Fail(what, Quote(text));
    }

    LineSource &in_;
    SessionLine sessionLine_;
    bool ended_ = false; // an optional line was asked for at the end of the file
    ResponseFileContents contents_;
    ReadError error_;
};

} // namespace

ReadResult ReadResponseBytes(std::string_view bytes)
{
    LineSource source(bytes);
    return Reader(source, SessionLine::Refused).Read();
}

ReadResult ReadResponseFile(const std::string &fileName, Identify identify, SessionLine sessionLine)
{
    ReadResult result;
    int fd;
    do
        fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        result.error.systemReason = std::strerror(errno);
        return result;
    }
    {
        struct stat info = {};
        const bool known = ::fstat(fd, &info) == 0;
        LineSource source(fd, identify == Identify::Yes, known && S_ISREG(info.st_mode));
        if (known && info.st_size > 0)
            source.setFileSize(static_cast<std::size_t>(info.st_size));
        result = Reader(source, sessionLine).Read();
        // Read to its end, the file's identity comes with it; it is taken from
        // the descriptor read, so it is of the very bytes the session holds.
        if (identify == Identify::Yes && result.ok && source.atEnd() && ::fstat(fd, &info) == 0 &&
            S_ISREG(info.st_mode))
            result.contents.identity = IdentityOf(info, source.contentHash());
    }
    // Only now, with the source gone: a reader that stopped early (a broken
    // line) leaves the read-ahead thread reading, and a descriptor closed
    // under it could be reused by another thread's file at once.
    ::close(fd);
    return result;
}

std::string DescribeReadError(const ReadError &error)
{
    return ReadErrorPhrase(error).English();
}

Phrase ReadErrorPhrase(const ReadError &error)
{
    if (error.line == 0)
        return Phrase::Verbatim(error.systemReason);
    if (!error.systemReason.empty())
        //: %3 is the system's reason why the file could not be read.
        return Say(KELVRA_TRANSLATE_NOOP("ReadError", "Line %1: expected %2; %3."))
            .Arg(error.line)
            .Arg(error.expected)
            .Arg(error.systemReason);
    if (!error.found.Empty())
        return Say(KELVRA_TRANSLATE_NOOP("ReadError", "Line %1: expected %2; found %3."))
            .Arg(error.line)
            .Arg(error.expected)
            .Arg(error.found);
    return Say(KELVRA_TRANSLATE_NOOP("ReadError", "Line %1: expected %2."))
        .Arg(error.line)
        .Arg(error.expected);
}

} // namespace kelvra
