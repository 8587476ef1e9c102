// Person types: their file, and each step of a person from scripted draws to its sentence.
#include "retorte/persongen.h"

#include "common/textfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Folder of the person-type fixtures. VELK_SOURCE_DIR is joined to the path by string-literal
// concatenation at compile time.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/persontype/");

// Builds a list with weight 1 per text and sets sum to the count, the same total weight that
// loading keeps (two weights of 2 and 1 give a sum of 3).
WeightedList weighted(const QStringList& texts)
{
    WeightedList list;
    for (const QString& t : texts)
        list.entries << WeightedEntry{t, 1};
    list.sum = static_cast<int>(texts.size());
    return list;
}

// Renders each entry as "weight text", so that one comparison checks weights, texts and their
// order.
QStringList texts(const WeightedList& list)
{
    QStringList out;
    for (const WeightedEntry& e : list.entries)
        out << QStringLiteral("%1 %2").arg(e.weight).arg(e.text);
    return out;
}

// Marks bold lines with a leading '*', so that the expected lists can show which lines are styled.
QStringList lineTexts(const StyledText& text)
{
    QStringList out;
    for (const StyledLine& l : text)
        out << (l.bold ? u'*' + l.text : l.text);
    return out;
}

// A type of the given ages and nothing else: a person from it asks only for the draws the
// test is about.
TPersonenGenerator bareType(int minAge, int maxAge, int adultAge = 0)
{
    // Every other field keeps its default: empty lists and words, so no profession, hair or name
    // draws are asked for.
    TPersonenGenerator t;
    t.minAge = minAge;
    t.maxAge = maxAge;
    t.adultAge = adultAge;
    return t;
}

// The "full" fixture holds two types, and index 1 is "Dorf". Notes only warn, so the person tests
// still run; with fewer types, value(1) returns a default type.
TPersonenGenerator dorfType()
{
    QList<TPersonenGenerator> types;
    if (!loadPersonTypes(types, kFixtures + u"full"_qs).messages().isEmpty())
        qWarning("the person type fixtures give notes");
    return types.value(1);
}

} // namespace

class TstPersonGen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTypeFiles();
    void readingStopsAtAFault();
    void keepsTheFirstProfessions();
    void persons_data();
    void persons();
    void ages_data();
    void ages();
    void adulthoodAndHeight_data();
    void adulthoodAndHeight();
    void professions_data();
    void professions();
    void coins_data();
    void coins();
    void names_data();
    void names();
    void renderForms_data();
    void renderForms();
    void personList_data();
    void personList();
};

void TstPersonGen::readsTypeFiles()
{
    QList<TPersonenGenerator> types;
    // An empty message list means neither an error nor any note came from reading.
    QVERIFY(loadPersonTypes(types, kFixtures + u"full"_qs).messages().isEmpty());
    QCOMPARE(types.size(), 2);
    QCOMPARE(types[0].typeName, u"alt"_qs); // up to the first '.', in the fixed order
    QCOMPARE(types[0].typeIndex, 0);
    QCOMPARE(types[0].manWord, u"Mann"_qs);
    QVERIFY(types[0].womanWord.isEmpty());

    const TPersonenGenerator& t = types[1];
    QCOMPARE(t.typeName, u"Dorf"_qs);
    QCOMPARE(t.typeIndex, 1);
    QCOMPARE(t.nameFile, u"land.dat"_qs);
    QCOMPARE(t.heightExpression, u"160+W20"_qs);
    // Ages read as 10 to 70, grown from 16, grey from 40.
    QCOMPARE((QList<int>{t.minAge, t.maxAge, t.adultAge, t.greyAge}), (QList<int>{10, 70, 16, 40}));
    QCOMPARE((QStringList{t.manWord, t.womanWord, t.boyWord, t.girlWord}),
             (QStringList{u"Mann"_qs, u"Frau"_qs, u"Junge"_qs, u"Mädchen"_qs}));
    QCOMPARE(texts(t.hairList), (QStringList{u"2 braun"_qs, u"1 schwarz"_qs}));
    QCOMPARE(t.hairList.sum, 3);
    QCOMPARE(texts(t.professionList),
             (QStringList{u"1 Bauer"_qs, u"1 *Müller"_qs, u"1 _Hebamme"_qs, u"1 Schmied"_qs}));
    // Blanks and empty lines before an integer are skipped, the rest of its line ignored.
    QCOMPARE(t.professionMinAge, (QList<int>{14, 20, 18, 18}));
    // Wealth classes run parallel to professionList, one per profession, as the minimum ages do.
    QCOMPARE(t.professionWealth, (QList<int>{1, 2, 2, 2}));
    QCOMPARE(texts(t.characterList), (QStringList{u"1 geizig"_qs, u"1 freundlich"_qs}));
    QCOMPARE(texts(t.hairAdditionList), QStringList{u"1 Vollbart"_qs});
    QVERIFY(t.baldAllowed);
    QCOMPARE(t.hairAdditionChance, 30);

    // A folder without type files is not an error: the result is ok.
    QVERIFY(loadPersonTypes(types, kFixtures + u"fehlt"_qs).ok());
    // The two types loaded before are gone, so loading replaces the list's contents rather than
    // adding to them.
    QVERIFY(types.isEmpty());
}

void TstPersonGen::readingStopsAtAFault()
{
    QList<TPersonenGenerator> types;
    // A cut-off type file still loads as ok and keeps the type with what was read up to the cut.
    QVERIFY(loadPersonTypes(types, kFixtures + u"truncated"_qs).ok());
    QCOMPARE(types.size(), 1);
    const TPersonenGenerator& cut = types[0];
    QCOMPARE(cut.professionList.entries.size(), 4);
    // The min-age and wealth lists are padded with 0 up to the four professions, so they stay
    // parallel to professionList.
    QCOMPARE(cut.professionMinAge, (QList<int>{14, 20, 0, 0}));
    QCOMPARE(cut.professionWealth, (QList<int>{1, 2, 0, 0}));
    QVERIFY(cut.characterList.entries.isEmpty());
    QVERIFY(!cut.baldAllowed);

    QVERIFY(loadPersonTypes(types, kFixtures + u"notanumber"_qs).ok());
    QCOMPARE(types.size(), 1);
    const TPersonenGenerator& bad = types[0];
    QCOMPARE(bad.typeName, u"Falsch"_qs);
    QCOMPARE(bad.minAge, 10);
    // A non-number ends the reading, so maxAge and everything after it keep their defaults.
    QCOMPARE(bad.maxAge, 0);
    QVERIFY(bad.manWord.isEmpty());
    QCOMPARE(bad.hairList.sum, 0);

    // Where the reading stopped: the missing line after the last, or the line of the fault.
    TPersonenGenerator part;
    // Read alone, the same file gives an error with its line, while loadPersonTypes above reported
    // ok; readLines is dereferenced because the fixture exists.
    const Outcome ended = parsePersonType(
        part, u"Kurz"_qs, *TextFile::readLines(kFixtures + u"truncated/Daten/Kurz.prs"_qs));
    QVERIFY(!ended.ok());
    QCOMPARE(ended.error().line, 35);
    const Outcome wrong = parsePersonType(
        part, u"Falsch"_qs, *TextFile::readLines(kFixtures + u"notanumber/Daten/Falsch.prs"_qs));
    QVERIFY(!wrong.ok());
    QCOMPARE(wrong.error().line, 4);
    QCOMPARE(part.minAge, 10); // what was read before the fault stays

    // A negative count is an empty list; a negative weight is never drawn; the reading goes on.
    TPersonenGenerator odd;
    const Outcome oddRead = parsePersonType(odd, u"x"_qs,
                                            {u"a.dat"_qs, u"W6"_qs, u"1"_qs, u"2"_qs, u"M"_qs,
                                             u"F"_qs, u"J"_qs, u"G"_qs, u"5"_qs, u"9"_qs, u"-3"_qs,
                                             u"2"_qs, u"-4"_qs, u"dürr"_qs, u"2"_qs, u"dick"_qs});
    QCOMPARE(oddRead.error().line, 17); // the file ends after the build list
    QVERIFY(odd.hairList.entries.isEmpty());
    QCOMPARE(texts(odd.buildList), (QStringList{u"0 dürr"_qs, u"2 dick"_qs}));
    // With dürr stored at weight 0, both draws 0 and 1 fall on dick.
    ScriptedRandom rng({0, 1});
    QCOMPARE(odd.buildList.pick(rng), u"dick"_qs);
    QCOMPARE(odd.buildList.pick(rng), u"dick"_qs);
}

void TstPersonGen::keepsTheFirstProfessions()
{
    QStringList lines = {u"a.dat"_qs, u"W6"_qs, u"1"_qs, u"2"_qs, u"M"_qs, u"F"_qs, u"J"_qs,
                         u"G"_qs,     u"5"_qs,  u"9"_qs, u"0"_qs, u"0"_qs, u"0"_qs};
    const int count = TPersonenGenerator::kMaxProfessions + 2;
    // A profession count two above the limit, then one weight and name pair for each profession.
    lines << QString::number(count);
    for (int i = 0; i < count; ++i)
        lines << u"1"_qs << QStringLiteral("Beruf %1").arg(i);
    // Minimum ages 0, 1, 2 and so on, so the last kept minimum age shows which entries survived.
    for (int i = 0; i < count; ++i)
        lines << QString::number(i) << u"2"_qs;
    // Then a character list of one ("ruhig"), an empty hair addition list, baldness allowed and a
    // hair addition chance of 50.
    lines << u"1"_qs << u"1"_qs << u"ruhig"_qs << u"0"_qs << u"1"_qs << u"50"_qs;

    TPersonenGenerator t;
    const Outcome read = parsePersonType(t, u"Viele"_qs, lines);
    QVERIFY2(read.ok(), qPrintable(read.error().message()));
    const QStringList notes = read.messages();
    QCOMPARE(t.professionList.entries.size(), TPersonenGenerator::kMaxProfessions);
    // The sum counts only the kept weights of 1, not the two dropped ones.
    QCOMPARE(t.professionList.sum, TPersonenGenerator::kMaxProfessions);
    QCOMPARE(t.professionMinAge.last(), TPersonenGenerator::kMaxProfessions - 1);
    // The skipped professions give a single note, which counts them.
    QCOMPARE(notes.size(), 1);
    QVERIFY(notes[0].contains(u"übrigen 2"_qs));
    // The lines after the skipped professions are read in their places.
    QCOMPARE(texts(t.characterList), QStringList{u"1 ruhig"_qs});
    QVERIFY(t.baldAllowed);
    QCOMPARE(t.hairAdditionChance, 50);
}

// Whole persons of the "Dorf" type (no name file region loaded: every name is "Alrik").
// Draws in order: height W20, gender (random only), noble, age over 60, hair over 3,
// baldness (men and women over 40), grey (with hair, from 40), build, professions over 4,
// hair addition (grown men), character, feature chance, feature, wealth change, coins,
// attitude.
void TstPersonGen::persons_data()
{
    QTest::addColumn<int>("gender");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("expected");

    // Trace: height 4 gives 165, age 24 gives 34, hair 0 is braun and profession 0 is Bauer. Hair
    // addition 50 misses the chance of 30, character 1 is freundlich, feature chance 50 misses,
    // wealth change 1 keeps the class, coins 2, 0, 7 give "2S 7K" and attitude 1 is normal.
    QTest::newRow("grown man, farmer")
        << 1 << QList<int>{4, 0, 5, 24, 0, 0, 0, 50, 1, 50, 1, 2, 0, 7, 1}
        << QStringList{u"*Alrik"_qs,
                       u"ein 34 Jahre alter, 1,65 Schritt großer, kräftiger Mann mit braunen "
                       u"Haaren"_qs,
                       u"Charakter: freundlich, Beruf: Bauer"_qs, u"Bargeld: 2S 7K (normal)"_qs,
                       QString()};
    // Hair 2 is schwarz and baldness draw 0 makes him bald, so there is no grey draw. Hair
    // addition draw 29 is under 30 and gives Vollbart. Wealth change 0 with step 2 raises Müller's
    // class 2 to 3, so coins 0, 0, 3 read as "5D 3H".
    QTest::newRow("bald man with beard and feature, richer than his trade")
        << 1 << QList<int>{19, 0, 5, 55, 2, 0, 0, 1, 29, 0, 0, 1, 0, 0, 2, 0, 0, 3, 2}
        << QStringList{u"*Alrik"_qs,
                       u"ein 65 Jahre alter, 1,80 Schritt großer, kräftiger Mann mit Glatze und "
                       u"Vollbart"_qs,
                       u"Charakter: geizig, Beruf: Müller"_qs,
                       u"Bargeld: 5D 3H (vorsichtig)"_qs,
                       u"NARBE ÜBER DEM AUGE"_qs,
                       QString()};
    // Baldness draw 0 is taken but has no effect on a woman. Grey 0 greys her hair, profession 2
    // is Hebamme, and coins 0, 0, 0 give "keins".
    QTest::newRow("grey woman, women's trade; no baldness for women")
        << 2 << QList<int>{0, 0, 5, 35, 0, 0, 0, 0, 2, 0, 99, 4, 0, 0, 0, 0}
        << QStringList{u"*Alrik"_qs,
                       u"eine 45 Jahre alte, 1,61 Schritt große, kräftige Frau mit grauen "
                       u"Haaren"_qs,
                       u"Charakter: geizig, Beruf: Hebamme"_qs, u"Bargeld: keins (leichtsinnig)"_qs,
                       QString()};
    // Gender draw 0 gives a man. Profession 2 (Hebamme) is women only and profession 1 (Müller,
    // from 20) is too young for 17, so draw 3 gives Schmied, below its minimum of 18 and so an
    // apprentice.
    QTest::newRow("random gender, young man retries two professions")
        << 0 << QList<int>{10, 0, 5, 7, 2, 0, 2, 1, 3, 99, 1, 99, 2, 5, 19, 9, 1}
        << QStringList{u"*Alrik"_qs,
                       u"ein 17 Jahre alter, 1,71 Schritt großer, kräftiger Mann mit schwarzen "
                       u"Haaren"_qs,
                       u"Charakter: freundlich, Beruf: Schmied (Lehrling)"_qs,
                       u"Bargeld: 5D 19S 9H (normal)"_qs, QString()};
    // Height 0 gives 161, and 0.7 times that is 112.7, so 113. Age 10 is below Bauer's 14, so she
    // is an apprentice. Wealth change 0 with step 2 still leaves class 1, and coins 0, 3, 0 give
    // "3H".
    QTest::newRow("girl: child height, apprentice, always the poorest class")
        << 2 << QList<int>{0, 0, 5, 0, 0, 0, 0, 0, 99, 0, 2, 0, 3, 0, 2}
        << QStringList{u"*Alrik"_qs,
                       u"ein 10 Jahre altes, 1,13 Schritt großes, kräftiges Mädchen mit braunen "
                       u"Haaren"_qs,
                       u"Charakter: geizig, Beruf: Bauer (Lehrling)"_qs,
                       u"Bargeld: 3H (vorsichtig)"_qs, QString()};
    // Height 5 gives 166, and 0.7 times that is 116.2, so 116. Class 1 coins 1, 2, 3 read as
    // silver, copper and a third coin: "1S 2H 3K".
    QTest::newRow("random gender, boy")
        << 0 << QList<int>{5, 0, 5, 2, 2, 0, 0, 0, 99, 1, 1, 2, 3, 0}
        << QStringList{u"*Alrik"_qs,
                       u"ein 12 Jahre alter, 1,16 Schritt großer, kräftiger Junge mit schwarzen "
                       u"Haaren"_qs,
                       u"Charakter: geizig, Beruf: Bauer (Lehrling)"_qs,
                       u"Bargeld: 1S 2H 3K (leichtsinnig)"_qs, QString()};
}

void TstPersonGen::persons()
{
    QFETCH(int, gender);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, expected);

    const TPersonenGenerator type = dorfType();
    // With a random gender the second draw decides it; otherwise it is not asked for.
    if (gender != 0)
        draws.removeAt(1);
    ScriptedRandom rng(draws, -1);
    const NameTable names;
    const TPerson p = generatePerson(type, names, rng, gender, AnyAge);
    QCOMPARE(lineTexts(renderPerson(type, p, true, true, true)), expected);
    // Every scripted draw is used and no other, which pins both the number and the order of the
    // draws.
    QCOMPARE(rng.drawsUsed(), draws.size());
}

void TstPersonGen::ages_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("minAge");
    QTest::addColumn<int>("maxAge");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("age");
    // A span of 60 draws 0 to 59, so 10 + 59 = 69, and 70 is never reached.
    QTest::newRow("any: never the maximum") << 0 << 10 << 70 << 59 << 69;
    // Draw 5 lands on a tie that rounds down to 10; draw 15 lands on one that rounds up to 12.
    QTest::newRow("younger: half down to even") << 1 << 10 << 70 << 5 << 10;
    QTest::newRow("younger: half up to even") << 1 << 10 << 70 << 15 << 12;
    // The middle mode maps draws 0 to 59 onto 30 to 62; the grandparent mode maps them onto 50 to
    // 70.
    QTest::newRow("middle, lowest") << 2 << 10 << 70 << 0 << 30;
    QTest::newRow("middle, highest") << 2 << 10 << 70 << 59 << 62;
    QTest::newRow("grandparents, lowest") << 3 << 10 << 70 << 0 << 50;
    QTest::newRow("grandparents, highest") << 3 << 10 << 70 << 59 << 70;
    // When the minimum and maximum are equal, no draw is made and the age is that value.
    QTest::newRow("one age only, middle") << 2 << 33 << 33 << -1 << 33;
    QTest::newRow("one age only, grandparents") << 3 << 33 << 33 << -1 << 33;
    // A maximum below the minimum also asks for no draw and gives the minimum.
    QTest::newRow("maximum below minimum") << 0 << 40 << 20 << -1 << 40;
    // The span of 4000000000 exceeds an int: -2000000000 + 2147483646 = 147483646.
    QTest::newRow("span beyond an int")
        << 0 << -2000000000 << 2000000000 << 2147483646 << 147483646;
}

void TstPersonGen::ages()
{
    QFETCH(int, mode);
    QFETCH(int, minAge);
    QFETCH(int, maxAge);
    QFETCH(int, draw);
    QFETCH(int, age);
    // -1: an empty span asks for no draw.
    ScriptedRandom rng(draw < 0 ? QList<int>{} : QList<int>{draw}, 0);
    const TPerson p =
        generatePerson(bareType(minAge, maxAge), NameTable(), rng, 1, static_cast<AgeMode>(mode));
    QCOMPARE(p.age, age);
}

void TstPersonGen::adulthoodAndHeight_data()
{
    QTest::addColumn<int>("draw"); // the age above the minimum of 10; adult from 16
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("described");
    // At 15, one year before 16, she is a child: 0.7 × 165 = 115.5, a true half, goes to the even
    // 116, written "1,16".
    QTest::newRow("a year short of adult: a child of 0.7 the height, a true half to even")
        << 5 << u"165"_qs << u"ein 15 Jahre altes, 1,16 Schritt großes"_qs;
    // Age 16 equals adultAge, so she is grown, with her full height and the word Frau.
    QTest::newRow("exactly the adult age: grown")
        << 6 << u"165"_qs << u"eine 16 Jahre alte, 1,65 Schritt große"_qs;
    // 105 centimetres read "1,05", with the zero kept, not "1,5".
    QTest::newRow("centimetres below 10 keep their zero")
        << 6 << u"105"_qs << u"eine 16 Jahre alte, 1,05 Schritt große"_qs;
    // A child's 0.7 × 150 = 105 also needs the zero after the comma.
    QTest::newRow("a child's height below 10 centimetres past the metre")
        << 5 << u"150"_qs << u"ein 15 Jahre altes, 1,05 Schritt großes"_qs;
}

void TstPersonGen::adulthoodAndHeight()
{
    QFETCH(int, draw);
    QFETCH(QString, height);
    QFETCH(QString, described);
    TPersonenGenerator type = bareType(10, 70, 16);
    type.heightExpression = height;
    type.womanWord = u"Frau"_qs;
    type.girlWord = u"Mädchen"_qs;
    ScriptedRandom rng({draw}, 0);
    const TPerson p = generatePerson(type, NameTable(), rng, 2, AnyAge);
    // The word switches from the child's to the adult's exactly at adultAge, at draw 6 here.
    QCOMPARE(p.kindWord, draw >= 6 ? u"Frau"_qs : u"Mädchen"_qs);
    // renderPerson takes cash, profession and appearance in that order, so only the description
    // line follows the name.
    const QStringList lines = lineTexts(renderPerson(type, p, false, false, true));
    QVERIFY2(lines.value(1).startsWith(described), qPrintable(lines.value(1)));
}

// Professions of one weight each; the person is 17 and adult. Draws: the tries, then 0 for all
// that follows.
void TstPersonGen::professions_data()
{
    QTest::addColumn<QStringList>("professions");
    QTest::addColumn<QList<int>>("minAges");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QList<int>>("tries");
    QTest::addColumn<QString>("profession");

    const QList<int> eleven(11, 0);
    // Each of the 11 tries draws 0, Hebamme, which a man cannot take. The 12th draw, 1, is not
    // used as a try, or he would be Bauer.
    QTest::newRow("women only, for a man: eleven tries, then none")
        << QStringList{u"_Hebamme"_qs, u"Bauer"_qs} << QList<int>{0, 0} << true
        << (eleven + QList<int>{1}) << QString();
    QTest::newRow("women only, for a woman")
        << QStringList{u"_Hebamme"_qs} << QList<int>{0} << false << QList<int>{0} << u"Hebamme"_qs;
    // Müller takes no apprentices and needs 20, so the next try, Bauer at 14, succeeds without
    // "(Lehrling)".
    QTest::newRow("no apprentices, too young: next try")
        << QStringList{u"*Müller"_qs, u"Bauer"_qs} << QList<int>{20, 14} << true << QList<int>{0, 1}
        << u"Bauer"_qs;
    QTest::newRow("no apprentices, old enough")
        << QStringList{u"*Müller"_qs} << QList<int>{17} << true << QList<int>{0} << u"Müller"_qs;
    QTest::newRow("no apprentices, never old enough")
        << QStringList{u"*Müller"_qs, u"Bauer"_qs} << QList<int>{20, 0} << true
        << (eleven + QList<int>{1}) << QString();
    // Schmied needs 18 and the person is 17, so he becomes an apprentice.
    QTest::newRow("apprentice") << QStringList{u"Schmied"_qs} << QList<int>{18} << true
                                << QList<int>{0} << u"Schmied (Lehrling)"_qs;
    // An empty profession text counts as a failed try, so draw 1 then gives Bauer.
    QTest::newRow("an empty entry is a failed try")
        << QStringList{QString(), u"Bauer"_qs} << QList<int>{0, 0} << false << QList<int>{0, 1}
        << u"Bauer"_qs;
    // With no professions, no try is drawn and the profession stays empty.
    QTest::newRow("no professions")
        << QStringList{} << QList<int>{} << true << QList<int>{} << QString();
}

void TstPersonGen::professions()
{
    QFETCH(QStringList, professions);
    QFETCH(QList<int>, minAges);
    QFETCH(bool, male);
    QFETCH(QList<int>, tries);
    QFETCH(QString, profession);

    // adultAge stays 0, so the 17-year-old counts as adult.
    TPersonenGenerator t = bareType(17, 17);
    t.professionList = weighted(professions);
    t.professionMinAge = minAges;
    // Every profession needs a wealth entry parallel to its minimum age.
    t.professionWealth = QList<int>(minAges.size(), 1);
    ScriptedRandom rng(tries, 0);
    const TPerson p = generatePerson(t, NameTable(), rng, male ? 1 : 2, AnyAge);
    QCOMPARE(p.profession, profession);
}

// One profession of the given wealth, a grown man. Draws: profession, hair addition chance,
// feature chance, wealth change (and its step), three coin counts, attitude.
void TstPersonGen::coins_data()
{
    QTest::addColumn<int>("wealth");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("cash");
    // Wealth change 1 keeps class 1. Its coins 5, 9, 19 are written as S, H and K, and attitude 0
    // is leichtsinnig.
    QTest::newRow("class 1") << 1 << QList<int>{0, 99, 99, 1, 5, 9, 19, 0}
                             << u"Bargeld: 5S 9H 19K (leichtsinnig)"_qs;
    // Class 2 writes its three counts as D, S and H.
    QTest::newRow("class 2") << 2 << QList<int>{0, 99, 99, 1, 5, 19, 9, 1}
                             << u"Bargeld: 5D 19S 9H (normal)"_qs;
    // Change 0 asks for a step, and step 2 raises the class, but 3 is the top. Class 3 adds 5 to
    // the first count: 9 gives 14D.
    QTest::newRow("class 3 raised stays 3")
        << 3 << QList<int>{0, 99, 99, 0, 2, 9, 19, 5, 2} << u"Bargeld: 14D 19S 5H (vorsichtig)"_qs;
    // Step 0 lowers class 2 to 1. Coins 3, 0, 0 give "3S", and zero counts are left out.
    QTest::newRow("class 2 lowered to 1")
        << 2 << QList<int>{0, 99, 99, 0, 0, 3, 0, 0, 1} << u"Bargeld: 3S (normal)"_qs;
    // All counts are zero, so the cash reads "keins".
    QTest::newRow("class 1 lowered stays 1, no coins")
        << 1 << QList<int>{0, 99, 99, 0, 0, 0, 0, 0, 1} << u"Bargeld: keins (normal)"_qs;
    QTest::newRow("class 3, fewest coins")
        << 3 << QList<int>{0, 99, 99, 1, 0, 0, 0, 0} << u"Bargeld: 5D (leichtsinnig)"_qs;
    // A wealth of 0 is treated as class 1: coins 1, 0, 0 give "1S".
    QTest::newRow("no wealth given: class 1")
        << 0 << QList<int>{0, 99, 99, 1, 1, 0, 0, 0} << u"Bargeld: 1S (leichtsinnig)"_qs;
}

void TstPersonGen::coins()
{
    QFETCH(int, wealth);
    QFETCH(QList<int>, draws);
    QFETCH(QString, cash);
    // At 30 with adultAge 0 he is a grown man, so the hair addition chance is drawn.
    TPersonenGenerator t = bareType(30, 30);
    t.professionList = weighted({u"Händler"_qs});
    t.professionMinAge = {0};
    t.professionWealth = {wealth};
    ScriptedRandom rng(draws, -1);
    const TPerson p = generatePerson(t, NameTable(), rng, 1, AnyAge);
    QCOMPARE(p.cash, cash);
    // Exact use of the script shows that a step draw follows only a wealth change of 0.
    QCOMPARE(rng.drawsUsed(), draws.size());
}

// The name file "land.dat" of the name fixtures. Draws: noble, then the name's own.
void TstPersonGen::names_data()
{
    QTest::addColumn<QString>("nameFile");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("name");
    // "land.dat" names the region land, and the draws after noble 5 pick from it.
    QTest::newRow("name from the region")
        << u"land.dat"_qs << QList<int>{5, 0, 1} << u"Anno Eschweg"_qs;
    // "land.alt.dat" still names land; other draws give another name.
    QTest::newRow("region from the text before the first dot")
        << u"land.alt.dat"_qs << QList<int>{5, 1, 0} << u"Bero Dürrbach"_qs;
    // Without a dot, or with an unknown or empty region, the name falls back to "Alrik", though
    // the noble draw is still made.
    QTest::newRow("no dot") << u"land"_qs << QList<int>{5} << u"Alrik"_qs;
    QTest::newRow("unknown region") << u"fehlt.dat"_qs << QList<int>{5} << u"Alrik"_qs;
    QTest::newRow("empty region") << u".dat"_qs << QList<int>{5} << u"Alrik"_qs;
    // Without a name file there is not even a noble draw.
    QTest::newRow("no name file") << QString() << QList<int>{} << u"Alrik"_qs;
}

void TstPersonGen::names()
{
    QFETCH(QString, nameFile);
    QFETCH(QList<int>, draws);
    QFETCH(QString, name);
    NameTable table;
    QVERIFY(
        loadNameFiles(table, QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/names/customs")).ok());
    TPersonenGenerator t = bareType(30, 30);
    t.nameFile = nameFile;
    // Twenty zeros after the script cover every later draw that a name might ask for.
    ScriptedRandom rng(draws + QList<int>(20, 0), 0);
    const TPerson p = generatePerson(t, table, rng, 1, AnyAge);
    QCOMPARE(p.name, name);
}

void TstPersonGen::renderForms_data()
{
    QTest::addColumn<bool>("appearance");
    QTest::addColumn<bool>("profession");
    QTest::addColumn<bool>("cash");
    QTest::addColumn<QStringList>("expected");
    // A height of 99 is written "0,99".
    const QString description =
        u"ein 12 Jahre alter, 0,99 Schritt großer, dünner Junge mit roten Haaren"_qs;
    const QString character = u"Charakter: neugierig, Beruf: Hirte (Lehrling)"_qs;
    const QString cash = u"Bargeld: 2K (normal)"_qs;
    const QString feature = u"SPRICHT MIT TIEREN ÄUßERST GERN"_qs;
    QTest::newRow("everything") << true << true << true
                                << QStringList{u"*Ben"_qs, description, character,
                                               cash,       feature,     QString()};
    // Without appearance the name is not bold and the description line is left out.
    QTest::newRow("no appearance: plain name")
        << false << true << true << QStringList{u"Ben"_qs, character, cash, feature, QString()};
    // Without the profession flag, the character, cash and feature lines are all left out, even
    // when cash is requested.
    QTest::newRow("cash needs the profession")
        << true << false << true << QStringList{u"*Ben"_qs, description, QString()};
    // With only the name line, no empty line follows it.
    QTest::newRow("name only") << false << false << true << QStringList{u"Ben"_qs};
    QTest::newRow("profession without cash")
        << false << true << false << QStringList{u"Ben"_qs, character, feature, QString()};
}

void TstPersonGen::renderForms()
{
    QFETCH(bool, appearance);
    QFETCH(bool, profession);
    QFETCH(bool, cash);
    QFETCH(QStringList, expected);
    // adultAge 16 makes the age of 12 a child's age; the person's fields are set directly, with no
    // draws.
    const TPersonenGenerator type = bareType(5, 20, 16);
    TPerson p;
    p.age = 12;
    p.height = 99;
    p.gender = 1;
    p.name = u"Ben"_qs;
    p.kindWord = u"Junge"_qs;
    p.hair = u"rot"_qs;
    p.build = u"dünn"_qs;
    p.character = u"neugierig"_qs;
    p.profession = u"Hirte (Lehrling)"_qs;
    p.cash = u"Bargeld: 2K (normal)"_qs;
    p.feature = u"spricht mit Tieren äußerst gern"_qs; // 'ß' has no capital in the code page
    QCOMPARE(lineTexts(renderPerson(type, p, cash, profession, appearance)), expected);
}

// Two types that differ in their words. Draws: the type (random only), R(100) against the
// slider, then 0 for all that follows.
void TstPersonGen::personList_data()
{
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("kind"); // article and noun of the description
    // The person is female when the R(100) draw is at most the slider: 0 against 0 is female, 1 is
    // male.
    QTest::newRow("slider 0, R 0: female") << 0 << 0 << QList<int>{0} << u"eine Bäuerin"_qs;
    QTest::newRow("slider 0, R 1: male") << 0 << 0 << QList<int>{1} << u"ein Bauer"_qs;
    QTest::newRow("slider 50, R 50: female") << 1 << 50 << QList<int>{50} << u"eine Seefrau"_qs;
    QTest::newRow("slider 50, R 51: male") << 1 << 50 << QList<int>{51} << u"ein Seemann"_qs;
    QTest::newRow("slider 100, R 99: female") << 0 << 100 << QList<int>{99} << u"eine Bäuerin"_qs;
    // Type draw 1 picks the second type, and 99 is above 50, so the person is male.
    QTest::newRow("random type") << -1 << 50 << QList<int>{1, 99} << u"ein Seemann"_qs;
}

void TstPersonGen::personList()
{
    QFETCH(int, typeIndex);
    QFETCH(int, slider);
    QFETCH(QList<int>, draws);
    QFETCH(QString, kind);
    QList<TPersonenGenerator> types = {bareType(30, 30), bareType(30, 30)};
    types[0].manWord = u"Bauer"_qs;
    types[0].womanWord = u"Bäuerin"_qs;
    types[1].manWord = u"Seemann"_qs;
    types[1].womanWord = u"Seefrau"_qs;
    PersonListOptions options;
    options.count = 1;
    options.typeIndex = typeIndex;
    options.genderSlider = slider;
    options.withAppearance = true;
    ScriptedRandom rng(draws, 0);
    const StyledText lines = generatePersonList(types, NameTable(), rng, options);
    // One person gives three lines: the name, the description and an empty line.
    QCOMPARE(lines.size(), 3);
    const QString article = kind.section(u' ', 0, 0);
    const QString noun = kind.section(u' ', 1);
    QVERIFY2(lines[1].text.startsWith(article + u' ') &&
                 lines[1].text.contains(QStringLiteral(" %1 mit ").arg(noun)),
             qPrintable(lines[1].text));

    // Three persons, none, and none without a type to make them from.
    options.count = 3;
    // Three persons give 3 × 3 = 9 lines.
    QCOMPARE(generatePersonList(types, NameTable(), rng, options).size(), 9);
    options.count = 0;
    QVERIFY(generatePersonList(types, NameTable(), rng, options).isEmpty());
    options.count = 1;
    // A type index past the list gives no lines at all, as does an empty type list.
    options.typeIndex = 2;
    QVERIFY(generatePersonList(types, NameTable(), rng, options).isEmpty());
    QVERIFY(generatePersonList({}, NameTable(), rng, options).isEmpty());
}

QTEST_GUILESS_MAIN(TstPersonGen)
#include "tst_persongen.moc"
