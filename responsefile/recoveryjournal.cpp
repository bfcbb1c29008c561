#include "responsefile/recoveryjournal.h"

#include "responsefile/companions.h"
#include "responsefile/paths.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvra {

namespace {

constexpr std::string_view kMagic = "kelvra-journal 2";
constexpr std::string_view kMagicUnnamed = "kelvra-journal 1"; // no session named

constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kChecksumPrime = 0x100000001b3ULL;

std::uint64_t ChecksumFrom(std::uint64_t hash, std::string_view text)
{
    for (const char ch : text) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= kChecksumPrime;
    }
    return hash;
}

std::uint64_t Checksum(std::string_view text)
{
    return ChecksumFrom(kChecksumStart, text);
}

// Texts as hexadecimal bytes, "-" for an empty one: a line never holds a
// blank or a line break of the operator's.
void AppendHex(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    if (text.empty()) {
        out += '-';
        return;
    }
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
}

// What a line holds once it is known to check: views into the line, so that
// reading it copies nothing until it is replayed.
struct Line
{
    int subject = 0;
    int car = 0;
    std::array<std::int16_t, 6> answers{};
    std::array<std::string_view, 5> texts; // hexadecimal, "-" for empty
    std::string_view summed;               // the bytes the checksum covers
    std::uint64_t sum = 0;
};

// The value of each hexadecimal digit (either case, as std::from_chars
// takes them); kNotHex for every other byte.
constexpr unsigned char kNotHex = 0xFF;
constexpr std::array<unsigned char, 256> kHexValue = [] {
    std::array<unsigned char, 256> value{};
    for (auto &v : value)
        v = kNotHex;
    for (std::size_t i = 0; i < 10; ++i)
        value['0' + i] = static_cast<unsigned char>(i);
    for (std::size_t i = 0; i < 6; ++i) {
        value['a' + i] = static_cast<unsigned char>(10 + i);
        value['A' + i] = static_cast<unsigned char>(10 + i);
    }
    return value;
}();

unsigned char HexValue(char ch)
{
    return kHexValue[static_cast<unsigned char>(ch)];
}

// Reads a line's fields in place, left to right: a field ends at a blank or
// at the end of the line, and must be read whole, so a line that splits on
// its blanks into other than the fifteen fields never checks.
class LineParser
{
public:
    explicit LineParser(std::string_view line) : at_(line.data()), end_(line.data() + line.size())
    {
    }

    template <typename T> bool number(T &value, int base = 10)
    {
        const auto [next, error] = std::from_chars(at_, end_, value, base);
        at_ = next;
        return error == std::errc();
    }

    // Hexadecimal bytes, or "-" for an empty text.
    bool text(std::string_view &hex)
    {
        const char *const start = at_;
        if (at_ != end_ && *at_ == '-') {
            ++at_;
        } else {
            while (at_ != end_ && *at_ != ' ') {
                if (end_ - at_ < 2 || HexValue(at_[0]) == kNotHex || HexValue(at_[1]) == kNotHex)
                    return false;
                at_ += 2;
            }
            if (at_ == start)
                return false;
        }
        hex = std::string_view(start, static_cast<std::size_t>(at_ - start));
        return true;
    }

    bool blank()
    {
        if (at_ == end_ || *at_ != ' ')
            return false;
        ++at_;
        return true;
    }

    const char *at() const { return at_; }
    bool atEnd() const { return at_ == end_; }

private:
    const char *at_;
    const char *end_;
};

// A line is fifteen fields: sequence, subject, car, six answers, five texts
// and the checksum. Everything a line must be but its checksum, which is
// compared for a few lines at a time.
bool Parse(std::string_view text, std::uint64_t expected, const ResponseFileContents &contents,
           Line &line)
{
    LineParser in(text);
    std::uint64_t sequence = 0;
    if (!in.number(sequence) || sequence != expected || !in.blank() || !in.number(line.subject) ||
        !in.blank() || !in.number(line.car) || !in.blank() || line.subject < 1 ||
        line.subject > contents.subjects || line.car < 1 || line.car > contents.cars ||
        contents.criteria != int(line.answers.size()))
        return false;
    for (std::int16_t &answer : line.answers)
        if (!in.number(answer) || !in.blank())
            return false;
    for (std::size_t i = 0; i < line.texts.size(); ++i)
        if (!in.text(line.texts[i]) || (i + 1 < line.texts.size() && !in.blank()))
            return false;
    line.summed = std::string_view(text.data(), static_cast<std::size_t>(in.at() - text.data()));
    return in.blank() && in.number(line.sum, 16) && in.atEnd();
}

// The checksums of up to four texts, side by side: each byte of a checksum
// waits for the one before, so one text at a time leaves the processor idle
// most of the time.
void Checksums(const std::string_view *texts, std::size_t count, std::uint64_t *sums)
{
    std::array<std::string_view, 4> t{};
    std::size_t common = std::string_view::npos;
    for (std::size_t j = 0; j < 4; ++j) {
        t[j] = j < count ? texts[j] : std::string_view();
        common = std::min(common, t[j].size());
    }
    // In four variables, not an array, so that the hashes stay in registers.
    std::uint64_t h0 = kChecksumStart, h1 = kChecksumStart, h2 = kChecksumStart,
                  h3 = kChecksumStart;
    for (std::size_t i = 0; i < common; ++i) {
        h0 = (h0 ^ static_cast<unsigned char>(t[0][i])) * kChecksumPrime;
        h1 = (h1 ^ static_cast<unsigned char>(t[1][i])) * kChecksumPrime;
        h2 = (h2 ^ static_cast<unsigned char>(t[2][i])) * kChecksumPrime;
        h3 = (h3 ^ static_cast<unsigned char>(t[3][i])) * kChecksumPrime;
    }
    const std::array<std::uint64_t, 4> hash = {h0, h1, h2, h3};
    for (std::size_t j = 0; j < count; ++j)
        sums[j] = ChecksumFrom(hash[j], t[j].substr(common));
}

// Inlined by force: the compiler takes a function that does nothing but
// prefetch for one without effect, and drops its calls.
#if defined(__GNUC__) || defined(__clang__)
#define KELVRA_INLINE [[gnu::always_inline]] inline
#else
#define KELVRA_INLINE inline
#endif

KELVRA_INLINE void Prefetch(const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// The cells a line will write, asked for ahead: the lines of a journal go
// wherever the operator went, so each one would otherwise wait on memory.
KELVRA_INLINE void PrefetchTargets(const Line &line, const ResponseFileContents &contents)
{
    const auto s = static_cast<std::size_t>(line.subject);
    Prefetch(&contents.answers[contents.answerIndex(line.subject, line.car, 1)]);
    Prefetch(&contents.subjName[s]);
    Prefetch(&contents.subjSurname[s]);
    Prefetch(&contents.subjJob[s]);
    Prefetch(&contents.subjAge[s]);
}

void AssignHex(std::string &text, std::string_view hex)
{
    if (hex == "-") {
        text.clear();
        return;
    }
    text.resize(hex.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(HexValue(hex[2 * i]) << 4 | HexValue(hex[2 * i + 1]));
}

void Apply(const Line &line, ResponseFileContents &contents)
{
    const std::size_t cell = contents.answerIndex(line.subject, line.car, 1);
    for (std::size_t k = 0; k < line.answers.size(); ++k)
        contents.answers[cell + k] = line.answers[k];
    const auto s = static_cast<std::size_t>(line.subject);
    AssignHex(contents.subjName[s], line.texts[0]);
    AssignHex(contents.subjSurname[s], line.texts[1]);
    AssignHex(contents.subjJob[s], line.texts[2]);
    AssignHex(contents.subjAge[s], line.texts[3]);
    AssignHex(contents.carName[static_cast<std::size_t>(line.car)], line.texts[4]);
}

// The journal's bytes, a block at a time, with the unread end of the last
// block kept in front of the next: a line is always whole in the buffer.
class JournalFile
{
public:
    explicit JournalFile(const std::string &path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW))
    {
        // A short journal, the usual one, is read into a buffer of its own
        // size: the first touch of every page of a large one costs more
        // than the replay.
        struct stat info = {};
        std::size_t size = kJournalBlockSize;
        if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && info.st_size >= 0)
            size = std::clamp<std::size_t>(static_cast<std::size_t>(info.st_size) + 1, 4096,
                                           kJournalBlockSize);
        buffer_.resize(size);
    }
    ~JournalFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // The bytes not taken yet.
    std::string_view unread() const { return {buffer_.data() + begin_, end_ - begin_}; }
    void take(std::size_t bytes) { begin_ += bytes; }

    // Reads more after the unread bytes; false at the end of the file or
    // on an error.
    bool more()
    {
        if (done_)
            return false;
        if (begin_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        // A line longer than any the program writes is damage: reading on
        // for its end could take all the memory there is.
        if (end_ > kMaxJournalLineLength) {
            done_ = true;
            failed_ = true;
            return false;
        }
        if (end_ == buffer_.size()) // a line longer than the buffer
            buffer_.resize(2 * buffer_.size());
        ssize_t got;
        do
            got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            done_ = true;
            failed_ = got < 0;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
        return true;
    }
    bool failed() const { return failed_; }

private:
    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

} // namespace

std::string JournalPath(const std::string &responseFile)
{
    const PathParts parts = SplitPath(responseFile);
    return parts.folder + "." + parts.name + ".kelvra-journal";
}

std::string NewSessionId()
{
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

std::string JournalHeader(int subjects, int cars, const std::string &sessionId)
{
    const std::string counts = ' ' + std::to_string(subjects) + ' ' + std::to_string(cars);
    if (sessionId.empty())
        return std::string(kMagicUnnamed) + counts + '\n';
    return std::string(kMagic) + counts + ' ' + sessionId + '\n';
}

std::string EncodeRecord(std::uint64_t sequence, const CellRecord &record)
{
    std::string line = std::to_string(sequence) + ' ' + std::to_string(record.subject) + ' ' +
                       std::to_string(record.car);
    for (const std::int16_t answer : record.answers)
        line += ' ' + std::to_string(answer);
    for (const std::string *text :
         {&record.name, &record.surname, &record.job, &record.age, &record.carName}) {
        line += ' ';
        AppendHex(line, *text);
    }
    char sum[16];
    const auto end = std::to_chars(sum, sum + sizeof sum, Checksum(line), 16).ptr;
    line += ' ';
    line.append(sum, end);
    line += '\n';
    return line;
}

std::string JournalGone(int fd, const std::string &path)
{
    struct stat held = {};
    struct stat named = {};
    if (::fstat(fd, &held) != 0)
        return std::strerror(errno);
    if (::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
        return {};
    const std::string folder = FolderOf(path);
    struct stat folderInfo = {};
    if (::stat(folder.c_str(), &folderInfo) != 0)
        return "the folder " + folder + " has been removed";
    return "the journal " + path + " has been removed or replaced";
}

Replay ReplayJournal(const std::string &path, ResponseFileContents &contents)
{
    Replay replay;
    if (EntryAt(path) != Entry::RegularFile)
        return replay;
    JournalFile file(path);
    std::string header = JournalHeader(contents.subjects, contents.cars, contents.sessionId);
    header.pop_back();
    std::size_t newline = std::string_view::npos;
    while (file.isOpen() && (newline = file.unread().find('\n')) == std::string_view::npos &&
           file.unread().size() <= header.size() && file.more()) {
    }
    const std::string_view first = file.unread().substr(0, newline);
    if (file.unread().empty() || first != header) {
        replay.complete = false;
        replay.foreign = !file.unread().empty();
        return replay;
    }
    file.take(std::min(file.unread().size(), first.size() + 1));

    // Lines are read a batch at a time: all of a batch is read and checked,
    // and the cells it writes asked for, before the first of it is replayed.
    constexpr std::size_t kBatch = 32;
    std::array<Line, kBatch> lines;
    for (std::uint64_t expected = 1;;) {
        const std::string_view bytes = file.unread();
        std::size_t count = 0;
        std::size_t used = 0;
        bool checks = true;
        for (; count < kBatch; ++count) {
            const std::size_t end = bytes.find('\n', used);
            if (end == std::string_view::npos)
                break;
            if (!Parse(bytes.substr(used, end - used), expected + count, contents, lines[count])) {
                checks = false;
                break;
            }
            PrefetchTargets(lines[count], contents);
            used = end + 1;
        }
        std::size_t good = count;
        for (std::size_t i = 0; i < count && good == count; i += 4) {
            const std::size_t n = std::min<std::size_t>(4, count - i);
            std::array<std::string_view, 4> summed;
            std::array<std::uint64_t, 4> sums{};
            for (std::size_t j = 0; j < n; ++j)
                summed[j] = lines[i + j].summed;
            Checksums(summed.data(), n, sums.data());
            for (std::size_t j = 0; j < n && good == count; ++j)
                if (sums[j] != lines[i + j].sum)
                    good = i + j;
        }
        for (std::size_t i = 0; i < good; ++i)
            Apply(lines[i], contents);
        replay.applied += static_cast<long long>(good);
        expected += good;
        if (!checks || good < count) {
            replay.complete = false;
            return replay;
        }
        file.take(used);
        if (count < kBatch && !file.more()) {
            // A line without its line end was torn by the crash.
            replay.complete = file.unread().empty() && !file.failed();
            return replay;
        }
    }
}

} // namespace kelvra
