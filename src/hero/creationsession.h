#pragma once

#include "common/random.h"
#include "common/settings.h"
#include "common/styledtext.h"
#include "hero/academies.h"
#include "hero/birth.h"
#include "hero/catalogs.h"
#include "hero/hero.h"
#include "hero/instanthero.h"
#include "hero/localvalues.h"
#include "names/names.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// What a creation screen reads and draws with: the same for Wiege's windows and for velk, so
// that one seed and the same choices make the same hero.
struct CreationContext {
    const SuiteSettings& settings;
    const Catalogs& catalogs;
    const NameTable& names;
    RandomSource& rng;
};

// The regions of the name table as the creation screens list them: sorted, letter case aside.
QStringList creationRegions(const NameTable& names);

// Hero creation from the birth values to the finished hero, one screen after the other. The
// session owns its working hero and type; the caller takes them over when it is done.
class CreationSession {
public:
    explicit CreationSession(const CreationContext& context);
    ~CreationSession();

    const THeldentyp& hero() const { return *m_hero; }
    const TPrototyp& heroType() const { return *m_type; }
    std::unique_ptr<THeldentyp> takeHero();
    std::unique_ptr<TPrototyp> takeHeroType();

    // --- The birth screen ---
    // Showing it: counters back to 0, values rolled, the type list filled with its first entry
    // selected. The list mode is kept from one showing to the next.
    void showBirth(QList<ttest> entries);
    const QList<ttest>& entries() const { return m_entries; }
    // Indices into entries as the list shows them: sorted by name, in "nur Passende" mode only
    // the types the values meet.
    const QList<int>& listing() const { return m_listing; }
    bool onlyFitting() const { return m_onlyFitting; }
    void setOnlyFitting(bool onlyFitting);
    // An index into entries; -1 for none.
    int selected() const { return m_selected; }
    void select(int entry);
    QStringList selectedRequirements() const;

    QString raiseAttribute(int index) { return m_birth.raiseAttribute(index); }
    QString raiseBadQuality(int index) { return m_birth.raiseBadQuality(index); }
    void swapAttributes(int a, int b);
    void swapBadQualities(int a, int b);
    void takeBack() { m_birth.takeBack(); }
    // The instant-hero hint on every eleventh re-roll, else empty.
    QString reroll();
    int badRaisesDue() const { return m_birth.badRaisesDue(); }
    bool takeBackOffered() const { return m_birth.takeBackOffered(); }
    // Sets the 14 values as raises and swaps would (velk's given values); the refusal when the
    // birth screen cannot reach them, else empty.
    QString giveValues(const std::array<int, kAttributeCount>& attributes,
                       const std::array<int, kBadQualityCount>& badQualities);

    // The first refusal of "Diesen Helden erschaffen", empty when the hero may be made.
    QString createRefusal() const;
    // "Diesen Helden erschaffen": the first refusal, or empty after the hero was made from the
    // selected type with its birth-month bonus; message then holds the birth-month message.
    QString createHero(QString* message);

    // --- The local values screen ---
    // Showing it: the lists read from the folders, nothing chosen, skill value 3, male, the
    // first birth region and mother tongue, and an example name.
    void showLocal();
    const QStringList& professions() const { return m_professions; }
    // The academies of the folder that fits the hero (mage academies for a mage type).
    bool mageAcademies() const { return m_hero->mageType; }
    QStringList academyNames() const;
    QStringList regionalNames() const { return m_regional.sortedNames(); }
    const QStringList& regions() const { return m_regions; }
    const QStringList& motherTongues() const { return m_tongues; }
    const LocalChoices& choices() const { return m_choices; }
    // German notes of the files read for the lists (what they could not hold).
    const QStringList& loadNotes() const { return m_loadNotes; }
    // False when the professions file exists but could not be read (its note is in loadNotes).
    bool professionsReadable() const { return m_professionsReadable; }

    // Empty texts choose none.
    void setProfession(const QString& profession);
    void setSkillValue(int value);
    void setAcademy(const QString& name);
    void setRegional(const QString& name);
    void setBirthRegion(const QString& region); // a new example name
    void setMotherTongue(const QString& tongue);
    void toggleSex(); // a new example name
    void newExampleName();
    int reduction() const { return firstLevelReduction(m_choices); }
    StyledText academyDescription() const;
    StyledText regionalDescription() const;

    bool needsAcademyQuestion() const { return ::needsAcademyQuestion(*m_hero, m_choices); }
    // "Helden fertigstellen" (after the question, where one is asked): the chosen files are read
    // again, so that what is applied is what the files say now; a file whose name no longer
    // matches is not applied. Returns German notes of what could not be applied.
    QStringList finish();

private:
    void refill();
    void reloadChoiceFiles();

    CreationContext m_context;
    std::unique_ptr<THeldentyp> m_hero;
    std::unique_ptr<TPrototyp> m_type;
    BirthSession m_birth;
    QList<ttest> m_entries;
    QList<int> m_listing;
    int m_selected = -1;
    bool m_onlyFitting = false;

    QStringList m_professions;
    ChoiceFiles<RegionalModification> m_regional;
    ChoiceFiles<WarriorAcademy> m_warrior;
    ChoiceFiles<MageAcademy> m_mage;
    QStringList m_regions;
    QStringList m_tongues;
    QStringList m_loadNotes;
    bool m_professionsReadable = true;
    LocalChoices m_choices;
};

// The instant hero and its spell choice, as its two windows and velk drive them.
class InstantSession {
public:
    explicit InstantSession(const CreationContext& context);
    ~InstantSession();

    const THeldentyp& hero() const { return *m_hero; }
    const TPrototyp& heroType() const { return *m_type; }
    std::unique_ptr<THeldentyp> takeHero();
    std::unique_ptr<TPrototyp> takeHeroType();

    // Showing the window: the type entries sorted by name, the regions, and the mother tongues
    // of the working hero as it is now (its FF decides on "Atak").
    void show(QList<ttest> entries, const THeldentyp& workingHero);
    const QList<ttest>& entries() const { return m_entries; }
    const QStringList& regions() const { return m_regions; }
    const QStringList& motherTongues() const { return m_tongues; }
    // The preselections: the first type and region, the second mother tongue.
    QString preselectedTongue() const;

    // "Erschaffen" of the window: the level message, or empty when the hero was made (entry
    // -1: nothing happens, also empty). After it, needsSpellChoice tells which window follows.
    QString create(int entry, const InstantChoices& choices, const QString& levelText);
    bool created() const { return m_created; }
    bool needsSpellChoice() const { return ::needsSpellChoice(*m_hero); }
    // The path without spell choice.
    void finish();
    QStringList spellDomains() const { return ::spellDomains(m_context.catalogs.spells); }
    SpellChoiceResult finishWithSpells(const SpellChoice& choice);

private:
    CreationContext m_context;
    std::unique_ptr<THeldentyp> m_hero;
    std::unique_ptr<TPrototyp> m_type;
    QList<ttest> m_entries;
    QStringList m_regions;
    QStringList m_tongues;
    bool m_created = false;
};
