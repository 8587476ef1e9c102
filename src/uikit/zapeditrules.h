#pragma once

#include <QString>

// What the checked edit field accepts and how it corrects a wrong text. QtCore only, so the
// rules can be checked without widgets.
namespace ZapEditRules {

// A decimal integer, and within min..max when limited.
bool isValidInteger(const QString& text, int min, int max, bool limited);
// A real number with decimal comma, and within min..max when limited.
bool isValidReal(const QString& text, int min, int max, bool limited);
// Empty, or a dice expression.
bool isValidDice(const QString& text);

// The value (0 when the text is none) raised to min, then lowered to max.
QString correctedInteger(const QString& text, int min, int max);
// The same with reals, written with up to 10 significant digits.
QString correctedReal(const QString& text, int min, int max);
// Strips what cannot belong to a dice expression and repairs what typing gets wrong:
// "+2W6WW8-" becomes "2W6+W8".
QString correctedDice(const QString& text);

} // namespace ZapEditRules
