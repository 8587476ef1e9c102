/*
 * Reads the hero generator's catalogs from line-based text files. The talent file comes first.
 * Then spells, weapons and armours each read a base file and then the user's own file into one
 * list per catalog. CatalogFile hands out each file's text and number lines in order and keeps
 * only the first fault, which stops the reading and becomes the German error. Overflow turns
 * entries beyond a capacity into notes. File texts come through a CatalogTextSource, whose disk
 * version tells a missing file from an unreadable one. Spell sorting, weapon categories and
 * lookups by name complete the file.
 */
#include "hero/catalogs.h"

#include "common/paths.h"
#include "common/textfile.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// These are the names of the two groups that readTalents sets itself at indexes 7 and 8, instead
// of taking them from the file.
const QString kSpecialGroupName = QStringLiteral("Sondertalente/Berufe");
const QString kRitualGroupName = QStringLiteral("Schamanenrituale");
// Only the first seven blocks of the talent file fill groups (indexes 0 to 6). Later blocks are
// read to check the layout and then dropped.
constexpr int kGroupsFromFile = 7;

// One catalog file being read: the lines and where the first fault was found.
class CatalogFile {
public:
    CatalogFile(QString path, QStringList lines)
        : m_path(std::move(path)), m_reader(std::move(lines))
    {
    }

    // This turns false once a fault is recorded, so every read loop stops at the first fault even
    // when lines remain.
    bool hasMore() const { return !m_failed && !m_reader.onlyBlankLeft(); }
    bool failed() const { return m_failed; }
    const QString& error() const { return m_error; }
    QString fileName() const { return QFileInfo(m_path).fileName(); }
    // 1-based number of the line read last.
    int lineNumber() const { return m_reader.position(); }

    QString text() { return m_reader.textLine(); }
    // After a fault this returns 0 without reading a line, so a reader can fetch all fields of an
    // entry and check failed() once at the end.
    int integer()
    {
        if (m_failed)
            return 0;
        const auto value = m_reader.intLine();
        if (!value) {
            fail(QStringLiteral("Zeile %1 enthält keine Zahl.").arg(lineNumber()));
            return 0;
        }
        return *value;
    }
    // Only the first fault is kept, so the message names the line that went wrong first, not a
    // later one.
    void fail(const QString& what)
    {
        if (m_failed)
            return;
        m_failed = true;
        m_error = QStringLiteral("Fehler in der Datei \"%1\": %2")
                      .arg(QDir::toNativeSeparators(m_path), what);
    }

private:
    QString m_path;
    LineReader m_reader;
    bool m_failed = false;
    QString m_error;
};

// nullopt with an error when the file exists but cannot be read; an empty list when it is
// missing (optional files contribute nothing).
std::optional<QStringList> readOptional(const QString& path, const CatalogText& text,
                                        QString& error)
{
    // A missing optional file counts as empty, so the read loops simply find nothing in it.
    if (text.state == CatalogText::Missing)
        return QStringList();
    if (text.state == CatalogText::Unreadable) {
        error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.")
                    .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return text.lines;
}

// Each block is a group name line, a line with the increase attempts per level, a count line and
// that many talent names. For example "Kampf", "2", "3" and three names give three talents, each
// with increasesPerLevel 2 and every other counter 0. Groups beyond the blocks read keep what
// talents already held.
bool readTalents(TTalente& talents, const QString& path, const CatalogText& text, QString& error)
{
    if (text.state == CatalogText::Missing) {
        error = QStringLiteral("Die Talentdatei \"%1\" fehlt.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (text.state == CatalogText::Unreadable) {
        error = QStringLiteral("Die Talentdatei \"%1\" kann nicht gelesen werden.")
                    .arg(QDir::toNativeSeparators(path));
        return false;
    }
    CatalogFile file(path, text.lines);
    int block = 0;
    while (file.hasMore()) {
        const QString name = file.text();
        const int groupLine = file.lineNumber();
        // This is checked after the name was read, so the message names the line that starts the
        // extra block.
        if (block >= kTalentGroups) {
            // The catalog holds nine groups; a tenth block means the layout is not ours.
            file.fail(QStringLiteral(
                          "Zeile %1 beginnt eine zehnte Talentgruppe; erlaubt sind höchstens %2.")
                          .arg(groupLine)
                          .arg(kTalentGroups));
            break;
        }
        const int perLevel = file.integer();
        const int count = file.integer();
        // A bad number in either line stops here, before the count is used.
        if (file.failed())
            break;
        // A count of 22 or -1 fails and 0 to 21 is accepted, so a group read here never exceeds
        // kTalentsPerGroup.
        if (count < 0 || count > kTalentsPerGroup) {
            file.fail(
                QStringLiteral(
                    "Zeile %1: die Gruppe \"%2\" soll %3 Talente haben; erlaubt sind 0 bis %4.")
                    .arg(QString::number(file.lineNumber()), name, QString::number(count),
                         QString::number(kTalentsPerGroup)));
            break;
        }
        TTalentgruppe group;
        group.groupName = name;
        for (int k = 0; k < count; ++k)
            group.talents << TTalent{file.text(), 0, 0, perLevel, 0};
        // Blocks 8 and 9 are read but replaced by the fixed groups.
        if (block < kGroupsFromFile)
            talents[block] = group;
        ++block;
    }
    // On a fault, talents may already hold the groups read before it, and the fixed groups are not
    // set.
    if (file.failed()) {
        error = file.error();
        return false;
    }
    TTalentgruppe special;
    special.groupName = kSpecialGroupName;
    TTalentgruppe rituals;
    rituals.groupName = kRitualGroupName;
    // Kind 2 marks the ritual group.
    rituals.kind = 2;
    talents[kTalentGroups - 2] = special;
    talents[kRitualGroup - 1] = rituals;
    return true;
}

// Counts what a file held beyond the capacity, for one note per file.
struct Overflow {
    // Each file gets its own Overflow, while both files of a pair fill one list. So entries of the
    // user's file are counted as dropped when the base file already filled the list.
    int dropped = 0;
    void noteFor(const CatalogFile& file, const QString& what, int capacity,
                 QStringList& notes) const
    {
        if (dropped > 0)
            notes << QStringLiteral(
                         "%1: %2 %3 nicht übernommen; der Katalog fasst höchstens %4 Einträge.")
                         .arg(file.fileName())
                         .arg(dropped)
                         .arg(what)
                         .arg(capacity);
    }
};

// The entry is appended while the list is below capacity; every further entry is only counted.
// With capacity 101 and a list of 100, one entry is kept and each later one raises dropped, which
// yields one note with their number.
template <typename T> void keep(QList<T>& list, T entry, int capacity, Overflow& overflow)
{
    if (list.size() < capacity)
        list << std::move(entry);
    else
        ++overflow.dropped;
}

// Each spell is three text lines: name, origin and domain. text() records no fault, so this loop
// reads on to the end of the file.
bool readSpells(QList<Tzauber>& spells, CatalogFile& file, QStringList& notes)
{
    Overflow overflow;
    while (file.hasMore()) {
        Tzauber spell;
        spell.name = file.text();
        spell.origin = file.text();
        spell.domain = file.text();
        keep(spells, std::move(spell), kCatalogSpellCapacity, overflow);
    }
    overflow.noteFor(file, QStringLiteral("Zauber"), kCatalogSpellCapacity, notes);
    return !file.failed();
}

bool readWeapons(QList<Twaffe>& weapons, CatalogFile& file, QStringList& notes)
{
    Overflow overflow;
    while (file.hasMore()) {
        Twaffe weapon;
        // The talent line comes first because it decides the layout. Above 16 the weapon is ranged
        // and range modifiers and range follow; otherwise strength bonus and comparison follow.
        // Break factor and weight come last in both cases.
        weapon.talent = file.integer();
        weapon.name = file.text();
        weapon.damage = file.text();
        if (weapon.isRanged()) {
            weapon.rangeModifiers = file.text();
            weapon.range = file.integer();
        } else {
            weapon.strengthBonus = file.integer();
            weapon.comparison = file.text();
        }
        weapon.breakFactor = file.integer();
        weapon.weight = file.integer();
        // A weapon with a bad number is not kept, and the fault ends the reading of this file.
        if (file.failed())
            break;
        keep(weapons, std::move(weapon), kCatalogWeaponCapacity, overflow);
    }
    overflow.noteFor(file, QStringLiteral("Waffen"), kCatalogWeaponCapacity, notes);
    return !file.failed();
}

bool readArmours(QList<Truestung>& armours, CatalogFile& file, QStringList& notes)
{
    Overflow overflow;
    while (file.hasMore()) {
        Truestung armour;
        armour.name = file.text();
        armour.protection = file.integer();
        armour.encumbrance = file.integer();
        armour.weight = file.integer();
        // An armour cut short by a bad number is not kept.
        if (file.failed())
            break;
        keep(armours, std::move(armour), kCatalogArmourCapacity, overflow);
    }
    overflow.noteFor(file, QStringLiteral("Rüstungen"), kCatalogArmourCapacity, notes);
    return !file.failed();
}

// Reads the base file and then the user's own file of one catalog into the list.
template <typename Read>
bool readPair(const tpfade& pfade, const QString& baseFile, const QString& ownFile,
              const CatalogTextSource& source, QString& error, QStringList& notes, Read read)
{
    // The base file is read first, so the user's entries land after the base entries. findWeapon
    // and findArmour, which search from the end, therefore prefer the user's entries for equal
    // names. The base file also uses up capacity first.
    for (const QString& name : {baseFile, ownFile}) {
        const QString path = suitePath(pfade.basis, pfade.daten, name);
        const auto lines = readOptional(path, source(path), error);
        if (!lines)
            return false;
        // Each file gets a fresh CatalogFile, so line numbers and faults refer to that file alone.
        CatalogFile file(path, *lines);
        if (!read(file, notes)) {
            error = file.error();
            return false;
        }
    }
    return true;
}

Outcome outcomeOf(bool ok, const QString& error, const QStringList& notes)
{
    // Notes are attached on failure too, so entries dropped before the fault are still reported.
    Outcome result = ok ? Outcome::success() : Outcome::failure(error);
    for (const QString& note : notes)
        result.addNote(note);
    return result;
}

} // namespace

CatalogText readCatalogText(const QString& path)
{
    // Existence is checked first, so a missing file is told apart from one that exists but cannot
    // be read.
    if (!QFileInfo::exists(path))
        return {CatalogText::Missing, {}};
    auto lines = TextFile::readLines(path);
    if (!lines)
        return {CatalogText::Unreadable, {}};
    return {CatalogText::Read, std::move(*lines)};
}

Outcome loadCatalogs(Catalogs& catalogs, const tpfade& pfade)
{
    return readCatalogs(catalogs, pfade, readCatalogText);
}

Outcome readCatalogs(Catalogs& catalogs, const tpfade& pfade, const CatalogTextSource& source)
{
    // Reading starts from empty catalogs, so a second call does not append to the lists of the
    // first.
    catalogs = Catalogs{};
    QString error;
    QStringList notes;
    const QString talentPath = suitePath(pfade.basis, pfade.daten, QStringLiteral("talente.dat"));
    // The && chain stops at the first catalog that fails. Later catalogs stay empty, and error
    // holds the failing catalog's message.
    const bool ok =
        readTalents(catalogs.talents, talentPath, source(talentPath), error) &&
        readPair(
            pfade, QStringLiteral("zauber.dat"), QStringLiteral("eigene_zauber.dat"), source, error,
            notes,
            [&](CatalogFile& f, QStringList& n) { return readSpells(catalogs.spells, f, n); }) &&
        readPair(
            pfade, QStringLiteral("waffen.dat"), QStringLiteral("eigene_waffen.dat"), source, error,
            notes,
            [&](CatalogFile& f, QStringList& n) { return readWeapons(catalogs.weapons, f, n); }) &&
        readPair(pfade, QStringLiteral("rüstungen.dat"), QStringLiteral("eigene_rüstungen.dat"),
                 source, error, notes, [&](CatalogFile& f, QStringList& n) {
                     return readArmours(catalogs.armours, f, n);
                 });
    return outcomeOf(ok, error, notes);
}

Outcome loadTalentFile(TTalente& talents, const QString& path)
{
    return readTalentFile(talents, path, readCatalogText(path));
}

// Unlike readCatalogs, this does not clear talents, so groups the file does not reach keep their
// earlier contents.
Outcome readTalentFile(TTalente& talents, const QString& path, const CatalogText& text)
{
    QString error;
    const bool ok = readTalents(talents, path, text, error);
    return outcomeOf(ok, error, {});
}

Outcome loadSpellFile(QList<Tzauber>& spells, const QString& path)
{
    return readSpellFile(spells, path, readCatalogText(path));
}

// Spells are appended without clearing the list, and the capacity counts the entries already
// there. A missing file succeeds and adds nothing.
Outcome readSpellFile(QList<Tzauber>& spells, const QString& path, const CatalogText& text)
{
    QString error;
    QStringList notes;
    const auto lines = readOptional(path, text, error);
    if (!lines)
        return Outcome::failure(error);
    CatalogFile file(path, *lines);
    const bool ok = readSpells(spells, file, notes);
    return outcomeOf(ok, file.error(), notes);
}

// Each spell is copied with its collation keys, the copies are ordered by an exchange sort and
// written back by position.
void sortSpells(QList<Tzauber>& spells, SpellSort mode)
{
    // German collation without regard to case, whatever the process locale is; sort keys keep
    // the quadratic exchange sort cheap on a large catalog.
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Entry {
        Tzauber spell;
        QCollatorSortKey nameKey;
        QCollatorSortKey primaryKey;
        QString primary;
    };
    // The mode picks the primary field. ByName uses the name itself, so only the name keys decide.
    const auto primaryOf = [mode](const Tzauber& s) -> const QString& {
        return mode == SpellSort::ByDomain   ? s.domain
               : mode == SpellSort::ByOrigin ? s.origin
                                             : s.name;
    };
    std::vector<Entry> entries;
    entries.reserve(spells.size());
    for (const Tzauber& s : spells)
        entries.push_back(
            {s, collator.sortKey(s.name), collator.sortKey(primaryOf(s)), primaryOf(s)});

    const auto before = [mode](const Entry& a, const Entry& b) {
        if (mode == SpellSort::ByName)
            return a.nameKey.compare(b.nameKey) < 0;
        // Equal primaries, compared exactly, fall back to the name: with ByDomain, spells "b" and
        // "a" of one domain come out as "a", then "b". Primaries that differ only in case are not
        // equal here, yet their collation keys compare equal, so neither goes before the other.
        if (a.primary == b.primary)
            return a.nameKey.compare(b.nameKey) < 0;
        return a.primaryKey.compare(b.primaryKey) < 0;
    };
    // For each slot i, any later entry that goes before it is swapped in. So slot i ends with the
    // earliest remaining entry, and entries with equal keys may change their relative order.
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            if (before(entries[j], entries[i]))
                std::swap(entries[i], entries[j]);
        }
    }
    for (size_t i = 0; i < entries.size(); ++i)
        spells[qsizetype(i)] = std::move(entries[i].spell);
}

QString weaponCategory(int position)
{
    // The table is indexed by position - 1, and a null entry marks a position without a weapon
    // category. Position 5 gives "Äxte & Beile"; position 2 gives an empty string.
    static const std::array<const char16_t*, Talents::kLastCombatPosition> names = {
        u"Nahkampf",
        nullptr,
        nullptr,
        nullptr,
        u"Äxte & Beile",
        u"Messer & Dolche",
        u"Infanteriewaffen",
        nullptr,
        u"Kettenwaffen",
        u"Peitschen",
        u"Scharfe Hiebwaffen",
        u"Schwerter",
        u"Speere & Stäbe",
        u"Stichwaffen",
        u"Stumpfe Hiebwaffen",
        u"Zweihänder",
        nullptr,
        u"Schußwaffen",
        u"Wurfwaffen",
        u"Schleudern"};
    // Positions outside 1 to 20 give an empty string instead of reading past the table.
    if (position < 1 || position > Talents::kLastCombatPosition)
        return {};
    const char16_t* name = names[std::size_t(position - 1)];
    return name ? QString::fromUtf16(name) : QString();
}

// This is true for positions 5 to 7 and 9 to 16. Close combat (1), the positions from 18 on and
// positions without a category are excluded.
bool isMeleeWeaponCategory(int position)
{
    return position != Talents::kCloseCombat && position < Talents::kFirstRanged &&
           !weaponCategory(position).isEmpty();
}

// The search runs from the end, so among several entries with the same talent and name, the last
// one wins.
Twaffe findWeapon(const QList<Twaffe>& weapons, int talent, const QString& name)
{
    for (qsizetype i = weapons.size() - 1; i >= 0; --i) {
        if (weapons[i].talent == talent && weapons[i].name == name)
            return weapons[i];
    }
    // Without a match the first entry is returned; a default weapon comes only from an empty list.
    return weapons.isEmpty() ? Twaffe{} : weapons.first();
}

Truestung findArmour(const QList<Truestung>& armours, const QString& name)
{
    for (qsizetype i = armours.size() - 1; i >= 0; --i) {
        if (armours[i].name == name)
            return armours[i];
    }
    return armours.isEmpty() ? Truestung{} : armours.first();
}
