#pragma once

// What the fuzz targets of the hero creation files share.
#include "common/textfile.h"
#include "hero/hero.h"

#include <cstddef>
#include <cstdint>

inline QStringList fuzzLines(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    return TextFile::splitLines(TextFile::decode(bytes));
}

// A talent in every other group, so that the files' triples both find talents and miss them.
inline THeldentyp fuzzHero(const QString& talentName)
{
    THeldentyp hero;
    for (int group = 1; group <= kTalentGroups; group += 2)
        appendTalent(hero, group, talentName, 1);
    return hero;
}
