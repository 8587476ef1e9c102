// velk held bearbeiten: the basic data page's operations as steps, through the same hero
// document and domain functions as the page.
#include "herocli.h"

#include "common/constants.h"
#include "common/settings.h"
#include "hero/herodocument.h"
#include "hero/herojson.h"
#include "hero/heropage.h"
#include "hero/levelchange.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>
#include <optional>

namespace {

// One step of the command line, checked before any step runs.
struct EditStep {
    enum Kind { Ap, Earned, Value, Plus, Lower, Energy, Convert, Forget, Shift };
    Kind kind = Ap;
    QString text;   // as written, for the report
    int index = -1; // attribute 0..6, bad quality 7..13
    QString entry;  // what is typed into the field, slider or dialog
    bool hasEntry = false;
    bool isBadQuality() const { return index >= kAttributeCount; }
    int quality() const { return index - kAttributeCount; }
};

struct EditOptions {
    QString path;
    std::optional<QString> output;
    bool json = false;
    bool answerYes = true;
    QList<EditStep> steps;
};

// 0..6 an attribute, 7..13 a bad quality, -1 none.
int valueIndex(const QString& name)
{
    const QString upper = name.toUpper();
    for (int i = 0; i < kAttributeCount; ++i) {
        if (Names::attributeAbbreviations[std::size_t(i)] == upper)
            return i;
        if (Names::badQualityAbbreviations[std::size_t(i)] == upper)
            return kAttributeCount + i;
    }
    return -1;
}

const QString kUsage = QStringLiteral(
    "Aufruf: velk held bearbeiten DATEI.h42 [--ausgabe DATEI.h42] [--json] [--antwort ja|nein] "
    "SCHRITT...");

// The step as the page would take it, or an error (German) for an unknown one.
std::optional<EditStep> parseStep(const QString& text, QString& error)
{
    const QStringList parts = text.split(u':');
    const QString& name = parts.first();
    const qsizetype args = parts.size() - 1;
    EditStep step;
    step.text = text;
    struct Known {
        const char16_t* name;
        EditStep::Kind kind;
        int minArgs;
        int maxArgs;
        bool value; // the first argument names an attribute or bad quality
    };
    static const Known known[] = {
        {u"ap", EditStep::Ap, 1, 1, false},
        {u"verdient", EditStep::Earned, 1, 1, false},
        {u"eigenschaft", EditStep::Value, 2, 2, true},
        {u"plus", EditStep::Plus, 1, 1, true},
        {u"senken", EditStep::Lower, 1, 1, true},
        {u"energie", EditStep::Energy, 0, 1, false},
        {u"umwandeln", EditStep::Convert, 0, 0, false},
        {u"vergessen", EditStep::Forget, 0, 0, false},
        {u"verschiebung", EditStep::Shift, 1, 1, false},
    };
    const auto it = std::find_if(std::begin(known), std::end(known),
                                 [&](const Known& k) { return name == k.name; });
    if (it == std::end(known)) {
        error = QStringLiteral("Unbekannter Schritt \"%1\".").arg(text);
        return std::nullopt;
    }
    if (args < it->minArgs || args > it->maxArgs) {
        error = it->maxArgs == 0
                    ? QStringLiteral("Der Schritt \"%1\" nimmt keine Angabe.").arg(name)
                    : QStringLiteral("Falsche Angaben im Schritt \"%1\".").arg(text);
        return std::nullopt;
    }
    step.kind = it->kind;
    int first = 1;
    if (it->value) {
        step.index = valueIndex(parts[1]);
        if (step.index < 0) {
            error = QStringLiteral("Unbekannte Eigenschaft \"%1\" im Schritt \"%2\".")
                        .arg(parts[1], text);
            return std::nullopt;
        }
        if (step.kind == EditStep::Lower && !step.isBadQuality()) {
            error = QStringLiteral("\"%1\" ist keine schlechte Eigenschaft (Schritt \"%2\").")
                        .arg(parts[1], text);
            return std::nullopt;
        }
        ++first;
    }
    if (first < parts.size()) {
        step.entry = parts[first];
        step.hasEntry = true;
    }
    return step;
}

// Status 2 (message printed) when the line is wrong.
std::optional<EditOptions> parseOptions(const QStringList& arguments, CliContext& ctx)
{
    EditOptions options;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--json") {
            options.json = true;
        } else if (a == u"--ausgabe" || a == u"--antwort") {
            if (i + 1 >= arguments.size()) {
                usageError(ctx, QStringLiteral("Nach %1 fehlt der Wert.").arg(a));
                return std::nullopt;
            }
            const QString value = arguments[++i];
            if (a == u"--ausgabe") {
                options.output = value;
            } else if (value == u"ja" || value == u"nein") {
                options.answerYes = value == u"ja";
            } else {
                usageError(ctx,
                           QStringLiteral("--antwort nimmt \"ja\" oder \"nein\", nicht \"%1\".")
                               .arg(value));
                return std::nullopt;
            }
        } else if (a.startsWith(u"--")) {
            usageError(ctx, QStringLiteral("Unbekannte Option \"%1\". %2").arg(a, kUsage));
            return std::nullopt;
        } else {
            positional << a;
        }
    }
    if (positional.isEmpty()) {
        usageError(ctx, kUsage);
        return std::nullopt;
    }
    options.path = positional.takeFirst();
    for (const QString& text : positional) {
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
        for (qsizetype i = 0; i < array.size(); ++i) {
            QString key = QString::number(i);
            if (path == u"attributes" && i < kAttributeCount)
                key = Names::attributeAbbreviations[std::size_t(i)];
            else if (path == u"badQualities" && i < kBadQualityCount)
                key = Names::badQualityAbbreviations[std::size_t(i)];
            else if (const QString name = array[i].toObject().value(u"name").toString();
                     !name.isEmpty())
                key = name;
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

class StepRunner {
public:
    StepRunner(HeroDocument& document, const EditOptions& options, CliContext& ctx)
        : m_document(document), m_options(options), m_ctx(ctx)
    {
    }

    // CliOk, or CliFailed after the German message when the page would not offer a step.
    int run()
    {
        for (qsizetype i = 0; i < m_options.steps.size(); ++i) {
            const EditStep& step = m_options.steps[i];
            const auto before = fieldsOf(m_document.hero());
            report(u"Schritt %1: %2"_qs.arg(i + 1).arg(step.text));
            if (const QString refusal = apply(step); !refusal.isEmpty()) {
                m_ctx.err << "velk: Schritt " << i + 1 << " (" << step.text << "): " << refusal
                          << '\n';
                return CliFailed;
            }
            // A shift dialog the next step does not answer is closed unanswered.
            if (m_offer && (i + 1 == m_options.steps.size() ||
                            m_options.steps[i + 1].kind != EditStep::Shift)) {
                question(shiftDialogText(*m_offer), u"ABBRUCH"_qs);
                m_offer.reset();
            }
            reportChanges(before, fieldsOf(m_document.hero()));
        }
        return CliOk;
    }

private:
    void report(const QString& line)
    {
        if (!m_options.json)
            m_ctx.out << line << '\n';
    }
    void question(const QString& text, const QString& answer)
    {
        report(u"Frage: "_qs + text + u" – "_qs + answer);
    }
    void reportChanges(const QList<std::pair<QString, QString>>& before,
                       const QList<std::pair<QString, QString>>& after)
    {
        // The lists keep their length on this page, so the fields pair up by position.
        for (qsizetype k = 0; k < after.size() && k < before.size(); ++k) {
            if (before[k] != after[k])
                report(u"  %1: %2 → %3"_qs.arg(after[k].first, before[k].second, after[k].second));
        }
    }

    // Empty when done, else why the page does not offer the step.
    QString apply(const EditStep& step)
    {
        const AdvancementControls offered = advancementControls(m_document.hero());
        RandomSource& rng = m_ctx.rng;
        switch (step.kind) {
        case EditStep::Ap: {
            const int entry = fieldInteger(step.entry, kAdventurePointRange);
            m_offer = m_document.edit([&](THeldentyp& h) { return setAdventurePoints(h, entry); });
            break;
        }
        case EditStep::Earned: {
            const int entry = fieldInteger(step.entry, kAdventurePointRange);
            m_offer =
                m_document.edit([&](THeldentyp& h) { return addEarnedAdventurePoints(h, entry); });
            break;
        }
        case EditStep::Value:
            if (step.isBadQuality()) {
                const int entry = fieldInteger(step.entry, kBadQualityRange);
                m_document.edit(
                    [&](THeldentyp& h) { setBadQualityValue(h, step.quality(), entry); });
            } else {
                const int entry = fieldInteger(step.entry, kAttributeRange);
                m_document.edit([&](THeldentyp& h) { setAttributeValue(h, step.index, entry); });
            }
            break;
        case EditStep::Plus:
        case EditStep::Lower:
            if (step.isBadQuality()) {
                if (!offered.lowerBadQuality[std::size_t(step.quality())])
                    return u"Kein Senkungsversuch für diese schlechte Eigenschaft fällig."_qs;
                m_document.edit(
                    [&](THeldentyp& h) { return lowerBadQuality(h, step.quality(), rng); });
            } else {
                if (!offered.raiseAttribute)
                    return u"Keine Eigenschaftssteigerung fällig."_qs;
                m_document.edit([&](THeldentyp& h) { return raiseAttribute(h, step.index); });
            }
            break;
        case EditStep::Energy:
            if (!offered.growLe)
                return u"Kein Energiezuwachs fällig."_qs;
            m_document.edit([&](THeldentyp& h) {
                const auto split = growEnergy(h, rng);
                if (!split)
                    return;
                if (!step.hasEntry && !m_options.answerYes) {
                    question(splitDialogText(*split), u"ABBRUCH"_qs);
                    return;
                }
                const int toLe =
                    step.hasEntry ? fieldInteger(step.entry, splitRange(*split)) : split->proposal;
                question(splitDialogText(*split), QString::number(toLe));
                applyEnergySplit(h, *split, toLe);
            });
            break;
        case EditStep::Convert:
            if (!offered.convert)
                return u"Keine Umwandlung von ZF in AE fällig."_qs;
            m_document.edit([&](THeldentyp& h) { return convertToAstralEnergy(h, rng); });
            break;
        case EditStep::Forget:
            if (!offered.forget)
                return u"Es sind keine Steigerungen offen."_qs;
            question(kForgetQuestion, m_options.answerYes ? u"JA"_qs : u"NEIN"_qs);
            if (m_options.answerYes)
                m_document.edit([](THeldentyp& h) { forgetIncreases(h); });
            break;
        case EditStep::Shift: {
            if (!m_offer)
                return u"Kein Verschiebungsdialog offen: verschiebung folgt nur einem "
                       "Stufenanstieg, der ihn öffnet."_qs;
            const ShiftOffer offer = *m_offer;
            m_offer.reset();
            const int shift = fieldInteger(step.entry, shiftRange(offer));
            question(shiftDialogText(offer), QString::number(shift));
            m_document.edit([&](THeldentyp& h) { return applyShift(h, offer, shift); });
            break;
        }
        }
        return {};
    }

    HeroDocument& m_document;
    const EditOptions& m_options;
    CliContext& m_ctx;
    std::optional<ShiftOffer> m_offer; // the shift dialog the last step opened
};

} // namespace

QString heroEditHelp()
{
    return QStringLiteral(
        "\n"
        "Aufruf: velk held bearbeiten DATEI.h42 [--ausgabe DATEI.h42] [--json]\n"
        "                             [--antwort ja|nein] SCHRITT...\n"
        "\n"
        "held bearbeiten wendet Schritte der Seite \"Grunddaten\" der Reihe nach an, wie\n"
        "die Seite selbst (gleiche Regeln, mit --seed gleiche Würfe):\n"
        "  ap:N              \"AbenteuerPunkte\" verlassen (0 bis 1000000); die Stufe folgt\n"
        "  verdient:N        \"im letzten Abenteuer verdient\" verlassen\n"
        "  eigenschaft:K:N   Wert einer Eigenschaft (MU..KK) oder schlechten Eigenschaft\n"
        "                    (AG, HA, RA, TA, NG, GG, JZ) eingeben; Kampfwerte folgen\n"
        "  plus:K            \"+\" neben K: Eigenschaft steigern oder Senkungsversuch\n"
        "  senken:K          Senkungsversuch einer schlechten Eigenschaft\n"
        "  energie[:X]       Energiezuwachs; X Punkte auf LE (sonst der Vorschlag)\n"
        "  umwandeln         \"10 ZF in W6+2 AE umwandeln\"\n"
        "  vergessen         \"Restliche Steigerung vergessen\"\n"
        "  verschiebung:X    Antwort auf den Verschiebungsdialog des Schritts davor;\n"
        "                    ohne sie wird er abgebrochen\n"
        "Zahlen werden wie im Feld gelesen und berichtigt. Gezeigt werden Fragen mit\n"
        "ihrer Antwort (\"Frage: ... – JA\") und die geänderten Werte jedes Schritts; mit\n"
        "--json statt dessen nur der Held wie bei held zeigen --json. --antwort nein\n"
        "verneint Fragen und bricht den Verteilungsdialog von energie ohne X ab. Nur mit\n"
        "--ausgabe wird der Held geschrieben. Ein unbekannter Schritt endet mit Status 2,\n"
        "ein Schritt, den die Seite nicht anbietet, mit Status 1; dann wird nichts\n"
        "geschrieben.\n");
}

int runHeroEdit(const QStringList& arguments, CliContext& ctx)
{
    const auto options = parseOptions(arguments, ctx);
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

    if (const int status = StepRunner(document, *options, ctx).run(); status != CliOk)
        return status;
    if (options->json)
        ctx.out << QString::fromUtf8(
            QJsonDocument(heroToJson(document.hero())).toJson(QJsonDocument::Indented));
    if (options->output && !saveHeroFile(document.hero(), *options->output, ctx))
        return CliFailed;
    return CliOk;
}
