// The actions of the "Sonstiges" page, its language school and the name expert on the shipped
// sample hero, each with the page or dialog showing the result: opening the page, a switch,
// learning an ability, the school with all 26 languages learned (its points, learning and
// forgetting), composing a name. Limit: 4 ms each (99th percentile).
//   cmake --build build/release --target bench_sonst && build/release/bench/bench_sonst
#include "hero_basic.h"
#include "hero_sonst.h"
#include "menu.h"
#include "namenexperte.h"
#include "sprachschule.h"
#include "wiegeprogram.h"

#include "../tests/testfiles.h"
#include "benchsupport.h"
#include "common/textfile.h"
#include "hero/furtherdetails.h"
#include "names/nameexpert.h"
#include "uikit/messageservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Source folders, copied below into a temporary folder before anything runs.
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");
constexpr double kLimitMicros = 4000;
constexpr int kRuns = 101;

// The school's fullest case: every learnable language at its highest value and the rest of the
// 26 places taken.
void learnEverything(THeldentyp& h)
{
    // Only the hero's first language stays, and both language talents go to 200 before the
    // learnable list is read.
    h.languages = h.languages.mid(0, 1);
    h.talentAt(kLanguageTalent)->value = 200;
    h.talentAt(kOldLanguageTalent)->value = 200;
    for (const QString& entry : learnableLanguages(h)) {
        // Each entry drops its last two characters to give the name, and its last character's
        // digit gives the value; the kept first language is skipped so it is not added twice.
        const QString name = entry.chopped(2);
        if (name != h.languages.first().name)
            appendLanguage(h, {name, entry.back().digitValue()});
    }
    // Fills the remaining places until appendLanguage refuses another.
    while (appendLanguage(h, {u"Mundart"_qs, 1})) {
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before QApplication exists, so no display is needed.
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
    (void)loadNameFiles(state.names, base + u"Namen"_qs);
    if (!HeroFile::open(state, base + u"Helden/Beispielheld.h42"_qs, &menu))
        qFatal("cannot open the sample hero");
    // Copy of the sample hero that fresh() restores before each run.
    const THeldentyp sample = state.document.hero();
    auto* page = static_cast<Th_sonstiges*>(menu.sheetPage(TSheetPage::Page::Other));
    page->showPage();
    QApplication::processEvents();

    bool ok = true;
    const auto report = [&](const QString& what, const std::function<void()>& action) {
        const RunTimes t = measureRuns(kRuns, [&] {
            action();
            QApplication::processEvents();
        });
        // reportTimes comes before && ok, so it still runs and prints after an earlier miss, and
        // one miss keeps ok false.
        ok = reportTimes(out, what.leftJustified(36), t, kLimitMicros) && ok;
    };
    // Restores the sample so that every run learns from the same hero instead of one that earlier
    // runs have changed.
    const auto fresh = [&] {
        state.document.replaceHero(sample);
        page->refresh();
    };

    report(u"Seite zeigen"_qs, [&] { page->refresh(); });
    // Each click flips the switch, so the runs alternate between on and off.
    report(u"Schalter umlegen"_qs, [&] { page->findChild<QCheckBox*>(u"hasRituals"_qs)->click(); });
    report(u"Sonderfertigkeit übernehmen"_qs, [&] {
        fresh();
        page->learnAbility();
    });

    THeldentyp everything = sample;
    learnEverything(everything);
    out << "Sprachschule mit " << everything.languages.size() << " Sprachen:\n";
    Tsprachschule& school = page->languageSchool();
    // A single counter shared by every measurement below, so the rows chosen differ between them.
    int row = 0;
    report(u"  öffnen: Punkte und Listen"_qs, [&] {
        state.document.replaceHero(everything);
        school.prepare();
    });
    report(u"  öffnen und Sprache wählen (perfekt)"_qs, [&] {
        state.document.replaceHero(everything);
        school.prepare();
        // The answer is set in advance, so the confirmation does not wait for a user.
        MessageService::setNextAnswer(MessageService::Answer::Ok);
        school.learn(row++ % 20);
    });
    report(u"  öffnen und Sprache vergessen"_qs, [&] {
        state.document.replaceHero(everything);
        school.prepare();
        // Takes indexes 1 to 20 and never 0.
        school.forget(1 + row++ % 20);
    });

    Tnamenexperte& expert = menu.basicPage().nameExpert();
    auto* first = expert.findChild<QComboBox*>(u"vliste"_qs);
    auto* regions = expert.findChild<QComboBox*>(u"rliste"_qs);
    // The regions are added once before any timing, so each run measures only the change of index.
    regions->addItems(nameExpertRegions(state.names));
    report(u"Namensregion wechseln"_qs,
           [&] { regions->setCurrentIndex(row++ % regions->count()); });
    report(u"Vorname wählen"_qs, [&] {
        // Guards against an empty first-name list, where the modulo would divide by zero.
        if (first->count() > 0)
            first->setCurrentIndex(row++ % first->count());
    });
    // Exit code 1 when any action missed the limit.
    return ok ? 0 : 1;
}
