/*
 * Reads user-written person type files and turns a type into random persons and their German
 * description. TypeReader walks the lines in a fixed field order and records where input ran out
 * or a number was missing; readType stops there, so a type keeps every field read before it.
 * generatePerson draws a person from the type's weighted lists, renderPerson turns that person
 * into bold and plain lines, and generatePersonList repeats both per requested person. Every
 * choice goes through the one RandomSource, so the order of the draws is part of the behaviour.
 */
#include "retorte/persongen.h"

#include "common/numbers.h"
#include "common/paths.h"
#include "common/textfile.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace {

// Reads a type file line by line; every read reports whether the line was there and usable.
class TypeReader {
public:
    explicit TypeReader(const QStringList& lines) : m_lines(lines) {}

    // The 1-based line at which the reading stopped; 0 while it goes on.
    int faultLine() const { return m_fault; }

    // Fails when no line is left, blaming the line one past the current position.
    bool text(QString& out)
    {
        if (m_lines.atEnd())
            return fail(m_lines.position() + 1);
        out = m_lines.textLine();
        return true;
    }

    // Only blank lines left counts as running out and blames the next line; a line that is there
    // but is no number blames the current position.
    bool integer(int& out)
    {
        if (m_lines.onlyBlankLeft())
            return fail(m_lines.position() + 1);
        const auto value = m_lines.intLine();
        if (!value)
            return fail(m_lines.position());
        out = *value;
        return true;
    }

    // A count, then weight and text per entry. Entries past keep are read but not kept; their
    // number is returned in skipped. A negative weight counts as 0: the entry is never drawn.
    bool list(WeightedList& out, int keep = std::numeric_limits<int>::max(), int* skipped = nullptr)
    {
        int count = 0;
        if (!integer(count))
            return false;
        for (int i = 0; i < count; ++i) {
            int weight = 0;
            QString entry;
            if (!integer(weight) || !text(entry))
                return false;
            // Skipped entries are still read so the following fields stay in step: with keep 1001,
            // a count of 1003 reads all 1003 pairs and adds 2 to skipped.
            if (i >= keep) {
                if (skipped)
                    ++*skipped;
                continue;
            }
            weight = std::max(weight, 0);
            // Checked before adding so sum cannot overflow; sum is what pickIndex passes to the
            // draw.
            if (weight > std::numeric_limits<int>::max() - out.sum)
                return fail(m_lines.position()); // a sum beyond what a draw can cover
            out.entries << WeightedEntry{entry, weight};
            out.sum += weight;
        }
        return true;
    }

private:
    bool fail(int line)
    {
        // Each caller stops at the first failure, so this holds the first fault.
        m_fault = line;
        return false;
    }

    LineReader m_lines;
    int m_fault = 0;
};

void readType(TPersonenGenerator& t, TypeReader& in, int& skippedProfessions)
{
    // The fields come in this fixed order; the first failure returns and leaves the later fields
    // at their defaults.
    if (!in.text(t.nameFile) || !in.text(t.heightExpression) || !in.integer(t.minAge) ||
        !in.integer(t.maxAge) || !in.text(t.manWord) || !in.text(t.womanWord) ||
        !in.text(t.boyWord) || !in.text(t.girlWord) || !in.integer(t.adultAge) ||
        !in.integer(t.greyAge) || !in.list(t.hairList) || !in.list(t.buildList) ||
        !in.list(t.featureList))
        return;
    const bool professionsRead =
        in.list(t.professionList, TPersonenGenerator::kMaxProfessions, &skippedProfessions);
    // Sized to the professions kept, even when the list stopped partway, so the per-profession
    // arrays match the entries that generatePerson indexes.
    const qsizetype professions = t.professionList.entries.size();
    t.professionMinAge.fill(0, professions);
    t.professionWealth.fill(0, professions);
    if (!professionsRead)
        return;
    // The age and wealth pairs follow for every profession in the file, skipped ones included;
    // only the kept ones are stored, the rest are read to stay in step.
    for (qsizetype i = 0; i < professions + skippedProfessions; ++i) {
        int minAge = 0;
        int wealth = 0;
        if (!in.integer(minAge) || !in.integer(wealth))
            return;
        if (i < professions) {
            t.professionMinAge[i] = minAge;
            t.professionWealth[i] = wealth;
        }
    }
    int bald = 0;
    if (!in.list(t.characterList) || !in.list(t.hairAdditionList) || !in.integer(bald))
        return;
    // Only the value 1 allows baldness; any other number forbids it.
    t.baldAllowed = bald == 1;
    // The last field: its result is not checked here, but a failure still records the fault line.
    in.integer(t.hairAdditionChance);
}

// R(span), 0 without a draw for an empty span; spans come from user files and may not fit an
// int.
qint64 drawSpan(RandomSource& rng, qint64 span)
{
    // A span of zero or below (maxAge not above minAge) gives 0 without consuming a draw; wider
    // spans are capped at the largest int.
    if (span <= 0)
        return 0;
    return rng.draw(static_cast<int>(std::min<qint64>(span, std::numeric_limits<int>::max())));
}

int ageFor(const TPersonenGenerator& t, RandomSource& rng, AgeMode mode)
{
    // Computed in 64 bits so that extreme ages from a file cannot overflow the difference.
    const qint64 span = qint64(t.maxAge) - t.minAge;
    const qint64 r = drawSpan(rng, span);
    // In hundredths, so that a true half is rounded as one.
    const qint64 minAge = t.minAge;
    // Younger keeps a tenth of the draw above minAge; MiddleAged starts a third of the span up and
    // Grandparents two thirds. Example: minAge 16, maxAge 60 and r 20 in MiddleAged give 1100 +
    // 1600 + 1452 = 4152 hundredths, rounded to 42.
    switch (mode) {
    case Younger:
        return saturatedInt(roundHalfEven(10 * r + 100 * minAge, 100));
    case MiddleAged:
        return saturatedInt(roundHalfEven(55 * r + 100 * minAge + 33 * span, 100));
    case Grandparents:
        return saturatedInt(roundHalfEven(35 * r + 100 * minAge + 66 * span, 100));
    case AnyAge:
        break;
    }
    return saturatedInt(minAge + r);
}

// Upper case as far as Windows-1252 has the capital letter: 'ß' and 'µ' stay as they are.
QString upperCase1252(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        // A letter changes only when its capital encodes to something other than "?".
        const QChar upper = c.toUpper();
        if (upper != c && TextFile::encodeWindows1252(QString(upper)) != "?")
            c = upper;
    }
    return out;
}

QString coinText(int wealthClass, RandomSource& rng)
{
    int d = 0, s = 0, h = 0, k = 0;
    // Class 1 draws no D, class 2 no K, and any other class at least 5 D, so only classes 1 and 2
    // can end up with the fallback text.
    switch (wealthClass) {
    case 1:
        s = rng.draw(6);
        h = rng.draw(10);
        k = rng.draw(20);
        break;
    case 2:
        d = rng.draw(6);
        s = rng.draw(20);
        h = rng.draw(10);
        break;
    default:
        d = rng.draw(10) + 5;
        s = rng.draw(20);
        h = rng.draw(6);
        break;
    }
    QString text;
    // Zero counts are left out and each part keeps a trailing space, e.g. s 0, h 3, k 12 give "3H
    // 12K "; that space separates the attitude the caller appends.
    for (const auto& [count, letter] : {std::pair{d, u'D'}, {s, u'S'}, {h, u'H'}, {k, u'K'}}) {
        if (count != 0)
            text += QString::number(count) + letter + u' ';
    }
    return text.isEmpty() ? QStringLiteral("keins ") : text;
}

} // namespace

int WeightedList::pickIndex(RandomSource& rng) const
{
    // A sum of zero or below returns -1 without a draw.
    if (sum <= 0)
        return -1;
    // r starts at 1 or more, so an entry of weight 0 can never be the one that brings it to 0.
    // Example: weights 2, 5, 3 and a draw of 6 give r 7, then 5, then 0 at index 1.
    int r = rng.draw(sum) + 1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        r -= entries[i].weight;
        if (r <= 0)
            return static_cast<int>(i);
    }
    return -1; // not reached: the weights add up to sum
}

QString WeightedList::pick(RandomSource& rng) const
{
    const int i = pickIndex(rng);
    return i < 0 ? QString() : entries[i].text;
}

Outcome parsePersonType(TPersonenGenerator& type, const QString& typeName, const QStringList& lines)
{
    // Reset first so nothing of an earlier type survives in a partly read one.
    type = TPersonenGenerator{};
    type.typeName = typeName;
    TypeReader in(lines);
    int skipped = 0;
    readType(type, in, skipped);
    Outcome result;
    // The failure is reported but the partly filled type is kept; the profession note is added to
    // the same result, failure or not.
    if (const int fault = in.faultLine(); fault > 0)
        result = Outcome::wordedFailure(QStringLiteral("Der Personentyp \"%1\" endet in Zeile %2 "
                                                       "oder hat dort keine Zahl; der Rest bleibt "
                                                       "unberücksichtigt.")
                                            .arg(typeName)
                                            .arg(fault),
                                        typeName, fault);
    if (skipped > 0)
        result.addWordedNote(QStringLiteral("Der Personentyp \"%1\" hat mehr als %2 Berufe; die "
                                            "übrigen %3 bleiben unberücksichtigt.")
                                 .arg(typeName)
                                 .arg(TPersonenGenerator::kMaxProfessions)
                                 .arg(skipped),
                             typeName);
    return result;
}

Outcome loadPersonTypes(QList<TPersonenGenerator>& types, const QString& base)
{
    types.clear();
    Outcome result;
    const QString folder = suitePath(base, QStringLiteral("Daten\\"));
    const QStringList files = filesWithExtension(folder, QStringLiteral(".prs"));
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The cap is checked before reading, so the note names the first file left out and counts
        // the rest: with 35 files, the file at index 31 is named with 3 more.
        if (types.size() == TPersonenGenerator::kMaxTypes) {
            result.addWordedNote(QStringLiteral("Es können nur %1 Personentypen geladen werden; "
                                                "\"%2\" und %3 weitere Datei(en) bleiben "
                                                "unberücksichtigt.")
                                     .arg(TPersonenGenerator::kMaxTypes)
                                     .arg(files[i])
                                     .arg(files.size() - i - 1),
                                 files[i]);
            break;
        }
        // A file that cannot be read is still a type, only an empty one; the user is told why.
        const TextFile::FileLines read = TextFile::readFileLines(
            QDir(folder).filePath(files[i]), QStringLiteral("Daten\\") + files[i]);
        const QStringList& lines = read.lines;
        result.mergeAsNotes(read.outcome);
        // A type read in part is still used as far as it goes, and said nothing of before.
        TPersonenGenerator type;
        // The type name is the file name up to its first '.'; only parsed.notes() are forwarded,
        // tagged with the file name.
        const Outcome parsed = parsePersonType(type, files[i].section(u'.', 0, 0), lines);
        for (const Outcome::Finding& note : parsed.notes())
            result.addWordedNote(note.text, files[i]);
        // typeIndex is the type's position in the list, the index generatePersonList selects by.
        type.typeIndex = static_cast<int>(types.size());
        types << type;
    }
    return result;
}

TPerson generatePerson(const TPersonenGenerator& type, const NameTable& names, RandomSource& rng,
                       int genderPreset, AgeMode ageMode)
{
    TPerson p;
    // A dice expression that does not evaluate gives height 0.
    p.height = rollDice(rng, type.heightExpression).value_or(0);
    // Any preset other than 1 or 2 draws the gender, 1 in 2 each.
    p.gender = genderPreset == 1 || genderPreset == 2 ? genderPreset : rng.draw(2) == 0 ? 1 : 2;
    const bool male = p.gender == 1;

    if (!type.nameFile.isEmpty()) {
        const qsizetype dot = type.nameFile.indexOf(u'.');
        // Drawn whenever a name file is set, even when it has no '.' and no name is built; 1 in 10
        // persons are noble.
        const bool noble = rng.draw(10) == 0;
        if (dot > 0)
            p.name = fullName(names, rng, type.nameFile.left(dot), male, noble);
    }
    // Without a name file or a usable name, the fixed name is used.
    if (p.name.isEmpty())
        p.name = QStringLiteral("Alrik");
    p.typeName = type.typeName;
    p.typeIndex = type.typeIndex;

    p.age = ageFor(type, rng, ageMode);
    const bool adult = p.age >= type.adultAge;
    if (adult) {
        p.kindWord = male ? type.manWord : type.womanWord;
    } else {
        p.kindWord = male ? type.boyWord : type.girlWord;
        // Children get 70 % of the rolled height, halves to even: 165 becomes 115.5 and then 116.
        p.height = saturatedInt(roundHalfEven(7 * qint64(p.height), 10));
    }

    p.hair = type.hairList.pick(rng);
    // Only men older than greyAge, with baldness allowed, can lose their hair, 1 in 10; the draw
    // comes before the sex test, so it is taken for women too.
    if (type.baldAllowed && p.age > type.greyAge && rng.draw(10) == 0 && male)
        p.hair.clear();
    // Grey needs greyAge reached, not exceeded, and some hair, so a bald person stays bald.
    if (!p.hair.isEmpty() && p.age >= type.greyAge && rng.draw(2) == 0)
        p.hair = QStringLiteral("grau");
    p.build = type.buildList.pick(rng);

    // Up to eleven tries for a profession the person may have; the last pick's entry gives the
    // apprentice age and the wealth, whether it was taken or not.
    int minAge = 0;
    int wealth = 0;
    for (int attempt = 0; attempt < 11; ++attempt) {
        const int i = type.professionList.pickIndex(rng);
        if (i < 0)
            break; // the weights sum to 0: no try can pick anything
        p.profession = type.professionList.entries[i].text;
        minAge = type.professionMinAge.value(i);
        wealth = type.professionWealth.value(i);
        // An empty entry is retried; on the last try it leaves the person without a profession.
        if (p.profession.isEmpty())
            continue;
        // '*' entries need minAge reached and '_' entries are refused to men; a refused pick is
        // cleared, so eleven refusals leave no profession.
        const bool tooYoung = p.profession.startsWith(u'*') && p.age < minAge;
        const bool notForMen = p.profession.startsWith(u'_') && male;
        if (!tooYoung && !notForMen)
            break;
        p.profession.clear();
    }
    // The marker serves only the rules above and is dropped before display.
    if (p.profession.startsWith(u'*') || p.profession.startsWith(u'_'))
        p.profession.remove(0, 1);
    // A '*' profession is never taken under minAge, so only the others can get the apprentice mark
    // here.
    if (!p.profession.isEmpty() && p.age < minAge)
        p.profession += QStringLiteral(" (Lehrling)");

    // R(100) + 1 starts at 1, so a chance of 30 passes on 30 of the hundred draw values and a
    // chance of 0 never passes.
    if (male && adult && rng.draw(100) + 1 <= type.hairAdditionChance)
        p.hairAddition = type.hairAdditionList.pick(rng);
    p.character = type.characterList.pick(rng);
    // Only 2 of the hundred draw values give a feature.
    if (rng.draw(100) + 1 < 3)
        p.feature = type.featureList.pick(rng);

    int wealthClass = wealth;
    // 1 in 5 persons move one class down, stay, or move up by R(3) - 1; adults are then held to
    // 1..3 (wealth 3 plus 1 stays 3) and children always get class 1.
    if (rng.draw(5) == 0)
        wealthClass += rng.draw(3) - 1;
    wealthClass = adult ? std::clamp(wealthClass, 1, 3) : 1;
    const QString coins = coinText(wealthClass, rng);
    static const QString kAttitudes[] = {QStringLiteral("(leichtsinnig)"),
                                         QStringLiteral("(normal)"),
                                         QStringLiteral("(vorsichtig)")};
    p.cash = QStringLiteral("Bargeld: ") + coins + kAttitudes[rng.draw(3)];
    return p;
}

StyledText renderPerson(const TPersonenGenerator& type, const TPerson& person, bool withCash,
                        bool withProfession, bool withAppearance)
{
    StyledText lines;
    if (withAppearance) {
        const bool female = person.gender == 2;
        const bool adult = person.age >= type.adultAge;
        // The adjective ending follows the noun's gender: "r" for males, none for adult women and
        // "s" for girls, as in "ein 12 Jahre altes".
        const QString ending = !female ? QStringLiteral("r")
                               : adult ? QString()
                                       : QStringLiteral("s");
        // The height is printed in Schritt with two decimals from its hundredths: 172 gives "1,72"
        // and 5 gives "0,05"; a negative value gets its sign in front of the absolute value.
        const int height = std::abs(person.height);
        QString d = female && adult ? QStringLiteral("eine") : QStringLiteral("ein");
        d += u' ' + QString::number(person.age) + QStringLiteral(" Jahre alte") + ending;
        d += QStringLiteral(", ") + (person.height < 0 ? QStringLiteral("-") : QString()) +
             QString::number(height / 100) + u',' +
             QString::number(height % 100).rightJustified(2, u'0') +
             QStringLiteral(" Schritt große") + ending;
        d += QStringLiteral(", ") + person.build + u'e' + ending;
        d += u' ' + person.kindWord + QStringLiteral(" mit ");
        // Empty hair means bald and is written as a noun instead of an adjective.
        d += person.hair.isEmpty() ? QStringLiteral("Glatze")
                                   : person.hair + QStringLiteral("en Haaren");
        if (!person.hairAddition.isEmpty())
            d += QStringLiteral(" und ") + person.hairAddition;
        lines << boldLine(person.name) << plainLine(d);
    } else {
        lines << plainLine(person.name);
    }
    if (withProfession) {
        // Cash and feature appear only together with the profession line.
        lines << plainLine(QStringLiteral("Charakter: ") + person.character +
                           QStringLiteral(", Beruf: ") + person.profession);
        if (withCash)
            lines << plainLine(person.cash);
        if (!person.feature.isEmpty())
            lines << plainLine(upperCase1252(person.feature));
    }
    // A blank line separates persons whenever more than the bare name was written.
    if (withAppearance || withProfession)
        lines << plainLine(QString());
    return lines;
}

StyledText generatePersonList(const QList<TPersonenGenerator>& types, const NameTable& names,
                              RandomSource& rng, const PersonListOptions& options)
{
    StyledText lines;
    // A type index at or past the end of the list yields nothing; any negative index draws a type
    // for each person.
    if (types.isEmpty() || options.typeIndex >= types.size())
        return lines;
    for (int i = 0; i < options.count; ++i) {
        const int index =
            options.typeIndex < 0 ? rng.draw(static_cast<int>(types.size())) : options.typeIndex;
        const TPersonenGenerator& type = types[index];
        // A higher slider makes women more likely, since male needs R(100) above it.
        const int gender = rng.draw(100) > options.genderSlider ? 1 : 2;
        const TPerson person = generatePerson(type, names, rng, gender, options.ageMode);
        // Cash is always requested; renderPerson still shows it only with the profession.
        lines << renderPerson(type, person, true, options.withProfession, options.withAppearance);
    }
    return lines;
}
