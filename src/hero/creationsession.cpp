/*
 * Drives the two ways of making a hero: CreationSession works through rolled values, a hero type
 * and local choices, while InstantSession makes a hero of a given level at once. A CreationSession
 * lists hero types with showBirth and keeps its selection within that listing as values change. It
 * builds the hero with createHero, then gathers profession, academy, regional modification, region
 * and tongue through showLocal and the setters before finish applies them. Both sessions own their
 * hero and hero type and hand out copies; the context supplies catalogs, settings, name tables and
 * the random generator.
 */
#include "hero/creationsession.h"

#include "hero/languages.h"

#include <algorithm>

namespace {

// The order is case-insensitive, with a case-sensitive tie-break so that it is total: "Aal" comes
// before "aal".
void sortAsListed(QStringList& texts)
{
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

// The entry found by name is copied. An unknown name gives nullopt, which clears the choice it is
// assigned to.
template <typename T> std::optional<T> chosen(const ChoiceFiles<T>& files, const QString& name)
{
    if (const T* entry = files.find(name))
        return *entry;
    return std::nullopt;
}

} // namespace

QStringList creationRegions(const NameTable& names)
{
    QStringList regions;
    // One entry is added per name list, so a region with several lists appears more than once.
    for (const tnamlist& list : names.lists)
        regions << list.region;
    sortAsListed(regions);
    return regions;
}

CreationSession::CreationSession(const CreationContext& context)
    : m_context(context), m_hero(std::make_unique<THeldentyp>()),
      m_type(std::make_unique<TPrototyp>()), m_birth(*m_hero)
{
}

CreationSession::~CreationSession() = default;

// This returns a copy and the session keeps its hero, so a later call gives the same state again.
std::unique_ptr<THeldentyp> CreationSession::takeHero()
{
    auto hero = std::make_unique<THeldentyp>(*m_hero);
    return hero;
}

std::unique_ptr<TPrototyp> CreationSession::takeHeroType()
{
    return std::make_unique<TPrototyp>(*m_type);
}

void CreationSession::showBirth(QList<ttest> entries)
{
    m_entries = std::move(entries);
    m_birth.start(m_context.rng);
    refill();
}

void CreationSession::refill()
{
    // Rebuilding the listing also resets the selection to the first listed entry, or to -1 when
    // nothing is listed.
    m_listing = typeListing(m_entries, *m_hero, m_onlyFitting);
    m_selected = m_listing.isEmpty() ? -1 : m_listing.first();
}

void CreationSession::setOnlyFitting(bool onlyFitting)
{
    m_onlyFitting = onlyFitting;
    refill();
}

void CreationSession::select(int entry)
{
    // Only a listed entry can be selected. Anything else clears the selection, and createRefusal
    // then receives null.
    m_selected = m_listing.contains(entry) ? entry : -1;
}

QStringList CreationSession::selectedRequirements() const
{
    return m_selected < 0 ? QStringList() : requirementTexts(m_entries[m_selected]);
}

void CreationSession::swapAttributes(int a, int b)
{
    m_birth.swapAttributes(a, b);
    // The listing and selection are rebuilt only when the listing is filtered, since only then do
    // they change with the values.
    if (m_onlyFitting)
        refill();
}

void CreationSession::swapBadQualities(int a, int b)
{
    m_birth.swapBadQualities(a, b);
    if (m_onlyFitting)
        refill();
}

QString CreationSession::reroll()
{
    const QString hint = m_birth.reroll(m_context.rng);
    if (m_onlyFitting)
        refill();
    return hint;
}

QString CreationSession::giveValues(const std::array<int, kAttributeCount>& attributes,
                                    const std::array<int, kBadQualityCount>& badQualities)
{
    // Values are applied only when there is no refusal. Otherwise the hero keeps its values and
    // the refusal text is returned.
    const QString refusal = creationValuesRefusal(attributes, badQualities);
    if (refusal.isEmpty()) {
        m_hero->attributes = attributes;
        m_hero->badQualities = badQualities;
        if (m_onlyFitting)
            refill();
    }
    return refusal;
}

QString CreationSession::createRefusal() const
{
    return m_birth.createRefusal(m_selected < 0 ? nullptr : &m_entries[m_selected]);
}

QString CreationSession::createHero(QString* message)
{
    // The list may have been read a while ago: the file decides as it is now.
    if (m_selected >= 0) {
        // If the entry can no longer be read, the older entry stays and decides.
        if (const std::optional<ttest> now = readTypeEntry(m_entries[m_selected].path))
            m_entries[m_selected] = *now;
    }
    const QString refusal = createRefusal();
    if (!refusal.isEmpty())
        return refusal;
    // A type read only in part is used as far as it was read, as its entry was listed.
    static_cast<void>(
        loadHeroType(*m_type, m_entries[m_selected].path, m_context.catalogs.talents));
    const QString said = createHeroFromBirth(*m_hero, *m_type, m_context.settings, m_context.rng);
    if (message)
        *message = said;
    // An empty string means the hero was created.
    return {};
}

void CreationSession::showLocal()
{
    const tpfade& pfade = m_context.settings.pfade;
    m_loadNotes.clear();
    const Loaded<QStringList> professions = readProfessions(pfade);
    m_professions = professions.value;
    m_professionsReadable = bool(professions.outcome);
    // The professions outcome adds notes only when the file could not be read.
    if (!m_professionsReadable)
        m_loadNotes << professions.outcome.messages();
    m_loadNotes << loadRegionalModifications(m_regional, pfade).messages();
    // Both academy sets are cleared and only the set for the hero's kind is loaded, so an academy
    // name can match only in that set.
    m_warrior = {};
    m_mage = {};
    if (m_hero->mageType)
        m_loadNotes << loadMageAcademies(m_mage, pfade).messages();
    else
        m_loadNotes << loadWarriorAcademies(m_warrior, pfade).messages();
    m_regions = creationRegions(m_context.names);
    m_tongues = motherTongueChoices(*m_hero);
    sortAsListed(m_tongues);

    m_choices = LocalChoices{};
    // value(0) gives an empty string when no region or tongue is listed.
    m_choices.birthRegion = m_regions.value(0);
    m_choices.motherTongue = m_tongues.value(0);
    // Each visit starts with a male hero and a fresh example name for the first region.
    m_hero->male = true;
    newExampleName();
}

QStringList CreationSession::academyNames() const
{
    return m_hero->mageType ? m_mage.sortedNames() : m_warrior.sortedNames();
}

void CreationSession::setProfession(const QString& profession)
{
    m_choices.profession = profession;
}

void CreationSession::setSkillValue(int value)
{
    // The value is clamped to 3..5: 7 becomes 5, and 1 becomes 3.
    m_choices.skillValue = std::clamp(value, 3, 5);
}

void CreationSession::setAcademy(const QString& name)
{
    // Both sets are searched. The set not loaded for this hero is empty, so its choice ends as
    // nullopt.
    m_choices.warriorAcademy = chosen(m_warrior, name);
    m_choices.mageAcademy = chosen(m_mage, name);
}

void CreationSession::setRegional(const QString& name)
{
    m_choices.regional = chosen(m_regional, name);
}

void CreationSession::setBirthRegion(const QString& region)
{
    m_choices.birthRegion = region;
    // The example name depends on the region and the hero's sex, so it is rolled anew whenever
    // either changes.
    newExampleName();
}

void CreationSession::setMotherTongue(const QString& tongue)
{
    m_choices.motherTongue = tongue;
}

void CreationSession::toggleSex()
{
    m_hero->male = !m_hero->male;
    newExampleName();
}

void CreationSession::newExampleName()
{
    rollExampleName(*m_hero, m_context.names, m_choices.birthRegion, m_context.rng);
}

StyledText CreationSession::academyDescription() const
{
    if (m_choices.mageAcademy)
        return describeMageAcademy(*m_hero, *m_choices.mageAcademy);
    if (m_choices.warriorAcademy)
        return describeWarriorAcademy(*m_hero, *m_choices.warriorAcademy);
    return {};
}

StyledText CreationSession::regionalDescription() const
{
    return m_choices.regional ? describeRegionalModification(*m_hero, *m_choices.regional)
                              : StyledText();
}

void CreationSession::reloadChoiceFiles()
{
    const tpfade& pfade = m_context.settings.pfade;
    // Only the files behind a choice already made are read again, and their load errors are
    // ignored. A name no longer in its file clears that choice.
    if (m_choices.regional) {
        static_cast<void>(loadRegionalModifications(m_regional, pfade));
        m_choices.regional = chosen(m_regional, m_choices.regional->name);
    }
    if (m_choices.warriorAcademy) {
        static_cast<void>(loadWarriorAcademies(m_warrior, pfade));
        m_choices.warriorAcademy = chosen(m_warrior, m_choices.warriorAcademy->name);
    }
    if (m_choices.mageAcademy) {
        static_cast<void>(loadMageAcademies(m_mage, pfade));
        m_choices.mageAcademy = chosen(m_mage, m_choices.mageAcademy->name);
    }
}

QStringList CreationSession::finish()
{
    // Reloading first lets finishHero use the choices as the files hold them now.
    reloadChoiceFiles();
    return finishHero(*m_hero, m_choices, m_context.rng);
}

InstantSession::InstantSession(const CreationContext& context)
    : m_context(context), m_hero(std::make_unique<THeldentyp>()),
      m_type(std::make_unique<TPrototyp>())
{
}

InstantSession::~InstantSession() = default;

std::unique_ptr<THeldentyp> InstantSession::takeHero()
{
    return std::make_unique<THeldentyp>(*m_hero);
}

std::unique_ptr<TPrototyp> InstantSession::takeHeroType()
{
    return std::make_unique<TPrototyp>(*m_type);
}

void InstantSession::show(QList<ttest> entries, const THeldentyp& workingHero)
{
    m_entries.clear();
    // Entries are kept in unfiltered listing order, so the index that create receives refers to
    // this order.
    const QList<int> sorted = typeListing(entries, workingHero, false);
    for (int i : sorted)
        m_entries << entries[i];
    m_regions = creationRegions(m_context.names);
    m_tongues = motherTongueChoices(workingHero);
    m_created = false;
}

QString InstantSession::preselectedTongue() const
{
    // This is the second tongue if there is one, else the first, else an empty string.
    return m_tongues.value(1, m_tongues.value(0));
}

QString InstantSession::create(int entry, const InstantChoices& choices, const QString& levelText)
{
    const std::optional<int> level = instantLevel(levelText);
    // The level is checked before the entry, so a bad level is reported even without a valid
    // entry.
    if (!level)
        return QStringLiteral("Die Stufe muß zwischen 1 und 30 liegen!");
    // An entry outside the list creates nothing and returns no message, and m_created keeps its
    // value.
    if (entry < 0 || entry >= m_entries.size())
        return {};
    // The load result is ignored, so a type read only in part is used as far as it was read.
    static_cast<void>(loadHeroType(*m_type, m_entries[entry].path, m_context.catalogs.talents));
    InstantChoices made = choices;
    made.level = *level;
    startInstantHero(*m_hero, *m_type, made, m_context.settings, m_context.names, m_context.rng);
    m_created = true;
    return {};
}

void InstantSession::finish()
{
    // The weapon catalog is used here; finishWithSpells uses the spell catalog together with the
    // given spell choice.
    finishInstantHero(*m_hero, m_context.catalogs.weapons, m_context.rng);
}

SpellChoiceResult InstantSession::finishWithSpells(const SpellChoice& choice)
{
    return finishInstantHeroWithSpells(*m_hero, m_context.catalogs.spells, choice, m_context.rng);
}
