// velk bibliothek, velk schatz, velk labor, velk verschluesseln, velk entschluesseln
#include "cli.h"

#include "common/styledtext.h"
#include "retorte/cipher.h"
#include "retorte/labgen.h"
#include "retorte/retortedata.h"
#include "retorte/treasuregen.h"

#include <QFile>

#include <optional>

namespace {

// An integer from min to max, or a German error.
std::optional<int> rangeArgument(const QString& text, const QString& what, int min, int max,
                                 CliContext& ctx)
{
    const auto value = intArgument(text, what, ctx);
    if (value && (*value < min || *value > max)) {
        usageError(
            ctx, QStringLiteral("%1 muss zwischen %2 und %3 liegen.").arg(what).arg(min).arg(max));
        return std::nullopt;
    }
    return value;
}

// "--name VALUE" in min..max, or the default when absent; nullopt after an error.
std::optional<int> rangeOption(QStringList& args, const QString& name, const QString& what, int min,
                               int max, int fallback, CliContext& ctx)
{
    bool missing = false;
    const auto text = takeOption(args, name, &missing);
    if (missing) {
        usageError(ctx, QStringLiteral("Nach %1 fehlt die Zahl.").arg(name));
        return std::nullopt;
    }
    return text ? rangeArgument(*text, what, min, max, ctx) : fallback;
}

// What Retorte reads at start; what is missing is named on stderr.
struct RetorteSetup {
    RetorteSetup(const RetorteSetup&) = delete;
    explicit RetorteSetup(CliContext& ctx)
    {
        printNotes(loadRetorteData(data, ctx.base).messages(), ctx);
    }
    RetorteData data;
};

int runLibrary(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    const auto size =
        rangeOption(args, QStringLiteral("--groesse"), QStringLiteral("Die Größe"), 0, 3, 1, ctx);
    if (!size)
        return CliUsage;
    const auto quality = rangeOption(args, QStringLiteral("--qualitaet"),
                                     QStringLiteral("Die Qualität"), 0, 2, 1, ctx);
    if (!quality)
        return CliUsage;
    const auto share = rangeOption(args, QStringLiteral("--magisch"),
                                   QStringLiteral("Der magische Anteil"), 0, 100, 0, ctx);
    if (!share)
        return CliUsage;
    const bool rtf = args.removeAll(QStringLiteral("--rtf")) > 0;
    if (!args.isEmpty())
        return usageError(ctx, QStringLiteral("Aufruf: velk bibliothek [--groesse 0-3] "
                                              "[--qualitaet 0-2] [--magisch 0-100] [--rtf]"));
    const RetorteSetup setup(ctx);
    printStyledText(
        bookLines(generateLibrary(setup.data.bookSources(), ctx.rng, *size, *quality, *share)), rtf,
        ctx);
    return CliOk;
}

// The one size argument of "schatz" and "labor".
std::optional<int> sizeArgument(const QStringList& args, int max, const QString& usage,
                                CliContext& ctx)
{
    if (args.size() != 1) {
        usageError(ctx, usage);
        return std::nullopt;
    }
    return rangeArgument(args.first(), QStringLiteral("Die Größe"), 0, max, ctx);
}

int runTreasure(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    const bool rtf = args.removeAll(QStringLiteral("--rtf")) > 0;
    const auto size = sizeArgument(args, 3, QStringLiteral("Aufruf: velk schatz 0-3 [--rtf]"), ctx);
    if (!size)
        return CliUsage;
    const RetorteSetup setup(ctx);
    const TreasureResult treasure =
        generateTreasure(setup.data.items, setup.data.bookSources(), ctx.rng, *size);
    if (!treasure.error.isEmpty()) {
        ctx.err << "velk: " << treasure.error << '\n';
        return CliFailed;
    }
    printStyledText(treasure.lines, rtf, ctx);
    return CliOk;
}

int runLab(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    const bool rtf = args.removeAll(QStringLiteral("--rtf")) > 0;
    const auto size = sizeArgument(args, 2, QStringLiteral("Aufruf: velk labor 0-2 [--rtf]"), ctx);
    if (!size)
        return CliUsage;
    const RetorteSetup setup(ctx);
    printStyledText(generateLab(setup.data.items, setup.data.bookSources(), ctx.rng, *size), rtf,
                    ctx);
    return CliOk;
}

int runCipher(const QStringList& args, CliContext& ctx, bool encipher)
{
    const QString usage = encipher ? QStringLiteral("Aufruf: velk verschluesseln SCHLUESSEL")
                                   : QStringLiteral("Aufruf: velk entschluesseln SCHLUESSEL");
    if (args.size() != 1)
        return usageError(ctx, usage);
    const auto key = SubstitutionKey::fromKeyText(args.first());
    if (!key)
        return usageError(ctx, QStringLiteral("Der Schlüssel muss aus 52 Buchstaben bestehen: "
                                              "jeder von a bis z und von A bis Z genau einmal."));
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        ctx.err << "velk: Die Standardeingabe kann nicht gelesen werden.\n";
        return CliFailed;
    }
    const QString text = QString::fromUtf8(in.readAll());
    ctx.out << (encipher ? key->encipher(text) : key->decipher(text));
    return CliOk;
}

const QString kSizeHelp = QStringLiteral(
    "Die Daten kommen aus dem Basisordner: Daten\\zauber.dat, Daten\\talente.dat,\n"
    "Daten\\städte.dat, Daten\\Gegenstände_lokal.dat (nur die Wertgegenstände und\n"
    "Kategorien werden gelesen, nichts wird geschrieben) und die Namenslisten in\n"
    "Namen\\. Was fehlt, wird als Hinweis auf stderr genannt. Mit --rtf ist die Ausgabe\n"
    "ein RTF-Dokument, mit --seed bei jedem Aufruf gleich.\n");

} // namespace

void registerRetorteCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("bibliothek"),
         QStringLiteral("bibliothek [--groesse 0-3] ...   erfindet die Bücher einer Bibliothek"),
         QStringLiteral("Aufruf: velk bibliothek [--groesse 0-3] [--qualitaet 0-2] "
                        "[--magisch 0-100] [--rtf]\n"
                        "\n"
                        "Erfindet eine Bibliothek wie der Reiter \"Bibliothek\" von Retorte und\n"
                        "gibt jedes Buch als Titel und darunter seinen Text aus.\n"
                        "  --groesse    0 klein, 1 mittel (Vorgabe), 2 groß, 3 sehr groß\n"
                        "  --qualitaet  0 Schund, 1 Gemischt (Vorgabe), 2 Schatz\n"
                        "  --magisch    Anteil der Zauberbücher unter den wertvollen Büchern in\n"
                        "               Prozent (Vorgabe 0)\n"
                        "\n") +
             kSizeHelp,
         runLibrary});
    registry.add(
        {QStringLiteral("schatz"),
         QStringLiteral("schatz GROESSE                   erfindet einen Schatz"),
         QStringLiteral("Aufruf: velk schatz GROESSE [--rtf]\n"
                        "\n"
                        "Erfindet einen Schatz wie der Reiter \"Schatz\" von Retorte: Münzen,\n"
                        "Wertgegenstände aus dem Gegenstandskatalog, Bücher und magische\n"
                        "Gegenstände. GROESSE: 0 \"13. Gehalt\", 1 \"netter Schatz\",\n"
                        "2 \"Goldgier gelungen\", 3 \"Drachenhort\".\n"
                        "Ist der Preis eines geprüften Gegenstands keine Zahl, endet der Befehl\n"
                        "mit einer Meldung und Status 1.\n"
                        "\n") +
             kSizeHelp,
         runTreasure});
    registry.add(
        {QStringLiteral("labor"),
         QStringLiteral("labor GROESSE                    erfindet ein Alchimielabor"),
         QStringLiteral("Aufruf: velk labor GROESSE [--rtf]\n"
                        "\n"
                        "Erfindet ein Alchimielabor wie der Reiter \"Alchimielabor\" von Retorte:\n"
                        "Gerät, Kräuter, Instrumente, Elixiere, Rezepte und Zauberbücher aus den\n"
                        "Kategorien des Gegenstandskatalogs. GROESSE: 0 klein, 1 mittel, 2 groß.\n"
                        "\n") +
             kSizeHelp,
         runLab});
    const QString keyHelp = QStringLiteral(
        "SCHLUESSEL sind die 52 Geheimbuchstaben für a bis z und dann A bis Z, jeder\n"
        "Buchstabe genau einmal; abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
        "lässt den Text unverändert. Der Text kommt von der Standardeingabe (UTF-8);\n"
        "Umlaute, ß, Ziffern, Satzzeichen und Zeilenumbrüche bleiben, wie sie sind.\n");
    registry.add(
        {QStringLiteral("verschluesseln"),
         QStringLiteral("verschluesseln SCHLUESSEL        verschlüsselt die "
                        "Standardeingabe"),
         QStringLiteral("Aufruf: velk verschluesseln SCHLUESSEL\n\n"
                        "Ersetzt jeden Buchstaben durch seinen Geheimbuchstaben.\n") +
             keyHelp,
         [](const QStringList& args, CliContext& ctx) { return runCipher(args, ctx, true); }});
    registry.add(
        {QStringLiteral("entschluesseln"),
         QStringLiteral("entschluesseln SCHLUESSEL        entschlüsselt die "
                        "Standardeingabe"),
         QStringLiteral("Aufruf: velk entschluesseln SCHLUESSEL\n\n"
                        "Ersetzt jeden Geheimbuchstaben durch seinen Klartextbuchstaben.\n") +
             keyHelp,
         [](const QStringList& args, CliContext& ctx) { return runCipher(args, ctx, false); }});
}
