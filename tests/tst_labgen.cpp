// The laboratory generator: the four catalog passes, the recipe line and the magic books,
// each with its draws in order.
#include "retorte/labgen.h"

#include <QTest>

namespace {

// Only name and category matter to the generator here; price, weight and the valuable flag are the
// same for every item.
tgegenstand item(const QString& name, const QString& category)
{
    return {name, {}, u"1D"_qs, category, 1, false};
}

// One item per category the passes look at, two in Alchimie, and "Kette" in Schmuck, which no pass
// matches.
const QList<tgegenstand> kLabItems = {
    item(u"Kolben"_qs, u"Alchimie"_qs),     item(u"Kamille"_qs, u"Kräuter"_qs),
    item(u"Globus"_qs, u"Wissenschaft"_qs), item(u"Heiltrank"_qs, u"Elixiere"_qs),
    item(u"Kette"_qs, u"Schmuck"_qs),       item(u"Tiegel"_qs, u"Alchimie"_qs),
};

} // namespace

class TstLabgen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void passes_data();
    void passes();
};

// The size column picks the lab size, 0 small up to 2 large as the row names say; draws are listed
// in the order the passes consume them, and "Alchimie-Elixiere" matches two passes, so Tinktur
// appears twice.
void TstLabgen::passes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<tgegenstand>>("items");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("boldLines");
    // Kolben, Tiegel: chance and quantity; Kamille: the same; Globus: chance; Heiltrank:
    // recipe, chance, quantity (and grade); books: chance and count.
    QTest::newRow("every pass, small")
        << 0 << kLabItems << QList<int>{4, 3, 5, 2, 2, 1, 0, 4, 1, 1, 0, 9, 2}
        << QStringList{u"3x Kolben"_qs, u"1x Kamille"_qs, u"Globus"_qs, u"1x Heiltrank (M)"_qs,
                       u"Rezept für: Heiltrank"_qs}
        << QStringList();
    QTest::newRow("recipe without its elixir")
        << 0 << kLabItems << QList<int>{5, 0, 5, 0, 3, 0, 1, 4, 2, 1, 5, 0}
        << QStringList{u"Rezept für: Heiltrank"_qs} << QStringList();
    QTest::newRow("elixir without a recipe, large")
        << 2 << kLabItems << QList<int>{8, 11, 0, 0, 6, 5, 7, 15, 5, 5, 6, 8, 0}
        << QStringList{u"11x Kolben"_qs, u"5x Kamille"_qs, u"5x Heiltrank (F)"_qs} << QStringList();
    QTest::newRow("one item in two passes")
        << 1 << QList<tgegenstand>{item(u"Tinktur"_qs, u"Alchimie-Elixiere"_qs)}
        << QList<int>{0, 7, 9, 0, 3, 3, 7, 0}
        << QStringList{u"7x Tinktur"_qs, u"3x Tinktur (C)"_qs, u"Rezept für: Tinktur"_qs}
        << QStringList();
    QTest::newRow("no matching category: magic books only")
        << 1 << QList<tgegenstand>{item(u"Kette"_qs, u"Schmuck"_qs)} << QList<int>{6, 1, 0, 81, 0}
        << QStringList{u"Encyclopaedia Magica"_qs, u"siehe Quellfolio S.230"_qs}
        << QStringList{u"Encyclopaedia Magica"_qs};
}

void TstLabgen::passes()
{
    QFETCH(int, size);
    QFETCH(QList<tgegenstand>, items);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, boldLines);
    ItemCatalog catalog;
    catalog.items = items;
    const TBookData data;
    const BookNames names;
    ScriptedRandom rng(draws, 99);
    // Runs every catalog pass, then the recipe line and the magic books, over the shown draws.
    const StyledText lab = generateLab(catalog, {data, names}, rng, size);
    QStringList text;
    QStringList bold;
    // Gathers the text of every line and, apart, the bold ones; no line may be italic.
    for (const StyledLine& line : lab) {
        text << line.text;
        if (line.bold)
            bold << line.text;
        QVERIFY(!line.italic);
    }
    QCOMPARE(text, lines);
    QCOMPARE(bold, boldLines);
    // Consuming exactly the scripted draws shows no pass drew more or fewer than the row lists.
    QCOMPARE(rng.drawsUsed(), draws.size());
}

QTEST_GUILESS_MAIN(TstLabgen)
#include "tst_labgen.moc"
