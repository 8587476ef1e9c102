// The spells page's steps of "velk held bearbeiten", through the same domain functions as the
// page.
#include "editsteps.h"

#include "common/textfile.h"
#include "hero/spellpage.h"

#include <memory>
#include <optional>

namespace {

// The catalog as this run has sorted it: a heading click reorders it for the later steps.
struct SortedCatalog {
    // Empty until the first zsortieren step of this list copies the session's catalog into it;
    // from then on that copy is the one that gets sorted and searched.
    std::optional<QList<Tzauber>> spells;
    // The catalog that zauber searches: the sorted copy once there is one, otherwise the session's
    // catalog unchanged.
    const QList<Tzauber>& of(const EditSession& s) const
    {
        return spells ? *spells : s.catalogs.spells;
    }
};

// Only these three exact lowercase words are known; anything else, "Name" included, gives nullopt,
// which the zsortieren check turns into a usage error.
std::optional<SpellSort> sortMode(const QString& text)
{
    if (text == u"name")
        return SpellSort::ByName;
    if (text == u"gebiet")
        return SpellSort::ByDomain;
    if (text == u"ursprung")
        return SpellSort::ByOrigin;
    return std::nullopt;
}

// Usage check for the row argument: rows count from 1 as the page shows them, so "0", "-1" and
// non-numbers are rejected; an empty string means the argument is fine.
QString checkRow(const QStringList& args)
{
    const std::optional<int> row = TextFile::parseInteger(args.first());
    return row && *row >= 1 ? QString()
                            : QStringLiteral("\"%1\" ist keine Zeilennummer").arg(args.first());
}

// Turns the 1-based row into an index, so "3" gives 2; it dereferences the parse unchecked, so it
// may only run after checkRow has accepted the same argument.
int rowOf(const QStringList& args)
{
    return *TextFile::parseInteger(args.first()) - 1;
}

// The page exists only for a hero it is open to.
std::optional<StepResult> pageClosed(const EditSession& s)
{
    // Each step below asks this first, so a hero whose page is closed is refused before any row or
    // catalog lookup.
    if (spellPageEnabled(s.document.hero()))
        return std::nullopt;
    return StepResult::refused(
        u"Die Seite \"Zauber\" gibt es nur für Helden mit Astralenergie und ohne Rituale."_qs);
}

// The row is the 0-based index: with 4 known spells, zwert:5:… gives row 4, which is refused as
// "Zeile 5 … kennt 4". Negative rows cannot arrive, because checkRow demands at least 1.
std::optional<StepResult> noSuchRow(const EditSession& s, int row)
{
    if (row < s.document.hero().spells.size())
        return std::nullopt;
    return StepResult::refused(QStringLiteral("In Zeile %1 steht kein Zauber (der Held kennt %2).")
                                   .arg(row + 1)
                                   .arg(s.document.hero().spells.size()));
}

// Shared by zwert and zst: a[0] is the row, a[1] the entered text, and column the cell it goes
// into.
StepResult storeCell(EditSession& s, const QStringList& a, SpellColumn column)
{
    if (auto closed = pageClosed(s))
        return *closed;
    const int row = rowOf(a);
    if (auto missing = noSuchRow(s, row))
        return *missing;
    // The new cell is first worked out on a copy; only a text that changes the spell goes through
    // document.edit, so re-entering the shown value leaves the document untouched.
    const Tzauber before = s.document.hero().spells[row];
    if (storedSpellCell(before, column, a[1]).spell != before)
        s.document.edit([&](THeldentyp& h) { storeSpellCell(h, row, column, a[1]); });
    return StepResult::done();
}

} // namespace

// Each call makes a fresh SortedCatalog, shared only by the zauber and zsortieren steps of this
// list, so a sort affects the later zauber steps of the same list.
QList<EditStepDef> spellsPageSteps()
{
    auto catalog = std::make_shared<SortedCatalog>();
    return {
        {u"zauber"_qs,
         1,
         1,
         true,
         u"  zauber:NAME       den Katalogzauber NAME hinzufügen (Doppelklick in der Liste)\n"_qs,
         {},
         [catalog](EditSession& s, const QStringList& a) {
             if (auto closed = pageClosed(s))
                 return *closed;
             // Looked up in the catalog as sorted so far; a name the catalog lacks is reported as
             // unknown rather than refused.
             const std::optional<Tzauber> spell = catalogSpell(catalog->of(s), a[0]);
             if (!spell)
                 return StepResult::unknown(
                     QStringLiteral("Der Zauberkatalog kennt keinen Zauber \"%1\".").arg(a[0]));
             // Once the hero knows kMostPageSpells spells the step is refused, so this step never
             // pushes the count past that limit.
             if (s.document.hero().spells.size() >= kMostPageSpells)
                 return StepResult::refused(
                     QStringLiteral("Der Held kennt schon %1 Zauber, mehr nimmt die Seite nicht.")
                         .arg(kMostPageSpells));
             s.document.edit([&](THeldentyp& h) { addCatalogSpells(h, {*spell}); });
             return StepResult::done();
         }},
        {u"zwert"_qs, 2, 2, true,
         u"  zwert:R:TEXT      \"Wert\" in Zeile R als TEXT eingeben und verlassen\n"_qs, checkRow,
         [](EditSession& s, const QStringList& a) { return storeCell(s, a, SpellColumn::Value); }},
        {u"zst"_qs, 2, 2, true,
         u"  zst:R:TEXT        \"Steig./ST\" in Zeile R als TEXT eingeben und verlassen\n"_qs,
         checkRow,
         [](EditSession& s, const QStringList& a) {
             return storeCell(s, a, SpellColumn::IncreasesPerLevel);
         }},
        {u"zplus"_qs, 1, 1, false,
         u"  zplus:R           \"+\" neben Zeile R: ein Steigerungsversuch des Zaubers\n"_qs,
         checkRow,
         [](EditSession& s, const QStringList& a) {
             if (auto closed = pageClosed(s))
                 return *closed;
             const int row = rowOf(a);
             if (auto missing = noSuchRow(s, row))
                 return *missing;
             // Checked only after the row is known to exist, since it asks about that row; the
             // increase itself draws from the session's random source, s.ctx.rng.
             if (!spellIncreasable(s.document.hero(), row))
                 return StepResult::refused(
                     QStringLiteral("Neben Zeile %1 steht kein \"+\".").arg(row + 1));
             s.document.edit([&](THeldentyp& h) { increaseSpell(h, row, s.ctx.rng); });
             return StepResult::done();
         }},
        {u"zweg"_qs, 1, 1, false,
         u"  zweg:R            den Zauber in Zeile R löschen (Strg+Entf)\n"_qs, checkRow,
         [](EditSession& s, const QStringList& a) {
             if (auto closed = pageClosed(s))
                 return *closed;
             const int row = rowOf(a);
             if (auto missing = noSuchRow(s, row))
                 return *missing;
             // Deletes only when the question is answered yes; a no still counts as a completed
             // step.
             if (s.ask(deleteSpellQuestion(s.document.hero().spells[row])))
                 s.document.edit([&](THeldentyp& h) { deleteSpell(h, row); });
             return StepResult::done();
         }},
        {u"zalleweg"_qs,
         0,
         0,
         false,
         u"  zalleweg          \"alle Zauber löschen\"\n"_qs,
         {},
         [](EditSession& s, const QStringList&) {
             if (auto closed = pageClosed(s))
                 return *closed;
             // With no spells there is nothing to ask, so the question is skipped and the step
             // simply completes.
             if (!s.document.hero().spells.isEmpty() && s.ask(kDeleteAllSpellsQuestion))
                 s.document.edit([](THeldentyp& h) { deleteAllSpells(h); });
             return StepResult::done();
         }},
        {u"zsortieren"_qs, 1, 1, false,
         u"  zsortieren:NACH   Zauber und Katalog sortieren: name, gebiet oder ursprung\n"_qs,
         [](const QStringList& a) {
             // Rejects an unknown sort word before the step runs, which is why the run below may
             // dereference sortMode unchecked.
             return sortMode(a[0]) ? QString()
                                   : QStringLiteral("Unbekannte Sortierung \"%1\"").arg(a[0]);
         },
         [catalog](EditSession& s, const QStringList& a) {
             if (auto closed = pageClosed(s))
                 return *closed;
             // The first sort copies the session's catalog; later sorts reorder that copy again
             // instead of starting from the original order.
             if (!catalog->spells)
                 catalog->spells = s.catalogs.spells;
             s.document.edit([&](THeldentyp& h) {
                 // The hero's spells and the catalog copy are sorted in one call inside the edit,
                 // so both follow the same order.
                 sortHeroAndCatalogSpells(h, *catalog->spells, *sortMode(a[0]));
             });
             return StepResult::done();
         }},
    };
}
