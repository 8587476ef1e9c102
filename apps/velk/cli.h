#pragma once

#include "cliargs.h"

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

// A command: its forms (usually one; "held zeigen" and "held ap" are two), from which the
// dispatcher parses the arguments and makes the usage line and the help's argument list.
// The help page is the usage, help, the list of the described arguments, then helpAfter.
struct CliCommand {
    QString name;
    QString synopsis; // one line for the overview
    std::vector<CliSyntax> forms;
    QString help; // German, what the command does
    std::function<int(const CliArgs& args, CliContext& ctx)> run;
    QString helpAfter = {}; // German, after the argument list

    QString helpPage() const;
};

class CliRegistry {
public:
    void add(CliCommand command) { m_commands.push_back(std::move(command)); }
    const CliCommand* find(const QString& name) const;
    const std::vector<CliCommand>& commands() const { return m_commands; }

private:
    std::vector<CliCommand> m_commands;
};

// Each note on stderr as "velk: Hinweis: ...".
void printNotes(const QStringList& notes, CliContext& ctx);
// Generator output: plain text, or RTF with "--rtf".
void printStyledText(const StyledText& text, bool rtf, CliContext& ctx);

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
