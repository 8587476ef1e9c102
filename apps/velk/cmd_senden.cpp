// velk senden datum|region|gruppe
#include "cli.h"

#include "common/messageroutes.h"
#include "suite/suitemessages.h"

#include <optional>

namespace {

// kDateForm and kRegionForm refer to entries by index, so the order of these forms matters. gruppe
// takes no arguments and is the fallback in runSend.
const std::vector<CliSyntax> kForms{
    {u"senden datum"_qs, {dateArg()}},
    {u"senden region"_qs, {intArg(u"CODE", u"Der Code"), textArg(u"REGIONSKÜRZEL")}},
    {u"senden gruppe"_qs, {}},
};
// These references are tied to kForms[0] and kForms[1] and follow the vector in the same file, so
// they are set up after it.
const CliSyntax& kDateForm = kForms[0];
const CliSyntax& kRegionForm = kForms[1];

// A letter with a one-byte code, as the settings file holds the region code.
bool isRegionLetter(QChar c)
{
    // Letters above U+00FF are rejected. Example: 'G' (71) and 'Ä' (196) pass, while 'Ł' (321)
    // fails.
    return c.isLetter() && c.unicode() < 256;
}

std::optional<SuiteMessage> regionMessage(const CliArgs& args, CliContext& ctx)
{
    const QString region = *args.text(u"REGIONSKÜRZEL");
    // Two letters are required, which is stricter than the length-only check for --region in
    // cmd_reise.
    if (region.size() != 2 || !isRegionLetter(region[0]) || !isRegionLetter(region[1])) {
        usageError(ctx, QStringLiteral("Das Regionskürzel „%1“ besteht nicht aus genau zwei "
                                       "Buchstaben.")
                            .arg(region));
        return std::nullopt;
    }
    // The CODE goes unchanged as the first parameter. The region is packed by
    // regionMessageParameter into the second.
    return SuiteMessage{WM_SUITE_REGION, *args.number(u"CODE"), regionMessageParameter(region)};
}

int runSend(const CliArgs& args, CliContext& ctx)
{
    std::optional<SuiteMessage> message;
    if (args.isForm(kDateForm)) {
        const SuiteDate date = *args.date(u"DATUM");
        // The date is packed into the first parameter and the year travels again as the second.
        message = SuiteMessage{WM_SUITE_DATE, dateMessageParameter(date), date.year};
    } else if (args.isForm(kRegionForm)) {
        message = regionMessage(args, ctx);
    } else {
        // Any form other than datum and region is gruppe, which sends both parameters as 0.
        message = SuiteMessage{WM_SUITE_GROUP, 0, 0};
    }
    // Only regionMessage can leave message empty, after it has reported the usage error itself.
    if (!message)
        return CliUsage;

    QList<MessageRoute> routes;
    // Both the route table and the runtime folder are checked before sending. A failure in either
    // ends with CliFailed and sends nothing.
    if (const Outcome table = loadMessageRoutes(routes, ctx.base); !table) {
        ctx.err << "velk: " << table.error().message() << Qt::endl;
        return CliFailed;
    }
    if (const QString error = suiteRuntimeFolderError(); !error.isEmpty()) {
        ctx.err << "velk: " << error << Qt::endl;
        return CliFailed;
    }
    // received counts the windows that processed the message within the wait; the help text gives
    // three seconds.
    const int received =
        sendSuiteMessageAndWait(routes, message->number, message->first, message->second);
    // The singular "Fenster." is used only for exactly 1, so 0 prints "Fenstern.".
    ctx.out << "Empfangen von " << received << (received == 1 ? " Fenster." : " Fenstern.") << '\n';
    return CliOk;
}

} // namespace

// A single senden entry covers all three forms, with runSend choosing among them.
void registerSendCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("senden"),
         QStringLiteral("senden datum|region|gruppe ...   schickt eine Nachricht an die "
                        "laufenden Programme"),
         kForms,
         QStringLiteral(
             "Schickt eine Nachricht der Suite an jedes laufende Fenster, das die\n"
             "Nachrichtentabelle Daten\\komm.nr des Basisordners dafür nennt, allen\n"
             "zugleich, wartet höchstens drei Sekunden, bis jedes sie verarbeitet hat, und\n"
             "meldet, wie viele Fenster sie empfangen haben; ein hängendes Programm zählt\n"
             "dann nicht mit.\n"
             "  datum   neues Datum der Suite (Nachricht 40000); Monat 1 bis 13, Tag 1 bis 30\n"
             "          (1 bis 5 im Monat 13), ein negatives Jahr liegt vor Hal\n"
             "  region  neue Reiseregion (Nachricht 40001): CODE ist die Reiselandschaft\n"
             "          (unter 100 eine Landschaft, ab 100 eine Stadt), REGIONSKÜRZEL genau\n"
             "          zwei Buchstaben, zum Beispiel GA\n"
             "  gruppe  die Heldengruppe hat sich geändert (Nachricht 40002)\n"
             "Fehlt die Nachrichtentabelle oder ist sie fehlerhaft, oder gibt es keinen\n"
             "privaten Ordner für die Verbindung der Programme, endet der Befehl mit\n"
             "Status 1; falsche Eingaben enden mit Status 2.\n"),
         runSend});
}
