// libFuzzer target for the event files "Daten\stadt.dat" and "Daten\wildnis.dat": any bytes
// load as a list of events, and a month of travel days in a town and in the wild draws them,
// with and without heroes for the events that name one, into one output form chosen by the
// input's first byte (every form is reached, and each input renders once).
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

    const int form = size > 0 ? data[0] % 3 : 0;
    RandomSource rng{std::uint32_t(size)};
    for (int code : {150, 3}) {
        TWetter previous;
        const StyledText log =
            travelLog(travel, travelPlace(travel.geo, code, QStringLiteral("XX")),
                      SuiteDate{1, 1, 10}, 30, previous, rng);
        if (form == 0)
            StyledTextFormat::toRtf(log);
        else if (form == 1)
            StyledTextFormat::toHtml(log);
        else
            StyledTextFormat::toPlainText(log);
        travel.heroNames = {QStringLiteral("Alrik")};
    }
    return 0;
}
