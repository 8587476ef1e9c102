// The shipped professions, regional modifications and academies load cleanly and fit the
// shipped catalogs and hero types.
#include "common/paths.h"
#include "hero/academies.h"
#include "hero/birth.h"

#include <QSet>
#include <QTest>

#include <memory>

// Each test reads the shipped base folder through m_pfade and the catalogs loaded once in
// initTestCase, so every test depends on initTestCase having succeeded first.
class TstShippedCreation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void professions();
    void modificationsNameShippedTalents();
    void warriorAcademyNumbers();
    void houseSpellsFromTheSpellCatalog();
    void heroTypesAllListed();

private:
    tpfade m_pfade;
    Catalogs m_catalogs;
    // The hero gets the shipped talent groups in initTestCase and is then what each
    // TalentModifier::talentOf resolves its talent against.
    std::unique_ptr<THeldentyp> m_hero = std::make_unique<THeldentyp>();
};

void TstShippedCreation::initTestCase()
{
    // Every later loader here is given m_pfade, so the base folder must be set before any of them
    // runs; QTest calls initTestCase before the other slots.
    m_pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
    QVERIFY(loadCatalogs(m_catalogs, m_pfade).ok());
    // Without this copy the hero has no shipped talents, so talentOf in
    // modificationsNameShippedTalents would have nothing of the catalog's to find.
    m_hero->talentGroups = m_catalogs.talents;
}

void TstShippedCreation::professions()
{
    const QStringList professions = loadProfessions(m_pfade);
    QVERIFY(professions.size() >= 25);
    // A set drops repeats, so a repeated name makes the sizes differ: 26 names with one repeated
    // give a set of 25.
    QCOMPARE(QSet<QString>(professions.begin(), professions.end()).size(), professions.size());
    for (const QString& p : professions)
        QVERIFY2(!p.startsWith(u' ') && p.trimmed() == p, qPrintable(p));
}

void TstShippedCreation::modificationsNameShippedTalents()
{
    ChoiceFiles<RegionalModification> regional;
    ChoiceFiles<WarriorAcademy> warrior;
    ChoiceFiles<MageAcademy> mage;
    // The three message lists are joined and compared with an empty list, so one failure shows the
    // notes of all three loaders at once.
    QCOMPARE(loadRegionalModifications(regional, m_pfade).messages() +
                 loadWarriorAcademies(warrior, m_pfade).messages() +
                 loadMageAcademies(mage, m_pfade).messages(),
             QStringList());
    QVERIFY(regional.entries.size() >= 8);
    QVERIFY(warrior.entries.size() >= 5);
    QVERIFY(mage.entries.size() >= 6);
    // The entry name is paired with its modifiers so the one loop below can check all three kinds
    // of choice and name the failing entry.
    QList<QPair<QString, QList<TalentModifier>>> all;
    for (const auto& r : regional.entries)
        all.append({r.name, r.modifiers});
    for (const auto& w : warrior.entries)
        all.append({w.name, w.modifiers});
    for (const auto& m : mage.entries)
        all.append({m.name, m.modifiers});
    for (const auto& [name, modifiers] : all) {
        // Every regional modification and academy must change at least one talent.
        QVERIFY2(!modifiers.isEmpty(), qPrintable(name));
        for (const TalentModifier& m : modifiers)
            QVERIFY2(m.talentOf(*m_hero), qPrintable(name));
    }
}

void TstShippedCreation::warriorAcademyNumbers()
{
    QSet<int> numbers;
    ChoiceFiles<WarriorAcademy> academies;
    QVERIFY(loadWarriorAcademies(academies, m_pfade).ok());
    for (const WarriorAcademy& a : academies.entries) {
        QVERIFY2(a.number >= -10 && a.number <= 5, qPrintable(a.name));
        numbers << a.number;
    }
    QVERIFY(numbers.contains(-10) && numbers.contains(5));
}

void TstShippedCreation::houseSpellsFromTheSpellCatalog()
{
    // The hero type file is read with the shipped talents so its own spell list can be compared
    // with the house spells below.
    auto magierType = std::make_unique<TPrototyp>();
    QVERIFY(loadHeroType(*magierType,
                         suitePath(m_pfade.basis, m_pfade.heldentypen, u"Hofmagier.p42"_qs),
                         m_catalogs.talents));
    int known = 0;
    int fresh = 0;
    ChoiceFiles<MageAcademy> academies;
    QVERIFY(loadMageAcademies(academies, m_pfade).ok());
    for (const MageAcademy& a : academies.entries) {
        QVERIFY2(!a.specialField.isEmpty() && !a.houseSpells.isEmpty(), qPrintable(a.name));
        for (const HouseSpell& s : a.houseSpells) {
            const bool inCatalog = std::any_of(
                m_catalogs.spells.begin(), m_catalogs.spells.end(), [&s](const Tzauber& c) {
                    // A house spell counts as from the catalog only when name, domain and origin
                    // all match one catalog spell.
                    return c.name == s.name && c.domain == s.domain && c.origin == s.origin;
                });
            QVERIFY2(inCatalog, qPrintable(s.name));
            const bool typeKnows = std::any_of(magierType->spells.begin(), magierType->spells.end(),
                                               [&s](const Tzauber& t) { return t.name == s.name; });
            (typeKnows ? known : fresh) += 1;
        }
    }
    QVERIFY(known > 0 && fresh > 0);
}

void TstShippedCreation::heroTypesAllListed()
{
    QList<ttest> types;
    // The type entries are read up to kBirthTypeCapacity, and any message from the loader fails
    // the test with its text.
    QCOMPARE(loadTypeEntries(types, m_pfade, m_catalogs.talents, kBirthTypeCapacity).messages(),
             QStringList());
    QVERIFY(types.size() >= 9);
}

QTEST_GUILESS_MAIN(TstShippedCreation)
#include "tst_shipped_creation.moc"
