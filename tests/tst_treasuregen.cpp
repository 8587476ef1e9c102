// The treasure generator: item values, the amounts per size, the choice and marks of
// valuables, magic items and the line styles.
#include "retorte/treasuregen.h"

#include <QTest>

#include <limits>

namespace {

tgegenstand valuable(const QString& name, const QString& price, const QString& category)
{
    return {name, {}, price, category, 1, true};
}

ItemCatalog catalogOf(const QList<tgegenstand>& items)
{
    ItemCatalog catalog;
    catalog.items = items;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].valuable)
            catalog.valuables << i;
    }
    return catalog;
}

QStringList plainLines(const StyledText& lines)
{
    QStringList text;
    for (const StyledLine& line : lines)
        text << line.text;
    return text;
}

// The draws of the amounts for one valuable and nothing else.
QList<int> oneValuable(int size)
{
    return size == 0 ? QList<int>{0, 0, 0, 1, 0} : QList<int>{0, 0, 0, 0, 0, 0, 0};
}

} // namespace

class TstTreasuregen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemValue_data();
    void itemValue();
    void amountsBySize_data();
    void amountsBySize();
    void valuables_data();
    void valuables();
    void priceThatIsNoNumberStops();
    void magicItem_data();
    void magicItem();
    void lineStyles();
};

void TstTreasuregen::itemValue_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("value"); // -1: not a number
    QTest::addColumn<int>("drawsUsed");
    const int half = 1 << 23; // a fraction of 0.5
    QTest::newRow("Dukaten") << u"40D"_qs << QList<int>() << 40 << 0;
    QTest::newRow("other letters are Dukaten") << u"7K"_qs << QList<int>() << 7 << 0;
    QTest::newRow("Silbertaler 1.5 to even") << u"15S"_qs << QList<int>() << 2 << 0;
    QTest::newRow("Silbertaler 2.5 to even") << u"25S"_qs << QList<int>() << 2 << 0;
    QTest::newRow("Silbertaler 3.5 to even") << u"35S"_qs << QList<int>() << 4 << 0;
    QTest::newRow("only what follows the first comma") << u"1,5D"_qs << QList<int>() << 5 << 0;
    QTest::newRow("plus with half again") << u"80D+"_qs << QList<int>{half} << 120 << 1;
    QTest::newRow("plus with nothing more") << u"80D+"_qs << QList<int>{0} << 80 << 1;
    QTest::newRow("plus, then half to even") << u"5S+"_qs << QList<int>{0} << 0 << 1;
    QTest::newRow("plus draws before the number is read")
        << u"viel+"_qs << QList<int>{half} << -1 << 1;
    QTest::newRow("words") << u"viel"_qs << QList<int>() << -1 << 0;
    QTest::newRow("coin letter only") << u"D"_qs << QList<int>() << -1 << 0;
    QTest::newRow("empty") << QString() << QList<int>() << -1 << 0;
    QTest::newRow("decimal point") << u"1.5D"_qs << QList<int>() << -1 << 0;
    QTest::newRow("beyond every limit")
        << u"1e300D"_qs << QList<int>() << std::numeric_limits<int>::max() << 0;
}

void TstTreasuregen::itemValue()
{
    QFETCH(QString, price);
    QFETCH(QList<int>, draws);
    QFETCH(int, value);
    QFETCH(int, drawsUsed);
    ScriptedRandom rng(draws);
    const auto got = ::itemValue(rng, price);
    QCOMPARE(got.value_or(-1), value);
    QCOMPARE(rng.drawsUsed(), drawsUsed);
}

void TstTreasuregen::amountsBySize_data()
{
    // No valuable items and no spells; every draw after the amounts is 0.
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("amounts");
    QTest::addColumn<QStringList>("lines");
    const QStringList trash = {u"Der kleine Unterschied"_qs, u"<wertlos>"_qs, QString()};
    QTest::newRow("13. Gehalt") << 0 << QList<int>{49, 99, 29, 2, 9}
                                << QStringList{u"Gold:"_qs,
                                               u"  69 Dukaten, 119 Silbertaler, 39 Heller"_qs,
                                               QString(),
                                               u"Wertgegenstände:"_qs,
                                               QString(),
                                               u"Bücher:"_qs} +
                                       trash + trash + trash;
    const QStringList textBook = {u"Das Einmaleins des effektiven Kampfes"_qs, QString(),
                                  QString()};
    QTest::newRow("netter Schatz")
        << 1 << QList<int>{249, 99, 0, 9, 9, 9, 9}
        << QStringList{u"Gold:"_qs, u"  269 Dukaten, 149 Silbertaler"_qs,
                       QString(),   u"Wertgegenstände:"_qs,
                       QString(),   u"Bücher:"_qs} +
               trash + textBook + textBook + textBook + QStringList{u"Das Einmaleins "_qs,
                                                                    QString(),
                                                                    QString(),
                                                                    QString(),
                                                                    u"Magische Gegenstände:"_qs,
                                                                    u"magischer Ring (1 x )"_qs};
    QTest::newRow("Goldgier gelungen, counts of 0 and below")
        << 2 << QList<int>{0, 0, 0, 5, 5, 4}
        << QStringList{u"Gold:"_qs, u"  180 Dukaten, 42 Silbertaler"_qs, QString(),
                       u"Wertgegenstände:"_qs};
    QTest::newRow("Drachenhort") << 3 << QList<int>{1999, 1999, 0, 2, 2}
                                 << QStringList{u"Gold:"_qs,
                                                u"  3499 Dukaten, 3499 Silbertaler"_qs,
                                                QString(),
                                                u"Wertgegenstände:"_qs,
                                                QString(),
                                                u"Magische Gegenstände:"_qs,
                                                u"magischer Ring (1 x )"_qs,
                                                u"magischer Ring (1 x )"_qs,
                                                u"magischer Ring (1 x )"_qs};
}

void TstTreasuregen::amountsBySize()
{
    QFETCH(int, size);
    QFETCH(QList<int>, amounts);
    QFETCH(QStringList, lines);
    const TBookData data;
    const BookNames names;
    ScriptedRandom rng(amounts);
    const TreasureResult treasure = generateTreasure(ItemCatalog{}, {data, names}, rng, size);
    QVERIFY(treasure.error.isEmpty());
    QCOMPARE(plainLines(treasure.lines), lines);
}

void TstTreasuregen::valuables_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<tgegenstand>>("items");
    QTest::addColumn<QList<int>>("draws"); // after the amounts: start, then each item's draws
    QTest::addColumn<QString>("line");     // empty: no line
    const auto crown = valuable(u"Krone"_qs, u"500D"_qs, u"Schmuck"_qs);
    const auto ring = valuable(u"Ring"_qs, u"30D"_qs, u"Schmuck"_qs);
    const auto sword = valuable(u"Schwert"_qs, u"40D"_qs, u"Waffen"_qs);
    const auto helmet = valuable(u"Helm"_qs, u"90D"_qs, u"Rüstungen"_qs);
    const auto ruby = valuable(u"Rubin"_qs, u"80D+"_qs, u"Schmuck"_qs);
    tgegenstand gold = valuable(u"Goldbarren"_qs, u"1D"_qs, u"Schmuck"_qs);
    gold.valuable = false;
    QTest::newRow("search wraps to the first within the limit")
        << 1 << QList<tgegenstand>{ring, crown, crown} << QList<int>{2} << u"  Ring"_qs;
    QTest::newRow("none within the limit")
        << 1 << QList<tgegenstand>{crown} << QList<int>{0} << QString();
    QTest::newRow("the limit itself qualifies")
        << 0 << QList<tgegenstand>{valuable(u"Ring"_qs, u"50D"_qs, u"Schmuck"_qs)} << QList<int>{0}
        << u"  Ring"_qs;
    QTest::newRow("only valuable items")
        << 1 << QList<tgegenstand>{gold, ring} << QList<int>{0} << u"  Ring"_qs;
    QTest::newRow("elixir count and grade")
        << 1 << QList<tgegenstand>{valuable(u"Trank"_qs, u"40D"_qs, u"Elixiere"_qs)}
        << QList<int>{0, 1, 2} << u"  2x Trank (B)"_qs;
    QTest::newRow("weapon with hit points")
        << 1 << QList<tgegenstand>{sword} << QList<int>{0, 0, 0, 1} << u"  Schwert (TP+2)"_qs;
    QTest::newRow("consecrated weapon")
        << 1 << QList<tgegenstand>{sword} << QList<int>{0, 0, 2} << u"  Schwert (geweiht)"_qs;
    QTest::newRow("weapon left as it is")
        << 1 << QList<tgegenstand>{sword} << QList<int>{0, 1} << u"  Schwert"_qs;
    QTest::newRow("smallest treasure never enchants")
        << 0 << QList<tgegenstand>{sword} << QList<int>{0, 0} << u"  Schwert"_qs;
    QTest::newRow("armour with protection")
        << 1 << QList<tgegenstand>{helmet} << QList<int>{0, 0, 0, 1} << u"  Helm (RS+2)"_qs;
    QTest::newRow("lighter armour")
        << 1 << QList<tgegenstand>{helmet} << QList<int>{0, 0, 1, 0} << u"  Helm (BE-1)"_qs;
    QTest::newRow("weapon elixir keeps its count")
        << 1 << QList<tgegenstand>{valuable(u"Giftklinge"_qs, u"50D"_qs, u"Waffenelixiere"_qs)}
        << QList<int>{0, 0, 3, 0, 1} << u"  1x Giftklinge (magisch)"_qs;
    QTest::newRow("price with plus too high this time")
        << 1 << QList<tgegenstand>{ruby, ring} << QList<int>{0, 1 << 23} << u"  Ring"_qs;
    QTest::newRow("price with plus low enough this time")
        << 1 << QList<tgegenstand>{ruby, ring} << QList<int>{0, 0} << u"  Rubin"_qs;
}

void TstTreasuregen::valuables()
{
    QFETCH(int, size);
    QFETCH(QList<tgegenstand>, items);
    QFETCH(QList<int>, draws);
    QFETCH(QString, line);
    const TBookData data;
    const BookNames names;
    ScriptedRandom rng(oneValuable(size) + draws);
    const TreasureResult treasure = generateTreasure(catalogOf(items), {data, names}, rng, size);
    const QStringList lines = plainLines(treasure.lines);
    QCOMPARE(lines.mid(3, 1), QStringList{u"Wertgegenstände:"_qs});
    QCOMPARE(lines.mid(4), line.isEmpty() ? QStringList() : QStringList{line});
    QCOMPARE(rng.drawsUsed(), oneValuable(size).size() + draws.size());
}

void TstTreasuregen::priceThatIsNoNumberStops()
{
    const TBookData data;
    const BookNames names;
    ScriptedRandom rng(oneValuable(1));
    const TreasureResult treasure =
        generateTreasure(catalogOf({valuable(u"Ring"_qs, u"ein Vermögen"_qs, u"Schmuck"_qs)}),
                         {data, names}, rng, 1);
    QCOMPARE(treasure.error,
             u"Der Preis \"ein Vermögen\" des Gegenstands \"Ring\" ist keine Zahl."_qs);
    QVERIFY(treasure.lines.isEmpty());
}

void TstTreasuregen::magicItem_data()
{
    QTest::addColumn<bool>("withSpells");
    QTest::addColumn<QList<int>>("draws"); // spell, kind, count
    QTest::addColumn<QString>("line");
    QTest::newRow("staff with a short name")
        << true << QList<int>{1, 2, 4} << u"Zauberstab (5 x Nebelwand)"_qs;
    QTest::newRow("amulet") << true << QList<int>{0, 1, 0}
                            << u"magisches Amulett (1 x Flammenpfeil)"_qs;
    QTest::newRow("no spells") << false << QList<int>{0, 0, 2} << u"magischer Ring (3 x )"_qs;
}

void TstTreasuregen::magicItem()
{
    QFETCH(bool, withSpells);
    QFETCH(QList<int>, draws);
    QFETCH(QString, line);
    TBookData data;
    if (withSpells)
        data.spells = {{u"Flammenpfeil"_qs, {}, {}}, {u"Nebelwand (lang)"_qs, {}, {}}};
    ScriptedRandom rng(draws);
    QCOMPARE(::magicItem(data, rng), line);
    QCOMPARE(rng.drawsUsed(), 3);
}

void TstTreasuregen::lineStyles()
{
    const StyledText styled = styleTreasureLines(
        {u"Gold:"_qs, u"  5 Dukaten"_qs, QString(), u"Bücher:"_qs, QString(), u"Titel"_qs,
         u"*Zechen (0/6)\r\nReiten (2/4)"_qs, QString(), u"*Ende:"_qs});
    const StyledText expected = {
        boldLine(u"Gold:"_qs),
        plainLine(u"  5 Dukaten"_qs),
        plainLine(QString()),
        boldLine(u"Bücher:"_qs),
        boldLine(QString()),
        plainLine(u"Titel"_qs),
        italicLine(u"Zechen (0/6)"_qs),
        italicLine(u"Reiten (2/4)"_qs),
        italicLine(QString()),
        italicLine(u"Ende:"_qs),
    };
    QCOMPARE(styled, expected);
}

QTEST_GUILESS_MAIN(TstTreasuregen)
#include "tst_treasuregen.moc"
