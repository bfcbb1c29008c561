#include "app/answerexport.h"

#include "model/session.h"
#include "model/textfields.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace kelvra {

namespace {

constexpr std::size_t kBlock = 1 << 18;
// Texts are copied in whole strides of this many bytes, which compile to a
// few vector moves where a call to memcpy per piece would cost more than the
// copying: every text copied keeps this many readable bytes after its end,
// and the block this many writable ones after what a row may take.
constexpr std::size_t kStride = 32;

char *CopyInStrides(char *out, const char *in, std::size_t size)
{
    for (std::size_t i = 0; i < size; i += kStride)
        std::memcpy(out + i, in + i, kStride);
    return out + size;
}

void AppendNumber(std::string &out, long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// Texts laid end to end in one buffer, with a stride's spare bytes after
// the last.
class Pieces
{
public:
    void add(std::string_view text)
    {
        starts_.push_back(bytes_.size());
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        longest_ = std::max(longest_, text.size());
    }
    void finish()
    {
        starts_.push_back(bytes_.size());
        bytes_.resize(bytes_.size() + kStride);
    }
    const char *data(std::size_t i) const { return bytes_.data() + starts_[i]; }
    std::size_t size(std::size_t i) const { return starts_[i + 1] - starts_[i]; }
    std::size_t longest() const { return longest_; }

private:
    std::vector<char> bytes_;
    std::vector<std::size_t> starts_;
    std::size_t longest_ = 0;
};

} // namespace

// Four million rows for the largest session: each is the subject's part,
// composed once per subject, and the rest of the row, composed beforehand
// for every car, criterion and answer from 0 to 9 (other answers are
// spelled out), both copied into one block, which goes out when full.
void ExportAnswers(std::ostream &out, const Session &session)
{
    const int cars = session.nCars();
    const int criteria = session.nCriteria();
    constexpr int kDigits = 10;
    // Car c with criterion k: "c,car name,k,criterion name,", then that
    // followed by each single-digit answer and the line end.
    std::vector<std::string> carCriterion(static_cast<std::size_t>(std::max(cars, 0)) *
                                          static_cast<std::size_t>(std::max(criteria, 0)));
    Pieces rowEnds;
    for (int c = 1; c <= cars; ++c)
        for (int k = 1; k <= criteria; ++k) {
            std::string &part = carCriterion[static_cast<std::size_t>(c - 1) * criteria + (k - 1)];
            AppendNumber(part, c);
            part += ',';
            AppendCsvField(part, WithoutFillingBlanks(session.carName(c)));
            part += ',';
            AppendNumber(part, k);
            part += ',';
            AppendCsvField(part, session.criterionName(k));
            part += ',';
            for (int answer = 0; answer < kDigits; ++answer)
                rowEnds.add(part + static_cast<char>('0' + answer) + "\r\n");
        }
    rowEnds.finish();
    std::size_t longestPart = 0;
    for (const std::string &part : carCriterion)
        longestPart = std::max(longestPart, part.size());
    // The rest of a row whose answer has more than one character.
    std::vector<char> oddEnd(longestPart + 24 + kStride);

    std::vector<char> block(kBlock);
    std::size_t used = 0;
    auto flush = [&]() {
        out.write(block.data(), static_cast<std::streamsize>(used));
        used = 0;
    };
    const std::string_view header =
        "subject,name,surname,job,age,car,car_name,criterion,criterion_name,answer\r\n";
    std::memcpy(block.data(), header.data(), header.size());
    used = header.size();

    std::string subjectPart;
    std::vector<char> subject;
    for (int s = 1; s <= session.nSubjects(); ++s) {
        subjectPart.clear();
        AppendNumber(subjectPart, s);
        for (const auto *detail : {&session.subjNames(), &session.subjSurnames(),
                                   &session.subjJobs(), &session.subjAges()}) {
            subjectPart += ',';
            AppendCsvField(subjectPart, (*detail)[s]);
        }
        subjectPart += ',';
        const std::size_t subjectSize = subjectPart.size();
        subject.assign(subjectPart.begin(), subjectPart.end());
        subject.resize(subjectSize + kStride);
        // The longest row of this subject, with the stride the copies may
        // write beyond it.
        const std::size_t room =
            subjectSize + std::max(rowEnds.longest(), longestPart + 24) + kStride;
        if (block.size() < room) {
            flush();
            block.resize(room);
        }
        std::size_t piece = 0;
        for (int c = 1; c <= cars; ++c) {
            const std::int16_t *answers = session.cellAnswers(s, c);
            for (int k = 1; k <= criteria; ++k, ++piece) {
                if (used + room > block.size())
                    flush();
                char *row = CopyInStrides(block.data() + used, subject.data(), subjectSize);
                const int answer = answers[k];
                if (answer >= 0 && answer < kDigits) {
                    const std::size_t end = piece * kDigits + static_cast<std::size_t>(answer);
                    row = CopyInStrides(row, rowEnds.data(end), rowEnds.size(end));
                } else {
                    const std::string &part = carCriterion[piece];
                    std::memcpy(oddEnd.data(), part.data(), part.size());
                    char *end = std::to_chars(oddEnd.data() + part.size(),
                                              oddEnd.data() + part.size() + 22, long{answer})
                                    .ptr;
                    *end++ = '\r';
                    *end++ = '\n';
                    row = CopyInStrides(row, oddEnd.data(),
                                        static_cast<std::size_t>(end - oddEnd.data()));
                }
                used = static_cast<std::size_t>(row - block.data());
            }
        }
    }
    flush();
    out.flush();
}

} // namespace kelvra
