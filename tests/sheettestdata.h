#pragma once

// The hero the sheet tests print: the full test hero with armour that encumbers, a weapon whose
// strength threshold lies below the hero's KK, and a title with an apostrophe.
#include "herotestdata.h"

namespace SheetTestData {

inline THeldentyp sheetHero()
{
    THeldentyp h = HeroTestData::fullHero(HeroTestData::catalog());
    h.title = QStringLiteral("Jägerin d'Orm");
    h.armours[0].encumbrance = 5; // less the type's 1: BE 4
    h.weapons[0].strengthBonus = 11;
    h.printTemplate = QStringLiteral("Bogen.rtf");
    return h;
}

} // namespace SheetTestData
