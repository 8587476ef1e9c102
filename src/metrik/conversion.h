#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The measures of the world and the years of its reckonings, converted into each other.
namespace Metrik {

// In the order of the window's category buttons.
enum class Category { Laengen, Flaechen, Raum, Gewichte, Waehrungen, Zeitrechnungen };
inline constexpr int kCategoryCount = 6;

// "Längen", "Flächenmaße", ... in button order.
const QStringList& categoryNames();
QString categoryName(Category category);
std::optional<Category> categoryFromName(const QString& name);

// The units of a category in list order (the index order of the conversions).
const QStringList& unitNames(Category category);
inline int unitCount(Category category)
{
    return static_cast<int>(unitNames(category).size());
}

// value × factor(from) ÷ factor(to). Both indices must be valid units of a measure category
// (not the reckonings); otherwise the result is NaN.
double convertUnits(Category category, int fromIndex, int toIndex, double value);

// The year in the target reckoning, through the Hal year. Both indices must be valid
// reckonings (0..17); an invalid one leaves the year as it is. 64 bits wide, so no 32-bit
// year can overflow on the way.
qint64 convertYear(int fromIndex, int toIndex, int year);

// The value field's text as a real number: the first "." counts as the decimal comma.
std::optional<double> valueOfText(const QString& text);

// What the result label shows for a value or result past what the program can count.
inline const QString kTooLargeText = QStringLiteral("zu groß");
// What it shows for a value it cannot read, and for a year that is no whole number.
inline const QString kNoNumberText = QStringLiteral("keine Zahl");
inline const QString kNoWholeNumberText = QStringLiteral("keine ganze Zahl");

// What the result label shows for the value field's text and the two selected units: the
// result, or why there is none (empty while nothing is typed); nullopt when an index is
// invalid (a list without a selection) and the label keeps its text.
std::optional<QString> resultText(Category category, int fromIndex, int toIndex,
                                  const QString& valueText);
// Whether a text of resultText() is a result rather than why there is none.
inline bool isResult(const QString& text)
{
    return !text.isEmpty() && text != kTooLargeText && text != kNoNumberText &&
           text != kNoWholeNumberText;
}

} // namespace Metrik
