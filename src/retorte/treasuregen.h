#pragma once

#include "common/itemcatalog.h"
#include "common/random.h"
#include "common/styledtext.h"
#include "retorte/bookgen.h"

#include <QString>
#include <QStringList>

#include <optional>

// The value of a catalog price in Dukaten: the part after the first "," counts; a last
// letter "S" means Silbertaler (a tenth of a Dukat), any other letter Dukaten; a price that
// ends with "+" is multiplied by 1 plus a fraction drawn anew on every call (one draw over
// 2^24 values); halves round to even. nullopt when the price is not a number.
std::optional<int> itemValue(RandomSource& rng, const QString& priceText);

// The grade of an elixir: " (M)", " (A)" .. " (F)" by R(7).
QString elixirGrade(RandomSource& rng);

// "magischer Ring (3 x Spell)" and the like, with a spell of the book data.
QString magicItem(const TBookData& data, RandomSource& rng);

struct TreasureResult {
    StyledText lines;
    QString error; // German; set when a price was not a number, and then lines is empty
};

// size 0..3: "13. Gehalt", "netter Schatz", "Goldgier gelungen", "Drachenhort" (values
// outside are taken to the nearest end). The valuables come from the catalog's list of
// valuable items.
TreasureResult generateTreasure(const ItemCatalog& catalog, const BookSources& books,
                                RandomSource& rng, int size);

// The treasure's line marks as styles: "*" at the start is italic (the star dropped), ":" at
// the end bold, an empty line keeps the style before it; CR LF parts become lines of their own.
StyledText styleTreasureLines(const QStringList& lines);
