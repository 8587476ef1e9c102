#pragma once

#include "common/itemcatalog.h"
#include "names/names.h"
#include "retorte/bookgen.h"
#include "retorte/booknames.h"
#include "retorte/persongen.h"

#include <QStringList>

// What Retorte's generators read once at start and keep for the whole run.
struct RetorteData {
    RetorteData() = default;
    RetorteData(const RetorteData&) = delete;
    RetorteData& operator=(const RetorteData&) = delete;

    TBookData books;
    NameTable names;
    NameTableBookNames bookNames{names};
    ItemCatalog items; // with its valuables collected
    QList<TPersonenGenerator> personTypes;

    BookSources bookSources() const { return {books, bookNames}; }
};

// The book data, the name files of the fixed folder "namen", the item catalog and the person
// types below base. What is missing or left out gives a German note; the rest still loads.
Outcome loadRetorteData(RetorteData& data, const QString& base);
