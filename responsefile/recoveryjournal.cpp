#include "responsefile/recoveryjournal.h"

#include "responsefile/companions.h"
#include "responsefile/paths.h"

#include <charconv>
#include <fstream>
#include <string_view>
#include <vector>

namespace kelvra {

namespace {

constexpr std::string_view kMagic = "kelvra-journal 1";
constexpr std::size_t kFields = 15; // sequence, subject, car, 6 answers, 5 texts, checksum

std::uint64_t Checksum(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char ch : text) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3ULL;
    }
    return hash;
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

template <typename T> bool Number(std::string_view text, T &value, int base = 10)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool FromHex(std::string_view hex, std::string &text)
{
    text.clear();
    if (hex == "-")
        return true;
    if (hex.empty() || hex.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        if (!Number(hex.substr(i, 2), value, 16))
            return false;
        text += static_cast<char>(value);
    }
    return true;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        if (blank == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
}

bool Decode(std::string_view line, std::uint64_t expected, const ResponseFileContents &contents,
            CellRecord &record)
{
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != kFields)
        return false;
    std::uint64_t sum = 0;
    std::uint64_t sequence = 0;
    const std::size_t lastBlank = line.rfind(' ');
    if (!Number(fields.back(), sum, 16) || sum != Checksum(line.substr(0, lastBlank)) ||
        !Number(fields[0], sequence) || sequence != expected ||
        !Number(fields[1], record.subject) || !Number(fields[2], record.car) ||
        record.subject < 1 || record.subject > contents.subjects || record.car < 1 ||
        record.car > contents.cars || contents.criteria != int(record.answers.size()))
        return false;
    for (std::size_t k = 0; k < record.answers.size(); ++k)
        if (!Number(fields[3 + k], record.answers[k]))
            return false;
    std::string *texts[] = {&record.name, &record.surname, &record.job, &record.age,
                            &record.carName};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (!FromHex(fields[9 + i], *texts[i]))
            return false;
    return true;
}

} // namespace

std::string JournalPath(const std::string &responseFile)
{
    const PathParts parts = SplitPath(responseFile);
    return parts.folder + "." + parts.name + ".kelvra-journal";
}

std::string JournalHeader(int subjects, int cars)
{
    return std::string(kMagic) + ' ' + std::to_string(subjects) + ' ' + std::to_string(cars) + '\n';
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

Replay ReplayJournal(const std::string &path, ResponseFileContents &contents)
{
    Replay replay;
    if (EntryAt(path) != Entry::RegularFile)
        return replay;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::string header = JournalHeader(contents.subjects, contents.cars);
    header.pop_back();
    if (!std::getline(in, line) || line != header) {
        replay.complete = false;
        return replay;
    }
    for (std::uint64_t expected = 1; std::getline(in, line); ++expected) {
        CellRecord record;
        // A line without its line end was torn by the crash.
        if (in.eof() || !Decode(line, expected, contents, record)) {
            replay.complete = false;
            break;
        }
        const std::size_t cell = contents.answerIndex(record.subject, record.car, 1);
        for (std::size_t k = 0; k < record.answers.size(); ++k)
            contents.answers[cell + k] = record.answers[k];
        const auto s = static_cast<std::size_t>(record.subject);
        contents.subjName[s] = std::move(record.name);
        contents.subjSurname[s] = std::move(record.surname);
        contents.subjJob[s] = std::move(record.job);
        contents.subjAge[s] = std::move(record.age);
        contents.carName[static_cast<std::size_t>(record.car)] = std::move(record.carName);
        ++replay.applied;
    }
    return replay;
}

} // namespace kelvra
