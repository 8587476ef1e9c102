// Start-up of Gruppe against a Qt window with one line of text, and the times a user waits on its
// actions, on the shipped group and on a full group of eleven heroes. Run:
// build/release/bench/bench_gruppe   (start-up as in windowstart.h)
#include "group_main.h"

#include "benchsupport.h"
#include "windowstart.h"

#include "uikit/dialogs.h"
#include "uikit/messageservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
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

// Offscreen child: reads the shipped group, shows its window and ends.
int showOnce()
{
    SuiteStart start;
    Tgruppe_haupt window(kData, start);
    window.show();
    QApplication::processEvents();
    return 0;
}

// A base folder with the shipped group, filled up with copies to the given size.
struct Base {
    QTemporaryDir dir;
    QString path = dir.path() + u'/';
    explicit Base(int heroes)
    {
        QDir().mkpath(path + u"Daten"_qs);
        QList<theldinfo> group = groupIn(kData);
        for (int i = int(group.size()); i < heroes; ++i) {
            theldinfo hero = group[i % 4];
            hero.name += QStringLiteral(" %1").arg(i);
            group << hero;
        }
        if (!writeGroup(path, group).ok())
            qFatal("cannot write the bench data");
    }
};

// One timed line; ok turns false when the time misses its limit.
QString line(const QString& what, double micros, int limit, bool& ok)
{
    ok = ok && micros <= limit;
    return QStringLiteral("%1: %2 µs (Grenze %3 µs)%4\n")
        .arg(what)
        .arg(micros, 0, 'f', 0)
        .arg(limit)
        .arg(micros <= limit ? QString() : QStringLiteral("  ZU LANGSAM"));
}

// What the user waits for inside the running window.
bool reactions(QTextStream& out)
{
    bool ok = true;
    for (const int heroes : {4, kGroupCapacity}) {
        const int limit = heroes == 4 ? 4000 : 16000;
        Base base(heroes);
        SuiteStart start;
        Tgruppe_haupt window(base.path, start);
        window.show();
        QApplication::processEvents();
        auto* selector = window.findChild<QComboBox*>(QStringLiteral("heldBox"));
        auto* groupCheck = window.findChild<QAbstractButton*>(QStringLiteral("gruppeProbeButton"));
        int entry = 0;
        const double select = medianMicros(101, [&] {
            selector->setCurrentIndex(++entry % selector->count());
            QApplication::processEvents();
        });
        const double check = medianMicros(101, [&] {
            groupCheck->click();
            QApplication::processEvents();
        });
        const double save = medianMicros(31, [&] {
            window.saveGroup();
            QApplication::processEvents();
        });
        // Most of a save is the disk's: QSaveFile syncs the file before it replaces the old.
        const double write = medianMicros(
            31, [&] { static_cast<void>(writeGroup(base.path, window.group().heroes())); });
        out << "Gruppe mit " << heroes << " Helden:\n"
            << "  " << line(u"Helden wählen"_qs, select, limit, ok) << "  "
            << line(u"ganze Gruppe würfeln"_qs, check, limit, ok) << "  "
            << line(u"Speichern"_qs, save, limit, ok)
            << "    davon die Datei schreiben: " << qRound(write) << " µs\n";
        if (heroes == kGroupCapacity)
            continue;
        // A hero is imported and deleted again, so the group keeps its size.
        const double import = medianMicros(31, [&] {
            Dialogs::setNextFile(kData + u"Helden/Beispielheld.h42"_qs);
            window.importHero();
            MessageService::setNextAnswer(MessageService::Answer::Yes);
            window.deleteHero();
            QApplication::processEvents();
        });
        out << "  " << line(u"Importieren und wieder löschen"_qs, import, limit, ok);
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    return windowBenchMain(argc, argv, QStringLiteral("Gruppe"), showOnce, reactions);
}
