/*
 * Builds the notice about answers outside 1 to 5 as one phrase joined from pieces: a count line, a
 * line for each entry of firstOutOfRange, a remainder line when the count exceeds the entries
 * listed, and a closing paragraph on how such answers count. OutOfRangeNotice only renders that
 * same phrase in English, so the two never differ in content.
 */
#include "responsefile/outofrangenotice.h"

#include "model/translatable.h"

#include <utility>
#include <vector>

namespace kelvra {

namespace {

// The notice's templates are filed under the context their
// KELVRA_TRANSLATE_NOOP names.
Phrase Say(const char *text)
{
    // The context given here must be the same one that each KELVRA_TRANSLATE_NOOP names, so that a
    // phrase and its filed template share a context.
    return {"OutOfRangeNotice", text};
}

} // namespace

std::string OutOfRangeNotice(const ResponseFileContents &contents)
{
    return OutOfRangeNoticePhrase(contents).English();
}

Phrase OutOfRangeNoticePhrase(const ResponseFileContents &contents)
{
    const long long count = contents.outOfRangeCount;
    if (count == 0)
        return {};
    std::vector<Phrase> lines;
    // A single answer has a template of its own rather than %1 with a count of 1, so its wording
    // can differ from the plural.
    if (count == 1)
        lines.push_back(Say(
            KELVRA_TRANSLATE_NOOP("OutOfRangeNotice", "The file holds 1 answer outside 1 to 5:")));
    else
        lines.push_back(Say(KELVRA_TRANSLATE_NOOP("OutOfRangeNotice",
                                                  "The file holds %1 answers outside 1 to 5:"))
                            .Arg(count));
    // Line breaks and indents are verbatim pieces, so translators see only the words.
    lines.push_back(Phrase::Verbatim("\n"));
    // The list is indented by blanks of its own, kept out of the templates.
    for (const auto &odd : contents.firstOutOfRange) {
        lines.push_back(Phrase::Verbatim("  "));
        //: %4 is the answer the file holds there, a whole number.
        lines.push_back(
            Say(KELVRA_TRANSLATE_NOOP("OutOfRangeNotice", "subject %1, car %2, question %3: %4"))
                .Arg(odd.subject)
                .Arg(odd.car)
                .Arg(odd.criterion)
                .Arg(odd.value));
        lines.push_back(Phrase::Verbatim("\n"));
    }
    const long long shown = static_cast<long long>(contents.firstOutOfRange.size());
    // Example: a count of 12 with five entries listed adds the line "and 7 more"; when every
    // answer is listed, no such line is added.
    if (count > shown) {
        lines.push_back(Phrase::Verbatim("  "));
        lines.push_back(
            Say(KELVRA_TRANSLATE_NOOP("OutOfRangeNotice", "and %1 more")).Arg(count - shown));
        lines.push_back(Phrase::Verbatim("\n"));
    }
    lines.push_back(Say(KELVRA_TRANSLATE_NOOP(
        "OutOfRangeNotice",
        "They count as the response file format defines: an answer above 5 as the value 0 "
        "with its question's full weight, a negative answer not at all. They stay as they "
        "are unless changed; a car shown on screen shows no choice for them, and leaving it "
        "stores what it shows.")));
    return Phrase::Joined(std::move(lines));
}

} // namespace kelvra
