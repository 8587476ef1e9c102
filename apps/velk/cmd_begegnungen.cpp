// velk begegnungen
#include "cli.h"

#include "encounters/begegnungen.h"

namespace {

// The syntax of begegnungen is a travel-area code as the one positional argument, plus --tage,
// which is bounded to 1 through 36500 by the limits given to intOption, and the --html flag.
const std::vector<CliSyntax> kEncounters{
    {u"begegnungen"_qs,
     {codeArg().help(u"der Reisegebietscode: unter 100 eine Landschaft 0 bis 26, ab 100 eine "
                     u"Stadt (Stadtnummer mal 100 plus Landschaft); in einer Stadt gibt es "
                     u"keine Begegnungen."),
      intOption(u"--tage", u"N", 1, 36500), flag(u"--html")}}};

// Reads the encounter tables from the base folder and rolls one set of encounters per day into a
// single StyledText. It then prints that text either as HTML or as styled plain text. With --tage
// 3, for example, the output is "Tag 1:" followed by that day's lines each prefixed with "- ",
// then the same for days 2 and 3; with one day the lines stand bare.
int runEncounters(const CliArgs& args, CliContext& ctx)
{
    const bool html = args.flag(u"--html");
    const auto days = args.number(u"--tage").value_or(1);
    const auto code = args.number(u"CODE");

    TBegegnungen tables;
    const Outcome load = tables.load(ctx.base);
    // Every load message is printed before the ok() check, so notes about skipped lines also
    // appear when loading succeeds.
    for (const QString& message : load.messages())
        ctx.err << "velk: " << message << Qt::endl;
    if (!load.ok())
        return CliFailed;
    StyledText lines;
    for (int day = 1; day <= days; ++day) {
        if (days > 1)
            lines << plainLine(QStringLiteral("Tag %1:").arg(day));
        // CODE is dereferenced unchecked, so it must be a required argument of the syntax. Each
        // line is taken by value, so prepending "- " changes only this copy.
        for (StyledLine line : tables.rollEncounters(*code, ctx.rng)) {
            if (days > 1)
                line.text.prepend(QStringLiteral("- "));
            lines << line;
        }
    }
    if (html)
        ctx.out << StyledTextFormat::toHtml(lines) << '\n';
    else
        printStyledText(lines, false, ctx);
    return CliOk;
}

} // namespace

// Adds the begegnungen command with its one-line usage, its syntax, its long help, its runner and
// a note about --seed and faulty file lines.
void registerEncounterCommands(CliRegistry& registry)
{
    registry.add(
        {QStringLiteral("begegnungen"),
         QStringLiteral("begegnungen CODE [--tage N]      würfelt die Begegnungen von Reisetagen"),
         kEncounters,
         QStringLiteral(
             "Würfelt die zufälligen Begegnungen von N Reisetagen (Vorgabe 1) aus\n"
             "Daten\\begegnungen.dat, eine Begegnung je Zeile. Bei mehreren Tagen steht vor\n"
             "jedem Tag \"Tag K:\" und vor jeder Begegnung \"- \". Mit --html die Zeilen\n"
             "als HTML (ein Hinweis ohne Begegnung kursiv).\n"),
         runEncounters,
         QStringLiteral(
             "Mit --seed ZAHL wiederholt sich die Ausgabe. Fehlerhafte Zeilen der Datei werden\n"
             "übergangen; die erste wird mit ihrer Zeilennummer gemeldet.\n")});
}
