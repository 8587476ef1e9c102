// The equipment page's steps of "velk held bearbeiten", through the same domain functions as
// the page. After each step the page's sums are printed.
#include "editsteps.h"

#include "common/itemcatalog.h"
#include "hero/equipment.h"

#include <memory>
#include <optional>

namespace {

// The item catalog as Wiege has it after its start: the local file with the new items merged
// in (nothing is written). Read once per run, when a step first needs it.
const ItemCatalog& itemCatalog(const EditSession& s,
                               std::shared_ptr<std::optional<ItemCatalog>> cache)
{
    // The first call loads twice, once with the fourth argument false and once with it true, into
    // the same catalog. Both outcomes are discarded, so the steps go on with whatever the catalog
    // holds.
    if (!*cache) {
        ItemCatalog catalog;
        (void)loadItemCatalog(catalog, s.ctx.base, false, false);
        (void)loadItemCatalog(catalog, s.ctx.base, false, true);
        *cache = std::move(catalog);
    }
    return **cache;
}

// Three lines: protection, encumbrance, and total load with its level word. With --json, report
// prints nothing.
void reportSums(const EditSession& s)
{
    const EquipmentSums sums = equipmentSums(s.document.hero());
    s.report(u"RüstungsSchutz: "_qs + QString::number(sums.protection));
    s.report(u"BEhinderung: "_qs + QString::number(sums.encumbrance));
    s.report(u"Gesamtlast: "_qs + sums.loadText() + u' ' + loadLevelWord(sums.level));
}

// Only checks that the text is an integer. "0" or "-3" pass, and the row itself is checked by the
// remove function.
QString checkRow(const QStringList& args)
{
    bool ok = false;
    args.first().toInt(&ok);
    return ok ? QString() : QStringLiteral("\"%1\" ist keine Zeilennummer").arg(args.first());
}

// Only checks for an integer. Whether the page has that category is decided in the step, which
// refuses with status 1.
QString checkCategory(const QStringList& args)
{
    bool ok = false;
    args.first().toInt(&ok);
    return ok ? QString() : QStringLiteral("\"%1\" ist keine Waffenkategorie").arg(args.first());
}

// An add that found its list full changes nothing, as the page's double-click.
StepResult added(const EditSession& s, bool done, const QString& list)
{
    // false from an add means the list was full. The step still counts as done.
    if (!done)
        s.report(u"  nichts geändert: "_qs + list + u" ist voll"_qs);
    // The sums are printed even when nothing changed.
    reportSums(s);
    return StepResult::done();
}

// Removes row I (from 1) of a chosen list; a row the list lacks the page cannot offer.
StepResult removed(EditSession& s, const QString& row, const QString& what,
                   bool (*remove)(THeldentyp&, int))
{
    // Rows count from 1, so "waffeweg:1" removes index 0. "0" becomes -1, which is left to the
    // remove function.
    const int index = row.toInt() - 1;
    // A remove that finds no such row returns false, and the step is refused with status 1.
    if (!s.document.edit([&](THeldentyp& h) { return remove(h, index); }))
        return StepResult::refused(QStringLiteral("Es gibt keine %1 in Zeile %2.").arg(what, row));
    reportSums(s);
    return StepResult::done();
}

// Never refused; whatever removeAll returns is ignored.
StepResult emptied(EditSession& s, bool (*removeAll)(THeldentyp&))
{
    s.document.edit([&](THeldentyp& h) { return removeAll(h); });
    reportSums(s);
    return StepResult::done();
}

} // namespace

QList<EditStepDef> equipmentPageSteps()
{
    // One cache per list of steps. Only gegenstand captures it, so the item file is read only if
    // that step runs.
    auto items = std::make_shared<std::optional<ItemCatalog>>();
    return {
        {u"waffe"_qs, 2, 2, true,
         u"  waffe:K:NAME      Doppelklick auf eine verfügbare Waffe der Waffenart K\n"
         "                    (0, 4, 5, 6, 8 ... 15, 17, 18, 19 wie die Knöpfe), höchstens 5;\n"
         "                    nach jedem Schritt der Seite \"Gepäck\" stehen RüstungsSchutz,\n"
         "                    BEhinderung und Gesamtlast (grün, gelb, rot) da\n"_qs,
         checkCategory,
         [](EditSession& s, const QStringList& a) {
             const int category = a[0].toInt();
             // A category the page lacks gives status 1. A weapon the catalog lacks gives status 2
             // below.
             if (!isWeaponCategory(category))
                 return StepResult::refused(
                     QStringLiteral("Die Seite hat keine Waffenkategorie %1.").arg(category));
             if (!catalogHasWeapon(s.catalogs.weapons, category, a[1]))
                 return StepResult::unknown(QStringLiteral("Der Katalog hat keine Waffe \"%1\" in "
                                                           "der Kategorie %2 (%3).")
                                                .arg(a[1])
                                                .arg(category)
                                                .arg(weaponCategoryName(category)));
             // addWeapon's result tells whether there was room. added reports a full list.
             return added(s, s.document.edit([&](THeldentyp& h) {
                 return addWeapon(h, s.catalogs.weapons, category, a[1]);
             }),
                          u"\"gewählte Waffen (max. 5)\""_qs);
         }},
        {u"waffeweg"_qs, 1, 1, false,
         u"  waffeweg:I        gewählte Waffe in Zeile I (ab 1) löschen\n"_qs, checkRow,
         [](EditSession& s, const QStringList& a) {
             return removed(s, a[0], u"gewählte Waffe"_qs, removeWeapon);
         }},
        {u"alleWaffenweg"_qs,
         0,
         0,
         false,
         u"  alleWaffenweg     \"alle Waffen löschen\"\n"_qs,
         {},
         [](EditSession& s, const QStringList&) { return emptied(s, removeAllWeapons); }},
        {u"ruestung"_qs,
         1,
         1,
         true,
         u"  ruestung:NAME     Doppelklick auf eine verfügbare Rüstung (höchstens 5)\n"_qs,
         {},
         [](EditSession& s, const QStringList& a) {
             // The armour step takes the rest of the step, so a name containing colons stays
             // whole.
             if (!catalogHasArmour(s.catalogs.armours, a[0]))
                 return StepResult::unknown(
                     QStringLiteral("Der Katalog hat keine Rüstung \"%1\".").arg(a[0]));
             return added(s, s.document.edit([&](THeldentyp& h) {
                 return addArmour(h, s.catalogs.armours, a[0]);
             }),
                          u"\"gewählte Rüstungen (max. 5)\""_qs);
         }},
        {u"ruestungweg"_qs, 1, 1, false,
         u"  ruestungweg:I     gewählte Rüstung in Zeile I (ab 1) löschen\n"_qs, checkRow,
         [](EditSession& s, const QStringList& a) {
             return removed(s, a[0], u"gewählte Rüstung"_qs, removeArmour);
         }},
        {u"alleRuestungenweg"_qs,
         0,
         0,
         false,
         u"  alleRuestungenweg \"alle Rüstungen löschen\"\n"_qs,
         {},
         [](EditSession& s, const QStringList&) { return emptied(s, removeAllArmours); }},
        {u"gegenstand"_qs,
         1,
         1,
         true,
         u"  gegenstand:NAME   Doppelklick auf einen Gegenstand des Katalogs (höchstens 30)\n"_qs,
         {},
         [items](EditSession& s, const QStringList& a) {
             // The pointer refers into the cached catalog, which lives as long as this step list
             // holds the cache.
             const tgegenstand* item = findItem(itemCatalog(s, items), a[0]);
             if (!item)
                 return StepResult::unknown(
                     QStringLiteral("Der Katalog hat keinen Gegenstand \"%1\".").arg(a[0]));
             return added(s, s.document.edit([&](THeldentyp& h) { return addItem(h, *item); }),
                          u"\"Ausrüstung (max. 30)\""_qs);
         }},
        {u"gegenstandweg"_qs, 1, 1, false,
         u"  gegenstandweg:I   gewählten Gegenstand in Zeile I (ab 1) löschen\n"_qs, checkRow,
         [](EditSession& s, const QStringList& a) {
             return removed(s, a[0], u"gewählten Gegenstand"_qs, removeItem);
         }},
        {u"alleGegenstaendeweg"_qs,
         0,
         0,
         false,
         u"  alleGegenstaendeweg\n"
         "                    \"alle Gegenstände löschen\"\n"_qs,
         {},
         [](EditSession& s, const QStringList&) { return emptied(s, removeAllItems); }},
    };
}
