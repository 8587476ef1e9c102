/*
 * Builds the printed hero sheet and a plain-text short list from a hero. sheetMarks collects every
 * placeholder mark with its value, already RTF-escaped, and the order of that list later decides
 * which mark wins when several start at the same place. fillSheet reads the template in two
 * passes: it finds the lines holding '!', cuts them into literal text, mark values and numbered
 * list rows through MarkIndex, then rebuilds every line and turns each "$$$" into a new RTF
 * paragraph. writeSheet checks, reads, fills and writes the template in that order, while
 * shortListLines assembles the short list with entries wrapped below a line limit.
 */
#include "hero/herosheet.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "hero/derivedvalues.h"
#include "hero/encumbrance.h"
#include "hero/languages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <climits>

namespace HeroSheet {

namespace {

// Letter families have exactly these twenty marks, so talents, selected combat talents and rituals
// beyond the twentieth never reach the sheet.
constexpr int kLetters = 20;         // a..t: talents, selected combat talents, rituals
// Only the first ten languages get marks.
constexpr int kLanguageLetters = 10; // a..j
// Only the first five melee weapons, ranged weapons and armours get marks.
constexpr int kNumberedRows = 5;     // weapons and armours 1..5
// A short list line takes entries while it stays below this length.
constexpr int kShortListLineLimit = 101;
// lines() puts this after every entry. fillSheet splits each filled line at it and starts each
// further part with kParagraph.
const QString kLineBreak = QStringLiteral("$$$");
const QString kParagraph = QStringLiteral("\\par ");

// Index 0 gives "a" and 19 gives "t". Callers keep the index below kLetters or kLanguageLetters.
QString letter(int index)
{
    return QString(QChar(u'a' + index));
}

QString number(qint64 value)
{
    return QString::number(value);
}

// Each value followed by "$$$", so that every entry gets a line of its own on the sheet.
QString lines(const QStringList& entries)
{
    QString text;
    for (const QString& entry : entries)
        text += rtfEscape(entry) + kLineBreak;
    return text;
}

// The talent pointer points into the hero and stays usable only while that hero is unchanged.
struct CombatRow {
    int position = 0; // 1-based
    const TTalent* talent = nullptr;
};

// The combat talents selected for the sheet, in position order.
QList<CombatRow> selectedCombatTalents(const THeldentyp& h)
{
    // Only positions that hold a talent and are flagged for printing are kept. Because of this, a
    // row's letter can differ from its position: with positions 2 and 5 selected, "a" shows
    // position 2 and "b" shows position 5.
    QList<CombatRow> rows;
    for (int p = 1; p <= Talents::kLastCombatPosition; ++p) {
        const TTalent* t = h.talentAt({Talents::kCombatGroup, p});
        if (t && h.printCombatTalent[std::size_t(p - 1)])
            rows.push_back({p, t});
    }
    return rows;
}

// Attack and parry of a combat position; nullopt outside 1..20 (a weapon read from a file may
// name any talent).
std::optional<std::pair<qint64, qint64>> combatValues(const THeldentyp& h, int position)
{
    if (position < 1 || position > Talents::kLastCombatPosition)
        return std::nullopt;
    // Position 1 reads index 0, and position 20 reads index 19.
    const auto i = std::size_t(position - 1);
    return std::pair<qint64, qint64>(h.attackValues[i], h.parryValues[i]);
}

// Collects marks in the order they are added. MarkIndex uses that order as priority, and take()
// moves the list out, so it is called once at the end.
class MarkList {
public:
    void add(const QString& text, const QString& escapedValue)
    {
        m_marks.push_back({text, escapedValue});
    }
    // Raw text is escaped here, while add() expects a value that is already escaped.
    void value(const QString& text, const QString& raw) { add(text, rtfEscape(raw)); }
    void value(const QString& text, qint64 raw) { add(text, number(raw)); }
    QList<Mark> take() { return std::move(m_marks); }

private:
    QList<Mark> m_marks;
};

void addCombatMarks(MarkList& m, const THeldentyp& h)
{
    const QList<CombatRow> rows = selectedCombatTalents(h);
    // Every letter gets all five marks, blank where there is no row. A mark missing from the list
    // would stay in the template as literal text.
    for (int i = 0; i < kLetters; ++i) {
        const QString l = letter(i);
        if (i >= rows.size()) {
            // Letters left over are blank.
            for (const char16_t* family : {u"!kampf", u"!a1", u"!p1", u"!a2", u"!p2"})
                m.add(QString::fromUtf16(family) + l, {});
            continue;
        }
        const int p = rows[i].position;
        // The optional always holds a value here, since rows only carry positions
        // 1..kLastCombatPosition, the same bound combatValues checks.
        const auto [attack, parry] = *combatValues(h, p);
        // Positions from kFirstRanged on have no parry, so their "!p1" and "!p2" marks stay blank.
        const bool parries = p < Talents::kFirstRanged;
        const qint64 w = combatListEncumbrance(h, p);
        m.value(u"!kampf"_qs + l, rows[i].talent->name);
        m.value(u"!a1"_qs + l, attack);
        m.add(u"!p1"_qs + l, parries ? number(parry) : QString());
        // Throwing takes the whole encumbrance off attack. Other positions take half, rounded
        // down, off attack and the rest off parry. With an encumbrance of 5, attack loses 2 and
        // parry loses 3.
        m.value(u"!a2"_qs + l, attack - (p == Talents::kThrowing ? w : w / 2));
        m.add(u"!p2"_qs + l, parries ? number(parry - (w - w / 2)) : QString());
    }
}

void addWeaponMarks(MarkList& m, const THeldentyp& h)
{
    QList<const Twaffe*> melee;
    QList<const Twaffe*> ranged;
    // Weapons are split by isRanged, each kind keeping the hero's order, so melee weapon 1 is the
    // first melee weapon held.
    for (const Twaffe& w : h.weapons)
        (w.isRanged() ? ranged : melee).push_back(&w);
    const qint64 kk = h.attributes[KK];

    // Marks of weapon n, blank where the hero carries fewer weapons of that kind.
    const auto numbered = [&m](const char16_t* family, const QList<const Twaffe*>& weapons,
                               const auto& value) {
        // Five numbered marks per family. Rows past the number of weapons of that kind are blank.
        for (int n = 1; n <= kNumberedRows; ++n) {
            const QString text = QString::fromUtf16(family) + number(n);
            if (n <= weapons.size())
                m.add(text, value(*weapons[n - 1]));
            else
                m.add(text, {});
        }
    };
    // Turns a text member into an accessor that escapes that member of a weapon.
    const auto text = [](QString Twaffe::*field) {
        return [field](const Twaffe& w) { return rtfEscape(w.*field); };
    };
    const auto combat = [&h](const Twaffe& w, bool attack) {
        // Weapon talents are stored 0-based, so 1 is added to get the sheet position. combatValues
        // leaves the value blank when the position lies outside 1..20.
        const int position = w.talent + 1;
        const auto values = combatValues(h, position);
        if (!values)
            return QString();
        const qint64 e = weaponEncumbrance(h, position);
        // The weapon's encumbrance is split as in the combat list: with e = 3, attack loses 1 and
        // parry loses 2.
        return number(attack ? values->first - e / 2 : values->second - (e - e / 2));
    };
    // The same values without encumbrance, for "!w1" and "!w2".
    const auto plain = [&h](const Twaffe& w, bool attack) {
        const auto values = combatValues(h, w.talent + 1);
        return values ? number(attack ? values->first : values->second) : QString();
    };

    numbered(u"!wn", melee, text(&Twaffe::name));
    numbered(u"!wtp", melee, [kk](const Twaffe& w) {
        QString damage = rtfEscape(w.damage);
        // The damage text gains the amount by which KK exceeds the weapon's strength bonus. With
        // KK 14 and a bonus of 12, "1W+4" becomes "1W+4+2". Nothing is added when KK is not above
        // the bonus.
        if (w.strengthBonus < kk)
            damage += u'+' + number(kk - w.strengthBonus);
        return damage;
    });
    numbered(u"!w1", melee, [&](const Twaffe& w) { return plain(w, true); });
    numbered(u"!w2", melee, [&](const Twaffe& w) { return plain(w, false); });
    numbered(u"!w3", melee, [&](const Twaffe& w) { return combat(w, true); });
    numbered(u"!w4", melee, [&](const Twaffe& w) { return combat(w, false); });
    numbered(u"!wb", melee, [](const Twaffe& w) { return number(w.breakFactor); });
    numbered(u"!wk", melee, [](const Twaffe& w) { return number(w.strengthBonus); });
    numbered(u"!wv", melee, text(&Twaffe::comparison));
    // Ranged weapons show only name, damage, range and range modifiers.
    numbered(u"!fn", ranged, text(&Twaffe::name));
    numbered(u"!ft", ranged, text(&Twaffe::damage));
    numbered(u"!fr", ranged, [](const Twaffe& w) { return number(w.range); });
    numbered(u"!fm", ranged, text(&Twaffe::rangeModifiers));
}

void addArmourMarks(MarkList& m, const THeldentyp& h)
{
    // Armour rows 1..5. Rows past the armours held get blank "!rb", "!rn" and "!rs" marks.
    for (int n = 1; n <= kNumberedRows; ++n) {
        const QString k = number(n);
        if (n > h.armours.size()) {
            for (const char16_t* family : {u"!rb", u"!rn", u"!rs"})
                m.add(QString::fromUtf16(family) + k, {});
            continue;
        }
        const Truestung& a = h.armours[n - 1];
        m.value(u"!rb"_qs + k, a.encumbrance);
        m.value(u"!rn"_qs + k, a.name);
        m.value(u"!rs"_qs + k, a.protection);
    }
}

// "!<prefix><letter>" with the talent's name and "!<valuePrefix><letter>" with its value.
void addNamedTalentMarks(MarkList& m, const THeldentyp& h, int group, const QString& namePrefix,
                         const QString& valuePrefix)
{
    // Names and values of the group's first twenty talents, both blank where the group has fewer.
    const QList<TTalent>& talents = h.group(group).talents;
    for (int i = 0; i < kLetters; ++i) {
        const bool held = i < talents.size();
        m.add(namePrefix + letter(i), held ? rtfEscape(talents[i].name) : QString());
        m.add(valuePrefix + letter(i), held ? number(talents[i].value) : QString());
    }
}

void addLanguageMarks(MarkList& m, const THeldentyp& h)
{
    // Value and complexity marks are held back and added after every "!sp" mark. All name marks
    // therefore come first in the order MarkIndex uses to choose among marks that start at the
    // same place.
    QList<Mark> values;
    QList<Mark> complexities;
    for (int k = 0; k < kLanguageLetters; ++k) {
        const QString l = letter(k);
        if (k >= h.languages.size()) {
            m.add(u"!sp"_qs + l, {});
            values.push_back({u"!sp0"_qs + l, {}});
            complexities.push_back({u"!sp1"_qs + l, {}});
            continue;
        }
        const Tsprache& language = h.languages[k];
        const QString name = rtfEscape(language.name);
        // The first language shows "(0)", and its value and complexity marks show "*" instead of
        // numbers.
        if (k == 0) {
            m.add(u"!sp"_qs + l, name + u" (0)"_qs);
            values.push_back({u"!sp0"_qs + l, u"*"_qs});
            complexities.push_back({u"!sp1"_qs + l, u"*"_qs});
            continue;
        }
        // languageComplexity gives 0 when no list entry names the language.
        const QString complexity = number(languageComplexity(h, language.name));
        // This gives, for example, "Name (12/2)" for value 12 and complexity 2.
        m.add(u"!sp"_qs + l, name + u" ("_qs + number(language.value) + u'/' + complexity + u')');
        values.push_back({u"!sp0"_qs + l, number(language.value)});
        complexities.push_back({u"!sp1"_qs + l, complexity});
    }
    for (const Mark& mark : values)
        m.add(mark.text, mark.value);
    for (const Mark& mark : complexities)
        m.add(mark.text, mark.value);
}

// The list marks, filled one row after the other in the order they stand in the template.
enum ListMark { SpellName, SpellDomain, SpellOrigin, SpellValue, ItemName, ItemWeight };
// The array index of each text is its ListMark value, and fillSheet relies on that when it maps a
// match back to a list.
const std::array<QString, 6> kListMarks = {u"!zn"_qs, u"!zg"_qs,  u"!zu"_qs,
                                           u"!zw"_qs, u"!gna"_qs, u"!guz"_qs};

// A marked line cut into its text and the places of its marks.
struct Piece {
    QString text;  // literal text, or the value of an ordinary mark
    int list = -1; // a list mark
    // This counter runs across the whole template: the third "!zn" found shows the third spell.
    int row = 0;   // its occurrence among the marks of its kind
};

// Where the marks are looked up: each mark's text with its place in the order of the marks.
class MarkIndex {
public:
    // Ordinary marks get their index in the list as their order. List mark k gets marks.size() +
    // k, which puts it after all of them.
    MarkIndex(const QList<Mark>& marks)
    {
        // The list marks take their place in the order: after "!typ", and "!gna"/"!guz" last.
        // No other mark starts with what they start with, so only their presence matters.
        for (int i = 0; i < marks.size(); ++i)
            insert(marks[i].text, i);
        for (std::size_t k = 0; k < kListMarks.size(); ++k)
            insert(kListMarks[k], int(marks.size() + k));
    }

    // The mark that the text at `at` starts with, earliest in the order; -1 for none.
    int match(QStringView line, qsizetype at) const
    {
        // Every length from 2 up to the longest known mark is tried, and the match with the
        // smallest order wins, not the longest one. "!p1a" is added by addCombatMarks before the
        // attribute mark "!p1", so "!p1a" is replaced as a whole instead of becoming "!p1"
        // followed by "a".
        int best = -1;
        // The search never reaches past the end of the line.
        const qsizetype longest = std::min<qsizetype>(m_longest, line.size() - at);
        for (qsizetype length = 2; length <= longest; ++length) {
            const auto it = m_order.constFind(line.sliced(at, length));
            if (it != m_order.cend() && (best < 0 || *it < best))
                best = *it;
        }
        return best;
    }

private:
    void insert(QStringView text, int order)
    {
        // The first entry of a text wins ("!8a" is both a talent value and a group 8 mark).
        if (!m_order.contains(text))
            m_order.insert(text, order);
        // This keeps the longest known text, which bounds the lengths match() tries.
        m_longest = std::max(m_longest, text.size());
    }

    // In fillSheet the mark list is a local declared before the index, and kListMarks is a
    // namespace constant.
    QHash<QStringView, int> m_order; // views into the marks, which outlive the index
    qsizetype m_longest = 0;
};

} // namespace

QString sheetCreatedQuestion(const QString& fileName)
{
    return u"Datei \""_qs + fileName + u"\" wurde erzeugt! Jetzt anzeigen?"_qs;
}

QString shortListMessage(const QString& fileName, bool written)
{
    return u'"' + fileName + u'"' +
           (written ? u" wurde erzeugt!"_qs : u" konnte NICHT erzeugt werden!"_qs);
}

QString rtfEscape(const QString& value)
{
    // One pass per replacement in this order: backslashes brought in by a later pass are not
    // escaped again.
    static const std::pair<QString, QString> kReplacements[] = {
        {u"\\"_qs, u"\\\\"_qs}, {u"'"_qs, u"\\lquote "_qs}, {u"ä"_qs, u"\\'e4"_qs},
        {u"Ä"_qs, u"\\'c4"_qs}, {u"ö"_qs, u"\\'f6"_qs},     {u"Ö"_qs, u"\\'d6"_qs},
        {u"ü"_qs, u"\\'fc"_qs}, {u"Ü"_qs, u"\\'dc"_qs},     {u"ß"_qs, u"\\'df"_qs},
        {u"{"_qs, u"\\{"_qs},   {u"}"_qs, u"\\}"_qs},       {u"§"_qs, u"\\'a7"_qs},
        {u"²"_qs, u"\\'b2"_qs}, {u"³"_qs, u"\\'b3"_qs},     {u"\""_qs, u"\\rdblquote "_qs},
        {u"°"_qs, u"\\'b0"_qs}};
    QString text = value;
    for (const auto& [from, to] : kReplacements)
        text.replace(from, to);
    return text;
}

// The order of the calls below sets each mark's priority in MarkIndex. Moving one can change which
// mark is replaced where several texts start alike.
QList<Mark> sheetMarks(const THeldentyp& h)
{
    MarkList m;
    m.value(u"!ap"_qs, h.ap);
    m.value(u"!ae"_qs, h.ae);
    m.value(u"!mf"_qs, valueMf(h));
    m.value(u"!mp"_qs, valueMp(h));
    // The group value marks "!<group><letter>" come first, so their entries win over the same
    // texts added later.
    for (int g = 1; g <= Talents::kSpecialGroup; ++g) {
        const QList<TTalent>& talents = h.group(g).talents;
        for (int i = 0; i < kLetters; ++i)
            m.add(u'!' + number(g) + letter(i),
                  i < talents.size() ? number(talents[i].value) : QString());
    }
    addCombatMarks(m, h);
    m.value(u"!alt"_qs, h.age);
    m.value(u"!atb"_qs, attackBase(h));
    m.value(u"!augen"_qs, h.eyeColour);
    m.value(u"!aus"_qs, endurance(h));
    m.value(u"!auw"_qs, dodgeBase(h));
    m.value(u"!be-"_qs, h.beReduction);
    // lines() already escapes each note, so add() is used rather than value().
    m.add(u"!bem"_qs, lines(h.notes));
    m.value(u"!bsu"_qs, armourEncumbrance(h));
    m.value(u"!fkb"_qs, rangedBase(h));
    m.value(u"!ruf"_qs, fameOf(h.level));
    for (int i = 0; i < kLetters; ++i)
        m.value(u"!bm"_qs + letter(i), encumbranceLabel(i + 1));
    addWeaponMarks(m, h);
    m.value(u"!geb"_qs, dateText(h.birthDay, h.birthMonth, h.birthYear, false));
    m.value(u"!gew"_qs, h.weight);
    m.value(u"!gott"_qs, h.deity);
    m.value(u"!gro"_qs, h.height);
    m.value(u"!gs"_qs, h.gs);
    m.value(u"!haar"_qs, h.hairColour);
    m.value(u"!ke"_qs, h.ke);
    m.value(u"!le"_qs, h.le);
    // A positive bonus gets a "+": 2 shows "+2", while 0 shows "0" and -1 shows "-1".
    m.add(u"!mb"_qs, (h.mrBonus > 0 ? u"+"_qs : QString()) + number(h.mrBonus));
    m.value(u"!mr"_qs, magicResistance(h));
    for (int i = 0; i < kBadQualityCount; ++i)
        m.value(u"!n"_qs + number(i + 1), h.badQualities[std::size_t(i)]);
    for (int i = 0; i < kAttributeCount; ++i)
        m.value(u"!p"_qs + number(i + 1), h.attributes[std::size_t(i)]);
    m.value(u"!name"_qs, h.name);
    m.value(u"!nst"_qs, nextLevelAp(h));
    m.value(u"!ort"_qs, h.birthplace);
    m.value(u"!pab"_qs, parryBase(h));
    addArmourMarks(m, h);
    m.value(u"!rtitel"_qs, h.group(kRitualGroup).groupName);
    addNamedTalentMarks(m, h, kRitualGroup, u"!rn"_qs, u"!rw"_qs);
    m.value(u"!rsu"_qs, armourProtection(h));
    m.value(u"!sex"_qs, h.male ? u"m"_qs : u"w"_qs);
    m.add(u"!son"_qs, lines(h.acquiredAbilities));
    m.value(u"!stand"_qs, h.estate);
    m.value(u"!stufe"_qs, h.level);
    m.value(u"!titel"_qs, h.title);
    addNamedTalentMarks(m, h, Talents::kSpecialGroup, u"!bn"_qs, u"!8"_qs);
    m.value(u"!typ"_qs, h.typeName);
    addLanguageMarks(m, h);
    m.value(u"!tk"_qs, carryingCapacity(h));
    return m.take();
}

FillResult fillSheet(const QStringList& templateLines, const THeldentyp& h,
                     const Progress& progress)
{
    // Progress runs over two passes of one step per line, so the total is twice the line count.
    // The count is capped so that doubling it still fits an int.
    const int total = int(std::min<qsizetype>(templateLines.size(), INT_MAX / 2)) * 2;
    int done = 0;
    const auto step = [&] {
        ++done;
        if (progress)
            progress(done, total);
    };

    // Any line containing '!' counts as marked. One more than kMaxMarkedLines stops the fill with
    // an error before any mark is built.
    QList<qsizetype> marked;
    for (qsizetype i = 0; i < templateLines.size(); ++i) {
        if (templateLines[i].contains(u'!')) {
            if (marked.size() == kMaxMarkedLines)
                return {
                    {},
                    u"Die Vorlage enthält mehr als %1 Zeilen mit Marken."_qs.arg(kMaxMarkedLines)};
            marked.push_back(i);
        }
        step();
    }

    const QList<Mark> marks = sheetMarks(h);
    const MarkIndex index(marks);
    // How often each list mark occurs in the template, counted in line order. listValue reads
    // these totals after the scan.
    std::array<int, kListMarks.size()> listCount{};
    QHash<qsizetype, QList<Piece>> pieces; // by line
    for (const qsizetype lineNo : marked) {
        const QString& line = templateLines[lineNo];
        QList<Piece>& parts = pieces[lineNo];
        qsizetype literalFrom = 0;
        // At each '!' the best matching mark is taken. When none matches, scanning goes on at the
        // next '!', and that text stays literal.
        for (qsizetype at = line.indexOf(u'!'); at >= 0 && at < line.size();) {
            const int found = index.match(line, at);
            if (found < 0) {
                at = line.indexOf(u'!', at + 1);
                continue;
            }
            // The literal text since the previous mark becomes its own piece.
            parts.push_back({line.mid(literalFrom, at - literalFrom)});
            qsizetype length = 0;
            // Orders below marks.size() are ordinary marks, and the rest are list marks.
            if (found < marks.size()) {
                parts.push_back({marks[found].value});
                length = marks[found].text.size();
            } else {
                const int list = int(found - marks.size());
                // The row is the running count of this list mark, taken before it is incremented.
                parts.push_back({{}, list, listCount[std::size_t(list)]++});
                length = kListMarks[std::size_t(list)].size();
            }
            at += length;
            literalFrom = at;
            // Scanning goes on after the mark's text. Values go into pieces and are never scanned
            // for marks.
            at = line.indexOf(u'!', at);
        }
        parts.push_back({line.mid(literalFrom)});
    }

    // A row of list marks is filled while there are spells (items) and name marks for them.
    const auto listValue = [&h, &listCount](int list, int row) -> QString {
        // The first four lists belong to spells, the last two to items.
        const bool spell = list <= SpellValue;
        const int rows = listCount[spell ? SpellName : ItemName];
        if (spell && row < std::min<qsizetype>(rows, h.spells.size())) {
            const Tzauber& s = h.spells[row];
            switch (list) {
            case SpellName:
                return rtfEscape(s.name);
            case SpellDomain:
                return rtfEscape(s.domain);
            case SpellOrigin:
                return rtfEscape(s.origin);
            default:
                return number(s.value);
            }
        }
        if (!spell && row < std::min<qsizetype>(rows, h.items.size())) {
            const tgegenstand& item = h.items[row];
            return list == ItemName ? rtfEscape(item.name) : number(item.weight);
        }
        return {};
    };

    FillResult result;
    for (qsizetype i = 0; i < templateLines.size(); ++i) {
        const auto it = pieces.constFind(i);
        // Lines without a '!' are copied unchanged.
        if (it == pieces.cend()) {
            result.lines << templateLines[i];
        } else {
            QString text;
            for (const Piece& piece : *it)
                text += piece.list < 0 ? piece.text : listValue(piece.list, piece.row);
            // Notes "A" and "B" give "A$$$B$$$" in the line. The output line ends with "A", then
            // come "\par B" and "\par " followed by the rest of the template line.
            const QStringList parts = text.split(kLineBreak);
            result.lines << parts.first();
            for (qsizetype k = 1; k < parts.size(); ++k)
                result.lines << kParagraph + parts[k];
        }
        step();
    }
    return result;
}

QString templatePath(const tpfade& pfade, const THeldentyp& h)
{
    // Any template name that is not a plain file name gives an empty path, which writeSheet
    // reports as a missing template.
    if (!isPlainFileName(h.printTemplate))
        return {};
    return suitePath(pfade.basis, pfade.vorlagen, h.printTemplate);
}

QString sheetFileName(const THeldentyp& h)
{
    return fileSafeName(h.name) + u".rtf"_qs;
}

QString sheetPath(const tpfade& pfade, const THeldentyp& h)
{
    return suitePath(pfade.basis, pfade.helden, sheetFileName(h));
}

// Each failure returns a worded outcome naming the path in native separators. The output is
// written only after the whole fill succeeded.
Outcome writeSheet(const THeldentyp& h, const QString& templateFile, const QString& outputFile,
                   const Progress& progress)
{
    const QString shownTemplate = QDir::toNativeSeparators(templateFile);
    // An empty path, such as one from templatePath, is treated like an absent file.
    if (templateFile.isEmpty() || !QFileInfo::exists(templateFile))
        return Outcome::wordedFailure(QString::fromUtf16(kTemplateMissing), shownTemplate);
    // A template that is there but cannot be read is no sheet another program holds open.
    const TextFile::FileLines lines = TextFile::readFileLines(templateFile, shownTemplate);
    if (!lines.outcome)
        return lines.outcome;
    const FillResult filled = fillSheet(lines.lines, h, progress);
    if (!filled.ok())
        return Outcome::wordedFailure(filled.error, shownTemplate);
    if (!TextFile::writeLines(outputFile, filled.lines))
        return Outcome::wordedFailure(QString::fromUtf16(kSheetFailed),
                                      QDir::toNativeSeparators(outputFile));
    return Outcome::success();
}

namespace {

// Entries joined by ", "; an entry that would bring a line to the limit starts the next one.
QStringList wrappedEntries(const QStringList& entries)
{
    QStringList out;
    QString line;
    for (const QString& entry : entries) {
        if (line.isEmpty()) {
            line = entry;
        } else if (line.size() + entry.size() >= kShortListLineLimit) {
            out << line + u',';
            line = entry;
        } else {
            line += u", "_qs + entry;
        }
    }
    if (!line.isEmpty())
        out << line;
    return out;
}

// This gives, for example, "Name: 7".
QString entry(const QString& name, int value)
{
    return name + u": "_qs + number(value);
}

// Talents of groups fromGroup..toGroup, both included, whose value is at least `from`, in group
// and list order.
QStringList talentEntries(const THeldentyp& h, int fromGroup, int toGroup, int from)
{
    QStringList entries;
    for (int g = fromGroup; g <= toGroup; ++g) {
        for (const TTalent& t : h.group(g).talents) {
            if (t.value >= from)
                entries << entry(t.name, t.value);
        }
    }
    return entries;
}

// Each pair ends with two spaces, including the last.
QString sevenValues(const std::array<QString, 7>& names, const std::array<int, 7>& values)
{
    QString line;
    for (std::size_t i = 0; i < names.size(); ++i)
        line += names[i] + u": "_qs + number(values[i]) + u"  "_qs;
    return line;
}

} // namespace

// Gives the heading, attributes and bad qualities, then birth and looks, then level with the
// talents, rituals and spells that reach the given thresholds.
QStringList shortListLines(const THeldentyp& h, int talentsFrom, int spellsFrom)
{
    QStringList out;
    out << u"Übersicht über "_qs + h.name + u" ("_qs + h.typeName + u')' << QString();
    out << sevenValues(Names::attributeAbbreviations, h.attributes);
    out << sevenValues(Names::badQualityAbbreviations, h.badQualities);
    out << QString();
    QString born = u"Geboren am "_qs + dateText(h.birthDay, h.birthMonth, h.birthYear, false);
    if (!h.birthplace.isEmpty())
        born += u" in "_qs + h.birthplace;
    out << born + u". Alter: "_qs + number(h.age);
    out << u"Haarfarbe: "_qs + h.hairColour + u", Augen: "_qs + h.eyeColour + u", Größe: "_qs +
               number(h.height) + u" bei "_qs + number(h.weight) + u" Stein Gewicht"_qs;
    out << u"Stand der Eltern: "_qs + h.estate << QString();
    out << u"Stufe: "_qs + number(h.level);
    out << u"Besondere Talente:"_qs
        << wrappedEntries(talentEntries(h, 1, Talents::kSpecialGroup, talentsFrom));
    // The ritual heading appears only when the hero has rituals and the ritual group holds
    // talents, even if none reaches talentsFrom.
    if (h.hasRituals && h.group(kRitualGroup).count() > 0)
        out << u"Besondere Rituale:"_qs
            << wrappedEntries(talentEntries(h, kRitualGroup, kRitualGroup, talentsFrom));
    out << QString();
    // The spell heading appears whenever the hero has spells, even if none reaches spellsFrom.
    if (!h.spells.isEmpty()) {
        QStringList spells;
        for (const Tzauber& s : h.spells) {
            if (s.value >= spellsFrom)
                spells << entry(s.name, s.value);
        }
        out << u"Besondere Zauber:"_qs << wrappedEntries(spells);
    }
    return out;
}

QString shortListFileName(const THeldentyp& h)
{
    return fileSafeName(h.name) + u" Kurzliste.txt"_qs;
}

QString shortListPath(const tpfade& pfade, const THeldentyp& h)
{
    return suitePath(pfade.basis, pfade.helden, shortListFileName(h));
}

Outcome writeShortList(const THeldentyp& h, int talentsFrom, int spellsFrom,
                       const QString& outputFile)
{
    return TextFile::writeLines(outputFile, shortListLines(h, talentsFrom, spellsFrom));
}

} // namespace HeroSheet
