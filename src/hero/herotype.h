#pragma once

#include "hero/catalogs.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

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

// What hero types and heroes share, and the first section of both file types.
struct TBasis {
    // Hero: the values. Hero type: requirement codes (0 none, n at least n, n + 1000 more
    // than n, -n at most n, -n - 1000 less than n).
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
    std::array<Tzauber, kHeroSpellCapacity> spells{};
    int spellCount = 0; // 0..kHeroSpellCapacity, always
    QStringList specialAbilities;
    int ritualIncreasesPerLevel = 0;
    bool hasRituals = false;

    std::span<Tzauber> usedSpells() { return {spells.data(), std::size_t(spellCount)}; }
    std::span<const Tzauber> usedSpells() const { return {spells.data(), std::size_t(spellCount)}; }
    // The group at a 1-based position (1 combat talents .. 9 rituals).
    TTalentgruppe& group(int position) { return talentGroups[std::size_t(position - 1)]; }
    const TTalentgruppe& group(int position) const
    {
        return talentGroups[std::size_t(position - 1)];
    }

    friend bool operator==(const TBasis&, const TBasis&) = default;
};

// A hero type: the template a hero is made from.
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
bool removeSpell(TBasis& basis, int index);

// The hero type file (*.p42).
QStringList heroTypeLines(const TPrototyp& type);
bool saveHeroType(const TPrototyp& type, const QString& path);
// Reads into the existing object. False when the file cannot be read, an integer line is
// malformed or a count exceeds what the object holds; the fields read until then stay
// changed, every count stays within its capacity. error (German) says why.
bool loadHeroType(TPrototyp& type, const QString& path, const TTalente& catalog,
                  QString* error = nullptr);
bool readHeroType(TPrototyp& type, const QStringList& lines, const TTalente& catalog,
                  QString* error = nullptr);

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
