#include "app/answerexport.h"

#include "model/session.h"
#include "model/textfields.h"

#include <charconv>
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

void ExportAnswers(std::ostream &out, const Session &session)
{
    std::string block =
        "subject,name,surname,job,age,car,car_name,criterion,criterion_name,answer\r\n";
    block.reserve(kBlock + 1024);

    // The parts of a row that repeat are composed once.
    std::vector<std::string> carPart(session.nCars + 1);
    for (int c = 1; c <= session.nCars; ++c) {
        AppendNumber(carPart[c], c);
        carPart[c] += ',';
        AppendCsvField(carPart[c], WithoutFillingBlanks(session.carName[c]));
        carPart[c] += ',';
    }
    std::vector<std::string> criterionPart(session.nCriteria + 1);
    for (int k = 1; k <= session.nCriteria; ++k) {
        AppendNumber(criterionPart[k], k);
        criterionPart[k] += ',';
        AppendCsvField(criterionPart[k], session.criterionName[k]);
        criterionPart[k] += ',';
    }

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
        for (int c = 1; c <= session.nCars; ++c) {
            for (int k = 1; k <= session.nCriteria; ++k) {
                block += subjectPart;
                block += carPart[c];
                block += criterionPart[k];
                AppendNumber(block, session.answers(s, c, k));
                block += "\r\n";
            }
            if (block.size() >= kBlock) {
                out.write(block.data(), static_cast<std::streamsize>(block.size()));
                block.clear();
            }
        }
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.flush();
}

} // namespace kelvra
