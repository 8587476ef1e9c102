// The talents and rituals page's actions on the shipped sample hero, each from the click to the
// page shown anew (painted offscreen): showing a group, one "+", one value entered and left.
// Limit 4 ms each; for comparison the time to paint the unchanged page.
//   cmake --build build/release --target bench_talentpage && build/release/bench/bench_talentpage
#include "h_talents.h"
#include "menu.h"

#include "../tests/testfiles.h"
#include "benchsupport.h"
#include "common/textfile.h"
#include "uikit/zapedit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");
constexpr double kLimitMicros = 4000;
constexpr int kRuns = 201;

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    for (const char* folder : {"Daten", "Helden", "Heldentypen", "Namen", "Vorlagen", "Geodat"})
        TestSupport::copyFolder(kData + QString::fromLatin1(folder),
                                base + QString::fromLatin1(folder));
    if (!TextFile::writeLines(base + u"VelkSuite.ini"_qs, {u"[Erster]"_qs, u"Start=0"_qs}).ok())
        qFatal("cannot write the bench data");
    SuiteStart start = startSuite(base, SettingsScope::HeroGenerator);
    Tmenu menu(base, start, {});
    HeroFile::open(menu.state(), base + u"Helden/Beispielheld.h42"_qs, &menu);
    auto& page = static_cast<Th_talente&>(*menu.sheetPage(TSheetPage::Page::Talents));
    page.showPage();
    QApplication::processEvents();
    HeroDocument& doc = menu.state().document;
    bool ok = true;

    // The two largest groups in turn (rows and the combat columns come and go), then two groups
    // of the same shape.
    int shown = 0;
    ok &= reportTimes(out, u"Gruppe zeigen:"_qs,
                      measureRuns(kRuns,
                                  [&] {
                                      page.showGroup(++shown % 2 ? 6 : 1);
                                      QApplication::processEvents();
                                  }),
                      kLimitMicros);

    ok &= reportTimes(out, u"Gruppe zeigen (Körperlich/Gesellschaft):"_qs,
                      measureRuns(kRuns,
                                  [&] {
                                      page.showGroup(++shown % 2 ? 2 : 3);
                                      QApplication::processEvents();
                                  }),
                      kLimitMicros);

    // For comparison: the whole page painted anew without any change, most of a group's time.
    reportTimes(out, u"(zum Vergleich: Seite nur neu zeichnen)"_qs,
                measureRuns(kRuns,
                            [&] {
                                page.update();
                                QApplication::processEvents();
                            }),
                kLimitMicros);

    // "+" of a combat talent, its value and pool set back between the runs (not timed).
    page.showGroup(1);
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        doc.edit([](THeldentyp& h) {
            h.talentIncreasesLeft = 100;
            TTalent& t = *h.talentAt({1, 12});
            t.value = 5;
            t.increasesLeft = 3;
            t.triesLeft = 3;
        });
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        page.increase(12);
        QApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1000);
    }
    std::sort(times.begin(), times.end());
    ok &= reportTimes(out, u"Ein \"+\":"_qs,
                      {times[times.size() / 2], times[times.size() * 99 / 100], times.back()},
                      kLimitMicros);

    auto* field = page.findChild<TZapEdit*>(u"wert12"_qs);
    int value = 0;
    ok &= reportTimes(out, u"Wert eingeben:"_qs,
                      measureRuns(kRuns,
                                  [&] {
                                      field->setFocus();
                                      field->setText(QString::number(++value % 30 - 12));
                                      page.commitEdits();
                                      QApplication::processEvents();
                                  }),
                      kLimitMicros);
    return ok ? 0 : 1;
}
