// velk kraeuter, velk jagd
#include "cli.h"

#include "wildnis/jagd.h"
#include "wildnis/kraut.h"

#include <QDir>

#include <optional>

namespace {

// The arguments both commands share, around the one of each command.
std::vector<CliArg> searchArgs(const CliArg& own)
{
    // Builds the argument list in a fixed order: the region code, then the command's own option,
    // then hours, heroes and the two flags. Both kHerbs and kHunt are built from it, so a change
    // here alters both commands. --stunden gets the bounds 1 and kMaxSearchHours, which match the
    // help's range of 1 to 24. --vorkommen is the only entry without a help text.
    return {
        codeArg().help(u"der Reisegebietscode: unter 100 eine Landschaft 0 bis 26, ab 100 eine "
                       u"Stadt (Stadtnummer mal 100 plus Landschaft)"),
        own,
        intOption(u"--stunden", u"H", 1, kMaxSearchHours)
            .help(u"wie lange gesucht wird, 1 bis 24 Stunden (Vorgabe 1)"),
        textOption(u"--helden", u"NAMEN|alle|keine")
            .missing(u"die Liste der Namen")
            .help(u"die teilnehmenden Helden aus Daten\\gruppe.dat, durch Kommas getrennt; alle "
                  u"(Vorgabe) oder keine"),
        flag(u"--vorkommen"),
        flag(u"--html").help(u"die Zeilen mit ihren Farben als HTML statt als Text"),
    };
}

// What both commands share: the region code, the hours, the heroes and the output form.
struct SearchArguments {
    // The region code exactly as given. Its meaning, a landscape below 100 or a city from 100 up,
    // is left to the search functions.
    int code = 0;
    // Stays 1 when --stunden is absent, through value_or(1) in searchArguments.
    int hours = 1;
    // Filled by readGroup. selectHeroes then sets each hero's selected flag.
    QList<theldinfo> group; // with the heroes who take part selected
    bool occurrence = false;
    bool html = false;
};

// Marks the heroes named in the comma-separated list (or all, or none). False (error printed)
// for a name the group does not hold.
bool selectHeroes(QList<theldinfo>& group, const QString& names, CliContext& ctx)
{
    // Only the whole list is trimmed here, so " alle " still counts as the keyword. Each name
    // below is trimmed again on its own.
    const QString list = names.trimmed();
    // The keywords overwrite every hero's flag: true for "alle" and false for "keine". Whatever
    // readGroup left in the flags is replaced.
    if (list == u"alle" || list == u"keine") {
        for (theldinfo& hero : group)
            hero.selected = list == u"alle";
        return true;
    }
    // In a name list, heroes are only ever set to selected, never cleared. Heroes left unnamed
    // keep the flag readGroup gave them. For example, "Alrik, Gerda" splits into "Alrik" and "
    // Gerda", and the second is trimmed to "Gerda".
    for (const QString& part : list.split(u',')) {
        const QString name = part.trimmed();
        bool known = false;
        // The inner loop does not stop at a match, so every hero with that name in the group is
        // selected, duplicates included.
        for (theldinfo& hero : group) {
            if (hero.name == name) {
                hero.selected = true;
                known = true;
            }
        }
        // Stops at the first unknown name. An empty part, such as the one after the trailing comma
        // in "Alrik,", also counts as unknown unless a hero has an empty name.
        if (!known) {
            usageError(ctx, QStringLiteral("Einen Helden namens \"%1\" gibt es in der Gruppe "
                                           "nicht.")
                                .arg(name));
            return false;
        }
    }
    return true;
}

// The shared arguments with the group read and its heroes selected; nullopt (error printed) for
// a hero the group does not hold.
std::optional<SearchArguments> searchArguments(const CliArgs& args, CliContext& ctx)
{
    SearchArguments result;
    result.occurrence = args.flag(u"--vorkommen");
    result.html = args.flag(u"--html");
    result.hours = args.number(u"--stunden").value_or(1);
    // Dereferenced without a check, so the syntax must make CODE a required argument.
    result.code = *args.number(u"CODE");
    const auto heroes = args.text(u"--helden");

    // Problems in the group file are printed with its native path, but they do not stop the
    // command. It goes on with whatever group readGroup produced.
    for (const QString& note : readGroup(result.group, ctx.base).messages())
        ctx.err << "velk: " << QDir::toNativeSeparators(groupFilePath(ctx.base)) << ": " << note
                << '\n';
    // When --helden is absent, every hero takes part.
    const QString chosen = heroes.value_or(QStringLiteral("alle"));
    // Without heroes nothing is ever recognised or tracked; say why.
    if (result.group.isEmpty() && chosen != u"keine")
        ctx.err << "velk: Die Gruppe ist leer ("
                << QDir::toNativeSeparators(groupFilePath(ctx.base)) << "): niemand sucht mit.\n";
    // An unknown hero is a usage error; the warning about an empty group above is not.
    if (!selectHeroes(result.group, chosen, ctx))
        return std::nullopt;
    return result;
}

// A file the command cannot do without; its faulty lines are told and passed over.
bool reportLoad(const Outcome& load, CliContext& ctx)
{
    // Every message is printed, even when loading succeeds. Only ok() decides whether the caller
    // stops with CliFailed.
    for (const QString& message : load.messages())
        ctx.err << "velk: " << message << Qt::endl;
    return load.ok();
}

// With --html, the lines become one HTML block on kWildResultBackground. Otherwise they go through
// printStyledText.
void print(const StyledText& text, bool html, CliContext& ctx)
{
    if (html)
        ctx.out << StyledTextFormat::toHtml(text, kWildResultBackground) << '\n';
    else
        printStyledText(text, false, ctx);
}

// One unstyled line per name, in the order the list gives them.
void printNames(const QStringList& names, bool html, CliContext& ctx)
{
    StyledText lines;
    for (const QString& name : names)
        lines << plainLine(name);
    print(lines, html, ctx);
}

// "wiese,wald" or "2,5" or "alle" into the catalog's terrain flags.
bool selectTerrains(TKraut& herbs, const QString& list, CliContext& ctx)
{
    const auto& terrains = herbTerrains();
    // "alle" sets every terrain that herbTerrains() lists. The comparison uses the trimmed whole
    // list.
    if (list.trimmed() == u"alle") {
        for (const HerbTerrain& t : terrains)
            herbs.setTerrain(t.number, true);
        return true;
    }
    // Each part is trimmed and lowercased, then matched against a terrain's key or its number
    // written as decimal text. So "Wald, 2" selects wald (5) and wiese (2). Terrains set earlier
    // stay set, and naming one twice does no harm.
    for (const QString& part : list.split(u',')) {
        const QString word = part.trimmed().toLower();
        const auto it = std::find_if(terrains.begin(), terrains.end(), [&](const HerbTerrain& t) {
            return word == t.key || word == QString::number(t.number);
        });
        // The error quotes the part in its original case and lists every terrain as "key
        // (number)".
        if (it == terrains.end()) {
            QStringList known;
            for (const HerbTerrain& t : terrains)
                known << QStringLiteral("%1 (%2)").arg(t.key).arg(t.number);
            usageError(ctx, QStringLiteral("Das Gelände \"%1\" gibt es nicht; erlaubt sind %2 "
                                           "oder alle.")
                                .arg(part.trimmed(), known.join(QStringLiteral(", "))));
            return false;
        }
        herbs.setTerrain(it->number, true);
    }
    return true;
}

// Usage problems (heroes, terrains) return CliUsage before the herb file is read. Only a failed
// load returns CliFailed.
int runHerbs(const CliArgs& args, CliContext& ctx)
{
    const auto search = searchArguments(args, ctx);
    if (!search)
        return CliUsage;
    TKraut herbs;
    if (!selectTerrains(herbs, args.text(u"--gelaende").value_or(QStringLiteral("alle")), ctx))
        return CliUsage;
    if (!reportLoad(herbs.load(ctx.base), ctx))
        return CliFailed;
    // --vorkommen lists the herbs possible for the code and ignores hours and heroes. The search
    // itself uses the hours, the selected group and ctx.rng.
    if (search->occurrence)
        printNames(herbs.occurrenceList(search->code), search->html, ctx);
    else
        print(herbs.search(search->code, search->hours, search->group, ctx.rng), search->html, ctx);
    return CliOk;
}

int runHunt(const CliArgs& args, CliContext& ctx)
{
    // Read before the shared arguments. Anything other than "gut" or "schwierig", including an
    // absent option, gives HuntingGround::Normal.
    const auto groundText = args.text(u"--gebiet");
    const HuntingGround ground = groundText == u"gut"         ? HuntingGround::VeryGood
                                 : groundText == u"schwierig" ? HuntingGround::Difficult
                                                              : HuntingGround::Normal;
    const auto search = searchArguments(args, ctx);
    if (!search)
        return CliUsage;
    TBegegnungen tables;
    if (!reportLoad(tables.load(ctx.base), ctx))
        return CliFailed;
    // As with herbs, --vorkommen ignores hours and heroes and only names the game for the code.
    if (search->occurrence)
        printNames(sortedGameList(tables, search->code), search->html, ctx);
    else
        print(tables.hunt(search->code, search->hours, huntingGroundModifier(ground),
                          huntersOf(search->group), ctx.rng),
              search->html, ctx);
    return CliOk;
}

// Appended to the help of both commands.
const QString kSharedHelp = QStringLiteral(
    "Mit --seed ZAHL wiederholt sich die Ausgabe. Fehlerhafte Zeilen der Datei werden\n"
    "übergangen; die erste wird mit ihrer Zeilennummer auf stderr gemeldet.\n");

// The herb syntax: the shared arguments, with --gelaende as the command's own option.
const std::vector<CliSyntax> kHerbs{
    {u"kraeuter"_qs,
     searchArgs(textOption(u"--gelaende", u"LISTE")
                    .missing(u"die Liste")
                    .help(u"wo gesucht wird, durch Kommas getrennt: wiese (2), steppe (3), "
                          u"waldrand (4), wald (5), gebirge (6), sumpf (7), ufer (8), hoehlen (9) "
                          u"oder alle (Vorgabe)"))}};
// The hunt syntax: the shared arguments, with --gebiet limited to three choices.
const std::vector<CliSyntax> kHunt{
    {u"jagd"_qs,
     searchArgs(choiceOption(u"--gebiet", {u"gut"_qs, u"normal"_qs, u"schwierig"_qs})
                    .about(u"Das Jagdgebiet")
                    .help(u"gut (Probe um 5 erleichtert), normal (Vorgabe) oder schwierig (um 5 "
                          u"erschwert)"))}};

} // namespace

// Each entry gives the name, the usage line, the syntax, the description, the run function and the
// shared help.
void registerWildnisCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("kraeuter"),
         QStringLiteral("kraeuter CODE [--gelaende LISTE]  sucht Kräuter wie Wildnis"), kHerbs,
         QStringLiteral("Die Kräutersuche der Gruppe im Reisegebiet CODE aus Daten\\kraut.dat:\n"
                        "jeder Fund, darunter wer ihn erkannt hat (Probe auf Pflanzenkunde).\n"
                        "Mit --vorkommen die Kräuter, die in Frage kommen, eines je Zeile.\n"),
         runHerbs, kSharedHelp});
    registry.add(
        {QStringLiteral("jagd"),
         QStringLiteral("jagd CODE [--gebiet GEBIET]       jagt wie Wildnis"), kHunt,
         QStringLiteral("Die Jagd der Gruppe im Reisegebiet CODE mit dem Wild aus\n"
                        "Daten\\begegnungen.dat: jede Sichtung, darunter wer die Fährte fand\n"
                        "(Probe auf Fährtensuchen). Mit --vorkommen das Wild der Landschaft,\n"
                        "nach dem Alphabet.\n"),
         runHunt, kSharedHelp});
}
