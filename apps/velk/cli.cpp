#include "cli.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/paths.h"
#include "common/textfile.h"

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

bool isHelp(const QString& arg)
{
    return arg == u"--hilfe" || arg == u"-h" || arg == u"--help";
}

} // namespace

const CliCommand* CliRegistry::find(const QString& name) const
{
    for (const auto& c : m_commands) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

int usageError(CliContext& ctx, const QString& message)
{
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

void printNotes(const QStringList& notes, CliContext& ctx)
{
    for (const QString& note : notes)
        ctx.err << "velk: Hinweis: " << note << '\n';
}

void printStyledText(const StyledText& text, bool rtf, CliContext& ctx)
{
    if (rtf) {
        ctx.out << QString::fromLatin1(StyledTextFormat::toRtf(text));
        return;
    }
    for (const StyledLine& line : text)
        ctx.out << line.text << '\n';
}

std::optional<SuiteDate> dateArguments(const QStringList& args, const QString& usage,
                                       CliContext& ctx)
{
    if (args.size() != 3) {
        usageError(ctx, usage);
        return std::nullopt;
    }
    const auto day = intArgument(args[0], QStringLiteral("Der Tag"), ctx);
    const auto month = day ? intArgument(args[1], QStringLiteral("Der Monat"), ctx) : std::nullopt;
    const auto year = month ? intArgument(args[2], QStringLiteral("Das Jahr"), ctx) : std::nullopt;
    if (!year)
        return std::nullopt;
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

std::optional<QString> takeOption(QStringList& args, const QString& name, bool* missingValue)
{
    *missingValue = false;
    const qsizetype i = args.indexOf(name);
    if (i < 0)
        return std::nullopt;
    if (i + 1 >= args.size()) {
        *missingValue = true;
        args.removeAt(i);
        return std::nullopt;
    }
    const QString value = args[i + 1];
    args.remove(i, 2);
    return value;
}

bool takeIntOption(QStringList& args, const QString& name, std::optional<int>& value,
                   CliContext& ctx)
{
    bool missing = false;
    const auto text = takeOption(args, name, &missing);
    if (missing) {
        usageError(ctx, QStringLiteral("Nach %1 fehlt die Zahl.").arg(name));
        return false;
    }
    if (!text)
        return true;
    value = intArgument(*text, QStringLiteral("Der Wert von %1").arg(name), ctx);
    return value.has_value();
}

std::optional<int> intOption(QStringList& args, const QString& name, int fallback, int min, int max,
                             CliContext& ctx)
{
    std::optional<int> value;
    if (!takeIntOption(args, name, value, ctx))
        return std::nullopt;
    if (!value)
        return fallback;
    if (*value < min || *value > max) {
        usageError(
            ctx, QStringLiteral("%1 muss zwischen %2 und %3 liegen.").arg(name).arg(min).arg(max));
        return std::nullopt;
    }
    return value;
}

std::optional<int> regionCodeArgument(const QString& text, CliContext& ctx)
{
    const auto code = intArgument(text, QStringLiteral("Der Reisegebietscode"), ctx);
    if (code && (*code < 0 || *code % 100 > 26)) {
        usageError(ctx, QStringLiteral("Den Reisegebietscode %1 gibt es nicht: unter 100 eine "
                                       "Landschaft 0 bis 26, ab 100 eine Stadt (Stadtnummer mal "
                                       "100 plus Landschaft 0 bis 26).")
                            .arg(*code));
        return std::nullopt;
    }
    return code;
}

int runCli(const QStringList& arguments, const QString& programPath, QTextStream& out,
           QTextStream& err)
{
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
        const uint seed = value->toUInt(&ok);
        if (!ok)
            return usageError(
                ctx, QStringLiteral("Der Startwert \"%1\" ist keine Zahl von 0 bis 4294967295.")
                         .arg(*value));
        rng.seedRandom(seed);
    }
    if (!args.isEmpty() && args.first().startsWith(u"--") && !isHelp(args.first()))
        return usageError(
            ctx,
            QStringLiteral("Unbekannte Option \"%1\". Siehe \"velk --hilfe\".").arg(args.first()));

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
    if (args.contains(QStringLiteral("--hilfe")) || args.contains(QStringLiteral("-h"))) {
        out << command->help;
        out.flush();
        return CliOk;
    }
    const int status = command->run(args, ctx);
    out.flush();
    err.flush();
    return status;
}
