#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// The line rules that the five world files share.
namespace GeoLines {

struct Bracket {
    QString rest;        // the line without the bracket
    QString regionCodes; // a blank and the codes, or empty without "["
};

// If the line holds "[", the codes are a blank plus everything from after the first "[" up to,
// not including, the line's last character; the text from the first "[" through the next "]"
// leaves the line. When "]" ends the line the codes are exactly a blank plus the bracket's
// contents; anything after the bracket ends up in the codes too (membership tests look for
// a code anywhere in them).
Bracket splitBracket(const QString& line);

// One polygon of integer points "x,y x,y ..." (a comma after y also separates when no blank
// follows). A pair that cannot be read becomes (0, 0) and ends the line.
QList<QPointF> integerPoints(const QString& line);

// Six characters: the first picks the base (19, 22 or 25), the other five are its digits with
// "A" as zero; value / 10 - 5000. nullopt for a text of another length.
std::optional<double> letterCode(const QString& text);
// The letter code of a value in the base that `first` selects; nullopt when the value does
// not fit five digits. Used to write the world files.
std::optional<QString> letterCodeOf(double value, QChar first);

// Town points "x y x y ...": decimal numbers with "." or "," as decimal mark, or, when a point
// starts with neither "-" nor a digit, two letter codes. A point that cannot be read becomes
// (0, 0) and ends the line.
QList<QPointF> townPoints(const QString& line);

} // namespace GeoLines
