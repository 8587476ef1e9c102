// The shipped base folder: every catalog loads cleanly and holds what the rules rely on.
#include "common/itemcatalog.h"
#include "common/random.h"
#include "common/textfile.h"
#include "gruppe/group.h"
#include "hero/catalogs.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The trailing slash lets file names be appended directly, as in kData + "Daten/städte.dat".
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");

} // namespace

class TstShippedData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void talentPositions_data();
    void talentPositions();
    void talentNamesCarryTheirChecks();
    void weaponsFillEveryCategory();
    void spellsCoverTheBookSubjects();
    void itemsCoverTreasureAndLaboratory();
    void groupFileReadsWhole();

private:
    Catalogs m_catalogs;
    ItemCatalog m_items;
};

void TstShippedData::initTestCase()
{
    tpfade pfade;
    pfade.basis = kData;
    const Outcome r = loadCatalogs(m_catalogs, pfade);
    QVERIFY2(r.ok(), qPrintable(r.error().message()));
    // A load can succeed and still carry notes, so the catalogs must load with neither an error
    // nor a note.
    QVERIFY2(!r.hasNotes(), qPrintable(r.messages().join(u'\n')));
    const Outcome items = loadItemCatalog(m_items, kData, true, false);
    QVERIFY2(items.ok() && !items.hasNotes(), qPrintable(items.messages().join(u'\n')));
}

// Every talent position that a rule names, with the talent it must hold. Groups: 1 combat,
// 2 body, 3 society, 4 nature, 5 knowledge, 6 crafts, 7 intuition.
void TstShippedData::talentPositions_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name"); // the name starts with this
    // The row tag joins group, position and the reason, e.g. row(1, 5, "axes", ...) gives "1.5
    // axes"; the reason only labels the row.
    const auto row = [](int g, int p, const char16_t* why, const char16_t* name) {
        QTest::addRow("%d.%d %s", g, p, qPrintable(QString::fromUtf16(why)))
            << g << p << QString::fromUtf16(name);
    };
    // Combat positions: weapon categories and the special attack and parry rules.
    row(1, 1, u"close combat", u"Raufen");
    row(1, 5, u"axes", u"Axtkampf");
    row(1, 6, u"knives", u"Messerkampf");
    row(1, 7, u"infantry weapons", u"Stangenwaffen");
    row(1, 8, u"special split", u"Ringen");
    row(1, 9, u"chain weapons", u"Kettenwaffen");
    row(1, 10, u"whips", u"Peitsche");
    row(1, 11, u"sharp cutting", u"Säbelfechten");
    row(1, 12, u"swords, Rondra", u"Schwertkampf");
    row(1, 13, u"spears and staves, hunting", u"Speer und Stab");
    row(1, 14, u"thrusting", u"Stoßfechten");
    row(1, 15, u"blunt", u"Keulenkampf");
    row(1, 16, u"two-handers", u"Zweihandkampf");
    row(1, 17, u"attack from KL GE KK", u"Lanzenreiten");
    row(1, 18, u"shooting, Firun, hunting", u"Schießen");
    row(1, 19, u"throwing, hunting", u"Werfen");
    row(1, 20, u"slings", u"Schleudern");
    // Birth-month bonus, group import, hunting values and the language school.
    row(2, 7, u"import, Phex, hunting", u"Schleichen (MU/IN/GE)");
    row(2, 8, u"Efferd", u"Schwimmen");
    row(2, 10, u"import", u"Sich verstecken (MU/IN/GE)");
    row(2, 11, u"Rahja", u"Tanzen");
    row(3, 1, u"import", u"Bekehren (KL/IN/CH)");
    row(3, 2, u"import, Rahja", u"Betören (IN/CH/CH)");
    row(3, 4, u"import", u"Feilschen (MU/KL/CH)");
    row(3, 5, u"import", u"Gassenwissen (KL/IN/CH)");
    row(3, 7, u"import", u"Lügen (MU/IN/CH)");
    row(3, 8, u"import, Boron", u"Menschenkenntnis (KL/IN/CH)");
    row(3, 9, u"import", u"Schätzen (KL/IN/IN)");
    row(3, 10, u"import", u"Sich verkleiden (MU/FF/GE)");
    row(4, 1, u"import, Firun, hunting", u"Fährtensuchen (KL/IN/GE)");
    row(4, 2, u"import, hunting", u"Fallenstellen (KL/FF/KK)");
    row(4, 3, u"import", u"Fesseln (FF/GE/KK)");
    row(4, 5, u"import", u"Pflanzenkunde (KL/IN/FF)");
    row(4, 6, u"import", u"Orientierung (KL/IN/IN)");
    row(4, 7, u"hunting bonus", u"Tierkunde");
    row(4, 8, u"import", u"Wettervorhersage (KL/IN/IN)");
    row(4, 9, u"hunting", u"Wildnisleben");
    row(5, 1, u"import, Hesinde", u"Alchimie (MU/KL/FF)");
    row(5, 2, u"old languages", u"Alte Sprachen");
    row(5, 12, u"languages", u"Sprachen");
    row(6, 2, u"Efferd", u"Boote und Segel");
    row(6, 6, u"Peraine", u"Heilkunde, Krankheiten");
    row(6, 7, u"Travia", u"Heilkunde, Seele");
    row(6, 8, u"Peraine", u"Heilkunde, Wunden");
    row(6, 10, u"Travia", u"Kochen");
    row(6, 13, u"Rahja", u"Musizieren");
    row(6, 17, u"Phex", u"Taschendiebstahl");
    row(7, 1, u"import", u"Gefahreninstinkt (KL/IN/IN)");
    row(7, 3, u"import", u"Prophezeien (IN/IN/CH)");
    row(7, 4, u"import", u"Sinnesschärfe (KL/IN/IN)");
}

void TstShippedData::talentPositions()
{
    QFETCH(int, group);
    QFETCH(int, position);
    QFETCH(QString, name);
    // Group and position in the table count from 1, so row(5, 12) reads talents[4].talents[11].
    const TTalentgruppe& g = m_catalogs.talents[group - 1];
    // The count is checked first so that a position beyond the group fails with the group name
    // instead of indexing past its end.
    QVERIFY2(position <= g.count(), qPrintable(g.groupName));
    const QString& found = g.talents[position - 1].name;
    // A prefix is enough, so "Raufen" matches the full name, which talentNamesCarryTheirChecks
    // requires to end in its bracketed check.
    QVERIFY2(found.startsWith(name), qPrintable(found));
}

void TstShippedData::talentNamesCarryTheirChecks()
{
    // The talent check reads three attribute codes between brackets nine characters apart.
    static const QRegularExpression checks(
        u" \\((MU|KL|IN|CH|FF|GE|KK)(/(MU|KL|IN|CH|FF|GE|KK)){2}\\)$"_qs);
    QSet<QString> seen;
    // seen spans all seven groups, so a name repeated in another group fails as well.
    for (int g = 0; g < 7; ++g) {
        const TTalentgruppe& group = m_catalogs.talents[g];
        QVERIFY(!group.groupName.isEmpty());
        QVERIFY(group.count() > 0);
        // The first talent of every group must have at least one increase per level.
        QVERIFY(group.talents[0].increasesPerLevel > 0);
        for (const TTalent& t : group.talents) {
            // The name must end in a space, a bracket and three of the seven attribute codes
            // joined by slashes, as in "Schleichen (MU/IN/GE)".
            QVERIFY2(checks.match(t.name).hasMatch(), qPrintable(t.name));
            QVERIFY2(!seen.contains(t.name), qPrintable(t.name));
            seen << t.name;
        }
    }
    // The combat group holds exactly as many talents as the last combat position, so positions 1
    // to kLastCombatPosition all exist.
    QCOMPARE(m_catalogs.talents[0].count(), Talents::kLastCombatPosition);
}

void TstShippedData::weaponsFillEveryCategory()
{
    QMap<int, int> perCategory;
    for (const Twaffe& w : m_catalogs.weapons) {
        // w.talent counts from 0 while weaponCategory takes a position from 1: talent 4 is
        // position 5.
        QVERIFY2(!weaponCategory(w.talent + 1).isEmpty(), qPrintable(w.name));
        QVERIFY2(isDiceExpression(w.damage), qPrintable(w.name));
        // A ranged weapon needs a range and range modifiers; any other weapon needs a strength
        // bonus and a comparison text.
        QVERIFY2(w.isRanged() ? w.range > 0 && !w.rangeModifiers.isEmpty()
                              : w.strengthBonus > 0 && !w.comparison.isEmpty(),
                 qPrintable(w.name));
        QVERIFY(w.weight > 0);
        ++perCategory[w.talent];
    }
    // Each combat position that weaponCategory names must have at least one shipped weapon.
    for (int position = 1; position <= Talents::kLastCombatPosition; ++position) {
        if (!weaponCategory(position).isEmpty())
            QVERIFY2(perCategory.value(position - 1) > 0, qPrintable(weaponCategory(position)));
    }
    QVERIFY(m_catalogs.armours.size() >= 10);
    for (const Truestung& a : m_catalogs.armours)
        QVERIFY2(a.protection > 0 && a.encumbrance >= 0 && a.weight > 0, qPrintable(a.name));
}

void TstShippedData::spellsCoverTheBookSubjects()
{
    QVERIFY(m_catalogs.spells.size() >= 60);
    // The lambda searches the domain or the origin for a substring and skips a spell whose text
    // also contains unless, when unless is set.
    const auto covered = [this](const QString& needle, const QString& unless, bool byDomain) {
        for (const Tzauber& s : m_catalogs.spells) {
            const QString& text = byDomain ? s.domain : s.origin;
            if (text.contains(needle) && (unless.isEmpty() || !text.contains(unless)))
                return true;
        }
        return false;
    };
    // Domain subjects; the three "rung" tests form a chain, so each needs a domain of its own.
    const std::pair<QString, QString> domains[] = {{u"ntima"_qs, {}},
                                                   {u"eherrsch"_qs, {}},
                                                   {u"rung III"_qs, {}},
                                                   {u"rung II"_qs, u"rung III"_qs},
                                                   {u"rung I"_qs, u"rung II"_qs},
                                                   {u"wegun"_qs, {}},
                                                   {u"eilun"_qs, {}},
                                                   {u"ellsich"_qs, {}},
                                                   {u"usion"_qs, {}},
                                                   {u"ampf"_qs, {}},
                                                   {u"ständi"_qs, {}},
                                                   {u"Leb"_qs, {}},
                                                   {u"Unbel"_qs, {}}};
    // Because "rung I" also occurs inside "rung II" and "rung III", each shorter needle excludes
    // the next longer one, so a single "rung III" domain cannot satisfy all three rows.
    for (const auto& [needle, unless] : domains)
        QVERIFY2(covered(needle, unless, true), qPrintable(needle));
    // Origins are checked by substring alone, with no exclusion.
    for (const QString& needle :
         {u"elf"_qs, u"borb"_qs, u"druid"_qs, u"gilde"_qs, u"satua"_qs, u"schelm"_qs})
        QVERIFY2(covered(needle, {}, false), qPrintable(needle));
}

void TstShippedData::itemsCoverTreasureAndLaboratory()
{
    QVERIFY(m_items.items.size() >= 100);
    QSet<QString> names;
    for (const tgegenstand& item : m_items.items) {
        QVERIFY2(!names.contains(item.name), qPrintable(item.name));
        names << item.name;
        // Every item category must be one of the catalog's listed categories.
        QVERIFY2(m_items.categories.contains(item.category), qPrintable(item.name));
    }
    for (const QString& needle :
         {u"chimi"_qs, u"räute"_qs, u"issensc"_qs, u"lixi"_qs, u"affe"_qs, u"üstu"_qs}) {
        // A category is found when any item's category contains the substring.
        const bool found =
            std::any_of(m_items.items.cbegin(), m_items.items.cend(),
                        [&](const tgegenstand& i) { return i.category.contains(needle); });
        QVERIFY2(found, qPrintable(needle));
    }

    // Valuables are priced the way the treasure reads them: an optional text up to a comma,
    // a number, the coin letter D or S and an optional "+". The smallest hoard needs one of
    // at most 50 Dukaten.
    static const QRegularExpression price(u"^(?:[^,]*,)?(\\d+)([DS])\\+?$"_qs);
    QVERIFY(!m_items.valuables.isEmpty());
    double cheapest = 1e9;
    // valuables holds indexes into items, not items.
    for (int index : m_items.valuables) {
        const tgegenstand& item = m_items.items[index];
        const auto m = price.match(item.price);
        QVERIFY2(m.hasMatch(), qPrintable(item.name + u": "_qs + item.price));
        // S counts a tenth of D: a price "Ring,25S" gives 25 / 10 = 2.5, "120D+" gives 120.
        // cheapest starts at 1e9, so any valuable lowers it.
        const double value = m.captured(1).toDouble() / (m.captured(2) == u"S" ? 10 : 1);
        cheapest = std::min(cheapest, value);
    }
    QVERIFY(cheapest <= 50);
}

void TstShippedData::groupFileReadsWhole()
{
    QList<theldinfo> group;
    // The shipped group file must read with no message and hold four heroes.
    const Outcome read = readGroup(group, kData);
    QVERIFY2(read.messages().isEmpty(), qPrintable(read.messages().join(u'\n')));
    QCOMPARE(group.size(), 4);
}

QTEST_GUILESS_MAIN(TstShippedData)
#include "tst_shipped_data.moc"
