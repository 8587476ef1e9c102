#pragma once

#include "common/random.h"
#include "common/settings.h"
#include "common/styledtext.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

// What every command gets: the base folder, the random source and the two output streams.
struct CliContext {
    QString base;
    RandomSource& rng;
    QTextStream& out;
    QTextStream& err;
};

// Exit status of a command: 0 done, 1 a file or run-time failure, 2 bad usage or input.
enum CliStatus { CliOk = 0, CliFailed = 1, CliUsage = 2 };

struct CliCommand {
    QString name;
    QString synopsis; // one line for the overview
    QString help;     // the full German help of "velk BEFEHL --hilfe"
    std::function<int(const QStringList& args, CliContext& ctx)> run;
};

class CliRegistry {
public:
    void add(CliCommand command) { m_commands.push_back(std::move(command)); }
    const CliCommand* find(const QString& name) const;
    const std::vector<CliCommand>& commands() const { return m_commands; }

private:
    std::vector<CliCommand> m_commands;
};

// Argument helpers shared by the commands; each prints a German error and returns nullopt.
std::optional<int> intArgument(const QString& text, const QString& what, CliContext& ctx);
// Removes "--name VALUE" from args; nullopt when absent; error set when the value is missing.
std::optional<QString> takeOption(QStringList& args, const QString& name, bool* missingValue);
int usageError(CliContext& ctx, const QString& message);
// Removes "--name N" from args into value, which is left alone when the option is absent; false
// (error printed) when the value is missing or no integer.
bool takeIntOption(QStringList& args, const QString& name, std::optional<int>& value,
                   CliContext& ctx);
// Removes "--name N" from args: fallback when absent, nullopt (error printed) when the value is
// missing, no integer or outside min..max.
std::optional<int> intOption(QStringList& args, const QString& name, int fallback, int min, int max,
                             CliContext& ctx);
// A travel region code: below 100 a landscape 0..26, from 100 on a town (town number × 100 plus
// the landscape around it).
std::optional<int> regionCodeArgument(const QString& text, CliContext& ctx);
// Each note on stderr as "velk: Hinweis: ...".
void printNotes(const QStringList& notes, CliContext& ctx);
// Generator output: plain text, or RTF with "--rtf".
void printStyledText(const StyledText& text, bool rtf, CliContext& ctx);
// TAG MONAT JAHR as a calendar date; a day or month outside the calendar is an error.
std::optional<SuiteDate> dateArguments(const QStringList& args, const QString& usage,
                                       CliContext& ctx);

void registerCoreCommands(CliRegistry& registry);
void registerSendCommands(CliRegistry& registry);
void registerMetrikCommands(CliRegistry& registry);
void registerCatalogCommands(CliRegistry& registry);
void registerHeroCommands(CliRegistry& registry);
void registerCreationCommands(CliRegistry& registry);
void registerEncounterCommands(CliRegistry& registry);
void registerTravelCommands(CliRegistry& registry);
void registerSheetCommands(CliRegistry& registry);
void registerRetorteCommands(CliRegistry& registry);
void registerNameCommands(CliRegistry& registry);
void registerGroupCommands(CliRegistry& registry);
void registerGeoCommands(CliRegistry& registry);
void registerWildnisCommands(CliRegistry& registry);

int runCli(const QStringList& arguments, const QString& programPath, QTextStream& out,
           QTextStream& err);
