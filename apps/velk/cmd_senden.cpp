// velk senden datum|region|gruppe
#include "cli.h"

#include "common/messageroutes.h"
#include "suite/suitemessages.h"

#include <optional>

namespace {

const QString kUsage =
    QStringLiteral("Aufruf: velk senden datum TAG MONAT JAHR | region CODE REGIONSKÜRZEL | gruppe");

std::optional<SuiteMessage> dateMessage(const QStringList& args, CliContext& ctx)
{
    const auto date =
        dateArguments(args, QStringLiteral("Aufruf: velk senden datum TAG MONAT JAHR"), ctx);
    if (!date)
        return std::nullopt;
    return SuiteMessage{WM_SUITE_DATE, dateMessageParameter(*date), date->year};
}

// A letter with a one-byte code, as the settings file holds the region code.
bool isRegionLetter(QChar c)
{
    return c.isLetter() && c.unicode() < 256;
}

std::optional<SuiteMessage> regionMessage(const QStringList& args, CliContext& ctx)
{
    if (args.size() != 2) {
        usageError(ctx, QStringLiteral("Aufruf: velk senden region CODE REGIONSKÜRZEL"));
        return std::nullopt;
    }
    const auto code = intArgument(args[0], QStringLiteral("Der Code"), ctx);
    if (!code)
        return std::nullopt;
    const QString region = args[1];
    if (region.size() != 2 || !isRegionLetter(region[0]) || !isRegionLetter(region[1])) {
        usageError(ctx, QStringLiteral("Das Regionskürzel „%1“ besteht nicht aus genau zwei "
                                       "Buchstaben.")
                            .arg(region));
        return std::nullopt;
    }
    return SuiteMessage{WM_SUITE_REGION, *code, regionMessageParameter(region)};
}

int runSend(const QStringList& arguments, CliContext& ctx)
{
    if (arguments.isEmpty())
        return usageError(ctx, kUsage);
    const QString kind = arguments.first();
    const QStringList args = arguments.mid(1);
    std::optional<SuiteMessage> message;
    if (kind == u"datum") {
        message = dateMessage(args, ctx);
    } else if (kind == u"region") {
        message = regionMessage(args, ctx);
    } else if (kind == u"gruppe") {
        if (!args.isEmpty())
            return usageError(ctx, QStringLiteral("Aufruf: velk senden gruppe"));
        message = SuiteMessage{WM_SUITE_GROUP, 0, 0};
    } else {
        return usageError(ctx, QStringLiteral("Unbekannte Nachricht „%1“. %2").arg(kind, kUsage));
    }
    if (!message)
        return CliUsage;

    const MessageRoutesResult table = loadMessageRoutes(ctx.base);
    if (!table.ok()) {
        ctx.err << "velk: " << table.error << Qt::endl;
        return CliFailed;
    }
    if (const QString error = suiteRuntimeFolderError(); !error.isEmpty()) {
        ctx.err << "velk: " << error << Qt::endl;
        return CliFailed;
    }
    const int received =
        sendSuiteMessageAndWait(table.routes, message->number, message->first, message->second);
    ctx.out << "Empfangen von " << received << (received == 1 ? " Fenster." : " Fenstern.") << '\n';
    return CliOk;
}

} // namespace

void registerSendCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("senden"),
         QStringLiteral("senden datum|region|gruppe ...   schickt eine Nachricht an die "
                        "laufenden Programme"),
         QStringLiteral(
             "Aufruf: velk senden datum TAG MONAT JAHR\n"
             "       velk senden region CODE REGIONSKÜRZEL\n"
             "       velk senden gruppe\n"
             "\n"
             "Schickt eine Nachricht der Suite an jedes laufende Fenster, das die\n"
             "Nachrichtentabelle Daten\\komm.nr des Basisordners dafür nennt, wartet, bis\n"
             "jedes sie verarbeitet hat, und meldet, wie viele Fenster sie empfangen haben.\n"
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
