/*
 * Converts amounts between the units of five measure categories, and years between eighteen
 * reckonings, then builds the text the result label shows. Each measure unit carries a factor in
 * its category's reference unit, so a conversion multiplies by the source factor and divides by
 * the target factor. Years go through the Hal year instead. The unit names are built once from the
 * same tables, so a list index always addresses the same table entry. resultText checks the
 * indices, reads the field, converts, and turns each failure into one of the header's fixed texts.
 */
#include "metrik/conversion.h"

#include "common/textfile.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

namespace Metrik {

namespace {

// The table order of these entries is the index order that the unit lists and convertUnits share.
struct Unit {
    const char16_t* name;
    double factor; // size of one unit in the category's reference unit
};

// The reference unit is cm, at factor 1. For example, 1 Spann in Finger is 1 × 20 ÷ 2 = 10.
constexpr Unit kLengths[] = {
    {u"Finger", 2}, {u"Spann", 20}, {u"Schritt (=m)", 100}, {u"Meile(n) (=km)", 100000}, {u"cm", 1},
};

// Rechtschritt is the reference, at factor 1. For example, 1 Acker is 10000 ÷ 625 = 16 Platz.
constexpr Unit kAreas[] = {
    {u"Rechtspann", 0.04}, {u"Rechtschritt (=m²)", 1},         {u"Platz", 625},
    {u"Acker", 10000},     {u"Rechtmeile(n) (=km²)", 1000000}, {u"Land", 4000000},
};

// For example, 1 Faß in Maß is 1 × 80 ÷ 0.8 = 100.
constexpr Unit kVolumes[] = {
    {u"Hohlfinger (Flux)", 0.008}, {u"Schank", 0.2}, {u"Maß", 0.8},
    {u"Hohlspann (Urn)", 8},       {u"Faß", 80},     {u"Ox", 960},
    {u"Raumschritt (m³)", 1000},   {u"l", 1},
};

// Skrupel is the reference, at factor 1. For example, 1 Stein is 1000 ÷ 25 = 40 Unze.
constexpr Unit kWeights[] = {
    {u"Gran", 0.04}, {u"Karat", 0.2},        {u"Skrupel (=g)", 1},
    {u"Unze", 25},   {u"Stein (=kg)", 1000}, {u"Quader (=t)", 1000000},
};

// One Silbertaler is the reference coin.
constexpr Unit kCurrencies[] = {
    {u"Al'Anfa Dublone", 20},
    {u"Al'Anfa Oreal (Schilling)", 1},
    {u"Al'Anfa kleiner Oreal", 0.5},
    {u"Al'Anfa Dirham", 0.01},
    {u"Amazonenkrone", 12},
    {u"Bornland Batzen", 10},
    {u"Bornland Groschen", 1},
    {u"Bornland Deut", 0.1},
    {u"Kalifat Marawedi", 20},
    {u"Kalifat Zechine", 2},
    {u"Kalifat Muwlat", 0.05},
    {u"Liebl.Feld Kusliker Rad", 200},
    {u"Mittelreich/LF Dukaten", 10},
    {u"Mittelreich/LF Silbertaler", 1},
    {u"Mittelreich/LF Heller", 0.1},
    {u"Mittelreich/LF Kreuzer", 0.01},
    {u"Paavi Gulden", 5},
    {u"Trahelien Suvar", 10},
    {u"Trahelien Hedsch", 1},
    {u"Trahelien Ch'ryskl", 0.1},
    {u"Vallusa Witten", 10},
    {u"Vallusa Stüber", 1},
    {u"Vallusa Findrich", 0.1},
    {u"ALT Al'Anfa Kreuzer", 0.02},
    {u"ALT Altes Reich Krone", 10},
    {u"ALT Altes Reich Zehnt", 1},
    {u"ALT Altes Reich Schilling", 0.1},
    {u"ALT Arivor Dukaten", 2},
    {u"ALT Kalifat Denar", 2},
    {u"ALT Kalifat Shekel", 120},
    {u"ALT Kalifat Piaster", 10},
    {u"ALT Mengbilla Unze", 100},
    {u"ALT Baliho Balihoer Rad", 5},
    {u"ALT Neues Reich Nickel", 0.02},
    {u"ALT Punin Dublone", 8},
    {u"ALT Selem Schilling", 0.1},
};

// A year y of a reckoning is the Hal year sign × y + offset, so the way back,
// sign × (h − offset), is its exact inverse.
struct Reckoning {
    const char16_t* name;
    int sign;
    int offset;
};

// The Engasal, Horas and Maraskan reckonings follow the pattern of the era pairs: the
// "after" reckoning counts from K, its "before" partner from K − 1 (Horas 2486, v.HE 2485).
constexpr std::array<Reckoning, 18> kReckonings = {{
    {u"Hal", 1, 0},
    {u"v.Hal", -1, 0},
    {u"EG (Erscheinen Golgaris, Al'Anfa)", 1, -308},
    {u"v.EG (vor dem Erscheinen Golgaris, Al'Anfa)", -1, -307},
    {u"d.U. (der Unabhängigkeit, Andergast/Nostria)", 1, -1847},
    {u"v.d.U. (vor der Unabhängigkeit, Andergast/Nostria)", -1, -1847},
    {u"d.U. (der Unabhängigkeit, Aranien)", 1, 1},
    {u"v.d.U. (vor der Unabhängigkeit, Aranien)", -1, 2},
    {u"EA. (nach der Engasal-Akte, Engasal)", 1, -1341},
    {u"BF (nach Bosparans Fall, Liebliches Feld)", 1, -993},
    {u"v.BF (vor Bosparans Fall, Liebliches Feld)", -1, -993},
    {u"Horas (nach Horas Erscheinen, Liebliches Feld)", 1, -2486},
    {u"v.HE (vor Horas Erscheinen, Liebliches Feld)", -1, -2485},
    {u"Rastullah (nach Rastullahs Erscheinen, Novadis)", 1, -234},
    {u"v.d.O. (vor der Offenbarung, Novadis)", -1, -233},
    {u"d.U. (der Unabhängigkeit, Trahelien)", 1, 3},
    {u"v.d.U. (vor der Unabhängigkeit, Trahelien)", -1, 4},
    {u"seit Abflug des Weltendiskus (Maraskan)", 1, -4816},
}};

// Empty for the reckonings, which convert years, not amounts.
std::span<const Unit> unitsOf(Category category)
{
    // Zeitrechnungen gets the empty span, which makes every index of that category invalid in
    // convertUnits.
    switch (category) {
    case Category::Laengen:
        return kLengths;
    case Category::Flaechen:
        return kAreas;
    case Category::Raum:
        return kVolumes;
    case Category::Gewichte:
        return kWeights;
    case Category::Waehrungen:
        return kCurrencies;
    case Category::Zeitrechnungen:
        break;
    }
    return {};
}

QStringList namesOf(std::span<const Unit> units)
{
    QStringList names;
    for (const Unit& u : units)
        names << QString::fromUtf16(u.name);
    return names;
}

bool validReckoning(int index)
{
    return index >= 0 && index < static_cast<int>(kReckonings.size());
}

} // namespace

// The list order must match the Category enumerators, because categoryName and categoryFromName
// cast between list index and enum.
const QStringList& categoryNames()
{
    static const QStringList names = {
        QStringLiteral("Längen"),   QStringLiteral("Flächenmaße"), QStringLiteral("Raummaße"),
        QStringLiteral("Gewichte"), QStringLiteral("Währungen"),   QStringLiteral("Zeitrechnungen"),
    };
    return names;
}

QString categoryName(Category category)
{
    return categoryNames().at(static_cast<int>(category));
}

std::optional<Category> categoryFromName(const QString& name)
{
    // QStringList::indexOf matches exactly and with case, so "längen" finds no category.
    const qsizetype i = categoryNames().indexOf(name);
    if (i < 0)
        return std::nullopt;
    return static_cast<Category>(i);
}

const QStringList& unitNames(Category category)
{
    // This is built on the first call only. For Zeitrechnungen, namesOf gets an empty span and
    // adds nothing, so that slot holds exactly the reckoning names in kReckonings order.
    static const std::array<QStringList, kCategoryCount> names = [] {
        std::array<QStringList, kCategoryCount> all;
        for (int c = 0; c < kCategoryCount; ++c)
            all[c] = namesOf(unitsOf(static_cast<Category>(c)));
        for (const Reckoning& r : kReckonings)
            all[static_cast<int>(Category::Zeitrechnungen)] << QString::fromUtf16(r.name);
        return all;
    }();
    return names[static_cast<int>(category)];
}

double convertUnits(Category category, int fromIndex, int toIndex, double value)
{
    const auto units = unitsOf(category);
    // An empty span, as for the reckonings, makes every index invalid and so gives NaN.
    const auto valid = [&units](int i) { return i >= 0 && i < static_cast<int>(units.size()); };
    if (!valid(fromIndex) || !valid(toIndex))
        return std::numeric_limits<double>::quiet_NaN();
    // For example, 3 Meilen in Schritt is 3 × 100000 ÷ 100 = 3000.
    return value * units[fromIndex].factor / units[toIndex].factor;
}

qint64 convertYear(int fromIndex, int toIndex, int year)
{
    // Debug builds stop here. Other builds fall through to the check below and return the year
    // unchanged.
    Q_ASSERT(validReckoning(fromIndex) && validReckoning(toIndex));
    if (!validReckoning(fromIndex) || !validReckoning(toIndex))
        return year;
    const Reckoning& from = kReckonings[fromIndex];
    const Reckoning& to = kReckonings[toIndex];
    // The year is widened to 64 bits before the multiply and add. For example, BF 1000 gives Hal
    // 1000 − 993 = 7, and into EG that is 1 × (7 + 308) = 315.
    const qint64 hal = from.sign * qint64(year) + from.offset;
    return to.sign * (hal - to.offset);
}

std::optional<double> valueOfText(const QString& text)
{
    QString t = text;
    // Only the first dot is turned into a comma, so "2.5" reaches TextFile::textToReal as "2,5".
    const qsizetype dot = t.indexOf(u'.');
    if (dot >= 0)
        t[dot] = u',';
    return TextFile::textToReal(t);
}

namespace {

// What the label says for a text that is no usable number: nothing while there is nothing
// to read yet, else why. A result is never left standing beside input it does not belong to.
QString unusableText(const QString& text, bool wholeYear)
{
    // Accepts a plain real with either separator and an optional exponent, such as "1,5e3" or
    // ".5". Being static, it is compiled only once.
    static const QRegularExpression real(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    const QString t = text.trimmed();
    // A lone sign counts as input not yet typed, so the label shows nothing.
    if (t.isEmpty() || t == u"-" || t == u"+")
        return {};
    // This check comes before the pattern, because an overlong digit string would also match the
    // pattern.
    if (TextFile::integerTooLarge(t))
        return kTooLargeText;
    // A well-formed real that still was no usable value means, for a year, a fraction or exponent.
    // For an amount, the empty text lets resultText look further.
    if (real.match(t).hasMatch())
        return wholeYear ? kNoWholeNumberText : QString();
    return kNoNumberText;
}

} // namespace

std::optional<QString> resultText(Category category, int fromIndex, int toIndex,
                                  const QString& valueText)
{
    if (category == Category::Zeitrechnungen) {
        if (!validReckoning(fromIndex) || !validReckoning(toIndex))
            return std::nullopt;
        // Years must parse as whole integers. "7,5" goes to unusableText, which reports that it is
        // no whole number.
        const auto year = TextFile::parseInteger(valueText);
        if (!year)
            return unusableText(valueText, true);
        const qint64 r = convertYear(fromIndex, toIndex, *year);
        // A negative year has no date here. For example, Hal 7 into v.Hal gives −7.
        if (r < 0)
            return QStringLiteral("kein gültiges Datum");
        return QString::number(r);
    }
    // Probes with the value 1, so an invalid unit index ends here before the field is read at all.
    if (std::isnan(convertUnits(category, fromIndex, toIndex, 1))) // an invalid unit
        return std::nullopt;
    auto value = valueOfText(valueText);
    if (!value) {
        const QString why = unusableText(valueText, false);
        // A reason ends the call. So does an empty or one-character field, which then gives the
        // empty text.
        if (!why.isEmpty() || valueText.trimmed().size() <= 1)
            return why;
        // A number in form that does not fit a double: too large, or next to nothing.
        QString c = valueText.trimmed();
        c.replace(u',', u'.');
        // The field is read again in dot form with strtod. Infinity means overflow. Any other
        // result is taken as an underflow and counted as 0, which shows as "so gut wie nichts"
        // below.
        const double parsed = std::strtod(c.toLatin1().constData(), nullptr);
        if (std::isinf(parsed))
            return kTooLargeText;
        value = 0.0;
    }
    const double r = convertUnits(category, fromIndex, toIndex, *value);
    // A finite value can still overflow here through the factors. An example is a value near the
    // double limit in Quader, converted into Gran.
    if (std::isinf(r))
        return kTooLargeText;
    // Negative results also land here, so "-5" shows "so gut wie nichts" rather than a negative
    // amount.
    if (r < 0.0001)
        return QStringLiteral("so gut wie nichts");
    return TextFile::realToText(r, 10);
}

} // namespace Metrik
