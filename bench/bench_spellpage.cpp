// The spells page as the user waits for it, from the action until the page has handled it and
// painted what changed: one "+" and one cell left with a new value on the sample hero made a
// mage with spells of the shipped catalog (limit 4 ms), and the page shown with 300 spells and
// sorted by each heading (limit 16 ms). Showing is a page switch: the page hidden, the hero
// replaced and the page shown and painted whole.
//   cmake --build build/release --target bench_spellpage && build/release/bench/bench_spellpage
#include "hero_spells.h"
#include "menu.h"

#include "../tests/testfiles.h"
#include "benchsupport.h"
#include "common/textfile.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");
constexpr double kLimitMicros = 4000;
constexpr double kFullLimitMicros = 16000;
constexpr int kRuns = 101;

// The current hero as a mage knowing count spells of the catalog (repeated as needed), each
// with increases open, and a spell pool that lasts the runs.
void makeMage(HeroDocument& document, const QList<Tzauber>& catalog, int count)
{
    document.edit([&](THeldentyp& h) {
        h.ae = 30;
        h.hasRituals = false;
        h.spells.clear();
        for (int i = 0; i < count; ++i) {
            Tzauber s = catalog[i % catalog.size()];
            s.value = 0;
            s.increasesPerLevel = 5;
            s.increasesLeft = 1000000;
            s.triesLeft = 3;
            h.spells << s;
        }
        h.spellIncreasesLeft = 1000000;
    });
    document.setModified(false);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    for (const char* folder : {"Daten", "Helden", "Heldentypen", "Namen", "Vorlagen"})
        TestSupport::copyFolder(kData + QString::fromLatin1(folder),
                                base + QString::fromLatin1(folder));
    if (!TextFile::writeLines(base + u"VelkSuite.ini"_qs, {u"[Erster]"_qs, u"Start=0"_qs}).ok())
        qFatal("cannot write the bench data");
    SuiteStart start = startSuite(base, SettingsScope::HeroGenerator);
    Tmenu menu(base, start, {});
    WiegeState& state = menu.state();
    if (!HeroFile::open(state, base + u"Helden/Beispielheld.h42"_qs, &menu) ||
        state.catalogs.spells.isEmpty()) {
        out << "Beispielheld oder Zauberkatalog fehlt.\n";
        return 1;
    }
    makeMage(state.document, state.catalogs.spells, 12);
    auto& page = static_cast<Th_zauber&>(*menu.sheetPage(TSheetPage::Page::Spells));
    page.showPage();
    QApplication::processEvents();

    bool ok = true;
    const auto report = [&](const QString& what, double limit, const std::function<void()>& work) {
        ok = reportTimes(out, what.leftJustified(34),
                         measureRuns(kRuns,
                                     [&] {
                                         work();
                                         QApplication::processEvents();
                                     }),
                         limit) &&
             ok;
    };
    TSpellPanel& panel = page.panel();
    report(u"\"+\" einer Zeile (Beispielheld)"_qs, kLimitMicros,
           [&] { panel.plusButtons()[3]->clicked(); });
    int value = 0;
    report(u"\"Wert\" eingeben und verlassen"_qs, kLimitMicros, [&] {
        QAbstractItemModel* model = panel.grid()->model();
        model->setData(model->index(5, int(SpellColumn::Value)), QString::number(value++ % 30 - 10),
                       Qt::EditRole);
    });

    // Two heroes of 300 spells in turn, so that every row is new each time.
    makeMage(state.document, state.catalogs.spells, kMostPageSpells);
    const THeldentyp first = state.document.hero();
    THeldentyp second = first;
    for (Tzauber& s : second.spells)
        ++s.value;
    int shown = 0;
    // For comparison (no limit of its own): the same page switch without a spell, so that the
    // ratio shows what the 300 spells add to the frame's own painting.
    THeldentyp none = first;
    none.spells.clear();
    reportTimes(out, u"Seite ohne Zauber zeigen (Vergleich)"_qs.leftJustified(34),
                measureRuns(kRuns,
                            [&] {
                                page.hide();
                                state.document.replaceHero(none);
                                page.showPage();
                                QApplication::processEvents();
                            }),
                kFullLimitMicros);
    report(u"Seite mit 300 Zaubern zeigen"_qs, kFullLimitMicros, [&] {
        page.hide();
        state.document.replaceHero(shown++ % 2 ? first : second);
        page.showPage();
    });
    int mode = 0;
    report(u"300 Zauber sortieren"_qs, kFullLimitMicros, [&] { page.sort(SpellSort(mode++ % 3)); });
    return ok ? 0 : 1;
}
