/*
 * Replaces the hero's notes with one "Aberglauben:" line listing distinct superstitions drawn from
 * a d20 table, some rows narrowed by a d6 pick. The count wanted is the hero's AG entry of
 * badQualities, capped at 20, the number of distinct texts the table can yield.
 */
#include "hero/superstition.h"

#include <algorithm>

void superstitionNotes(THeldentyp& h, RandomSource& rng)
{
    static constexpr int kKnown = 20;
    // A broken random source must not hang the caller.
    static constexpr int kMaxDraws = 100000;
    // Cleared before the early return, so a value of 0 or less leaves the notes empty.
    h.notes.clear();
    const int wanted = std::min(h.badQualities[AG], kKnown);
    if (wanted <= 0)
        return;
    // Repeated entries weight a text: in the row of peoples, for example, "Elfen" takes d6 rolls 5
    // and 6.
    const auto sixSided = [&rng](std::initializer_list<const char16_t*> bySix) {
        return QString::fromUtf16(bySix.begin()[rollDie(rng, 6) - 1]);
    };
    QStringList drawn;
    // With 20 wanted, the loop runs until every text has come up; after kMaxDraws it stops, and
    // the line lists only what was found.
    for (int k = 0; k < kMaxDraws && drawn.size() < wanted; ++k) {
        const int roll = rollDie(rng, 20);
        QString text;
        if (roll <= 4)
            text = QStringLiteral("Talismane");
        else if (roll <= 7)
            text = QStringLiteral("magische Zahlen");
        else if (roll == 8)
            text = QStringLiteral("rote Haare");
        else if (roll <= 13)
            text = sixSided({u"Thorwaler", u"Mohas", u"Zwerge", u"Elfen", u"Elfen", u"Kobolde"});
        else if (roll <= 16)
            text =
                sixSided({u"Katzen", u"Katzen", u"Rabenvögel", u"Kröten", u"Schlangen", u"Flöhe"});
        else if (roll == 17)
            text = QStringLiteral("Bäume");
        else if (roll == 18)
            text = sixSided({u"Waffen", u"Ankunft", u"Ankunft", u"Ankunft", u"Hausbau, Stapellauf",
                             u"Hausbau, Stapellauf"});
        else
            text = sixSided(
                {u"Magie", u"Magie", u"Hexerei", u"Hexerei", u"Hexerei", u"Sternschnuppen"});
        // A text that is already drawn adds nothing, so duplicate rolls only cost draws.
        if (!drawn.contains(text))
            drawn << text;
    }
    h.notes << QStringLiteral("Aberglauben: ") + drawn.join(QStringLiteral(", "));
}
