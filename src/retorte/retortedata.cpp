/*
 * Loads everything Retorte keeps for the run in a fixed order (book data, name files, item
 * catalog, person types) and gathers each loader's problems as notes. No failure stops the
 * loading; a missing catalog, or one read only up to a bad line, adds a German note naming the
 * file and, in the second case, the line.
 */
#include "retorte/retortedata.h"

#include "common/paths.h"

#include <QDir>

Outcome loadRetorteData(RetorteData& data, const QString& base)
{
    Outcome notes = loadBookData(data.books, base);
    notes.mergeAsNotes(loadNameFiles(data.names, suitePath(base, QStringLiteral("namen\\"))));

    // Native separators so the path in the note reads as the user's system writes it.
    const QString items = QDir::toNativeSeparators(localItemFilePath(base));
    const Outcome load = loadItemCatalog(data.items, base, true, false);
    if (!load)
        notes.addWordedNote(QStringLiteral("Der Gegenstandskatalog \"%1\" fehlt oder kann nicht "
                                           "gelesen werden; es gibt keine Gegenstände.")
                                .arg(items),
                            items);
    else if (const int fault = itemFaultLine(load); fault > 0)
        notes.addWordedNote(QStringLiteral("Der Gegenstandskatalog \"%1\" wird nur bis Zeile %2 "
                                           "gelesen; dort steht ein Gewicht, das keine Zahl ist.")
                                .arg(items)
                                .arg(fault),
                            items, fault);

    notes.mergeAsNotes(loadPersonTypes(data.personTypes, base));
    return notes;
}
