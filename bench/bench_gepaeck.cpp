// The actions of Wiege's equipment page on the shipped data, from the user's input to the
// refreshed page: each weapon category, adding and removing weapons, armour and items, an item
// category, emptying a list by its context menu, with the sample hero fully equipped where a
// list is full. Limit: 4 ms each (99th percentile).
//   cmake --build build/release --target bench_gepaeck && build/release/bench/bench_gepaeck
#include "h_weapon.h"
#include "menu.h"

#include "../tests/testfiles.h"
#include "benchsupport.h"
#include "common/textfile.h"
#include "hero/equipment.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

namespace {

constexpr double kLimitMicros = 4000;
constexpr int kRuns = 101;

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    for (const char* folder : {"Daten", "Helden", "Heldentypen", "Namen", "Vorlagen"})
        TestSupport::copyFolder(QStringLiteral(VELK_SOURCE_DIR "/data/") +
                                    QString::fromLatin1(folder),
                                base + QString::fromLatin1(folder));
    if (!TextFile::writeLines(base + u"VelkSuite.ini"_qs, {u"[Erster]"_qs, u"Start=0"_qs}).ok())
        qFatal("cannot write the bench data");
    SuiteStart start = startSuite(base, SettingsScope::HeroGenerator);
    Tmenu menu(base, start, {});
    WiegeState& state = menu.state();
    state.completeStart();
    HeroFile::open(state, base + u"Helden/Beispielheld.h42"_qs, &menu);
    auto& page = static_cast<Th_waffen&>(*menu.sheetPage(TSheetPage::Page::Luggage));
    page.showPage();
    QApplication::processEvents();

    auto* weapons = page.findChild<QTreeWidget*>(u"verfuegbareWaffen"_qs);
    auto* armours = page.findChild<QTreeWidget*>(u"verfuegbareRuestungen"_qs);
    auto* items = page.findChild<QListWidget*>(u"gegenstaende"_qs);
    auto* itemCategory = page.findChild<QComboBox*>(u"gegenstandKategorie"_qs);
    auto* chosenWeapons = page.findChild<QListWidget*>(u"gewaehlteWaffen"_qs);
    auto* chosenArmours = page.findChild<QListWidget*>(u"gewaehlteRuestungen"_qs);
    auto* chosenItems = page.findChild<QListWidget*>(u"ausruestung"_qs);
    const THeldentyp sample = state.document.hero();

    bool ok = true;
    const auto run = [&](const QString& what, const std::function<void()>& action) {
        ok = reportTimes(out, what,
                         measureRuns(kRuns,
                                     [&] {
                                         action();
                                         QApplication::processEvents();
                                     }),
                         kLimitMicros) &&
             ok;
    };

    // Every category: the weapons of the one chosen before are replaced.
    std::size_t next = 0;
    run(u"Waffenkategorie wählen"_qs,
        [&] { page.chooseWeaponCategory(kWeaponCategories[next++ % kWeaponCategories.size()]); });
    page.chooseWeaponCategory(12);
    int category = 0;
    run(u"Gegenstandskategorie wählen"_qs,
        [&] { page.chooseItemCategory(category++ % itemCategory->count()); });

    // Adding and removing in turn keeps the list below its capacity.
    const auto addAndRemove = [&](const QString& what, QWidget* available, QListWidget* chosen) {
        bool add = true;
        run(what, [&] {
            if (add) {
                page.activate(available);
            } else {
                chosen->setCurrentRow(0);
                page.activate(chosen);
            }
            add = !add;
        });
    };
    state.document.edit([](THeldentyp& h) {
        h.weapons.clear();
        h.armours.clear();
        h.items.clear();
    });
    weapons->setCurrentItem(weapons->topLevelItem(0));
    armours->setCurrentItem(armours->topLevelItem(0));
    items->setCurrentRow(0);
    addAndRemove(u"Waffe hinzu / weg"_qs, weapons, chosenWeapons);
    addAndRemove(u"Rüstung hinzu / weg"_qs, armours, chosenArmours);
    addAndRemove(u"Gegenstand hinzu / weg"_qs, items, chosenItems);

    // Full lists: the addition that is refused, and emptying a full list by its menu.
    const auto fill = [&] {
        state.document.replaceHero(sample);
        state.document.edit([&](THeldentyp& h) {
            for (int i = 0; i < 5; ++i) {
                addWeapon(h, state.catalogs.weapons, 12, weapons->topLevelItem(0)->text(0));
                addArmour(h, state.catalogs.armours, armours->topLevelItem(0)->text(0));
            }
            for (const tgegenstand& item : state.items.items.mid(0, 30))
                addItem(h, item);
        });
    };
    fill();
    run(u"Gegenstand zu vollen Listen"_qs, [&] { page.activate(items); });
    run(u"alle Gegenstände löschen (30)"_qs, [&] {
        fill();
        page.contextMenu(chosenItems)->actions().at(1)->trigger();
    });
    return ok ? 0 : 1;
}
