#include "gruppe/heroimport.h"

#include "hero/hero.h"

#include <memory>

const std::array<TalentPosition, kCheckTalentCount>& importTalentPositions()
{
    // Group 1 body, 2 society, 3 nature, 4 knowledge, 6 intuition (0 are the combat talents).
    static const std::array<TalentPosition, kCheckTalentCount> positions = {{
        {2, 3}, // Feilschen
        {1, 6}, // Schleichen
        {1, 9}, // Sich verstecken
        {2, 0}, // Bekehren
        {2, 1}, // Betören
        {2, 4}, // Gassenwissen
        {2, 6}, // Lügen
        {2, 7}, // Menschenkenntnis
        {2, 8}, // Schätzen
        {2, 9}, // Sich verkleiden
        {3, 0}, // Fährtensuchen
        {3, 1}, // Fallenstellen
        {3, 2}, // Fesseln
        {3, 4}, // Pflanzenkunde
        {3, 5}, // Orientierung
        {3, 7}, // Wettervorhersage
        {4, 0}, // Alchimie
        {6, 0}, // Gefahreninstinkt
        {6, 3}, // Sinnesschärfe
        {6, 2}, // Prophezeien
    }};
    return positions;
}

// Every access to the hero's fields is here.
theldinfo fromHero(const THeldentyp& hero)
{
    static_assert(kAttributeCount == kGroupAttributeCount);
    theldinfo info;
    info.name = hero.name;
    std::copy_n(hero.attributes.begin(), kGroupAttributeCount, info.attributes.begin());
    for (int i = 0; i < kCheckTalentCount; ++i) {
        const TalentPosition at = importTalentPositions()[std::size_t(i)];
        const TTalentgruppe& group = hero.talentGroups[std::size_t(at.group)];
        if (at.entry < group.count())
            info.talents[std::size_t(i)] = group.talents[at.entry].value;
    }
    return info;
}

Outcome importHeroFile(theldinfo& imported, const QString& path)
{
    // Only values are taken, so the talent names of the file need no catalog.
    const TTalente noCatalog{};
    // On the heap: a hero holds its spells and items by value.
    auto hero = std::make_unique<THeldentyp>();
    Outcome result = loadHero(*hero, path, noCatalog);
    if (result.ok())
        imported = fromHero(*hero);
    return result;
}
