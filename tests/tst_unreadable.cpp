// Files that are there but cannot be read: every loader says so, naming the file, instead of
// taking them for empty; velk ends with status 1 and writes nothing over them.
#include "common/hotkeys.h"
#include "common/messageroutes.h"
#include "common/settings.h"
#include "gruppe/group.h"
#include "hero/academies.h"
#include "hero/birthplaces.h"
#include "hero/hero.h"
#include "hero/herosheet.h"
#include "reise/feiertage.h"
#include "reise/reisetag.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using TestSupport::runVelk;
using TestSupport::VelkRun;

namespace {

// What a loader told about the files it read: its error, then its notes.
using Load = std::function<Outcome(const QString& base)>;

template <typename T> Outcome told(const Loaded<T>& loaded)
{
    return loaded.outcome;
}

Outcome sheetFromTemplate(const QString& base)
{
    THeldentyp hero;
    hero.name = u"Alrik"_qs;
    return HeroSheet::writeSheet(hero, base + u"Vorlagen/Standard.rtf"_qs,
                                 base + u"Helden/Alrik.rtf"_qs);
}

} // namespace

Q_DECLARE_METATYPE(Load)

class TstUnreadable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void loadersNameTheFile_data();
    void loadersNameTheFile();
    void velkRefuses_data();
    void velkRefuses();

private:
    // A fresh copy of the shipped base folder whose file is a folder of the same name: no one,
    // root included, can open that as a file (tests may run as root, whom no mode keeps out).
    QString baseWithUnreadable(const QString& file);

    QTemporaryDir m_dir;
    int m_bases = 0;
};

void TstUnreadable::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TstUnreadable::baseWithUnreadable(const QString& file)
{
    const QString base = m_dir.filePath(QString::number(++m_bases)) + u'/';
    if (!TestSupport::copyFolder(QStringLiteral(VELK_SOURCE_DIR "/data"), base))
        return {};
    QDir().mkpath(base + u"Helden"_qs);
    QFile::remove(base + file);
    if (!QDir().mkpath(base + file))
        return {};
    return base;
}

void TstUnreadable::loadersNameTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Load>("load");
    QTest::newRow("holidays") << u"Daten/feiertage.dat"_qs << u"Daten\\feiertage.dat"_qs
                              << Load([](const QString& base) {
                                     return told(readDayList(base, DayList::Holidays));
                                 });
    QTest::newRow("appointments") << u"Daten/termine.dat"_qs << u"Daten\\termine.dat"_qs
                                  << Load([](const QString& base) {
                                         return told(readDayList(base, DayList::Appointments));
                                     });
    QTest::newRow("town events") << u"Daten/stadt.dat"_qs << u"Daten\\stadt.dat"_qs
                                 << Load([](const QString& base) {
                                        return told(readEvents(base, EventFile::Town));
                                    });
    QTest::newRow("wilderness events")
        << u"Daten/wildnis.dat"_qs << u"Daten\\wildnis.dat"_qs
        << Load([](const QString& base) { return told(readEvents(base, EventFile::Wilderness)); });
    QTest::newRow("group") << u"Daten/gruppe.dat"_qs << u"Daten\\gruppe.dat"_qs
                           << Load([](const QString& base) {
                                  QList<theldinfo> heroes;
                                  return readGroup(heroes, base);
                              });
    QTest::newRow("towns of the birthplaces")
        << u"Geodat/städte.dat"_qs << u"Geodat\\städte.dat"_qs
        << Load([](const QString& base) { return told(readBirthplaces(base)); });
    QTest::newRow("hotkeys") << u"tasten.def"_qs << u"tasten.def"_qs
                             << Load([](const QString& base) { return told(readHotkeys(base)); });
    QTest::newRow("settings") << u"VelkSuite.ini"_qs << u"VelkSuite.ini"_qs
                              << Load([](const QString& base) {
                                     return told(readSuiteSettings(base));
                                 });
    QTest::newRow("professions") << u"Daten/berufe.dat"_qs << u"Daten\\berufe.dat"_qs
                                 << Load([](const QString& base) {
                                        tpfade pfade;
                                        pfade.basis = base;
                                        return told(readProfessions(pfade));
                                    });
    QTest::newRow("message routes")
        << u"Daten/komm.nr"_qs << u"komm.nr"_qs << Load([](const QString& base) {
               QList<MessageRoute> routes;
               return loadMessageRoutes(routes, base);
           });
    QTest::newRow("sheet template")
        << u"Vorlagen/Standard.rtf"_qs << u"Standard.rtf"_qs << Load(sheetFromTemplate);
}

void TstUnreadable::loadersNameTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QFETCH(Load, load);
    const QString base = baseWithUnreadable(file);
    QVERIFY(!base.isEmpty());
    const QString said = load(base).messages().join(u'\n');
    QVERIFY2(said.contains(shown) && said.contains(u"nicht gelesen werden"_qs), qPrintable(said));
    // Not one of the old words for it.
    QVERIFY2(!said.contains(u"fehlt"_qs) && !said.contains(u"anderes Programm"_qs),
             qPrintable(said));
}

void TstUnreadable::velkRefuses_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    const QStringList holidays{u"feiertage"_qs, u"1"_qs, u"1"_qs, u"30"_qs};
    QTest::newRow("group") << u"Daten/gruppe.dat"_qs << QStringList{u"gruppe"_qs} << 1;
    QTest::newRow("group import") << u"Daten/gruppe.dat"_qs
                                  << QStringList{u"gruppe"_qs, u"import"_qs,
                                                 QStringLiteral(VELK_SOURCE_DIR
                                                                "/data/Helden/Beispielheld.h42")}
                                  << 1;
    QTest::newRow("check") << u"Daten/gruppe.dat"_qs << QStringList{u"probe"_qs, u"Schleichen"_qs}
                           << 1;
    QTest::newRow("holidays") << u"Daten/feiertage.dat"_qs << holidays << 1;
    QTest::newRow("appointments") << u"Daten/termine.dat"_qs << holidays << 1;
    QTest::newRow("professions") << u"Daten/berufe.dat"_qs
                                 << QStringList{u"erschaffen"_qs, u"--typ"_qs,
                                                u"Heldentypen/Hofmagier.p42"_qs, u"--beruf"_qs,
                                                u"Schreiber"_qs}
                                 << 1;
    // Every command works on the defaults then, and says so.
    QTest::newRow("settings") << u"VelkSuite.ini"_qs << holidays << 0;
}

void TstUnreadable::velkRefuses()
{
    QFETCH(QString, file);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    const QString base = baseWithUnreadable(file);
    QVERIFY(!base.isEmpty());
    for (QString& arg : args) {
        if (arg.startsWith(u"Heldentypen/"_qs))
            arg.prepend(base);
    }
    const VelkRun run = runVelk(QStringList{u"--basis"_qs, base} + args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(QFileInfo(file).fileName() + u"\" kann nicht gelesen werden"_qs),
             qPrintable(run.err));
    QVERIFY(!run.out.contains(u"leer"_qs));
    QVERIFY(QFileInfo(base + file).isDir());
}

QTEST_GUILESS_MAIN(TstUnreadable)
#include "tst_unreadable.moc"
