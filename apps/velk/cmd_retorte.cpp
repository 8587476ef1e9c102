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

// runLibrary supplies the defaults: size 1, quality 1 and magic share 0.
const std::vector<CliSyntax> kLibrary{
    {u"bibliothek"_qs,
     {intOption(u"--groesse", u"0-3", 0, 3)
          .about(u"Die Größe")
          .help(u"0 klein, 1 mittel (Vorgabe), 2 groß, 3 sehr groß"),
      intOption(u"--qualitaet", u"0-2", 0, 2)
          .about(u"Die Qualität")
          .help(u"0 Schund, 1 Gemischt (Vorgabe), 2 Schatz"),
      intOption(u"--magisch", u"0-100", 0, 100)
          .about(u"Der magische Anteil")
          .help(u"Anteil der Zauberbücher unter den wertvollen Büchern in Prozent (Vorgabe 0)"),
      flag(u"--rtf")}}};
// The positional size argument is named by its range "0-3", and runTreasure reads it under that
// exact name, so the two must match. The same holds for "0-2" in kLab.
const std::vector<CliSyntax> kTreasure{
    {u"schatz"_qs, {intArg(u"0-3", u"Die Größe", 0, 3), flag(u"--rtf")}}};
const std::vector<CliSyntax> kLab{
    {u"labor"_qs, {intArg(u"0-2", u"Die Größe", 0, 2), flag(u"--rtf")}}};
const std::vector<CliSyntax> kEncipher{{u"verschluesseln"_qs, {textArg(u"SCHLUESSEL")}}};
const std::vector<CliSyntax> kDecipher{{u"entschluesseln"_qs, {textArg(u"SCHLUESSEL")}}};

// What Retorte reads at start; what is missing is named on stderr.
struct RetorteSetup {
    // Copying is deleted. Each run function builds one setup on the stack and uses its data in
    // place.
    RetorteSetup(const RetorteSetup&) = delete;
    // The data loads in the constructor and its notes print at once. Missing files do not stop
    // construction, so the commands go on with whatever was loaded.
    explicit RetorteSetup(CliContext& ctx)
    {
        printNotes(loadRetorteData(data, ctx.base).messages(), ctx);
    }
    RetorteData data;
};

int runLibrary(const CliArgs& args, CliContext& ctx)
{
    const int size = args.number(u"--groesse").value_or(1);
    const int quality = args.number(u"--qualitaet").value_or(1);
    const int share = args.number(u"--magisch").value_or(0);
    const bool rtf = args.flag(u"--rtf");
    // The options are read first, then the data is loaded. The library is generated from the
    // loaded book sources.
    const RetorteSetup setup(ctx);
    printStyledText(
        bookLines(generateLibrary(setup.data.bookSources(), ctx.rng, size, quality, share)), rtf,
        ctx);
    return CliOk;
}

int runTreasure(const CliArgs& args, CliContext& ctx)
{
    const bool rtf = args.flag(u"--rtf");
    // The size is a declared positional argument, so the optional is dereferenced directly.
    const int size = *args.number(u"0-3");
    const RetorteSetup setup(ctx);
    const TreasureResult treasure =
        generateTreasure(setup.data.items, setup.data.bookSources(), ctx.rng, size);
    // A non-empty error ends the command with CliFailed, and nothing is written to stdout.
    if (!treasure.error.isEmpty()) {
        ctx.err << "velk: " << treasure.error << '\n';
        return CliFailed;
    }
    printStyledText(treasure.lines, rtf, ctx);
    return CliOk;
}

int runLab(const CliArgs& args, CliContext& ctx)
{
    const bool rtf = args.flag(u"--rtf");
    const int size = *args.number(u"0-2");
    const RetorteSetup setup(ctx);
    printStyledText(generateLab(setup.data.items, setup.data.bookSources(), ctx.rng, size), rtf,
                    ctx);
    return CliOk;
}

int runCipher(const CliArgs& args, CliContext& ctx, bool encipher)
{
    // Any key text that fromKeyText rejects becomes a usage error. The message spells out the rule
    // the help text gives.
    const auto key = SubstitutionKey::fromKeyText(*args.text(u"SCHLUESSEL"));
    if (!key)
        return usageError(ctx, QStringLiteral("Der Schlüssel muss aus 52 Buchstaben bestehen: "
                                              "jeder von a bis z und von A bis Z genau einmal."));
    QFile in;
    // The input is read in full before anything is written, so output appears only after the input
    // ends.
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        ctx.err << "velk: Die Standardeingabe kann nicht gelesen werden.\n";
        return CliFailed;
    }
    const QString text = QString::fromUtf8(in.readAll());
    // No newline is added, so the output keeps the input's final newline or its absence.
    ctx.out << (encipher ? key->encipher(text) : key->decipher(text));
    return CliOk;
}

// kSizeHelp is shared as the closing text of bibliothek and as the tail of the schatz and labor
// descriptions.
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
         kLibrary,
         QStringLiteral("Erfindet eine Bibliothek wie der Reiter \"Bibliothek\" von Retorte und\n"
                        "gibt jedes Buch als Titel und darunter seinen Text aus.\n"),
         runLibrary, kSizeHelp});
    registry.add(
        {QStringLiteral("schatz"),
         QStringLiteral("schatz GROESSE                   erfindet einen Schatz"), kTreasure,
         QStringLiteral("Erfindet einen Schatz wie der Reiter \"Schatz\" von Retorte: Münzen,\n"
                        "Wertgegenstände aus dem Gegenstandskatalog, Bücher und magische\n"
                        "Gegenstände. Die Größe: 0 \"13. Gehalt\", 1 \"netter Schatz\",\n"
                        "2 \"Goldgier gelungen\", 3 \"Drachenhort\".\n"
                        "Ist der Preis eines geprüften Gegenstands keine Zahl, endet der Befehl\n"
                        "mit einer Meldung und Status 1.\n"
                        "\n") +
             kSizeHelp,
         runTreasure});
    registry.add({QStringLiteral("labor"),
                  QStringLiteral("labor GROESSE                    erfindet ein Alchimielabor"),
                  kLab,
                  QStringLiteral(
                      "Erfindet ein Alchimielabor wie der Reiter \"Alchimielabor\" von Retorte:\n"
                      "Gerät, Kräuter, Instrumente, Elixiere, Rezepte und Zauberbücher aus den\n"
                      "Kategorien des Gegenstandskatalogs. Die Größe: 0 klein, 1 mittel, 2 groß.\n"
                      "\n") +
                      kSizeHelp,
                  runLab});
    // keyHelp is shared by verschluesseln and entschluesseln.
    const QString keyHelp = QStringLiteral(
        "SCHLUESSEL sind die 52 Geheimbuchstaben für a bis z und dann A bis Z, jeder\n"
        "Buchstabe genau einmal; abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
        "lässt den Text unverändert. Der Text kommt von der Standardeingabe (UTF-8);\n"
        "Umlaute, ß, Ziffern, Satzzeichen und Zeilenumbrüche bleiben, wie sie sind.\n");
    // The two lambdas differ only in the direction flag they pass to runCipher.
    registry.add(
        {QStringLiteral("verschluesseln"),
         QStringLiteral("verschluesseln SCHLUESSEL        verschlüsselt die "
                        "Standardeingabe"),
         kEncipher,
         QStringLiteral("Ersetzt jeden Buchstaben durch seinen Geheimbuchstaben.\n") + keyHelp,
         [](const CliArgs& args, CliContext& ctx) { return runCipher(args, ctx, true); }});
    registry.add(
        {QStringLiteral("entschluesseln"),
         QStringLiteral("entschluesseln SCHLUESSEL        entschlüsselt die "
                        "Standardeingabe"),
         kDecipher,
         QStringLiteral("Ersetzt jeden Geheimbuchstaben durch seinen Klartextbuchstaben.\n") +
             keyHelp,
         [](const CliArgs& args, CliContext& ctx) { return runCipher(args, ctx, false); }});
}
