#pragma once

#include "common/settings.h"
#include "hero/catalogs.h"
#include "hero/hero.h"
#include "hero/heropage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the hero sheet's "Sonstiges" page and its language school: notes, abilities,
// the hero's copies of the advancement parameters, languages bought with the points of two
// talents, and the youth story. The page and "velk held bearbeiten" both call these.

// The talents whose values pay for languages.
inline constexpr TalentRef kLanguageTalent{5, 12};
inline constexpr TalentRef kOldLanguageTalent{5, 2};

// Learning a language a page cannot take further.
inline const QString kNoPointsLeft = QStringLiteral("Es sind nicht genug Punkte übrig!");
inline const QString kIsMotherTongue = QStringLiteral("Dies ist die Muttersprache des Helden!");
inline const QString kAlreadyPerfect =
    QStringLiteral("Der Held beherrscht diese Sprache bereits perfekt!");
inline const QString kNoRoomForLanguage =
    QStringLiteral("Der Held kann keine weitere Sprache erlernen!");
inline const QString kLanguagesAdjusted = QStringLiteral(
    "Da sich das Sprachen-Talent verringert hat, mußten die Sprachen angepaßt werden!");
inline const QString kOldLanguagesAdjusted =
    QStringLiteral("Da sich das Alte-Sprachen-Talent verringert hat, mußten die Alten Sprachen "
                   "angepaßt werden!");
inline const QString kYouthStoryQuestion =
    QStringLiteral("Kann die Jugend nicht finden! Soll sie neu erzeugt werden?");
inline const QString kYouthStoryFailed = QStringLiteral("Die Jugend konnte nicht erzeugt werden!");

struct LanguagePoints {
    int languages = 0;    // P
    int oldLanguages = 0; // O
    friend bool operator==(const LanguagePoints&, const LanguagePoints&) = default;
};

// The points left: each talent's value (at least 0) less what the learned languages cost. A
// language costs its value, one less when the talent is above 10 and the language's
// complexity above 1 (that first point came free); one outside the learnable list costs
// nothing, nor does the mother tongue.
LanguagePoints languagePoints(const THeldentyp& hero);

// Opening the school after a talent went down: languages are given up from the last towards
// the first (never the mother tongue, old and other languages apart) until the points are no
// longer negative; each gives back what it cost. The messages of what was given up.
struct LanguageAdjustment {
    LanguagePoints points;
    QStringList messages;
};
LanguageAdjustment adjustLanguages(THeldentyp& hero);

// The school's left list: languageList with rare languages.
QStringList learnableLanguages(const THeldentyp& hero);
// The right list: the mother tongue as its name alone, the others "name value", sorted; with
// the index of each entry in hero.languages.
struct LearnedEntry {
    QString text;
    int index = 0;
};
QList<LearnedEntry> learnedLanguages(const THeldentyp& hero);
// The page's list: the mother tongue alone, then "name (value)" in the hero's order.
QStringList languagesOnPage(const THeldentyp& hero);

// A learnable entry ("Garethi 4") chosen: a new language is appended (value 2 when its talent
// is above 10 and the complexity above 1, else 1), a known one raised by one up to the
// complexity. Returns the message the school shows instead, empty when the hero changed.
QString learnLanguage(THeldentyp& hero, const QString& entry);
// The learnable entry whose name (the entry without its complexity) is name; empty if none.
QString learnableEntry(const THeldentyp& hero, const QString& name);
// Forgets the language at index (0-based); false for the mother tongue or no such index.
bool forgetLanguage(THeldentyp& hero, int index);

// "übernehmen": the ability at index of specialAbilities becomes the last acquired ability.
// False when there is no such entry.
bool learnAbility(THeldentyp& hero, int index);

// One advancement parameter of the page, named as in the hero's JSON.
struct AdvancementParameter {
    enum class Kind { Integer, Switch, Dice };
    QString field;
    QString caption;
    Kind kind = Kind::Integer;
    FieldRange range;
    QString hint;
};
// In the page's order.
const QList<AdvancementParameter>& advancementParameters();
const AdvancementParameter* advancementParameter(const QString& field);
// Whether the page lets the field be changed now.
bool advancementParameterEnabled(const THeldentyp& hero, const QString& field);
// An integer field's value, a switch's 0/1.
int advancementValue(const THeldentyp& hero, const QString& field);
QString advancementDice(const THeldentyp& hero, const QString& field);
// An integer field left with text: corrected into its range and stored. A dice field takes
// the text in upper case (already corrected by the caller's check). False for a switch or an
// unknown field.
bool setAdvancementValue(THeldentyp& hero, const QString& field, const QString& text);
// Toggles a switch; false for a field that is none.
bool toggleAdvancementSwitch(THeldentyp& hero, const QString& field);

// The youth story's lines when its file exists, else nullopt.
std::optional<QStringList> youthStory(const tpfade& pfade, const THeldentyp& hero);
// Writes the story for the hero's name, sex and birth date; then its lines, or nullopt when
// it could not be written.
std::optional<QStringList> writeHeroYouthStory(const tpfade& pfade, const THeldentyp& hero,
                                               RandomSource& rng);
