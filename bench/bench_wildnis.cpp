// Start-up of Wildnis against a bare Qt window, and the times a user waits on its actions at 24
// hours with every terrain and every hero ticked: on the shipped data, and on herb and encounter
// files ten times that size (each landscape capped where the formats end) with a full group.
// Run: build/release/bench/bench_wildnis   (it starts itself offscreen for each start-up)
#include "wildnis_main.h"

#include "benchsupport.h"

#include "common/messageroutes.h"
#include "common/textfile.h"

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

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");

// One process that reads the shipped data, shows its window and ends.
int showOnce(bool wildnis)
{
    SuiteStart start = startSuite(kData);
    std::unique_ptr<QWidget> window;
    if (wildnis)
        window = std::make_unique<Twildnis_haupt>(kData, start);
    else
        window = std::make_unique<QWidget>();
    window->show();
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
            TextFile::writeLines(path + name, multiplied(kData + name, times));
        QList<theldinfo> group = readGroup(kData).heroes;
        for (qsizetype i = group.size(); times > 1 && i < kGroupCapacity; ++i) {
            theldinfo hero = group[i % 4];
            hero.name += QStringLiteral(" %1").arg(i);
            group << hero;
        }
        writeGroup(path, group);
    }
};

QString line(const QString& what, double micros, int limit)
{
    return QStringLiteral("  %1: %2 µs (Grenze %3 µs)\n")
        .arg(what)
        .arg(micros, 0, 'f', 0)
        .arg(limit);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2) {
        QApplication app(argc, argv);
        return showOnce(qstrcmp(argv[1], "wildnis") == 0);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const double bare = startupMicros(QStringLiteral("bare"));
    const double wildnis = startupMicros(QStringLiteral("wildnis"));
    out << "Erstes Fenster: Wildnis " << qRound(wildnis / 1000) << " ms, leeres Qt-Fenster "
        << qRound(bare / 1000) << " ms, Verhältnis "
        << QString::number(wildnis / std::max(bare, 1.0), 'f', 2) << " (Grenze 1,20)\n";

    for (const int times : {1, 10}) {
        const int limit = times == 1 ? 4000 : 16000;
        Base base(times);
        SuiteStart start = startSuite(base.path);
        start.settings.travelLandscape = 4;
        Twildnis_haupt window(base.path, start);
        window.show();
        QApplication::processEvents();
        auto* heroes = window.findChild<QListWidget*>(QStringLiteral("heldenListe"));
        for (int i = 0; i < heroes->count(); ++i)
            heroes->item(i)->setCheckState(Qt::Checked);
        const auto boxes = window.findChildren<QCheckBox*>();
        for (QCheckBox* box : boxes)
            box->setChecked(true);
        window.findChild<QSpinBox*>(QStringLiteral("stundenFeld"))->setValue(24);
        QApplication::processEvents();
        auto* herbButton = window.findChild<QAbstractButton*>(QStringLiteral("kraeuterSuchen"));
        auto* huntButton = window.findChild<QAbstractButton*>(QStringLiteral("jagdSuchen"));
        QCheckBox* cave = window.findChild<QCheckBox*>(QStringLiteral("gelaende_hoehlen"));

        const double herbs = medianMicros(101, [&] {
            herbButton->click();
            QApplication::processEvents();
        });
        const double hunt = medianMicros(101, [&] {
            huntButton->click();
            QApplication::processEvents();
        });
        const double box = medianMicros(101, [&] {
            cave->toggle();
            QApplication::processEvents();
        });
        int code = 0;
        const double region = medianMicros(101, [&] {
            code = (code + 7) % 27;
            window.receiveMessage(WM_SUITE_REGION, code, 256 * 'G' + 'A');
            QApplication::processEvents();
        });
        const double group = medianMicros(51, [&] {
            window.receiveMessage(WM_SUITE_GROUP, 0, 0);
            QApplication::processEvents();
        });
        out << (times == 1 ? "Mitgelieferte Daten" : "Zehnfache Daten") << ", 24 Stunden, "
            << heroes->count() << " Helden:\n"
            << line(u"Suche starten (Kräuter, alle Gelände)"_qs, herbs, limit)
            << line(u"Suche starten (Jagd)"_qs, hunt, limit)
            << line(u"Geländekästchen"_qs, box, limit)
            << line(u"Nachricht Reisegebiet (beide Suchen)"_qs, region, limit)
            << line(u"Nachricht Gruppe (Gruppe lesen, beide Suchen)"_qs, group, limit);
    }
    return 0;
}
