/*
 * Runs the suite's common start-up in a fixed order: settings, then message routes, then hotkeys.
 * Unreadable settings still yield the defaults, flagged as unreadable and with an error note. A
 * routes failure sets error and returns at once. A hotkeys failure only adds a note.
 */
#include "common/startup.h"

SuiteStart startSuite(const QString& base, SettingsScope scope)
{
    // Real numbers go through TextFile::realToText/textToReal, which always use a decimal
    // comma, so the process locale needs no change here.
    SuiteStart start;
    const Loaded<SuiteSettings> settings = readSuiteSettings(base, scope);
    start.settings = settings.value;
    // This second copy stays untouched, so saveChangedSuiteSettings can later tell which keys the
    // program changed.
    start.settingsAtStart = settings.value;
    if (!settings.outcome) {
        start.settingsReadable = false;
        start.note(StartNote::Severity::Error,
                   settings.outcome.error().message() +
                       QStringLiteral("\nDas Programm arbeitet mit den Vorgaben und schreibt "
                                      "nichts in diese Datei."));
    }
    if (const Outcome routes = loadMessageRoutes(start.routes, base); !routes) {
        start.error = routes.error().message();
        return start;
    }
    // Set only after the routes have loaded, so a start that stops with an error never writes the
    // settings at exit.
    start.writeSettingsAtExit = true;
    Loaded<QList<ttaste>> hotkeys = readHotkeys(base);
    start.hotkeys = std::move(hotkeys.value);
    if (!hotkeys.outcome)
        start.note(
            StartNote::Severity::Error,
            hotkeys.outcome.error().message() +
                QStringLiteral(
                    "\nDie Tasten zum Holen und Starten der anderen Programme sind nicht belegt."));
    return start;
}
