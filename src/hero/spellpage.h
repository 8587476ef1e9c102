#pragma once

#include "common/random.h"
#include "hero/catalogs.h"
#include "hero/hero.h"
#include "hero/heropage.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of the spells page of the hero sheet (and of the spell grid the hero type editor
// shares): adding from the catalog, what a grid cell stores when it is left, the "+" of a row
// with the pool it spends, deleting and sorting. The page and "velk held bearbeiten" both call
// these. Rows are 0-based here.

// The page takes no spell beyond this many (the file could hold one more).
inline constexpr int kMostPageSpells = 300;
inline constexpr FieldRange kSpellValueRange{-20, 18};
inline constexpr int kMostSpellIncreasesPerLevel = 5;

// The grid's columns, left to right.
enum class SpellColumn { Name, Domain, Origin, Value, IncreasesPerLevel };
inline constexpr int kSpellColumnCount = 5;

// The "+" of the row is offered: a spell below the top value with increases left, and the
// hero's spell pool not spent.
bool spellIncreasable(const THeldentyp& hero, int row);

// Appends copies of the chosen catalog spells, in their order, while the hero has fewer than
// kMostPageSpells; the rest is left out. A copy can be tried at once (three tries) only while
// the hero's pool is open. Returns how many were added.
int addCatalogSpells(THeldentyp& hero, const QList<Tzauber>& chosen);
// The catalog spell of exactly that name (the first of several); nullopt when there is none.
std::optional<Tzauber> catalogSpell(const QList<Tzauber>& catalog, const QString& name);

// A cell left with its text: the spell as it is stored, and the text the cell shows then.
// "Wert" reads the text as a number (0 when it is none) within kSpellValueRange; "Steig./ST"
// takes above 5 as 5 and below 0 as 1, and moves the increases still open by the change.
struct SpellCell {
    Tzauber spell;
    QString shown;
};
SpellCell storedSpellCell(const Tzauber& spell, SpellColumn column, const QString& text);
// The same on the hero's row; false (nothing changed) for a row beyond its spells.
bool storeSpellCell(THeldentyp& hero, int row, SpellColumn column, const QString& text);
// What a cell shows for the spell.
QString spellCellText(const Tzauber& spell, SpellColumn column);

// The "+" of a row: one roll, then one attempt of the pool is spent; once the pool is empty no
// spell has increases or tries left. nullopt (nothing changed) when the row is not
// increasable; else whether the value rose.
std::optional<bool> increaseSpell(THeldentyp& hero, int row, RandomSource& rng);

// "gewählten Zauber löschen": false for a row beyond the spells.
bool deleteSpell(THeldentyp& hero, int row);
void deleteAllSpells(THeldentyp& hero);
QString deleteSpellQuestion(const Tzauber& spell);
inline const QString kDeleteAllSpellsQuestion = QStringLiteral("Wirklich ALLE Zauber löschen?");

// A click on a heading sorts the hero's spells and the catalog alike (the catalog keeps that
// order for the rest of the run).
void sortHeroAndCatalogSpells(THeldentyp& hero, QList<Tzauber>& catalog, SpellSort mode);
