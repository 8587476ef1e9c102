/*
 * Tests the random source and the dice expressions built on it. Seeded sources must give a fixed,
 * reproducible sequence, and `rollDie` must spread its results evenly. `isDiceExpression` decides
 * the syntax; `rollDice` rolls 0 for text it rejects and nullopt when a number or partial result
 * overflows int or the expression uses too many dice or terms. `ScriptedRandom` replays given
 * draws, so tests can fix the roll of each die in text order and count the draws used.
 */
#include "common/random.h"

#include <QTest>

class TstDice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameSeedSameSequence();
    void drawIsUniformEnough();
    void validity_data();
    void validity();
    void ranges_data();
    void ranges();
    void scriptedRollsInTextOrder();
    void conversionErrorsReachTheCaller_data();
    void conversionErrorsReachTheCaller();
    void boundsOfOneExpression_data();
    void boundsOfOneExpression();
};

void TstDice::sameSeedSameSequence()
{
    // `a` and `b` share a seed and must agree draw for draw; `c` must differ somewhere in 20
    // draws.
    RandomSource a(42), b(42), c(43);
    QList<int> da, db, dc;
    for (int i = 0; i < 20; ++i) {
        da << a.draw(1000);
        db << b.draw(1000);
        dc << c.draw(1000);
    }
    QCOMPARE(da, db);
    QVERIFY(da != dc);
    // Pinned values: a seed must give these draws on every compiler and platform,
    // and seeding again restarts the sequence.
    RandomSource fixed(99);
    fixed.seedRandom(1);
    QList<int> pinned;
    for (int i = 0; i < 5; ++i)
        pinned << fixed.draw(100);
    QCOMPARE(pinned, (QList<int>{32, 41, 2, 45, 25}));
}

void TstDice::drawIsUniformEnough()
{
    RandomSource rng(7);
    std::array<int, 6> counts{};
    // 60000 rolls of a six-sided die should give 10000 per face; the band of ±600 catches a skewed
    // draw.
    for (int i = 0; i < 60000; ++i)
        ++counts[rollDie(rng, 6) - 1];
    for (int c : counts)
        QVERIFY2(c > 9400 && c < 10600, qPrintable(QString::number(c)));
    // Zero or one side both roll 1.
    QCOMPARE(rollDie(rng, 0), 1);
    QCOMPARE(rollDie(rng, 1), 1);
}

void TstDice::validity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // A bare "W" and a count without sides are valid. A lowercase w, a blank, parentheses, a
    // leading sign, a trailing operator and doubled letters or operators are invalid.
    const std::pair<const char*, bool> rows[] = {
        {"W", true},      {"W6", true},       {"3W20", true},   {"170+W20+W6", true},
        {"2*W6+3", true}, {"20-W6-W6", true}, {"2W6+W8", true}, {"5", true},
        {"0W6", true},    {"3*2W6", true},    {"", false},      {"w6", false},
        {"W6 ", false},   {"(W6)", false},    {"+W6", false},   {"W6-", false},
        {"W6+-1", false}, {"WW6", false},     {"2W6W8", false}, {"W6W8", false},
        {"6WW", false},   {"W*", false},      {"1++2", false},
    };
    for (const auto& [text, valid] : rows)
        QTest::newRow(text[0] ? text : "empty") << QString::fromUtf8(text) << valid;
}

void TstDice::validity()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isDiceExpression(text), valid);
    // Rejected text rolls 0 rather than nullopt, which keeps it apart from the overflow cases
    // below.
    if (!valid) {
        RandomSource rng(1);
        QCOMPARE(rollDice(rng, text), std::optional<int>(0));
    }
}

void TstDice::ranges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("multipleOf");
    // "W" rolls 1 to 6, so a missing side count means six. "3W" therefore rolls 3 to 18.
    QTest::newRow("W") << u"W"_qs << 1 << 6 << 1;
    QTest::newRow("0W6") << u"0W6"_qs << 0 << 0 << 1;
    QTest::newRow("W1") << u"W1"_qs << 1 << 1 << 1;
    QTest::newRow("5") << u"5"_qs << 5 << 5 << 1;
    QTest::newRow("3W") << u"3W"_qs << 3 << 18 << 1;
    // 2W6 spans 2 to 12, and times 3 gives 6 to 36, always a multiple of 3.
    QTest::newRow("3*2W6") << u"3*2W6"_qs << 6 << 36 << 3;
    QTest::newRow("20-W6-W6") << u"20-W6-W6"_qs << 8 << 18 << 1;
    QTest::newRow("height") << u"170+W20+W6"_qs << 172 << 196 << 1;
    // Products bind first (2+3*4 = 14), and sums and differences go left to right (10-3-2 = 5,
    // 10-2*3+1 = 5).
    QTest::newRow("products first") << u"2+3*4"_qs << 14 << 14 << 1;
    QTest::newRow("left to right") << u"10-3-2"_qs << 5 << 5 << 1;
    QTest::newRow("minus then plus") << u"10-3+2"_qs << 9 << 9 << 1;
    QTest::newRow("minus then product") << u"10-2*3+1"_qs << 5 << 5 << 1;
    // W6-W6+6 ranges from 1-6+6 = 1 to 6-1+6 = 11.
    QTest::newRow("dice minus then plus") << u"W6-W6+6"_qs << 1 << 11 << 1;
    // A die with zero sides rolls 1, like `rollDie` with 0.
    QTest::newRow("W0") << u"W0"_qs << 1 << 1 << 1;
}

void TstDice::ranges()
{
    QFETCH(QString, text);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, multipleOf);
    RandomSource rng(3);
    // The seen bounds start at the opposite ends, so the final checks require both limits to
    // actually occur within 2000 rolls.
    int seenLow = high, seenHigh = low;
    for (int i = 0; i < 2000; ++i) {
        const auto v = rollDice(rng, text);
        QVERIFY(v);
        QVERIFY2(*v >= low && *v <= high, qPrintable(QString::number(*v)));
        QCOMPARE(*v % multipleOf, 0);
        seenLow = std::min(seenLow, *v);
        seenHigh = std::max(seenHigh, *v);
    }
    QCOMPARE(seenLow, low);
    QCOMPARE(seenHigh, high);
}

void TstDice::scriptedRollsInTextOrder()
{
    // Draws 0-based: the W20 gets 4 (rolls 5), the W6 gets 2 (rolls 3).
    ScriptedRandom rng({4, 2});
    // The dice draw in text order: 170 + 5 + 3 = 178, using exactly two draws.
    QCOMPARE(rollDice(rng, u"170+W20+W6"_qs), std::optional<int>(178));
    QCOMPARE(rng.drawsUsed(), 2);
    ScriptedRandom products({5, 0});
    // With draws 5 and 0, the product's die rolls 6 and the subtracted die rolls 1: 2*6-1 = 11.
    QCOMPARE(rollDice(products, u"2*W6-W6"_qs), std::optional<int>(11));
}

void TstDice::conversionErrorsReachTheCaller_data()
{
    QTest::addColumn<QString>("text");
    // Each text is valid syntax but overflows at some step. "65536*65536*0" fails even though the
    // final value would fit, because the product overflows first; "0-2147483647-2" goes below the
    // int minimum.
    QTest::newRow("constant") << u"99999999999"_qs;
    QTest::newRow("sides") << u"W99999999999"_qs;
    QTest::newRow("count") << u"99999999999W6"_qs;
    QTest::newRow("too many dice") << u"2000000000W6"_qs;
    QTest::newRow("sum") << u"2147483647+1"_qs;
    QTest::newRow("product") << u"65536*65536"_qs;
    QTest::newRow("product overflowing in between") << u"65536*65536*0"_qs;
    QTest::newRow("difference") << u"0-2147483647-2"_qs;
}

void TstDice::conversionErrorsReachTheCaller()
{
    QFETCH(QString, text);
    RandomSource rng(1);
    QVERIFY(isDiceExpression(text));
    // Overflow gives nullopt, not the 0 of rejected text.
    QCOMPARE(rollDice(rng, text), std::nullopt);
}

void TstDice::boundsOfOneExpression_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    // Builds `n` copies of `term` joined with '+'.
    const auto terms = [](const QString& term, int n) { return QStringList(n, term).join(u'+'); };
    // One expression may roll at most 100000 dice and hold at most 1000 terms. Dice are counted
    // across terms whatever the sign, so 50000 + 50001 is one too many.
    QTest::newRow("all dice in one term") << u"100000W1"_qs << true << 100000;
    QTest::newRow("one die too many") << u"100001W1"_qs << false << 0;
    QTest::newRow("all dice over two terms") << u"50000W1+50000W1"_qs << true << 100000;
    QTest::newRow("too many over two terms") << u"50000W1-50001W1"_qs << false << 0;
    QTest::newRow("all terms") << terms(u"1"_qs, 1000) << true << 1000;
    QTest::newRow("one term too many") << terms(u"1"_qs, 1001) << false << 0;
    // A height line of a damaged hero type, 108 KB: refused before a single die is rolled.
    QTest::newRow("long line of big terms")
        << QStringList(12000, u"100000W6"_qs).join(u'-') << false << 0;
    QTest::newRow("long line of single dice") << terms(u"W6"_qs, 40000) << false << 0;
}

void TstDice::boundsOfOneExpression()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // The script is empty; a refused expression must report zero draws, so the limits are checked
    // before any die is rolled.
    ScriptedRandom rng({});
    QVERIFY(isDiceExpression(text));
    QCOMPARE(rollDice(rng, text), ok ? std::optional<int>(value) : std::nullopt);
    if (!ok)
        QCOMPARE(rng.drawsUsed(), 0);
}

QTEST_GUILESS_MAIN(TstDice)
#include "tst_dice.moc"
