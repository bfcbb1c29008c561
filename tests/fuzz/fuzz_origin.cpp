// libFuzzer target: any bytes as the origin record beside a response file.
// Besides the sanitizers' findings: a text that reads as a record is the
// record's own text (give or take leading zeros), and that reads back alike.

#include "responsefile/companions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<kelvra::FileIdentity> read = kelvra::ParseOrigin(text);
    if (!read)
        return 0;
    // Only leading zeros may make the text longer than the record's own.
    const std::string again = kelvra::OriginText(*read);
    Require(kelvra::ParseOrigin(again) == read);
    Require(again.size() <= text.size());
    return 0;
}
