// velk umrechnen
#include "cli.h"

#include "common/textfile.h"
#include "metrik/conversion.h"

namespace {

// All four arguments are plain text; the category, units and value are checked in runConvert, not
// by the parser.
const std::vector<CliSyntax> kConvert{
    {u"umrechnen"_qs,
     {textArg(u"KATEGORIE")
          .help(u"\"Längen\", \"Flächenmaße\", \"Raummaße\", \"Gewichte\", "
                u"\"Währungen\" oder \"Zeitrechnungen\""),
      textArg(u"WERT").help(u"eine Zahl mit Dezimalkomma oder -punkt; bei \"Zeitrechnungen\" eine "
                            u"ganze Jahreszahl"),
      textArg(u"VON").help(u"die Einheit des Werts: der Name einer Einheit, genau wie in Metrik, "
                           u"oder ihre Nummer in der Liste (ab 0); eine falsche Angabe zeigt alle "
                           u"Einheiten der Kategorie"),
      textArg(u"NACH").help(u"die Einheit des Ergebnisses, ebenso")}}};

// Wraps each name in double quotes and joins them with ", " for the category error message.
QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << u'"' + n + u'"';
    return quoted.join(QStringLiteral(", "));
}

// Puts each name on its own line after its index, right-aligned to width 2. For example, index 3
// gives "\n   3  " followed by the name.
QString numberedList(const QStringList& names)
{
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i)
        text += QStringLiteral("\n  %1  %2").arg(i, 2).arg(names[i]);
    return text;
}

// A unit by its exact name or its index in the list.
std::optional<int> unitArgument(Metrik::Category category, const QString& text, const QString& what,
                                CliContext& ctx)
{
    const QStringList& names = Metrik::unitNames(category);
    // The exact name is tried first; only when no name matches is the text read as an index from 0
    // to size - 1. Negative or too-large numbers fail.
    qsizetype index = names.indexOf(text);
    if (index < 0) {
        const auto number = TextFile::parseInteger(text);
        if (number && *number >= 0 && *number < names.size())
            index = *number;
    }
    // The error is printed here and its status dropped, so the caller returns CliUsage itself.
    if (index < 0) {
        usageError(ctx, QStringLiteral("%1 \"%2\" gibt es unter \"%3\" nicht. Gültig sind "
                                       "diese Namen oder ihre Nummern:%4")
                            .arg(what, text, Metrik::categoryName(category), numberedList(names)));
        return std::nullopt;
    }
    return static_cast<int>(index);
}

int runConvert(const CliArgs& parsed, CliContext& ctx)
{
    // The arguments are gathered in positional order, and the code below uses them by index: 0
    // category, 1 value, 2 from, 3 to.
    const QStringList args{*parsed.text(u"KATEGORIE"), *parsed.text(u"WERT"), *parsed.text(u"VON"),
                           *parsed.text(u"NACH")};
    const auto category = Metrik::categoryFromName(args[0]);
    if (!category)
        return usageError(ctx,
                          QStringLiteral("Die Kategorie \"%1\" gibt es nicht. Gültig sind: %2.")
                              .arg(args[0], quotedList(Metrik::categoryNames())));
    const auto from = unitArgument(*category, args[2], QStringLiteral("Die Einheit"), ctx);
    if (!from)
        return CliUsage;
    // The target unit is checked only after the source unit succeeds, so only the first wrong unit
    // is reported.
    const auto to = unitArgument(*category, args[3], QStringLiteral("Die Einheit"), ctx);
    if (!to)
        return CliUsage;

    const QString& value = args[1];
    // A returned text counts as a result only when isResult accepts it. Otherwise it is compared
    // with the too-large text, and an empty optional never matches that comparison.
    const auto text = Metrik::resultText(*category, *from, *to, value);
    if (text && Metrik::isResult(*text)) {
        ctx.out << *text << '\n';
        return CliOk;
    }
    if (text == Metrik::kTooLargeText)
        return usageError(ctx, QStringLiteral("Das Ergebnis für \"%1\" ist zu groß, um es "
                                              "anzuzeigen.")
                                   .arg(value));
    // All remaining failures blame the value: in Zeitrechnungen as a year that is not a whole
    // number, elsewhere as a non-number. All of them end with status 2.
    if (*category == Metrik::Category::Zeitrechnungen)
        return usageError(ctx,
                          QStringLiteral("Die Jahreszahl \"%1\" ist keine ganze Zahl.").arg(value));
    return usageError(ctx, QStringLiteral("Der Wert \"%1\" ist keine Zahl (Dezimalkomma "
                                          "oder -punkt, zum Beispiel 1,5).")
                               .arg(value));
}

} // namespace

// Registers "umrechnen" with its short and long help and an extra help text with examples.
void registerMetrikCommands(CliRegistry& registry)
{
    registry.add({
        QStringLiteral("umrechnen"),
        QStringLiteral("umrechnen KATEGORIE WERT VON NACH  rechnet Maße, Münzen und Jahre um"),
        kConvert,
        QStringLiteral("Rechnet WERT von der Einheit VON in die Einheit NACH um und gibt das "
                       "Ergebnis so\n"
                       "aus, wie es Metrik anzeigt.\n"),
        runConvert,
        QStringLiteral(
            "Ergebnisse unter 0,0001 erscheinen als \"so gut wie nichts\", Jahre vor dem\n"
            "Beginn der Zielzeitrechnung als \"kein gültiges Datum\".\n"
            "\n"
            "Beispiele:\n"
            "  velk umrechnen Längen 1 \"Meile(n) (=km)\" \"Schritt (=m)\"    → 1000\n"
            "  velk umrechnen Zeitrechnungen 1000 Hal 9                  → 1993\n"),
    });
}
