/*
 * Builds the hunters of a group and the list of game animals that the hunt page shows for a
 * region.
 */
#include "wildnis/jagd.h"

#include "geo/travelregion.h"
#include "gruppe/talentcheck.h"

QList<Hunter> huntersOf(const QList<theldinfo>& group)
{
    QList<Hunter> hunters;
    for (const theldinfo& hero : group) {
        if (!hero.selected)
            continue;
        // The lambda holds its own copy of the hero, so a hunter still works after the group list
        // it came from has changed or gone.
        hunters.append({hero.name, [hero](int modifier, RandomSource& rng) {
                            return talentCheck(kTrackingTalent, hero, modifier, rng).success;
                        }});
    }
    return hunters;
}

QStringList sortedGameList(const TBegegnungen& tables, int regionCode)
{
    const QStringList game = tables.gameList(regionCode);
    QStringList sorted;
    sorted.reserve(game.size());
    for (const int i : TravelRegion::displayOrder(game))
        sorted << game[i];
    return sorted;
}
