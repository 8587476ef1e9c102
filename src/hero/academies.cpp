/*
 * Loads the files of regional modifications, warrior academies and mage academies, and the
 * profession list, and turns talent modifiers into coloured text. loadChoiceFiles reads every file
 * with the given extension in a folder, hands its lines to a parse function and keeps only entries
 * with a name. Problems come back as worded notes. The parsers share readInt and readTriples,
 * which read group/position/modifier triples until a fault or the end. describeModifiers resolves
 * each triple against a hero through talentOf.
 */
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
    // Blank lines before each number are skipped; End means nothing but blank lines is left.
    if (!in.skipBlankLines())
        return IntRead::End;
    const auto v = in.intLine();
    if (!v)
        return IntRead::Malformed;
    value = *v;
    return IntRead::Ok;
}

void addMalformedNote(Outcome& notes, const QString& fileName, const LineReader& in)
{
    notes.addWordedNote(QStringLiteral("\"%1\", Zeile %2: keine ganze Zahl; der Rest der Datei "
                                       "bleibt unberücksichtigt.")
                            .arg(fileName)
                            .arg(in.position()),
                        fileName, int(in.position()));
}

void addIncompleteNote(Outcome& notes, const QString& fileName)
{
    notes.addWordedNote(QStringLiteral("\"%1\": Die letzte Angabe ist unvollständig und bleibt "
                                       "unberücksichtigt.")
                            .arg(fileName),
                        fileName);
}

void addFaultNote(Outcome& notes, IntRead read, const QString& fileName, const LineReader& in)
{
    if (read == IntRead::End)
        addIncompleteNote(notes, fileName);
    else
        addMalformedNote(notes, fileName, in);
}

// Up to `count` triples (all until the end of the file when count is negative). Triples that
// name no talent place are left out and reported once per file. False when a fault stopped
// the reading.
bool readTriples(LineReader& in, int count, const QString& fileName,
                 QList<TalentModifier>& modifiers, Outcome& notes)
{
    int outside = 0;
    bool ok = true;
    // A negative count reads to the end; a count of 0 or more stops after that many triples even
    // if lines remain.
    for (int k = 0; count < 0 || k < count; ++k) {
        TalentModifier m;
        const IntRead first = readInt(in, m.group);
        // End at the start of a triple is a normal end only when reading to the end; with a count,
        // running out early is reported as incomplete.
        if (first == IntRead::End && count < 0)
            break;
        IntRead r = first;
        if (r == IntRead::Ok)
            r = readInt(in, m.position);
        if (r == IntRead::Ok)
            r = readInt(in, m.modifier);
        // A fault stops the reading, and triples read before it are kept.
        if (r != IntRead::Ok) {
            addFaultNote(notes, r, fileName, in);
            ok = false;
            break;
        }
        // Triples outside the places are only counted and reported in one note after the loop; two
        // with group 9 give a single note about "2 Angabe(n)".
        if (namesTalentPlace(m))
            modifiers << m;
        else
            ++outside;
    }
    if (outside > 0)
        notes.addWordedNote(QStringLiteral("\"%1\": %2 Angabe(n) nennen keinen Talentplatz "
                                           "(Gruppe 0 bis 8, Platz 0 bis 20) und bleiben "
                                           "unberücksichtigt.")
                                .arg(fileName)
                                .arg(outside),
                            fileName);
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
    // 3 gives "+3" and 0 gives "+0"; QString::number already writes the sign for -2.
    return value >= 0 ? u'+' + QString::number(value) : QString::number(value);
}

enum class LineForm { Region, Academy };

// The white block of raises, then the yellow block of lowerings.
void describeModifiers(const THeldentyp& hero, const QList<TalentModifier>& modifiers,
                       LineForm form, StyledText& text)
{
    StyledText lowerings;
    for (const TalentModifier& m : modifiers) {
        // A place the hero has no talent at is left out without a note.
        const TTalent* talent = m.talentOf(hero);
        if (!talent)
            continue;
        const bool cut = talent->name.contains(u'(');
        // Region lines always use ": ". Academy lines use it only for names that had "(", whose
        // cut leaves a trailing space, giving for example "Name : -2". Other academy names join
        // the number directly.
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
Outcome loadChoiceFiles(ChoiceFiles<T>& files, const tpfade& pfade, const QString& folderValue,
                        const QString& extension, Parse parse)
{
    // Reset first, so entries from an earlier load do not stay.
    files = ChoiceFiles<T>{};
    Outcome notes;
    const QString folder = suitePath(pfade.basis, folderValue);
    for (const QString& fileName : filesWithExtension(folder, extension)) {
        const auto lines = TextFile::readLines(QDir(folder).filePath(fileName));
        // An unreadable file gives a note and is skipped; the other files still load.
        if (!lines) {
            notes.addWordedNote(QStringLiteral("\"%1\" kann nicht gelesen werden.").arg(fileName),
                                fileName);
            continue;
        }
        T entry;
        // Parse notes are kept even when the entry is then dropped for having no name.
        notes.merge(parse(entry, fileName, *lines));
        // A file without a name offers nothing to choose.
        if (!entry.name.isEmpty())
            files.entries << entry;
    }
    return notes;
}

} // namespace

const TTalent* TalentModifier::talentOf(const THeldentyp& hero) const
{
    // Stored indices start at 0 while talentAt takes places from 1, so both are raised by one.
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
    // Case-insensitive order comes first, and names equal apart from case fall back to a < b.
    // "Abc" then sorts before "abc" whatever the order of the entries.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

// Instantiated here because sortedNames is defined in this file.
template struct ChoiceFiles<RegionalModification>;
template struct ChoiceFiles<WarriorAcademy>;
template struct ChoiceFiles<MageAcademy>;

Outcome parseRegionalModification(RegionalModification& mod, const QString& fileName,
                                  const QStringList& lines)
{
    mod = RegionalModification{};
    Outcome notes;
    LineReader in(lines);
    mod.name = in.textLine();
    in.textLine(); // not used
    // The result is not needed: a fault already left its note, and the triples before it are kept.
    readTriples(in, -1, fileName, mod.modifiers, notes);
    return notes;
}

Outcome parseWarriorAcademy(WarriorAcademy& academy, const QString& fileName,
                            const QStringList& lines)
{
    academy = WarriorAcademy{};
    Outcome notes;
    LineReader in(lines);
    academy.name = in.textLine();
    // An academy whose number is missing keeps only its name and gets no note; a malformed number
    // gets one. Triples follow only a number that was read.
    const IntRead number = readInt(in, academy.number);
    if (number == IntRead::Malformed)
        addMalformedNote(notes, fileName, in);
    if (number == IntRead::Ok)
        readTriples(in, -1, fileName, academy.modifiers, notes);
    return notes;
}

Outcome parseMageAcademy(MageAcademy& academy, const QString& fileName, const QStringList& lines)
{
    academy = MageAcademy{};
    Outcome notes;
    LineReader in(lines);
    academy.name = in.textLine();
    academy.specialField = in.textLine();
    int count = 0;
    const IntRead counted = readInt(in, count);
    if (counted == IntRead::Malformed)
        addMalformedNote(notes, fileName, in);
    // A negative count reads no triples. House spells follow only when all counted triples were
    // read.
    if (counted != IntRead::Ok ||
        !readTriples(in, std::max(count, 0), fileName, academy.modifiers, notes))
        return notes;
    // Each house spell takes four lines: name, domain, origin and value. Only blank lines left
    // ends the list.
    while (in.skipBlankLines()) {
        HouseSpell spell;
        spell.name = in.textLine();
        spell.domain = in.textLine();
        spell.origin = in.textLine();
        const IntRead value = readInt(in, spell.value);
        if (value != IntRead::Ok) {
            addFaultNote(notes, value, fileName, in);
            break;
        }
        // The value's line is kept as written, and describeMageAcademy shows it instead of the
        // parsed number.
        spell.valueText = lines[in.position() - 1];
        academy.houseSpells << spell;
    }
    return notes;
}

QStringList parseProfessions(const QStringList& lines)
{
    QStringList professions;
    for (const QString& line : lines) {
        // Only truly empty lines are dropped; a line of spaces is kept as a profession.
        if (!line.isEmpty())
            professions << line;
    }
    return professions;
}

QStringList loadProfessions(const tpfade& pfade)
{
    // The outcome is dropped here; a caller that needs the reading error uses readProfessions.
    return readProfessions(pfade).value;
}

Loaded<QStringList> readProfessions(const tpfade& pfade)
{
    const TextFile::FileLines file =
        TextFile::readFileLines(suitePath(pfade.basis, pfade.daten, QStringLiteral("berufe.dat")),
                                pfade.daten + QStringLiteral("berufe.dat"));
    // Whatever lines came back are parsed even when the outcome reports a fault; the outcome
    // travels with them.
    return {parseProfessions(file.lines), file.outcome};
}

Outcome loadRegionalModifications(ChoiceFiles<RegionalModification>& files, const tpfade& pfade)
{
    return loadChoiceFiles(files, pfade, pfade.regmod, QStringLiteral(".tmd"),
                           parseRegionalModification);
}

Outcome loadWarriorAcademies(ChoiceFiles<WarriorAcademy>& files, const tpfade& pfade)
{
    return loadChoiceFiles(files, pfade, pfade.kriegerakademien, QStringLiteral(".tmd"),
                           parseWarriorAcademy);
}

Outcome loadMageAcademies(ChoiceFiles<MageAcademy>& files, const tpfade& pfade)
{
    return loadChoiceFiles(files, pfade, pfade.magierakademien, QStringLiteral(".mak"),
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
    // Order of the text: special field, raises, lowerings, an empty line, the heading, then one
    // "Name (value)" line per house spell.
    text << whiteLine(QStringLiteral("Spezialgebiet: ") + academy.specialField);
    describeModifiers(hero, academy.modifiers, LineForm::Academy, text);
    text << whiteLine(QString()) << whiteLine(QStringLiteral("Haussprüche:"));
    for (const HouseSpell& spell : academy.houseSpells)
        text << whiteLine(spell.name + u" ("_qs + spell.valueText + u')');
    return text;
}
