#pragma once

#include "common/itemcatalog.h"
#include "common/random.h"
#include "common/settings.h"
#include "hero/herotype.h"

#include <QString>
#include <QStringList>

#include <array>

// The HERO (a player character), despite its name; the hero type is TPrototyp (herotype.h).
// attributes and badQualities hold values; specialAbilities are those the hero can still
// learn, acquiredAbilities those it has. Like the spells, the weapons, armours, languages and
// items hold at most their capacity (kHeroWeaponCapacity ...): the loaders refuse more and the
// append helpers below return false when a list is full, so readers never check.
struct THeldentyp : TBasis {
    QString name;
    QString nameRegion;
    QString hairColour;
    QString estate;
    int height = 0; // centimetres
    int weight = 0; // "Stein"
    int birthDay = 0;
    int birthMonth = 0;
    int birthYear = 0;
    int age = 0;
    QStringList acquiredAbilities;
    bool male = false;
    int ritualIncreasesLeft = 0;
    int talentIncreasesLeft = 0;
    int spellIncreasesLeft = 0;
    QString deity;
    QString eyeColour;
    QString title;
    QString birthplace;
    int ap = 0;
    int level = 0;
    QList<tgegenstand> items; // the file keeps name and weight
    int pendingAttributeIncreases = 0;
    int pendingBadQualityReductions = 0;
    int pendingEnergyRolls = 0;
    int pendingAstralConversions = 0;
    std::array<int, kCombatPositions> attackValues{};
    std::array<int, kCombatPositions> parryValues{};
    QList<Twaffe> weapons;
    QList<Truestung> armours; // worn
    std::array<bool, kCombatPositions> printCombatTalent{};
    QString printTemplate;
    int shortListMinTalent = 0;
    int shortListMinSpell = 0;
    QStringList notes;
    QList<Tsprache> languages; // the first is the mother tongue

    friend bool operator==(const THeldentyp&, const THeldentyp&) = default;
};

// False (nothing changed) when the list is full.
bool appendWeapon(THeldentyp& hero, const Twaffe& weapon);
bool appendArmour(THeldentyp& hero, const Truestung& armour);
bool appendLanguage(THeldentyp& hero, const Tsprache& language);
bool appendItem(THeldentyp& hero, const tgegenstand& item);

// The hero file (*.h42).
QStringList heroLines(const THeldentyp& hero);
Outcome saveHero(const THeldentyp& hero, const QString& path);
// Reads into the existing object. An error when the file cannot be read, an integer line
// before the item section is malformed or a count exceeds what the hero holds; the fields read
// until then stay changed, no list ever holds more than its capacity. The error's text says
// why (German); loadHero names the file as its place.
// The item section may be missing; a fault inside it keeps the items read completely.
Outcome loadHero(THeldentyp& hero, const QString& path, const TTalente& catalog);
Outcome readHero(THeldentyp& hero, const QStringList& lines, const TTalente& catalog);

// Starts a new hero from a hero type: rolls hair, eyes, estate, height and birth date and
// copies the type's talents, spells, energies and abilities.
void newHeroFromType(THeldentyp& hero, const TPrototyp& type, const SuiteSettings& settings,
                     RandomSource& rng);

// The eye colour that fits a hair colour; one W20 roll unless the hair colour is unknown.
QString eyeColourFor(const QString& hairColour, RandomSource& rng);

// The one rule that makes a name file-safe: "/", "." and "\" become "_", '"' becomes "'";
// the other characters no file name may hold on Windows (: * ? < > |) and control
// characters (DEL too) become "_" as well, and an empty name "Unbenannt". A name is cut to
// kMaxSafeNameBytes bytes on disk.
inline constexpr int kMaxSafeNameBytes = 200;
QString fileSafeName(const QString& name);
// fileSafeName + ".h42": always a plain file name inside the heroes' folder.
QString heroFileName(const QString& name);

// Age in whole years from the birth date to the date, truncated toward zero.
void recomputeAge(THeldentyp& hero, const SuiteDate& date);
// An age entered by the user: the birth year becomes the date's year less the age.
void setAgeKeepingBirthday(THeldentyp& hero, int age, const SuiteDate& date);
