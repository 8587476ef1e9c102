#pragma once

#include "hero/hero.h"

#include <QString>
#include <QStringList>

// "Name digit" texts; the digit is the language's complexity.
QStringList languageList(const THeldentyp& hero, bool withRareLanguages);
// The mother tongues a new hero may have: the common languages without their complexity, in
// the order of languageList ("Atak" first only when FF is above 11).
QStringList motherTongueChoices(const THeldentyp& hero);
// The digit at the end of the last entry of the list with rare languages that contains the
// name; 0 when none does.
int languageComplexity(const THeldentyp& hero, const QString& name);
