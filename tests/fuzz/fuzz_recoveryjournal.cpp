// libFuzzer target: any bytes as the journal beside a recovery copy. The
// first byte chooses how the rest is read: as the journal's lines after the
// header the copy expects, as a whole journal file, or as cells that are
// encoded the way the window records them, followed by the rest as raw
// bytes. Besides the sanitizers' findings: a replay never writes outside the
// session's tables, never applies more lines than the journal has, and
// replays encoded cells exactly, up to the first one outside the session.

#include "responsefile/recoveryjournal.h"
#include "responsefile/responsereader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSubjects = 3;
constexpr int kCars = 2;
constexpr int kCriteria = 6;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

kelvra::ResponseFileContents Snapshot(const std::string &sessionId)
{
    kelvra::ResponseFileContents contents;
    contents.subjects = kSubjects;
    contents.cars = kCars;
    contents.criteria = kCriteria;
    contents.sessionId = sessionId;
    const auto slots = static_cast<std::size_t>(kSubjects) + 1;
    contents.subjName.resize(slots);
    contents.subjSurname.resize(slots);
    contents.subjJob.resize(slots);
    contents.subjAge.resize(slots);
    contents.carName.resize(static_cast<std::size_t>(kCars) + 1);
    contents.answers.resize(static_cast<std::size_t>(kSubjects) * kCars * (kCriteria + 1));
    return contents;
}

// The bytes still to be taken, a few at a time.
class Input
{
public:
    explicit Input(std::string_view bytes) : bytes_(bytes) {}
    bool empty() const { return bytes_.empty(); }
    unsigned char byte()
    {
        if (bytes_.empty())
            return 0;
        const auto value = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return value;
    }
    std::string text()
    {
        const std::size_t size = std::min<std::size_t>(byte() % 8, bytes_.size());
        std::string taken(bytes_.substr(0, size));
        bytes_.remove_prefix(size);
        return taken;
    }
    std::string_view rest() const { return bytes_; }

private:
    std::string_view bytes_;
};

// Cells from the input, encoded as the window records them: how many replay
// (up to the first outside the session) and the session they leave.
long long EncodedCells(Input &in, std::string &journal, kelvra::ResponseFileContents &expected)
{
    long long inside = -1;
    const int cells = in.byte() % 16;
    for (int n = 1; n <= cells; ++n) {
        kelvra::CellRecord cell;
        cell.subject = in.byte() % (kSubjects + 2);
        cell.car = in.byte() % (kCars + 2);
        for (std::int16_t &answer : cell.answers)
            answer = static_cast<std::int16_t>(in.byte() << 8 | in.byte());
        cell.name = in.text();
        cell.surname = in.text();
        cell.job = in.text();
        cell.age = in.text();
        cell.carName = in.text();
        journal += kelvra::EncodeRecord(static_cast<std::uint64_t>(n), cell);
        if (inside >= 0)
            continue;
        if (cell.subject < 1 || cell.subject > kSubjects || cell.car < 1 || cell.car > kCars) {
            inside = n - 1;
            continue;
        }
        for (int k = 1; k <= kCriteria; ++k)
            expected.answers[expected.answerIndex(cell.subject, cell.car, k)] =
                cell.answers[static_cast<std::size_t>(k - 1)];
        const auto s = static_cast<std::size_t>(cell.subject);
        expected.subjName[s] = cell.name;
        expected.subjSurname[s] = cell.surname;
        expected.subjJob[s] = cell.job;
        expected.subjAge[s] = cell.age;
        expected.carName[static_cast<std::size_t>(cell.car)] = cell.carName;
    }
    return inside >= 0 ? inside : cells;
}

std::string g_path;
int g_fd = -1;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char name[] = "/tmp/kelvra-fuzz-journal-XXXXXX";
    g_fd = ::mkstemp(name);
    Require(g_fd >= 0);
    g_path = name;
    std::atexit([] { ::unlink(g_path.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in(std::string_view(reinterpret_cast<const char *>(data), size));
    const unsigned char mode = in.byte();
    const std::string sessionId = mode & 4 ? "5e55" : "";
    kelvra::ResponseFileContents contents = Snapshot(sessionId);
    kelvra::ResponseFileContents expected = contents;
    std::string journal;
    long long encoded = -1;
    switch (mode % 3) {
    case 0: // lines after the right header
        journal = kelvra::JournalHeader(kSubjects, kCars, sessionId) + std::string(in.rest());
        break;
    case 1: // a whole file
        journal = std::string(in.rest());
        break;
    default: // encoded cells, then raw bytes
        journal = kelvra::JournalHeader(kSubjects, kCars, sessionId);
        encoded = EncodedCells(in, journal, expected);
        journal += in.rest();
        break;
    }
    // Written over the last one, never truncated to nothing first: a file
    // system may flush a file that is emptied and written again at once.
    Require(::pwrite(g_fd, journal.data(), journal.size(), 0) ==
            static_cast<ssize_t>(journal.size()));
    Require(::ftruncate(g_fd, static_cast<off_t>(journal.size())) == 0);

    const kelvra::Replay replay = kelvra::ReplayJournal(g_path, contents);
    long long lines = 0;
    for (const char ch : journal)
        lines += ch == '\n' ? 1 : 0;
    Require(replay.applied >= 0 && replay.applied <= lines);
    Require(!replay.foreign || replay.applied == 0);
    Require(contents.subjName.size() == static_cast<std::size_t>(kSubjects) + 1);
    Require(contents.answers.size() ==
            static_cast<std::size_t>(kSubjects) * kCars * (kCriteria + 1));
    if (encoded >= 0) {
        // Raw bytes after the encoded cells may continue the sequence only
        // by chance of a matching checksum; the cells themselves always
        // replay.
        Require(replay.applied >= encoded);
        if (replay.applied == encoded) {
            Require(contents.answers == expected.answers);
            Require(contents.subjName == expected.subjName &&
                    contents.subjSurname == expected.subjSurname &&
                    contents.subjJob == expected.subjJob && contents.subjAge == expected.subjAge &&
                    contents.carName == expected.carName);
        }
    }
    return 0;
}
