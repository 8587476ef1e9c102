#pragma once

#include "common/random.h"
#include "common/styledtext.h"
#include "hero/catalogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// A book: its title and its text, whose lines are separated by CR LF.
struct tbuch {
    QString title;
    QString text;
    friend bool operator==(const tbuch&, const tbuch&) = default;
};

struct tbzauber {
    QString name;
    QString origin;
    QString domain;
};

struct tgtal {
    QString groupName;
    QStringList names; // the talent names of the group, in catalog order
};

// What the book generator reads once at start: the spell and talent catalogs of the fixed
// data folder and the town list.
struct TBookData {
    QList<tbzauber> spells;                     // at most kCatalogSpellCapacity
    std::array<tgtal, kTalentGroups> talents{}; // index 0 is group 1, the combat talents
    QStringList towns;                          // every line of the town list, as it stands
};

// "Daten\zauber.dat", "Daten\talente.dat" and "daten\städte.dat" below the base folder. What
// is missing or faulty leaves its part empty; each such case gives a German note.
Outcome loadBookData(TBookData& data, const QString& base);
// The same with the files' texts from a source.
Outcome readBookData(TBookData& data, const QString& base, const CatalogTextSource& source);

// The name generator as the person books use it; the names unit's table answers it. This
// base class is a table without name files: no regions, every name empty.
class BookNames {
public:
    virtual ~BookNames() = default;
    virtual int regionCount() const { return 0; }
    // The region of a loaded slot, 0 <= slot < regionCount().
    virtual QString region(int) const { return {}; }
    virtual QString firstName(RandomSource&, const QString& /*region*/, bool /*male*/) const
    {
        return {};
    }
    virtual QString fullName(RandomSource&, const QString& /*region*/, bool /*male*/,
                             bool /*noble*/) const
    {
        return {};
    }
};

// Everything a book is drawn from.
struct BookSources {
    const TBookData& data;
    const BookNames& names;
};

// " (x/y)": what a reader may learn from a book, first value at least 0.
QString talentGain(RandomSource& rng);
// The text without a trailing parenthesised part ("Name (Variante)" gives "Name").
QString shortName(const QString& text);

tbuch magicBook(const BookSources& sources, RandomSource& rng);
tbuch mundaneBook(const BookSources& sources, RandomSource& rng);
tbuch trashBook(const BookSources& sources, RandomSource& rng);

// size 0..3 ("klein" .. "sehr groß"), quality 0..2 ("Schund", "Gemischt", "Schatz"),
// magicShare 0..100 percent of the valuable books. Values outside are taken to the nearest
// end of their range.
QList<tbuch> generateLibrary(const BookSources& sources, RandomSource& rng, int size, int quality,
                             int magicShare);

// Each book as its title in bold, then each line of its text in plain style.
StyledText bookLines(const QList<tbuch>& books);
// The lines of a text whose lines are separated by CR LF.
QStringList textLines(const QString& text);
