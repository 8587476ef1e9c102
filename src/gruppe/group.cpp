/*
 * Reads and writes the hero group as plain lines and supplies the fixed attribute and talent
 * tables the group uses. parseGroup walks the lines with a LineReader. For each hero it takes one
 * name line and then kHeroNumbers integer lines. It stops at the capacity or at the first
 * incomplete hero and leaves a worded note for the caller. readGroup feeds it the file's lines.
 * groupLines writes the layout parseGroup reads through a LineWriter, and writeGroup stores those
 * lines.
 */
#include "gruppe/group.h"

#include "common/constants.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace {

// The integer lines of one hero, after its name line.
constexpr int kHeroNumbers = kGroupAttributeCount + kCheckTalentCount;

// Every note parseGroup gives ends with this, because a later save writes only the heroes that
// were read.
const QString kDropNote = QStringLiteral(" Beim Speichern entfällt der Rest der Datei.");
// The name notes show for the group file; it matches the fixed folder groupFilePath uses.
const QString kShownGroupFile = QStringLiteral("Daten\\gruppe.dat");

} // namespace

const std::array<QString, kGroupAttributeCount>& attributeCodes()
{
    return Names::attributeAbbreviations;
}

const std::array<QString, kCheckTalentCount>& checkTalents()
{
    // The order is load-bearing: kHerbTalent (13), kTrackingTalent (10), hero.talents and
    // importTalentPositions all index into it. checkTalent reads its three attribute codes from
    // the parentheses, so each text must keep "(A1/A2/A3)" with ")" exactly 9 places after "(".
    static const std::array<QString, kCheckTalentCount> talents = {
        QStringLiteral("Feilschen (MU/KL/CH)"),       QStringLiteral("Schleichen (MU/IN/GE)"),
        QStringLiteral("Sich verstecken (MU/IN/GE)"), QStringLiteral("Bekehren (KL/IN/CH)"),
        QStringLiteral("Betören (IN/CH/CH)"),         QStringLiteral("Gassenwissen (KL/IN/CH)"),
        QStringLiteral("Lügen (MU/IN/CH)"),           QStringLiteral("Menschenkenntnis (KL/IN/CH)"),
        QStringLiteral("Schätzen (KL/IN/IN)"),        QStringLiteral("Sich verkleiden (MU/FF/GE)"),
        QStringLiteral("Fährtensuchen (KL/IN/GE)"),   QStringLiteral("Fallenstellen (KL/FF/KK)"),
        QStringLiteral("Fesseln (FF/GE/KK)"),         QStringLiteral("Pflanzenkunde (KL/IN/FF)"),
        QStringLiteral("Orientierung (KL/IN/IN)"),    QStringLiteral("Wettervorhersage (KL/IN/IN)"),
        QStringLiteral("Alchimie (MU/KL/FF)"),        QStringLiteral("Gefahreninstinkt (KL/IN/IN)"),
        QStringLiteral("Sinnesschärfe (KL/IN/IN)"),   QStringLiteral("Prophezeien (IN/IN/CH)"),
    };
    return talents;
}

QString checkTalentName(int talent)
{
    if (talent < 0 || talent >= kCheckTalentCount)
        return {};
    const QString& text = checkTalents()[std::size_t(talent)];
    // For "Feilschen (MU/KL/CH)" indexOf gives 9 and left(9) gives "Feilschen"; a text without "
    // (" gives -1, and left(-1) returns the whole text.
    return text.left(text.indexOf(QLatin1String(" (")));
}

int lastHeroNamed(const QList<theldinfo>& group, const QString& name)
{
    // The search runs backwards, so the last hero with the name is found and earlier ones of the
    // same name are passed over.
    for (qsizetype i = group.size() - 1; i >= 0; --i) {
        if (group[i].name == name)
            return int(i);
    }
    return -1;
}

bool groupHasRoomFor(const QList<theldinfo>& group, const QString& name)
{
    // A hero whose name is taken replaces that hero, so it needs no free place even when the group
    // already holds 11.
    return group.size() < kGroupCapacity || lastHeroNamed(group, name) >= 0;
}

QString groupFilePath(const QString& base)
{
    return suitePath(base, QStringLiteral("Daten\\"), QStringLiteral("gruppe.dat"));
}

Outcome parseGroup(QList<theldinfo>& heroes, const QStringList& lines)
{
    heroes.clear();
    Outcome result;
    LineReader in(lines);
    // Stops once only blank lines remain, so blank lines at the end never start an empty hero.
    while (!in.onlyBlankLeft()) {
        // This is checked before the next hero is read, so any non-blank line after the 11th hero
        // is enough for the note; the lines after it are not read.
        if (heroes.size() == kGroupCapacity) {
            result.addWordedNote(QStringLiteral("Die Gruppendatei enthält mehr als %1 Helden; "
                                                "gelesen wurden die ersten %1.")
                                         .arg(kGroupCapacity) +
                                     kDropNote,
                                 kShownGroupFile);
            break;
        }
        theldinfo hero;
        hero.name = in.textLine();
        // The numbers are gathered here and copied into the hero only once all 27 are there, so an
        // incomplete hero never reaches heroes.
        std::array<int, kHeroNumbers> numbers{};
        for (int& number : numbers) {
            // The integer-line rule reads past the end as 0; here that is a hero cut short.
            const auto value = in.onlyBlankLeft() ? std::nullopt : in.intLine();
            if (!value) {
                const QString note =
                    (in.atEnd() ? QStringLiteral("Die Gruppendatei endet mitten im Helden \"%1\".")
                                      .arg(hero.name)
                                : QStringLiteral("Zeile %1 der Gruppendatei enthält keine ganze "
                                                 "Zahl (Held \"%2\").")
                                      .arg(in.position())
                                      .arg(hero.name)) +
                    QStringLiteral(" Die Gruppe enthält nur die Helden davor (%1).")
                        .arg(heroes.size()) +
                    kDropNote;
                // Returns at once: heroes keeps only the complete heroes before this one, and the
                // note carries the position.
                return result.addWordedNote(note, kShownGroupFile, in.position());
            }
            number = *value;
        }
        // The first 7 numbers are the attributes and the other 20 are the talents; for example,
        // the 8th integer line after the name is Feilschen.
        std::copy_n(numbers.begin(), kGroupAttributeCount, hero.attributes.begin());
        std::copy_n(numbers.begin() + kGroupAttributeCount, kCheckTalentCount,
                    hero.talents.begin());
        heroes << hero;
    }
    return result;
}

Outcome readGroup(QList<theldinfo>& heroes, const QString& base)
{
    const TextFile::FileLines file = TextFile::readFileLines(groupFilePath(base), kShownGroupFile);
    // A readable file is parsed. Otherwise the group is emptied and the reader's outcome is
    // returned, so no heroes from before remain.
    if (file.outcome)
        return parseGroup(heroes, file.lines);
    heroes.clear();
    return file.outcome;
}

QStringList groupLines(const QList<theldinfo>& group)
{
    LineWriter out;
    for (const theldinfo& hero : group) {
        // A line break in a name would shift every later line of the file.
        out.text(QString(hero.name).replace(u'\n', u' '));
        // Attributes come before talents, matching the split at kGroupAttributeCount in
        // parseGroup; selected is never written.
        for (int value : hero.attributes)
            out.integer(value);
        for (int value : hero.talents)
            out.integer(value);
    }
    return out.lines();
}

Outcome writeGroup(const QString& base, const QList<theldinfo>& group)
{
    return TextFile::writeLines(groupFilePath(base), groupLines(group));
}
