// The creation session over type files that change while the birth screen is open.
#include "common/paths.h"
#include "common/textfile.h"
#include "hero/creationsession.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TstCreationSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typeFileChangedAfterListing();
};

// A type file replaced after the list was read: the next listing shows it as it is now, and
// creating a hero from the old entry checks the requirements the file has now.
void TstCreationSession::typeFileChangedAfterListing()
{
    QTemporaryDir dir;
    SuiteSettings settings;
    settings.pfade.basis = dir.path() + u'/';
    QVERIFY(QDir(dir.path()).mkdir(u"Heldentypen"_qs));
    const QString file = suitePath(settings.pfade.basis, settings.pfade.heldentypen, u"t.p42"_qs);
    const auto writeType = [&file](const QString& name, const QString& attributes) {
        QVERIFY(TextFile::writeLines(file, {name, attributes, u"0 0 0 0 0 0 0 "_qs}).ok());
    };
    writeType(u"Leicht"_qs, u"0 0 0 0 0 0 0 "_qs);
    const Catalogs catalogs;
    TypeEntryCache cache;
    QList<ttest> listed;
    QVERIFY(cache.load(listed, settings.pfade, catalogs.talents, kBirthTypeCapacity).ok());
    QCOMPARE(listed.size(), 1);

    NameTable names;
    RandomSource rng(3);
    CreationSession session({settings, catalogs, names, rng});
    session.showBirth(listed);
    QCOMPARE(session.giveValues({10, 10, 10, 10, 10, 10, 10}, {4, 4, 4, 4, 4, 4, 4}), QString());
    QCOMPARE(session.createRefusal(), QString());

    writeType(u"Schwer"_qs, u"0 0 0 0 0 0 1012 "_qs); // KK above 12
    QList<ttest> again;
    QVERIFY(cache.load(again, settings.pfade, catalogs.talents, kBirthTypeCapacity).ok());
    QCOMPARE(again.value(0).typeName, u"Schwer"_qs);
    QCOMPARE(again.value(0).attributes[KK], 1012);

    QCOMPARE(session.createHero(nullptr), u"Die Werte erfüllen noch nicht die Voraussetzungen!"_qs);
}

QTEST_GUILESS_MAIN(TstCreationSession)
#include "tst_creationsession.moc"
