// "velk gruppe" and "velk probe" as a black box on the shipped group and on temporary ones.
#include "gruppe/group.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::runVelk;
using TestSupport::VelkRun;

namespace {

// The group file's heroes; a note of a cut file is the test's own concern.
QList<theldinfo> groupIn(const QString& base)
{
    // readGroup's result is discarded, so callers see only the list it filled. Problems with the
    // group file are checked through velk's own output instead.
    QList<theldinfo> heroes;
    static_cast<void>(readGroup(heroes, base));
    return heroes;
}

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data");
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/");
// Used as a base where velk finds no group: probe reports an empty group, and import of a bad hero
// file fails there.
const QString kNoBase = kFixtures + u"gruppe/no-such-base"_qs;
const QString kHero = kData + u"/Helden/Beispielheld.h42"_qs;

// Prepends "--basis" with the shipped data folder, so these runs read the shipped group.
QStringList onData(const QStringList& args)
{
    return QStringList{u"--basis"_qs, kData} + args;
}

} // namespace

class TstVelkGruppe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheGroup();
    void probesRepeatWithSeed();
    void badInput_data();
    void badInput();
    void importAppendsReplacesOrRefuses();
    void namesCannotSteerTheTerminal();
};

// In text form, each hero starts with "Name:" and heroes are separated by a blank line. The JSON
// form has a "heroes" array of four, and each hero has kCheckTalentCount talents.
void TstVelkGruppe::showsTheGroup()
{
    const VelkRun text = runVelk(onData({u"gruppe"_qs}));
    QCOMPARE(text.status, 0);
    QVERIFY2(text.out.startsWith(u"Name: Alwene Birkenhain\n"
                                 "Eigenschaften: MU 11, KL 13, IN 14, CH 12, FF 12, GE 11, KK 10\n"
                                 "Talente:\n"
                                 "  Feilschen (MU/KL/CH): 2\n"_qs),
             qPrintable(text.out.left(300)));
    QVERIFY(text.out.contains(u"\n\nName: Marbo Flinkfuß\n"_qs));

    const VelkRun json = runVelk(onData({u"gruppe"_qs, u"--json"_qs}));
    QCOMPARE(json.status, 0);
    const QJsonArray heroes = QJsonDocument::fromJson(json.out.toUtf8())[u"heroes"_qs].toArray();
    QCOMPARE(heroes.size(), 4);
    const QJsonObject last = heroes[3].toObject();
    QCOMPARE(last[u"name"_qs].toString(), u"Marbo Flinkfuß"_qs);
    QCOMPARE(last[u"attributes"_qs][u"KL"_qs].toInt(), 14);
    const QJsonArray talents = last[u"talents"_qs].toArray();
    QCOMPARE(talents.size(), kCheckTalentCount);
    // Index 13 of the JSON talents is Pflanzenkunde. probesRepeatWithSeed names the same talent
    // with the number "13".
    QCOMPARE(talents[13][u"text"_qs].toString(), u"Pflanzenkunde (KL/IN/FF)"_qs);
    QCOMPARE(talents[13][u"value"_qs].toInt(), 6);
}

void TstVelkGruppe::probesRepeatWithSeed()
{
    // --seed comes before the command, so each run with this prefix draws the same rolls.
    const QStringList seed{u"--seed"_qs, u"9"_qs, u"probe"_qs};
    const VelkRun group = runVelk(onData(seed + QStringList{u"13"_qs}));
    QCOMPARE(group.status, 0);
    const QStringList lines = group.out.split(u'\n');
    // Four heroes with a name line and a result line each give 8 lines. Splitting the trailing
    // newline adds one empty string, making 9.
    QCOMPARE(lines.size(), 4 * 2 + 1);
    QCOMPARE(lines[0], u"Alwene Birkenhain: "_qs);
    QCOMPARE(lines[6], u"Marbo Flinkfuß: "_qs);
    // The result lines sit at indices 1, 3, 5 and 7. Each must name one of the four outcomes.
    for (int i = 1; i < 8; i += 2)
        QVERIFY2(lines[i].contains(u"gelungen"_qs) || lines[i].contains(u"mißlungen"_qs) ||
                     lines[i].contains(u"Einser"_qs) || lines[i].contains(u"Zwanziger"_qs),
                 qPrintable(lines[i]));
    // Index, text and name name the same talent; the same seed gives the same rolls.
    for (const QString& talent : {u"Pflanzenkunde (KL/IN/FF)"_qs, u"pflanzenkunde"_qs})
        QCOMPARE(runVelk(onData(seed + QStringList{talent})).out, group.out);

    // --held limits the check to one hero, and --erschwernis passes a negative modifier.
    const VelkRun one =
        runVelk(onData(seed + QStringList{u"Betören"_qs, u"--held"_qs, u"Issa Tannfeld"_qs,
                                          u"--erschwernis"_qs, u"-3"_qs}));
    QCOMPARE(one.status, 0);
    // The output is one name line and one result line, each ending in a newline.
    QCOMPARE(one.out.count(u'\n'), 2);
    QVERIFY(one.out.startsWith(u"Issa Tannfeld: \n"_qs));
}

void TstVelkGruppe::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("talent 20") << onData({u"probe"_qs, u"20"_qs}) << 2
                               << u"\"20\" gibt es nicht"_qs;
    QTest::newRow("talent not in the list")
        << onData({u"probe"_qs, u"Kochen"_qs}) << 2 << u"\"Kochen\" gibt es nicht"_qs;
    QTest::newRow("unknown hero") << onData({u"probe"_qs, u"1"_qs, u"--held"_qs, u"Alrik"_qs}) << 2
                                  << u"namens \"Alrik\" gibt es in der Gruppe nicht"_qs;
    // 99999999999 is larger than the 32-bit maximum of 2147483647. It is refused as not a whole
    // number rather than wrapped around.
    QTest::newRow("modifier beyond 32 bits")
        << onData({u"probe"_qs, u"1"_qs, u"--erschwernis"_qs, u"99999999999"_qs}) << 2
        << u"keine ganze Zahl"_qs;
    QTest::newRow("no talent") << onData({u"probe"_qs}) << 2 << u"Aufruf: velk probe"_qs;
    // An empty group gives status 1, unlike the argument errors above, which give 2.
    QTest::newRow("empty group") << QStringList{u"--basis"_qs, kNoBase, u"probe"_qs, u"1"_qs} << 1
                                 << u"Die Gruppe ist leer"_qs;
    QTest::newRow("hero file that cannot be read")
        << QStringList{u"--basis"_qs, kNoBase, u"gruppe"_qs, u"import"_qs,
                       kFixtures + u"hero/malformed-weapon/held.h42"_qs}
        << 1 << u"held.h42: Zeile"_qs;
}

// On every failure the message goes to stderr, and stdout must stay empty.
void TstVelkGruppe::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const VelkRun r = runVelk(args);
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.out, QString());
}

// The name carries an ESC colour sequence, an ESC title sequence with BEL, and DEL. velk must
// print each such character as a \x escape.
void TstVelkGruppe::namesCannotSteerTheTerminal()
{
    // ESC, BEL and DEL, as a hostile group file may hold them.
    QTemporaryDir dir;
    // The Daten folder is created before writeGroup is given the temporary directory as its base.
    QVERIFY(QDir(dir.path()).mkdir(u"Daten"_qs));
    const QString name = u"\u001b[31mRot\u001b]0;Titel\u0007\u007f2J Jörg"_qs;
    QVERIFY(writeGroup(dir.path(), {theldinfo{name, {}, {}, false}}));
    const VelkRun r = runVelk({u"--basis"_qs, dir.path(), u"gruppe"_qs});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains(u"\\x1b[31mRot\\x1b]0;Titel\\x07\\x7f2J Jörg"_qs),
             qPrintable(r.out));
    // Every printed character must be a newline, a tab, or at least a space. It must also not be
    // DEL or in the C1 range 0x80–0x9f.
    for (const QChar c : r.out)
        QVERIFY2(c == u'\n' || c == u'\t' || (c >= u' ' && c != u'\u007f' &&
                                                 (c < u'\u0080' || c > u'\u009f')),
                 qPrintable(QString::number(c.unicode(), 16)));
}

// Import runs against a temporary base. The first import adds the hero. A second import of the
// same hero is refused with a hint to overwrite, and the file keeps its bytes. With
// --ueberschreiben, the hero is replaced and moved to the end. A full group, or a file holding
// more heroes than fit, gives status 1 and leaves the file untouched.
void TstVelkGruppe::importAppendsReplacesOrRefuses()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Daten"_qs));
    const QString file = groupFilePath(dir.path());
    // The lambda captures dir by reference and adds the base and "gruppe import" to each call.
    const auto velk = [&](QStringList args) {
        return runVelk(QStringList{u"--basis"_qs, dir.path(), u"gruppe"_qs, u"import"_qs} + args);
    };

    VelkRun r = velk({kHero});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"Aufgenommen: Rondrik Eisenfaust (1 von 11 Helden)\n"_qs);
    QCOMPARE(groupIn(dir.path()).size(), 1);
    const QByteArray one = readBytes(file);

    r = velk({kHero});
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.contains(u"--ueberschreiben"_qs));
    QCOMPARE(readBytes(file), one);

    // The replaced hero leaves its place; the new one comes last.
    QList<theldinfo> heroes = groupIn(dir.path());
    // Alrik is added after the imported hero, so the order before replacing is Rondrik, then
    // Alrik.
    heroes << theldinfo{u"Alrik"_qs, {}, {}, false};
    QVERIFY(writeGroup(dir.path(), heroes));
    r = velk({kHero, u"--ueberschreiben"_qs});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"Ersetzt: Rondrik Eisenfaust (2 von 11 Helden)\n"_qs);
    heroes = groupIn(dir.path());
    QCOMPARE(heroes.size(), 2);
    // The replaced Rondrik now comes after Alrik.
    QCOMPARE(heroes[0].name, u"Alrik"_qs);

    // A full group takes no twelfth hero; a cut group file is never rewritten.
    heroes.clear();
    for (int i = 1; i <= kGroupCapacity; ++i)
        heroes << theldinfo{QStringLiteral("Held %1").arg(i), {}, {}, false};
    // The first group holds exactly kGroupCapacity heroes and the second twice as many. Both are
    // written directly with writeGroup, bypassing velk's import.
    for (const QList<theldinfo>& group : {heroes, heroes + heroes}) {
        QVERIFY(writeGroup(dir.path(), group));
        const QByteArray before = readBytes(file);
        r = velk({kHero});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(group.size() > kGroupCapacity ? u"nicht überschrieben"_qs
                                                              : u"Die Gruppe ist voll"_qs),
                 qPrintable(r.err));
        QCOMPARE(readBytes(file), before);
    }
}

QTEST_GUILESS_MAIN(TstVelkGruppe)
#include "tst_velk_gruppe.moc"
