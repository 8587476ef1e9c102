// Start-up of Wildnis against a Qt window with one line of text, and the times a user waits on its
// actions at 24 hours with every terrain and every hero ticked: on the shipped data, and on herb
// and encounter files ten times that size (each landscape capped where the formats end) with a full
// group. Run: build/release/bench/bench_wildnis   (start-up as in windowstart.h)
#include "wildnis_main.h"

#include "benchsupport.h"
#include "windowstart.h"

#include "common/messageroutes.h"
#include "common/textfile.h"
#include "uikit/suitefollower.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The group file's heroes; a note of a cut file is the test's own concern.
QList<theldinfo> groupIn(const QString& base)
{
    QList<theldinfo> heroes;
    static_cast<void>(readGroup(heroes, base));
    return heroes;
}

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");

// Offscreen child: reads the shipped data, shows its window and ends.
int showOnce()
{
    SuiteStart start = startSuite(kData);
    Twildnis_haupt window(kData, start);
    window.show();
    QApplication::processEvents();
    return 0;
}

// Every line of the file `times` times.
QStringList multiplied(const QString& path, int times)
{
    const QStringList lines = TextFile::readLines(path).value_or(QStringList());
    QStringList out;
    for (int round = 0; round < times; ++round)
        out << lines;
    return out;
}

// A base folder with the shipped world and komm.nr, and herbs, encounters and group `times`
// times the shipped size.
struct Base {
    QTemporaryDir dir;
    QString path = dir.path() + u'/';
    explicit Base(int times)
    {
        for (const QString& folder : {u"Daten"_qs, u"Geodat"_qs}) {
            QDir().mkpath(path + folder);
            for (const QString& name : QDir(kData + folder).entryList(QDir::Files))
                QFile::copy(kData + folder + u'/' + name, path + folder + u'/' + name);
        }
        for (const QString& name : {u"Daten/kraut.dat"_qs, u"Daten/begegnungen.dat"_qs})
            if (!TextFile::writeLines(path + name, multiplied(kData + name, times)).ok())
                qFatal("cannot write the bench data");
        QList<theldinfo> group = groupIn(kData);
        for (qsizetype i = group.size(); times > 1 && i < kGroupCapacity; ++i) {
            theldinfo hero = group[i % 4];
            hero.name += QStringLiteral(" %1").arg(i);
            group << hero;
        }
        if (!writeGroup(path, group).ok())
            qFatal("cannot write the bench data");
    }
};

// What the user waits for inside the running window. False when a limit was missed.
bool reactions(QTextStream& out)
{
    bool ok = true;
    for (const int times : {1, 10}) {
        const double limit = times == 1 ? 4000 : 16000;
        Base base(times);
        SuiteStart start = startSuite(base.path);
        start.settings.travelLandscape = 4;
        Twildnis_haupt window(base.path, start);
        window.show();
        QApplication::processEvents();
        auto* heroes = window.findChild<QListWidget*>(QStringLiteral("heldenListe"));
        for (int i = 0; i < heroes->count(); ++i)
            heroes->item(i)->setCheckState(Qt::Checked);
        for (QCheckBox* box : window.findChildren<QCheckBox*>())
            box->setChecked(true);
        window.findChild<QSpinBox*>(QStringLiteral("stundenFeld"))->setValue(24);
        QApplication::processEvents();
        auto* herbButton = window.findChild<QAbstractButton*>(QStringLiteral("kraeuterSuchen"));
        auto* huntButton = window.findChild<QAbstractButton*>(QStringLiteral("jagdSuchen"));
        auto* cave = window.findChild<QCheckBox*>(QStringLiteral("gelaende_hoehlen"));

        out << (times == 1 ? "Mitgelieferte Daten" : "Zehnfache Daten") << ", 24 Stunden, "
            << heroes->count() << " Helden, alle Gelände:\n";
        const auto report = [&](const QString& label, const std::function<void()>& work) {
            ok &= reportTimes(out, u"  "_qs + label + u':',
                              measureRuns(101,
                                          [&] {
                                              work();
                                              QApplication::processEvents();
                                          }),
                              limit);
        };
        report(u"Suche starten (Kräuter)"_qs, [&] { herbButton->click(); });
        report(u"Suche starten (Jagd)"_qs, [&] { huntButton->click(); });
        report(u"Geländekästchen"_qs, [&] { cave->toggle(); });
        int code = 0;
        SuiteFollower& follower = *window.findChild<SuiteFollower*>();
        report(u"Nachricht Reisegebiet (beide Suchen)"_qs, [&] {
            code = (code + 7) % 27;
            follower.receive(WM_SUITE_REGION, code, 256 * 'G' + 'A');
        });
        report(u"Nachricht Gruppe (Gruppe lesen, beide Suchen)"_qs,
               [&] { follower.receive(WM_SUITE_GROUP, 0, 0); });
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    return windowBenchMain(argc, argv, QStringLiteral("Wildnis"), showOnce, reactions);
}
