#pragma once

#include "common/itemcatalog.h"
#include "common/random.h"
#include "common/styledtext.h"
#include "retorte/bookgen.h"

// An alchemist's laboratory of size 0..2 ("klein", "mittel", "groß"; values outside are taken
// to the nearest end): equipment, herbs, instruments, elixirs and recipes from the catalog by
// category, then magic books with bold titles.
StyledText generateLab(const ItemCatalog& catalog, const BookSources& books, RandomSource& rng,
                       int size);
