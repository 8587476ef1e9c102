/*
 * Builds a treasure listing in four sizes and turns it into styled text. A row of kSizes fixes
 * every count as a base plus a random spread, and all counts are drawn before any line is written;
 * valuables then come from the catalog's valuable list under the row's value limit, books from the
 * book generators and magic items from the spells. The lines are plain strings whose leading '*'
 * or trailing ':' styleTreasureLines turns into italic or bold. A price that is not a number ends
 * the whole treasure with an error and no lines.
 */
#include "retorte/treasuregen.h"

#include "common/numbers.h"
#include "common/textfile.h"

#include <algorithm>

namespace {

// base + R(spread); a spread of 0 draws nothing.
struct Roll {
    int base;
    int spread;
    int operator()(RandomSource& rng) const { return base + (spread > 0 ? rng.draw(spread) : 0); }
};

struct TreasureSize {
    Roll dukaten, silver, heller, valuables;
    int valueLimit;
    Roll trashBooks, textBooks, magicBooks, magicItems;
};

// Rows are sizes 0..3 with the fields in TreasureSize order. A negative base makes most rolls 0 or
// less, which adds nothing: trash books {-8, 10} at size 1 reach a count of 1 only when R(10)
// gives 9.
constexpr TreasureSize kSizes[] = {
    {{20, 50}, {20, 100}, {10, 30}, {0, 3}, 50, {-6, 10}, {0, 0}, {0, 0}, {0, 0}},
    {{20, 250}, {50, 100}, {0, 0}, {1, 3}, 100, {-8, 10}, {-6, 10}, {-8, 10}, {-8, 10}},
    {{180, 500}, {42, 500}, {0, 0}, {2, 4}, 300, {0, 0}, {-6, 10}, {-5, 10}, {-4, 7}},
    {{1500, 2000}, {1500, 2000}, {0, 0}, {5, 6}, 10000, {0, 0}, {0, 0}, {-3, 10}, {1, 3}},
};

constexpr int kFractionSteps = 1 << 24;

// The first valuable from a random start, in cyclic order, whose value is within the limit;
// -1 when none is. A price that is not a number ends the search with an error.
int findValuable(const ItemCatalog& catalog, RandomSource& rng, int limit, QString& error)
{
    const int count = int(catalog.valuables.size());
    // A random start spreads the picks over the list instead of always favouring its first
    // entries.
    const int start = rng.draw(count);
    for (int k = 0; k < count; ++k) {
        const int pos = catalog.valuables[(start + k) % count];
        // Catalog positions outside the item list are skipped.
        if (pos < 0 || pos >= catalog.items.size())
            continue;
        const tgegenstand& item = catalog.items[pos];
        // A '+' price is drawn anew for each candidate, so the same item may pass the limit in one
        // search and fail in another.
        const auto value = itemValue(rng, item.price);
        if (!value) {
            error = QStringLiteral("Der Preis \"%1\" des Gegenstands \"%2\" ist keine Zahl.")
                        .arg(item.price, item.name);
            return -1;
        }
        if (*value <= limit)
            return pos;
    }
    return -1;
}

QString valuableLine(const tgegenstand& item, RandomSource& rng, int size)
{
    QString prefix;
    QString suffix;
    if (item.category.contains(u"lixi")) {
        // Elixirs get a count from 1 to size + 1 and a grade.
        prefix = QString::number(rng.draw(size + 1) + 1) + QStringLiteral("x ");
        suffix = elixirGrade(rng);
    }
    // The bonus chance is size in 8, so none at size 0, though the draw is still taken; a later
    // matching category replaces an earlier suffix.
    if (item.category.contains(u"affe") && rng.draw(8) < size) {
        switch (rng.draw(3)) {
        case 0:
            suffix = QStringLiteral(" (TP+%1)").arg(rng.draw(2) + 1);
            break;
        case 1:
            suffix = QStringLiteral(" (magisch)");
            break;
        default:
            suffix = QStringLiteral(" (geweiht)");
        }
    }
    if (item.category.contains(u"üstu") && rng.draw(8) < size) {
        suffix = rng.draw(2) == 0 ? QStringLiteral(" (RS+%1)").arg(rng.draw(2) + 1)
                                  : QStringLiteral(" (BE-%1)").arg(rng.draw(2) + 1);
    }
    return QStringLiteral("  ") + prefix + item.name + suffix;
}

void addBooks(QStringList& lines, int count, tbuch (*make)(const BookSources&, RandomSource&),
              const BookSources& books, RandomSource& rng)
{
    for (int i = 0; i < count; ++i) {
        const tbuch book = make(books, rng);
        // The text gets a '*' so styleTreasureLines sets it in italics; the empty line separates
        // the books.
        lines << book.title << u'*' + book.text << QString();
    }
}

} // namespace

std::optional<int> itemValue(RandomSource& rng, const QString& priceText)
{
    QString text = priceText;
    const qsizetype comma = text.indexOf(u',');
    // Only the part after the first comma counts: "12,5S" leaves "5S", which is 0.5 Dukaten and
    // rounds to 0.
    if (comma >= 0)
        text.remove(0, comma + 1);
    double factor = 1.0;
    if (text.endsWith(u'+')) {
        text.chop(1);
        // The '+' is stripped before the coin letter is taken, so it must be the very last
        // character.
        factor += double(rng.draw(kFractionSteps)) / kFractionSteps;
    }
    if (text.isEmpty())
        return std::nullopt;
    const QChar coin = text.back();
    text.chop(1);
    auto value = TextFile::textToReal(text);
    if (!value)
        return std::nullopt;
    // Any last character other than 'S' counts as Dukaten, without a check that it is a letter.
    if (coin == u'S')
        *value /= 10;
    // Far beyond every limit: held at the ends of the integer range.
    return roundHalfEven(*value * factor);
}

QString elixirGrade(RandomSource& rng)
{
    static const QString kGrades[] = {
        QStringLiteral(" (M)"), QStringLiteral(" (A)"), QStringLiteral(" (B)"),
        QStringLiteral(" (C)"), QStringLiteral(" (D)"), QStringLiteral(" (E)"),
        QStringLiteral(" (F)"),
    };
    return kGrades[rng.draw(7)];
}

QString magicItem(const TBookData& data, RandomSource& rng)
{
    static const QString kKinds[] = {QStringLiteral("magischer Ring"),
                                     QStringLiteral("magisches Amulett"),
                                     QStringLiteral("Zauberstab")};
    const int count = int(data.spells.size());
    const int pick = rng.draw(count);
    // The spell is used only when the drawn index lies within the spell list; otherwise the spell
    // text stays empty.
    const QString spell = pick < count ? shortName(data.spells[pick].name) : QString();
    const QString& kind = kKinds[rng.draw(3)];
    return QStringLiteral("%1 (%2 x %3)").arg(kind).arg(rng.draw(5) + 1).arg(spell);
}

TreasureResult generateTreasure(const ItemCatalog& catalog, const BookSources& books,
                                RandomSource& rng, int size)
{
    // Clamping keeps size a valid index into kSizes.
    size = std::clamp(size, 0, 3);
    const TreasureSize& t = kSizes[size];
    const int dukaten = t.dukaten(rng);
    const int silver = t.silver(rng);
    const int heller = t.heller(rng);
    const int valuables = t.valuables(rng);
    const int trashBooks = t.trashBooks(rng);
    const int textBooks = t.textBooks(rng);
    const int magicBooks = t.magicBooks(rng);
    const int magicItems = t.magicItems(rng);

    QStringList lines;
    lines << QStringLiteral("Gold:");
    QString coins = QStringLiteral("  %1 Dukaten, %2 Silbertaler").arg(dukaten).arg(silver);
    if (heller > 0)
        coins += QStringLiteral(", %1 Heller").arg(heller);
    lines << coins;

    if (valuables > 0) {
        lines << QString() << QStringLiteral("Wertgegenstände:");
        for (int i = 0; i < valuables; ++i) {
            QString error;
            const int pos = findValuable(catalog, rng, t.valueLimit, error);
            // An error discards every line built so far.
            if (!error.isEmpty())
                return {{}, error};
            if (pos >= 0)
                lines << valuableLine(catalog.items[pos], rng, size);
        }
    }
    if (trashBooks > 0 || textBooks > 0 || magicBooks > 0) {
        lines << QString() << QStringLiteral("Bücher:");
        addBooks(lines, trashBooks, trashBook, books, rng);
        addBooks(lines, textBooks, mundaneBook, books, rng);
        addBooks(lines, magicBooks, magicBook, books, rng);
    }
    if (magicItems > 0) {
        lines << QString() << QStringLiteral("Magische Gegenstände:");
        for (int i = 0; i < magicItems; ++i)
            lines << magicItem(books.data, rng);
    }
    return {styleTreasureLines(lines), {}};
}

StyledText styleTreasureLines(const QStringList& lines)
{
    StyledText styled;
    StyledLine style;
    for (const QString& line : lines) {
        QString text = line;
        // Only non-empty lines set the style; an empty line reuses the previous one, so the blank
        // after an italic book text stays italic.
        if (!line.isEmpty()) {
            const bool italic = line.startsWith(u'*');
            if (italic)
                text.remove(0, 1);
            style.italic = italic;
            style.bold = !italic && line.endsWith(u':');
        }
        // Each CR LF part becomes its own line with the same style.
        for (const QString& part : textLines(text)) {
            style.text = part;
            styled << style;
        }
    }
    return styled;
}
