/*
 * Builds an alchemist's laboratory as styled lines by walking the item catalog once per pass:
 * equipment and herbs as counted lines, instruments as bare names, elixirs with a grade plus one
 * shared recipe line, then magic books rendered by bookLines. Each pass picks items by a substring
 * of their category and draws per item, so the order of the passes fixes both the output order and
 * the sequence of random draws.
 */
#include "retorte/labgen.h"

#include "retorte/treasuregen.h"

#include <algorithm>

namespace {

// A pass over the catalog: the category test and, by size, the chance (R(10) below it) and
// the quantity range per size step (R(quantity × (size + 1))); 0 draws no quantity.
struct Pass {
    const char16_t* category;
    int chance[3];
    int quantity;
};

constexpr Pass kEquipment = {u"chimi", {5, 7, 9}, 4};
constexpr Pass kHerbs = {u"räute", {3, 5, 7}, 2};
constexpr Pass kInstruments = {u"issensc", {1, 4, 7}, 0};
constexpr Pass kElixirs = {u"lixi", {2, 4, 6}, 2};
constexpr Pass kBooks = {nullptr, {5, 7, 9}, 3};

bool matches(const tgegenstand& item, const Pass& pass)
{
    return item.category.contains(QString::fromUtf16(pass.category));
}

// Draws the chance and then the quantity; the quantity when both allow a line, else 0.
int draw(const Pass& pass, RandomSource& rng, int size)
{
    // Both draws happen on every call, even when the chance fails. For equipment at size 1, R(10)
    // must be below 7 and the quantity is R(8); a quantity of 0 drops the line even when the
    // chance passed.
    const bool chance = rng.draw(10) < pass.chance[size];
    const int quantity = rng.draw(pass.quantity * (size + 1));
    return chance ? quantity : 0;
}

void countedPass(StyledText& lines, const ItemCatalog& catalog, const Pass& pass, RandomSource& rng,
                 int size)
{
    for (const tgegenstand& item : catalog.items) {
        if (!matches(item, pass))
            continue;
        if (const int q = draw(pass, rng, size); q > 0)
            lines << plainLine(QStringLiteral("%1x %2").arg(q).arg(item.name));
    }
}

} // namespace

StyledText generateLab(const ItemCatalog& catalog, const BookSources& books, RandomSource& rng,
                       int size)
{
    // Clamping keeps size a valid index into the three-entry chance arrays.
    size = std::clamp(size, 0, 2);
    StyledText lines;
    countedPass(lines, catalog, kEquipment, rng, size);
    countedPass(lines, catalog, kHerbs, rng, size);
    for (const tgegenstand& item : catalog.items) {
        if (matches(item, kInstruments) && rng.draw(10) < kInstruments.chance[size])
            lines << plainLine(item.name);
    }

    QStringList recipes;
    for (const tgegenstand& item : catalog.items) {
        if (!matches(item, kElixirs))
            continue;
        // A recipe is drawn independently of stocking the elixir: below 5, 10 or 15 in R(100) by
        // size.
        if (rng.draw(100) < 5 * (size + 1))
            recipes << item.name;
        if (const int q = draw(kElixirs, rng, size); q > 0)
            lines << plainLine(QStringLiteral("%1x %2").arg(q).arg(item.name) + elixirGrade(rng));
    }
    if (!recipes.isEmpty())
        lines << plainLine(QStringLiteral("Rezept für: ") + recipes.join(QStringLiteral(", ")));

    const int bookCount = draw(kBooks, rng, size);
    QList<tbuch> found;
    for (int i = 0; i < bookCount; ++i)
        found << magicBook(books, rng);
    return lines + bookLines(found);
}
