/*
 * Rules of the basic data page: clamping of entered numbers, the pick lists and how a picked entry
 * fills a field, the setters for attributes, bad qualities and earned adventure points, and the
 * ranges and texts of the shift and split dialogs. The setters write into the THeldentyp passed in
 * and rely on herorules.h for the combat bases.
 */
#include "hero/heropage.h"

#include "common/textfile.h"
#include "hero/herorules.h"

#include <algorithm>

// Raises to min first, then lowers to max. With kAttributeRange {1, 30}, 35 gives 30 and 0 gives
// 1. If min were above max, max would win.
int withinRange(int value, FieldRange range)
{
    return std::min(std::max(value, range.min), range.max);
}

int fieldInteger(const QString& text, FieldRange range)
{
    // Text that is not a number counts as 0 before clamping, so an empty age field becomes 5 under
    // kAgeRange.
    return withinRange(TextFile::parseInteger(text).value_or(0), range);
}

const QStringList& deities()
{
    static const QStringList list = {u"Praios"_qs, u"Rondra"_qs,  u"Efferd"_qs,   u"Travia"_qs,
                                     u"Boron"_qs,  u"Hesinde"_qs, u"Firun"_qs,    u"Tsa"_qs,
                                     u"Phex"_qs,   u"Peraine"_qs, u"Ingerimm"_qs, u"Rahja"_qs};
    return list;
}

QStringList estateChoices(const THeldentyp& hero)
{
    return {u"unfrei"_qs, u"arm"_qs,        u"mittelständisch"_qs, u"reich"_qs,
            u"adelig"_qs, u"Findelkind"_qs, hero.typeName};
}

const QList<HairColourGroup>& hairColourGroups()
{
    static const QList<HairColourGroup> groups = {
        {u"blond"_qs,
         {u"aschblond"_qs, u"blond"_qs, u"dunkelblond"_qs, u"goldblond"_qs, u"hellblond"_qs,
          u"mittelblond"_qs, u"rotblond"_qs, u"weißblond"_qs, u"weizenblond"_qs}},
        {u"rot"_qs,
         {u"brandrot"_qs, u"dunkelrot"_qs, u"hellrot"_qs, u"karottenrot"_qs, u"kastanienrot"_qs,
          u"kupferrot"_qs, u"rot"_qs, u"rotblond"_qs, u"scharlachrot"_qs}},
        {u"braun"_qs, {u"braun"_qs, u"dunkelbraun"_qs, u"hellbraun"_qs, u"nußbraun"_qs}},
        {u"schwarz"_qs, {u"blauschwarz"_qs, u"pechschwarz"_qs, u"schwarz"_qs}},
        {u"sonstige"_qs,
         {u"albino"_qs, u"grau"_qs, u"kahl"_qs, u"schneeweiß"_qs, u"silber"_qs, u"weiß"_qs}}};
    return groups;
}

QStringList eyeColourChoices()
{
    return {kMatchingEyeColour, u"blau"_qs,     u"braun"_qs,    u"dunkelbraun"_qs,
            u"grau"_qs,         u"graublau"_qs, u"graugrün"_qs, u"grün"_qs,
            u"rot"_qs,          u"schwarz"_qs,  u"violett"_qs,  u"weiß"_qs};
}

QString THeldentyp::*pickField(HeroPick pick)
{
    switch (pick) {
    case HeroPick::Deity:
        return &THeldentyp::deity;
    case HeroPick::Estate:
        return &THeldentyp::estate;
    case HeroPick::Birthplace:
        return &THeldentyp::birthplace;
    case HeroPick::HairColour:
        return &THeldentyp::hairColour;
    case HeroPick::EyeColour:
        // Eye colour breaks out of the switch so that every path returns a field, including an
        // enum value outside the listed ones.
        break;
    }
    return &THeldentyp::eyeColour;
}

void applyPick(THeldentyp& hero, HeroPick pick, const QString& entry, RandomSource& rng)
{
    // Only the eye colour list rolls; the same entry text in any other list is stored as it
    // stands. The roll uses the hair colour the hero holds at that moment.
    hero.*pickField(pick) = pick == HeroPick::EyeColour && entry == kMatchingEyeColour
                                ? eyeColourFor(hero.hairColour, rng)
                                : entry;
}

void setAttributeValue(THeldentyp& hero, int attribute, int value)
{
    if (attribute < 0 || attribute >= kAttributeCount)
        return;
    // Both bases are read before the attribute changes, so adjustCombatForAttributes can shift the
    // split values by the difference. For example, MU, GE and KK at 12 give an attack base of 7
    // (36/5). Raising MU to 14 gives 8 (38/5 rounded), so each split attack value rises by 1.
    const int oldAttackBase = attackBase(hero);
    const int oldParryBase = parryBase(hero);
    hero.attributes[std::size_t(attribute)] = withinRange(value, kAttributeRange);
    adjustCombatForAttributes(hero, oldAttackBase, oldParryBase);
}

void setBadQualityValue(THeldentyp& hero, int badQuality, int value)
{
    if (badQuality >= 0 && badQuality < kBadQualityCount)
        hero.badQualities[std::size_t(badQuality)] = withinRange(value, kBadQualityRange);
}

std::optional<ShiftOffer> addEarnedAdventurePoints(THeldentyp& hero, int earned)
{
    // The entry is clamped first, so a negative entry adds nothing. The sum is taken in 64 bits,
    // so an ap value near the top cannot overflow before the second clamp.
    const qint64 sum = qint64(hero.ap) + withinRange(earned, kAdventurePointRange);
    return setAdventurePoints(
        hero, int(std::clamp<qint64>(sum, kAdventurePointRange.min, kAdventurePointRange.max)));
}

FieldRange shiftRange(const ShiftOffer& offer)
{
    // A negative maxShift gives the range 0 to 0, while a maxShift of 4 gives -4 to 4.
    const int most = std::max(offer.maxShift, 0);
    return {-most, most};
}

FieldRange splitRange(const EnergySplit& split)
{
    // Runs from 0 toward total in either direction: a total of 7 gives 0 to 7, and a total of -3
    // gives -3 to 0.
    return {std::min(0, split.total), std::max(0, split.total)};
}

QString shiftDialogText(const ShiftOffer& offer)
{
    // Each .arg call fills the lowest placeholder still left, so the four values go to %1 through
    // %4 in order.
    return u"Der Held ist soeben um %1 gestiegen. Das gibt ihm folgende Steigerungsversuche: "
           "%2 TAW, %3 ZF. Jetzt ist die Gelegenheit, einen Teil dieser Versuche "
           "umzuverteilen. (max. %4)"_qs.arg(levelsText(offer.levels))
               .arg(offer.talentIncreases)
               .arg(offer.spellIncreases)
               .arg(offer.maxShift);
}

QString splitDialogText(const EnergySplit& split)
{
    return energySplitHeading(split.rolls) +
           u": Es stehen %1 Punkte zur Verteilung auf LE und AE zur Verfügung. Wieviele davon "
           "sollen auf die LebensEnergie addiert werden ?"_qs.arg(split.total);
}

bool spellPageEnabled(const THeldentyp& hero)
{
    return hero.ae > 0 && !hero.hasRituals;
}
