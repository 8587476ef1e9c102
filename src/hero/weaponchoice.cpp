/*
 * Replaces the hero's weapons by choosing the hero's two best combat talents from position 5
 * upward, the second round skipping the first pick. For each pick of a melee category, one catalog
 * weapon whose talent field equals the position minus one is searched from a random start and
 * appended.
 */
#include "hero/weaponchoice.h"

#include <algorithm>
#include <limits>

void chooseWeapons(THeldentyp& h, const QList<Twaffe>& catalog, RandomSource& rng)
{
    h.weapons.clear();
    int firstPick = 0;
    for (int round = 0; round < 2; ++round) {
        int pick = 0;
        qint64 best = 0;
        // Positions 1 to 4 are unarmed or defensive talents: no weapon to choose.
        for (int position = 5; position <= Talents::kLastCombatPosition; ++position) {
            const qint64 v = h.talentValue({Talents::kCombatGroup, position});
            // The strict comparison keeps the lowest of equal positions and never picks a value of
            // 0 or below.
            if (position != firstPick && v > best) {
                best = v;
                pick = position;
            }
        }
        // No positive talent left: this round and any after it add nothing.
        if (pick == 0)
            return;
        // Set before the melee check, so a non-melee first pick is still excluded from the second
        // round.
        firstPick = pick;
        if (!isMeleeWeaponCategory(pick) || catalog.isEmpty())
            continue;
        const int size = int(std::min<qsizetype>(catalog.size(), std::numeric_limits<int>::max()));
        // A random start makes which of several matching weapons is taken depend on the draw.
        const qsizetype start = rng.draw(size);
        for (qsizetype step = 1; step < size; ++step) {
            const Twaffe& w = catalog[(start + step) % size];
            if (w.talent == pick - 1) {
                appendWeapon(h, w); // two picks at most: always room
                break;
            }
        }
    }
}
