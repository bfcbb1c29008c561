#include "responsefile/outofrangenotice.h"

namespace kelvra {

std::string OutOfRangeNotice(const ResponseFileContents &contents)
{
    const long long count = contents.outOfRangeCount;
    if (count == 0)
        return {};
    std::string text =
        count == 1 ? std::string("The file holds 1 answer outside 1 to 5:\n")
                   : "The file holds " + std::to_string(count) + " answers outside 1 to 5:\n";
    for (const auto &odd : contents.firstOutOfRange)
        text += "  subject " + std::to_string(odd.subject) + ", car " + std::to_string(odd.car) +
                ", question " + std::to_string(odd.criterion) + ": " + std::to_string(odd.value) +
                '\n';
    const long long shown = static_cast<long long>(contents.firstOutOfRange.size());
    if (count > shown)
        text += "  and " + std::to_string(count - shown) + " more\n";
    text += "They count as the response file format defines: an answer above 5 as the value 0 "
            "with its question's full weight, a negative answer not at all. They stay as they "
            "are unless changed; a car shown on screen shows no choice for them, and leaving it "
            "stores what it shows.";
    return text;
}

} // namespace kelvra
