#pragma once

// The arguments of a velk command, declared once as a table: parsing, the German errors, the
// usage line and the argument list of the help are all made from it. Options may stand anywhere
// between the positional arguments; --basis and --seed belong to the dispatcher, not to a table.
//
//   const std::vector<CliSyntax> kNames{
//       {u"namen"_qs,
//        {textArg(u"REGION"), flag(u"--weiblich").help(u"Frauennamen (sonst Männernamen)"),
//         intOption(u"--anzahl", u"N", 0, 100000).help(u"so viele Namen (Vorgabe 1)")}}};
//
//   registry.add({u"namen"_qs, synopsis, kNames, help, runNames});
//   int runNames(const CliArgs& args, CliContext& ctx)
//   {
//       const int count = args.number(u"--anzahl").value_or(1); // checked: 0 to 100000
//       ...
//   }

#include "common/settings.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <map>
#include <optional>
#include <vector>

struct CliContext;

enum class ArgKind {
    Flag,       // "--json", no value
    Int,        // an integer, optionally within min..max
    RegionCode, // a travel region code: below 100 a landscape, from 100 on a town
    Date,       // three values TAG MONAT JAHR
    Text,
    Path,
    Choice, // one of choices
};

// One option ("--anzahl N") or positional argument ("DATEI.h42") of a command.
struct CliArg {
    QString name; // "--anzahl"; for a positional the placeholder of the usage line
    ArgKind kind = ArgKind::Text;
    QString value;       // an option's value in the usage line ("N"); empty for a flag
    QString description; // German, for the help's argument list; left out when empty
    bool required = false;
    bool repeated = false;    // a positional that takes all that is left ("SCHRITT…")
    bool alternative = false; // shown with the next argument as "[this | next]"
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    QStringList choices;
    QString subject;     // what the errors about the value name: "Die Anzahl"
    QString missingText; // what "Nach --x fehlt …" names; by default from the kind
    QString invalidText; // own error for out of range (%1 min, %2 max) or no choice (%1, %2 list)

    bool isOption() const { return name.startsWith(u"--"); }

    // Refinements for the table, chained on the factories below.
    CliArg& help(QStringView text);
    CliArg& need();
    CliArg& optional();
    CliArg& about(QStringView what);
    CliArg& missing(QStringView what);
    CliArg& invalid(QStringView message);
    CliArg& orNext();
};

// Options, optional unless need() says otherwise.
CliArg flag(QStringView name);
CliArg intOption(QStringView name, QStringView value, int min = std::numeric_limits<int>::min(),
                 int max = std::numeric_limits<int>::max());
CliArg codeOption(QStringView name);
CliArg dateOption(QStringView name);
CliArg textOption(QStringView name, QStringView value);
CliArg pathOption(QStringView name, QStringView value);
CliArg choiceOption(QStringView name, const QStringList& choices);

// Positional arguments, in the order of the table; required unless optional() says otherwise.
CliArg textArg(QStringView placeholder);
CliArg intArg(QStringView placeholder, QStringView subject,
              int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max());
CliArg codeArg(QStringView placeholder = u"CODE");
CliArg dateArg(); // "DATUM", shown as TAG MONAT JAHR
CliArg choiceArg(QStringView name, const QStringList& choices, QStringView subject);
CliArg restArgs(QStringView placeholder); // all that is left, at least one unless optional()

// One way to call a command: its words ("held ap") and its arguments in the order of the usage.
struct CliSyntax {
    QString command;
    std::vector<CliArg> args;

    // "velk held ap DATEI.h42 PUNKTE [--verschiebung X]".
    QString usage() const;
    const CliArg* find(QStringView name) const;
};

// "Aufruf: velk …", one line per form; wrapped to the terminal width when wrap is set.
QString usageText(const std::vector<CliSyntax>& forms, bool wrap = false);
// The help's list of the described arguments, one block per argument; empty when none is.
QString argumentList(const std::vector<CliSyntax>& forms);

// The arguments of one call, checked against its syntax.
class CliArgs {
public:
    const CliSyntax& syntax() const { return *m_syntax; }
    bool isForm(const CliSyntax& form) const { return m_syntax->command == form.command; }
    bool flag(QStringView name) const;
    // Text, Path, Choice, and the raw text of any other one; nullopt when not given.
    std::optional<QString> text(QStringView name) const;
    std::optional<int> number(QStringView name) const; // Int and RegionCode
    std::optional<SuiteDate> date(QStringView name) const;
    QStringList list(QStringView name) const; // a repeated positional

private:
    friend std::optional<CliArgs> parseArgs(const std::vector<CliSyntax>&, const QStringList&,
                                            CliContext&);
    struct Value {
        QStringList texts;
        int number = 0;
        SuiteDate date;
    };
    const Value* find(QStringView name, std::initializer_list<ArgKind> kinds) const;

    const CliSyntax* m_syntax = nullptr;
    std::map<QString, Value> m_values;
};

// Checks args against the forms of a command. With several forms the first argument names the
// form ("ap" for "held ap"); a form of the bare command takes what no other form names.
// nullopt after the German error on ctx.err.
std::optional<CliArgs> parseArgs(const std::vector<CliSyntax>& forms, const QStringList& args,
                                 CliContext& ctx);

// Helpers for what a command checks beyond its table; each prints a German error and returns
// nullopt (or CliUsage).
int usageError(CliContext& ctx, const QString& message);
std::optional<int> intArgument(const QString& text, const QString& what, CliContext& ctx);
// A travel region code: below 100 a landscape 0..26, from 100 on a town (town number × 100 plus
// the landscape around it).
std::optional<int> regionCodeArgument(const QString& text, CliContext& ctx);
// TAG MONAT JAHR as a calendar date; a day or month outside the calendar is an error.
std::optional<SuiteDate> dateArguments(const QStringList& args, const QString& usage,
                                       CliContext& ctx);
