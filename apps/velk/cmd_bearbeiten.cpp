// velk held bearbeiten: the hero sheet's operations as steps, through the same hero document
// and domain functions as the pages. Each page's steps live in editsteps_<page>.cpp.
#include "editsteps.h"
#include "herocli.h"

#include "common/constants.h"
#include "common/settings.h"
#include "hero/herojson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

void EditSession::report(const QString& line) const
{
    if (!json)
        ctx.out << line << '\n';
}

void EditSession::question(const QString& text, const QString& answer) const
{
    report(u"Frage: "_qs + text + u" – "_qs + answer);
}

bool EditSession::ask(const QString& text) const
{
    question(text, answerYes ? u"JA"_qs : u"NEIN"_qs);
    return answerYes;
}

void EditSession::message(const QString& text) const
{
    report(u"Meldung: "_qs + text);
}

namespace {

const QList<EditStepDef>& stepDefs()
{
    // Every page's steps; a page adds its list here.
    static const QList<EditStepDef> defs = basicPageSteps()       //
                                           + talentPageSteps()    //
                                           + spellsPageSteps()    //
                                           + equipmentPageSteps() //
                                           + sonstPageSteps();
    return defs;
}

// One step of the command line, checked before any step runs.
struct EditStep {
    QString text; // as written, for the report
    const EditStepDef* def = nullptr;
    QStringList args;
};

struct EditOptions {
    QString path;
    std::optional<QString> output;
    bool json = false;
    bool answerYes = true;
    QList<EditStep> steps;
};

// The step with its arguments, or an error (German) for an unknown or malformed one.
std::optional<EditStep> parseStep(const QString& text, QString& error)
{
    const qsizetype colon = text.indexOf(u':');
    const QString name = colon < 0 ? text : text.left(colon);
    const auto& defs = stepDefs();
    const auto it = std::find_if(defs.begin(), defs.end(),
                                 [&](const EditStepDef& d) { return d.name == name; });
    if (it == defs.end()) {
        error = QStringLiteral("Unbekannter Schritt \"%1\".").arg(text);
        return std::nullopt;
    }
    EditStep step{text, &*it, {}};
    if (colon >= 0) {
        step.args = text.mid(colon + 1).split(u':');
        if (it->lastTakesRest && step.args.size() > it->maxArgs && it->maxArgs > 0) {
            const QStringList rest = step.args.mid(it->maxArgs - 1);
            step.args = step.args.mid(0, it->maxArgs - 1);
            step.args << rest.join(u':');
        }
    }
    if (step.args.size() < it->minArgs || step.args.size() > it->maxArgs) {
        error = it->maxArgs == 0
                    ? QStringLiteral("Der Schritt \"%1\" nimmt keine Angabe.").arg(name)
                    : QStringLiteral("Falsche Angaben im Schritt \"%1\".").arg(text);
        return std::nullopt;
    }
    if (it->check) {
        if (const QString why = it->check(step.args); !why.isEmpty()) {
            error = QStringLiteral("%1 im Schritt \"%2\".").arg(why, text);
            return std::nullopt;
        }
    }
    return step;
}

// The steps are checked before any runs: status 2 (message printed) for a wrong one.
std::optional<EditOptions> editOptions(const CliArgs& args, CliContext& ctx)
{
    EditOptions options;
    options.path = *args.text(u"DATEI.h42");
    options.output = args.text(u"--ausgabe");
    options.json = args.flag(u"--json");
    options.answerYes = args.text(u"--antwort").value_or(u"ja"_qs) == u"ja";
    for (const QString& text : args.list(u"SCHRITT")) {
        QString error;
        const auto step = parseStep(text, error);
        if (!step) {
            usageError(ctx, error);
            return std::nullopt;
        }
        options.steps << *step;
    }
    return options;
}

// The hero's fields as "name: value", lists by the names of their entries, for the report of
// what a step changed.
void flatten(const QJsonValue& value, const QString& path, QList<std::pair<QString, QString>>& out)
{
    const auto join = [&](const QString& key) { return path.isEmpty() ? key : path + u'.' + key; };
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            flatten(it.value(), join(it.key()), out);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // A name that comes twice (a spell known twice) gets its place, or the report would
        // compare the one with the other.
        QHash<QString, int> named;
        for (qsizetype i = 0; i < array.size(); ++i) {
            QString key = QString::number(i);
            if (path == u"attributes" && i < kAttributeCount)
                key = Names::attributeAbbreviations[std::size_t(i)];
            else if (path == u"badQualities" && i < kBadQualityCount)
                key = Names::badQualityAbbreviations[std::size_t(i)];
            else if (const QString name = array[i].toObject().value(u"name").toString();
                     !name.isEmpty())
                key = name;
            if (const int seen = named[key]++; seen > 0)
                key += u" (%1)"_qs.arg(seen + 1);
            // A talent is known by its name, not by its group.
            const QString prefix =
                path.endsWith(u".talents") || path == u"spells" ? QString() : path;
            flatten(array[i], prefix.isEmpty() ? key : prefix + u'.' + key, out);
        }
    } else {
        out.append({path, value.isString() ? value.toString() : value.toVariant().toString()});
    }
}

QList<std::pair<QString, QString>> fieldsOf(const THeldentyp& hero)
{
    QList<std::pair<QString, QString>> fields;
    flatten(heroToJson(hero), {}, fields);
    return fields;
}

// Changed fields by name; a field a step added or removed shows "–" on its missing side.
void reportChanges(const EditSession& session, const QList<std::pair<QString, QString>>& before,
                   const QList<std::pair<QString, QString>>& after)
{
    QHash<QString, QString> old;
    for (const auto& [key, value] : before)
        old.insert(key, value);
    QSet<QString> seen;
    for (const auto& [key, value] : after) {
        seen.insert(key);
        const auto it = old.constFind(key);
        if (it == old.cend())
            session.report(u"  %1: – → %2"_qs.arg(key, value));
        else if (*it != value)
            session.report(u"  %1: %2 → %3"_qs.arg(key, *it, value));
    }
    for (const auto& [key, value] : before) {
        if (!seen.contains(key))
            session.report(u"  %1: %2 → –"_qs.arg(key, value));
    }
}

// CliOk, or the failing step's status after its German message; later steps do not run.
int runSteps(EditSession& session, const QList<EditStep>& steps)
{
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const EditStep& step = steps[i];
        // With --json nothing is reported, so the fields are not compared either.
        const auto before =
            session.json ? QList<std::pair<QString, QString>>() : fieldsOf(session.document.hero());
        session.report(u"Schritt %1: %2"_qs.arg(i + 1).arg(step.text));
        const StepResult result = step.def->run(session, step.args);
        if (result.status != CliOk) {
            session.ctx.err << "velk: Schritt " << i + 1 << " (" << step.text
                            << "): " << result.message << '\n';
            return result.status;
        }
        const QString next = i + 1 < steps.size() ? steps[i + 1].def->name : QString();
        if (session.openDialog && !session.openDialog(next))
            session.openDialog = nullptr;
        if (!session.json)
            reportChanges(session, before, fieldsOf(session.document.hero()));
    }
    return CliOk;
}

} // namespace

QString heroEditHelp()
{
    QString help = QStringLiteral(
        "held bearbeiten wendet Schritte der Seiten des Heldenblatts der Reihe nach an,\n"
        "wie die Seiten selbst (gleiche Regeln, mit --seed gleiche Würfe):\n");
    for (const EditStepDef& def : stepDefs())
        help += def.help;
    return help +
           QStringLiteral(
               "Zahlen werden wie im Feld gelesen und berichtigt. Gezeigt werden Fragen mit\n"
               "ihrer Antwort (\"Frage: ... – JA\"), Meldungen (\"Meldung: ...\") und die\n"
               "geänderten Werte jedes Schritts; mit --json statt dessen nur der Held wie bei\n"
               "held zeigen --json. --antwort nein verneint Fragen und bricht den\n"
               "Verteilungsdialog von energie ohne X ab. Nur mit --ausgabe wird der Held\n"
               "geschrieben. Ein unbekannter Schritt endet mit Status 2, ein Schritt, den die\n"
               "Seite nicht anbietet, mit Status 1; dann wird nichts geschrieben.\n");
}

int runHeroEdit(const CliArgs& args, CliContext& ctx)
{
    const auto options = editOptions(args, ctx);
    if (!options)
        return CliUsage;

    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    Catalogs catalogs;
    auto hero = std::make_unique<THeldentyp>();
    if (!loadHeroCatalogs(settings, catalogs, ctx) ||
        !loadHeroFile(options->path, catalogs, *hero, ctx))
        return CliFailed;
    HeroDocument document;
    document.replaceHero(std::move(*hero));

    EditSession session{document, catalogs, ctx, options->answerYes, options->json, {}};
    if (const int status = runSteps(session, options->steps); status != CliOk)
        return status;
    if (options->json)
        ctx.out << QString::fromUtf8(
            QJsonDocument(heroToJson(document.hero())).toJson(QJsonDocument::Indented));
    if (options->output && !saveHeroFile(document.hero(), *options->output, ctx))
        return CliFailed;
    return CliOk;
}
