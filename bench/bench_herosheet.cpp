// The hero sheet for the shipped sample hero with the shipped template, as "Dokument erstellen"
// makes it: read the template, fill it, write the sheet.
// Run: build/release/bench/bench_herosheet   (reads data/ of the source tree)
#include "common/textfile.h"
#include "hero/herosheet.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr double kLimitMicros = 50000;

    tpfade pfade;
    pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
    Catalogs catalogs;
    auto hero = std::make_unique<THeldentyp>();
    if (!loadCatalogs(catalogs, pfade).ok() ||
        !loadHero(*hero, pfade.basis + u"Helden/Beispielheld.h42"_qs, catalogs.talents)) {
        out << "Die mitgelieferten Daten fehlen.\n";
        return 1;
    }
    QTemporaryDir dir;
    const QString sheet = dir.filePath(HeroSheet::sheetFileName(*hero));
    const QString templateFile = HeroSheet::templatePath(pfade, *hero);
    bool ok = true;
    const double micros = medianMicros(21, [&] {
        ok = HeroSheet::writeSheet(*hero, templateFile, sheet, [](int, int) {}).ok() && ok;
    });
    const double fillOnly =
        medianMicros(21, [&] { HeroSheet::fillSheet(*TextFile::readLines(templateFile), *hero); });
    out << "Heldenbogen (Standard.rtf, Beispielheld): " << qRound(micros) << " µs, davon Lesen "
        << "und Füllen " << qRound(fillOnly) << " µs (Grenze " << qRound(kLimitMicros) << " µs)"
        << (ok && micros <= kLimitMicros ? "" : "  ÜBERSCHRITTEN") << '\n';
    return ok && micros <= kLimitMicros ? 0 : 1;
}
