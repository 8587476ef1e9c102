#include "retorte/retortedata.h"

#include "common/paths.h"

#include <QDir>

QStringList loadRetorteData(RetorteData& data, const QString& base)
{
    QStringList notes = loadBookData(data.books, base);
    notes << loadNameFiles(data.names, suitePath(base, QStringLiteral("namen\\"))).notes;

    const QString items = QDir::toNativeSeparators(localItemFilePath(base));
    const ItemFileLoad load = loadItemCatalog(data.items, base, true, false);
    if (load.state != ItemFileRead::Read)
        notes << QStringLiteral("Der Gegenstandskatalog \"%1\" fehlt oder kann nicht gelesen "
                                "werden; es gibt keine Gegenstände.")
                     .arg(items);
    else if (load.faultLine > 0)
        notes << QStringLiteral("Der Gegenstandskatalog \"%1\" wird nur bis Zeile %2 gelesen; "
                                "dort steht ein Gewicht, das keine Zahl ist.")
                     .arg(items)
                     .arg(load.faultLine);

    loadPersonTypes(data.personTypes, base, &notes);
    return notes;
}
