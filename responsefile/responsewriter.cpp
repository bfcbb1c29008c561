#include "responsefile/responsewriter.h"

namespace kelvra {

SaveResult SaveResponses(Session &, const SessionSetup &, std::string_view)
{
    return {false, "not implemented"};
}

} // namespace kelvra
