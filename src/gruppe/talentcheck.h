#pragma once

// The talent check: three twenty-sided dice against the three attributes a talent names.
// Shared by Gruppe ("Proben"), Wildnis (herb search, tracking) and velk.

#include "common/styledtext.h"
#include "gruppe/group.h"

#include <QString>

#include <array>

class RandomSource;

struct TalentCheckResult {
    bool success = false;
    // "gelungen (2 Rest)", "mißlungen", "Meisterlich (zwei Einser!)", "Göttlich (DREI
    // EINSER!!!!)", "Patzer (zwei Zwanziger!)" or "Katastrophe (DREI ZWANZIGER!!!!)".
    QString text;
};

// The check of a talent given by its text "Name (A1/A2/A3)" with the hero's talent value and
// attributes; modifier > 0 makes it harder, < 0 easier.
//  - Unless ")" stands exactly 9 places after "(", the check fails ("mißlungen") without a
//    draw.
//  - rest = value - modifier; for each code (the two characters after "(", after the first "/"
//    behind it and after the second) one W20: a roll above the attribute with that code (MU
//    when no attribute has it) lowers rest by the difference.
//  - Success when rest >= 0; two or three ones always succeed, two or three twenties always
//    fail. A plain success gets " (rest Rest)" appended.
// Computed in 64 bits: any 32-bit values give a well-defined result.
TalentCheckResult checkTalent(const QString& talentText, int value,
                              const std::array<int, kGroupAttributeCount>& attributes, int modifier,
                              RandomSource& rng);

// The check of talent `talent` (index into checkTalents(), 0..19) for a group hero. An index
// outside the list fails without a draw.
TalentCheckResult talentCheck(int talent, const theldinfo& hero, int modifier, RandomSource& rng);

inline constexpr quint32 kCheckSuccessColour = 0x008000; // green
inline constexpr quint32 kCheckFailureColour = 0xFF0000; // red

// What a check writes for each hero in order: the line "NAME: " in black, then the result text,
// green on success and red on failure.
StyledText checkLines(const QList<theldinfo>& heroes, int talent, int modifier,
                      RandomSource& rng);
