/*
 * Reads the encounter file into one weighted table per landscape, and draws from those tables for
 * a day's travel and for a hunt. loadLines empties all tables and hands each line to
 * parseEncounterLine. It then appends a copy of the parsed entry, with that group's weight, to
 * each landscape the line names. rollEncounters picks entries by cumulative weight or, on a low
 * percentile roll, among the zero-weight entries. hunt draws entries uniformly by index and keeps
 * only game. Every roll goes through the passed RandomSource, so the number and order of draws
 * decide the results.
 */
#include "encounters/begegnungen.h"

#include "common/paths.h"
#include "common/textfile.h"

namespace {

const QString kFileName = QStringLiteral("begegnungen.dat");
const QString kShownPath = QStringLiteral("Daten\\begegnungen.dat");

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Only trailing whitespace goes, so leading blanks of the group part stay and are judged by the
// leftover check in parseEncounterLine.
QString trimmedEnd(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace())
        --n;
    return text.left(n);
}

// A dice expression whose every number stays within what one term may roll, so rolling it
// cannot fail on a number that does not fit.
bool isRollableAmount(const QString& amount)
{
    if (!isDiceExpression(amount))
        return false;
    // Each run of digits is one number. The qint64 and the early return stop a long run from
    // overflowing before it is compared.
    qint64 number = 0;
    // Running one step past the end closes the last run like any non-digit does, so "12+3" is
    // checked as 12 and 3.
    for (qsizetype i = 0; i <= amount.size(); ++i) {
        if (i < amount.size() && isDigit(amount[i])) {
            number = number * 10 + (amount[i].unicode() - u'0');
            if (number > kMaxDicePerTerm)
                return false;
        } else {
            number = 0;
        }
    }
    return true;
}

void setFault(QString* fault, const QString& text)
{
    if (fault)
        *fault = text;
}

// Number of encounters before the town rule: r(6) minus 5, 4 or 3 by landscape.
int encounterCountOffset(int landscape)
{
    // With offset 5, a roll of 6 gives one encounter and 1 to 5 give zero or less, which the loop
    // in rollEncounters treats as none. In the default group, a 6 gives three.
    switch (landscape) {
    case 0:
    case 17:
    case 23:
    case 24:
    case 25:
    case 26:
        return 5;
    case 1:
    case 4:
    case 5:
    case 9:
    case 18:
    case 20:
    case 22:
        return 4;
    default:
        return 3;
    }
}

const TbegegnungEntry* weightedEntry(const Tbegegnung& table, int k)
{
    // Walks the running sum until it reaches k: with weights 3, 0, 2, k = 3 picks the first entry
    // and k = 4 the third. A zero-weight entry never raises the sum, so for k of 1 or more it is
    // never picked. A k above the total gives nullptr.
    int sum = 0;
    for (const TbegegnungEntry& e : table.entries) {
        sum += e.weight;
        if (sum >= k)
            return &e;
    }
    return nullptr;
}

const TbegegnungEntry* rareEntry(const Tbegegnung& table, int k)
{
    // The k-th zero-weight entry in file order, counting from 1; nullptr when there are fewer than
    // k.
    int seen = 0;
    for (const TbegegnungEntry& e : table.entries) {
        if (e.weight == 0 && ++seen == k)
            return &e;
    }
    return nullptr;
}

} // namespace

std::optional<EncounterLine> parseEncounterLine(const QString& rawLine, QString* fault)
{
    const QString line = trimmedEnd(rawLine);
    // The first colon splits the line, so no field before it can hold a colon.
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
        setFault(fault, QStringLiteral("Die Zeile hat keinen Doppelpunkt."));
        return std::nullopt;
    }

    // Left part, from the end: reference, amount, then the name field.
    const QString left = trimmedEnd(line.left(colon));
    // Splitting from the end lets the name hold blanks: "Wolf grau 2 45" gives reference "45",
    // amount "2" and name "Wolf grau". Both blanks must lie after the first character, or the
    // fields stay empty and the line is refused.
    const qsizetype refBlank = left.lastIndexOf(u' ');
    const qsizetype amountBlank = refBlank > 0 ? left.lastIndexOf(u' ', refBlank - 1) : -1;
    EncounterLine result;
    TbegegnungEntry& entry = result.entry;
    if (amountBlank > 0) {
        entry.reference = left.mid(refBlank + 1);
        entry.amount = left.mid(amountBlank + 1, refBlank - amountBlank - 1);
        entry.name = left.left(amountBlank);
    }
    if (entry.reference.isEmpty() || entry.amount.isEmpty() || entry.name.isEmpty()) {
        setFault(fault, QStringLiteral("Vor dem Doppelpunkt müssen Name, Anzahl und "
                                       "Seitenangabe stehen, durch je ein Leerzeichen getrennt."));
        return std::nullopt;
    }
    // '*' marks game and '#' a plant. The mark is removed, so a name that was only the mark fails
    // the next check.
    if (entry.name.startsWith(u'*') || entry.name.startsWith(u'#')) {
        entry.kind = entry.name.startsWith(u'*') ? EncounterKind::Game : EncounterKind::Plant;
        entry.name.remove(0, 1);
    }
    if (entry.name.trimmed().isEmpty()) {
        setFault(fault, QStringLiteral("Der Name fehlt."));
        return std::nullopt;
    }
    if (!isRollableAmount(entry.amount)) {
        setFault(fault, QStringLiteral("Die Anzahl \"%1\" ist kein gültiger Würfelausdruck.")
                            .arg(entry.amount));
        return std::nullopt;
    }

    // Right part, from the end: groups of two digits landscape and one digit weight, each
    // separated from the one before by one character.
    QString rest = line.mid(colon + 1);
    // Each pass takes the last three characters as a group and chops four: the group plus the
    // separator, whose character is never checked. " 013 254" yields (25, 4) and then (1, 3),
    // leaving rest empty.
    while (rest.size() >= 3) {
        const QString group = rest.right(3);
        if (!isDigit(group[0]) || !isDigit(group[1]) || !isDigit(group[2])) {
            setFault(fault, QStringLiteral("\"%1\" ist keine Gruppe aus Landschaft (zwei Ziffern) "
                                           "und Gewicht (eine Ziffer).")
                                .arg(group));
            return std::nullopt;
        }
        const int landscape = group.left(2).toInt();
        // Two digits allow up to 99, so every number from kLandscapeCount up is refused. A
        // negative number cannot occur.
        if (landscape >= kLandscapeCount) {
            setFault(
                fault,
                QStringLiteral("Die Landschaft %1 gibt es nicht (00 bis 26).").arg(group.left(2)));
            return std::nullopt;
        }
        result.groups.append({landscape, group[2].unicode() - u'0'});
        rest.chop(std::min<qsizetype>(4, rest.size()));
    }
    // A stray remainder of fewer than three characters fails here. A lone blank between the colon
    // and the first group is allowed.
    if (!rest.trimmed().isEmpty()) {
        setFault(fault, QStringLiteral("\"%1\" vor der ersten Gruppe ist keine Gruppe aus "
                                       "Landschaft und Gewicht.")
                            .arg(rest));
        return std::nullopt;
    }
    if (result.groups.isEmpty()) {
        setFault(fault, QStringLiteral("Nach dem Doppelpunkt steht keine Gruppe aus Landschaft "
                                       "und Gewicht."));
        return std::nullopt;
    }
    return result;
}

QString nameForm(const QString& nameField, bool singular)
{
    // Only the first bar counts. For "Bär| en" the singular is the stem plus the empty text up to
    // the blank, "Bär", and the plural is the stem plus "en". With no blank after the bar, the
    // whole ending goes to the singular and the plural is the bare stem.
    const qsizetype bar = nameField.indexOf(u'|');
    if (bar < 0)
        return nameField;
    // The endings follow the bar: singular up to the next blank, plural after it.
    const qsizetype blank = nameField.indexOf(u' ', bar + 1);
    const QString stem = nameField.left(bar);
    if (singular)
        return stem +
               (blank < 0 ? nameField.mid(bar + 1) : nameField.mid(bar + 1, blank - bar - 1));
    return stem + (blank < 0 ? QString() : nameField.mid(blank + 1));
}

int huntingGroundModifier(HuntingGround ground)
{
    switch (ground) {
    case HuntingGround::VeryGood:
        return -5;
    case HuntingGround::Difficult:
        return 5;
    case HuntingGround::Normal:
        break;
    }
    return 0;
}

QString TBegegnungen::filePath(const QString& base)
{
    return suitePath(base, QStringLiteral("Daten\\"), kFileName);
}

Outcome TBegegnungen::load(const QString& base)
{
    const auto lines = TextFile::readLines(filePath(base));
    if (!lines) {
        // Emptied on failure too, so a failed load never leaves the previous file's entries in
        // use.
        m_landscapes = {};
        return Outcome::wordedFailure(
            QStringLiteral("Die Begegnungstabelle \"%1\" fehlt oder kann nicht gelesen werden.")
                .arg(kShownPath),
            kShownPath);
    }
    return loadLines(*lines);
}

Outcome TBegegnungen::loadLines(const QStringList& lines)
{
    m_landscapes = {};
    // The lambda returns the line's fault text. It is empty when the parse succeeded and no named
    // landscape was full.
    return readDataLines(lines, kShownPath, [this](const QString& line) {
        QString fault;
        const auto parsed = parseEncounterLine(line, &fault);
        if (!parsed)
            return fault + QStringLiteral(" Die Zeile wird übergangen.");
        // A landscape that is already full skips only its own copy, and the line's other
        // landscapes still get theirs. When several are full, only the last message survives. The
        // same landscape named twice gets two copies.
        for (const auto& [number, weight] : parsed->groups) {
            Tbegegnung& table = m_landscapes[number];
            if (table.entryCount() >= kEncountersPerLandscape) {
                fault = QStringLiteral("Die Landschaft %1 hat schon %2 Einträge; dieser wird dort "
                                       "nicht aufgenommen.")
                            .arg(number)
                            .arg(kEncountersPerLandscape);
                continue;
            }
            TbegegnungEntry entry = parsed->entry;
            entry.weight = weight;
            table.entries.append(entry);
            // These totals are kept in step with entries, because rollEncounters sizes its rolls
            // from them.
            table.totalWeight += weight;
            if (weight == 0)
                ++table.zeroWeightCount;
        }
        return fault;
    });
}

const Tbegegnung& TBegegnungen::landscape(int number) const
{
    static const Tbegegnung empty;
    return number >= 0 && number < kLandscapeCount ? m_landscapes[number] : empty;
}

StyledText TBegegnungen::rollEncounters(int regionCode, RandomSource& rng) const
{
    // 117 is a town in landscape 17. A negative code leaves a negative remainder, counts as
    // unknown and rolls no count die.
    const int number = regionCode % 100;
    const bool known = number >= 0 && number < kLandscapeCount;
    int count = known ? rollDie(rng, 6) - encounterCountOffset(number) : 0;
    // A town in a known landscape still rolls the count die, so the draw sequence matches open
    // country, but it meets nothing.
    if (regionCode >= 100)
        count = 0;

    const Tbegegnung& table = landscape(number);
    StyledText result;
    bool nothingToChoose = false;
    for (int i = 0; i < count; ++i) {
        // The percentile die is rolled only when rare entries exist. Otherwise chance is 100 and
        // the weighted branch applies.
        const int chance = table.zeroWeightCount > 0 ? rollDie(rng, 100) : 100;
        const TbegegnungEntry* entry = nullptr;
        if (chance < 5) {
            entry = rareEntry(table, rollDie(rng, table.zeroWeightCount));
        } else if (table.totalWeight > 0) {
            entry = weightedEntry(table, rollDie(rng, table.totalWeight));
        } else {
            nothingToChoose = true;
            continue;
        }
        // A failed roll counts as 0, and the singular is used only for exactly one.
        const int amount = rollDice(rng, entry->amount).value_or(0);
        QString text = QString::number(amount) + u' ' + nameForm(entry->name, amount == 1);
        // "-" means no page, so no book note is added. Plants cite the Herbaricum, and every other
        // kind the Bestiarium.
        if (entry->reference != u"-")
            text += (entry->kind == EncounterKind::Plant ? QStringLiteral(" (Herbaricum S.")
                                                         : QStringLiteral(" (Bestiarium S.")) +
                    entry->reference + u')';
        result.append(plainLine(text));
    }
    // The note appears only when no line was produced and at least one draw found no weighted
    // entry.
    if (result.isEmpty() && nothingToChoose)
        result.append(
            italicLine(table.entries.isEmpty()
                           ? QStringLiteral("Für diese Landschaft ist keine Begegnung verzeichnet.")
                           : QStringLiteral("Für diese Landschaft sind nur seltene Begegnungen "
                                            "verzeichnet, und keine kam vor.")));
    return result;
}

QStringList TBegegnungen::gameList(int regionCode) const
{
    QStringList names;
    if (regionCode >= 100)
        return names;
    for (const TbegegnungEntry& e : landscape(regionCode).entries) {
        if (e.kind == EncounterKind::Game)
            names << nameForm(e.name, false);
    }
    return names;
}

StyledText TBegegnungen::hunt(int regionCode, int hours, int modifier, const QList<Hunter>& hunters,
                              RandomSource& rng) const
{
    StyledText result;
    const StyledLine quiet{QStringLiteral("nichts rührt sich"), false, false, kHuntQuietColour};
    if (regionCode >= 100 || hours <= 0) {
        result.append(quiet);
        return result;
    }
    const Tbegegnung& table = landscape(regionCode);
    if (gameList(regionCode).isEmpty()) {
        // Nothing to sight: say why instead of drawing among entries that hold no game.
        result.append(quiet);
        result.append({QStringLiteral("In dieser Landschaft ist kein Wild verzeichnet."), false,
                       false, kHuntQuietColour});
        return result;
    }
    for (int hour = 0; hour < hours; ++hour) {
        // Each hour makes 1 + r(2) attempts.
        const int attempts = rollDie(rng, 2) + 1;
        for (int a = 0; a < attempts; ++a) {
            // Weights play no part here. A drawn non-game entry uses up its draw and adds nothing.
            // The game check above ensures entryCount() is not zero.
            const TbegegnungEntry& entry = table.entries[rng.draw(table.entryCount())];
            if (entry.kind != EncounterKind::Game)
                continue;
            const int amount = rollDice(rng, entry.amount).value_or(0);
            result.append({QString::number(amount) + u' ' + nameForm(entry.name, amount == 1),
                           false, false, kHuntSightingColour});
            QString found;
            // Every hunter with a check rolls for every sighting, consuming draws, and found keeps
            // the name of the last one who succeeded.
            for (const Hunter& hunter : hunters) {
                if (hunter.trackCheck && hunter.trackCheck(modifier, rng))
                    found = QStringLiteral("Fährte gefunden von ") + hunter.name;
            }
            if (found.isEmpty())
                result.append(
                    {QStringLiteral("Fährte nicht gefunden"), false, false, kHuntTrackLostColour});
            else
                result.append({found, false, false, kHuntTrackFoundColour});
        }
    }
    // Empty only when every attempt drew a non-game entry.
    if (result.isEmpty())
        result.append(quiet);
    return result;
}
