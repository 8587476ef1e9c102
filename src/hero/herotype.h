#pragma once

#include "hero/catalogs.h"

#include <QString>
#include <QStringList>

#include <array>

class LineReader;
class LineWriter;

// Fixed capacities of a hero type and a hero.
inline constexpr int kAttributeCount = 7;
inline constexpr int kBadQualityCount = 7;
inline constexpr int kHeroSpellCapacity = 301;
inline constexpr int kHeroWeaponCapacity = 5;
inline constexpr int kHeroArmourCapacity = 5;
inline constexpr int kHeroLanguageCapacity = 26;
inline constexpr int kHeroItemCapacity = 30;
inline constexpr int kCombatPositions = 20; // positions of group 1 with attack and parry
inline constexpr int kDieTableSize = 20;    // hair colours and estates, one per W20 result

// 0-based indices into TBasis::attributes and TBasis::badQualities.
enum Attribute { MU = 0, KL, IN, CH, FF, GE, KK };
enum BadQuality { AG = 0, HA, RA, TA, NG, GG, JZ };

struct Tsprache {
    QString name;
    int value = 0;
    friend bool operator==(const Tsprache&, const Tsprache&) = default;
};

// What hero types and heroes share, and the first section of both file types. The lists hold
// at most their capacity (kTalentsPerGroup talents per group, kHeroSpellCapacity spells):
// the loaders refuse more and the append helpers below return false when a list is full, so
// code that reads them never checks. Add entries only through those helpers.
struct TBasis {
    // Hero: the values. Hero type: requirement codes (see Requirement below).
    std::array<int, kAttributeCount> attributes{};
    std::array<int, kBadQualityCount> badQualities{};
    TTalente talentGroups{};
    QString typeName;
    int le = 0;
    int ae = 0;
    int ke = 0;
    int spellIncreasesPerLevel = 0;
    int talentIncreasesPerLevel = 0;
    int talentToSpellShiftPerLevel = 0;
    int beReduction = 0;
    int gs = 0;
    int mrBonus = 0;
    QString leGrowthDice;
    QString aeGrowthDice;
    bool leAeSeparate = false;
    bool mageType = false;
    QList<Tzauber> spells; // at most kHeroSpellCapacity
    QStringList specialAbilities;
    int ritualIncreasesPerLevel = 0;
    bool hasRituals = false;

    // The group at a 1-based position (1 combat talents .. 9 rituals).
    TTalentgruppe& group(int position) { return talentGroups[std::size_t(position - 1)]; }
    const TTalentgruppe& group(int position) const
    {
        return talentGroups[std::size_t(position - 1)];
    }
    // The talent at a 1-based group and position; nullptr where the group holds none.
    TTalent* talentAt(TalentRef ref);
    const TTalent* talentAt(TalentRef ref) const;
    // Its value; 0 where the group holds no talent at that position, as the rules count it.
    int talentValue(TalentRef ref) const;
    // The first talent of a group whose name starts with the text (names carry their check
    // attributes: "Schleichen (MU/IN/GE)"); nullptr when there is none.
    TTalent* findTalent(int group, QStringView nameStart);
    const TTalent* findTalent(int group, QStringView nameStart) const;

    friend bool operator==(const TBasis&, const TBasis&) = default;
};

// The hero type (the game's "Heldentyp": warrior, mage ...): the template heroes are made
// from. Mind the names: TPrototyp is the hero TYPE, THeldentyp (hero.h) the HERO.
struct TPrototyp : TBasis {
    // Index 0 is the entry for a W20 result of 1.
    std::array<QString, kDieTableSize> hairColours{};
    std::array<QString, kDieTableSize> estates{};
    QString heightDice;
    int weightOffset = 0;
    bool allSpecialAbilitiesAtOnce = false;

    friend bool operator==(const TPrototyp&, const TPrototyp&) = default;
};

// The new hero type offered when the user starts without a file.
void resetToDefaultHeroType(TPrototyp& type, const TTalente& catalog);

// group is 1-based. False (nothing changed) when the group is full or does not exist.
bool appendTalent(TBasis& basis, int group, const QString& name, int increasesPerLevel);
// group is 1-based, index 0-based. False when there is no such talent.
bool removeTalent(TBasis& basis, int group, int index);
// False (nothing changed) when the list already holds kHeroSpellCapacity spells.
bool appendSpell(TBasis& basis, const Tzauber& spell);
bool removeSpell(TBasis& basis, int index);

// A requirement code of a hero type: 0 none, n (1..1000) at least n, n + 1000 more than n,
// -n at most n, -(n + 1000) less than n.
struct Requirement {
    enum Kind { None, AtLeast, MoreThan, AtMost, LessThan };
    Kind kind = None;
    qint64 bound = 0; // the n of the code

    static Requirement fromCode(int code);
    // ">=", ">", "<=" or "<" as the editor shows it before the bound; empty for None.
    QString operatorText() const;
    bool allows(int value) const;
};

// A run of equal entries in a W20 table (hair colours, estates): rolls from..to give text.
struct DieRun {
    int from = 0;
    int to = 0;
    QString text;
    friend bool operator==(const DieRun&, const DieRun&) = default;
};
// The table as runs, in roll order: the compressed form the editor shows.
QList<DieRun> dieTableRuns(const std::array<QString, kDieTableSize>& table);

// The hero type file (*.p42).
QStringList heroTypeLines(const TPrototyp& type);
Outcome saveHeroType(const TPrototyp& type, const QString& path);
// Reads into the existing object. An error when the file cannot be read, an integer line is
// malformed or a count exceeds what the object holds; the fields read until then stay
// changed, no list ever holds more than its capacity. The error's text says why (German);
// loadHeroType names the file as its place.
Outcome loadHeroType(TPrototyp& type, const QString& path, const TTalente& catalog);
Outcome readHeroType(TPrototyp& type, const QStringList& lines, const TTalente& catalog);

// The section both file types start with. Talent names of groups 1 to 7 come from the
// catalog, those of groups 8 and 9 from the file.
void writeBasisSection(const TBasis& basis, LineWriter& out);
bool readBasisSection(TBasis& basis, LineReader& in, const TTalente& catalog, QString* error);

// Line reading with the German reasons both loaders give.
namespace HeroFileRead {
// Hands a German reason to a caller that asked for one.
void setError(QString* error, const QString& text);
// An integer line into field; false (field unchanged) when the line is malformed.
bool integer(LineReader& in, int& field, QString* error);
// A count line: negative counts read as 0; false when it is malformed or above capacity.
bool count(LineReader& in, int& field, int capacity, const QString& what, QString* error);
// An unbounded text list: count lines, but never more lines than the file still holds.
bool textList(LineReader& in, QStringList& list, QString* error);
} // namespace HeroFileRead
