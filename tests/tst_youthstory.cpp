// The youth story: its sections from scripted rolls, distinct events, its file name and file.
#include "testsupport.h"

#include "common/paths.h"
#include "hero/youthstory.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TstYouthStory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void story_data();
    void story();
    void eventsOfASectionAreDistinct();
    void fileName_data();
    void fileName();
    void writing();
};

// Scripted draws are die results minus one.
void TstYouthStory::story_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("three childhood events, one drawn twice; two youth events")
        << u"Alrik, der Kühne"_qs << true
        << QList<int>{7, 17, 2, 2, 0, 10, 2, 8, 4, 5, 1, 3, 1, 0, 6, 8, 5}
        << QStringList{
               u"Die ersten Jahre von Alrik, der Kühne"_qs,
               QString(),
               u"Geboren wurde er am 3. Rondra 12 Hal"_qs,
               u"Dabei hatte er eine Locke am Hinterkopf - angeblich ein Zeichen der Götter!"_qs,
               QString(),
               u"Die Kindheit:"_qs,
               u"Der Vater behauptet, daß Alrik nicht von ihm sei."_qs,
               u"In der Nähe der Wohnstätte findet er einen Beutel mit 12 Dukaten!"_qs,
               u"Ein alter Recke erzählt viel von seinen Heldentaten. Davon ist Alrik"_qs,
               u"sehr beeindruckt und möchte ihm nacheifern."_qs,
               u"Später findet er einen adeligen Freund. Die Freundschaft hält 4 Jahre."_qs,
               QString(),
               u"Die Jugend:"_qs,
               u"Alrik durchlebt eine Phase der Frömmigkeit und sucht die Nähe eines "
               "Firun-Geweihten."_qs,
               u"Alrik soll verheiratet werden, ist aber mit dem Partner nicht einverstanden, "
               "worauf er"_qs,
               u"wegläuft und von Pflegeeltern aufgenommen wird."_qs};
    QTest::newRow("no omen, one event each, a name without a blank")
        << u"Linje"_qs << false << QList<int>{11, 0, 0, 9, 4, 0, 6, 4}
        << QStringList{u"Die ersten Jahre von Linje"_qs,
                       QString(),
                       u"Geboren wurde sie am 3. Rondra 12 Hal"_qs,
                       QString(),
                       u"Die Kindheit:"_qs,
                       u"Linje wird ausgesetzt und wächst bei Pflegeeltern auf."_qs,
                       u"Die Eltern können ihre Kinder nicht mehr ernähren und geben Linje"_qs,
                       u"an Pflegeeltern ab, wo sie als billige Arbeitskraft mißbraucht wird!"_qs,
                       QString(),
                       u"Die Jugend:"_qs,
                       u"Die Eltern können ihre Kinder nicht mehr ernähren. Linje"_qs,
                       u"beginnt ein frühes Abenteurerleben."_qs};
    QTest::newRow("sub-rolls of the childhood and youth tables")
        << u"Ida Wendel"_qs << false << QList<int>{19, 19, 1, 10, 4, 0, 16, 1, 1, 2, 2, 9, 2}
        << QStringList{u"Die ersten Jahre von Ida Wendel"_qs,
                       QString(),
                       u"Geboren wurde sie am 3. Rondra 12 Hal"_qs,
                       u"Auf die Geburt folgte ein Erdbeben!"_qs,
                       QString(),
                       u"Die Kindheit:"_qs,
                       u"Ida gilt als schwächlich und wird in der Wildnis ausgesetzt, gefunden und "
                       "von Pflegeeltern aufgezogen."_qs,
                       u"Ida läuft von zu Hause fort, kehrt aber nach 4 Tagen zurück."_qs,
                       u"Ein Krieg oder Aufstand zieht über das Land. Dabei wird der Vater "
                       "getötet."_qs,
                       QString(),
                       u"Die Jugend:"_qs,
                       u"Ida verliebt sich, aber der Partner zieht fort."_qs,
                       u"Die Familie kommt bei einem Überfall von Räubern ums Leben!"_qs};
}

void TstYouthStory::story()
{
    QFETCH(QString, name);
    QFETCH(bool, male);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, lines);
    ScriptedRandom rng(draws, -1);
    QCOMPARE(youthStoryLines(name, male, u"3. Rondra 12 Hal"_qs, rng), lines);
    QCOMPARE(rng.drawsUsed(), draws.size()); // rolled in the order the text is written
}

void TstYouthStory::eventsOfASectionAreDistinct()
{
    // Three events each from a source that shows the same number again and again.
    ScriptedRandom rng({0, 0, 2}, 5);
    const QStringList lines = youthStoryLines(u"Bo"_qs, true, u"1. Praios 1 Hal"_qs, rng);
    const qsizetype youth = lines.indexOf(u"Die Jugend:"_qs);
    const QStringList childhood = lines.mid(7, youth - 8);
    QCOMPARE(childhood,
             (QStringList{u"Ein freundlicher Nachbar lehrt Bo etwas Musizieren."_qs,
                          u"Später wird er Zeuge eines zwölfgöttlichen Wunders!"_qs,
                          u"Bo findet einen Gönner. Er verwöhnt Bo und gibt vielleicht"_qs,
                          u"einen Teil seines Erfahrungsschatzes als Kriegerveteran weiter."_qs}));
    QCOMPARE(lines.size() - youth - 1, 3);
    QCOMPARE(QSet<QString>(lines.begin() + youth + 1, lines.end()).size(), 3);
}

void TstYouthStory::fileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("file");
    QTest::newRow("male") << u"Alrik"_qs << true << u"Jugend des Alrik.txt"_qs;
    QTest::newRow("female") << u"Linje"_qs << false << u"Jugend der Linje.txt"_qs;
    QTest::newRow("title, slash, quotes")
        << u"Dr. Alrik/Bo \"Bär\""_qs << true << u"Jugend des Dr_ Alrik_Bo 'Bär'.txt"_qs;
}

void TstYouthStory::fileName()
{
    QFETCH(QString, name);
    QFETCH(bool, male);
    QFETCH(QString, file);
    tpfade pfade;
    pfade.basis = u"/basis/"_qs;
    QCOMPARE(youthStoryFile(pfade, name, male), u"/basis/Helden/"_qs + file);
}

void TstYouthStory::writing()
{
    QTemporaryDir dir;
    tpfade pfade;
    pfade.basis = dir.path() + u'/';
    RandomSource rng(4);
    // Without the heroes folder the story cannot be written, and the caller learns it.
    QVERIFY(!writeYouthStory(pfade, u"Alrik"_qs, true, u"1. Praios 1 Hal"_qs, rng));
    QVERIFY(QDir(dir.path()).mkdir(u"Helden"_qs));
    QVERIFY(!writeYouthStory(pfade, QString(), true, u"1. Praios 1 Hal"_qs, rng));
    QCOMPARE(QDir(dir.path() + u"/Helden"_qs).entryList(QDir::Files), QStringList());

    QVERIFY(writeYouthStory(pfade, u"Jörn"_qs, true, u"1. Praios 1 Hal"_qs, rng));
    const QByteArray bytes =
        TestSupport::readBytes(dir.path() + u"/Helden/Jugend des J\u00f6rn.txt"_qs);
    QVERIFY(bytes.startsWith("Die ersten Jahre von J\xf6rn\r\n\r\nGeboren wurde er am 1. Praios"));
    QVERIFY(bytes.endsWith("\r\n"));
}

QTEST_GUILESS_MAIN(TstYouthStory)
#include "tst_youthstory.moc"
