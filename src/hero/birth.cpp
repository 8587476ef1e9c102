/*
 * Runs the first step of hero creation. Type files yield only their first three lines as ttest
 * entries, which TypeEntryCache keeps while the folder and capacity stay the same, and typeListing
 * sorts and filters them against the hero's values. BirthSession works on a hero it references,
 * not one it owns: start must come first, because it rolls the values and takes the snapshot that
 * takeBack restores, and raises then track how many bad raises are due. creationValuesRefusal
 * checks values typed in instead of rolled against the same limits. createHeroFromBirth rebuilds
 * the hero from the chosen type and adds the birth-month bonus.
 */
#include "hero/birth.h"

#include "common/constants.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// Rolled values and the highest values raising reaches at creation.
constexpr int kLowestGood = 8;
// Rolls give 1..6 plus 7 for good values and plus 1 for bad ones, hence these ranges; the highest
// values are one above the rolled tops.
constexpr int kHighestRolledGood = 13;
constexpr int kHighestGood = 14;
constexpr int kLowestBad = 2;
constexpr int kHighestRolledBad = 7;
constexpr int kHighestBad = 8;
constexpr int kBadRaisesPerGoodRaise = 2;
// The re-roll hint comes once the counter passes this, that is on the eleventh re-roll.
constexpr int kRerollsBeforeHint = 10;

// Shared by BirthSession and creationValuesRefusal, so the number in each text must match
// kHighestGood and kHighestBad.
const QString kGoodLimit =
    QStringLiteral("Bei der Erschaffung darf keine gute Eigenschaft über 14 liegen!");
const QString kBadLimit =
    QStringLiteral("Bei der Erschaffung darf keine schlechte Eigenschaft über 8 liegen!");

QString badRaisesDueText(int count)
{
    return QStringLiteral("Es sind vorher noch ") + QString::number(count) +
           QStringLiteral(" schlechte Eigenschaften zu erhöhen!");
}

// attribute is an index into the hero's attributes array, and the sentence is appended to the
// creation message.
struct MonthBonus {
    int attribute;        // -1: none
    TalentRef talents[3]; // unused places stay {0, 0}, which names no talent
    const char16_t* sentence;
};

// Months 1..12 select entry month - 1; any other month, such as 0 or 13, gets the static empty
// bonus, whose sentence is empty.
const MonthBonus& monthBonus(int month)
{
    static const MonthBonus bonuses[] = {
        {MU, {}, u"Etwas des göttlichen Mutes färbt auf ihn ab!"},
        {-1, {{1, 12}}, u"Dadurch kann er besser mit dem Schwert umgehen!"},
        {-1, {{2, 8}, {6, 2}}, u"Er wird ein besserer Schwimmer und Seefahrer!"},
        {-1, {{6, 7}, {6, 10}}, u"Er lernt etwas von Seelenheilung und Kochen!"},
        {-1, {{3, 8}}, u"Er durchschaut die Menschen leichter!"},
        {-1, {{5, 1}}, u"Die Alchimie fällt ihm daher leichter!"},
        {-1,
         {{4, 1}, {1, 18}},
         u"Er findet die Fährten des Wildes leichter und trifft auch besser!"},
        {CH, {}, u"Es ist ein besonders schöner Held!"},
        {-1, {{6, 17}, {2, 7}}, u"Deshalb ist er besonders lautlos und ein besserer Dieb!"},
        {-1, {{6, 6}, {6, 8}}, u"Mit Krankheiten und Wunden kennt er sich besser aus!"},
        {-1, {{1, 5}}, u"Mit Äxten zu kämpfen fällt ihm leichter!"},
        {-1, {{3, 2}, {2, 11}, {6, 13}}, u"Betörung, Tanz und Musik liegt ihm im Blut!"},
    };
    static const MonthBonus none{-1, {}, u""};
    return month >= 1 && month <= 12 ? bonuses[month - 1] : none;
}

void raise(int& value)
{
    addSaturated(value, 1);
}

// Used for both attribute and bad-quality indices; an index out of range makes raises and swaps do
// nothing.
bool validIndex(int index)
{
    return index >= 0 && index < kAttributeCount;
}

} // namespace

namespace {

// Type name, attribute codes, bad quality codes.
constexpr int kEntryLines = 3;

// The first lines of a file. A folder of many type files is listed on every showing of the
// birth screen, so only the head is read where it is plain ASCII (which decodes alike in every
// encoding); otherwise the whole file decides its encoding.
std::optional<QStringList> leadingLines(const QString& path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the first 4096 bytes are scanned. If the wanted newlines are not all within them, the
    // whole file is read instead.
    const QByteArray head = file.read(4096);
    qsizetype end = 0;
    // Leaves end just past the count-th newline: with newlines at bytes 10, 25 and 40 and a count
    // of 3, end is 41.
    for (int found = 0; found < count; ++found) {
        const qsizetype next = head.indexOf('\n', end);
        if (next < 0)
            return TextFile::readLines(path);
        end = next + 1;
    }
    const QByteArray lines = head.left(end);
    // A byte of 0x80 or above means the head is not plain ASCII, so the full read must decide the
    // encoding.
    if (std::any_of(lines.begin(), lines.end(), [](char c) { return uchar(c) >= 0x80; }))
        return TextFile::readLines(path);
    return TextFile::splitLines(QString::fromLatin1(lines));
}

} // namespace

std::optional<ttest> readTypeEntry(const QString& path)
{
    const auto lines = leadingLines(path, kEntryLines);
    if (!lines)
        return std::nullopt;
    // The entry's fields come first in every type file and are always read, however far the
    // rest of the file loads.
    LineReader in(*lines);
    ttest entry;
    entry.typeName = in.textLine();
    // Positions the copy does not reach keep their zero from ttest's value-initialised arrays.
    const QList<int> attributes = in.numberListLine(kAttributeCount);
    std::copy(attributes.begin(), attributes.end(), entry.attributes.begin());
    const QList<int> bad = in.numberListLine(kBadQualityCount);
    std::copy(bad.begin(), bad.end(), entry.badQualities.begin());
    entry.path = path;
    return entry;
}

Outcome TypeEntryCache::load(QList<ttest>& entries, const tpfade& pfade, const TTalente& catalog,
                             int capacity)
{
    const QString folder = suitePath(pfade.basis, pfade.heldentypen);
    // A missing folder gives an invalid time, which forces a reload on every call.
    const QDateTime modified = QFileInfo(folder).lastModified();
    if (folder != m_folder || capacity != m_capacity || !modified.isValid() ||
        modified != m_modified) {
        m_notes = loadTypeEntries(m_entries, pfade, catalog, capacity);
        m_folder = folder;
        m_capacity = capacity;
        m_modified = modified;
    }
    // Cached entries and notes are handed out again on each call, so the notes repeat even when
    // nothing was reloaded.
    entries = m_entries;
    return m_notes;
}

ttest typeEntryOf(const TPrototyp& type, const QString& path)
{
    return ttest{type.attributes, type.badQualities, type.typeName, path};
}

Outcome loadTypeEntries(QList<ttest>& entries, const tpfade& pfade, const TTalente& /*catalog*/,
                        int capacity)
{
    entries.clear();
    Outcome notes;
    const QString folder = suitePath(pfade.basis, pfade.heldentypen);
    const QStringList files = filesWithExtension(folder, QStringLiteral(".p42"));
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The check comes before a file is read, so unreadable files do not count toward the
        // capacity. With 1005 files and a capacity of 1001, the note names the 1002nd file and 3
        // more.
        if (entries.size() >= capacity) {
            notes.addWordedNote(QStringLiteral("Es können nur %1 Heldentypen aufgelistet werden; "
                                               "\"%2\" und %3 weitere Datei(en) fehlen in der "
                                               "Liste.")
                                    .arg(capacity)
                                    .arg(files[i])
                                    .arg(files.size() - i - 1),
                                files[i]);
            break;
        }
        const QString path = QDir(folder).filePath(files[i]);
        const std::optional<ttest> entry = readTypeEntry(path);
        if (!entry) {
            notes.addWordedNote(
                QStringLiteral("Der Heldentyp \"%1\" kann nicht gelesen werden.").arg(files[i]),
                files[i]);
            continue;
        }
        entries << *entry;
    }
    return notes;
}

QList<int> typeListing(const QList<ttest>& entries, const THeldentyp& hero, bool onlyFitting)
{
    QList<int> listed;
    for (int i = 0; i < entries.size(); ++i) {
        if (!onlyFitting || meetsRequirements(hero, entries[i]))
            listed << i;
    }
    // Names equal apart from case are ordered by a case-sensitive compare; names that are fully
    // equal keep file order because the sort is stable.
    std::stable_sort(listed.begin(), listed.end(), [&entries](int a, int b) {
        const int c = entries[a].typeName.compare(entries[b].typeName, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : entries[a].typeName < entries[b].typeName;
    });
    return listed;
}

void rollBirthValues(THeldentyp& hero, RandomSource& rng)
{
    for (int i = 0; i < kAttributeCount; ++i) {
        // Attribute and bad quality draws alternate position by position, so a given random
        // sequence maps to values only in this order.
        hero.attributes[std::size_t(i)] = rollDie(rng, 6) + 7;
        hero.badQualities[std::size_t(i)] = rollDie(rng, 6) + 1;
    }
}

bool meetsRequirements(const THeldentyp& hero, const ttest& entry)
{
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        // Each position's code becomes a Requirement, and the first position not allowed fails the
        // whole entry.
        if (!Requirement::fromCode(entry.attributes[i]).allows(hero.attributes[i]) ||
            !Requirement::fromCode(entry.badQualities[i]).allows(hero.badQualities[i]))
            return false;
    }
    return true;
}

QStringList requirementTexts(const ttest& entry)
{
    QStringList texts;
    const auto add = [&texts](const QString& abbreviation, int code, const QString& gap) {
        const Requirement r = Requirement::fromCode(code);
        if (r.kind != Requirement::None)
            texts << abbreviation + u' ' + r.operatorText() + gap + QString::number(r.bound);
    };
    for (std::size_t i = 0; i < kAttributeCount; ++i)
        add(Names::attributeAbbreviations[i], entry.attributes[i], QStringLiteral(" "));
    for (std::size_t i = 0; i < kBadQualityCount; ++i)
        add(Names::badQualityAbbreviations[i], entry.badQualities[i], QString());
    return texts;
}

QString creationValuesRefusal(const std::array<int, kAttributeCount>& attributes,
                              const std::array<int, kBadQualityCount>& badQualities)
{
    const auto above = [](const auto& values, int limit) {
        return std::any_of(values.begin(), values.end(), [limit](int v) { return v > limit; });
    };
    const auto below = [](const auto& values, int limit) {
        return std::any_of(values.begin(), values.end(), [limit](int v) { return v < limit; });
    };
    if (above(attributes, kHighestGood))
        return kGoodLimit;
    if (above(badQualities, kHighestBad))
        return kBadLimit;
    if (below(attributes, kLowestGood) || below(badQualities, kLowestBad))
        return QStringLiteral("Bei der Erschaffung liegt keine gute Eigenschaft unter 8 und "
                              "keine schlechte unter 2!");
    // Good raises lie between the values above the rolled range and the room above the lowest
    // roll; bad raises likewise. Some count of good raises must pay exactly its bad raises.
    int fewestGoodRaises = 0;
    int mostGoodRaises = 0;
    for (int v : attributes) {
        fewestGoodRaises += std::max(v - kHighestRolledGood, 0);
        mostGoodRaises += v - kLowestGood;
    }
    int fewestBadRaises = 0;
    int mostBadRaises = 0;
    for (int v : badQualities) {
        fewestBadRaises += std::max(v - kHighestRolledBad, 0);
        mostBadRaises += v - kLowestBad;
    }
    // The possible good raises, doubled, must overlap the possible bad raises. Attributes 14 and
    // 13 with the rest at 8 need at least 1 good raise; bad qualities all at 2 allow 0 bad raises,
    // so missing = 2 and the refusal asks for 2.
    const int missing = kBadRaisesPerGoodRaise * fewestGoodRaises - mostBadRaises;
    if (missing > 0)
        return badRaisesDueText(missing);
    // For example, a bad value of 8 needs at least 1 bad raise, but attributes all at 8 allow no
    // good raise, so 1 > 0 is refused.
    if (fewestBadRaises > kBadRaisesPerGoodRaise * mostGoodRaises)
        return QStringLiteral("Eine schlechte Eigenschaft über 7 gibt es nur, wenn zuvor eine "
                              "gute Eigenschaft gesteigert wurde!");
    return {};
}

void BirthSession::snapshot()
{
    // The snapshot is what takeBack restores, so it must be taken right after every roll.
    m_attributes = m_hero.attributes;
    m_badQualities = m_hero.badQualities;
}

void BirthSession::start(RandomSource& rng)
{
    m_badRaisesDue = 0;
    m_rerolls = 0;
    m_takeBackOffered = false;
    rollBirthValues(m_hero, rng);
    snapshot();
}

// An invalid index changes nothing and returns empty, the same as a raise that worked.
QString BirthSession::raiseAttribute(int index)
{
    if (!validIndex(index))
        return {};
    int& value = m_hero.attributes[std::size_t(index)];
    // Values up to 13 may still rise, so 14 is the highest; each raise makes two bad raises due
    // and offers take-back.
    if (value > kHighestRolledGood)
        return kGoodLimit;
    ++value;
    m_badRaisesDue += kBadRaisesPerGoodRaise;
    m_takeBackOffered = true;
    return {};
}

QString BirthSession::raiseBadQuality(int index)
{
    if (!validIndex(index) || m_badRaisesDue <= 0)
        return {};
    int& value = m_hero.badQualities[std::size_t(index)];
    // Only values up to 7 rise, so a bad quality ends at 8 at most; each rise pays one due raise.
    if (value > kHighestRolledBad)
        return kBadLimit;
    ++value;
    --m_badRaisesDue;
    return {};
}

void BirthSession::swapAttributes(int a, int b)
{
    // Swaps leave the snapshot as it is, so takeBack also undoes them.
    if (validIndex(a) && validIndex(b))
        std::swap(m_hero.attributes[std::size_t(a)], m_hero.attributes[std::size_t(b)]);
}

void BirthSession::swapBadQualities(int a, int b)
{
    if (validIndex(a) && validIndex(b))
        std::swap(m_hero.badQualities[std::size_t(a)], m_hero.badQualities[std::size_t(b)]);
}

void BirthSession::takeBack()
{
    // Restores both arrays and clears the due count, undoing every raise and swap since the last
    // roll.
    m_badRaisesDue = 0;
    m_takeBackOffered = false;
    m_hero.attributes = m_attributes;
    m_hero.badQualities = m_badQualities;
}

QString BirthSession::reroll(RandomSource& rng)
{
    // The due count is left alone here; only start and takeBack clear it.
    ++m_rerolls;
    rollBirthValues(m_hero, rng);
    snapshot();
    // The counter is reset when the hint is given, so the hint comes again on the 22nd re-roll.
    if (m_rerolls <= kRerollsBeforeHint)
        return {};
    m_rerolls = 0;
    return QStringLiteral("Vielleicht wäre es einfacher, einen Instant-Helden zu erschaffen und "
                          "die Werte einzugeben?");
}

QString BirthSession::createRefusal(const ttest* selected) const
{
    // Due bad raises are reported before a missing type or unmet requirements.
    if (m_badRaisesDue > 0)
        return badRaisesDueText(m_badRaisesDue);
    if (!selected)
        return QStringLiteral("Es wurde noch kein Heldentyp ausgewählt!");
    if (!meetsRequirements(m_hero, *selected))
        return QStringLiteral("Die Werte erfüllen noch nicht die Voraussetzungen!");
    return {};
}

void startNewHero(THeldentyp& hero, const TPrototyp& type, const SuiteSettings& settings,
                  RandomSource& rng)
{
    // The values are copied out before the reset, so the rolled and raised values survive the hero
    // being replaced.
    const auto attributes = hero.attributes;
    const auto badQualities = hero.badQualities;
    hero = THeldentyp{};
    hero.attributes = attributes;
    hero.badQualities = badQualities;
    newHeroFromType(hero, type, settings, rng);
}

QString applyBirthMonthBonus(THeldentyp& hero)
{
    const MonthBonus& bonus = monthBonus(hero.birthMonth);
    if (bonus.attribute >= 0)
        raise(hero.attributes[std::size_t(bonus.attribute)]);
    for (const TalentRef& ref : bonus.talents) {
        // talentAt gives nullptr for a talent the hero lacks and for the unused {0, 0} places, so
        // those are skipped.
        if (TTalent* talent = hero.talentAt(ref))
            raise(talent->value);
    }
    return QString::fromUtf16(bonus.sentence);
}

QString createHeroFromBirth(THeldentyp& hero, const TPrototyp& type, const SuiteSettings& settings,
                            RandomSource& rng)
{
    startNewHero(hero, type, settings, rng);
    const QString sentence = applyBirthMonthBonus(hero);
    // The clamp affects only the month's name: month 0 is named as the first month, yet it got the
    // empty bonus sentence.
    const int month = std::clamp(hero.birthMonth, 1, int(Names::monthNames.size()));
    return QStringLiteral("Der Held wurde im ") + Names::monthNames[std::size_t(month - 1)] +
           QStringLiteral(" geboren. \n") + sentence;
}
