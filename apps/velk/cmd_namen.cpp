// velk namen, velk personen
#include "cli.h"

#include "common/paths.h"
#include "common/settings.h"
#include "names/names.h"
#include "retorte/persongen.h"

namespace {

constexpr int kMaxCount = 100000;

// The name files of folder; nullopt (after a message) when there are none.
std::optional<NameTable> loadNames(const QString& folder, CliContext& ctx)
{
    NameTable table;
    printNotes(loadNameFiles(table, folder).messages(), ctx);
    if (table.lists.isEmpty()) {
        ctx.err << "velk: Im Ordner " << folder << " liegen keine Namensdateien (*.dat)." << '\n';
        return std::nullopt;
    }
    return table;
}

int runNames(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    const bool female = args.removeAll(QStringLiteral("--weiblich")) > 0;
    const bool noble = args.removeAll(QStringLiteral("--adelig")) > 0;
    const bool rtf = args.removeAll(QStringLiteral("--rtf")) > 0;
    const auto count = intOption(args, QStringLiteral("--anzahl"), 1, 0, kMaxCount, ctx);
    if (!count)
        return CliUsage;
    if (args.size() != 1 || args[0].startsWith(u"--"))
        return usageError(ctx, QStringLiteral("Aufruf: velk namen REGION [--weiblich] [--adelig] "
                                              "[--anzahl N] [--rtf]"));

    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    const auto table = loadNames(suitePath(ctx.base, settings.pfade.namen), ctx);
    if (!table)
        return CliFailed;
    const QString& region = args[0];
    if (findRegion(*table, region) < 0) {
        QStringList regions;
        for (const tnamlist& slot : table->lists)
            regions << slot.region;
        return usageError(ctx, QStringLiteral("Die Region \"%1\" gibt es nicht (Groß- und "
                                              "Kleinschreibung zählt). Geladen sind: %2.")
                                   .arg(region, regions.join(QStringLiteral(", "))));
    }
    StyledText lines;
    for (int i = 0; i < *count; ++i)
        lines << plainLine(fullName(*table, ctx.rng, region, !female, noble));
    printStyledText(lines, rtf, ctx);
    return CliOk;
}

const TPersonenGenerator* findType(const QList<TPersonenGenerator>& types, const QString& name)
{
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const TPersonenGenerator& t : types) {
            if (t.typeName.compare(name, cs) == 0)
                return &t;
        }
    }
    return nullptr;
}

int runPersons(const QStringList& arguments, CliContext& ctx)
{
    QStringList args = arguments;
    const bool appearance = args.removeAll(QStringLiteral("--aussehen")) > 0;
    const bool profession = args.removeAll(QStringLiteral("--beruf")) > 0;
    const bool rtf = args.removeAll(QStringLiteral("--rtf")) > 0;
    const auto count = intOption(args, QStringLiteral("--anzahl"), 10, 0, kMaxCount, ctx);
    const auto age =
        count ? intOption(args, QStringLiteral("--alter"), 0, 0, 3, ctx) : std::nullopt;
    const auto gender =
        age ? intOption(args, QStringLiteral("--geschlecht"), 0, 0, 2, ctx) : std::nullopt;
    if (!gender)
        return CliUsage;
    if (args.size() != 1 || args[0].startsWith(u"--"))
        return usageError(ctx, QStringLiteral("Aufruf: velk personen TYP [--anzahl N] [--alter "
                                              "0-3] [--geschlecht 0-2] [--aussehen] [--beruf] "
                                              "[--rtf]"));

    QList<TPersonenGenerator> types;
    printNotes(loadPersonTypes(types, ctx.base).messages(), ctx);
    if (types.isEmpty()) {
        ctx.err << "velk: Im Ordner " << suitePath(ctx.base, QStringLiteral("Daten\\"))
                << " liegen keine Personentypen (*.prs)." << '\n';
        return CliFailed;
    }
    const TPersonenGenerator* type = findType(types, args[0]);
    if (!type) {
        QStringList names;
        for (const TPersonenGenerator& t : types)
            names << t.typeName;
        return usageError(ctx, QStringLiteral("Den Personentyp \"%1\" gibt es nicht. Geladen "
                                              "sind: %2.")
                                   .arg(args[0], names.join(QStringLiteral(", "))));
    }
    // Like Retorte: the names come from the fixed folder "namen" below the base folder.
    NameTable names;
    printNotes(loadNameFiles(names, suitePath(ctx.base, QStringLiteral("namen\\"))).messages(),
               ctx);

    StyledText lines;
    for (int i = 0; i < *count; ++i) {
        const TPerson p =
            generatePerson(*type, names, ctx.rng, *gender, static_cast<AgeMode>(*age));
        lines << renderPerson(*type, p, true, profession, appearance);
    }
    printStyledText(lines, rtf, ctx);
    return CliOk;
}

} // namespace

void registerNameCommands(CliRegistry& registry)
{
    registry.add({
        QStringLiteral("namen"),
        QStringLiteral("namen REGION              erfindet Namen aus den Namenslisten"),
        QStringLiteral(
            "Aufruf: velk namen REGION [--weiblich] [--adelig] [--anzahl N] [--rtf]\n"
            "\n"
            "Erfindet Namen wie der Namensgenerator: Vorname und Nachname nach der Sitte der\n"
            "Region. REGION ist der Name einer Namensdatei ohne \".dat\" aus dem Namensordner\n"
            "der Einstellungen (Vorgabe \"Namen\\\"), mit genau dieser Groß- und\n"
            "Kleinschreibung, zum Beispiel \"Gareth\", \"zwerge\" oder \"thorwal\".\n"
            "\n"
            "  --weiblich   Frauennamen (sonst Männernamen)\n"
            "  --adelig     Adelsnamen, wo die Region welche kennt (almada)\n"
            "  --anzahl N   so viele Namen, einer je Zeile (0 bis 100000, Vorgabe 1)\n"
            "  --rtf        als RTF-Dokument statt als Text\n"
            "\n"
            "Mit --seed ZAHL kommen bei jedem Aufruf dieselben Namen.\n"
            "\n"
            "Beispiel:\n"
            "  velk namen thorwal --weiblich --anzahl 3\n"),
        runNames,
    });
    registry.add({
        QStringLiteral("personen"),
        QStringLiteral("personen TYP              erfindet Personen eines Personentyps"),
        QStringLiteral(
            "Aufruf: velk personen TYP [--anzahl N] [--alter 0-3] [--geschlecht 0-2]\n"
            "                      [--aussehen] [--beruf] [--rtf]\n"
            "\n"
            "Erfindet Meisterpersonen wie Retorte auf der Seite \"Namen / Personen\". TYP ist\n"
            "der Name eines Personentyps \"Daten\\TYP.prs\", zum Beispiel \"Bauer\"; die Namen\n"
            "kommen aus dem Ordner \"Namen\\\".\n"
            "\n"
            "  --anzahl N      so viele Personen (0 bis 100000, Vorgabe 10)\n"
            "  --alter A       0 keine Vorgabe, 1 jünger, 2 mittel, 3 Großeltern (Vorgabe 0)\n"
            "  --geschlecht G  0 zufällig, 1 männlich, 2 weiblich (Vorgabe 0)\n"
            "  --aussehen      Alter, Größe, Statur und Haare beschreiben\n"
            "  --beruf         Charakter, Beruf, Bargeld und Auffälliges nennen\n"
            "  --rtf           als RTF-Dokument statt als Text\n"
            "\n"
            "Mit --seed ZAHL kommen bei jedem Aufruf dieselben Personen.\n"
            "\n"
            "Beispiel:\n"
            "  velk --seed 7 personen Seefahrer --anzahl 2 --aussehen --beruf\n"),
        runPersons,
    });
}
