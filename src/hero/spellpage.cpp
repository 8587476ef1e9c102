/*
 * Backs the hero's spell page: adding spells from a catalog, editing table cells, rolling
 * increases, deleting and sorting. storedSpellCell computes an edited copy along with the text to
 * show, and storeSpellCell writes that copy back into the hero. increaseSpell spends the shared
 * spell pool. Once the pool is empty, it closes every spell's open increases, so triesLeft stays 0
 * wherever increasesLeft is 0.
 */
#include "hero/spellpage.h"

#include "common/numbers.h"
#include "common/textfile.h"
#include "hero/herotype.h"
#include "hero/increaserolls.h"

bool spellIncreasable(const THeldentyp& h, int row)
{
    if (row < 0 || row >= h.spells.size() || h.spellIncreasesLeft <= 0)
        return false;
    const Tzauber& s = h.spells[row];
    // The pool must be above 0, the value below the range's top, and this spell must have an open
    // increase.
    return s.value < kSpellValueRange.max && s.increasesLeft > 0;
}

int addCatalogSpells(THeldentyp& h, const QList<Tzauber>& chosen)
{
    int added = 0;
    for (Tzauber spell : chosen) {
        if (h.spells.size() >= kMostPageSpells)
            break;
        // A spell added while the pool is empty gets no open increases.
        spell.increasesLeft = h.spellIncreasesLeft > 0 ? spell.increasesPerLevel : 0;
        spell.triesLeft = spell.increasesLeft > 0 ? kTriesPerIncrease : 0;
        // Adding stops at the first refusal. The count tells the caller how many of the chosen
        // spells got in.
        if (!appendSpell(h, spell))
            break;
        ++added;
    }
    return added;
}

std::optional<Tzauber> catalogSpell(const QList<Tzauber>& catalog, const QString& name)
{
    for (const Tzauber& s : catalog) {
        if (s.name == name)
            return s;
    }
    return std::nullopt;
}

SpellCell storedSpellCell(const Tzauber& spell, SpellColumn column, const QString& text)
{
    // The edit works on a copy. shown starts as the typed text and is replaced by the corrected
    // number in numeric columns.
    SpellCell cell{spell, text};
    Tzauber& s = cell.spell;
    switch (column) {
    case SpellColumn::Name:
        s.name = text;
        break;
    case SpellColumn::Domain:
        s.domain = text;
        break;
    case SpellColumn::Origin:
        s.origin = text;
        break;
    case SpellColumn::Value:
        s.value = fieldInteger(text, kSpellValueRange);
        cell.shown = QString::number(s.value);
        break;
    case SpellColumn::IncreasesPerLevel: {
        // Text that does not parse counts as 0. Values above the limit become the limit, and
        // negative values become 1, so "-2" gives 1.
        int n = TextFile::parseInteger(text).value_or(0);
        if (n > kMostSpellIncreasesPerLevel)
            n = kMostSpellIncreasesPerLevel;
        else if (n < 0)
            n = 1;
        // Open increases follow the change in increases per level. With 2 left and 3 per level,
        // entering 1 gives 2 + (1 - 3) = 0, which closes the spell.
        if (s.increasesLeft > 0) {
            addSaturated(s.increasesLeft, n - s.increasesPerLevel);
            if (s.increasesLeft <= 0) {
                // Spent increases have no tries, or a failed try would count below zero.
                s.increasesLeft = 0;
                s.triesLeft = 0;
            }
        }
        s.increasesPerLevel = n;
        cell.shown = QString::number(n);
        break;
    }
    }
    return cell;
}

bool storeSpellCell(THeldentyp& h, int row, SpellColumn column, const QString& text)
{
    if (row < 0 || row >= h.spells.size())
        return false;
    h.spells[row] = storedSpellCell(h.spells[row], column, text).spell;
    return true;
}

QString spellCellText(const Tzauber& s, SpellColumn column)
{
    switch (column) {
    case SpellColumn::Name:
        return s.name;
    case SpellColumn::Domain:
        return s.domain;
    case SpellColumn::Origin:
        return s.origin;
    case SpellColumn::Value:
        return QString::number(s.value);
    case SpellColumn::IncreasesPerLevel:
        return QString::number(s.increasesPerLevel);
    }
    return {};
}

std::optional<bool> increaseSpell(THeldentyp& h, int row, RandomSource& rng)
{
    if (!spellIncreasable(h, row))
        return std::nullopt;
    const bool rose = rollSpellIncrease(h, row, rng);
    // The pool is spent whether or not the spell rose.
    addSaturated(h.spellIncreasesLeft, -1);
    if (h.spellIncreasesLeft <= 0) {
        for (Tzauber& s : h.spells) {
            s.increasesLeft = 0;
            s.triesLeft = 0;
        }
    }
    // nullopt means no roll was allowed; false means the roll failed.
    return rose;
}

bool deleteSpell(THeldentyp& h, int row)
{
    return removeSpell(h, row);
}

void deleteAllSpells(THeldentyp& h)
{
    h.spells.clear();
}

QString deleteSpellQuestion(const Tzauber& spell)
{
    // Produces a German confirmation question with the spell's name in quotes.
    return u'"' + spell.name + u"\" wirklich löschen?"_qs;
}

void sortHeroAndCatalogSpells(THeldentyp& h, QList<Tzauber>& catalog, SpellSort mode)
{
    // The hero's spells and the catalog are sorted by the same mode, so both lists stay in the
    // same order.
    sortSpells(h.spells, mode);
    sortSpells(catalog, mode);
}
