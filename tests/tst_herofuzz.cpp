// Damaged hero and hero type files: the loaders must never let a list grow beyond its
// capacity, and the rules (the level-up too) must cope with whatever values they read.
#include "herotestdata.h"

#include "common/textfile.h"
#include "hero/combatvalues.h"
#include "hero/derivedvalues.h"
#include "hero/languages.h"
#include "hero/levelup.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Builds file bytes the way they are saved: each line in Windows-1252 with CR LF after it, the
// last one included.
QByteArray fileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += TextFile::encodeWindows1252(line) + "\r\n";
    return bytes;
}

// Goes the other way: decodes the bytes and splits them into lines, so damaged bytes reach the
// loaders as text lines.
QStringList linesOf(const QByteArray& bytes)
{
    return TextFile::splitLines(TextFile::decode(bytes));
}

// True when no talent group holds more than kTalentsPerGroup talents and there are no more spells
// than kHeroSpellCapacity.
bool countsInRange(const TBasis& b)
{
    for (const TTalentgruppe& g : b.talentGroups) {
        if (g.count() > kTalentsPerGroup)
            return false;
    }
    return b.spells.size() <= kHeroSpellCapacity;
}

bool countsInRange(const THeldentyp& h)
{
    // The cast picks the TBasis overload; without it, this overload would call itself. The other
    // four hero lists are then checked against their own capacities.
    return countsInRange(static_cast<const TBasis&>(h)) &&
           h.weapons.size() <= kHeroWeaponCapacity && h.armours.size() <= kHeroArmourCapacity &&
           h.languages.size() <= kHeroLanguageCapacity && h.items.size() <= kHeroItemCapacity;
}

// Everything that reads a loaded hero, then a level-up: the sanitizers watch each of them, and
// the level-up must end whatever values it meets.
void useHero(THeldentyp& h, RandomSource& rng)
{
    // The results are folded with XOR only so that each call's result is used; what matters is
    // that every function runs on the damaged values.
    const int sum = endurance(h) ^ magicResistance(h) ^ attackBase(h) ^ parryBase(h) ^
                    rangedBase(h) ^ dodgeBase(h) ^ armourProtection(h) ^ armourEncumbrance(h) ^
                    carryingCapacity(h) ^ valueMf(h) ^ valueMp(h) ^ nextLevelAp(h) ^
                    levelForAp(h.ap);
    Q_UNUSED(sum);
    recomputeCombatValues(h);
    fameOf(h.level);
    languageList(h, true);
    heroLines(h);
    recomputeAge(h, SuiteDate{1, 1, 30});
    levelUp(h, 1, rng);
}

} // namespace

class TstHeroFuzz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTruncation();
    void byteFlips();
    void hugeAndNegativeCounts();
    void randomLines();
    void damagedFileOnDisk();

private:
    // Loads into one reused object, as the hero generator does, and checks the counts.
    void loadHeroLines(const QStringList& lines);
    void loadTypeLines(const QStringList& lines);

    TTalente m_catalog;
    // A fixed seed, so every run damages and levels up the same way and a failure can be repeated.
    RandomSource m_rng{99};
    // The hero is rebuilt from each loaded type and then levelled up.
    THeldentyp m_typeHero;
    QByteArray m_heroFile;
    QByteArray m_typeFile;
    // The same object serves every load, so each load starts from whatever the last damaged file
    // left behind.
    std::unique_ptr<THeldentyp> m_hero;
    std::unique_ptr<TPrototyp> m_type;
};

void TstHeroFuzz::initTestCase()
{
    m_catalog = HeroTestData::catalog();
    // A full hero and a default type with spells and one ability are serialized once; every test
    // damages copies of these bytes.
    m_hero = std::make_unique<THeldentyp>(HeroTestData::fullHero(m_catalog));
    m_heroFile = fileBytes(heroLines(*m_hero));
    m_type = std::make_unique<TPrototyp>();
    resetToDefaultHeroType(*m_type, m_catalog);
    m_type->spells = m_hero->spells;
    m_type->specialAbilities = {u"Dämmersicht"_qs};
    m_typeFile = fileBytes(heroTypeLines(*m_type));
}

void TstHeroFuzz::loadHeroLines(const QStringList& lines)
{
    const Outcome read = readHero(*m_hero, lines, m_catalog);
    // Success and an empty error text must agree. A failed QVERIFY here returns only from this
    // helper, so callers check currentTestFailed and stop with their own message.
    QVERIFY(read.ok() == read.error().text.isEmpty());
    QVERIFY(countsInRange(*m_hero));
    useHero(*m_hero, m_rng);
}

void TstHeroFuzz::loadTypeLines(const QStringList& lines)
{
    const Outcome read = readHeroType(*m_type, lines, m_catalog);
    QVERIFY(read.ok() == read.error().text.isEmpty());
    QVERIFY(countsInRange(*m_type));
    heroTypeLines(*m_type);
    // A hero made from whatever was read levels up as well.
    newHeroFromType(m_typeHero, *m_type, SuiteSettings{}, m_rng);
    levelUp(m_typeHero, 1, m_rng);
}

void TstHeroFuzz::everyTruncation()
{
    // Every prefix is loaded, from 0 bytes up to the whole file, so a cut falls once inside each
    // line and each line end.
    for (qsizetype n = 0; n <= m_heroFile.size(); ++n) {
        loadHeroLines(linesOf(m_heroFile.left(n)));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("hero cut after %1 bytes").arg(n)));
    }
    for (qsizetype n = 0; n <= m_typeFile.size(); ++n) {
        loadTypeLines(linesOf(m_typeFile.left(n)));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("type cut after %1 bytes").arg(n)));
    }
}

void TstHeroFuzz::byteFlips()
{
    // Bytes that change how lines and numbers read.
    static constexpr char kTelling[] = "\n\r -0123456789TF";
    // Rounds alternate between hero and type by parity; each changes 1 to 4 random bytes in a copy
    // of the file.
    RandomSource rng(20240611);
    for (int round = 0; round < 1500; ++round) {
        const bool hero = round % 2 == 0;
        QByteArray bytes = hero ? m_heroFile : m_typeFile;
        const int flips = rng.draw(4) + 1;
        for (int k = 0; k < flips; ++k) {
            const int at = rng.draw(int(bytes.size()));
            // Half the changes take a byte from kTelling, where sizeof - 1 leaves out the closing
            // NUL, and the other half take any byte value.
            bytes[at] = rng.draw(2) == 0 ? kTelling[rng.draw(int(sizeof kTelling) - 1)]
                                         : char(rng.draw(256));
        }
        if (hero)
            loadHeroLines(linesOf(bytes));
        else
            loadTypeLines(linesOf(bytes));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TstHeroFuzz::hugeAndNegativeCounts()
{
    // Every line that holds numbers, in turn, replaced by extreme ones.
    const QStringList extremes = {
        u"2147483647"_qs,  u"-2147483648"_qs,
        u"99999999999"_qs, u"-1"_qs,
        u"22"_qs,          u"302"_qs,
        u"31"_qs,          u"2147483647 2147483647"_qs,
        u"6 -6"_qs,        u"-2147483648 -2147483648 -2147483648 -2147483648"_qs};
    // Matches lines of integers separated by single spaces, with an optional trailing space: 12 or
    // 4 2 match, W6+3 and 4/2 do not.
    static const QRegularExpression numbers(QStringLiteral("^-?\\d+( -?\\d+)* ?$"));
    for (const bool hero : {true, false}) {
        const QStringList valid = linesOf(hero ? m_heroFile : m_typeFile);
        for (qsizetype i = 0; i < valid.size(); ++i) {
            if (!numbers.match(valid[i]).hasMatch())
                continue;
            for (const QString& extreme : extremes) {
                // Only one line is changed per load, so the rest of the file stays valid and the
                // extreme value is read at its real place.
                QStringList lines = valid;
                lines[i] = extreme;
                if (hero)
                    loadHeroLines(lines);
                else
                    loadTypeLines(lines);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(extreme)));
            }
        }
    }
}

void TstHeroFuzz::randomLines()
{
    const QStringList pieces = {u""_qs,
                                u"0"_qs,
                                u"1"_qs,
                                u"21"_qs,
                                u"-5"_qs,
                                u"FALSE"_qs,
                                u"TRUE"_qs,
                                u"W6"_qs,
                                u"2147483647"_qs,
                                u"1 2 3 4 5"_qs,
                                u"Zunderkästchen"_qs,
                                u"   7"_qs,
                                u"x"_qs};
    RandomSource rng(77);
    for (int round = 0; round < 400; ++round) {
        QStringList lines;
        // Each round builds up to 399 lines from the pieces and feeds the same list to both
        // loaders.
        const int n = rng.draw(400);
        for (int k = 0; k < n; ++k)
            lines << pieces[rng.draw(int(pieces.size()))];
        loadHeroLines(lines);
        loadTypeLines(lines);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TstHeroFuzz::damagedFileOnDisk()
{
    // A tiny file claiming a huge list: read from disk, nothing is allocated for the claim.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"klein.h42"_qs);
    QStringList lines = linesOf(m_heroFile);
    // The line before Linkshand holds the count of acquired abilities; it is set to 2147483647.
    const qsizetype abilities = lines.indexOf(u"Linkshand"_qs) - 1;
    lines[abilities] = QStringLiteral("2147483647");
    // Only the count line and the two lines after it are kept. The load must succeed with just
    // those two abilities, which shows the count was not taken as a size.
    QVERIFY(TextFile::writeLines(path, lines.mid(0, abilities + 3)));
    QVERIFY(loadHero(*m_hero, path, m_catalog).ok());
    QCOMPARE(m_hero->acquiredAbilities.size(), 2);
    QVERIFY(countsInRange(*m_hero));
}

QTEST_GUILESS_MAIN(TstHeroFuzz)
#include "tst_herofuzz.moc"
