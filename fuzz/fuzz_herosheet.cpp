// libFuzzer target for hero sheet templates: any bytes, read as template lines, are filled for
// a hero with talents, spells, weapons, armour, languages and items, or refused whole.
#include "common/textfile.h"
#include "hero/herosheet.h"

#include <cstddef>
#include <cstdint>

namespace {

// Builds one hero whose values reach awkward cases of the sheet: braces in talent names, quotes
// and a backslash in the name, empty texts, a negative and a large weapon number.
THeldentyp fuzzHero()
{
    THeldentyp h;
    for (int g = 1; g <= kTalentGroups; ++g) {
        // Group g gets g talents, e.g. group 3 holds "Talent {0}" to "Talent {2}", so every group
        // has a different count.
        for (int k = 0; k < g; ++k)
            appendTalent(h, g, QStringLiteral("Talent {%1}").arg(k), 1);
    }
    h.name = QStringLiteral("Ärn \"der Lange\" O'Dorn\\");
    appendSpell(h,
                Tzauber{QStringLiteral("!zn Flamme"), QStringLiteral("Ö"), QStringLiteral("§"), 4});
    appendWeapon(h, Twaffe{QStringLiteral("Axt"),
                           QStringLiteral("W6+3"),
                           QStringLiteral("1/0"),
                           {},
                           4,
                           3,
                           12,
                           100,
                           0});
    appendWeapon(h, Twaffe{QStringLiteral("Bogen"),
                           QStringLiteral("W6+4"),
                           {},
                           QStringLiteral("+1/0"),
                           17,
                           5,
                           0,
                           40,
                           60});
    // All texts empty, with the values 250, 0 and -9.
    appendWeapon(h, Twaffe{QStringLiteral("Fremd"), {}, {}, {}, 250, 0, -9, 0, 0});
    appendArmour(h, Truestung{QStringLiteral("Kette"), 4, 3, 200});
    appendLanguage(h, Tsprache{QStringLiteral("Garethi"), 4});
    // A language with an empty name.
    appendLanguage(h, Tsprache{QString(), 1});
    appendItem(h, tgegenstand{QStringLiteral("Seil"), {}, {}, {}, 60, false});
    h.notes = {QStringLiteral("$$$"), QString()};
    // Every combat talent is marked for printing.
    h.printCombatTalent.fill(true);
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built once per process and shared by all inputs; fillSheet reads it only as const.
    static const THeldentyp hero = fuzzHero();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The filled sheet is discarded; the target only needs filling to finish without fault.
    HeroSheet::fillSheet(TextFile::splitLines(TextFile::decode(bytes)), hero);
    return 0;
}
