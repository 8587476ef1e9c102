/*
 * Tests the Metrik unit and year conversions and the `velk umrechnen` command that exposes them.
 * Each `_data` slot builds rows that QTest feeds one at a time to the slot of the same name, which
 * fetches the columns and compares. The pure functions (`unitCount`, `unitNames`, `resultText`,
 * `convertYear`, `convertUnits`) are called directly. The command is started as a process through
 * `TestSupport::runVelk`, and its exit status, standard output and standard error are checked. A
 * `resultText` of nullopt stands for "leave the result label as it was"; an empty string clears
 * the label.
 */
#include "metrik/conversion.h"

#include "testsupport.h"

#include <QTest>

using Metrik::Category;

// Marks a row whose value leaves the result label as it was.
static const QString kUnchanged = QStringLiteral("<unverändert>");

// Every check here is data-driven except the round trip and the index check, which loop or assert
// directly.
class TstConversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unitLists_data();
    void unitLists();
    void resultText_data();
    void resultText();
    void everyReckoningRoundTrips();
    void invalidIndicesKeepTheLabel();
    void velkCommand_data();
    void velkCommand();
};

void TstConversion::unitLists_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // `count` is the number of units in the category and `name` the entry at position `index`. For
    // lengths there are 5 units, so index 4 ("cm") is the last one.
    QTest::newRow("lengths last") << Category::Laengen << 5 << 4 << u"cm"_qs;
    QTest::newRow("areas") << Category::Flaechen << 6 << 1 << u"Rechtschritt (=m²)"_qs;
    QTest::newRow("volumes") << Category::Raum << 8 << 6 << u"Raumschritt (m³)"_qs;
    QTest::newRow("weights") << Category::Gewichte << 6 << 5 << u"Quader (=t)"_qs;
    // The currency table is printed in two columns; the list takes the left one first.
    QTest::newRow("currencies left end") << Category::Waehrungen << 36 << 16 << u"Paavi Gulden"_qs;
    QTest::newRow("currencies right start")
        << Category::Waehrungen << 36 << 17 << u"Trahelien Suvar"_qs;
    QTest::newRow("currencies last")
        << Category::Waehrungen << 36 << 35 << u"ALT Selem Schilling"_qs;
    QTest::newRow("reckonings") << Category::Zeitrechnungen << 18 << 17
                                << u"seit Abflug des Weltendiskus (Maraskan)"_qs;
}

void TstConversion::unitLists()
{
    QFETCH(Category, category);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(Metrik::unitCount(category), count);
    QCOMPARE(Metrik::unitNames(category).at(index), name);
    // The display name of a category must lead back to the same category, because the command
    // looks categories up by that name.
    QCOMPARE(Metrik::categoryFromName(Metrik::categoryName(category)), category);
}

void TstConversion::resultText_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // One-letter aliases keep each row on one line; they stand only for the categories named here.
    const auto L = Category::Laengen, F = Category::Flaechen, R = Category::Raum,
               G = Category::Gewichte, W = Category::Waehrungen, Z = Category::Zeitrechnungen;
    // Index 3 of the lengths is "Meile(n) (=km)" and index 2 is "Schritt (=m)", as the command
    // rows show, so 1 gives 1000.
    QTest::newRow("mile in steps") << L << 3 << 2 << u"1"_qs << u"1000"_qs;
    // A result too small to show is replaced by words rather than printed as 0 or in exponent
    // form.
    QTest::newRow("finger in miles") << L << 0 << 3 << u"1"_qs << u"so gut wie nichts"_qs;
    QTest::newRow("land in acres") << F << 5 << 3 << u"1"_qs << u"400"_qs;
    QTest::newRow("ox in schank") << R << 5 << 1 << u"1"_qs << u"4800"_qs;
    // A negative value is treated like a tiny one, so any result below the threshold, negatives
    // included, reads "so gut wie nichts".
    QTest::newRow("negative") << L << 3 << 4 << u"-5"_qs << u"so gut wie nichts"_qs;
    // Comma and point are both accepted as the decimal separator, so 1,5 and 1.5 of unit 1 both
    // give 15 of unit 0.
    QTest::newRow("decimal comma") << L << 1 << 0 << u"1,5"_qs << u"15"_qs;
    QTest::newRow("decimal point") << L << 1 << 0 << u"1.5"_qs << u"15"_qs;
    // Input it cannot use leaves no old result standing: why, or nothing while empty.
    QTest::newRow("only the first point") << L << 1 << 0 << u"1.5.2"_qs << u"keine Zahl"_qs;
    QTest::newRow("point and comma") << L << 1 << 0 << u"1.5,2"_qs << u"keine Zahl"_qs;
    QTest::newRow("letters") << L << 1 << 0 << u"abc"_qs << u"keine Zahl"_qs;
    // An empty field and a lone minus sign both return an empty string rather than nullopt, so the
    // label is cleared while the user is still typing.
    QTest::newRow("empty") << L << 1 << 0 << u""_qs << u""_qs;
    QTest::newRow("sign only") << L << 1 << 0 << u"-"_qs << u""_qs;
    // A value too large for a double is refused with "zu groß". A value too small for a double
    // parses as zero and ends up below the threshold.
    QTest::newRow("value beyond double") << L << 1 << 0 << u"1e400"_qs << u"zu groß"_qs;
    QTest::newRow("value below double") << L << 1 << 0 << u"1e-400"_qs << u"so gut wie nichts"_qs;
    // Results are written with a decimal comma, here 0,3.
    QTest::newRow("comma result") << W << 3 << 14 << u"3"_qs << u"0,3"_qs;
    QTest::newRow("inexact factor rounded") << G << 3 << 0 << u"1"_qs << u"625"_qs;
    // Results keep ten significant digits: 2083333333 follows the leading zeros.
    QTest::newRow("ten digits") << R << 1 << 5 << u"1"_qs << u"0,0002083333333"_qs;
    // From cm to cm the factor is 1, so this pair pins the threshold: 0,0001 is still shown and
    // anything smaller is not.
    QTest::newRow("threshold shown") << L << 4 << 4 << u"0,0001"_qs << u"0,0001"_qs;
    QTest::newRow("below threshold") << L << 4 << 4 << u"0,0000999"_qs << u"so gut wie nichts"_qs;
    // A mile is 1000 steps and 100000 cm, so 1e12 miles give 1e17 cm, which is printed in exponent
    // form.
    QTest::newRow("very large") << L << 3 << 4 << u"1000000000000"_qs << u"1e+17"_qs;
    // The input fits in a double, but multiplying it by the factor from unit 5 overflows, and that
    // too reads "zu groß".
    QTest::newRow("overflow") << F << 5 << 0 << u"1e308"_qs << u"zu groß"_qs;
    QTest::newRow("kusliker rad in kreuzer") << W << 11 << 15 << u"1"_qs << u"20000"_qs;

    // For the year reckonings, 10 Hal has no year in the v.Hal count, while year 0 maps to 0.
    QTest::newRow("hal in v.hal") << Z << 0 << 1 << u"10"_qs << u"kein gültiges Datum"_qs;
    QTest::newRow("year 0 in v.hal") << Z << 0 << 1 << u"0"_qs << u"0"_qs;
    // Hal 1000 is BF 1993, an offset of 993 that must work in both directions.
    QTest::newRow("hal in bf") << Z << 0 << 9 << u"1000"_qs << u"1993"_qs;
    QTest::newRow("bf in hal") << Z << 9 << 0 << u"1993"_qs << u"1000"_qs;
    QTest::newRow("v.d.u. into itself") << Z << 5 << 5 << u"5"_qs << u"5"_qs;
    QTest::newRow("hal in trahelien") << Z << 0 << 15 << u"10"_qs << u"7"_qs;
    // Year 1 of one count lands on year 0 of its "v." counterpart, for both pairs tested here.
    QTest::newRow("eg 1 is v.eg 0") << Z << 2 << 3 << u"1"_qs << u"0"_qs;
    QTest::newRow("horas 1 is v.he 0") << Z << 11 << 12 << u"1"_qs << u"0"_qs;
    // These rows fix the epochs: year 1341 of reckoning 8 and year 4816 of reckoning 17 are both
    // Hal 0.
    QTest::newRow("engasal epoch") << Z << 8 << 0 << u"1341"_qs << u"0"_qs;
    QTest::newRow("maraskan epoch") << Z << 17 << 0 << u"4816"_qs << u"0"_qs;
    // A year must be a whole number, whichever decimal separator is used.
    QTest::newRow("year with comma") << Z << 0 << 9 << u"1,5"_qs << u"keine ganze Zahl"_qs;
    QTest::newRow("year with point") << Z << 0 << 9 << u"1.5"_qs << u"keine ganze Zahl"_qs;
    // The input year must fit in 32 bits.
    QTest::newRow("year beyond 32 bits") << Z << 0 << 9 << u"99999999999"_qs << u"zu groß"_qs;
    QTest::newRow("year letters") << Z << 0 << 9 << u"abc"_qs << u"keine Zahl"_qs;
    QTest::newRow("year empty") << Z << 0 << 9 << u""_qs << u""_qs;
    // The result may leave the int range: -2147483648 becomes 2147483648, so the conversion
    // computes in 64 bits.
    QTest::newRow("result beyond 32 bits") << Z << 1 << 0 << u"-2147483648"_qs << u"2147483648"_qs;
    // 2147483647 plus the Maraskan offset of 4816 gives 2147488463, again beyond int.
    QTest::newRow("largest year onwards") << Z << 0 << 17 << u"2147483647"_qs << u"2147488463"_qs;
}

void TstConversion::resultText()
{
    QFETCH(Category, category);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // value_or turns nullopt into the marker, so a row could expect "unchanged" as a plain string.
    QCOMPARE(Metrik::resultText(category, from, to, value).value_or(kUnchanged), expected);
}

void TstConversion::everyReckoningRoundTrips()
{
    // For every reckoning and a spread of years, converting into itself is the identity, and going
    // to Hal and back restores the year.
    for (int r = 0; r < Metrik::unitCount(Category::Zeitrechnungen); ++r) {
        for (int year : {-5000, -1, 0, 1, 993, 5000}) {
            QCOMPARE(Metrik::convertYear(r, r, year), year);
            const qint64 hal = Metrik::convertYear(r, 0, year);
            // The cast to int is fine because the test years stay within ±5000 plus the epoch
            // offsets.
            QCOMPARE(Metrik::convertYear(0, r, static_cast<int>(hal)), year);
        }
    }
}

void TstConversion::invalidIndicesKeepTheLabel()
{
    // A list without a selection gives -1; no index may reach past a table.
    QVERIFY(!Metrik::resultText(Category::Laengen, -1, 0, u"1"_qs));
    // Length index 5 is one past the five lengths, and reckoning 18 is one past the eighteen
    // reckonings.
    QVERIFY(!Metrik::resultText(Category::Laengen, 0, 5, u"1"_qs));
    QVERIFY(!Metrik::resultText(Category::Zeitrechnungen, 0, 18, u"1"_qs));
    // Unit factors do not cover the reckonings, so `convertUnits` gives NaN for them.
    QVERIFY(qIsNaN(Metrik::convertUnits(Category::Zeitrechnungen, 0, 0, 1)));
}

void TstConversion::velkCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString cmd = u"umrechnen"_qs;
    // The rows give the arguments, the exit status, the exact stdout (or a part of it) and a part
    // that stderr must contain. Units may be given by name or by index.
    QTest::newRow("by names") << QStringList{cmd, u"Längen"_qs, u"1"_qs, u"Meile(n) (=km)"_qs,
                                             u"Schritt (=m)"_qs}
                              << 0 << u"1000\n"_qs << QString();
    // The decimal point also works on the command line: 1.5 of currency 12 gives 150 of currency
    // 14.
    QTest::newRow("by indices, decimal point")
        << QStringList{cmd, u"Währungen"_qs, u"1.5"_qs, u"12"_qs, u"14"_qs} << 0 << u"150\n"_qs
        << QString();
    QTest::newRow("negative value") << QStringList{cmd, u"Gewichte"_qs, u"-1"_qs, u"0"_qs, u"1"_qs}
                                    << 0 << u"so gut wie nichts\n"_qs << QString();
    // An invalid date is still a result: status 0, with the words on stdout.
    QTest::newRow("invalid date") << QStringList{cmd, u"Zeitrechnungen"_qs, u"10"_qs, u"Hal"_qs,
                                                 u"v.Hal"_qs}
                                  << 0 << u"kein gültiges Datum\n"_qs << QString();
    // For an unknown category, status is 2 and stderr must contain the quoted name
    // "Zeitrechnungen", so the error names valid categories.
    QTest::newRow("unknown category") << QStringList{cmd, u"Zeit"_qs, u"1"_qs, u"0"_qs, u"0"_qs}
                                      << 2 << QString() << u"\"Zeitrechnungen\""_qs;
    // For an unknown unit, stderr must contain a unit name of the chosen category.
    QTest::newRow("unknown unit") << QStringList{cmd, u"Längen"_qs, u"1"_qs, u"Elle"_qs, u"cm"_qs}
                                  << 2 << QString() << u"Meile(n) (=km)"_qs;
    // An index as large as the list is refused, and the index is quoted in the message.
    QTest::newRow("index past the list")
        << QStringList{cmd, u"Längen"_qs, u"1"_qs, u"0"_qs, u"5"_qs} << 2 << QString()
        << u"\"5\""_qs;
    QTest::newRow("no number") << QStringList{cmd, u"Raummaße"_qs, u"viel"_qs, u"0"_qs, u"1"_qs}
                               << 2 << QString() << u"keine Zahl"_qs;
    QTest::newRow("no year") << QStringList{cmd, u"Zeitrechnungen"_qs, u"1,5"_qs, u"0"_qs, u"1"_qs}
                             << 2 << QString() << u"keine ganze Zahl"_qs;
    QTest::newRow("too large") << QStringList{cmd, u"Flächenmaße"_qs, u"1e308"_qs, u"Land"_qs,
                                              u"0"_qs}
                               << 2 << QString() << u"zu groß"_qs;
    // With one argument missing, the usage line is printed to stderr.
    QTest::newRow("missing argument") << QStringList{cmd, u"Längen"_qs, u"1"_qs, u"0"_qs} << 2
                                      << QString() << u"Aufruf: velk umrechnen"_qs;
    // The help exits with 0, and its stdout only has to contain "KATEGORIE".
    QTest::newRow("help") << QStringList{cmd, u"--hilfe"_qs} << 0 << u"KATEGORIE"_qs << QString();
}

void TstConversion::velkCommand()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const auto run = TestSupport::runVelk(args);
    const QString& stdOut = run.out;
    const QString& stdErr = run.err;
    QCOMPARE(run.status, status);
    // An output without a line end names only a part of it (the help).
    if (status == 0 && !out.endsWith(u'\n'))
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    else
        QCOMPARE(stdOut, out);
    // An empty expected error means stderr must be completely empty.
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
}

// Builds a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstConversion)
#include "tst_conversion.moc"
