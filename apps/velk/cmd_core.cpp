// velk wuerfel, velk datum, velk einstellungen
#include "cli.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/settings.h"

namespace {

// --anzahl is limited to 1 through 1000000 by the bounds given to intOption.
const std::vector<CliSyntax> kDice{
    {u"wuerfel"_qs,
     {textArg(u"AUSDRUCK"), intOption(u"--anzahl", u"N", 1, 1000000).about(u"Die Anzahl")}}};
// The date is given as one positional date argument (day, month, year).
const std::vector<CliSyntax> kDate{{u"datum"_qs, {dateArg()}}};
const std::vector<CliSyntax> kSettings{{u"einstellungen"_qs, {}}};

// Checks the expression's syntax once before rolling, so a malformed expression fails with status
// 2 before any output. It then rolls count times, one result per line.
int runDice(const CliArgs& args, CliContext& ctx)
{
    const int count = args.number(u"--anzahl").value_or(1);
    const QString expression = *args.text(u"AUSDRUCK");
    if (!isDiceExpression(expression))
        return usageError(
            ctx, QStringLiteral("\"%1\" ist kein gültiger Würfelausdruck.").arg(expression));
    for (int i = 0; i < count; ++i) {
        const auto value = rollDice(ctx.rng, expression);
        // rollDice can still refuse a syntactically valid expression when a number or the dice
        // count exceeds the limits. Because that check happens inside the loop, it fires on the
        // first roll before any line is printed.
        if (!value)
            return usageError(
                ctx, QStringLiteral("Der Würfelausdruck \"%1\" enthält eine zu große Zahl oder zu "
                                    "viele Würfel (höchstens %2 Würfel in %3 Gliedern).")
                         .arg(expression)
                         .arg(kMaxDicePerExpression)
                         .arg(kMaxTermsPerExpression));
        ctx.out << *value << '\n';
    }
    return CliOk;
}

// Prints one date in every reckoning. The date argument is dereferenced unchecked, so the syntax
// must always supply it.
int runDate(const CliArgs& args, CliContext& ctx)
{
    const auto date = args.date(u"DATUM");
    const int d = date->day, m = date->month, y = date->year;
    // weekdayOf and moonPhaseOf are 1-based, hence the -1 when indexing the name tables; the month
    // indexes dwarfMonthNames the same way, so month 13 reads entry 12.
    ctx.out << "Datum: " << dateText(d, m, y, true) << '\n'
            << "Wochentag: " << Names::weekdayNames[weekdayOf(d, m, y) - 1] << '\n'
            << "Orkzeit: " << orcDateText(orcDate(d, m, y)) << '\n'
            << "Mondphase: " << Names::moonPhaseNames[moonPhaseOf(d, m, y) - 1] << '\n'
            << "Zwergenmonat: " << Names::dwarfMonthNames[m - 1] << '\n'
            << "Tagnummer: " << dayNumber(d, m, y) << '\n';
    return CliOk;
}

int runSettings(const CliArgs&, CliContext& ctx)
{
    // Uses loadSuiteSettings without a scope argument, unlike the hero commands, which pass
    // SettingsScope::HeroGenerator.
    const SuiteSettings s = loadSuiteSettings(ctx.base);
    ctx.out << "Basisordner: " << s.pfade.basis << '\n';
    // Each folder entry holds its key as UTF-16 and a pointer to the tpfade member it describes.
    // The member is read through .* and joined to the base folder by suitePath, so every folder is
    // shown as a full path.
    for (const auto& f : folderKeys())
        ctx.out << QString::fromUtf16(f.key) << ": " << suitePath(s.pfade.basis, s.pfade.*f.field)
                << '\n';
    // A date the calendar does not know is shown as it stands, not refused.
    ctx.out << "Datum: " << dateText(s.date.day, s.date.month, s.date.year, false) << '\n'
            << "Landschaft: " << s.travelLandscape << '\n'
            << "Region: " << s.region << '\n';
    return CliOk;
}

} // namespace

// Adds wuerfel, datum and einstellungen; only wuerfel's help spells out the expression grammar and
// its status 2 on an invalid expression.
void registerCoreCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("wuerfel"),
         QStringLiteral("wuerfel AUSDRUCK [--anzahl N]   würfelt einen Würfelausdruck"), kDice,
         QStringLiteral(
             "Würfelt den Ausdruck N-mal (Vorgabe 1) und gibt jeden Wurf in einer Zeile aus.\n"
             "Ein Ausdruck besteht aus Zahlen, Würfeln und den Zeichen +, - und *:\n"
             "  W6 ein sechsseitiger Würfel, 3W20 drei zwanzigseitige, W allein ist W6,\n"
             "  170+W20+W6, 2*W6+3, 20-W6-W6.\n"
             "Kein Leerzeichen, kein kleines w, keine Klammern.\n"
             "Ein ungültiger Ausdruck endet mit Status 2.\n"),
         runDice});
    registry.add(
        {QStringLiteral("datum"),
         QStringLiteral("datum TAG MONAT JAHR             zeigt ein Datum in allen Zeitrechnungen"),
         kDate,
         QStringLiteral(
             "Zeigt das Datum mit Jahreszeit, den Wochentag, die Orkzeit, die Mondphase,\n"
             "den Zwergenmonat und die Tagnummer. Monat 1 bis 13 (13 = Namenloser mit\n"
             "5 Tagen), Tag 1 bis 30, ein negatives Jahr liegt vor Hal.\n"),
         runDate});
    registry.add({QStringLiteral("einstellungen"),
                  QStringLiteral(
                      "einstellungen                    zeigt die Einstellungen des Basisordners"),
                  kSettings,
                  QStringLiteral(
                      "Zeigt den Basisordner, die neun Datenordner als volle Pfade, das Datum der\n"
                      "Suite, die Reiselandschaft und das Regionskürzel, so wie ein Programm sie\n"
                      "aus VelkSuite.ini liest.\n"),
                  runSettings});
}
