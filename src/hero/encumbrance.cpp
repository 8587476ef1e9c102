/*
 * Assigns each combat talent position the part of the armour encumbrance it ignores, or no
 * encumbrance at all. From that it derives the sheet's label and the encumbrance a weapon suffers,
 * which is never below 0.
 */
#include "hero/encumbrance.h"

#include "common/numbers.h"
#include "hero/derivedvalues.h"

#include <algorithm>
#include <optional>

namespace {

// The part of the armour encumbrance a combat position does not suffer; nullopt for
// positions that suffer none at all.
std::optional<int> encumbranceAllowance(int position)
{
    // Positions 8, 10 and 17 to 20 reach the default case and suffer no encumbrance. Positions 1
    // to 4 suffer all of it.
    switch (position) {
    case 1:
    case 2:
    case 3:
    case 4:
        return 0;
    case 5:
    case 7:
    case 15:
        return 3;
    case 6:
    case 14:
        return 1;
    case 9:
    case 11:
    case 12:
    case 13:
    case 16:
        return 2;
    default:
        return std::nullopt;
    }
}

int encumbranceWith(const THeldentyp& h, std::optional<int> allowance)
{
    if (!allowance)
        return 0;
    // Armour encumbrance 5 with allowance 3 gives 2; encumbrance 2 with allowance 3 gives 0, not
    // -1.
    return saturatedInt(std::max<qint64>(0, qint64(armourEncumbrance(h)) - *allowance));
}

} // namespace

QString encumbranceLabel(int position)
{
    if (position < 1 || position > Talents::kLastCombatPosition)
        return {};
    const std::optional<int> allowance = encumbranceAllowance(position);
    if (!allowance)
        return QStringLiteral("ohne BE");
    return *allowance == 0 ? QStringLiteral("BE") : QStringLiteral("BE-%1").arg(*allowance);
}

int weaponEncumbrance(const THeldentyp& h, int position)
{
    return encumbranceWith(h, encumbranceAllowance(position));
}

int combatListEncumbrance(const THeldentyp& h, int position)
{
    // Only this list gives throwing an allowance of 3. weaponEncumbrance keeps the table's entry
    // for the same position.
    return encumbranceWith(h, position == Talents::kThrowing ? std::optional<int>(3)
                                                             : encumbranceAllowance(position));
}
