/*
 * Dispatches one call of the velk command line. runCli registers every command group in one
 * CliRegistry and seeds a RandomSource from the clock. It builds a CliContext whose base folder
 * comes from the program path, then strips --basis and --seed from anywhere in the arguments. The
 * first remaining word selects a command: the command prints its help page, or its table is
 * checked by parseArgs before its run function gets the parsed values. Each path ends in a
 * CliStatus value that serves as the exit code.
 */
#include "cli.h"

#include "common/paths.h"
#include "common/settings.h"

#include <optional>

namespace {

const QString kOverview = QStringLiteral(
    "velk – die Generatoren und Prüfungen der Velk-Suite ohne Fenster\n"
    "\n"
    "Aufruf: velk [--basis ORDNER] [--seed ZAHL] BEFEHL [ARGUMENTE]\n"
    "\n"
    "Globale Optionen:\n"
    "  --basis ORDNER  Basisordner mit VelkSuite.ini und den Datenordnern\n"
    "                  (Vorgabe: der Ordner des Programms velk)\n"
    "  --seed ZAHL     fester Startwert für alle Zufallswürfe (0 bis 4294967295)\n"
    "  --hilfe         diese Hilfe; \"velk BEFEHL --hilfe\" zeigt die Hilfe eines Befehls\n"
    "\n"
    "Befehle:\n");

// Removes "--name VALUE" from args; nullopt when absent; missingValue set when the value is
// missing.
std::optional<QString> takeOption(QStringList& args, const QString& name, bool* missingValue)
{
    *missingValue = false;
    // indexOf finds only the first occurrence, so a second "--seed 5" stays in args for the later
    // checks.
    const qsizetype i = args.indexOf(name);
    if (i < 0)
        return std::nullopt;
    // When the option is the last word, only the option is removed and missingValue is set:
    // ["namen","--seed"] becomes ["namen"].
    if (i + 1 >= args.size()) {
        *missingValue = true;
        args.removeAt(i);
        return std::nullopt;
    }
    const QString value = args[i + 1];
    // Removes the name and its value together: ["--seed","7","namen"] becomes ["namen"] and
    // returns "7".
    args.remove(i, 2);
    return value;
}

bool isHelp(const QString& arg)
{
    return arg == u"--hilfe" || arg == u"-h" || arg == u"--help";
}

} // namespace

// Linear search in registration order; with duplicate names the first registered command wins, and
// nullptr leads to the unknown-command error.
const CliCommand* CliRegistry::find(const QString& name) const
{
    for (const auto& c : m_commands) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

QString CliCommand::helpPage() const
{
    // The usage is wrapped for the help page; the argument list and helpAfter are appended, each
    // after a newline, only when they are not empty.
    QString page = usageText(forms, true) + u"\n\n"_qs + help;
    if (const QString list = argumentList(forms); !list.isEmpty())
        page += u'\n' + list;
    if (!helpAfter.isEmpty())
        page += u'\n' + helpAfter;
    return page;
}

void printNotes(const QStringList& notes, CliContext& ctx)
{
    for (const QString& note : notes)
        ctx.err << "velk: Hinweis: " << note << '\n';
}

void printStyledText(const StyledText& text, bool rtf, CliContext& ctx)
{
    if (rtf) {
        // toRtf yields bytes that are read as Latin-1 and written in one piece, without the
        // per-line loop.
        ctx.out << QString::fromLatin1(StyledTextFormat::toRtf(text));
        return;
    }
    for (const StyledLine& line : text)
        ctx.out << line.text << '\n';
}

int runCli(const QStringList& arguments, const QString& programPath, QTextStream& out,
           QTextStream& err)
{
    // The order of these calls is the order in which the overview lists the commands.
    CliRegistry registry;
    registerCoreCommands(registry);
    registerSendCommands(registry);
    registerMetrikCommands(registry);
    registerCatalogCommands(registry);
    registerHeroCommands(registry);
    registerCreationCommands(registry);
    registerEncounterCommands(registry);
    registerTravelCommands(registry);
    registerSheetCommands(registry);
    registerRetorteCommands(registry);
    registerNameCommands(registry);
    registerGroupCommands(registry);
    registerGeoCommands(registry);
    registerWildnisCommands(registry);

    RandomSource rng;
    // The clock seed is only the default; --seed below reseeds the same rng that ctx refers to, so
    // every command sees the fixed seed.
    rng.seedFromClock();
    CliContext ctx{baseFolderOf(programPath), rng, out, err};

    // Global options may stand anywhere on the line.
    QStringList args = arguments;
    for (const QString& option : {QStringLiteral("--basis"), QStringLiteral("--seed")}) {
        bool missing = false;
        const auto value = takeOption(args, option, &missing);
        if (missing)
            return usageError(ctx, QStringLiteral("Nach %1 fehlt der Wert.").arg(option));
        if (!value)
            continue;
        if (option == u"--basis") {
            ctx.base = normalizedFolder(*value);
            continue;
        }
        bool ok = false;
        // toUInt accepts exactly 0 to 4294967295; a negative or larger value leaves ok false.
        const uint seed = value->toUInt(&ok);
        if (!ok)
            return usageError(
                ctx, QStringLiteral("Der Startwert \"%1\" ist keine Zahl von 0 bis 4294967295.")
                         .arg(*value));
        rng.seedRandom(seed);
    }
    // Only the first remaining word is checked here; options after the command name are left for
    // parseArgs to judge against the command's table.
    if (!args.isEmpty() && args.first().startsWith(u"--") && !isHelp(args.first()))
        return usageError(
            ctx,
            QStringLiteral("Unbekannte Option \"%1\". Siehe \"velk --hilfe\".").arg(args.first()));

    // With no arguments, the overview goes to err and the exit is CliUsage; an explicit help
    // request prints it to out with CliOk.
    if (args.isEmpty() || isHelp(args.first())) {
        QTextStream& stream = args.isEmpty() ? err : out;
        stream << kOverview;
        for (const auto& c : registry.commands())
            stream << "  " << c.synopsis << '\n';
        stream.flush();
        return args.isEmpty() ? CliUsage : CliOk;
    }

    const QString name = args.takeFirst();
    const CliCommand* command = registry.find(name);
    if (!command)
        return usageError(
            ctx, QStringLiteral("Unbekannter Befehl \"%1\". Siehe \"velk --hilfe\".").arg(name));
    // Checked before the settings are read and the arguments are parsed, so the help page shows
    // even when the other arguments are invalid.
    if (args.contains(QStringLiteral("--hilfe")) || args.contains(QStringLiteral("-h"))) {
        out << command->helpPage();
        out.flush();
        return CliOk;
    }
    // Settings that cannot be read give the defaults; the user must know which values count.
    if (const Outcome settings = readSuiteSettings(ctx.base).outcome; !settings)
        err << "velk: " << settings.error().message() << "; es gelten die Vorgaben.\n";
    const std::optional<CliArgs> parsed = parseArgs(command->forms, args, ctx);
    // parseArgs has already printed its error, so a failed parse only returns CliUsage and the
    // command never runs.
    const int status = parsed ? command->run(*parsed, ctx) : CliUsage;
    out.flush();
    err.flush();
    return status;
}
