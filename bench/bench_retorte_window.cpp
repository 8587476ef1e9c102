// What a user of Retorte waits for: the first window against a Qt window with one line of text, and
// every "Los" and cipher keystroke from the click to the filled output and clipboard, on the
// shipped data and (persons) on ten times as many list entries and names. Run:
// build/release/bench/bench_retorte_window   (start-up as in windowstart.h)
#include "retorte_main.h"

#include "benchsupport.h"
#include "uikit/styledclipboard.h"
#include "uikit/styledtextview.h"
#include "windowstart.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>

#include <memory>

namespace {

const QString kBase = QStringLiteral(VELK_SOURCE_DIR "/data/");

// Offscreen child: shows the window and ends.
int showOnce()
{
    SuiteStart start;
    Tretorte_haupt window(kBase, start);
    window.show();
    QApplication::processEvents();
    return 0;
}

void report(QTextStream& out, const QString& what, double micros, double limit)
{
    out << what << ": " << qRound64(micros) << " µs, Verhältnis zur Grenze "
        << QString::number(micros / limit, 'f', 3) << " (Grenze " << qRound64(limit) << " µs)\n";
}

// Every list entry and name ten times, each copy its own text.
void tenfold(RetorteData& data)
{
    for (TPersonenGenerator& t : data.personTypes) {
        for (WeightedList* list : {&t.hairList, &t.buildList, &t.featureList, &t.professionList,
                                   &t.characterList, &t.hairAdditionList}) {
            const QList<WeightedEntry> entries = list->entries;
            for (int copy = 1; copy < 10; ++copy) {
                for (WeightedEntry e : entries) {
                    e.text += QStringLiteral(" %1").arg(copy);
                    list->entries << e;
                    list->sum += e.weight;
                }
            }
        }
        const QList<int> minAges = t.professionMinAge;
        const QList<int> wealth = t.professionWealth;
        for (int copy = 1; copy < 10; ++copy) {
            t.professionMinAge << minAges;
            t.professionWealth << wealth;
        }
    }
    for (tnamlist& region : data.names.lists) {
        for (QStringList* list :
             {&region.maleFirstNames, &region.femaleFirstNames, &region.familyNames,
              &region.nobleNames, &region.maleByNames, &region.femaleByNames}) {
            const QStringList names = *list;
            for (int copy = 1; copy < 10; ++copy) {
                for (const QString& n : names)
                    *list << n + QString::number(copy);
            }
        }
    }
}

// What the user waits for inside the running window.
bool reactions(QTextStream& out)
{
    SuiteStart start;
    Tretorte_haupt window(kBase, start);
    window.show();
    QApplication::processEvents();
    window.findChild<QCheckBox*>(QStringLiteral("mitAussehen"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("mitBeruf"))->setChecked(true);
    constexpr int kRuns = 101;
    const struct {
        const char* tab;
        const char* los;
        const char* what;
    } pages[] = {
        {"bibliothekTab", "losBibliothek", "Los Bibliothek (mittel, Gemischt)"},
        {"schatzTab", "losSchatz", "Los Schatz (13. Gehalt)"},
        {"personenTab", "losPersonen", "Los Personen (10, mit Aussehen und Beruf)"},
        {"laborTab", "losLabor", "Los Alchimielabor (klein)"},
    };
    for (const auto& p : pages) {
        window.findChild<QToolButton*>(QString::fromLatin1(p.tab))->click();
        auto* los = window.findChild<QPushButton*>(QString::fromLatin1(p.los));
        report(out, QString::fromUtf8(p.what),
               medianMicros(kRuns,
                            [los] {
                                los->click();
                                QApplication::processEvents();
                            }),
               4000);
    }
    window.findChild<QToolButton*>(QStringLiteral("kryptoTab"))->click();
    auto* input = window.findChild<QPlainTextEdit*>(QStringLiteral("kryptein"));
    report(out, QStringLiteral("Krypto: ein Zeichen im Ursprungstext"),
           medianMicros(kRuns,
                        [input] {
                            input->insertPlainText(QStringLiteral("x"));
                            QApplication::processEvents();
                        }),
           4000);

    // Ten times the lists and names, the same "Los" as the window does it.
    RetorteData data;
    for (const QString& note : loadRetorteData(data, kBase).messages())
        qWarning("%s", qPrintable(note));
    tenfold(data);
    QTextEdit output;
    RandomSource rng;
    PersonListOptions options;
    options.withAppearance = true;
    options.withProfession = true;
    report(out, QStringLiteral("Zehnfache Daten: Los Personen (10, mit Aussehen und Beruf)"),
           medianMicros(kRuns,
                        [&] {
                            rng.seedFromClock();
                            const StyledText lines =
                                generatePersonList(data.personTypes, data.names, rng, options);
                            showStyledText(&output, lines);
                            copyStyledText(lines);
                        }),
           16000);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    return windowBenchMain(argc, argv, QStringLiteral("Retorte"), showOnce, reactions);
}
