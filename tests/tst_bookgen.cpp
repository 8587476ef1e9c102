// The book generator: the book data, each kind of book with scripted draws, and libraries.
#include "retorte/bookgen.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Fixture folders each hold a book data set; rows append a subfolder name ending in a slash.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/bookdata/");

// Spells chosen for the title tests and the learning lists.
TBookData spellData()
{
    TBookData data;
    // Each spell is a name, origin and domain; the two Feuerball variants share the short name
    // Feuerball.
    data.spells = {
        {u"Feuerball (groß)"_qs, u"gildenmagisch"_qs, u"Feuer"_qs},
        {u"Feuerball (klein)"_qs, u"gildenmagisch"_qs, u"Feuer"_qs},
        {u"Feuer"_qs, u"elfisch"_qs, u"Feuer"_qs},
        {u"Heilsud (stark)"_qs, u"borbaradianisch-elfisch"_qs, u"Heilung im Kampf"_qs},
        {u"Windhose"_qs, u"druidisch"_qs, u"Beschwörung III"_qs},
        {u"Zeitlupe"_qs, u"druidisch"_qs, u"Beschwörung II"_qs},
    };
    return data;
}

void setGroup(TBookData& data, int group, const QStringList& names)
{
    // Groups are counted from 1 here while the talents array starts at 0, so group 3 is
    // talents[2].
    data.talents[group - 1].names = names;
}

TBookData talentData()
{
    TBookData data;
    setGroup(data, 1, {u"Raufen (MU/GE/KK)"_qs, u"Ringen (MU/GE/KK)"_qs});
    setGroup(data, 3, {u"Etikette (KL/IN/CH)"_qs});
    setGroup(data, 5, {QString(), QString()}); // names that can never be listed
    return data;
}

// Two regions with two first names per gender; each first name takes one draw.
class FakeNames : public BookNames {
public:
    int regionCount() const override { return 2; }
    QString region(int slot) const override { return slot == 0 ? u"Nord"_qs : u"Süd"_qs; }
    QString firstName(RandomSource& rng, const QString& region, bool male) const override
    {
        const bool north = region == u"Nord";
        const QStringList names = male ? (north ? QStringList{u"Jens"_qs, u"Ole"_qs}
                                                : QStringList{u"Ramon"_qs, u"Tito"_qs})
                                       : (north ? QStringList{u"Inga"_qs, u"Mara"_qs}
                                                : QStringList{u"Lucia"_qs, u"Paz"_qs});
        // Each first name costs exactly one draw of range 2, which lets the title scripts count
        // their draws.
        return names[rng.draw(2)];
    }
    QString fullName(RandomSource& rng, const QString& region, bool male, bool noble) const override
    {
        // Nobles get " von " between first name and region, as in Ramon von Süd; others get a
        // single space.
        return firstName(rng, region, male) + (noble ? u" von "_qs : u" "_qs) + region;
    }
};

// Each learning list item and the list text before it.
struct ListItem {
    QString name;
    int first;
    int second;
    QString before;
};

QList<ListItem> listItems(const QString& text)
{
    // An item is a lazily matched name followed by (first/second), then a comma and space or the
    // end. before holds all text ahead of the match, so in Ringen (0/2), Raufen (0/2) the Raufen
    // item carries Ringen (0/2), as its before.
    static const QRegularExpression item(QStringLiteral("(.+?) \\((\\d+)/(\\d+)\\)(, |$)"));
    QList<ListItem> items;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        items << ListItem{m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(),
                          text.left(m.capturedStart())};
    }
    return items;
}

} // namespace

class TstBookgen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsBookData_data();
    void loadsBookData();
    void talentGain_data();
    void talentGain();
    void shortName_data();
    void shortName();
    void magicBook_data();
    void magicBook();
    void mundaneBook_data();
    void mundaneBook();
    void trashBook_data();
    void trashBook();
    void library_data();
    void library();
    void learningListsOnShippedData();
    void bookLinesSplitTexts();
};

void TstBookgen::loadsBookData_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("spells");
    QTest::addColumn<int>("societyTalents");
    QTest::addColumn<int>("towns");
    QTest::addColumn<QStringList>("notes"); // a part of each expected note
    QTest::newRow("complete") << kFixtures + u"complete/"_qs << 2 << 3 << 5 << QStringList();
    // A talent file with a non-number leaves the society talents empty but still loads one spell
    // and one town.
    QTest::newRow("faulty talents keep the rest")
        << kFixtures + u"bad-talents/"_qs << 1 << 0 << 1
        << QStringList{u"keine Zahl. Sachbücher lehren keine Talente."_qs};
    // A missing folder loads nothing and gives exactly two notes, one naming the talent file and
    // one the town list, in that order.
    QTest::newRow("nothing there") << kFixtures + u"missing/"_qs << 0 << 0 << 0
                                   << QStringList{u"Talentdatei"_qs, u"Städteliste"_qs};
}

void TstBookgen::loadsBookData()
{
    QFETCH(QString, base);
    QFETCH(int, spells);
    QFETCH(int, societyTalents);
    QFETCH(int, towns);
    QFETCH(QStringList, notes);
    TBookData data;
    // The stale town in front shows that loading replaces the list: none of the expected counts
    // include it.
    data.towns << u"left over"_qs;
    const QStringList got = loadBookData(data, base).messages();
    QCOMPARE(data.spells.size(), spells);
    // talents[2] is the third group, which the rows call the society talents.
    QCOMPARE(data.talents[2].names.size(), societyTalents);
    QCOMPARE(data.towns.size(), towns);
    QCOMPARE(got.size(), notes.size());
    // Notes are matched in order, each by a part of its text.
    for (int i = 0; i < notes.size(); ++i)
        QVERIFY2(got[i].contains(notes[i]), qPrintable(got[i]));
    if (spells > 0) {
        QCOMPARE(data.spells[0].name, u"Glutfinger (kurz)"_qs);
        QCOMPARE(data.spells[0].origin, u"gildenmagisch"_qs);
        QCOMPARE(data.spells[0].domain, u"Kampf"_qs);
    }
    if (societyTalents > 0)
        QCOMPARE(data.talents[2].names[1], u"Überreden (MU/IN/CH)"_qs);
}

void TstBookgen::talentGain_data()
{
    QTest::addColumn<QList<int>>("draws"); // band, second value, difference
    QTest::addColumn<QString>("gain");
    // In these rows the second number is the second draw plus 2, 5 or 13 by band, and the first
    // lies 2 plus the difference below it, floored at 0. Draws 94, 5, 5 give 10 and 10 - 2 - 5 =
    // 3.
    QTest::newRow("never below 0") << QList<int>{0, 0, 5} << u" (0/2)"_qs;
    QTest::newRow("low band top") << QList<int>{60, 7, 0} << u" (7/9)"_qs;
    // The rows mark the band edges: 60 is still low, 61 starts the middle band, 94 ends it and 95
    // is high.
    QTest::newRow("middle band") << QList<int>{61, 0, 0} << u" (3/5)"_qs;
    QTest::newRow("middle band top") << QList<int>{94, 5, 5} << u" (3/10)"_qs;
    QTest::newRow("high band") << QList<int>{95, 2, 1} << u" (12/15)"_qs;
}

void TstBookgen::talentGain()
{
    QFETCH(QList<int>, draws);
    QFETCH(QString, gain);
    ScriptedRandom rng(draws);
    QCOMPARE(::talentGain(rng), gain);
    // Every gain takes exactly three draws, whichever band it lands in.
    QCOMPARE(rng.drawsUsed(), 3);
}

void TstBookgen::shortName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("variant dropped")
        << u"Wunden schließen (kleine Form)"_qs << u"Wunden schließen"_qs;
    // The cut is made at the first opening parenthesis, but only when the text ends with a closing
    // one.
    QTest::newRow("first parenthesis counts") << u"Bann (A) des Lichts (B)"_qs << u"Bann"_qs;
    QTest::newRow("no trailing parenthesis")
        << u"Ruf (alt) der Tiefe"_qs << u"Ruf (alt) der Tiefe"_qs;
    QTest::newRow("plain") << u"Flammenpfeil"_qs << u"Flammenpfeil"_qs;
    // A text that is only a parenthesis leaves an empty name.
    QTest::newRow("only a parenthesis") << u"(Variante)"_qs << QString();
    QTest::newRow("closing without opening") << u"Wurf)"_qs << u"Wurf)"_qs;
}

void TstBookgen::shortName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(::shortName(text), name);
}

void TstBookgen::magicBook_data()
{
    QTest::addColumn<bool>("withSpells");
    QTest::addColumn<QList<int>>("draws"); // further draws are 0: every gain is " (0/2)"
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("only the first rung counts")
        << true << QList<int>{7, 0, 4, 1} << u"Das Buch der Naturerscheinungen"_qs
        << u"Windhose (0/2)"_qs;
    QTest::newRow("domain tests in table order")
        << true << QList<int>{0, 40, 3, 0, 2}
        << u"Das Einmaleins der magischen Heilung der Vernichtung"_qs << u"Heilsud (0/2)"_qs;
    // Three wanted, but once "Feuerball" is listed neither name can be added any more.
    QTest::newRow("list that cannot be filled ends")
        << true << QList<int>{1, 0, 0, 2, 0, 0, 0, 0, 2} << u"Handbuch "_qs
        << u"Feuerball (0/2)"_qs;
    QTest::newRow("origin tests in table order")
        << true << QList<int>{0, 41, 3, 0, 0} << u"Das Einmaleins der Elfenmagie des Verbotenen"_qs
        << u"Heilsud (0/2)"_qs;
    QTest::newRow("origin list by origin")
        << true << QList<int>{0, 80, 4, 2, 1, 1, 0, 0, 0, 0}
        << u"Das Einmaleins der stillen Magie"_qs << u"Zeitlupe (0/2), Windhose (0/2)"_qs;
    // A second draw of 81 or more picks a known work whose text is a page reference, with the
    // third draw choosing its row; 80, in the row above, still builds a title from parts.
    QTest::newRow("known work, first row")
        << true << QList<int>{5, 81, 0} << u"Encyclopaedia Magica"_qs
        << u"siehe Quellfolio S.230"_qs;
    QTest::newRow("known work, one-roll row")
        << true << QList<int>{5, 99, 83} << u"Al-Raschida nurayan schah Tulachim"_qs
        << u"siehe Quellfolio S.236"_qs;
    QTest::newRow("known work, last row")
        << true << QList<int>{5, 81, 172} << u"Codex Emeraldus"_qs << u"siehe Quellfolio S.245"_qs;
    // Without spells the title is still built, but the text stays empty.
    QTest::newRow("no spells") << false << QList<int>{3, 0} << u"Die Kunst "_qs << QString();
    QTest::newRow("no spells, known work still")
        << false << QList<int>{3, 90, 18} << u"Bauten des Willens"_qs
        << u"siehe Quellfolio S.231"_qs;
}

void TstBookgen::magicBook()
{
    QFETCH(bool, withSpells);
    QFETCH(QList<int>, draws);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const TBookData data = withSpells ? spellData() : TBookData{};
    const BookNames names;
    ScriptedRandom rng(draws);
    // The generator takes the data and the names together as one braced argument.
    const tbuch book = ::magicBook({data, names}, rng);
    QCOMPARE(book.title, title);
    QCOMPARE(book.text, text);
}

void TstBookgen::mundaneBook_data()
{
    QTest::addColumn<QList<int>>("draws"); // further draws are 0
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // R(5) before each draw: the list ends once it holds more items than that roll.
    QTest::newRow("two talents, then the roll ends it")
        << QList<int>{1, 0, 0, 1, 4, 1, 0, 0, 0, 4, 0, 0, 0, 0, 1} << u"Handbuch der Finten"_qs
        << u"Ringen (0/2), Raufen (0/2)"_qs;
    // A repeated draw of a listed talent is not added again, so the text matches the row above
    // despite the longer script.
    QTest::newRow("a listed talent is drawn again")
        << QList<int>{1, 0, 0, 2, 4, 1, 0, 0, 0, 4, 1, 4, 0, 0, 0, 0, 1}
        << u"Handbuch des Schwertmeisters"_qs << u"Ringen (0/2), Raufen (0/2)"_qs;
    QTest::newRow("farmer's guide has no head word")
        << QList<int>{0, 80, 4, 2, 0, 0, 0, 0, 0, 0} << u"Leitfaden für den Bauern"_qs
        << u"Etikette (0/2)"_qs;
    QTest::newRow("society book") << QList<int>{2, 0, 4, 1, 0, 0, 0, 0, 0, 0}
                                  << u"Grundbegriffe des Stadtlebens"_qs << u"Etikette (0/2)"_qs;
    // Group 2 holds no names, so the book keeps its title and has empty text; group 5's empty
    // names never make it into a list either.
    QTest::newRow("empty group") << QList<int>{0, 0, 1, 0} << u"Das Einmaleins der Gaben Sumus"_qs
                                 << QString();
    QTest::newRow("names that can never be listed")
        << QList<int>{0, 0, 2, 0} << u"Das Einmaleins des Wissens"_qs << QString();
    // A known book spanning several talents joins them with CR LF, the split that bookLines
    // undoes.
    QTest::newRow("known book with several lines")
        << QList<int>{0, 81, 15} << u"Erbaulich Werck über das Gevögel für Jungmann und Jungfer"_qs
        << u"Tierkunde (5/7)\r\nWildnisleben (5/7)"_qs;
    QTest::newRow("known book, last row")
        << QList<int>{0, 99, 129} << u"Aventuerische Volckslieder"_qs << u"Musizieren (6/9)"_qs;
}

void TstBookgen::mundaneBook()
{
    QFETCH(QList<int>, draws);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const TBookData data = talentData();
    const BookNames names;
    ScriptedRandom rng(draws);
    const tbuch book = ::mundaneBook({data, names}, rng);
    QCOMPARE(book.title, title);
    QCOMPARE(book.text, text);
}

void TstBookgen::trashBook_data()
{
    QTest::addColumn<QStringList>("towns");
    QTest::addColumn<bool>("withNames");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("title");
    // Town lines starting with '-' or left empty are never used for a title, as the no usable town
    // row confirms.
    const QStringList towns = {u"-Fluss"_qs, u"Tiefenbach"_qs, QString(), u"Hohenstein"_qs};
    QTest::newRow("fixed title") << towns << true << QList<int>{9} << u"Die Kaisersprüche Hals"_qs;
    QTest::newRow("town lines with '-' or empty are skipped")
        << towns << true << QList<int>{10, 0, 2, 3, 1} << u"Hohenstein im Wandel der Zeit"_qs;
    QTest::newRow("town chronicle")
        << towns << true << QList<int>{30, 1, 2} << u"Die Chroniken von Tiefenbach"_qs;
    QTest::newRow("no usable town")
        << QStringList{u"-Fluss"_qs, QString()} << true << QList<int>{13} << u"Monsterhandbuch"_qs;
    // Names ending in s take only an apostrophe; others take 's, as Lucia's below shows.
    QTest::newRow("name ending in s")
        << towns << true << QList<int>{31, 0, 0, 0, 0, 2} << u"Jens' Reisen"_qs;
    QTest::newRow("name of a woman")
        << towns << true << QList<int>{49, 1, 1, 0, 70, 0} << u"Lucia's Geheimnis"_qs;
    QTest::newRow("pair from two regions")
        << towns << true << QList<int>{31, 0, 1, 0, 71, 1, 1, 0, 1} << u"Tito und Mara"_qs;
    QTest::newRow("noble impostor") << towns << true << QList<int>{31, 0, 0, 0, 96, 1, 0, 0}
                                    << u"Die Bekenntnisse des Hochstaplers Ramon von Süd"_qs;
    QTest::newRow("commoner impostor") << towns << true << QList<int>{31, 0, 0, 0, 99, 0, 1, 1}
                                       << u"Die Bekenntnisse des Hochstaplers Ole Nord"_qs;
    // Without name files the title falls back to Alrik.
    QTest::newRow("no name files")
        << towns << false << QList<int>{31, 0, 0, 0, 1} << u"Alrik's Abenteuer"_qs;
}

void TstBookgen::trashBook()
{
    QFETCH(QStringList, towns);
    QFETCH(bool, withNames);
    QFETCH(QList<int>, draws);
    QFETCH(QString, title);
    TBookData data;
    data.towns = towns;
    const FakeNames fake;
    const BookNames none;
    ScriptedRandom rng(draws);
    const tbuch book =
        ::trashBook({data, withNames ? static_cast<const BookNames&>(fake) : none}, rng);
    QCOMPARE(book.title, title);
    QCOMPARE(book.text, u"<wertlos>"_qs);
    // The title must consume every scripted draw and no more.
    QCOMPARE(rng.drawsUsed(), draws.size());
}

void TstBookgen::library_data()
{
    // Every draw after the count is the fallback, so every book is the same.
    QTest::addColumn<int>("size");
    // Size 0 with count draw 2 yields 6 books and with draw 0 yields 4, so the count draw adds to
    // a base set by size and quality.
    QTest::addColumn<int>("quality");
    // share is weighed against the fallback draw that decides each book's kind; the rows named at
    // the threshold sit on the draw where the kind changes.
    QTest::addColumn<int>("share");
    QTest::addColumn<int>("countDraw");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("books");
    QTest::addColumn<QString>("title");
    const QString mundane = u"Das Einmaleins des effektiven Kampfes"_qs;
    QTest::newRow("small, no magic share gives text books")
        << 0 << 0 << 0 << 2 << 0 << 6 << mundane;
    QTest::newRow("small, just below the threshold")
        << 0 << 0 << 100 << 0 << 1 << 4 << u"Handbuch "_qs;
    QTest::newRow("trash at the threshold")
        << 1 << 0 << 100 << 4 << 2 << 12 << u"In den Schamanenzelten der Nivesen"_qs;
    QTest::newRow("mixed below its threshold")
        << 2 << 1 << 49 << 6 << 49 << 23 << u"Vom Wesen des Stadtlebens"_qs;
    QTest::newRow("mixed at its threshold")
        << 2 << 1 << 100 << 0 << 50 << 17 << u"Der kleine Unterschied"_qs;
    QTest::newRow("very large, best quality") << 3 << 2 << 80 << 8 << 79 << 34 << u"Kompendium "_qs;
}

void TstBookgen::library()
{
    QFETCH(int, size);
    QFETCH(int, quality);
    QFETCH(int, share);
    QFETCH(int, countDraw);
    QFETCH(int, fallback);
    QFETCH(int, books);
    QFETCH(QString, title);
    const TBookData data;
    const BookNames names;
    ScriptedRandom rng({countDraw}, fallback);
    const QList<tbuch> library = generateLibrary({data, names}, rng, size, quality, share);
    QCOMPARE(library.size(), books);
    for (const tbuch& book : library)
        QCOMPARE(book.title, title);
}

// Generates very large best-quality libraries from the shipped data for 200 seeds and checks every
// learning list item. No name may appear in the text before its item, the first number must lie
// between 0 and the second, and no name may keep a trailing parenthesis.
void TstBookgen::learningListsOnShippedData()
{
    TBookData data;
    QVERIFY(loadBookData(data, QStringLiteral(VELK_SOURCE_DIR "/data/")).messages().isEmpty());
    QVERIFY(!data.spells.isEmpty());
    const BookNames names;
    int lists = 0;
    for (quint32 seed = 1; seed <= 200; ++seed) {
        RandomSource rng(seed);
        for (const tbuch& book : generateLibrary({data, names}, rng, 3, 2, 50)) {
            const QList<ListItem> items = listItems(book.text);
            lists += items.isEmpty() ? 0 : 1;
            for (const ListItem& item : items) {
                QVERIFY2(!item.before.contains(item.name), qPrintable(book.text));
                QVERIFY2(item.first >= 0 && item.first <= item.second, qPrintable(book.text));
                QVERIFY2(!item.name.endsWith(u')'), qPrintable(book.text));
            }
        }
    }
    // More than 1000 non-empty lists make sure the item checks above actually ran on real lists.
    QVERIFY(lists > 1000);
}

void TstBookgen::bookLinesSplitTexts()
{
    // Each book becomes a bold title line followed by its text split at CR LF; an empty text still
    // gives one empty plain line.
    const StyledText lines =
        bookLines({{u"Von Weg und Steg"_qs, u"Geographie (5/7)\r\nOrientierung (2/6)"_qs},
                   {u"Handbuch "_qs, QString()}});
    const StyledText expected = {
        boldLine(u"Von Weg und Steg"_qs), plainLine(u"Geographie (5/7)"_qs),
        plainLine(u"Orientierung (2/6)"_qs), boldLine(u"Handbuch "_qs), plainLine(QString())};
    QCOMPARE(lines, expected);
}

// Runs the slots without a GUI application; the moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(TstBookgen)
#include "tst_bookgen.moc"
