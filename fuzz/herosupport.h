#pragma once

// The talent catalog hero and hero type files are read against: the shipped one.
#include "fuzzsupport.h"
#include "hero/catalogs.h"

namespace Fuzz {

inline const TTalente& shippedTalents()
{
    static const Catalogs catalogs = [] {
        Catalogs c;
        tpfade pfade;
        pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
        check(loadCatalogs(c, pfade).ok(), "shipped catalogs");
        return c;
    }();
    return catalogs.talents;
}

} // namespace Fuzz
