#include "app/answerexport.h"

#include "model/session.h"
#include "model/textfields.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace kelvra {

namespace {

constexpr std::size_t kBlock = 1 << 16;

void AppendNumber(std::string &out, long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

} // namespace

// Four million rows for the largest session: each is put together from
// parts composed beforehand (the subject's, and the car's with the
// criterion's) by plain copies into one block, which goes out when full.
void ExportAnswers(std::ostream &out, const Session &session)
{
    const int cars = session.nCars;
    const int criteria = session.nCriteria;
    // Car c with criterion k: "c,car name,k,criterion name,".
    std::vector<std::string> carCriterion(static_cast<std::size_t>(cars) * criteria);
    for (int c = 1; c <= cars; ++c)
        for (int k = 1; k <= criteria; ++k) {
            std::string &part = carCriterion[static_cast<std::size_t>(c - 1) * criteria + (k - 1)];
            AppendNumber(part, c);
            part += ',';
            AppendCsvField(part, WithoutFillingBlanks(session.carName[c]));
            part += ',';
            AppendNumber(part, k);
            part += ',';
            AppendCsvField(part, session.criterionName[k]);
            part += ',';
        }

    std::vector<char> block(kBlock);
    std::size_t used = 0;
    auto put = [&](std::string_view text) {
        if (used + text.size() > block.size()) {
            out.write(block.data(), static_cast<std::streamsize>(used));
            used = 0;
            if (text.size() > block.size())
                block.resize(text.size());
        }
        std::memcpy(block.data() + used, text.data(), text.size());
        used += text.size();
    };
    put("subject,name,surname,job,age,car,car_name,criterion,criterion_name,answer\r\n");

    std::string subjectPart;
    for (int s = 1; s <= session.nSubjects; ++s) {
        subjectPart.clear();
        AppendNumber(subjectPart, s);
        for (const auto *detail :
             {&session.subjName, &session.subjSurname, &session.subjJob, &session.subjAge}) {
            subjectPart += ',';
            AppendCsvField(subjectPart, (*detail)[s]);
        }
        subjectPart += ',';
        const std::string *part = carCriterion.data();
        for (int c = 1; c <= cars; ++c) {
            const std::int16_t *answers = session.cellAnswers(s, c);
            for (int k = 1; k <= criteria; ++k, ++part) {
                char answer[24];
                char *end = std::to_chars(answer, answer + sizeof answer, long{answers[k]}).ptr;
                *end++ = '\r';
                *end++ = '\n';
                put(subjectPart);
                put(*part);
                put(std::string_view(answer, static_cast<std::size_t>(end - answer)));
            }
        }
    }
    out.write(block.data(), static_cast<std::streamsize>(used));
    out.flush();
}

} // namespace kelvra
