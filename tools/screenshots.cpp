// Pictures of the programs' windows for the README, drawn offscreen from the real windows on
// the shipped data:
//   cmake --build build/release --target screenshots
//   build/release/tools/screenshots docs/screenshots
#include "group_main.h"
#include "hero_basic.h"
#include "infowindow.h"
#include "locator_main.h"
#include "menu.h"
#include "metrik_main.h"
#include "printit.h"
#include "reise_main.h"
#include "retorte_main.h"
#include "wiegestate.h"
#include "wildnis_main.h"

#include "common/startup.h"
#include "uikit/calendardialog.h"
#include "uikit/dialogs.h"
#include "uikit/files.h"
#include "uikit/helpviewer.h"
#include "uikit/request.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextStream>

namespace {

bool save(QWidget& window, const QString& file)
{
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(file);
    QTextStream(saved ? stdout : stderr) << (saved ? "" : "Nicht geschrieben: ") << file << '\n';
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Dialogs::setTestMode(true); // nobody answers
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Aufruf: screenshots ORDNER\n";
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    QDir().mkpath(folder);
    const QString base = QStringLiteral(VELK_SOURCE_DIR "/data/");
    // The world map is drawn at build time, so it lies in the built base folder only; the
    // programs that read the settings file start there too, so the source tree gets none.
    const QString builtBase = QStringLiteral(VELK_BASE_DIR "/");
    bool ok = true;

    Tmetrik_haupt metrik;
    metrik.selectCategory(Metrik::Category::Waehrungen);
    metrik.findChild<QListWidget*>(QStringLiteral("von"))->setCurrentRow(11);
    metrik.findChild<QListWidget*>(QStringLiteral("nach"))->setCurrentRow(15);
    metrik.findChild<QLineEdit*>(QStringLiteral("ZapEdit1"))->setText(QStringLiteral("2,5"));
    ok = save(metrik, folder + QStringLiteral("metrik.png")) && ok;

    HelpViewer help(base, QStringLiteral("Metrik"));
    help.showPage(helpPageFor(&metrik));
    ok = save(help, folder + QStringLiteral("metrik-hilfe.png")) && ok;

    SuiteStart retorteStart;
    Tretorte_haupt retorte(base, retorteStart);
    retorte.show();
    retorte.findChild<QPushButton*>(QStringLiteral("losBibliothek"))->click();
    ok = save(retorte, folder + QStringLiteral("retorte.png")) && ok;

    SuiteStart gruppeStart;
    Tgruppe_haupt gruppe(base, gruppeStart);
    ok = save(gruppe, folder + QStringLiteral("gruppe.png")) && ok;

    // Three heroes search the mixed forest for six hours, in meadow, forest and caves.
    SuiteStart start;
    start.settings.travelLandscape = 4;
    Twildnis_haupt wildnis(base, start);
    auto* heroes = wildnis.findChild<QListWidget*>(QStringLiteral("heldenListe"));
    for (int i = 0; i < 3; ++i)
        heroes->item(i)->setCheckState(Qt::Checked);
    for (const char* box : {"gelaende_wiese", "gelaende_wald", "gelaende_hoehlen"})
        wildnis.findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
    wildnis.findChild<QSpinBox*>(QStringLiteral("stundenFeld"))->setValue(6);
    wildnis.random().seedRandom(17);
    wildnis.findChild<QPushButton*>(QStringLiteral("kraeuterSuchen"))->click();
    ok = save(wildnis, folder + QStringLiteral("wildnis-kraeuter.png")) && ok;
    wildnis.findChild<QTabWidget*>(QStringLiteral("seiten"))->setCurrentIndex(1);
    wildnis.findChild<QPushButton*>(QStringLiteral("jagdSuchen"))->click();
    ok = save(wildnis, folder + QStringLiteral("wildnis-jagd.png")) && ok;

    // A day in the forest with holidays and an encounter, the moon waning.
    SuiteStart day;
    day.settings.date = {2, 13, -30};
    day.settings.travelLandscape = 4;
    Treise_haupt reise(base, day);
    ok = save(reise, folder + QStringLiteral("reise.png")) && ok;

    // Wiege's main menu, and the sample hero on the basic data page.
    SuiteStart heroStart = startSuite(builtBase, SettingsScope::HeroGenerator);
    heroStart.settings.print.firstStart = false;
    Tmenu wiege(builtBase, heroStart, {});
    ok = save(wiege, folder + QStringLiteral("wiege.png")) && ok;
    HeroFile::open(wiege.state(), builtBase + u"Helden/Beispielheld.h42"_qs, &wiege);
    wiege.basicPage().showPage();
    ok = save(wiege.basicPage(), folder + QStringLiteral("wiege-grunddaten.png")) && ok;
    // Wiege's other windows: printing, calendar, message dialog, file chooser, information.
    Tprintit print(wiege.state());
    print.setTitel(wiege.state().document.hero().name);
    print.refresh();
    ok = save(print, folder + QStringLiteral("wiege-drucken.png")) && ok;
    Tkalender calendar;
    calendar.prepare(heroStart.settings.date);
    ok = save(calendar, folder + QStringLiteral("wiege-kalender.png")) && ok;
    Trequest request;
    request.prepare(HeroFile::kSaveQuestion, MessageService::Buttons::YesNoCancel);
    ok = save(request, folder + QStringLiteral("wiege-meldung.png")) && ok;
    Tfiles files;
    files.prepare({QStringLiteral("Helden wählen"), QStringLiteral("Helden *.h42"),
                   Dialogs::FileChoice::Open, builtBase + u"Helden"_qs});
    ok = save(files, folder + QStringLiteral("wiege-dateiwahl.png")) && ok;
    Tinfo info;
    ok = save(info, folder + QStringLiteral("wiege-info.png")) && ok;

    // Locator on the base folder of the build, which holds the rendered map: the river Garwe
    // chosen, its region outlined.
    SuiteStart world = startSuite(builtBase);
    Tlocator_haupt locator(builtBase, world);
    locator.show();
    locator.findChild<QCheckBox*>(QStringLiteral("flussBox"))->setChecked(true);
    locator.findChild<QLineEdit*>(QStringLiteral("filterEdit"))->setText(QStringLiteral("Garwe"));
    auto* hits = locator.findChild<QListWidget*>(QStringLiteral("trefferListe"));
    hits->setCurrentItem(hits->findItems(QStringLiteral("Garwe [F]"), Qt::MatchExactly).value(0));
    ok = save(locator, folder + QStringLiteral("locator.png")) && ok;
    // The town Garwen chosen: its notes show the source information.
    locator.findChild<QCheckBox*>(QStringLiteral("flussBox"))->setChecked(false);
    locator.findChild<QCheckBox*>(QStringLiteral("stadtBox"))->setChecked(true);
    locator.findChild<QLineEdit*>(QStringLiteral("filterEdit"))->setText(QStringLiteral("Garwen"));
    hits->setCurrentItem(hits->findItems(QStringLiteral("Garwen [S]"), Qt::MatchExactly).value(0));
    ok = save(locator, folder + QStringLiteral("locator-stadt.png")) && ok;
    return ok ? 0 : 1;
}
