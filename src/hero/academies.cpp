#include "hero/academies.h"

#include "common/paths.h"
#include "common/textfile.h"

#include <QDir>

#include <algorithm>

namespace {

// Places a triple may name: groups 0..8, positions 0..20 (the 21 talents of a group).
bool namesTalentPlace(const TalentModifier& m)
{
    return m.group >= 0 && m.group < kTalentGroups && m.position >= 0 &&
           m.position < kTalentsPerGroup;
}

enum class IntRead { Ok, End, Malformed };

// The next integer line; End when only blank lines are left.
IntRead readInt(LineReader& in, int& value)
{
    if (!in.skipBlankLines())
        return IntRead::End;
    const auto v = in.intLine();
    if (!v)
        return IntRead::Malformed;
    value = *v;
    return IntRead::Ok;
}

QString malformedNote(const QString& fileName, const LineReader& in)
{
    return QStringLiteral("\"%1\", Zeile %2: keine ganze Zahl; der Rest der Datei bleibt "
                          "unberücksichtigt.")
        .arg(fileName)
        .arg(in.position());
}

QString incompleteNote(const QString& fileName)
{
    return QStringLiteral("\"%1\": Die letzte Angabe ist unvollständig und bleibt "
                          "unberücksichtigt.")
        .arg(fileName);
}

void addNote(QStringList* notes, const QString& note)
{
    if (notes)
        *notes << note;
}

// Up to `count` triples (all until the end of the file when count is negative). Triples that
// name no talent place are left out and reported once per file. False when a fault stopped
// the reading.
bool readTriples(LineReader& in, int count, const QString& fileName,
                 QList<TalentModifier>& modifiers, QStringList* notes)
{
    int outside = 0;
    bool ok = true;
    for (int k = 0; count < 0 || k < count; ++k) {
        TalentModifier m;
        const IntRead first = readInt(in, m.group);
        if (first == IntRead::End && count < 0)
            break;
        IntRead r = first;
        if (r == IntRead::Ok)
            r = readInt(in, m.position);
        if (r == IntRead::Ok)
            r = readInt(in, m.modifier);
        if (r != IntRead::Ok) {
            addNote(notes,
                    r == IntRead::End ? incompleteNote(fileName) : malformedNote(fileName, in));
            ok = false;
            break;
        }
        if (namesTalentPlace(m))
            modifiers << m;
        else
            ++outside;
    }
    if (outside > 0)
        addNote(notes, QStringLiteral("\"%1\": %2 Angabe(n) nennen keinen Talentplatz (Gruppe 0 "
                                      "bis 8, Platz 0 bis 20) und bleiben unberücksichtigt.")
                           .arg(fileName)
                           .arg(outside));
    return ok;
}

// The talent's name as the descriptions show it: cut before "(".
QString shortName(const QString& name)
{
    const qsizetype paren = name.indexOf(u'(');
    return paren < 0 ? name : name.left(paren);
}

QString signedNumber(int value)
{
    return value >= 0 ? u'+' + QString::number(value) : QString::number(value);
}

enum class LineForm { Region, Academy };

// The white block of raises, then the yellow block of lowerings.
void describeModifiers(const THeldentyp& hero, const QList<TalentModifier>& modifiers,
                       LineForm form, StyledText& text)
{
    StyledText lowerings;
    for (const TalentModifier& m : modifiers) {
        const TTalent* talent = m.talentOf(hero);
        if (!talent)
            continue;
        const bool cut = talent->name.contains(u'(');
        const QString separator =
            form == LineForm::Region || cut ? QStringLiteral(": ") : QString();
        StyledLine line{shortName(talent->name) + separator + signedNumber(m.modifier)};
        line.colour = m.modifier >= 0 ? kRaiseColour : kLowerColour;
        (m.modifier >= 0 ? text : lowerings) << line;
    }
    text << lowerings;
}

StyledLine whiteLine(const QString& text)
{
    StyledLine line{text};
    line.colour = kRaiseColour;
    return line;
}

template <typename T, typename Parse>
ChoiceFiles<T> loadChoiceFiles(const tpfade& pfade, const QString& folderValue,
                               const QString& extension, Parse parse)
{
    ChoiceFiles<T> result;
    const QString folder = suitePath(pfade.basis, folderValue);
    for (const QString& fileName : filesWithExtension(folder, extension)) {
        const auto lines = TextFile::readLines(QDir(folder).filePath(fileName));
        if (!lines) {
            result.notes << QStringLiteral("\"%1\" kann nicht gelesen werden.").arg(fileName);
            continue;
        }
        T entry = parse(fileName, *lines, &result.notes);
        // A file without a name offers nothing to choose.
        if (!entry.name.isEmpty())
            result.entries << entry;
    }
    return result;
}

} // namespace

const TTalent* TalentModifier::talentOf(const THeldentyp& hero) const
{
    return hero.talentAt({group + 1, position + 1});
}

TTalent* TalentModifier::talentOf(THeldentyp& hero) const
{
    return hero.talentAt({group + 1, position + 1});
}

template <typename T> QStringList ChoiceFiles<T>::sortedNames() const
{
    QStringList names;
    for (const T& entry : entries)
        names << entry.name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

template struct ChoiceFiles<RegionalModification>;
template struct ChoiceFiles<WarriorAcademy>;
template struct ChoiceFiles<MageAcademy>;

RegionalModification parseRegionalModification(const QString& fileName, const QStringList& lines,
                                               QStringList* notes)
{
    RegionalModification mod;
    LineReader in(lines);
    mod.name = in.textLine();
    in.textLine(); // not used
    readTriples(in, -1, fileName, mod.modifiers, notes);
    return mod;
}

WarriorAcademy parseWarriorAcademy(const QString& fileName, const QStringList& lines,
                                   QStringList* notes)
{
    WarriorAcademy academy;
    LineReader in(lines);
    academy.name = in.textLine();
    const IntRead number = readInt(in, academy.number);
    if (number == IntRead::Malformed)
        addNote(notes, malformedNote(fileName, in));
    if (number == IntRead::Ok)
        readTriples(in, -1, fileName, academy.modifiers, notes);
    return academy;
}

MageAcademy parseMageAcademy(const QString& fileName, const QStringList& lines, QStringList* notes)
{
    MageAcademy academy;
    LineReader in(lines);
    academy.name = in.textLine();
    academy.specialField = in.textLine();
    int count = 0;
    const IntRead counted = readInt(in, count);
    if (counted == IntRead::Malformed)
        addNote(notes, malformedNote(fileName, in));
    if (counted != IntRead::Ok ||
        !readTriples(in, std::max(count, 0), fileName, academy.modifiers, notes))
        return academy;
    while (in.skipBlankLines()) {
        HouseSpell spell;
        spell.name = in.textLine();
        spell.domain = in.textLine();
        spell.origin = in.textLine();
        const IntRead value = readInt(in, spell.value);
        if (value != IntRead::Ok) {
            addNote(notes,
                    value == IntRead::End ? incompleteNote(fileName) : malformedNote(fileName, in));
            break;
        }
        spell.valueText = lines[in.position() - 1];
        academy.houseSpells << spell;
    }
    return academy;
}

QStringList parseProfessions(const QStringList& lines)
{
    QStringList professions;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            professions << line;
    }
    return professions;
}

QStringList loadProfessions(const tpfade& pfade)
{
    const auto lines =
        TextFile::readLines(suitePath(pfade.basis, pfade.daten, QStringLiteral("berufe.dat")));
    return parseProfessions(lines.value_or(QStringList()));
}

ChoiceFiles<RegionalModification> loadRegionalModifications(const tpfade& pfade)
{
    return loadChoiceFiles<RegionalModification>(pfade, pfade.regmod, QStringLiteral(".tmd"),
                                                 parseRegionalModification);
}

ChoiceFiles<WarriorAcademy> loadWarriorAcademies(const tpfade& pfade)
{
    return loadChoiceFiles<WarriorAcademy>(pfade, pfade.kriegerakademien, QStringLiteral(".tmd"),
                                           parseWarriorAcademy);
}

ChoiceFiles<MageAcademy> loadMageAcademies(const tpfade& pfade)
{
    return loadChoiceFiles<MageAcademy>(pfade, pfade.magierakademien, QStringLiteral(".mak"),
                                        parseMageAcademy);
}

StyledText describeRegionalModification(const THeldentyp& hero, const RegionalModification& mod)
{
    StyledText text;
    describeModifiers(hero, mod.modifiers, LineForm::Region, text);
    return text;
}

StyledText describeWarriorAcademy(const THeldentyp& hero, const WarriorAcademy& academy)
{
    StyledText text;
    describeModifiers(hero, academy.modifiers, LineForm::Academy, text);
    return text;
}

StyledText describeMageAcademy(const THeldentyp& hero, const MageAcademy& academy)
{
    StyledText text;
    text << whiteLine(QStringLiteral("Spezialgebiet: ") + academy.specialField);
    describeModifiers(hero, academy.modifiers, LineForm::Academy, text);
    text << whiteLine(QString()) << whiteLine(QStringLiteral("Haussprüche:"));
    for (const HouseSpell& spell : academy.houseSpells)
        text << whiteLine(spell.name + u" ("_qs + spell.valueText + u')');
    return text;
}
