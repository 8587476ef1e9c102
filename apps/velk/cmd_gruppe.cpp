// velk gruppe, velk gruppe import, velk probe
#include "cli.h"

#include "gruppe/heroimport.h"
#include "gruppe/talentcheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Registers the group commands: gruppe lists the heroes of the base folder's group file as text or
// JSON, gruppe import appends a hero read from a hero file, and probe rolls a talent check for one
// or all heroes. Every runner starts from readGroup; a read error stops with CliFailed, while read
// notes are printed and the listing or roll goes on. The exception is import, which refuses to
// rewrite a group whose read produced notes. Both gruppe forms share one command, and runGroup
// picks the runner by the parsed form, tested against kImportForm. Heroes are looked up by name
// with lastHeroNamed, so among equal names the last one counts.
const std::vector<CliSyntax> kGroupForms{
    {u"gruppe"_qs, {flag(u"--json")}},
    {u"gruppe import"_qs, {textArg(u"DATEI.h42"), flag(u"--ueberschreiben")}},
};
// A reference to the second form; it stays valid only while kGroupForms is never resized, and it
// is initialised after the vector because both are defined in this order in one file.
const CliSyntax& kImportForm = kGroupForms[1];
// Both options are optional; runProbe treats a missing --erschwernis as 0.
const std::vector<CliSyntax> kProbe{
    {u"probe"_qs,
     {textArg(u"TALENT"), textOption(u"--held", u"NAME").missing(u"der Name"),
      intOption(u"--erschwernis", u"M").about(u"Die Erschwernis")}}};

// Native separators make the path in messages look like the platform's own, for example
// backslashes on Windows.
QString groupFileName(const CliContext& ctx)
{
    return QDir::toNativeSeparators(groupFilePath(ctx.base));
}

QJsonObject heroToJson(const theldinfo& hero)
{
    // QJsonObject keeps its keys sorted, so attributes come out in alphabetical order of their
    // codes; the talents go into an array of text/value pairs to keep their index order.
    QJsonObject attributes;
    for (int i = 0; i < kGroupAttributeCount; ++i)
        attributes.insert(attributeCodes()[std::size_t(i)], hero.attributes[std::size_t(i)]);
    QJsonArray talents;
    for (int i = 0; i < kCheckTalentCount; ++i)
        talents.append(QJsonObject{{QStringLiteral("text"), checkTalents()[std::size_t(i)]},
                                   {QStringLiteral("value"), hero.talents[std::size_t(i)]}});
    return {{QStringLiteral("name"), hero.name},
            {QStringLiteral("attributes"), attributes},
            {QStringLiteral("talents"), talents}};
}

void printHero(QTextStream& out, const theldinfo& hero)
{
    // Output: "Name: …", then "Eigenschaften: " with code and value pairs joined by ", ", then
    // "Talente:" and one talent per line, indented by two spaces.
    out << "Name: " << hero.name << '\n';
    QStringList attributes;
    for (int i = 0; i < kGroupAttributeCount; ++i)
        attributes << attributeCodes()[std::size_t(i)] + u' ' +
                          QString::number(hero.attributes[std::size_t(i)]);
    out << "Eigenschaften: " << attributes.join(QStringLiteral(", ")) << "\nTalente:\n";
    for (int i = 0; i < kCheckTalentCount; ++i)
        out << "  " << checkTalents()[std::size_t(i)] << ": " << hero.talents[std::size_t(i)]
            << '\n';
}

int showGroup(const CliArgs& args, CliContext& ctx)
{
    const bool json = args.flag(u"--json");
    QList<theldinfo> group;
    const Outcome read = readGroup(group, ctx.base);
    if (!read) {
        ctx.err << "velk: " << read.error().message() << '\n';
        return CliFailed;
    }
    // Notes do not stop the listing; each is printed with the group file's path.
    for (const QString& note : read.messages())
        ctx.err << "velk: " << groupFileName(ctx) << ": " << note << '\n';
    // The JSON branch returns before the empty check, so an empty group prints an object with an
    // empty heroes array instead of the text message.
    if (json) {
        QJsonArray heroes;
        for (const theldinfo& hero : group)
            heroes.append(heroToJson(hero));
        ctx.out << QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("heroes"), heroes}}).toJson());
        return CliOk;
    }
    if (group.isEmpty())
        ctx.out << "Die Gruppe ist leer.\n";
    // A blank line separates heroes, with none before the first or after the last.
    for (qsizetype i = 0; i < group.size(); ++i) {
        if (i > 0)
            ctx.out << '\n';
        printHero(ctx.out, group[i]);
    }
    return CliOk;
}

int importHero(const CliArgs& args, CliContext& ctx)
{
    const bool overwrite = args.flag(u"--ueberschreiben");
    const QString path = *args.text(u"DATEI.h42");

    QList<theldinfo> group;
    // The whole group is read first because the file is rewritten from this list.
    const Outcome read = readGroup(group, ctx.base);
    if (!read) {
        ctx.err << "velk: " << read.error().message()
                << "\nvelk: Die Gruppendatei wird nicht überschrieben.\n";
        return CliFailed;
    }
    // Writing a cut group would drop the heroes the file holds beyond what was read.
    if (read.hasNotes()) {
        ctx.err << "velk: " << groupFileName(ctx) << ": " << read.messages().join(u'\n')
                << "\nvelk: Die Gruppendatei wird nicht überschrieben; bitte erst in "
                   "VelkGruppe prüfen und speichern.\n";
        return CliFailed;
    }
    theldinfo hero;
    // The hero is read before the name check because the name comes from the file.
    const Outcome imported = importHeroFile(hero, path);
    if (!imported.ok()) {
        ctx.err << "velk: " << imported.error().message() << '\n';
        return CliFailed;
    }
    // The index of the last hero with the same name, or a negative value; without --ueberschreiben
    // a match is a usage error.
    const int existing = lastHeroNamed(group, hero.name);
    if (existing >= 0 && !overwrite)
        return usageError(ctx, QStringLiteral("Einen Helden namens \"%1\" gibt es bereits in der "
                                              "Gruppe; --ueberschreiben ersetzt ihn.")
                                   .arg(hero.name));
    // Room is checked before the old hero is removed, and the name is passed along with the group.
    if (!groupHasRoomFor(group, hero.name)) {
        ctx.err << "velk: Die Gruppe ist voll: sie hat Platz für " << kGroupCapacity
                << " Helden.\n";
        return CliFailed;
    }
    // The old hero is removed and the new one appended, so a replacement moves to the end of the
    // group.
    if (existing >= 0)
        group.removeAt(existing);
    group << hero;
    // Nothing is reported as taken in unless the rewrite succeeds.
    if (!writeGroup(ctx.base, group)) {
        ctx.err << "velk: \"" << groupFileName(ctx) << "\" konnte NICHT gespeichert werden!\n";
        return CliFailed;
    }
    // The count is the group size after the change, shown against kGroupCapacity.
    ctx.out << (existing >= 0 ? "Ersetzt: " : "Aufgenommen: ") << hero.name << " (" << group.size()
            << " von " << kGroupCapacity << " Helden)\n";
    return CliOk;
}

int runGroup(const CliArgs& args, CliContext& ctx)
{
    // Any form other than import shows the group, so plain gruppe and gruppe --json both reach
    // showGroup.
    return args.isForm(kImportForm) ? importHero(args, ctx) : showGroup(args, ctx);
}

// The index 0..19, the talent's text or its name before " (", letter case aside.
std::optional<int> talentArgument(const QString& text)
{
    // Text that parses as a number is taken only as an index: "25" fails without being tried as a
    // name.
    bool isNumber = false;
    const int index = text.toInt(&isNumber);
    if (isNumber)
        return index >= 0 && index < kCheckTalentCount ? std::optional(index) : std::nullopt;
    // Talents are tried in index order against the full text and the short name, both without
    // regard to case; the first match wins.
    for (int i = 0; i < kCheckTalentCount; ++i) {
        if (text.compare(checkTalents()[std::size_t(i)], Qt::CaseInsensitive) == 0 ||
            text.compare(checkTalentName(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

int runProbe(const CliArgs& args, CliContext& ctx)
{
    const auto heroName = args.text(u"--held");
    const int modifier = args.number(u"--erschwernis").value_or(0);
    const QString talentText = *args.text(u"TALENT");
    // The talent is checked before the group is read, so an unknown talent fails even without a
    // group file.
    const auto talent = talentArgument(talentText);
    if (!talent)
        return usageError(ctx, QStringLiteral("Das Talent \"%1\" gibt es nicht; erlaubt sind 0 "
                                              "bis %2 oder der Name eines Talents (velk probe "
                                              "--hilfe).")
                                   .arg(talentText)
                                   .arg(kCheckTalentCount - 1));

    QList<theldinfo> heroes;
    const Outcome read = readGroup(heroes, ctx.base);
    if (!read) {
        ctx.err << "velk: " << read.error().message() << '\n';
        return CliFailed;
    }
    for (const QString& note : read.messages())
        ctx.err << "velk: " << groupFileName(ctx) << ": " << note << '\n';
    if (heroName) {
        // With --held only the last hero of that name rolls; in an empty group every name is
        // unknown and gives a usage error.
        const int at = lastHeroNamed(heroes, *heroName);
        if (at < 0)
            return usageError(
                ctx, QStringLiteral("Einen Helden namens \"%1\" gibt es in der Gruppe nicht.")
                         .arg(*heroName));
        heroes = {heroes[at]};
    } else if (heroes.isEmpty()) {
        ctx.err << "velk: Die Gruppe ist leer (" << groupFileName(ctx) << ").\n";
        return CliFailed;
    }
    // The context's random generator drives the rolls, and the lines are printed in the order
    // checkLines returns them.
    for (const StyledLine& line : checkLines(heroes, *talent, modifier, ctx.rng))
        ctx.out << line.text << '\n';
    return CliOk;
}

QString talentTable()
{
    QString table;
    for (int i = 0; i < kCheckTalentCount; ++i)
        table += QStringLiteral("  %1  %2\n").arg(i, 2).arg(checkTalents()[std::size_t(i)]);
    return table;
}

} // namespace

void registerGroupCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("gruppe"),
         QStringLiteral(
             "gruppe [--json] | import DATEI.h42  zeigt die Gruppe, nimmt einen Helden auf"),
         kGroupForms,
         QStringLiteral("Ohne weitere Angabe zeigt der Befehl die Heldengruppe aus\n"
                        "Daten\\gruppe.dat im Basisordner: je Held den Namen, die sieben\n"
                        "Eigenschaften und die zwanzig Talentwerte mit ihren Talenten.\n"
                        "Mit --json als JSON ({\"heroes\": [...]}).\n"
                        "\n"
                        "\"gruppe import\" liest eine Heldendatei der VelkWiege und hängt den\n"
                        "Helden mit Namen, Eigenschaften und den zwanzig Talenten an die\n"
                        "Gruppe an. Gibt es schon einen Helden dieses Namens, endet der Befehl\n"
                        "mit Status 2, außer mit --ueberschreiben: dann tritt der neue Held an\n"
                        "die Stelle des alten (ans Ende der Gruppe). Die Gruppe hat Platz für\n"
                        "11 Helden. Die Datei wird als Ganzes neu geschrieben; laufende\n"
                        "Programme erfahren davon mit \"velk senden gruppe\".\n"
                        "Eine beschädigte Gruppendatei wird nicht überschrieben (Status 1).\n"),
         runGroup});
    // The talent table is built once at registration and placed between the two parts of the help
    // text.
    registry.add(
        {QStringLiteral("probe"),
         QStringLiteral("probe TALENT [--held NAME]       würfelt eine Talentprobe"), kProbe,
         QStringLiteral(
             "Würfelt eine Talentprobe (3W20 gegen die drei Eigenschaften des Talents)\n"
             "für den Helden NAME oder, ohne --held, für jeden Helden der Gruppe, und\n"
             "gibt je Held die Zeile \"NAME: \" und das Ergebnis aus, wie VelkGruppe es\n"
             "zeigt. M > 0 erschwert die Probe, M < 0 erleichtert sie. Mit --seed\n"
             "wiederholt sich das Ergebnis. TALENT ist die Nummer, der Text oder der Name\n"
             "des Talents:\n") +
             talentTable() +
             QStringLiteral(
                 "Ein unbekanntes Talent oder ein unbekannter Held enden mit Status 2.\n"),
         runProbe});
}
