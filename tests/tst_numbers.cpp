/*
 * Checks both roundHalfEven overloads with data-driven tests: one rounds the quotient num/den of
 * two qint64 values, the other rounds a double to an int. Each *_data slot fills a table of named
 * rows, and QTest runs the matching slot once per row. Ties go to the even neighbour, and the real
 * overload is expected to clamp to the int limits and to give 0 for NaN.
 */
#include "common/numbers.h"

#include <QTest>

#include <cfenv>
#include <limits>

class TstNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundHalfEvenExact_data();
    void roundHalfEvenExact();
    void roundHalfEvenReal_data();
    void roundHalfEvenReal();
};

void TstNumbers::roundHalfEvenExact_data()
{
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("whole") << qint64(10) << qint64(5) << qint64(2);
    QTest::newRow("below the half") << qint64(12) << qint64(5) << qint64(2);
    QTest::newRow("above the half") << qint64(13) << qint64(5) << qint64(3);
    QTest::newRow("half to even below") << qint64(5) << qint64(2) << qint64(2);
    QTest::newRow("half to even above") << qint64(7) << qint64(2) << qint64(4);
    // 5/10 is exactly 0.5, a tie between 0 and 1, so it goes to the even 0.
    QTest::newRow("zero half") << qint64(5) << qint64(10) << qint64(0);
    QTest::newRow("negative half to even") << qint64(-5) << qint64(2) << qint64(-2);
    QTest::newRow("negative half to even above") << qint64(-7) << qint64(2) << qint64(-4);
    // Negative quotients round by magnitude: -12/5 = -2.4 gives -2, and -13/5 = -2.6 gives -3.
    QTest::newRow("negative below the half") << qint64(-12) << qint64(5) << qint64(-2);
    QTest::newRow("negative above the half") << qint64(-13) << qint64(5) << qint64(-3);
    // 165 * 0.7 is 115.5, which a double holds as 115.49999999999999.
    QTest::newRow("true half a double misses") << qint64(7 * 165) << qint64(10) << qint64(116);
    // A denominator of 1 must give back the numerator unchanged, even at a quarter of the qint64
    // range.
    QTest::newRow("large") << std::numeric_limits<qint64>::max() / 4 << qint64(1)
                           << std::numeric_limits<qint64>::max() / 4;
}

void TstNumbers::roundHalfEvenExact()
{
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(qint64, rounded);
    QCOMPARE(roundHalfEven(num, den), rounded);
}

void TstNumbers::roundHalfEvenReal_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("half to even below") << 2.5 << 2;
    QTest::newRow("half to even above") << 3.5 << 4;
    // The largest double below one half must round to 0 and not be carried to 1 as a tie.
    QTest::newRow("just below a half") << 0.49999999999999994 << 0;
    QTest::newRow("just above a half") << 2.5000000000000004 << 3;
    QTest::newRow("negative half") << -2.5 << -2;
    QTest::newRow("negative half above") << -3.5 << -4;
    QTest::newRow("negative near") << -0.7 << -1;
    // 2147483647.4 rounds down to exactly INT_MAX, the edge of the range.
    QTest::newRow("largest int") << 2147483647.4 << most;
    QTest::newRow("beyond int") << 1e300 << most;
    QTest::newRow("below int") << -1e300 << least;
    QTest::newRow("infinity") << inf << most;
    QTest::newRow("minus infinity") << -inf << least;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TstNumbers::roundHalfEvenReal()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
    // A caller that changed the rounding mode gets the same result.
    const int mode = std::fegetround();
    // Under FE_UPWARD, a result taken from the current floating-point mode would turn 2.5 into 3.
    std::fesetround(FE_UPWARD);
    const int upward = roundHalfEven(value);
    // Restored before comparing, because a failing QCOMPARE returns from the slot and would leave
    // FE_UPWARD set for later rows.
    std::fesetround(mode);
    QCOMPARE(upward, rounded);
}

QTEST_GUILESS_MAIN(TstNumbers)
#include "tst_numbers.moc"
