#pragma once

// What the hero benchmarks share: the catalogs shipped in data/ of the source tree.
#include "hero/catalogs.h"

#include <QTextStream>

// False, after a message, when data/ lacks them.
inline bool loadShippedCatalogs(Catalogs& catalogs, tpfade& pfade, QTextStream& out)
{
    pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
    if (loadCatalogs(catalogs, pfade).ok)
        return true;
    out << "Die Kataloge in data/ fehlen.\n";
    return false;
}
