// velk namen, velk personen
#include "cli.h"

#include "common/paths.h"
#include "common/settings.h"
#include "names/nameexpert.h"
#include "names/names.h"
#include "retorte/persongen.h"

namespace {

// kMaxCount caps --anzahl for both namen and personen. The option parser rejects larger values, so
// each generation loop below runs at most 100000 times.
constexpr int kMaxCount = 100000;

// runNames tells the forms apart with isForm(kNames[0]), so "namen experte" must stay first. Both
// forms declare --weiblich and --adelig because the run functions read them by name whichever form
// was given.
const std::vector<CliSyntax> kNames{
    {u"namen experte"_qs,
     {textArg(u"REGION"), flag(u"--weiblich").help(u"Frauennamen (sonst Männernamen)"),
      flag(u"--adelig").help(u"\"Adelig\" angekreuzt (nur almada)"),
      flag(u"--listen").help(u"die Listen des Dialogs zeigen statt einen Namen"),
      textOption(u"--vorname", u"V").help(u"gewählter Vorname"),
      textOption(u"--beiname", u"B").help(u"gewählter Beiname (nur almada)"),
      textOption(u"--nachname", u"N").help(u"gewählter Nachname"),
      flag(u"--zufall").help(u"\"Zufallsgenerierung\" statt der Wahl")}},
    {u"namen"_qs,
     {textArg(u"REGION"), flag(u"--weiblich").help(u"Frauennamen (sonst Männernamen)"),
      flag(u"--adelig").help(u"Adelsnamen, wo die Region welche kennt (almada)"),
      intOption(u"--anzahl", u"N", 0, kMaxCount)
          .help(u"so viele Namen, einer je Zeile (0 bis 100000, Vorgabe 1)"),
      flag(u"--rtf").help(u"als RTF-Dokument statt als Text")}}};
// runPersons casts --alter straight to AgeMode. It relies on the 0-3 range declared here and does
// no check of its own.
const std::vector<CliSyntax> kPersons{
    {u"personen"_qs,
     {textArg(u"TYP"),
      intOption(u"--anzahl", u"N", 0, kMaxCount)
          .help(u"so viele Personen (0 bis 100000, Vorgabe 10)"),
      intOption(u"--alter", u"0-3", 0, 3)
          .help(u"0 keine Vorgabe, 1 jünger, 2 mittel, 3 Großeltern (Vorgabe 0)"),
      intOption(u"--geschlecht", u"0-2", 0, 2)
          .help(u"0 zufällig, 1 männlich, 2 weiblich (Vorgabe 0)"),
      flag(u"--aussehen").help(u"Alter, Größe, Statur und Haare beschreiben"),
      flag(u"--beruf").help(u"Charakter, Beruf, Bargeld und Auffälliges nennen"),
      flag(u"--rtf").help(u"als RTF-Dokument statt als Text")}}};

// The name files of folder; nullopt (after a message) when there are none.
std::optional<NameTable> loadNames(const QString& folder, CliContext& ctx)
{
    NameTable table;
    // The loading notes are printed before the emptiness check, so they appear whether or not any
    // list loaded.
    printNotes(loadNameFiles(table, folder).messages(), ctx);
    // Only a table with no lists at all counts as a failure. The caller turns the nullopt into
    // CliFailed.
    if (table.lists.isEmpty()) {
        ctx.err << "velk: Im Ordner " << folder << " liegen keine Namensdateien (*.dat)." << '\n';
        return std::nullopt;
    }
    return table;
}

// The name expert: its lists for a region, or the name it composes or generates.
int runNameExpert(const CliArgs& args, CliContext& ctx, const NameTable& table)
{
    // REGION is a positional argument of both forms, so the optional is dereferenced directly.
    // runNames has already confirmed that the region exists.
    const QString region = *args.text(u"REGION");
    const bool male = !args.flag(u"--weiblich");
    const NameExpertLists lists = nameExpertLists(table, region, male, args.flag(u"--adelig"));
    // noble takes effect only where the region's lists report by-names. For other regions --adelig
    // changes nothing when a name is generated at random.
    const bool noble = lists.hasByNames && args.flag(u"--adelig");
    // --zufall wins over --listen and over any chosen names, because it returns before either is
    // looked at.
    if (args.flag(u"--zufall")) {
        ctx.out << fullName(table, ctx.rng, region, male, noble) << '\n';
        return CliOk;
    }
    if (args.flag(u"--listen")) {
        // A region whose names are built specially offers nothing to pick. The notice ends with
        // CliOk, not an error status.
        if (!lists.pickable) {
            ctx.out << "Namen aus dieser Region werden speziell erstellt und können deshalb "
                       "nicht ausgewählt werden"
                    << '\n';
            return CliOk;
        }
        // Prints a heading line, then one line per entry.
        const auto section = [&ctx](const char* title, const QStringList& entries) {
            ctx.out << title << '\n';
            for (const QString& e : entries)
                ctx.out << e << '\n';
        };
        section("Vornamen:", lists.firstNames);
        section("Nachnamen:", lists.surnames);
        // The Beinamen section appears only when the region has by-names, so other regions show
        // two sections.
        if (lists.hasByNames)
            section("Beinamen:", lists.byNames);
        return CliOk;
    }
    // A choice the dialog's lists do not hold cannot be made there.
    const auto chosen = [&](QStringView option, const QStringList& offered,
                            const char* what) -> std::optional<QString> {
        // Without the option the value is an empty string, which passes the check.
        // composeExpertName then receives an empty part for it.
        const QString value = args.text(option).value_or(QString());
        // QStringList::contains compares case-sensitively here, so "thorwal" does not match an
        // entry "Thorwal".
        if (value.isEmpty() || offered.contains(value))
            return value;
        usageError(ctx, QStringLiteral("%1 \"%2\" steht nicht in der Liste der Region.")
                            .arg(QString::fromLatin1(what), value));
        return std::nullopt;
    };
    // The checks run in the order Vorname, Beiname, Nachname and stop at the first value not
    // offered, so at most one error is reported.
    const auto first = chosen(u"--vorname", lists.firstNames, "Der Vorname");
    if (!first)
        return CliUsage;
    const auto byName = chosen(u"--beiname", lists.byNames, "Der Beiname");
    if (!byName)
        return CliUsage;
    const auto surname = chosen(u"--nachname", lists.surnames, "Der Nachname");
    if (!surname)
        return CliUsage;
    ctx.out << composeExpertName(*first, *byName, *surname) << '\n';
    return CliOk;
}

int runNames(const CliArgs& args, CliContext& ctx)
{
    // The name folder comes from the settings (pfade.namen, relative to the base folder).
    // runPersons instead uses the fixed folder "namen\\".
    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    const auto table = loadNames(suitePath(ctx.base, settings.pfade.namen), ctx);
    if (!table)
        return CliFailed;
    const QString region = *args.text(u"REGION");
    // A negative index means the region is unknown. The message lists every loaded region so the
    // user can see the exact spelling, because the error text states that case matters.
    if (findRegion(*table, region) < 0) {
        QStringList regions;
        for (const tnamlist& slot : table->lists)
            regions << slot.region;
        return usageError(ctx, QStringLiteral("Die Region \"%1\" gibt es nicht (Groß- und "
                                              "Kleinschreibung zählt). Geladen sind: %2.")
                                   .arg(region, regions.join(QStringLiteral(", "))));
    }
    if (args.isForm(kNames[0]))
        return runNameExpert(args, ctx, *table);
    const bool female = args.flag(u"--weiblich");
    const bool noble = args.flag(u"--adelig");
    const bool rtf = args.flag(u"--rtf");
    // --anzahl defaults to 1. With 0 the loop adds nothing and printStyledText receives an empty
    // text.
    const int count = args.number(u"--anzahl").value_or(1);
    StyledText lines;
    // Each name draws from ctx.rng in turn, so a fixed --seed repeats the whole sequence.
    for (int i = 0; i < count; ++i)
        lines << plainLine(fullName(*table, ctx.rng, region, !female, noble));
    printStyledText(lines, rtf, ctx);
    return CliOk;
}

// The search makes two passes. An exact match anywhere wins; only when none exists is the first
// case-insensitive match in load order taken. Example: with types "bauer" and "Bauer", the name
// "Bauer" returns "Bauer" and "BAUER" returns "bauer". The pointer points into types and is valid
// only while that list is unchanged.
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

int runPersons(const CliArgs& args, CliContext& ctx)
{
    const bool appearance = args.flag(u"--aussehen");
    const bool profession = args.flag(u"--beruf");
    const bool rtf = args.flag(u"--rtf");
    // Defaults: 10 persons, age mode 0 and gender 0, which the help texts call no preset and
    // random.
    const int count = args.number(u"--anzahl").value_or(10);
    const int age = args.number(u"--alter").value_or(0);
    const int gender = args.number(u"--geschlecht").value_or(0);
    const QString typeName = *args.text(u"TYP");
    QList<TPersonenGenerator> types;
    // The notes are printed before the emptiness check. Only an empty list of types ends the
    // command.
    printNotes(loadPersonTypes(types, ctx.base).messages(), ctx);
    if (types.isEmpty()) {
        ctx.err << "velk: Im Ordner " << suitePath(ctx.base, QStringLiteral("Daten\\"))
                << " liegen keine Personentypen (*.prs)." << '\n';
        return CliFailed;
    }
    const TPersonenGenerator* type = findType(types, typeName);
    if (!type) {
        QStringList names;
        for (const TPersonenGenerator& t : types)
            names << t.typeName;
        return usageError(ctx, QStringLiteral("Den Personentyp \"%1\" gibt es nicht. Geladen "
                                              "sind: %2.")
                                   .arg(typeName, names.join(QStringLiteral(", "))));
    }
    // Like Retorte: the names come from the fixed folder "namen" below the base folder.
    NameTable names;
    // Problems with the name files are only reported. Persons are generated even when names stays
    // empty.
    printNotes(loadNameFiles(names, suitePath(ctx.base, QStringLiteral("namen\\"))).messages(),
               ctx);

    StyledText lines;
    for (int i = 0; i < count; ++i) {
        // gender is passed as given (0 to 2). age is cast without a check because the syntax
        // limits it to 0 to 3.
        const TPerson p = generatePerson(*type, names, ctx.rng, gender, static_cast<AgeMode>(age));
        lines << renderPerson(*type, p, true, profession, appearance);
    }
    printStyledText(lines, rtf, ctx);
    return CliOk;
}

} // namespace

// Both namen forms share one registry entry and one run function, runNames. personen is a separate
// entry.
void registerNameCommands(CliRegistry& registry)
{
    registry.add({
        QStringLiteral("namen"),
        QStringLiteral("namen [experte] REGION    erfindet Namen aus den Namenslisten"),
        kNames,
        QStringLiteral(
            "Erfindet Namen wie der Namensgenerator: Vorname und Nachname nach der Sitte der\n"
            "Region. REGION ist der Name einer Namensdatei ohne \".dat\" aus dem Namensordner\n"
            "der Einstellungen (Vorgabe \"Namen\\\"), mit genau dieser Groß- und\n"
            "Kleinschreibung, zum Beispiel \"Gareth\", \"zwerge\" oder \"thorwal\".\n"
            "\n"
            "namen experte arbeitet wie der Namensexperte von Wiege: --listen zeigt die\n"
            "Listen des Dialogs (Vornamen, Nachnamen, Beinamen), sonst wird der Name aus\n"
            "--vorname, --beiname und --nachname zusammengesetzt oder mit --zufall erzeugt.\n"),
        runNames,
        QStringLiteral("Mit --seed ZAHL kommen bei jedem Aufruf dieselben Namen.\n"
                       "\n"
                       "Beispiel:\n"
                       "  velk namen thorwal --weiblich --anzahl 3\n"),
    });
    registry.add({
        QStringLiteral("personen"),
        QStringLiteral("personen TYP              erfindet Personen eines Personentyps"),
        kPersons,
        QStringLiteral(
            "Erfindet Meisterpersonen wie Retorte auf der Seite \"Namen / Personen\". TYP ist\n"
            "der Name eines Personentyps \"Daten\\TYP.prs\", zum Beispiel \"Bauer\"; die Namen\n"
            "kommen aus dem Ordner \"Namen\\\".\n"),
        runPersons,
        QStringLiteral("Mit --seed ZAHL kommen bei jedem Aufruf dieselben Personen.\n"
                       "\n"
                       "Beispiel:\n"
                       "  velk --seed 7 personen Seefahrer --anzahl 2 --aussehen --beruf\n"),
    });
}
