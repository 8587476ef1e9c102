// The argument tables of velk's commands: what a call gives, the German error for what it lacks,
// and the usage and argument list made from the table.
#include "cli.h"
#include "cliargs.h"

#include <QTest>

namespace {

// Two forms in the shape velk's commands take: options between free positional steps.
const std::vector<CliSyntax> kForms{
    {u"probe zeigen"_qs,
     {textArg(u"DATEI"), flag(u"--json"), flag(u"--rtf").orNext(), flag(u"--html")}},
    {u"probe bearbeiten"_qs,
     {textArg(u"DATEI"), pathOption(u"--ausgabe", u"DATEI"), flag(u"--json"),
      choiceOption(u"--antwort", {u"ja"_qs, u"nein"_qs}).about(u"Die Antwort"),
      intOption(u"--stufe", u"N", 1, 30), dateOption(u"--datum"), restArgs(u"SCHRITT")}},
};

// What a call gave, argument by argument in the order of its table.
QString given(const CliArgs& args)
{
    // The result starts with the form's full command and a colon, e.g. "probe bearbeiten:".
    QStringList parts{args.syntax().command + u':'};
    // The loop walks the table, not the command line, so output follows the table's order. In
    // "options between the steps" --ausgabe is listed before --json even though it was typed
    // after.
    for (const CliArg& arg : args.syntax().args) {
        // A flag is printed only when set, and only once, however often it was given ("a flag
        // twice").
        if (arg.kind == ArgKind::Flag) {
            if (args.flag(arg.name))
                parts << arg.name;
        } else if (arg.kind == ArgKind::Date) {
            // The date is printed as day.month.year exactly as stored, e.g. --datum 5 13 -3 gives
            // 5.13.-3.
            if (const auto d = args.date(arg.name))
                parts << QStringLiteral("%1=%2.%3.%4")
                             .arg(arg.name)
                             .arg(d->day)
                             .arg(d->month)
                             .arg(d->year);
        } else if (arg.repeated) {
            // Repeated arguments are tested before the Int kind and are always printed, as NAME=
            // with an empty list when none were given.
            parts << arg.name + u'=' + args.list(arg.name).join(u',');
        } else if (arg.kind == ArgKind::Int) {
            // An int option appears only when given.
            if (const auto n = args.number(arg.name))
                parts << arg.name + u'=' + QString::number(*n);
        } else if (const auto text = args.text(arg.name)) {
            parts << arg.name + u'=' + *text;
        }
    }
    return parts.join(u' ');
}

} // namespace

class TstVelkArgs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void helpLayout();
};

// The result column holds either given()'s summary of a successful parse or the single error line
// without its newline.
void TstVelkArgs::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("result"); // what was given, or the error
    const QString editUsage =
        u"velk: Aufruf: velk probe bearbeiten DATEI [--ausgabe DATEI] [--json] "
        u"[--antwort ja|nein] [--stufe N] [--datum TAG MONAT JAHR] SCHRITT…"_qs;
    // The smallest valid bearbeiten call: a file and one step. Most rows append to it.
    const QStringList edit{u"bearbeiten"_qs, u"a.h42"_qs, u"s1"_qs};

    QTest::newRow("options between the steps")
        << QStringList{u"bearbeiten"_qs, u"--json"_qs, u"a.h42"_qs,   u"s1"_qs, u"--ausgabe"_qs,
                       u"b.h42"_qs,      u"s2"_qs,     u"--stufe"_qs, u"3"_qs,  u"s3"_qs}
        << u"probe bearbeiten: DATEI=a.h42 --ausgabe=b.h42 --json --stufe=3 SCHRITT=s1,s2,s3"_qs;
    // "-1" does not start with "--", so it is taken as a step, not an unknown option.
    QTest::newRow("a negative number is a step")
        << QStringList{u"bearbeiten"_qs, u"a.h42"_qs, u"-1"_qs}
        << u"probe bearbeiten: DATEI=a.h42 SCHRITT=-1"_qs;
    QTest::newRow("a flag twice") << edit + QStringList{u"--json"_qs, u"--json"_qs}
                                  << u"probe bearbeiten: DATEI=a.h42 --json SCHRITT=s1"_qs;
    QTest::newRow("date") << edit + QStringList{u"--datum"_qs, u"5"_qs, u"13"_qs, u"-3"_qs}
                          << u"probe bearbeiten: DATEI=a.h42 --datum=5.13.-3 SCHRITT=s1"_qs;
    QTest::newRow("choice") << edit + QStringList{u"--antwort"_qs, u"nein"_qs}
                            << u"probe bearbeiten: DATEI=a.h42 --antwort=nein SCHRITT=s1"_qs;
    // The first word picks the form by the last word of its command, so "zeigen" selects "probe
    // zeigen".
    QTest::newRow("the form by its word") << QStringList{u"zeigen"_qs, u"a.h42"_qs, u"--html"_qs}
                                          << u"probe zeigen: DATEI=a.h42 --html"_qs;

    // Errors that show usage print only the chosen form's line. Flags appear in brackets, and the
    // repeated step is marked with an ellipsis.
    QTest::newRow("no step") << QStringList{u"bearbeiten"_qs, u"a.h42"_qs} << editUsage;
    QTest::newRow("unknown option") << edit + QStringList{u"--alle"_qs} << editUsage;
    QTest::newRow("an option twice")
        << edit + QStringList{u"--stufe"_qs, u"1"_qs, u"--stufe"_qs, u"2"_qs} << editUsage;
    QTest::newRow("a date cut short by an option")
        << edit + QStringList{u"--datum"_qs, u"1"_qs, u"2"_qs, u"--json"_qs} << editUsage;
    // When no form matches, the usage lists every form, each following line indented under the
    // first "velk".
    QTest::newRow("no such form")
        << QStringList{u"loeschen"_qs, u"a.h42"_qs}
        << u"velk: Aufruf: velk probe zeigen DATEI [--json] [--rtf|--html]\n"
           u"        velk probe bearbeiten DATEI [--ausgabe DATEI] [--json] "
           u"[--antwort ja|nein] [--stufe N] [--datum TAG MONAT JAHR] SCHRITT…"_qs;
    // A value option at the very end names what is missing in its own words: file name, number, or
    // the choices.
    QTest::newRow("file name missing")
        << edit + QStringList{u"--ausgabe"_qs} << u"velk: Nach --ausgabe fehlt der Dateiname."_qs;
    QTest::newRow("number missing")
        << edit + QStringList{u"--stufe"_qs} << u"velk: Nach --stufe fehlt die Zahl."_qs;
    QTest::newRow("choice missing")
        << edit + QStringList{u"--antwort"_qs} << u"velk: Nach --antwort fehlt ja oder nein."_qs;
    // The choice's about() text "Die Antwort" starts this message in place of the option name.
    QTest::newRow("no such choice")
        << edit + QStringList{u"--antwort"_qs, u"vielleicht"_qs}
        << u"velk: Die Antwort \"vielleicht\" gibt es nicht: erlaubt ist ja oder nein."_qs;
    QTest::newRow("no number") << edit + QStringList{u"--stufe"_qs, u"drei"_qs}
                               << u"velk: Der Wert von --stufe \"drei\" ist keine ganze Zahl."_qs;
    // The range 1 to 30 comes from intOption, and both bounds are inclusive: 31 and 0 give the
    // same message.
    QTest::newRow("number above the range") << edit + QStringList{u"--stufe"_qs, u"31"_qs}
                                            << u"velk: --stufe muss zwischen 1 und 30 liegen."_qs;
    QTest::newRow("number below the range") << edit + QStringList{u"--stufe"_qs, u"0"_qs}
                                            << u"velk: --stufe muss zwischen 1 und 30 liegen."_qs;
    QTest::newRow("month 14") << edit + QStringList{u"--datum"_qs, u"1"_qs, u"14"_qs, u"1"_qs}
                              << u"velk: Den Monat 14 gibt es nicht (1 bis 13)."_qs;
}

// Feeds the argument list to parseArgs with stdout and stderr captured in strings. Parse errors
// must go to stderr only, so out has to stay empty.
void TstVelkArgs::parse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, result);
    RandomSource rng;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliContext ctx{QString(), rng, outStream, errStream};
    const std::optional<CliArgs> parsed = parseArgs(kForms, args, ctx);
    // QTextStream buffers its writes, so err would still be empty without this flush.
    errStream.flush();
    // chopped(1) removes the one newline that ends the error line.
    QCOMPARE(parsed ? given(*parsed) : err.chopped(1), result);
    QCOMPARE(out, QString());
}

// Checks the help layout. --region has no help text, so it is left out of the list. --ausgabe has
// need(), so it appears in the usage without brackets.
void TstVelkArgs::helpLayout()
{
    // The label column is 18 wide: two spaces, the 14 characters of "--treffer TEXT", then two
    // more. "--datum TAG MONAT JAHR" has 22, so its text moves to the next line at column 18, as
    // do wrapped description lines.
    const std::vector<CliSyntax> forms{
        {u"karte"_qs,
         {textOption(u"--treffer", u"TEXT").help(u"ein Treffer mit genau seinem Listentext"),
          textOption(u"--region", u"KÜRZEL"), dateOption(u"--datum").help(u"das Datum"),
          pathOption(u"--ausgabe", u"DATEI.png")
              .need()
              .help(u"die PNG-Datei, die geschrieben wird, mit einer Beschreibung, die länger "
                    u"als eine Zeile ist")}}};
    // The usage continues below its first argument; a label too long for the column stands
    // alone; an argument without a description is left out of the list.
    QCOMPARE(usageText(forms, true) + u'\n' + argumentList(forms),
             u"Aufruf: velk karte [--treffer TEXT] [--region KÜRZEL] [--datum TAG MONAT JAHR]\n"
             u"                   --ausgabe DATEI.png\n"
             u"  --treffer TEXT  ein Treffer mit genau seinem Listentext\n"
             u"  --datum TAG MONAT JAHR\n"
             u"                  das Datum\n"
             u"  --ausgabe DATEI.png\n"
             u"                  die PNG-Datei, die geschrieben wird, mit einer Beschreibung,\n"
             u"                  die länger als eine Zeile ist\n"_qs);
}

QTEST_GUILESS_MAIN(TstVelkArgs)
#include "tst_velk_args.moc"
