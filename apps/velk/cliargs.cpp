/*
 * Turns the table of CliArg entries that each command declares into a parser, usage lines and help
 * text. The factories build entries through makeArg, and the chained refinements adjust single
 * fields. A CliSyntax groups the entries for one form of a command. parseArgs picks a form and
 * gathers options from anywhere among the arguments. It checks how many positionals were given and
 * converts each value according to its kind into CliArgs::m_values, keyed by name. The CliArgs
 * accessors read those values back, while usageError and the argument helpers print the German
 * errors to ctx.err.
 */
#include "cliargs.h"

#include "cli.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/textfile.h"

namespace {

// kLineWidth is the width that wrapped usage and help lines aim at; kWidestLabel is the largest
// label column that argumentList aligns descriptions to.
constexpr int kLineWidth = 80;
constexpr int kWidestLabel = 20; // the help's label column, with its two spaces of gap
// A function, not a constant: the commands' tables are built during static initialisation.
QString dateValue()
{
    return QStringLiteral("TAG MONAT JAHR");
}

// Whether an argument is required follows from its name: a positional is required and an option
// optional, until need() or optional() changes it.
CliArg makeArg(QStringView name, ArgKind kind, QStringView value = {})
{
    CliArg arg;
    arg.name = name.toString();
    arg.kind = kind;
    arg.value = value.toString();
    arg.required = !arg.isOption();
    return arg;
}

// "a, b oder c".
QString alternatives(const QStringList& words)
{
    // No words give an empty string and one word gives itself; {"a","b","c"} gives "a, b oder c".
    if (words.size() < 2)
        return words.join(QString());
    return words.first(words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" oder ") +
           words.last();
}

// An argument as the usage line shows it, without brackets.
QString token(const CliArg& arg)
{
    // An option shows its value placeholder, as in "--anzahl N"; a flag shows only its name.
    if (arg.isOption())
        return arg.value.isEmpty() ? arg.name : arg.name + u' ' + arg.value;
    // A date shows its three values, a choice what may be chosen.
    const QString text = arg.kind == ArgKind::Date     ? arg.value
                         : arg.kind == ArgKind::Choice ? arg.choices.join(u'|')
                                                       : arg.name;
    return arg.repeated ? text + u'…' : text;
}

// The usage line's words: "[--rtf|--html]" for alternatives, brackets around what is optional.
QStringList usageTokens(const CliSyntax& syntax)
{
    QStringList tokens;
    for (std::size_t i = 0; i < syntax.args.size(); ++i) {
        const CliArg& arg = syntax.args[i];
        // An orNext argument shares one bracket with the following one, and i is advanced so that
        // the following one is not shown again. Flags are joined as "[--rtf|--html]" and other
        // arguments with " | ". An orNext on the last argument falls through to the normal case.
        if (arg.alternative && i + 1 < syntax.args.size()) {
            const CliArg& next = syntax.args[++i];
            const bool flags = arg.kind == ArgKind::Flag && next.kind == ArgKind::Flag;
            tokens << u'[' + token(arg) + (flags ? u"|"_qs : u" | "_qs) + token(next) + u']';
            continue;
        }
        tokens << (arg.required ? token(arg) : u'[' + token(arg) + u']');
    }
    return tokens;
}

// Words filled into lines of width, the first after first, the others after indent.
QStringList wrapped(const QStringList& words, qsizetype firstWidth, qsizetype width)
{
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const qsizetype limit = lines.isEmpty() ? firstWidth : width;
        // A word starts a new line only if the current line is not empty, so a word longer than
        // the limit stands alone on a line that is too long. Example with limit 10: "abc def" (7)
        // plus "ghi" needs 7+1+3=11, so "ghi" begins the next line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > limit) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : u" "_qs) + word;
    }
    // An empty word list still yields one empty line, so callers may take first().
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

int valueWidth(const CliArg& arg)
{
    // The number of words a value takes: 0 for a flag, 3 for a date (day, month, year), and 1
    // otherwise; used for option values and for positional counts alike.
    return arg.kind == ArgKind::Flag ? 0 : arg.kind == ArgKind::Date ? 3 : 1;
}

QString missingValue(const CliArg& arg)
{
    // The wording after "Nach --x fehlt" comes from missingText if it is set, else from the kind;
    // a choice lists its choices, as in "a, b oder c".
    if (!arg.missingText.isEmpty())
        return arg.missingText;
    switch (arg.kind) {
    case ArgKind::Int:
        return QStringLiteral("die Zahl");
    case ArgKind::RegionCode:
        return QStringLiteral("der Reisegebietscode");
    case ArgKind::Path:
        return QStringLiteral("der Dateiname");
    case ArgKind::Choice:
        return alternatives(arg.choices);
    default:
        return QStringLiteral("der Wert");
    }
}

} // namespace

// Each refinement sets one field and returns *this, so that calls chain on a factory result, as in
// flag(u"--x").help(u"…").need().
CliArg& CliArg::help(QStringView text)
{
    description = text.toString();
    return *this;
}

CliArg& CliArg::need()
{
    required = true;
    return *this;
}

CliArg& CliArg::optional()
{
    required = false;
    return *this;
}

CliArg& CliArg::about(QStringView what)
{
    subject = what.toString();
    return *this;
}

CliArg& CliArg::missing(QStringView what)
{
    missingText = what.toString();
    return *this;
}

CliArg& CliArg::invalid(QStringView message)
{
    invalidText = message.toString();
    return *this;
}

// This only affects the usage line; parseArgs does not reject both alternatives given together.
CliArg& CliArg::orNext()
{
    alternative = true;
    return *this;
}

CliArg flag(QStringView name)
{
    return makeArg(name, ArgKind::Flag);
}

CliArg intOption(QStringView name, QStringView value, int min, int max)
{
    CliArg arg = makeArg(name, ArgKind::Int, value);
    arg.min = min;
    arg.max = max;
    return arg;
}

CliArg codeOption(QStringView name)
{
    return makeArg(name, ArgKind::RegionCode, u"CODE");
}

CliArg dateOption(QStringView name)
{
    return makeArg(name, ArgKind::Date, dateValue());
}

CliArg textOption(QStringView name, QStringView value)
{
    return makeArg(name, ArgKind::Text, value);
}

CliArg pathOption(QStringView name, QStringView value)
{
    return makeArg(name, ArgKind::Path, value);
}

CliArg choiceOption(QStringView name, const QStringList& choices)
{
    // Unlike choiceArg, the value holds the choices joined by "|", so the usage line shows
    // "--format a|b".
    CliArg arg = makeArg(name, ArgKind::Choice, choices.join(u'|'));
    arg.choices = choices;
    return arg;
}

CliArg textArg(QStringView placeholder)
{
    return makeArg(placeholder, ArgKind::Text);
}

CliArg intArg(QStringView placeholder, QStringView subject, int min, int max)
{
    CliArg arg = makeArg(placeholder, ArgKind::Int);
    arg.subject = subject.toString();
    arg.min = min;
    arg.max = max;
    return arg;
}

CliArg codeArg(QStringView placeholder)
{
    return makeArg(placeholder, ArgKind::RegionCode);
}

CliArg dateArg()
{
    return makeArg(u"DATUM", ArgKind::Date, dateValue());
}

CliArg choiceArg(QStringView name, const QStringList& choices, QStringView subject)
{
    CliArg arg = makeArg(name, ArgKind::Choice);
    arg.choices = choices;
    arg.subject = subject.toString();
    return arg;
}

CliArg restArgs(QStringView placeholder)
{
    CliArg arg = makeArg(placeholder, ArgKind::Text);
    // makeArg leaves a positional required, so at least one word must be given unless optional()
    // is called.
    arg.repeated = true;
    return arg;
}

QString CliSyntax::usage() const
{
    // command can hold two words, such as "held ap", which appear as they stand.
    return (QStringList{u"velk"_qs, command} + usageTokens(*this)).join(u' ');
}

const CliArg* CliSyntax::find(QStringView name) const
{
    for (const CliArg& arg : args) {
        if (arg.name == name)
            return &arg;
    }
    return nullptr;
}

QString usageText(const std::vector<CliSyntax>& forms, bool wrap)
{
    QStringList lines;
    for (const CliSyntax& form : forms) {
        // Continued forms start with 8 spaces, the width of "Aufruf: ", so every "velk" lines up.
        const QString lead = (lines.isEmpty() ? u"Aufruf: "_qs : QString(8, u' ')) +
                             QStringLiteral("velk ") + form.command;
        const QStringList tokens = usageTokens(form);
        if (!wrap || tokens.isEmpty()) {
            lines << (QStringList{lead} + tokens).join(u' ');
            continue;
        }
        // Continued lines start below the first argument.
        const qsizetype indent = lead.size() + 1;
        const QStringList parts = wrapped(tokens, kLineWidth - indent, kLineWidth - indent);
        lines << lead + u' ' + parts.first();
        for (qsizetype i = 1; i < parts.size(); ++i)
            lines << QString(indent, u' ') + parts[i];
    }
    return lines.join(u'\n');
}

QString argumentList(const std::vector<CliSyntax>& forms)
{
    std::vector<const CliArg*> described;
    for (const CliSyntax& form : forms) {
        for (const CliArg& arg : form.args) {
            const bool listed = std::any_of(described.begin(), described.end(),
                                            [&](const CliArg* a) { return a->name == arg.name; });
            // An argument is listed once across all forms, by name, at its first described
            // occurrence; arguments without a description are left out.
            if (!arg.description.isEmpty() && !listed)
                described.push_back(&arg);
        }
    }
    // A label longer than the column stands on a line of its own, its text below it.
    qsizetype width = 0;
    for (const CliArg* arg : described) {
        // Labels wider than kWidestLabel do not widen the column. Example: the widest fitting
        // token, "--anzahl N" (10), gives a width of 12.
        if (token(*arg).size() + 2 <= kWidestLabel)
            width = std::max(width, token(*arg).size() + 2);
    }
    QString text;
    for (const CliArg* arg : described) {
        QStringList lines;
        // Each line of the description is a separate paragraph, wrapped in the columns left after
        // the indent of 2 plus the label width.
        for (const QString& paragraph : arg->description.split(u'\n'))
            lines << wrapped(paragraph.split(u' ', Qt::SkipEmptyParts), kLineWidth - 2 - width,
                             kLineWidth - 2 - width);
        const QString label = u"  "_qs + token(*arg);
        // The label has 2 leading spaces, so this is true when the label is wider than the column:
        // "  --verschiebung X" (18) against a width of 12 stands alone, and its text starts on the
        // next line at column 14.
        if (label.size() + 2 > 2 + width)
            text += label + u'\n' + QString(2 + width, u' ') + lines.first() + u'\n';
        else
            text += label.leftJustified(2 + width) + lines.first() + u'\n';
        for (qsizetype i = 1; i < lines.size(); ++i)
            text += QString(2 + width, u' ') + lines[i] + u'\n';
    }
    return text;
}

bool CliArgs::flag(QStringView name) const
{
    // parseArgs stores an empty value for each given flag, so presence alone answers the question.
    return find(name, {ArgKind::Flag}) != nullptr;
}

std::optional<QString> CliArgs::text(QStringView name) const
{
    const Value* v = find(
        name, {ArgKind::Text, ArgKind::Path, ArgKind::Choice, ArgKind::Int, ArgKind::RegionCode});
    // Returns the first word: the raw text of an Int or Choice, and only the first word of a
    // repeated positional.
    return v ? std::optional(v->texts.first()) : std::nullopt;
}

std::optional<int> CliArgs::number(QStringView name) const
{
    const Value* v = find(name, {ArgKind::Int, ArgKind::RegionCode});
    return v ? std::optional(v->number) : std::nullopt;
}

std::optional<SuiteDate> CliArgs::date(QStringView name) const
{
    const Value* v = find(name, {ArgKind::Date});
    return v ? std::optional(v->date) : std::nullopt;
}

QStringList CliArgs::list(QStringView name) const
{
    const Value* v = find(name, {ArgKind::Text});
    // Returns all words of a repeated Text positional, and an empty list when it is not given.
    return v ? v->texts : QStringList();
}

const CliArgs::Value* CliArgs::find(QStringView name, std::initializer_list<ArgKind> kinds) const
{
    // A name the table does not declare is a slip in the command, not in the call.
    [[maybe_unused]] const CliArg* arg = m_syntax->find(name);
    // Asking for a name that the chosen form does not declare, or for the wrong kind, fails this
    // assertion in debug builds; where Q_ASSERT_X is compiled out, the lookup simply returns
    // nullptr.
    Q_ASSERT_X(arg && std::find(kinds.begin(), kinds.end(), arg->kind) != kinds.end(), "CliArgs",
               qPrintable(name.toString()));
    const auto it = m_values.find(name.toString());
    return it == m_values.end() ? nullptr : &it->second;
}

namespace {

// The form whose word args start with, else the bare one; nullptr when there is neither.
const CliSyntax* chooseForm(const std::vector<CliSyntax>& forms, const QStringList& args)
{
    const CliSyntax* bare = nullptr;
    for (const CliSyntax& form : forms) {
        // section(' ', 1) takes the words after the command name: "held ap" gives "ap" and "held"
        // gives an empty string. A matching word returns at once; otherwise the last bare form
        // seen is used.
        const QString word = form.command.section(u' ', 1);
        if (word.isEmpty())
            bare = &form;
        else if (!args.isEmpty() && args.first() == word)
            return &form;
    }
    return bare;
}

} // namespace

std::optional<CliArgs> parseArgs(const std::vector<CliSyntax>& forms, const QStringList& arguments,
                                 CliContext& ctx)
{
    const CliSyntax* form = chooseForm(forms, arguments);
    if (!form) {
        // With neither a matching nor a bare form, the usage of every form is the error.
        usageError(ctx, usageText(forms));
        return std::nullopt;
    }
    // A bare form stands in for what no other form names, so its errors show every form.
    const bool bare = !form->command.contains(u' ');
    const QString usage = bare && forms.size() > 1 ? usageText(forms) : usageText({*form});
    const auto fail = [&](const QString& message) {
        usageError(ctx, message);
        return std::nullopt;
    };
    QStringList args = arguments;
    // Drops the word that selected the form, such as "ap", so it does not count as a positional.
    if (!bare)
        args.removeFirst();

    CliArgs result;
    result.m_syntax = form;
    // The value of one argument, checked by its kind.
    const auto take = [&](const CliArg& arg, const QStringList& texts) {
        // The raw words are always kept; number or date is filled only for their kinds.
        CliArgs::Value value{texts};
        switch (arg.kind) {
        case ArgKind::Int: {
            // Without a subject, the error names the argument, as in "Der Wert von --anzahl".
            const auto n = intArgument(
                texts.first(), arg.subject.isEmpty() ? u"Der Wert von "_qs + arg.name : arg.subject,
                ctx);
            if (!n)
                return false;
            // The range is inclusive, and an invalidText receives min as %1 and max as %2.
            if (*n < arg.min || *n > arg.max) {
                usageError(ctx, arg.invalidText.isEmpty()
                                    ? QStringLiteral("%1 muss zwischen %2 und %3 liegen.")
                                          .arg(arg.subject.isEmpty() ? arg.name : arg.subject)
                                          .arg(arg.min)
                                          .arg(arg.max)
                                    : arg.invalidText.arg(arg.min).arg(arg.max));
                return false;
            }
            value.number = *n;
            break;
        }
        case ArgKind::RegionCode: {
            const auto code = regionCodeArgument(texts.first(), ctx);
            if (!code)
                return false;
            value.number = *code;
            break;
        }
        case ArgKind::Date: {
            // usage is passed so that a date with other than three values prints the usage line.
            const auto date = dateArguments(texts, usage, ctx);
            if (!date)
                return false;
            value.date = *date;
            break;
        }
        case ArgKind::Choice:
            // The comparison is exact and case-sensitive: "RTF" does not match the choice "rtf".
            if (!arg.choices.contains(texts.first())) {
                const QString pattern =
                    arg.invalidText.isEmpty()
                        ? (arg.subject.isEmpty() ? u"Den Wert von "_qs + arg.name : arg.subject) +
                              QStringLiteral(" \"%1\" gibt es nicht: erlaubt ist %2.")
                        : arg.invalidText;
                usageError(ctx, pattern.arg(texts.first(), alternatives(arg.choices)));
                return false;
            }
            break;
        default:
            break;
        }
        result.m_values[arg.name] = value;
        return true;
    };

    // Options may stand anywhere, before, between or after the positional arguments.
    QStringList positionals;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // Any word starting with "--" is treated as an option, so a positional can never begin
        // with "--"; "-5" stays a positional.
        if (!args[i].startsWith(u"--")) {
            positionals << args[i];
            continue;
        }
        const CliArg* option = form->find(args[i]);
        if (!option || !option->isOption())
            return fail(usage);
        if (option->kind == ArgKind::Flag) {
            // A repeated flag is simply stored again.
            result.m_values[option->name] = {};
            continue;
        }
        // A value option given twice is a usage error.
        if (result.m_values.count(option->name) > 0)
            return fail(usage);
        // A date's values end early at the next option, so that a short date is named as such.
        QStringList values = args.mid(i + 1, valueWidth(*option));
        if (option->kind == ArgKind::Date) {
            const auto next = std::find_if(values.cbegin(), values.cend(),
                                           [](const QString& v) { return v.startsWith(u"--"); });
            values = values.first(next - values.cbegin());
        }
        // A date with no values still goes to take, so that dateArguments reports it with the
        // usage.
        if (values.isEmpty() && option->kind != ArgKind::Date)
            return fail(
                QStringLiteral("Nach %1 fehlt %2.").arg(option->name, missingValue(*option)));
        if (!take(*option, values))
            return std::nullopt;
        // Skips only the words taken, so an option that cut a date short is read on the next pass.
        i += values.size();
    }

    // least counts the words of the required positionals, and most the words all of them could
    // take. A repeated argument adds every positional, which lifts the upper bound. Example: a
    // required DATUM plus an optional text gives least 3 and most 4.
    qsizetype least = 0;
    qsizetype most = 0;
    for (const CliArg& arg : form->args) {
        if (arg.isOption()) {
            // A need()-marked option that was not given yields only the usage.
            if (arg.required && result.m_values.count(arg.name) == 0)
                return fail(usage);
            continue;
        }
        const int width = valueWidth(arg);
        least += arg.required ? width : 0;
        most += arg.repeated ? positionals.size() : width;
    }
    if (positionals.size() < least || positionals.size() > most)
        return fail(usage);
    // Optional positionals come last in a table, so they are filled in order.
    qsizetype at = 0;
    for (const CliArg& arg : form->args) {
        if (arg.isOption() || at >= positionals.size())
            continue;
        // Example with DATUM and an optional text but three words: the date takes words 0 to 2, at
        // becomes 3, and the text is skipped. It never enters m_values, so text() returns nullopt.
        const qsizetype count = arg.repeated ? positionals.size() - at : valueWidth(arg);
        if (!take(arg, positionals.mid(at, count)))
            return std::nullopt;
        at += count;
    }
    return result;
}

int usageError(CliContext& ctx, const QString& message)
{
    // Qt::endl flushes err, so the message appears even if the program stops soon after.
    ctx.err << "velk: " << message << Qt::endl;
    return CliUsage;
}

std::optional<int> intArgument(const QString& text, const QString& what, CliContext& ctx)
{
    const auto value = TextFile::parseInteger(text);
    if (!value)
        usageError(ctx, QStringLiteral("%1 \"%2\" ist keine ganze Zahl.").arg(what, text));
    return value;
}

std::optional<int> regionCodeArgument(const QString& text, CliContext& ctx)
{
    const auto code = intArgument(text, QStringLiteral("Der Reisegebietscode"), ctx);
    // Negative codes and codes whose last two digits exceed 26 are rejected: 312 passes with 12,
    // while 127 fails with 27.
    if (code && (*code < 0 || *code % 100 > 26)) {
        usageError(ctx, QStringLiteral("Den Reisegebietscode %1 gibt es nicht: unter 100 eine "
                                       "Landschaft 0 bis 26, ab 100 eine Stadt (Stadtnummer mal "
                                       "100 plus Landschaft 0 bis 26).")
                            .arg(*code));
        return std::nullopt;
    }
    return code;
}

std::optional<SuiteDate> dateArguments(const QStringList& args, const QString& usage,
                                       CliContext& ctx)
{
    // Exactly three words are needed; any other count prints the usage.
    if (args.size() != 3) {
        usageError(ctx, usage);
        return std::nullopt;
    }
    const auto day = intArgument(args[0], QStringLiteral("Der Tag"), ctx);
    // Each word is parsed only if the one before it succeeded, so only the first bad word is
    // reported.
    const auto month = day ? intArgument(args[1], QStringLiteral("Der Monat"), ctx) : std::nullopt;
    const auto year = month ? intArgument(args[2], QStringLiteral("Das Jahr"), ctx) : std::nullopt;
    if (!year)
        return std::nullopt;
    // The month is checked first because isValidDate and the monthNames index below both need a
    // month that is in range.
    if (*month < 1 || *month > Calendar::kMonths) {
        usageError(ctx, QStringLiteral("Den Monat %1 gibt es nicht (1 bis 13).").arg(*month));
        return std::nullopt;
    }
    if (!Calendar::isValidDate(*day, *month)) {
        usageError(ctx, QStringLiteral("Den Tag %1 gibt es im Monat %2 nicht (1 bis %3).")
                            .arg(*day)
                            .arg(Names::monthNames[*month - 1])
                            .arg(Calendar::daysInMonth(*month)));
        return std::nullopt;
    }
    return SuiteDate{*day, *month, *year};
}
