#pragma once

#include "common/random.h"
#include "common/settings.h"

#include <QString>
#include <QStringList>

// The youth story: a short biography of birth, childhood and youth, rolled from tables and
// kept as a text file beside the hero files.

// Heroes folder + "Jugend des " (male) or "Jugend der " (female) + the file-safe name + ".txt".
QString youthStoryFile(const tpfade& pfade, const QString& name, bool male);
// The story's lines. birthDateText is the date text without the season ("3. Rondra 12 Hal").
QStringList youthStoryLines(const QString& name, bool male, const QString& birthDateText,
                            RandomSource& rng);
// Writes the story to youthStoryFile, replacing an older one. An error, and no file, for a
// hero without a name; an error when the file cannot be written (an older story then stays
// whole).
Outcome writeYouthStory(const tpfade& pfade, const QString& name, bool male,
                        const QString& birthDateText, RandomSource& rng);
