#pragma once

// What the hero benchmarks share: the catalogs shipped in data/ of the source tree, and the
// fullest lists a hero file can hold.
#include "hero/catalogs.h"
#include "hero/herotype.h"

#include <QCoreApplication>
#include <QTextStream>

#include <functional>

// The shipped data a hero benchmark works on.
struct ShippedData {
    tpfade pfade;
    Catalogs catalogs;
};

// main() of a hero benchmark: loads the catalogs shipped in data/ of the source tree (status 1
// with a message when they are missing), then runs measure; its result is the status.
inline int heroBenchMain(int argc, char* argv[],
                         const std::function<int(QTextStream&, const ShippedData&)>& measure)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    ShippedData shipped;
    shipped.pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
    if (!loadCatalogs(shipped.catalogs, shipped.pfade).ok()) {
        out << "Die Kataloge in data/ fehlen.\n";
        return 1;
    }
    return measure(out, shipped);
}

// Every talent group and the spell list filled to their capacity: the most entries a file can
// hand the rules. The talents are named "Talent" with increasesPerLevel, the spells copies of
// spell.
inline void fillLists(TBasis& basis, int increasesPerLevel, const Tzauber& spell)
{
    for (int g = 1; g <= kTalentGroups; ++g) {
        while (appendTalent(basis, g, QStringLiteral("Talent"), increasesPerLevel)) {
        }
    }
    while (appendSpell(basis, spell)) {
    }
}
