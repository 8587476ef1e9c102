/*
 * Builds, edits and stores hero types, and the basis section that hero types and heroes share.
 * readBasisSection and writeBasisSection mirror each other line for line, so a field added to one
 * must be added to the other at the same place. heroTypeLines and readHeroType add the type-only
 * tail after that section: die tables, height dice, weight offset and a flag. Reading goes through
 * the HeroFileRead helpers, which stop at the first malformed integer or oversized count and leave
 * the fields read until then changed. The append and remove helpers check bounds so no list
 * outgrows its capacity, and Requirement decodes the signed codes a type stores in place of
 * attribute values.
 */
#include "hero/herotype.h"

#include "common/textfile.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

// Numbers on each talent line and each spell line, in the order value, increases per level,
// increases left, tries left, as writeBasisSection writes them.
constexpr int kTalentFields = 4;
constexpr int kSpellFields = 4;
// Groups whose talent names the catalog fixes; the later ones carry their own.
constexpr int kCatalogNamedGroups = 7;

// The line a reader has just consumed, 1-based.
int lastLine(const LineReader& in)
{
    return in.position();
}

} // namespace

namespace HeroFileRead {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// field is assigned only after the line parses, so a malformed line leaves it unchanged, and the
// reason names the line just consumed.
bool integer(LineReader& in, int& field, QString* error)
{
    const auto value = in.intLine();
    if (!value) {
        setError(error, QStringLiteral("Zeile %1 enthält keine ganze Zahl.").arg(lastLine(in)));
        return false;
    }
    field = *value;
    return true;
}

// The capacity check runs before clamping, so a count above capacity fails while a negative one
// becomes 0 and its loop never runs. With capacity 301, a line "302" fails with "Zeile n: 302
// Zauber, möglich sind höchstens 301."
bool count(LineReader& in, int& field, int capacity, const QString& what, QString* error)
{
    int value = 0;
    if (!integer(in, value, error))
        return false;
    if (value > capacity) {
        setError(error, QStringLiteral("Zeile %1: %2 %3, möglich sind höchstens %4.")
                            .arg(lastLine(in))
                            .arg(value)
                            .arg(what)
                            .arg(capacity));
        return false;
    }
    field = std::max(value, 0);
    return true;
}

// The list is cleared only after the count parses, so a malformed count keeps the old entries. A
// negative count gives an empty list. A count of 1000000 with 3 lines left yields 3 entries and
// still returns true.
bool textList(LineReader& in, QStringList& list, QString* error)
{
    int n = 0;
    if (!integer(in, n, error))
        return false;
    list.clear();
    // A count the file cannot hold must not make us allocate for it.
    for (int i = 0; i < n && !in.atEnd(); ++i)
        list << in.textLine();
    return true;
}

} // namespace HeroFileRead

// Starts from an empty type and copies the catalog's groups. Each talent keeps only its name and
// its increases per level; every other number becomes 0.
void resetToDefaultHeroType(TPrototyp& type, const TTalente& catalog)
{
    type = TPrototyp{};
    type.talentGroups = catalog;
    for (TTalentgruppe& group : type.talentGroups) {
        for (TTalent& talent : group.talents)
            talent = TTalent{talent.name, 0, 0, talent.increasesPerLevel, 0};
    }
    type.typeName = QStringLiteral("Abenteurer");
    // Rolls are 1-based, so a roll of 6 lands at index 5. The ranges below cover 1 to 20 in both
    // tables, so every entry gets a text.
    const auto fillRange = [](auto& table, int from, int to, const QString& text) {
        for (int roll = from; roll <= to; ++roll)
            table[std::size_t(roll - 1)] = text;
    };
    fillRange(type.hairColours, 1, 5, QStringLiteral("schwarz"));
    fillRange(type.hairColours, 6, 11, QStringLiteral("blond"));
    fillRange(type.hairColours, 12, 14, QStringLiteral("dunkelblond"));
    fillRange(type.hairColours, 15, 16, QStringLiteral("braun"));
    fillRange(type.hairColours, 17, 19, QStringLiteral("rot"));
    fillRange(type.hairColours, 20, 20, QStringLiteral("albino"));
    fillRange(type.estates, 1, 1, QStringLiteral("unfrei"));
    fillRange(type.estates, 2, 6, QStringLiteral("arm"));
    fillRange(type.estates, 7, 15, QStringLiteral("mittelständisch"));
    fillRange(type.estates, 16, 18, QStringLiteral("reich"));
    fillRange(type.estates, 19, 20, QStringLiteral("adelig"));
    type.heightDice = QStringLiteral("170+W20+W6");
    type.weightOffset = 110;
    type.le = 30;
    type.talentIncreasesPerLevel = 30;
    type.gs = 10;
    type.leGrowthDice = QStringLiteral("W6");
    type.aeGrowthDice = QStringLiteral("W6");
}

// The non-const overloads delegate to the const ones so the bounds checks live in one place.
TTalent* TBasis::talentAt(TalentRef ref)
{
    return const_cast<TTalent*>(std::as_const(*this).talentAt(ref));
}

const TTalent* TBasis::talentAt(TalentRef ref) const
{
    // Both group and position are 1-based. Position 0, or a position past the group's last talent,
    // gives nullptr.
    if (ref.group < 1 || ref.group > kTalentGroups)
        return nullptr;
    const QList<TTalent>& talents = group(ref.group).talents;
    return ref.position >= 1 && ref.position <= talents.size() ? &talents[ref.position - 1]
                                                               : nullptr;
}

int TBasis::talentValue(TalentRef ref) const
{
    const TTalent* talent = talentAt(ref);
    return talent ? talent->value : 0;
}

TTalent* TBasis::findTalent(int groupPosition, QStringView nameStart)
{
    return const_cast<TTalent*>(std::as_const(*this).findTalent(groupPosition, nameStart));
}

// Returns the first match in list order. A prefix shared by two names returns the earlier one, and
// an empty prefix returns the group's first talent.
const TTalent* TBasis::findTalent(int groupPosition, QStringView nameStart) const
{
    if (groupPosition < 1 || groupPosition > kTalentGroups)
        return nullptr;
    for (const TTalent& talent : group(groupPosition).talents) {
        if (talent.name.startsWith(nameStart))
            return &talent;
    }
    return nullptr;
}

// The new talent starts with all values 0 except its increases per level. It fails once the group
// holds kTalentsPerGroup talents.
bool appendTalent(TBasis& basis, int group, const QString& name, int increasesPerLevel)
{
    if (group < 1 || group > kTalentGroups)
        return false;
    QList<TTalent>& talents = basis.group(group).talents;
    if (talents.size() >= kTalentsPerGroup)
        return false;
    talents << TTalent{name, 0, 0, increasesPerLevel, 0};
    return true;
}

// Unlike group, index is 0-based, as in the list itself.
bool removeTalent(TBasis& basis, int group, int index)
{
    if (group < 1 || group > kTalentGroups)
        return false;
    QList<TTalent>& talents = basis.group(group).talents;
    if (index < 0 || index >= talents.size())
        return false;
    talents.removeAt(index);
    return true;
}

bool appendSpell(TBasis& basis, const Tzauber& spell)
{
    if (basis.spells.size() >= kHeroSpellCapacity)
        return false;
    basis.spells << spell;
    return true;
}

bool removeSpell(TBasis& basis, int index)
{
    if (index < 0 || index >= basis.spells.size())
        return false;
    basis.spells.removeAt(index);
    return true;
}

// The code is widened to 64 bits so that negating it cannot overflow, even for the smallest int.
// The test for > 1000 must come before the test for > 0. Examples: 12 gives AtLeast 12, 1000 gives
// AtLeast 1000, 1012 gives MoreThan 12, -12 gives AtMost 12, -1000 gives AtMost 1000, -1012 gives
// LessThan 12.
Requirement Requirement::fromCode(int code)
{
    const qint64 c = code;
    if (c == 0)
        return {};
    if (c > 1000)
        return {MoreThan, c - 1000};
    if (c > 0)
        return {AtLeast, c};
    if (c >= -1000)
        return {AtMost, -c};
    return {LessThan, -c - 1000};
}

QString Requirement::operatorText() const
{
    // None breaks out of the switch to the empty return below.
    switch (kind) {
    case None:
        break;
    case AtLeast:
        return QStringLiteral(">=");
    case MoreThan:
        return QStringLiteral(">");
    case AtMost:
        return QStringLiteral("<=");
    case LessThan:
        return QStringLiteral("<");
    }
    return {};
}

// None accepts every value. The final return also covers a kind outside the enum.
bool Requirement::allows(int value) const
{
    switch (kind) {
    case None:
        return true;
    case AtLeast:
        return value >= bound;
    case MoreThan:
        return value > bound;
    case AtMost:
        return value <= bound;
    case LessThan:
        return value < bound;
    }
    return true;
}

// Only neighbouring equal entries merge. The default hair table gives runs 1-5 schwarz, 6-11 blond
// and so on, while A, B, A gives three runs. A table of 20 equal texts gives a single run 1-20.
QList<DieRun> dieTableRuns(const std::array<QString, kDieTableSize>& table)
{
    QList<DieRun> runs;
    for (int roll = 1; roll <= kDieTableSize; ++roll) {
        const QString& text = table[std::size_t(roll - 1)];
        if (!runs.isEmpty() && runs.last().text == text)
            runs.last().to = roll;
        else
            runs << DieRun{roll, roll, text};
    }
    return runs;
}

// Each group is written as name, kind, talent count and then one name line and one number line per
// talent. Spells and special abilities are each preceded by their count.
void writeBasisSection(const TBasis& b, LineWriter& out)
{
    out.text(b.typeName);
    out.numbers(QList<int>(b.attributes.begin(), b.attributes.end()), true);
    out.numbers(QList<int>(b.badQualities.begin(), b.badQualities.end()), true);
    for (const TTalentgruppe& g : b.talentGroups) {
        out.text(g.groupName);
        out.integer(g.kind);
        out.integer(g.count());
        for (const TTalent& t : g.talents) {
            out.text(t.name);
            out.numbers({t.value, t.increasesPerLevel, t.increasesLeft, t.triesLeft}, false);
        }
    }
    // Nine integers whose order must match the field list in readBasisSection.
    for (int v : {b.le, b.ae, b.ke, b.spellIncreasesPerLevel, b.talentIncreasesPerLevel,
                  b.talentToSpellShiftPerLevel, b.beReduction, b.gs, b.mrBonus})
        out.integer(v);
    out.text(b.leGrowthDice);
    out.text(b.aeGrowthDice);
    out.boolean(b.leAeSeparate);
    out.boolean(b.mageType);
    out.integer(int(b.spells.size()));
    for (const Tzauber& s : b.spells) {
        out.text(s.name);
        out.text(s.origin);
        out.text(s.domain);
        out.numbers({s.value, s.increasesPerLevel, s.increasesLeft, s.triesLeft}, true);
    }
    out.integer(int(b.specialAbilities.size()));
    for (const QString& ability : b.specialAbilities)
        out.text(ability);
    out.boolean(b.hasRituals);
    out.integer(b.ritualIncreasesPerLevel);
}

bool readBasisSection(TBasis& b, LineReader& in, const TTalente& catalog, QString* error)
{
    namespace R = HeroFileRead;
    // Attributes and bad qualities are read without error checks; only integer and count lines can
    // fail.
    b.typeName = in.textLine();
    const QList<int> attributes = in.numberListLine(kAttributeCount);
    std::copy(attributes.begin(), attributes.end(), b.attributes.begin());
    const QList<int> bad = in.numberListLine(kBadQualityCount);
    std::copy(bad.begin(), bad.end(), b.badQualities.begin());

    for (int gi = 0; gi < kTalentGroups; ++gi) {
        TTalentgruppe& g = b.talentGroups[std::size_t(gi)];
        const TTalentgruppe& known = catalog[std::size_t(gi)];
        // The group name is read before the count so the count's error message can name the group.
        g.groupName = in.textLine();
        if (!R::integer(in, g.kind, error))
            return false;
        int n = 0;
        if (!R::count(in, n, kTalentsPerGroup,
                      QStringLiteral("Talente in der Gruppe \"%1\"").arg(g.groupName), error))
            return false;
        // The talents are cleared only after the count is accepted, so a refused count leaves the
        // group's old talents in place.
        g.talents.clear();
        for (int k = 0; k < n; ++k) {
            TTalent t;
            t.name = in.textLine();
            // The catalog fixes the names by position; where it has no talent at that
            // position, the file's name is the only one there is.
            if (gi < kCatalogNamedGroups && k < known.count())
                t.name = known.talents[k].name;
            const QList<int> v = in.numberListLine(kTalentFields);
            t.value = v[0];
            t.increasesPerLevel = v[1];
            t.increasesLeft = v[2];
            t.triesLeft = v[3];
            g.talents << t;
        }
    }

    // Same nine fields in the same order as the write. Reading stops at the first malformed line.
    for (int* field : {&b.le, &b.ae, &b.ke, &b.spellIncreasesPerLevel, &b.talentIncreasesPerLevel,
                       &b.talentToSpellShiftPerLevel, &b.beReduction, &b.gs, &b.mrBonus}) {
        if (!R::integer(in, *field, error))
            return false;
    }
    b.leGrowthDice = in.textLine();
    b.aeGrowthDice = in.textLine();
    b.leAeSeparate = in.boolLine();
    b.mageType = in.boolLine();

    int spellCount = 0;
    // The spell count is capped at kHeroSpellCapacity before any spell is added, so emplace_back
    // never takes the list past it.
    if (!R::count(in, spellCount, kHeroSpellCapacity, QStringLiteral("Zauber"), error))
        return false;
    b.spells.clear();
    for (int k = 0; k < spellCount; ++k) {
        Tzauber& s = b.spells.emplace_back();
        s.name = in.textLine();
        s.origin = in.textLine();
        s.domain = in.textLine();
        const QList<int> v = in.numberListLine(kSpellFields);
        s.value = v[0];
        s.increasesPerLevel = v[1];
        s.increasesLeft = v[2];
        s.triesLeft = v[3];
    }
    // Special abilities have no capacity, so only the remaining line count limits them.
    if (!R::textList(in, b.specialAbilities, error))
        return false;
    b.hasRituals = in.boolLine();
    // The last field of the section; its result is the section's result.
    return R::integer(in, b.ritualIncreasesPerLevel, error);
}

// After the basis section come 20 hair colours and 20 estates in roll order, then height dice,
// weight offset and the flag. readHeroType expects exactly this order.
QStringList heroTypeLines(const TPrototyp& type)
{
    LineWriter out;
    writeBasisSection(type, out);
    for (const QString& colour : type.hairColours)
        out.text(colour);
    for (const QString& estate : type.estates)
        out.text(estate);
    out.text(type.heightDice);
    out.integer(type.weightOffset);
    out.boolean(type.allSpecialAbilitiesAtOnce);
    return out.lines();
}

Outcome saveHeroType(const TPrototyp& type, const QString& path)
{
    return TextFile::writeLines(path, heroTypeLines(type));
}

// The die tables have no count line, so each always takes 20 text lines. Only weightOffset can
// fail after the basis section; boolean lines and leftover lines raise no error.
Outcome readHeroType(TPrototyp& type, const QStringList& lines, const TTalente& catalog)
{
    LineReader in(lines);
    QString error;
    if (!readBasisSection(type, in, catalog, &error))
        return Outcome::failure(error);
    for (QString& colour : type.hairColours)
        colour = in.textLine();
    for (QString& estate : type.estates)
        estate = in.textLine();
    type.heightDice = in.textLine();
    if (!HeroFileRead::integer(in, type.weightOffset, &error))
        return Outcome::failure(error);
    type.allSpecialAbilitiesAtOnce = in.boolLine();
    return Outcome::success();
}

// An unreadable file and a parse error both become a failure carrying the file's native path as
// its place. On success, readHeroType's outcome is returned unchanged.
Outcome loadHeroType(TPrototyp& type, const QString& path, const TTalente& catalog)
{
    const auto lines = TextFile::readLines(path);
    const Outcome read =
        lines ? readHeroType(type, *lines, catalog)
              : Outcome::failure(QStringLiteral("Die Datei kann nicht gelesen werden."));
    if (read.ok())
        return read;
    return Outcome::failure(read.error().text, QDir::toNativeSeparators(path));
}
