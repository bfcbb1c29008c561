#include "app/quickcommandline.h"

#include <cstring>
#include <string_view>

namespace {

// Whether the bytes are UTF-8 that Qt decodes and encodes back unchanged:
// shortest forms only, no surrogates, nothing above U+10FFFF, no
// noncharacters and no byte order mark (which Qt drops at the start), so the
// name the whole program would open is this one; and no control character.
bool IsPlainUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const unsigned char *end = p + text.size();
    while (p < end) {
        const unsigned lead = *p;
        if (lead < 0x80U) {
            // Control characters (a line break) are the whole program's
            // to refuse.
            if (lead < 0x20U || lead == 0x7FU)
                return false;
            ++p;
            continue;
        }
        int extra = 0;
        char32_t code = 0;
        if (lead >= 0xC2U && lead <= 0xDFU) {
            extra = 1;
            code = lead & 0x1FU;
        } else if (lead >= 0xE0U && lead <= 0xEFU) {
            extra = 2;
            code = lead & 0x0FU;
        } else if (lead >= 0xF0U && lead <= 0xF4U) {
            extra = 3;
            code = lead & 0x07U;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0U) != 0x80U)
                return false;
            code = (code << 6U) | (p[i] & 0x3FU);
        }
        const char32_t smallest = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFEU) == 0xFFFEU || code == 0xFEFF)
            return false;
        p += extra + 1;
    }
    return true;
}

} // namespace

std::optional<QuickCommandLine> RecogniseQuickly(int argc, const char *const *argv)
{
    using Action = QuickCommandLine::Action;
    QuickCommandLine line;
    int forms = 0;
    int versions = 0;
    int formats = 0;
    int files = 0;
    std::string_view form;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.empty())
            return std::nullopt;
        if (argument.front() != '-') {
            if (++files > 1 || !IsPlainUtf8(argument))
                return std::nullopt;
            line.fileName = std::string(argument);
            continue;
        }
        // One dash or two: the program reads single-dash words as long
        // options. A lone dash, a lone double dash and a third dash are
        // the whole program's to judge.
        std::string_view name = argument.substr(argument.size() > 1 && argument[1] == '-' ? 2 : 1);
        if (name.empty() || name.front() == '-')
            return std::nullopt;
        std::optional<std::string_view> value;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "format") {
            if (!value) {
                if (i + 1 >= argc || argv[i + 1][0] == '-')
                    return std::nullopt;
                value = argv[++i];
            }
            form = *value;
            ++formats;
            continue;
        }
        if (value)
            return std::nullopt;
        if (name == "v" || name == "version") {
            ++versions;
        } else if (name == "scores") {
            line.action = Action::PrintScores;
            ++forms;
        } else if (name == "compare") {
            line.action = Action::PrintComparisons;
            ++forms;
        } else if (name == "listeners") {
            line.action = Action::PrintListeners;
            ++forms;
        } else if (name == "export") {
            line.action = Action::ExportAnswers;
            ++forms;
        } else {
            return std::nullopt;
        }
    }
    if (versions > 0)
        return versions == 1 && argc == 2 ? std::optional(QuickCommandLine{}) : std::nullopt;
    if (forms != 1 || files != 1 || formats > 1)
        return std::nullopt;
    if (formats == 1) {
        if (line.action == Action::ExportAnswers)
            return std::nullopt;
        if (form == "csv")
            line.format = kelvra::TableFormat::Csv;
        else if (form == "tsv")
            line.format = kelvra::TableFormat::Tsv;
        else if (form == "json")
            line.format = kelvra::TableFormat::Json;
        else
            return std::nullopt;
    }
    return line;
}
