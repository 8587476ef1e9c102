// libFuzzer target for the event files "Daten\stadt.dat" and "Daten\wildnis.dat": any bytes
// load as a list of events, and a month of travel days in a town and in the wild draws them,
// with and without heroes for the events that name one, into every output form.
#include "common/styledtext.h"
#include "fuzzsupport.h"
#include "reise/reisetag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TReisedaten travel;
    travel.townEvents = eventsFromLines(Fuzz::lines(data, size));
    travel.wildEvents = travel.townEvents;
    for (const QString& event : travel.townEvents)
        Fuzz::check(!event.trimmed().isEmpty(), "no blank event");

    RandomSource rng{std::uint32_t(size)};
    for (int code : {150, 3}) {
        TWetter previous;
        const StyledText log =
            travelLog(travel, travelPlace(travel.geo, code, QStringLiteral("XX")),
                      SuiteDate{1, 1, 10}, 30, previous, rng);
        StyledTextFormat::toRtf(log);
        StyledTextFormat::toHtml(log);
        StyledTextFormat::toPlainText(log);
        travel.heroNames = {QStringLiteral("Alrik")};
    }
    return 0;
}
