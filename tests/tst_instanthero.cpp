// The instant hero: forced birth values, the level field, the hero it starts and both ways of
// finishing it.
#include "herotestdata.h"

#include "hero/birth.h"
#include "hero/instanthero.h"
#include "hero/languages.h"

#include <QTest>

#include <limits>
#include <memory>

namespace {

std::unique_ptr<TPrototyp> defaultType()
{
    auto type = std::make_unique<TPrototyp>();
    resetToDefaultHeroType(*type, HeroTestData::catalog());
    return type;
}

// Four spells over two traditions; "Vier" spells its domain "feuer" in lower case, so domain
// matching and spellDomains treat it as a domain apart from "Feuer".
QList<Tzauber> spellCatalog()
{
    return {{u"Eins"_qs, u"elfisch"_qs, u"Feuer"_qs},
            {u"Zwei"_qs, u"elfisch"_qs, u"Wasser"_qs},
            {u"Drei"_qs, u"gildenmagisch"_qs, u"Feuer"_qs},
            {u"Vier"_qs, u"gildenmagisch"_qs, u"feuer"_qs}};
}

} // namespace

class TstInstantHero : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void forcedValues_data();
    void forcedValues();
    void levelField_data();
    void levelField();
    void startsTheHero_data();
    void startsTheHero();
    void finishingPath_data();
    void finishingPath();
    void spellsFromDomains();
    void spellsFromDomainsStopAtCapacity();
    void spellDomainsOnce();
    void motherTongues_data();
    void motherTongues();
};

// The code sets KK of the type, or in bad rows the bad quality at that index, read back as JZ; the
// rows show the code forms: above 1000 forces more than code − 1000 (1012 with roll 12 gives 13),
// a plain positive code forces at least that value, −n caps a bad quality at n and −1000 − n keeps
// it below n (−1004 with roll 7 gives 3). Negative codes never lower an attribute, and the maximum
// int forces max − 999 without overflowing.
void TstInstantHero::forcedValues_data()
{
    QTest::addColumn<bool>("bad");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("value");
    QTest::newRow("more than 14, lowest roll") << false << 1014 << 8 << 15;
    QTest::newRow("more than 14, highest roll") << false << 1014 << 13 << 15;
    QTest::newRow("more than 12, roll 12") << false << 1012 << 12 << 13;
    QTest::newRow("more than 12, roll 13") << false << 1012 << 13 << 13;
    QTest::newRow("at least 12, roll below") << false << 12 << 8 << 12;
    QTest::newRow("at least 12, roll above") << false << 12 << 13 << 13;
    QTest::newRow("no code") << false << 0 << 9 << 9;
    QTest::newRow("an attribute is never lowered") << false << -5 << 13 << 13;
    QTest::newRow("at most 3, roll above") << true << -3 << 7 << 3;
    QTest::newRow("at most 3, roll below") << true << -3 << 2 << 2;
    QTest::newRow("less than 4, roll 4") << true << -1004 << 4 << 3;
    QTest::newRow("less than 4, roll 7") << true << -1004 << 7 << 3;
    QTest::newRow("less than 4, roll 3") << true << -1004 << 3 << 3;
    QTest::newRow("bad at least 5") << true << 5 << 2 << 5;
    QTest::newRow("bad more than 3") << true << 1003 << 2 << 4;
    QTest::newRow("bad more than 3, roll 3") << true << 1003 << 3 << 4;
    QTest::newRow("highest code") << false << std::numeric_limits<int>::max() << 8
                                  << std::numeric_limits<int>::max() - 999;
}

void TstInstantHero::forcedValues()
{
    QFETCH(bool, bad);
    QFETCH(int, code);
    QFETCH(int, roll);
    QFETCH(int, value);
    TPrototyp type;
    (bad ? type.badQualities : type.attributes)[KK] = code;
    // Positions MU to GE roll their lowest; KK and JZ roll the given value.
    QList<int> draws(12, 0);
    // A draw of 0 gives the lowest roll, 8 for an attribute and 2 for a bad quality, as the MU and
    // AG checks below confirm; so roll 13 is scripted as 5 and a bad roll of 7 also as 5.
    draws << (bad ? 0 : roll - 8) << (bad ? roll - 2 : 0);
    THeldentyp h;
    ScriptedRandom rng(draws);
    forceBirthValues(h, type, rng);
    // Exactly one draw per position is consumed, fourteen in all, whether or not a code overrides
    // the roll.
    QCOMPARE(rng.drawsUsed(), 14);
    QCOMPARE(bad ? h.badQualities[JZ] : h.attributes[KK], value);
    QCOMPARE(h.attributes[MU], 8);
    QCOMPARE(h.badQualities[AG], 2);
}

// The rows test both bounds of the accepted range 1 to 30 and one value past each, plus text that
// is not a number and a null string; value_or maps a refused level to 0.
void TstInstantHero::levelField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level"); // 0: refused
    QTest::newRow("0") << u"0"_qs << 0;
    QTest::newRow("31") << u"31"_qs << 0;
    QTest::newRow("abc") << u"abc"_qs << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("1") << u"1"_qs << 1;
    QTest::newRow("30") << u"30"_qs << 30;
}

void TstInstantHero::levelField()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QCOMPARE(instantLevel(text).value_or(0), level);
}

// The rows fit 100 · level · (level − 1) / 2 adventure points, e.g. level 5: 100 · 5 · 4 / 2 =
// 1000.
void TstInstantHero::startsTheHero_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ap");
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("2") << 2 << 100;
    QTest::newRow("5") << 5 << 1000;
    QTest::newRow("30") << 30 << 43500;
}

void TstInstantHero::startsTheHero()
{
    QFETCH(int, level);
    QFETCH(int, ap);
    auto type = defaultType();
    type->spellIncreasesPerLevel = 7;
    type->ritualIncreasesPerLevel = 2;
    type->group(8).talents = {{u"Beruf"_qs, 3, 0, 0, 0}};
    type->spells = {{u"Eins"_qs, u"elfisch"_qs, u"Feuer"_qs}};
    auto h = std::make_unique<THeldentyp>();
    // Stale items on a reused hero object must be cleared by the start.
    h->items.resize(2); // left by an earlier hero
    // The fixed seed makes the drawn name and sex reproducible.
    RandomSource rng(8);
    // The start options give the name region, the mother tongue, the male flag and the level, as
    // the checks below read them back.
    startInstantHero(*h, *type, {u"Gareth"_qs, u"Thorwalsch"_qs, false, level}, SuiteSettings{},
                     HeroTestData::oneRegion(), rng);
    QCOMPARE(h->level, level);
    QCOMPARE(h->ap, ap);
    QCOMPARE(h->name, u"Linje Weber"_qs);
    QCOMPARE(h->nameRegion, u"Gareth"_qs);
    QVERIFY(!h->male);
    // The mother tongue becomes the only language, at value 0.
    QCOMPARE(h->languages, (QList<Tsprache>{{u"Thorwalsch"_qs, 0}}));
    QVERIFY(h->items.isEmpty());
    // Every row expects 30 talent increases, whatever the level, while the spell and ritual counts
    // copy the type's per-level values.
    QCOMPARE(h->talentIncreasesLeft, 30);
    QCOMPARE(h->spellIncreasesLeft, 7);
    QCOMPARE(h->ritualIncreasesLeft, 2);
    QCOMPARE(*h->talentAt({1, 1}), (TTalent{u"Raufen"_qs, 0, 1, 1, 3}));
    // Group 8 takes the type's talents as given, while group 1 keeps the catalog default.
    QCOMPARE(*h->talentAt({8, 1}), (TTalent{u"Beruf"_qs, 3, 0, 0, 0}));
    QCOMPARE(h->spells, type->spells);
}

// Only a type with astral energy and no rituals makes the hero choose spells; every other row
// finishes through the weapon choice.
void TstInstantHero::finishingPath_data()
{
    QTest::addColumn<int>("ae");
    QTest::addColumn<bool>("rituals");
    QTest::addColumn<bool>("choosesSpells");
    QTest::newRow("no astral energy: weapons") << 0 << false << false;
    QTest::newRow("astral energy: spell choice, no weapons") << 20 << false << true;
    QTest::newRow("astral energy and rituals: weapons") << 20 << true << false;
}

void TstInstantHero::finishingPath()
{
    QFETCH(int, ae);
    QFETCH(bool, rituals);
    QFETCH(bool, choosesSpells);
    auto type = defaultType();
    type->ae = ae;
    type->hasRituals = rituals;
    type->spells = {{u"Eins"_qs, u"elfisch"_qs, u"Feuer"_qs}};
    // Index 11 here is the talent later read as {1, 12}, so talentAt and talentValue count
    // positions from 1.
    type->group(1).talents[11].value = 9; // swords
    auto h = std::make_unique<THeldentyp>();
    RandomSource rng(4);
    startInstantHero(*h, *type, {u"Gareth"_qs, u"Garethi"_qs, true, 1}, SuiteSettings{},
                     HeroTestData::oneRegion(), rng);
    QCOMPARE(needsSpellChoice(*h), choosesSpells);
    // A copy from before finishing, to show that finishing a level-1 hero changes no energy or
    // attribute.
    const auto started = std::make_unique<THeldentyp>(*h);
    // The weapon choice looks past a random start, so two swords always give one.
    const QList<Twaffe> weapons{{u"Langschwert"_qs, u"W6+4"_qs, u"0/0"_qs, {}, 11},
                                {u"Kurzschwert"_qs, u"W6+2"_qs, u"0/0"_qs, {}, 11}};
    // A default SpellChoice must be accepted, shown by an empty refusal.
    if (choosesSpells)
        QCOMPARE(finishInstantHeroWithSpells(*h, spellCatalog(), SpellChoice{}, rng).refusal,
                 QString());
    else
        finishInstantHero(*h, weapons, rng);
    // The weapon path picks exactly one weapon; the spell path adds none.
    QCOMPARE(h->weapons.size(), choosesSpells ? 0 : 1);
    QCOMPARE(h->spells.size(), 1); // the type's spells
    // Even a level-1 hero has spent its first level's increases.
    QCOMPARE(h->talentIncreasesLeft, 0);
    QCOMPARE(h->talentAt({1, 12})->increasesLeft, 0);
    QVERIFY(h->talentValue({1, 12}) >= 9);
    // A level-1 hero grows no level: no energy, no attribute point.
    QCOMPARE(h->le, started->le);
    QCOMPARE(h->ae, started->ae);
    QCOMPARE(h->attributes, started->attributes);
}

void TstInstantHero::spellsFromDomains()
{
    THeldentyp h;
    h.level = 1;
    h.spells = {{u"vom Typ"_qs, {}, {}}};
    // The first field enables the domain choice, the second lists the domains, and the third is
    // the W100 limit: as the comment below traces, 50 admits a spell and 51 does not.
    SpellChoice choice{true, {}, 50};
    ScriptedRandom refusedRng({});
    // With no domain the choice is refused before any draw, and the hero keeps its spell from the
    // type.
    QCOMPARE(finishInstantHeroWithSpells(h, spellCatalog(), choice, refusedRng).refusal,
             u"Wenigstens EIN Zaubergebiet wäre praktisch!"_qs);
    QCOMPARE(h.spells.size(), 1);
    QCOMPARE(refusedRng.drawsUsed(), 0);

    choice.domains = {u"Feuer"_qs};
    // "Eins": W100 50 joins with W12 1 and W3 3; "Drei": W100 51 stays out; "Vier" is
    // "feuer", another domain. Then the level-up's three start draws.
    ScriptedRandom rng({49, 0, 2, 50});
    // An empty notes list means nothing was cut short.
    QCOMPARE(finishInstantHeroWithSpells(h, spellCatalog(), choice, rng).notes, QStringList());
    QCOMPARE(h.spells, (QList<Tzauber>{{u"Eins"_qs, u"elfisch"_qs, u"Feuer"_qs, -14, 3, 0, 0}}));
    QCOMPARE(rng.drawsUsed(), 4 + 3);
}

// Every spell of 400 shares the chosen domain and the limit of 100 admits each one, so only the
// capacity stops the list, with one note saying so.
void TstInstantHero::spellsFromDomainsStopAtCapacity()
{
    QList<Tzauber> catalog;
    for (int i = 0; i < 400; ++i)
        catalog << Tzauber{QString::number(i), u"elfisch"_qs, u"Feuer"_qs};
    THeldentyp h;
    h.level = 1;
    RandomSource rng(6);
    const SpellChoiceResult r =
        finishInstantHeroWithSpells(h, catalog, SpellChoice{true, {u"Feuer"_qs}, 100}, rng);
    QCOMPARE(r.notes.size(), 1);
    QCOMPARE(h.spells.size(), kHeroSpellCapacity);
    // Spells join in catalog order, so the last one kept is named "300".
    QCOMPARE(h.spells.last().name, u"300"_qs);
}

void TstInstantHero::spellDomainsOnce()
{
    // Each domain appears once in first-seen order, and the comparison is case-sensitive, so
    // "feuer" stands beside "Feuer".
    QCOMPARE(spellDomains(spellCatalog()), (QStringList{u"Feuer"_qs, u"Wasser"_qs, u"feuer"_qs}));
}

void TstInstantHero::motherTongues_data()
{
    QTest::addColumn<int>("ff");
    QTest::addColumn<QStringList>("firstTwo"); // the window preselects the second
    QTest::newRow("FF 11") << 11 << QStringList{u"Echsisch"_qs, u"Garethi"_qs};
    QTest::newRow("FF 12") << 12 << QStringList{u"Atak"_qs, u"Echsisch"_qs};
}

void TstInstantHero::motherTongues()
{
    QFETCH(int, ff);
    QFETCH(QStringList, firstTwo);
    THeldentyp h;
    h.attributes[FF] = ff;
    const QStringList choices = motherTongueChoices(h);
    QCOMPARE(choices.mid(0, 2), firstTwo);
    // An FF above 11 adds one language, "Atak", which then leads the list.
    QCOMPARE(choices.size(), ff > 11 ? 15 : 14); // the common languages, no rare ones
    QVERIFY(choices.contains(u"Norbardisch (Alaanii)"_qs));
}

QTEST_GUILESS_MAIN(TstInstantHero)
#include "tst_instanthero.moc"
