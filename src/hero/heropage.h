#pragma once

#include "common/random.h"
#include "hero/hero.h"
#include "hero/levelchange.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the basic data page of the hero sheet: its pick lists, the ranges of its number
// fields and what leaving a field or pressing a control does to the hero. The page and
// "velk held bearbeiten" both call these; the advancement actions themselves are in
// levelchange.h.

// The range of a checked integer field.
struct FieldRange {
    int min = 0;
    int max = 0;
};
inline constexpr FieldRange kAgeRange{5, 2000};
inline constexpr FieldRange kHeightRange{20, 400};
inline constexpr FieldRange kWeightRange{5, 300};
inline constexpr FieldRange kAttributeRange{1, 30};
inline constexpr FieldRange kBadQualityRange{0, 18};
inline constexpr FieldRange kLeRange{1, 300};
inline constexpr FieldRange kAeRange{0, 1000};
inline constexpr FieldRange kKeRange{0, 1000};
// "AbenteuerPunkte" and "im letzten Abenteuer verdient".
inline constexpr FieldRange kAdventurePointRange{0, kMostAdventurePoints};

// What a checked integer field holds once it is left: its number when the text is one, else
// 0, raised to min and then lowered to max.
int fieldInteger(const QString& text, FieldRange range);
int withinRange(int value, FieldRange range);

// The pick lists behind the page's "?" buttons.
enum class HeroPick { Deity, Estate, Birthplace, HairColour, EyeColour };
struct HairColourGroup {
    QString group;
    QStringList colours;
};
// The entry of the eye colour list that picks the colour fitting the hair.
inline const QString kMatchingEyeColour = QStringLiteral("<Passend>");
const QStringList& deities();
// The estates, the hero's type name last.
QStringList estateChoices(const THeldentyp& hero);
const QList<HairColourGroup>& hairColourGroups();
// kMatchingEyeColour first, then the colours.
QStringList eyeColourChoices();
// An entry chosen from a list: its text goes into the field; kMatchingEyeColour rolls the eye
// colour for the hair colour (one W20 unless the hair colour is unknown).
void applyPick(THeldentyp& hero, HeroPick pick, const QString& entry, RandomSource& rng);
// The field a list fills.
QString THeldentyp::*pickField(HeroPick pick);

// Leaving an attribute field (0-based): the value, corrected into kAttributeRange, is stored and
// the combat talents' attack and parry values follow the changed bases.
void setAttributeValue(THeldentyp& hero, int attribute, int value);
// Leaving a bad quality field (0-based): the value corrected into kBadQualityRange.
void setBadQualityValue(THeldentyp& hero, int badQuality, int value);
// Leaving "im letzten Abenteuer verdient": ap + entry (the entry and the sum corrected into
// kAdventurePointRange) goes through the AP field's rule. Returns the shift offer of a gain.
std::optional<ShiftOffer> addEarnedAdventurePoints(THeldentyp& hero, int earned);

// The shift dialog's slider and the split dialog's field correct an entry into these.
FieldRange shiftRange(const ShiftOffer& offer);
FieldRange splitRange(const EnergySplit& split);

// The texts of the shift and the split dialog, on one line each ("velk held bearbeiten" prints
// them as its questions): the offer's levels, T "TAW", Z "ZF" and "(max. M)"; the heading and t.
QString shiftDialogText(const ShiftOffer& offer);
QString splitDialogText(const EnergySplit& split);

// "Zauber" in the page bar: only while the hero has astral energy and no rituals.
bool spellPageEnabled(const THeldentyp& hero);

// The forget question.
inline const QString kForgetQuestion =
    QStringLiteral("Sicher? Alle Steigerungen von Grundwerten und Talenten bis zur nächsten "
                   "Stufe vergessen?");
