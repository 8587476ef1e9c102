#pragma once

#include "common/outcome.h"
#include "common/random.h"
#include "common/settings.h"
#include "hero/hero.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The first step of hero creation: birth values, the hero type list with its requirements,
// the new hero and its birth-month bonus.

// One hero type file as the creation screens list it: its requirement codes, name and path.
struct ttest {
    std::array<int, kAttributeCount> attributes{};
    std::array<int, kBadQualityCount> badQualities{};
    QString typeName;
    QString path;
};

// The birth screen keeps at most this many type files, the instant hero this many.
inline constexpr int kBirthTypeCapacity = 1001;
inline constexpr int kInstantTypeCapacity = 201;

ttest typeEntryOf(const TPrototyp& type, const QString& path);
// Every "*.p42" of the hero types folder, at most `capacity`, in the fixed order of
// filesWithExtension. A file that loads only in part is listed as far as it was read; one that
// cannot be read at all is left out with a note, as are the files past the capacity. Always ok.
Outcome loadTypeEntries(QList<ttest>& entries, const tpfade& pfade, const TTalente& catalog,
                        int capacity);
// The entry of one type file as its list shows it; nullopt when it cannot be read.
std::optional<ttest> readTypeEntry(const QString& path);

// The entries of the hero types folder, kept from one listing to the next while the folder
// is unchanged: the suite saves every file by replacing it, which changes the folder. A file
// changed in place may show its old requirements until then; creating a hero reads the chosen
// file's entry again.
class TypeEntryCache {
public:
    Outcome load(QList<ttest>& entries, const tpfade& pfade, const TTalente& catalog, int capacity);

private:
    QString m_folder;
    QDateTime m_modified;
    int m_capacity = 0;
    QList<ttest> m_entries;
    Outcome m_notes;
};

// Indices into entries, sorted by type name; with onlyFitting only the types whose
// requirements the hero's values meet.
QList<int> typeListing(const QList<ttest>& entries, const THeldentyp& hero, bool onlyFitting);

// Each attribute W6 + 7, then its bad quality W6 + 1, position by position.
void rollBirthValues(THeldentyp& hero, RandomSource& rng);
bool meetsRequirements(const THeldentyp& hero, const ttest& entry);
// "MU >= 12", "KK > 13" for attributes, "AG <=4", "HA <5" for bad qualities; codes 0 give none.
QStringList requirementTexts(const ttest& entry);

// Refusal (German) of values handed in instead of rolled ones, empty when the birth screen can
// reach them: rolled 8..13 and 2..7, a good value raised to at most 14, every good point
// raised paid with two bad points, a bad value raised to at most 8.
QString creationValuesRefusal(const std::array<int, kAttributeCount>& attributes,
                              const std::array<int, kBadQualityCount>& badQualities);

// What the birth screen does with the working hero's values between rolling and creating.
class BirthSession {
public:
    explicit BirthSession(THeldentyp& hero) : m_hero(hero) {}

    // Showing the screen: counters back to 0, values rolled and kept as the snapshot.
    void start(RandomSource& rng);
    // Double-click on a value (0-based index): the screen's refusal, empty when it rose. A bad
    // quality rises only while bad raises are due; otherwise nothing happens.
    QString raiseAttribute(int index);
    QString raiseBadQuality(int index);
    // Dragging one value onto another of the same group; the snapshot stays.
    void swapAttributes(int a, int b);
    void swapBadQualities(int a, int b);
    // "Steigerungen zurücknehmen": the snapshot's values, nothing due.
    void takeBack();
    // "Wurf wiederholen": new values and snapshot; the due count stays. Returns the
    // instant-hero hint on every eleventh re-roll, else empty.
    QString reroll(RandomSource& rng);

    int badRaisesDue() const { return m_badRaisesDue; }
    bool takeBackOffered() const { return m_takeBackOffered; }
    // The first refusal of "Diesen Helden erschaffen" (selected nullptr: no type chosen);
    // empty when the hero may be created.
    QString createRefusal(const ttest* selected) const;

private:
    void snapshot();

    THeldentyp& m_hero;
    std::array<int, kAttributeCount> m_attributes{};
    std::array<int, kBadQualityCount> m_badQualities{};
    int m_badRaisesDue = 0;
    int m_rerolls = 0;
    bool m_takeBackOffered = false;
};

// Makes the hero a new hero of the type, keeping only its 14 values: nothing of an earlier
// hero (name, notes, items, due counts) stays.
void startNewHero(THeldentyp& hero, const TPrototyp& type, const SuiteSettings& settings,
                  RandomSource& rng);
// Raises what the hero's birth month gives (talents the hero lacks are skipped); returns the
// bonus sentence, empty for the nameless days.
QString applyBirthMonthBonus(THeldentyp& hero);
// "Diesen Helden erschaffen" past its refusals: startNewHero, then the month bonus. Returns
// the screen's message "Der Held wurde im <Monat> geboren. " + line break + bonus sentence.
QString createHeroFromBirth(THeldentyp& hero, const TPrototyp& type, const SuiteSettings& settings,
                            RandomSource& rng);
