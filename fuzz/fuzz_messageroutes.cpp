// Daten/komm.nr: never more routes than the table holds.
#include "common/messageroutes.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Starts empty, so both checks below see only what messageRoutesFromLines added.
    QList<MessageRoute> routes;
    const Outcome table =
        messageRoutesFromLines(routes, Fuzz::lines(data, size), QStringLiteral("Daten\\komm.nr"));
    Fuzz::check(routes.size() <= kMaxMessageRoutes, "capacity");
    // Either the table is accepted or the list stays as it was passed in, which here is empty.
    Fuzz::check(table.ok() || routes.isEmpty(), "no routes from a refused table");
    return 0;
}
