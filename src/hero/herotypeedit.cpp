/*
 * Stateless helpers behind the hero type editor's screens: requirement codes for the value
 * chooser, the field table and enabling rules of the basic values screen, parsing and checking of
 * the W20 table rows, and the text of special ability lists. Operator text, operator cycling and
 * codes all follow the order of RequirementOperator, and requirementCode refuses any value that
 * requirementChoices does not offer. A die table goes out through compressedRows for display and
 * comes back through parseDieRange and checkDieRows, which build the array indexed by roll − 1.
 * The only lasting state is two static lists, each built on its first use.
 */
#include "hero/herotypeedit.h"

#include "common/textfile.h"
#include "hero/hero.h"

#include <QFileInfo>

#include <memory>

namespace {

// Added to a value for "more than" and negated along with it for bad qualities, so the code alone
// tells the operator: attribute "> 12" is 1012, bad quality "< 5" is -1005.
constexpr int kMoreThanOffset = 1000;

} // namespace

QString requirementOperatorText(RequirementOperator op)
{
    // "At least" falls through to the final return, which also answers any value outside the enum,
    // so every input gets a text.
    switch (op) {
    case RequirementOperator::AtLeast:
        break;
    case RequirementOperator::MoreThan:
        return QStringLiteral(" >");
    case RequirementOperator::AtMost:
        return QStringLiteral("<=");
    case RequirementOperator::LessThan:
        return QStringLiteral(" <");
    }
    return QStringLiteral(">=");
}

RequirementOperator nextRequirementOperator(RequirementOperator op, bool badQuality)
{
    // Attributes only have ">=" and " >": "at least" becomes "more than", and every other
    // operator, including the two bad-quality ones, goes back to "at least".
    if (!badQuality)
        return op == RequirementOperator::AtLeast ? RequirementOperator::MoreThan
                                                  : RequirementOperator::AtLeast;
    // Follows the enum's order: ">=", " >", "<=", " <", then ">=" again.
    return RequirementOperator((int(op) + 1) % 4);
}

QList<int> requirementChoices(bool badQuality)
{
    return badQuality ? QList<int>{2, 3, 4, 5, 6, 7, 8} : QList<int>{10, 11, 12, 13, 14};
}

std::optional<int> requirementCode(RequirementOperator op, int value, bool badQuality)
{
    // Only a value the chooser lists gets a code, so 9 for an attribute or 1 for a bad quality
    // gives nullopt with every operator.
    if (!requirementChoices(badQuality).contains(value))
        return std::nullopt;
    switch (op) {
    case RequirementOperator::AtLeast:
        return value;
    case RequirementOperator::MoreThan:
        return value + kMoreThanOffset;
    case RequirementOperator::AtMost:
        // Attributes have no upper limits, so their "at most" and "less than" give nullopt; for
        // bad qualities "<= 4" is -4 and "< 5" is -1005.
        return badQuality ? std::optional<int>(-value) : std::nullopt;
    case RequirementOperator::LessThan:
        return badQuality ? std::optional<int>(-(value + kMoreThanOffset)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<RequirementOperator> requirementOperatorFromText(const QString& text)
{
    // simplified() only trims and collapses blanks, so removing the remaining blanks also accepts
    // "> =" and the button's own " >".
    const QString op = text.simplified().remove(u' ');
    if (op == u">=")
        return RequirementOperator::AtLeast;
    if (op == u">")
        return RequirementOperator::MoreThan;
    if (op == u"<=")
        return RequirementOperator::AtMost;
    if (op == u"<")
        return RequirementOperator::LessThan;
    return std::nullopt;
}

QString requirementLabel(int code, bool badQuality)
{
    // Code 0 never gets a label; attributes also get none for negative codes, which only bad
    // qualities use, for their upper limits.
    if (code == 0 || (!badQuality && code < 0))
        return {};
    const Requirement r = Requirement::fromCode(code);
    return r.operatorText() + QString::number(r.bound);
}

const QList<TypeField>& basicTypeFields()
{
    using F = TypeField;
    // Built on the first call and kept for the program's life, so findTypeField can hand out
    // pointers into it. The entries are positional: a member pointer must sit in the slot of its
    // kind (integer, then text, then flag). That is why Text and Dice entries pass nullptr before
    // their QString member and Flag entries pass two nullptrs. Only AE is unlimited and has no
    // range.
    static const QList<TypeField> fields = {
        {u"typeName"_qs,
         u"typenbezeichnung"_qs,
         u"Typenbezeichnung"_qs,
         {},
         F::Text,
         {},
         true,
         nullptr,
         &TBasis::typeName},
        {u"le"_qs, u"le"_qs, u"LEbensenergie"_qs, {}, F::Integer, {1, 300}, true, &TBasis::le},
        {u"ae"_qs,
         u"ae"_qs,
         u"AstralEnergie"_qs,
         u"ein Wert >0 ist Pflicht, um die Zauberauswahl zu aktivieren"_qs,
         F::Integer,
         {},
         false,
         &TBasis::ae},
        {u"ke"_qs,
         u"ke"_qs,
         u"KarmaEnergie"_qs,
         u"nur für Geweihte"_qs,
         F::Integer,
         {0, 1000},
         true,
         &TBasis::ke},
        {u"mrBonus"_qs,
         u"mrBonus"_qs,
         u"MagieResistenz-Bonus"_qs,
         {},
         F::Integer,
         {-20, 20},
         true,
         &TBasis::mrBonus},
        {u"gs"_qs,
         u"gs"_qs,
         u"GeSchwindigkeit"_qs,
         u"üblicherweise 10 (Menschen, Elfen) oder 8 (Zwerge)"_qs,
         F::Integer,
         {0, 20},
         true,
         &TBasis::gs},
        {u"beReduction"_qs,
         u"beReduction"_qs,
         u"BEhinderungs-Abzug"_qs,
         {},
         F::Integer,
         {-5, 10},
         true,
         &TBasis::beReduction},
        {u"leAeSeparate"_qs,
         u"leAeSeparate"_qs,
         u"LE und AE separat steigern"_qs,
         {},
         F::Flag,
         {},
         true,
         nullptr,
         nullptr,
         &TBasis::leAeSeparate},
        {u"leGrowthDice"_qs,
         u"leGrowthDice"_qs,
         u"Zuwachs an LE"_qs,
         {},
         F::Dice,
         {},
         true,
         nullptr,
         &TBasis::leGrowthDice},
        {u"aeGrowthDice"_qs,
         u"aeGrowthDice"_qs,
         u"Zuwachs an AE"_qs,
         {},
         F::Dice,
         {},
         true,
         nullptr,
         &TBasis::aeGrowthDice},
        {u"mageType"_qs,
         u"mageType"_qs,
         u"Magier-Typ"_qs,
         u"erlaubt Umwandlung von 10 ZF in W6+2 AE"_qs,
         F::Flag,
         {},
         true,
         nullptr,
         nullptr,
         &TBasis::mageType},
        {u"talentIncreasesPerLevel"_qs,
         u"talentIncreasesPerLevel"_qs,
         u"TAW-Steigerungen"_qs,
         {},
         F::Integer,
         {0, 100},
         true,
         &TBasis::talentIncreasesPerLevel},
        {u"spellIncreasesPerLevel"_qs,
         u"spellIncreasesPerLevel"_qs,
         u"ZF-Steigerungen"_qs,
         {},
         F::Integer,
         {0, 100},
         true,
         &TBasis::spellIncreasesPerLevel},
        {u"talentToSpellShiftPerLevel"_qs,
         u"talentToSpellShiftPerLevel"_qs,
         u"TAW-ZF-Verschiebung"_qs,
         {},
         F::Integer,
         {0, 30},
         true,
         &TBasis::talentToSpellShiftPerLevel},
        {u"hasRituals"_qs,
         u"hasRituals"_qs,
         u"separat steigerbare Rituale ö.ä."_qs,
         {},
         F::Flag,
         {},
         true,
         nullptr,
         nullptr,
         &TBasis::hasRituals},
        {u"ritualIncreasesPerLevel"_qs,
         u"ritualIncreasesPerLevel"_qs,
         u"Ritual-Steigerungen"_qs,
         {},
         F::Integer,
         {0, 100},
         true,
         &TBasis::ritualIncreasesPerLevel},
    };
    return fields;
}

const TypeField* findTypeField(const QString& name)
{
    // Linear search by JSON name; the first match wins and an unknown name gives nullptr.
    for (const TypeField& f : basicTypeFields()) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

int enteredInteger(const TypeField& field, const QString& text)
{
    // A limited field goes through fieldInteger with its range; an unlimited one turns any
    // non-integer into 0, e.g. AE "abc" gives 0.
    return field.limited ? fieldInteger(text, field.range)
                         : TextFile::parseInteger(text).value_or(0);
}

TypeEnabling typeEnabling(int ae, bool leAeSeparate, bool hasRituals)
{
    // Any positive AE enables the magic fields together, while rituals depend only on their own
    // flag, so a type with AE 0 can still have ritual increases.
    const bool magic = ae > 0;
    TypeEnabling e;
    e.separate = e.spellIncreases = e.shift = e.mageType = e.spellsScreen = magic;
    // Example: AE 12 without separate increases gives aeGrowth false and the caption "Zuwachs an
    // LE/AE", because the LE dice then serve both.
    e.aeGrowth = magic && leAeSeparate;
    e.ritualIncreases = hasRituals;
    e.leGrowthCaption = magic && !leAeSeparate ? QStringLiteral("Zuwachs an LE/AE")
                                               : QStringLiteral("Zuwachs an LE");
    return e;
}

bool typeFieldEnabled(const TypeField& field, const TypeEnabling& e)
{
    // These names must match basicTypeFields; a field not listed here, including one renamed only
    // there, is always enabled.
    const QString& n = field.name;
    if (n == u"leAeSeparate")
        return e.separate;
    if (n == u"spellIncreasesPerLevel")
        return e.spellIncreases;
    if (n == u"talentToSpellShiftPerLevel")
        return e.shift;
    if (n == u"mageType")
        return e.mageType;
    if (n == u"aeGrowthDice")
        return e.aeGrowth;
    if (n == u"ritualIncreasesPerLevel")
        return e.ritualIncreases;
    return true;
}

QString typeFileName(const QString& typeName)
{
    return fileSafeName(typeName) + u".p42"_qs;
}

DieRows compressedRows(const std::array<QString, kDieTableSize>& table)
{
    DieRows rows{};
    qsizetype i = 0;
    for (const DieRun& run : dieTableRuns(table)) {
        // Each run fills the next row in order: one roll as "7", a span as "1-5". The rows after
        // the last run stay empty from the value-initialised array.
        rows[std::size_t(i++)] = {run.from == run.to ? QString::number(run.from)
                                                     : u"%1-%2"_qs.arg(run.from).arg(run.to),
                                  run.text};
    }
    return rows;
}

RangeParse parseDieRange(const QString& text)
{
    QString t = text;
    t.remove(u' ');
    const qsizetype dash = t.indexOf(u'-');
    // Without a dash both halves are the whole text, so "15" becomes 15-15. Only the first dash
    // splits, so in "2-6-8" the second half is "6-8", which is a format error.
    const QString first = dash < 0 ? t : t.left(dash);
    const QString second = dash < 0 ? t : t.mid(dash + 1);
    // A sign belongs to no range: "+5" and "--3" are no numbers here.
    const auto number = [](const QString& part) -> std::optional<int> {
        if (part.isEmpty() ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        bool ok = false;
        const int v = part.toInt(&ok);
        // Digits that overflow int become one past the table, so they are reported as outside the
        // table rather than as a format error.
        return ok ? std::optional<int>(v) : std::optional<int>(kDieTableSize + 1);
    };
    const auto from = number(first);
    const auto to = number(second);
    // The checks run in this order: "25-21" is reported as descending rather than outside; "0-3"
    // and "4-21" are outside.
    if (!from || !to)
        return {std::nullopt, kFormatError};
    if (*to < *from)
        return {std::nullopt, kDescendingError};
    if (*from < 1 || *to > kDieTableSize)
        return {std::nullopt, kOutsideError};
    return {DieRange{*from, *to}, {}};
}

TableCheck checkDieRows(const DieRows& rows)
{
    TableCheck check;
    std::array<QString, kDieTableSize> slots{};
    QString error;
    for (const DieRow& row : rows) {
        // Blank range rows are ignored whatever their text. A row whose range cannot be read adds
        // its message and is skipped; that alone does not make the check fail.
        if (row.range.trimmed().isEmpty())
            continue;
        const RangeParse parsed = parseDieRange(row.range);
        if (!parsed.range) {
            check.messages << parsed.error;
            continue;
        }
        for (int roll = parsed.range->from; roll <= parsed.range->to; ++roll) {
            QString& slot = slots[std::size_t(roll - 1)];
            // A roll that already holds text is an overlap: the rest of the row is still written
            // and the loop stops after it. A row with empty text leaves its slots empty, so it
            // neither covers them nor causes an overlap.
            if (!slot.isEmpty())
                error = kOverlapError;
            slot = row.text;
        }
        if (!error.isEmpty())
            break;
    }
    // Completeness is only checked when there is no overlap, so at most one table error follows
    // the range messages.
    if (error.isEmpty() &&
        std::any_of(slots.begin(), slots.end(), [](const QString& s) { return s.isEmpty(); }))
        error = kIncompleteError;
    if (!error.isEmpty()) {
        check.messages << error;
        return check;
    }
    // Example: rows "1-10" and "11-20", both with text, give ok with all slots filled; without the
    // second row the check reports "Die Liste ist unvollständig!".
    check.ok = true;
    check.table = slots;
    return check;
}

QList<HelpGroup> dieTableHelp(DieTable table, const QString& typeName)
{
    QList<HelpGroup> groups;
    if (table == DieTable::HairColours) {
        for (const HairColourGroup& g : hairColourGroups())
            groups << HelpGroup{g.group, g.colours};
        return groups;
    }
    // The hero sheet's estate list, with the type's own name in place of the hero's.
    static const QStringList estates = [] {
        // Built once, on the first estates call, from a default hero; the type name is appended on
        // every call, so the cached list never holds it.
        const auto hero = std::make_unique<THeldentyp>();
        QStringList list = estateChoices(*hero);
        list.removeLast();
        return list;
    }();
    groups << HelpGroup{{}, estates + QStringList{typeName}};
    return groups;
}

QStringList abilitiesFromText(const QString& text)
{
    QStringList lines = TextFile::splitLines(text);
    // Only trailing empty lines are dropped; empty lines between abilities stay entries, as do
    // lines holding only blanks.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList specialAbilityListLines(const QByteArray& bytes)
{
    return abilitiesFromText(TextFile::decode(bytes));
}

Outcome readSpecialAbilityList(const QString& path, QStringList& abilities)
{
    const auto lines = TextFile::readLines(path);
    // On a read failure abilities is left untouched, and the outcome names the file without its
    // folder.
    if (!lines)
        return Outcome::failure(QStringLiteral("Die Datei kann nicht gelesen werden."),
                                QFileInfo(path).fileName());
    // Joining and splitting again gives a file the same handling of trailing empty lines as the
    // text field.
    abilities = abilitiesFromText(lines->join(u'\n'));
    return Outcome::success();
}

Outcome writeSpecialAbilityList(const QString& path, const QStringList& abilities)
{
    return TextFile::writeLines(path, abilities);
}

QString typeSaveFailedMessage(const QString& fileName)
{
    // Only the file name part is shown, so a full path gives the same message as its bare name.
    return u'"' + QFileInfo(fileName).fileName() + u"\" konnte NICHT gespeichert werden!"_qs;
}
