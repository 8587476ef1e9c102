/*
 * Manages further hero details: language points and learning, special abilities, advancement
 * parameters and the youth story. Learnable languages come as "name digit" entries, and the digit
 * is the highest value the language can reach. Index 0 of hero.languages is the mother tongue,
 * which is never charged, removed or raised. languagePoints recomputes both pools on each call
 * from the language talents less the cost of the learned languages, so learning and forgetting
 * need no stored counter. Advancement parameters are read and written by field name through static
 * tables of member pointers, and advancementParameters lists them in the page's order.
 */
#include "hero/furtherdetails.h"

#include "common/calendar.h"
#include "common/textfile.h"
#include "hero/languages.h"
#include "hero/youthstory.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

bool isOldLanguage(const QString& name)
{
    // A leading '*' marks an old language, which draws on the old-language talent and its own pool
    // of points.
    return name.startsWith(u'*');
}

// The entry without its blank and complexity digit.
QString entryName(const QString& entry)
{
    // Removes the last two characters, so "Name 3" becomes "Name". This assumes a single-digit
    // complexity.
    return entry.left(entry.size() - 2);
}

int entryComplexity(const QString& entry)
{
    return entry.isEmpty() ? 0 : entry.back().digitValue();
}

TalentRef talentFor(const QString& name)
{
    return isOldLanguage(name) ? kOldLanguageTalent : kLanguageTalent;
}

// A new language's first point is free above talent 10 when it is not the simplest kind.
bool firstPointFree(const THeldentyp& hero, const QString& name, int complexity)
{
    // For example, a language talent of 11 and complexity 2 make the first point free; complexity
    // 1 or a talent of 10 does not.
    return hero.talentValue(talentFor(name)) > 10 && complexity > 1;
}

// What a learned language cost; 0 for one the school does not teach.
int languageCost(const THeldentyp& hero, const QStringList& learnable, const Tsprache& language)
{
    // The cost is the language's value, less 1 when its first point was free. Value 3 with a
    // talent above 10 and complexity 3 costs 2. A name listed twice is charged twice.
    int cost = 0;
    for (const QString& entry : learnable) {
        if (entryName(entry) != language.name)
            continue;
        const int c = entryComplexity(entry);
        cost += language.value - (firstPointFree(hero, language.name, c) ? 1 : 0);
    }
    return cost;
}

// Gives up the last languages of one kind until points is no longer negative.
bool giveUpLanguages(THeldentyp& hero, const QStringList& learnable, bool old, int& points)
{
    bool removed = false;
    // Works backwards from the last language and stops at index 1, so the mother tongue stays. It
    // also stops as soon as the pool is no longer negative, which can leave it positive. Removing
    // from the back keeps earlier indices valid.
    for (qsizetype i = hero.languages.size() - 1; i >= 1 && points < 0; --i) {
        const Tsprache& language = hero.languages[i];
        if (isOldLanguage(language.name) != old)
            continue;
        const int cost = languageCost(hero, learnable, language);
        // A language that costs nothing is kept, because removing it would not free any points.
        if (cost <= 0)
            continue; // giving it up would win nothing back
        points += cost;
        hero.languages.removeAt(i);
        removed = true;
    }
    return removed;
}

int TBasis::*integerMember(const QString& field)
{
    // Built once; an unknown field yields a null member pointer, which callers test.
    static const QHash<QString, int TBasis::*> members = {
        {u"mrBonus"_qs, &TBasis::mrBonus},
        {u"gs"_qs, &TBasis::gs},
        {u"beReduction"_qs, &TBasis::beReduction},
        {u"talentIncreasesPerLevel"_qs, &TBasis::talentIncreasesPerLevel},
        {u"spellIncreasesPerLevel"_qs, &TBasis::spellIncreasesPerLevel},
        {u"talentToSpellShiftPerLevel"_qs, &TBasis::talentToSpellShiftPerLevel},
        {u"ritualIncreasesPerLevel"_qs, &TBasis::ritualIncreasesPerLevel},
    };
    return members.value(field, nullptr);
}

bool TBasis::*switchMember(const QString& field)
{
    static const QHash<QString, bool TBasis::*> members = {
        {u"hasRituals"_qs, &TBasis::hasRituals},
        {u"leAeSeparate"_qs, &TBasis::leAeSeparate},
        {u"mageType"_qs, &TBasis::mageType},
    };
    return members.value(field, nullptr);
}

QString TBasis::*diceMember(const QString& field)
{
    if (field == u"leGrowthDice")
        return &TBasis::leGrowthDice;
    if (field == u"aeGrowthDice")
        return &TBasis::aeGrowthDice;
    return nullptr;
}

} // namespace

LanguagePoints languagePoints(const THeldentyp& hero)
{
    // A negative language talent counts as 0 points.
    LanguagePoints points{std::max(0, hero.talentValue(kLanguageTalent)),
                          std::max(0, hero.talentValue(kOldLanguageTalent))};
    const QStringList learnable = learnableLanguages(hero);
    // Starts at 1, so the mother tongue costs nothing.
    for (qsizetype i = 1; i < hero.languages.size(); ++i) {
        const Tsprache& language = hero.languages[i];
        (isOldLanguage(language.name) ? points.oldLanguages : points.languages) -=
            languageCost(hero, learnable, language);
    }
    return points;
}

LanguageAdjustment adjustLanguages(THeldentyp& hero)
{
    // The learnable list is read once before any removal. Modern languages are adjusted before old
    // ones, each pool only when it is negative. A message is added only when something was
    // removed.
    LanguageAdjustment result{languagePoints(hero), {}};
    const QStringList learnable = learnableLanguages(hero);
    if (result.points.languages < 0 &&
        giveUpLanguages(hero, learnable, false, result.points.languages))
        result.messages << kLanguagesAdjusted;
    if (result.points.oldLanguages < 0 &&
        giveUpLanguages(hero, learnable, true, result.points.oldLanguages))
        result.messages << kOldLanguagesAdjusted;
    return result;
}

QStringList learnableLanguages(const THeldentyp& hero)
{
    return languageList(hero, true);
}

QList<LearnedEntry> learnedLanguages(const THeldentyp& hero)
{
    QList<LearnedEntry> entries;
    // The mother tongue is shown without a value. Each entry keeps its index into hero.languages,
    // so a choice in the sorted list still reaches the right language.
    for (qsizetype i = 0; i < hero.languages.size(); ++i) {
        const Tsprache& language = hero.languages[i];
        entries.append(
            {i == 0 ? language.name : language.name + u' ' + QString::number(language.value),
             int(i)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LearnedEntry& a, const LearnedEntry& b) {
                         // The comparison is QString's case-insensitive one, not the German
                         // collator used for equipment.
                         return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
                     });
    return entries;
}

QStringList languagesOnPage(const THeldentyp& hero)
{
    QStringList lines;
    for (qsizetype i = 0; i < hero.languages.size(); ++i) {
        const Tsprache& language = hero.languages[i];
        lines << (i == 0 ? language.name : u"%1 (%2)"_qs.arg(language.name).arg(language.value));
    }
    return lines;
}

QString learnLanguage(THeldentyp& hero, const QString& entry)
{
    const QString name = entryName(entry);
    const int complexity = entryComplexity(entry);
    const LanguagePoints points = languagePoints(hero);
    // The pool is checked first, so with no points left even raising a known language is refused.
    if ((isOldLanguage(name) ? points.oldLanguages : points.languages) <= 0)
        return kNoPointsLeft;
    const auto known = std::find_if(hero.languages.begin(), hero.languages.end(),
                                    [&](const Tsprache& l) { return l.name == name; });
    if (known == hero.languages.end()) {
        // A new language starts at 2 when its first point is free, else at 1. This matches
        // languageCost, which charges value less 1 in that case.
        const int value = firstPointFree(hero, name, complexity) ? 2 : 1;
        return appendLanguage(hero, {name, value}) ? QString() : kNoRoomForLanguage;
    }
    // The mother tongue is found by name at index 0 and cannot be raised.
    if (known == hero.languages.begin())
        return kIsMotherTongue;
    // The value stops at the entry's digit: complexity 3 with value 3 is refused.
    if (known->value >= complexity)
        return kAlreadyPerfect;
    // Each call raises the value by one point; the next languagePoints call charges it.
    ++known->value;
    return {};
}

QString learnableEntry(const THeldentyp& hero, const QString& name)
{
    // The first entry whose name matches is returned; an unknown name gives an empty text.
    for (const QString& entry : learnableLanguages(hero)) {
        if (entryName(entry) == name)
            return entry;
    }
    return {};
}

bool forgetLanguage(THeldentyp& hero, int index)
{
    // Index 0 is refused, so the mother tongue cannot be forgotten.
    if (index <= 0 || index >= hero.languages.size())
        return false;
    hero.languages.removeAt(index);
    return true;
}

bool learnAbility(THeldentyp& hero, int index)
{
    if (index < 0 || index >= hero.specialAbilities.size())
        return false;
    // The ability moves from the offered list to the acquired list, so indices behind it in
    // specialAbilities shift down.
    hero.acquiredAbilities << hero.specialAbilities.takeAt(index);
    return true;
}

const QList<AdvancementParameter>& advancementParameters()
{
    using Kind = AdvancementParameter::Kind;
    // Integer ranges are the bounds setAdvancementValue passes to fieldInteger; switches are shown
    // as 0 or 1, and dice fields have no range.
    static const QList<AdvancementParameter> parameters = {
        {u"mrBonus"_qs,
         u"MagieResistenz-Bonus"_qs,
         Kind::Integer,
         {-20, 20},
         u"Bonus oder Malus zur Magieresistenz"_qs},
        {u"gs"_qs,
         u"GeSchwindigkeit"_qs,
         Kind::Integer,
         {0, 20},
         u"üblicherweise 10 (Menschen, Elfen) oder 8 (Zwerge)"_qs},
        {u"beReduction"_qs,
         u"BEhinderungs-Abzug"_qs,
         Kind::Integer,
         {-5, 10},
         u"Abzug von der Behinderung durch Rüstung"_qs},
        {u"hasRituals"_qs,
         u"separat steigerbare Rituale ö.ä."_qs,
         Kind::Switch,
         {0, 1},
         u"gibt an, ob der Held spezielle Rituale besitzt (z.B. Schamane)"_qs},
        {u"leAeSeparate"_qs,
         u"LE und AE separat steigern"_qs,
         Kind::Switch,
         {0, 1},
         u"für beide Werte einen eigenen Würfel verwenden (z.B: Geode)"_qs},
        {u"mageType"_qs,
         u"Magier-Typ"_qs,
         Kind::Switch,
         {0, 1},
         u"erlaubt das Umwandeln von 10 ZF-Steigerungen in W6+2 AE"_qs},
        {u"leGrowthDice"_qs, u"Zuwachs an LE"_qs, Kind::Dice, {}, {}},
        {u"aeGrowthDice"_qs, u"Zuwachs an AE"_qs, Kind::Dice, {}, {}},
        {u"talentIncreasesPerLevel"_qs, u"TAW-Steigerungen"_qs, Kind::Integer, {0, 100}, {}},
        {u"spellIncreasesPerLevel"_qs, u"ZF-Steigerungen"_qs, Kind::Integer, {0, 100}, {}},
        {u"talentToSpellShiftPerLevel"_qs, u"TAW-ZF-Verschiebung"_qs, Kind::Integer, {0, 30}, {}},
        {u"ritualIncreasesPerLevel"_qs, u"Ritual-Steigerungen"_qs, Kind::Integer, {0, 100}, {}},
    };
    return parameters;
}

const AdvancementParameter* advancementParameter(const QString& field)
{
    for (const AdvancementParameter& p : advancementParameters()) {
        if (p.field == field)
            return &p;
    }
    return nullptr;
}

bool advancementParameterEnabled(const THeldentyp& hero, const QString& field)
{
    // A hero counts as magic when its AE is above 0.
    const bool magic = hero.ae > 0;
    if (field == u"leAeSeparate" || field == u"mageType" || field == u"spellIncreasesPerLevel" ||
        field == u"talentToSpellShiftPerLevel")
        return magic;
    if (field == u"aeGrowthDice")
        return magic && hero.leAeSeparate;
    if (field == u"ritualIncreasesPerLevel")
        return hero.hasRituals;
    // Every other listed field is always enabled; an unknown field is not.
    return advancementParameter(field) != nullptr;
}

int advancementValue(const THeldentyp& hero, const QString& field)
{
    // Integer fields are tried first, then switches as 0 or 1. Dice fields and unknown names read
    // as 0.
    if (const auto member = integerMember(field))
        return hero.*member;
    if (const auto member = switchMember(field))
        return hero.*member ? 1 : 0;
    return 0;
}

QString advancementDice(const THeldentyp& hero, const QString& field)
{
    const auto member = diceMember(field);
    return member ? hero.*member : QString();
}

bool setAdvancementValue(THeldentyp& hero, const QString& field, const QString& text)
{
    const AdvancementParameter* parameter = advancementParameter(field);
    if (!parameter)
        return false;
    // Switch fields pass the lookup but return false below; they change only through
    // toggleAdvancementSwitch.
    if (const auto member = integerMember(field)) {
        hero.*member = fieldInteger(text, parameter->range);
        return true;
    }
    if (const auto member = diceMember(field)) {
        // Dice text is stored upper-cased, so "2w6" becomes "2W6".
        hero.*member = text.toUpper();
        return true;
    }
    return false;
}

bool toggleAdvancementSwitch(THeldentyp& hero, const QString& field)
{
    const auto member = switchMember(field);
    if (!member)
        return false;
    hero.*member = !(hero.*member);
    return true;
}

std::optional<QStringList> youthStory(const tpfade& pfade, const THeldentyp& hero)
{
    const QString file = youthStoryFile(pfade, hero.name, hero.male);
    // nullopt when the file does not exist, so the caller can tell "no story yet" from a story
    // file.
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    return TextFile::readLines(file);
}

std::optional<QStringList> writeHeroYouthStory(const tpfade& pfade, const THeldentyp& hero,
                                               RandomSource& rng)
{
    // Failure shows as the missing file, as the page reports it.
    (void)writeYouthStory(pfade, hero.name, hero.male,
                          dateText(hero.birthDay, hero.birthMonth, hero.birthYear, false), rng);
    return youthStory(pfade, hero);
}
