#pragma once

// The steps of "velk held bearbeiten": each page of the hero sheet contributes its own list
// (editsteps_<page>.cpp), and one runner applies them through the hero document.
#include "cli.h"

#include "hero/catalogs.h"
#include "hero/herodocument.h"

#include <functional>

// What every step may use while a run lasts.
struct EditSession {
    HeroDocument& document;
    const Catalogs& catalogs;
    CliContext& ctx;
    bool answerYes = true;
    bool json = false;

    // A line of the report (nothing with --json).
    void report(const QString& line) const;
    // "Frage: TEXT – ANSWER".
    void question(const QString& text, const QString& answer) const;
    // Asks a yes/no question as the page would and answers it as --antwort says.
    bool ask(const QString& text) const;
    // A message the page would only show: "Meldung: TEXT".
    void message(const QString& text) const;

    // A dialog a step left open for the next step to answer. Called before the next step
    // with its name (empty after the last step): true keeps it open, false closes it (it
    // reports its closing itself).
    std::function<bool(const QString& nextStep)> openDialog;
};

// What a step did: done, or the page would not offer it (status 1), or it names what the
// catalog lacks (status 2). The message is printed on stderr.
struct StepResult {
    int status = CliOk;
    QString message;
    static StepResult done() { return {}; }
    static StepResult refused(const QString& why) { return {CliFailed, why}; }
    static StepResult unknown(const QString& why) { return {CliUsage, why}; }
};

struct EditStepDef {
    QString name;
    int minArgs = 0;
    int maxArgs = 0;
    // The last argument takes the rest of the step, colons included (free text).
    bool lastTakesRest = false;
    // Lines for the command's help, each "  name:ARGS   what it does".
    QString help;
    // Checks the arguments before any step runs: empty, or a German message without a full
    // stop (status 2; " im Schritt ..." follows).
    std::function<QString(const QStringList& args)> check;
    std::function<StepResult(EditSession& session, const QStringList& args)> run;
};

// The steps of the basic data page (editsteps_basic.cpp).
QList<EditStepDef> basicPageSteps();
// The steps of the talents and rituals page (editsteps_talents.cpp).
QList<EditStepDef> talentPageSteps();
// The steps of the spells page (editsteps_spells.cpp).
QList<EditStepDef> spellsPageSteps();
// The steps of the equipment page (editsteps_equip.cpp).
QList<EditStepDef> equipmentPageSteps();
// The "Sonstiges" page's steps (editsteps_sonst.cpp).
QList<EditStepDef> sonstPageSteps();
