// The further details page's rules: language points and the school's adjustments, learning
// and forgetting languages, abilities, the advancement parameters, the youth story; and the
// name expert's lists and composed names.
#include "testsupport.h"

#include "hero/furtherdetails.h"
#include "names/nameexpert.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A hero whose knowledge group holds both language talents, with these languages ("name=value",
// the first the mother tongue).
THeldentyp speaker(int languageTalent, int oldLanguageTalent, const QStringList& languages,
                   int ff = 10)
{
    // Starts from a default hero; the knowledge talents, FF and languages set below are the only
    // fields this helper changes.
    THeldentyp h;
    QList<TTalent>& knowledge = h.talentGroups[4].talents;
    // Twelve placeholder talents at value 0 fill the group, so the 1-based
    // kLanguageTalent.position and kOldLanguageTalent.position can be indexed with position - 1 on
    // the next lines.
    for (int i = 1; i <= 12; ++i)
        knowledge << TTalent{u"Wissen %1"_qs.arg(i), 0, 0, 1, 0};
    knowledge[kLanguageTalent.position - 1].value = languageTalent;
    knowledge[kOldLanguageTalent.position - 1].value = oldLanguageTalent;
    // FF defaults to 10. Rows pass 12 where the school must teach Atak: schoolLists shows Atak
    // offered at FF 12 but not at 11.
    h.attributes[FF] = ff;
    for (const QString& l : languages) {
        const QStringList parts = l.split(u'=');
        // An entry without '=' gets the value 0, because parts.value(1) is then an empty string
        // and its toInt is 0. The first entry becomes the first element of h.languages, which the
        // rows treat as the mother tongue.
        h.languages << Tsprache{parts[0], parts.value(1).toInt()};
    }
    return h;
}

QStringList languagesOf(const THeldentyp& h)
{
    // Writes each language back as "name=value" in stored order, so results compare directly with
    // the strings given to speaker.
    QStringList out;
    for (const Tsprache& l : h.languages)
        out << u"%1=%2"_qs.arg(l.name).arg(l.value);
    return out;
}

tnamlist nameList(const QString& region, NamingCustom kind)
{
    // The male first names hold a blank and a doubled "Wulf", so expertLists can check that both
    // are dropped and the rest sorted to Arn, Wulf. The lists are the same for every region, so
    // rows differ only by the naming custom.
    tnamlist l;
    l.region = region;
    l.kind = kind;
    l.maleFirstNames = {u"Wulf"_qs, u""_qs, u"Arn"_qs, u"Wulf"_qs};
    l.femaleFirstNames = {u"Ysra"_qs, u"Ada"_qs};
    l.familyNames = {u"Moorbach"_qs, u"Eichler"_qs};
    l.nobleNames = {u"von Hohenfels"_qs};
    l.maleByNames = {u"der Rote"_qs};
    l.femaleByNames = {u"die Stille"_qs};
    return l;
}

} // namespace

// Registering THeldentyp lets QTest::addColumn<THeldentyp> carry whole heroes as row data.
Q_DECLARE_METATYPE(THeldentyp)

class TstFurtherDetails : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void points_data();
    void points();
    void adjusting_data();
    void adjusting();
    void learning_data();
    void learning();
    void forgetting();
    void schoolLists();
    void abilities();
    void parameters_data();
    void parameters();
    void enabledStates_data();
    void enabledStates();
    void youthStory();
    void expertLists_data();
    void expertLists();
    void composedName_data();
    void composedName();
};

void TstFurtherDetails::points_data()
{
    // Each row gives a hero and the language points p and old-language points o that
    // languagePoints should report as left over.
    QTest::addColumn<THeldentyp>("hero");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("o");
    const QStringList two{u"Rogolan=4"_qs, u"Thorwalsch=3"_qs, u"Garethi=2"_qs};
    // Rogolan, listed first, is the mother tongue and costs nothing. With a talent of 8,
    // Thorwalsch at 3 and Garethi at 2 cost 5, leaving 3.
    QTest::newRow("talent 8, Thorwalsch 3 and Garethi 2") << speaker(8, 0, two) << 3 << 0;
    // With a talent of 12 the same languages cost only 3, leaving 9.
    QTest::newRow("talent 12: their first points came free") << speaker(12, 0, two) << 9 << 0;
    // Talent 5 and 5 points left: Elfenlied, and Atak at FF 10, take nothing from the pool.
    QTest::newRow("the mother tongue and unknown languages cost nothing")
        << speaker(5, 0, {u"Garethi=4"_qs, u"Elfenlied=3"_qs, u"Atak=2"_qs}) << 5 << 0;
    // At FF 12 the same Atak at 2 takes 2 of the 5 points, leaving 3.
    QTest::newRow("Atak costs when the school teaches it")
        << speaker(5, 0, {u"Garethi=4"_qs, u"Atak=2"_qs}, 12) << 3 << 0;
    // Goblinisch at 1 takes a full point from a talent of 11, leaving 10.
    QTest::newRow("complexity 1 has no free point")
        << speaker(11, 0, {u"Garethi=4"_qs, u"Goblinisch=1"_qs}) << 10 << 0;
    // The two pools stay apart. Thorwalsch at 1 takes 1 of the 4 language points, and *Bosparano
    // at 2 takes 1 of the 12 old-language points, leaving 3 and 11.
    QTest::newRow("old languages from their own talent")
        << speaker(4, 12, {u"Garethi=4"_qs, u"*Bosparano=2"_qs, u"Thorwalsch=1"_qs}) << 3 << 11;
    // Negative talents yield pools of 0 rather than negative pools.
    QTest::newRow("negative talents count as 0") << speaker(-3, -1, {u"Garethi=4"_qs}) << 0 << 0;
}

void TstFurtherDetails::points()
{
    QFETCH(THeldentyp, hero);
    const LanguagePoints points = languagePoints(hero);
    QTEST(points.languages, "p");
    QTEST(points.oldLanguages, "o");
}

void TstFurtherDetails::adjusting_data()
{
    // Each row gives a hero whose talents no longer cover its languages. It then gives the
    // languages left after adjustLanguages, the messages it returns and the points remaining
    // afterwards.
    QTest::addColumn<THeldentyp>("hero");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("o");
    // With talent 3, Garethi is dropped. *Angram at 1 stays because the old talent of 2 still pays
    // for it, leaving 1 old point.
    QTest::newRow("talent down to 3: Garethi goes, the old language stays")
        << speaker(3, 2, {u"Rogolan=4"_qs, u"Thorwalsch=3"_qs, u"Garethi=2"_qs, u"*Angram=1"_qs})
        << QStringList{u"Rogolan=4"_qs, u"Thorwalsch=3"_qs, u"*Angram=1"_qs}
        << QStringList{kLanguagesAdjusted} << 0 << 1;
    // At talent 0 every language except the mother tongue is dropped, with kLanguagesAdjusted as
    // the only message.
    QTest::newRow("talent 0: all but the mother tongue")
        << speaker(0, 0, {u"Rogolan=4"_qs, u"Thorwalsch=3"_qs, u"Garethi=2"_qs})
        << QStringList{u"Rogolan=4"_qs} << QStringList{kLanguagesAdjusted} << 0 << 0;
    // Only the old-language pool is short here. *Angram at 2 goes and *Bosparano at 1 stays, and
    // the message is kOldLanguagesAdjusted rather than kLanguagesAdjusted.
    QTest::newRow("old talent down, the common ones stay")
        << speaker(9, 2, {u"Garethi=4"_qs, u"*Bosparano=1"_qs, u"Isdira=1"_qs, u"*Angram=2"_qs})
        << QStringList{u"Garethi=4"_qs, u"*Bosparano=1"_qs, u"Isdira=1"_qs}
        << QStringList{kOldLanguagesAdjusted} << 8 << 1;
    // Dropping Rogolan at 3 leaves exactly 1 point, so the refund is counted by Rogolan's cost,
    // not by its value.
    QTest::newRow("a removed language gives back what it cost, not its value")
        << speaker(11, 0,
                   {u"Garethi=4"_qs, u"Thorwalsch=4"_qs, u"Isdira=5"_qs, u"Koboldisch=4"_qs,
                    u"Rogolan=3"_qs})
        << QStringList{u"Garethi=4"_qs, u"Thorwalsch=4"_qs, u"Isdira=5"_qs, u"Koboldisch=4"_qs}
        << QStringList{kLanguagesAdjusted} << 1 << 0;
    // Mohisch is dropped. Elfenlied comes later in the list but costs nothing, so it is kept,
    // since removing it would free no points.
    QTest::newRow("a free language is not given up for nothing")
        << speaker(1, 0, {u"Garethi=4"_qs, u"Goblinisch=1"_qs, u"Mohisch=1"_qs, u"Elfenlied=2"_qs})
        << QStringList{u"Garethi=4"_qs, u"Goblinisch=1"_qs, u"Elfenlied=2"_qs}
        << QStringList{kLanguagesAdjusted} << 0 << 0;
    // When the points already cover the languages, the message list is empty and the hero is
    // unchanged.
    QTest::newRow("enough points: nothing changes")
        << speaker(5, 0, {u"Garethi=4"_qs, u"Thorwalsch=3"_qs})
        << QStringList{u"Garethi=4"_qs, u"Thorwalsch=3"_qs} << QStringList{} << 2 << 0;
}

void TstFurtherDetails::adjusting()
{
    QFETCH(THeldentyp, hero);
    // adjustLanguages changes the hero in place. The last comparison checks that the points it
    // reports match a fresh languagePoints count of the changed hero.
    const LanguageAdjustment adjusted = adjustLanguages(hero);
    QTEST(languagesOf(hero), "languages");
    QTEST(adjusted.messages, "messages");
    QTEST(adjusted.points.languages, "p");
    QTEST(adjusted.points.oldLanguages, "o");
    QCOMPARE(adjusted.points, languagePoints(hero));
}

void TstFurtherDetails::learning_data()
{
    // Each row names a language to learn. The test looks up its school entry, learns it, and
    // compares the message (empty on success) and the languages afterwards.
    QTest::addColumn<THeldentyp>("hero");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("message");
    const QStringList garethi{u"Garethi=4"_qs};
    // A new language's first value depends on both talent and complexity. Talent 11 gives 1 for
    // complexity 1 and 2 for complexity 3, while talent 10 gives only 1 for complexity 3.
    QTest::newRow("talent 11, complexity 1: value 1")
        << speaker(11, 0, garethi) << u"Goblinisch"_qs
        << QStringList{u"Garethi=4"_qs, u"Goblinisch=1"_qs} << QString();
    QTest::newRow("talent 11, complexity 3: value 2")
        << speaker(11, 0, garethi) << u"Nivesisch"_qs
        << QStringList{u"Garethi=4"_qs, u"Nivesisch=2"_qs} << QString();
    QTest::newRow("talent 10, complexity 3: value 1")
        << speaker(10, 0, garethi) << u"Nivesisch"_qs
        << QStringList{u"Garethi=4"_qs, u"Nivesisch=1"_qs} << QString();
    // A name starting with '*' is paid from the old talent, here 11, which gives *Bosparano a
    // value of 2.
    QTest::newRow("an old language from the old talent")
        << speaker(0, 11, garethi) << u"*Bosparano"_qs
        << QStringList{u"Garethi=4"_qs, u"*Bosparano=2"_qs} << QString();
    // Learning a known language raises its value by one instead of adding a second entry.
    QTest::newRow("a known language rises by one")
        << speaker(6, 0, {u"Garethi=4"_qs, u"Nivesisch=1"_qs}) << u"Nivesisch"_qs
        << QStringList{u"Garethi=4"_qs, u"Nivesisch=2"_qs} << QString();
    // The talent of 1 is spent on Mohisch, so nothing is left for Nivesisch. The old talent of 9
    // does not pay for common languages, and the languages stay unchanged.
    QTest::newRow("no points left")
        << speaker(1, 9, {u"Garethi=4"_qs, u"Mohisch=1"_qs}) << u"Nivesisch"_qs
        << QStringList{u"Garethi=4"_qs, u"Mohisch=1"_qs} << kNoPointsLeft;
    // The reverse case: a language talent of 9 does not pay for an old language when the old
    // talent is 0.
    QTest::newRow("no old points left")
        << speaker(9, 0, garethi) << u"*Angram"_qs << garethi << kNoPointsLeft;
    QTest::newRow("the mother tongue")
        << speaker(9, 0, garethi) << u"Garethi"_qs << garethi << kIsMotherTongue;
    // Goblinisch at 1 has reached its complexity, so learnLanguage refuses with kAlreadyPerfect.
    QTest::newRow("at its complexity")
        << speaker(9, 0, {u"Garethi=4"_qs, u"Goblinisch=1"_qs}) << u"Goblinisch"_qs
        << QStringList{u"Garethi=4"_qs, u"Goblinisch=1"_qs} << kAlreadyPerfect;
    // The mother tongue plus kHeroLanguageCapacity - 1 dialects fill the language list, so a new
    // language finds no room.
    QStringList full = garethi;
    for (int i = 1; i < kHeroLanguageCapacity; ++i)
        full << u"Mundart %1=1"_qs.arg(i);
    QTest::newRow("26 languages already")
        << speaker(9, 0, full) << u"Mohisch"_qs << full << kNoRoomForLanguage;
}

void TstFurtherDetails::learning()
{
    QFETCH(THeldentyp, hero);
    QFETCH(QString, name);
    // learnableEntry turns a plain name into the school list's entry text, such as "Atak 3". An
    // empty result means the school does not teach it, and the row would test nothing.
    const QString entry = learnableEntry(hero, name);
    QVERIFY(!entry.isEmpty());
    // learnLanguage takes that entry text. It returns an empty string on success and the refusal
    // message otherwise.
    QTEST(learnLanguage(hero, entry), "message");
    QTEST(languagesOf(hero), "languages");
}

void TstFurtherDetails::forgetting()
{
    // Indices count from 0 in h.languages. 0 is the mother tongue and is refused, and 3 lies past
    // the three languages and is refused. 1 removes Thorwalsch, so Mohisch moves up.
    THeldentyp h = speaker(9, 0, {u"Garethi=4"_qs, u"Thorwalsch=2"_qs, u"Mohisch=1"_qs});
    QVERIFY(!forgetLanguage(h, 0));
    QVERIFY(!forgetLanguage(h, 3));
    QVERIFY(forgetLanguage(h, 1));
    QCOMPARE(languagesOf(h), (QStringList{u"Garethi=4"_qs, u"Mohisch=1"_qs}));
}

void TstFurtherDetails::schoolLists()
{
    // "Atak 3" only above FF 11.
    QVERIFY(learnableEntry(speaker(0, 0, {}, 11), u"Atak"_qs).isEmpty());
    QCOMPARE(learnableEntry(speaker(0, 0, {}, 12), u"Atak"_qs), u"Atak 3"_qs);
    // With the default FF of 10 the list still offers Zhayad, as the name followed by a number.
    QVERIFY(learnableLanguages(speaker(0, 0, {})).contains(u"Zhayad 4"_qs));

    const THeldentyp h =
        speaker(9, 3, {u"Thorwalsch=4"_qs, u"Mohisch=1"_qs, u"*Angram=2"_qs, u"Garethi=2"_qs});
    QStringList learned;
    QList<int> indices;
    // learnedLanguages pairs each display text with the language's index in h.languages, so a
    // chosen row maps back to its stored entry.
    for (const LearnedEntry& e : learnedLanguages(h)) {
        learned << e.text;
        indices << e.index;
    }
    // Entries come sorted by text, with '*' before letters. Each shows "name value", except the
    // mother tongue, which shows only its name. The indices 2, 3, 1, 0 lead back to the stored
    // order.
    QCOMPARE(learned,
             (QStringList{u"*Angram 2"_qs, u"Garethi 2"_qs, u"Mohisch 1"_qs, u"Thorwalsch"_qs}));
    QCOMPARE(indices, (QList<int>{2, 3, 1, 0}));
    // languagesOnPage keeps the stored order instead and puts values in parentheses, again leaving
    // the mother tongue without one.
    QCOMPARE(languagesOnPage(h), (QStringList{u"Thorwalsch"_qs, u"Mohisch (1)"_qs,
                                              u"*Angram (2)"_qs, u"Garethi (2)"_qs}));
}

void TstFurtherDetails::abilities()
{
    THeldentyp h;
    h.specialAbilities = {u"Finte"_qs, u"Wuchtschlag"_qs};
    h.acquiredAbilities = {u"Linkshand"_qs};
    // learnAbility takes an index into specialAbilities. 2 lies past the two entries and is
    // refused. 1 moves Wuchtschlag out of specialAbilities and onto the end of acquiredAbilities.
    QVERIFY(!learnAbility(h, 2));
    QVERIFY(learnAbility(h, 1));
    QCOMPARE(h.acquiredAbilities, (QStringList{u"Linkshand"_qs, u"Wuchtschlag"_qs}));
    QCOMPARE(h.specialAbilities, QStringList{u"Finte"_qs});
}

void TstFurtherDetails::parameters_data()
{
    // Each row sets one advancement field from text and gives the value as it should be stored.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // The MR bonus is held between -20 and 20, the BE reduction to at least -5 and the shift to at
    // most 30. Text without a number stores 0, and dice texts are stored upper-cased.
    QTest::newRow("MR bonus above") << u"mrBonus"_qs << u"25"_qs << u"20"_qs;
    QTest::newRow("MR malus below") << u"mrBonus"_qs << u"-30"_qs << u"-20"_qs;
    QTest::newRow("speed") << u"gs"_qs << u"8"_qs << u"8"_qs;
    QTest::newRow("BE reduction below") << u"beReduction"_qs << u"-9"_qs << u"-5"_qs;
    QTest::newRow("shift above") << u"talentToSpellShiftPerLevel"_qs << u"31"_qs << u"30"_qs;
    QTest::newRow("letters read as 0") << u"ritualIncreasesPerLevel"_qs << u"viel"_qs << u"0"_qs;
    QTest::newRow("dice in upper case") << u"aeGrowthDice"_qs << u"2w6+1"_qs << u"2W6+1"_qs;
}

void TstFurtherDetails::parameters()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    THeldentyp h;
    QVERIFY(setAdvancementValue(h, field, text));
    // Dice fields are read back as text through advancementDice and all others as numbers through
    // advancementValue, so both kinds compare against the same "stored" string.
    const bool dice = advancementParameter(field)->kind == AdvancementParameter::Kind::Dice;
    QTEST(dice ? advancementDice(h, field) : QString::number(advancementValue(h, field)), "stored");
    // hasRituals and stufe cannot be set from text. mageType is a switch that a fresh hero toggles
    // to 1, while gs is not a switch, so toggling it fails.
    QVERIFY(!setAdvancementValue(h, u"hasRituals"_qs, u"1"_qs));
    QVERIFY(!setAdvancementValue(h, u"stufe"_qs, u"1"_qs));
    QVERIFY(toggleAdvancementSwitch(h, u"mageType"_qs));
    QCOMPARE(advancementValue(h, u"mageType"_qs), 1);
    QVERIFY(!toggleAdvancementSwitch(h, u"gs"_qs));
}

void TstFurtherDetails::enabledStates_data()
{
    // Each row sets AE, the separate-growth flag and rituals, and lists exactly the parameter
    // fields that should be enabled.
    QTest::addColumn<int>("ae");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("rituals");
    QTest::addColumn<QStringList>("enabled");
    // These fields are enabled in every row, whatever the magic and ritual settings.
    const QStringList always{u"mrBonus"_qs,    u"gs"_qs,           u"beReduction"_qs,
                             u"hasRituals"_qs, u"leGrowthDice"_qs, u"talentIncreasesPerLevel"_qs};
    const QStringList magic{u"leAeSeparate"_qs, u"mageType"_qs, u"spellIncreasesPerLevel"_qs,
                            u"talentToSpellShiftPerLevel"_qs};
    // This row sets leAeSeparate but has no AE, and aeGrowthDice stays disabled. The last row
    // shows that it needs both AE above 0 and separate growth.
    QTest::newRow("no magic, no rituals") << 0 << true << false << always;
    // Rituals alone add only ritualIncreasesPerLevel.
    QTest::newRow("rituals") << 0 << false << true
                             << always + QStringList{u"ritualIncreasesPerLevel"_qs};
    // Any AE above 0, here 5, enables the magic fields.
    QTest::newRow("magic") << 5 << false << false << always + magic;
    QTest::newRow("magic, separate growth")
        << 5 << true << false << always + magic + QStringList{u"aeGrowthDice"_qs};
}

void TstFurtherDetails::enabledStates()
{
    QFETCH(int, ae);
    QFETCH(bool, separate);
    QFETCH(bool, rituals);
    QFETCH(QStringList, enabled);
    THeldentyp h;
    h.ae = ae;
    h.leAeSeparate = separate;
    h.hasRituals = rituals;
    // Every parameter is checked both ways: a field enabled but not listed fails just as a listed
    // field left disabled does. The field name serves as the failure message.
    for (const AdvancementParameter& p : advancementParameters())
        QVERIFY2(advancementParameterEnabled(h, p.field) == enabled.contains(p.field),
                 qPrintable(p.field));
}

void TstFurtherDetails::youthStory()
{
    // The files go into a fresh temporary folder that is removed when dir goes out of scope, so no
    // earlier story can be found.
    QTemporaryDir dir;
    tpfade pfade;
    pfade.basis = dir.path() + u'/';
    QVERIFY(QDir(dir.path()).mkdir(u"Helden"_qs));
    THeldentyp h;
    h.name = u"Alrike vom Hang"_qs;
    h.birthDay = 3;
    h.birthMonth = 2;
    h.birthYear = 12;
    // Before anything is written, no story exists for this hero.
    QVERIFY(!::youthStory(pfade, h));
    RandomSource rng;
    // A fixed seed keeps the written story the same from run to run.
    rng.seedRandom(5);
    const auto written = writeHeroYouthStory(pfade, h, rng);
    QVERIFY(written);
    // The third line holds the birth date, with day 3, month 2 and year 12 appearing as "3. Rondra
    // 12 Hal".
    QCOMPARE(written->value(2), u"Geboren wurde sie am 3. Rondra 12 Hal"_qs);
    // Reading the story back yields exactly the lines written.
    QCOMPARE(::youthStory(pfade, h), written);
    h.male = true; // another file
    QVERIFY(!::youthStory(pfade, h));
    // A story cannot be written for a hero without a name.
    h.name.clear();
    QVERIFY(!writeHeroYouthStory(pfade, h, rng));
}

void TstFurtherDetails::expertLists_data()
{
    // Each row picks a region, sex and nobility and gives the expected lists. Every row runs
    // against the three lists built in expertLists.
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("male");
    QTest::addColumn<bool>("noble");
    QTest::addColumn<bool>("pickable");
    QTest::addColumn<QStringList>("firstNames");
    QTest::addColumn<QStringList>("surnames");
    QTest::addColumn<QStringList>("byNames");
    // A Standard region offers family names even to a noble, and offers no by-names.
    QTest::newRow("standard, sorted, no blanks or doubles")
        << u"Moor"_qs << true << true << true << QStringList{u"Arn"_qs, u"Wulf"_qs}
        << QStringList{u"Eichler"_qs, u"Moorbach"_qs} << QStringList{};
    // An Almada region adds the by-names of the hero's sex. It gives family names to commoners and
    // noble names to nobles.
    QTest::newRow("by-names, family names")
        << u"almada"_qs << false << false << true << QStringList{u"Ada"_qs, u"Ysra"_qs}
        << QStringList{u"Eichler"_qs, u"Moorbach"_qs} << QStringList{u"die Stille"_qs};
    QTest::newRow("by-names, noble names")
        << u"almada"_qs << true << true << true << QStringList{u"Arn"_qs, u"Wulf"_qs}
        << QStringList{u"von Hohenfels"_qs} << QStringList{u"der Rote"_qs};
    // A Dwarf region is not pickable and offers no lists, and a region missing from the table
    // behaves the same.
    QTest::newRow("composed by the generator") << u"zwerge"_qs << true << false << false
                                               << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("not loaded") << u"Mond"_qs << true << false << false << QStringList{}
                                << QStringList{} << QStringList{};
}

void TstFurtherDetails::expertLists()
{
    NameTable table;
    table.lists = {nameList(u"Moor"_qs, NamingCustom::Standard),
                   nameList(u"almada"_qs, NamingCustom::Almada),
                   nameList(u"zwerge"_qs, NamingCustom::Dwarf)};
    QFETCH(QString, region);
    QFETCH(bool, male);
    QFETCH(bool, noble);
    const NameExpertLists lists = nameExpertLists(table, region, male, noble);
    QTEST(lists.pickable, "pickable");
    QTEST(lists.firstNames, "firstNames");
    QTEST(lists.surnames, "surnames");
    QTEST(lists.byNames, "byNames");
    // Regions come back sorted without regard to letter case. By plain code points "Moor" would
    // precede "almada", since 'M' comes before 'a'.
    QCOMPARE(nameExpertRegions(table), (QStringList{u"almada"_qs, u"Moor"_qs, u"zwerge"_qs}));
}

void TstFurtherDetails::composedName_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("by");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::newRow("all three") << u"Arn"_qs << u"der Rote"_qs << u"Moorbach"_qs
                               << u"Arn der Rote Moorbach"_qs;
    QTest::newRow("a surname alone, no leading blank")
        << QString() << QString() << u"Moorbach"_qs << u"Moorbach"_qs;
    QTest::newRow("a first name alone") << u"Arn"_qs << QString() << QString() << u"Arn"_qs;
    QTest::newRow("by-name and surname")
        << QString() << u"der Rote"_qs << u"von Hohenfels"_qs << u"der Rote von Hohenfels"_qs;
    QTest::newRow("nothing chosen") << QString() << QString() << QString() << QString();
}

void TstFurtherDetails::composedName()
{
    QFETCH(QString, first);
    QFETCH(QString, by);
    QFETCH(QString, surname);
    // The rows show the chosen parts joined with single blanks and empty ones skipped, so no
    // leading or doubled blank appears and choosing nothing gives an empty string.
    QTEST(composeExpertName(first, by, surname), "name");
}

QTEST_GUILESS_MAIN(TstFurtherDetails)
#include "tst_furtherdetails.moc"
