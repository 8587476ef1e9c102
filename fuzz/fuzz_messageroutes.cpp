// Daten/komm.nr: never more routes than the table holds.
#include "common/messageroutes.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MessageRoutesResult table =
        messageRoutesFromLines(Fuzz::lines(data, size), QStringLiteral("Daten\\komm.nr"));
    Fuzz::check(table.routes.size() <= kMaxMessageRoutes, "capacity");
    Fuzz::check(table.ok() || table.routes.isEmpty(), "no routes from a refused table");
    return 0;
}
