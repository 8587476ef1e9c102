/*
 * Reads the herb catalog and runs the herb search that the header describes. Each catalog line is
 * split into one herb and its list of (rarity, landscape) placements. A copy of the herb, carrying
 * that placement's rarity, goes into each named landscape's list, up to that list's capacity. The
 * terrain flags are set one by one from outside, and loading never changes them. `candidates`
 * turns the selected flags into positions in a landscape's list, and `search` draws from those
 * positions hour by hour. So the flags must be set before a search, and the catalog must be loaded
 * for a search to find anything.
 */
#include "wildnis/kraut.h"

#include "common/paths.h"
#include "common/textfile.h"
#include "gruppe/talentcheck.h"

namespace {

const QString kFileName = QStringLiteral("kraut.dat");
const QString kShownPath = QStringLiteral("Daten\\kraut.dat");

// Only ASCII digits pass here, so `unicode() - u'0'` and `toInt` give the digit's value.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A null `fault` is allowed: the caller then gets only the nullopt, without a reason.
void setFault(QString* fault, const QString& text)
{
    if (fault)
        *fault = text;
}

// "2[5,7]4[12]": a rarity digit and a bracket of landscape numbers, again and again.
// nullopt for anything else; *fault says what.
std::optional<QList<std::pair<int, int>>> parseGroups(const QString& text, QString* fault)
{
    // Worked example: "2[5,7]4[12]" gives (2,5), (2,7) and then (4,12). Each round of the loop
    // reads one rarity digit, then everything up to the next ']', then steps past that ']'.
    const QString groups = text.trimmed();
    const QString shape =
        QStringLiteral("Die Gruppen \"%1\" haben nicht die Form Seltenheit[Landschaft,…], "
                       "etwa 2[5,7]4[12].")
            .arg(groups);
    QList<std::pair<int, int>> placements;
    qsizetype i = 0;
    while (i < groups.size()) {
        const qsizetype close = groups.indexOf(u']', i);
        // This rejects a group that does not start with a digit followed by '[', or that has no
        // ']' after it. Anything between two groups, such as a blank after ']', fails here as
        // well.
        if (i + 1 >= groups.size() || !isDigit(groups[i]) || groups[i + 1] != u'[' || close < 0) {
            setFault(fault, shape);
            return std::nullopt;
        }
        const int rarity = groups[i].unicode() - u'0';
        // The text between '[' and ']'. An empty bracket such as "2[]" gives one empty item, which
        // the check below rejects.
        const QString list = groups.mid(i + 2, close - i - 2);
        for (const QString& item : list.split(u',')) {
            const QString number = item.trimmed();
            // One or two characters, with the first and the last a digit, so "7" and "12" pass
            // while "123", "1a" and "" fail.
            if (number.isEmpty() || number.size() > 2 || !isDigit(number[0]) ||
                !isDigit(number.back())) {
                setFault(fault, shape);
                return std::nullopt;
            }
            // The check accepts numbers from 0 up to just below kLandscapeCount, so every number
            // used later as an index into the landscape array is in range.
            if (number.toInt() >= kLandscapeCount) {
                setFault(fault,
                         QStringLiteral("Die Landschaft %1 gibt es nicht (0 bis 26).").arg(number));
                return std::nullopt;
            }
            placements.append({rarity, number.toInt()});
        }
        i = close + 1;
    }
    // Text that is only blanks leaves the loop without a single placement; it is rejected too, so
    // a parsed line always places the herb somewhere.
    if (placements.isEmpty()) {
        setFault(fault, shape);
        return std::nullopt;
    }
    return placements;
}

// The yellow style for notes that take the place of finds.
StyledLine noteLine(const QString& text)
{
    return {text, false, false, kHerbNoteColour};
}

} // namespace

const std::array<HerbTerrain, 8>& herbTerrains()
{
    // Every box its own number below 10, so that no number is part of another's text. The
    // meadow, forest edge and water keep 2, 4 and 8, which catalogs already use for them.
    static const std::array<HerbTerrain, 8> terrains{{
        {2, QStringLiteral("Wiese, Gras"), QStringLiteral("wiese")},
        {3, QStringLiteral("Steppe"), QStringLiteral("steppe")},
        {5, QStringLiteral("Wälder aller Art"), QStringLiteral("wald")},
        {4, QStringLiteral("Waldrand"), QStringLiteral("waldrand")},
        {8, QStringLiteral("Fluß & Ufer, Seeufer"), QStringLiteral("ufer")},
        {6, QStringLiteral("Gebirge, Klippen"), QStringLiteral("gebirge")},
        {7, QStringLiteral("Sumpf, Marschen"), QStringLiteral("sumpf")},
        {9, QStringLiteral("Höhlen"), QStringLiteral("hoehlen")},
    }};
    // The table is built once, on first use, and every caller shares the same reference.
    return terrains;
}

std::optional<HerbLine> parseHerbLine(const QString& line, QString* fault)
{
    // The checks run in this order: the field count, then the name, then the modifier, then the
    // groups. A line with several faults reports only the first of them.
    const QStringList fields = line.split(u';');
    if (fields.size() < 5) {
        setFault(fault, QStringLiteral("Die Zeile hat nicht die Form Name;Gelände;Gruppen;"
                                       "Erschwernis;Rest."));
        return std::nullopt;
    }
    HerbLine result;
    TKrautDaten& herb = result.herb;
    herb.name = fields[0].trimmed();
    // The terrain text is kept as written, without trimming. The search only looks for digits
    // inside it.
    herb.terrains = fields[1];
    // Fields after the fourth are joined again, so any ';' inside the rest of the line is kept.
    herb.remainder = fields.mid(4).join(u';');
    if (herb.name.isEmpty()) {
        setFault(fault, QStringLiteral("Der Name fehlt."));
        return std::nullopt;
    }
    // An empty or blank modifier field leaves the modifier at 0. Only a field that has text must
    // parse as an integer.
    if (!fields[3].trimmed().isEmpty()) {
        const auto modifier = TextFile::parseInteger(fields[3]);
        if (!modifier) {
            setFault(fault, QStringLiteral("Die Erschwernis \"%1\" ist keine ganze Zahl.")
                                .arg(fields[3].trimmed()));
            return std::nullopt;
        }
        herb.modifier = *modifier;
    }
    const auto placements = parseGroups(fields[2], fault);
    if (!placements)
        return std::nullopt;
    result.placements = *placements;
    return result;
}

// Example: rarity 2 gives 20, so a draw of 20 finds the herb and a draw of 21 does not. Any rarity
// outside 0..5 falls to 2.
int rarityChance(int rarity)
{
    switch (rarity) {
    case 0:
        return 5;
    case 1:
        return 10;
    case 2:
        return 20;
    case 3:
        return 30;
    case 4:
        return 50;
    case 5:
        return 70;
    default:
        return 2;
    }
}

QString TKraut::filePath(const QString& base)
{
    return suitePath(base, QStringLiteral("Daten\\"), kFileName);
}

Outcome TKraut::load(const QString& base)
{
    const auto lines = TextFile::readLines(filePath(base));
    // When the file cannot be read, the old catalog is cleared as well, so no herbs from before
    // stay searchable.
    if (!lines) {
        m_landscapes = {};
        return Outcome::wordedFailure(
            QStringLiteral("Der Kräuterkatalog \"%1\" fehlt oder kann nicht gelesen werden; "
                           "es gibt keine Kräuter zu finden.")
                .arg(kShownPath),
            kShownPath);
    }
    return loadLines(*lines);
}

Outcome TKraut::loadLines(const QStringList& lines)
{
    // Clearing first makes each load a full replacement and never a merge with an earlier catalog.
    m_landscapes = {};
    // The lambda returns a line's fault text, which stays empty when the line went in whole.
    return readDataLines(lines, kShownPath, [this](const QString& line) {
        QString fault;
        const auto parsed = parseHerbLine(line, &fault);
        if (!parsed)
            return fault + QStringLiteral(" Die Zeile wird übergangen.");
        // One placement may go into a full landscape while the others still go in. Only the
        // message about the last full landscape is kept.
        for (const auto& [rarity, number] : parsed->placements) {
            QList<TKrautDaten>& herbs = m_landscapes[size_t(number)].herbs;
            if (herbs.size() >= kHerbsPerLandscape) {
                fault = QStringLiteral("Die Landschaft %1 hat schon %2 Kräuter; dieses wird dort "
                                       "nicht aufgenommen.")
                            .arg(number)
                            .arg(kHerbsPerLandscape);
                continue;
            }
            TKrautDaten herb = parsed->herb;
            herb.rarity = rarity;
            herbs.append(herb);
        }
        return fault;
    });
}

const TKrautGebiet& TKraut::landscape(int number) const
{
    // For a number out of range, a reference to this one static empty list is returned, so callers
    // never index outside the array and the reference stays valid.
    static const TKrautGebiet empty;
    return number >= 0 && number < kLandscapeCount ? m_landscapes[size_t(number)] : empty;
}

void TKraut::setTerrain(int number, bool on)
{
    if (number >= 0 && number < kTerrainFlagCount)
        m_terrains[size_t(number)] = on;
}

bool TKraut::terrainSelected(int number) const
{
    return number >= 0 && number < kTerrainFlagCount && m_terrains[size_t(number)];
}

bool TKraut::anyTerrainSelected() const
{
    // The loop starts at 1: flag 0 can be set but is neither counted here nor searched.
    for (int t = 1; t < kTerrainFlagCount; ++t) {
        if (m_terrains[size_t(t)])
            return true;
    }
    return false;
}

QList<int> TKraut::candidates(int regionCode) const
{
    QList<int> positions;
    // The same town rule as in `search`. `landscape` is never asked for these codes.
    if (regionCode >= 100)
        return positions;
    const QList<TKrautDaten>& herbs = landscape(regionCode).herbs;
    // Example: herb 0 has terrains "2,5" and herb 1 has "5". With flags 2 and 5 selected, the
    // result is [0, 0, 1], so herb 0 is drawn twice as often. The test is a substring test on the
    // terrain text.
    for (int t = 1; t < kTerrainFlagCount; ++t) {
        if (!m_terrains[size_t(t)])
            continue;
        const QString number = QString::number(t);
        for (qsizetype i = 0; i < herbs.size(); ++i) {
            if (!herbs[i].terrains.contains(number))
                continue;
            // Collecting stops as soon as the cap is reached, so terrains with higher numbers lose
            // their herbs first.
            if (positions.size() >= kMaxHerbCandidates)
                return positions;
            positions.append(int(i));
        }
    }
    return positions;
}

QStringList TKraut::occurrenceList(int regionCode) const
{
    QStringList names;
    const QList<TKrautDaten>& herbs = landscape(regionCode).herbs;
    for (const int i : candidates(regionCode))
        names << herbs[i].name;
    return names;
}

StyledText TKraut::search(int regionCode, int hours, const QList<theldinfo>& group,
                          RandomSource& rng) const
{
    StyledText result;
    if (regionCode >= 100)
        return result;
    const QList<TKrautDaten>& herbs = landscape(regionCode).herbs;
    if (herbs.isEmpty()) {
        result.append(noteLine(QStringLiteral("keine")));
        return result;
    }
    const QList<int> candidates = this->candidates(regionCode);
    // The herbs exist, but no selected terrain matches any of them, or no terrain is selected at
    // all.
    if (candidates.isEmpty()) {
        // Nothing to draw from: say why instead of drawing over no herbs.
        result.append(noteLine(
            anyTerrainSelected()
                ? QStringLiteral("Im gewählten Gelände wächst hier keines der bekannten Kräuter.")
                : QStringLiteral("Kein Gelände gewählt: bitte ankreuzen, wo gesucht wird.")));
        return result;
    }
    const int count = int(candidates.size());
    // An hour count of 0 or less makes no draws, and the result becomes kNothingFoundText.
    for (int hour = 0; hour < hours; ++hour) {
        // Each hour makes 2 plus rng.draw(4) tries. Each try picks a position uniformly, so a
        // duplicate position from `candidates` raises that herb's odds.
        const int tries = rng.draw(4) + 2;
        for (int t = 0; t < tries; ++t) {
            const TKrautDaten& herb = herbs[candidates[rng.draw(count)]];
            // A draw above the rarity's threshold means this try found nothing.
            if (rng.draw(100) > rarityChance(herb.rarity))
                continue;
            result.append({herb.name, false, false, kHerbNameColour});
            QString found;
            // The loop does not stop at the first success. Every selected hero makes a check and
            // uses up draws from `rng`, and a later success overwrites `found`.
            for (const theldinfo& hero : group) {
                if (hero.selected && talentCheck(kHerbTalent, hero, herb.modifier, rng).success)
                    found = QStringLiteral("Gefunden von ") + hero.name + u'!';
            }
            if (found.isEmpty())
                result.append({QStringLiteral("nicht gefunden!"), false, false, kHerbMissedColour});
            else
                result.append({found, false, false, kHerbFoundColour});
        }
    }
    // Hours without a find still say so, instead of an empty result.
    if (result.isEmpty())
        result.append(noteLine(kNothingFoundText));
    return result;
}
