// velk katalog talente|zauber|waffen|ruestungen|gegenstaende
#include "cli.h"

#include "common/itemcatalog.h"
#include "common/settings.h"
#include "hero/catalogs.h"

#include <QDir>

namespace {

// The single form takes one catalog name. The parser accepts --sortierung for every catalog, and
// runCatalog then rejects it for all but "zauber".
const std::vector<CliSyntax> kCatalog{
    {u"katalog"_qs,
     {choiceArg(u"ART",
                {u"talente"_qs, u"zauber"_qs, u"waffen"_qs, u"ruestungen"_qs, u"gegenstaende"_qs},
                u"Den Katalog")
          .invalid(u"Unbekannter Katalog \"%1\"; erlaubt ist %2."),
      choiceOption(u"--sortierung", {u"name"_qs, u"gebiet"_qs, u"ursprung"_qs})
          .about(u"Die Sortierung")}}};

// Joins the fields with tabs and ends the line. Each printer writes its header row through it
// first, so every table has the same layout.
void row(QTextStream& out, const QStringList& fields)
{
    out << fields.join(u'\t') << '\n';
}

// Groups and positions are printed 1-based. Every one of the kTalentGroups groups is visited, and
// a group with count() 0 adds no rows.
int printTalents(const Catalogs& c, QTextStream& out)
{
    row(out, {u"Gruppe"_qs, u"Position"_qs, u"Gruppenname"_qs, u"Talent"_qs,
              u"Steigerungen je Stufe"_qs});
    for (int g = 0; g < kTalentGroups; ++g) {
        const TTalentgruppe& group = c.talents[g];
        for (int k = 0; k < group.count(); ++k)
            row(out, {QString::number(g + 1), QString::number(k + 1), group.groupName,
                      group.talents[k].name, QString::number(group.talents[k].increasesPerLevel)});
    }
    return CliOk;
}

// Sorting reorders c.spells in place, which is why Catalogs is non-const here. Without a sort the
// spells are printed in catalog order.
int printSpells(Catalogs& c, const std::optional<SpellSort>& sort, QTextStream& out)
{
    if (sort)
        sortSpells(c.spells, *sort);
    row(out, {u"Zauber"_qs, u"Ursprung"_qs, u"Gebiet"_qs});
    for (const Tzauber& s : c.spells)
        row(out, {s.name, s.origin, s.domain});
    return CliOk;
}

int printWeapons(const Catalogs& c, QTextStream& out)
{
    row(out, {u"Talent"_qs, u"Kategorie"_qs, u"Name"_qs, u"TP"_qs, u"KK-Bonus"_qs, u"WV"_qs,
              u"Entfernungsmod."_qs, u"RW"_qs, u"BF"_qs, u"Uz"_qs});
    for (const Twaffe& w : c.weapons) {
        // Ranged weapons leave the KK-Bonus and WV columns empty and fill the range modifiers and
        // RW; melee weapons do the reverse. Every row keeps all ten columns.
        const bool ranged = w.isRanged();
        // The category is looked up with talent + 1, while the first column prints talent as
        // stored (0-based per the help). An empty category prints as "-".
        const QString category = weaponCategory(w.talent + 1);
        row(out, {QString::number(w.talent), category.isEmpty() ? u"-"_qs : category, w.name,
                  w.damage, ranged ? QString() : QString::number(w.strengthBonus),
                  ranged ? QString() : w.comparison, ranged ? w.rangeModifiers : QString(),
                  ranged ? QString::number(w.range) : QString(), QString::number(w.breakFactor),
                  QString::number(w.weight)});
    }
    return CliOk;
}

int printArmours(const Catalogs& c, QTextStream& out)
{
    row(out, {u"Name"_qs, u"RS"_qs, u"BE"_qs, u"Uz"_qs});
    for (const Truestung& a : c.armours)
        row(out, {a.name, QString::number(a.protection), QString::number(a.encumbrance),
                  QString::number(a.weight)});
    return CliOk;
}

int printItems(CliContext& ctx)
{
    // Only reads: the merge of new items belongs to the hero generator's start.
    ItemCatalog catalog;
    // The path is only used to name the file in the fault message below.
    const QString path = localItemFilePath(ctx.base);
    const Outcome load = loadItemCatalog(catalog, ctx.base, true, false);
    if (!load) {
        ctx.err << "velk: " << load.error().message() << '\n';
        return CliFailed;
    }
    row(ctx.out,
        {u"Kategorie"_qs, u"Name"_qs, u"Notiz"_qs, u"Preis"_qs, u"Uz"_qs, u"Wertgegenstand"_qs});
    for (const tgegenstand& item : catalog.items)
        row(ctx.out, {item.category, item.name, item.note, item.price, QString::number(item.weight),
                      item.valuable ? u"ja"_qs : u"nein"_qs});
    // A positive fault line means a weight that is not a number. The items read before it have
    // already been printed, and the command then ends with status 1.
    if (const int fault = itemFaultLine(load); fault > 0) {
        ctx.err << "velk: Der Gegenstandskatalog \"" << QDir::toNativeSeparators(path)
                << "\" hat in Zeile " << fault
                << " ein Gewicht, das keine Zahl ist; die Programme lesen ihn nur bis dahin.\n";
        return CliFailed;
    }
    return CliOk;
}

int runCatalog(const CliArgs& args, CliContext& ctx)
{
    const QString what = *args.text(u"ART");
    const auto sortText = args.text(u"--sortierung");
    std::optional<SpellSort> sort;
    // The sort option is checked before the items branch, so "gegenstaende --sortierung name" is a
    // usage error (status 2).
    if (sortText) {
        if (what != u"zauber")
            return usageError(ctx, QStringLiteral("--sortierung gilt nur für den Zauberkatalog."));
        // Any value other than name or gebiet maps to ByOrigin; the choiceOption lets only
        // "ursprung" through as that third value.
        sort = *sortText == u"name"     ? SpellSort::ByName
               : *sortText == u"gebiet" ? SpellSort::ByDomain
                                        : SpellSort::ByOrigin;
    }
    // The item catalog does not need the rule catalogs, so it returns before loadCatalogs.
    if (what == u"gegenstaende")
        return printItems(ctx);

    Catalogs catalogs;
    // The rule catalogs are read from the paths in the suite settings; a load error ends with
    // status 1 before any header is printed.
    const Outcome loaded = loadCatalogs(catalogs, loadSuiteSettings(ctx.base).pfade);
    if (!loaded.ok()) {
        ctx.err << "velk: " << loaded.error().message() << '\n';
        return CliFailed;
    }
    // Load notes, such as entries beyond a catalog's capacity, are printed before the table and do
    // not change the status.
    printNotes(loaded.messages(), ctx);
    if (what == u"talente")
        return printTalents(catalogs, ctx.out);
    if (what == u"zauber")
        return printSpells(catalogs, sort, ctx.out);
    if (what == u"waffen")
        return printWeapons(catalogs, ctx.out);
    // Armours are the fallback, because the choice argument allows only the five listed names.
    return printArmours(catalogs, ctx.out);
}

} // namespace

void registerCatalogCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("katalog"),
         QStringLiteral(
             "katalog ART                      zeigt einen Regel- oder den Gegenstandskatalog"),
         kCatalog,
         QStringLiteral(
             "Liest die Kataloge so, wie der Heldengenerator sie liest, und gibt einen\n"
             "Eintrag pro Zeile aus, die Felder durch Tabulatoren getrennt, mit einer\n"
             "Kopfzeile:\n"
             "  talente       Gruppe, Position (beide ab 1), Gruppenname, Talent,\n"
             "                Steigerungen je Stufe (talente.dat; Gruppen 8 und 9 sind leer)\n"
             "  zauber        Name, Ursprung, Gebiet (zauber.dat und eigene_zauber.dat);\n"
             "                --sortierung sortiert wie die Zauberseite\n"
             "  waffen        Talent (ab 0), Kategorie, Name, TP, KK-Bonus, WV,\n"
             "                Entfernungsmod., RW, BF, Uz (waffen.dat, eigene_waffen.dat)\n"
             "  ruestungen    Name, RS, BE, Uz (rüstungen.dat, eigene_rüstungen.dat)\n"
             "  gegenstaende  Kategorie, Name, Notiz, Preis, Uz, Wertgegenstand\n"
             "                (Daten\\Gegenstände_lokal.dat; Daten\\Gegenstände.dat wird\n"
             "                nicht eingelesen und nichts wird geschrieben)\n"
             "\n"
             "Die Regelkataloge liegen im Datenordner aus VelkSuite.ini. Fehlt talente.dat\n"
             "oder ist eine Datei fehlerhaft, endet der Befehl mit einer Meldung und\n"
             "Status 1; Einträge über der Kapazität eines Katalogs werden als Hinweis\n"
             "auf stderr genannt.\n"),
         runCatalog});
}
