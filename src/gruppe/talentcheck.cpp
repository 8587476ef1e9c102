/*
 * Rolls the three-dice talent check and formats its result for each hero. checkTalent finds the
 * parentheses in the talent text and takes three attribute codes from them through
 * attributeCodesOf. It maps each code with attributeIndex and draws one W20 per code from rng.
 * Each roll that overshoots its attribute is subtracted from the talent value. Counts of ones and
 * twenties decide before that rest does. talentCheck and checkLines only supply the talent text
 * and the hero's values.
 */
#include "gruppe/talentcheck.h"

#include "common/random.h"

namespace {

// The attribute a code names; MU when none has it.
std::size_t attributeIndex(QStringView code)
{
    const auto& codes = attributeCodes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // An unknown code such as "XY", or an empty one, matches nothing and falls through to 0,
        // MU.
        if (codes[i] == code)
            return i;
    }
    return 0;
}

// The three codes behind "(" and the two slashes after it.
std::array<QStringView, 3> attributeCodesOf(QStringView text, qsizetype open)
{
    std::array<QStringView, 3> codes;
    qsizetype at = open;
    // at moves from "(" to each "/". For "Feilschen (MU/KL/CH)" open is 10, giving mid(11,2) "MU",
    // then "/" at 13 gives "KL" and "/" at 16 gives "CH". A missing slash makes at -1, and the
    // remaining codes stay empty.
    for (QStringView& code : codes) {
        code = at < 0 ? QStringView() : text.mid(at + 1, 2);
        if (at >= 0)
            at = text.indexOf(u'/', at + 1);
    }
    return codes;
}

} // namespace

TalentCheckResult checkTalent(const QString& talentText, int value,
                              const std::array<int, kGroupAttributeCount>& attributes, int modifier,
                              RandomSource& rng)
{
    const qsizetype open = talentText.indexOf(u'(');
    const qsizetype close = talentText.indexOf(u')');
    // "(XX/YY/ZZ)" is ten characters, so ")" stands 9 places after "("; any other shape returns
    // before any die is drawn, leaving rng untouched.
    if (open < 0 || close - open != 9)
        return {false, QStringLiteral("mißlungen")};

    // Kept in 64 bits so value - modifier and the later subtractions cannot overflow.
    qint64 rest = qint64(value) - modifier;
    int ones = 0;
    int twenties = 0;
    for (QStringView code : attributeCodesOf(talentText, open)) {
        const qint64 attribute = attributes[attributeIndex(code)];
        const int roll = rollDie(rng, 20);
        // Example: value 5 and modifier 2 give rest 3. With MU 12, KL 13 and CH 11, rolls of 14,
        // 10 and 15 take off 2 and 4, so rest is -3 and the check fails.
        if (roll > attribute)
            rest -= roll - attribute;
        ones += roll == 1;
        twenties += roll == 20;
    }

    // Ones are tested before twenties, and both before rest. Three dice cannot show two ones and
    // two twenties together, so the order only matters against rest.
    if (ones == 3)
        return {true, QStringLiteral("Göttlich (DREI EINSER!!!!)")};
    if (ones == 2)
        return {true, QStringLiteral("Meisterlich (zwei Einser!)")};
    if (twenties == 3)
        return {false, QStringLiteral("Katastrophe (DREI ZWANZIGER!!!!)")};
    if (twenties == 2)
        return {false, QStringLiteral("Patzer (zwei Zwanziger!)")};
    if (rest >= 0)
        return {true, QStringLiteral("gelungen (%1 Rest)").arg(rest)};
    return {false, QStringLiteral("mißlungen")};
}

TalentCheckResult talentCheck(int talent, const theldinfo& hero, int modifier, RandomSource& rng)
{
    if (talent < 0 || talent >= kCheckTalentCount)
        return {false, QStringLiteral("mißlungen")};
    return checkTalent(checkTalents()[std::size_t(talent)], hero.talents[std::size_t(talent)],
                       hero.attributes, modifier, rng);
}

StyledText checkLines(const QList<theldinfo>& heroes, int talent, int modifier, RandomSource& rng)
{
    StyledText lines;
    // Each hero draws its own three dice in list order, so the draws a hero gets depend on its
    // place in the list.
    for (const theldinfo& hero : heroes) {
        const TalentCheckResult result = talentCheck(talent, hero, modifier, rng);
        lines << plainLine(hero.name + QStringLiteral(": "));
        lines << StyledLine{result.text, false, false,
                            result.success ? kCheckSuccessColour : kCheckFailureColour};
    }
    return lines;
}
