// velk heldentyp bearbeiten and the tables of velk heldentyp zeigen: the type editor's screens
// as steps, through the same document and rules as the windows.
#include "herocli.h"

#include "common/constants.h"
#include "common/settings.h"
#include "common/textfile.h"
#include "hero/herotypedocument.h"
#include "hero/herotypeedit.h"
#include "uikit/zapeditrules.h"

#include <QDir>

namespace {

// Steps of the talents and spells screens, which this version of the editor does not have yet.
const QStringList kLaterSteps = {u"talent"_qs,    u"neutalent"_qs,    u"talentart"_qs,
                                 u"talentweg"_qs, u"ritualgruppe"_qs, u"zauber"_qs,
                                 u"zwert"_qs,     u"zst"_qs,          u"zweg"_qs,
                                 u"zalleweg"_qs,  u"zsortieren"_qs};

// The result of one step. The defaults (CliOk, empty text) mean success, so a plain "return {};"
// reports that the step was applied.
struct StepError {
    int status = CliOk;
    QString text;
};

// Only the exact lower-case words "ja" and "nein" are accepted. "Ja", an empty string or anything
// else gives nullopt, which the callers turn into a usage error.
std::optional<bool> yesNo(const QString& text)
{
    if (text == u"ja")
        return true;
    if (text == u"nein")
        return false;
    return std::nullopt;
}

// A dice field's text once it is left: upper case, repaired where it is no expression.
QString enteredDice(const QString& text)
{
    // The text is upper-cased before the check, so a lower-case entry is validated and stored in
    // upper case. Text that isValidDice rejects is replaced by correctedDice's result rather than
    // refused, so dice entries never fail a step.
    const QString upper = text.toUpper();
    return ZapEditRules::isValidDice(upper) ? upper : ZapEditRules::correctedDice(upper);
}

// Applies parsed steps one after another to a single HeroTypeDocument. Each step changes the
// document through edit(), so steps run before a failing one stay applied in memory. Only
// runHeroTypeEdit decides whether anything is saved.
class TypeStepRunner {
public:
    TypeStepRunner(HeroTypeDocument& document, CliContext& ctx) : m_document(document), m_ctx(ctx)
    {
    }

    // The steps are checked as they come: an unknown one ends with status 2 before anything
    // is written, one the editor would not offer with status 1.
    int run(const QStringList& steps)
    {
        // Each step is echoed with a 1-based number before it runs, so output and error messages
        // name the same number.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            m_ctx.out << "Schritt " << i + 1 << ": " << steps[i] << '\n';
            const StepError error = apply(steps[i]);
            // The first failing step ends the run with its own status, and later steps are not
            // tried; errors go to stderr while the step echo goes to stdout.
            if (error.status != CliOk) {
                m_ctx.err << "velk: Schritt " << i + 1 << " (" << steps[i] << "): " << error.text
                          << '\n';
                return error.status;
            }
        }
        return CliOk;
    }

private:
    void message(const QString& text) { m_ctx.out << "Meldung: " << text << '\n'; }
    static StepError usage(const QString& text) { return {CliUsage, text}; }
    static StepError refused(const QString& text) { return {CliFailed, text}; }

    StepError apply(const QString& step)
    {
        // The name is the text before the first colon and rest is everything after it. Without a
        // colon, left(-1) yields the whole step as the name. For example, "groesse:3W6" gives name
        // "groesse" and rest "3W6"; "zauber" gives name "zauber" and an empty rest.
        const qsizetype colon = step.indexOf(u':');
        const QString name = step.left(colon);
        const QString rest = colon < 0 ? QString() : step.mid(colon + 1);
        // The list of later steps is checked before the colon test, so a bare "zauber" gets the
        // later-edition message rather than "unknown step".
        if (kLaterSteps.contains(name))
            return usage(u"Der Schritt \"%1\" folgt in einer späteren Ausgabe."_qs.arg(name));
        // Every supported step needs a colon, even when its value is empty, so a bare "sofort" is
        // unknown.
        if (colon < 0)
            return usage(u"Unbekannter Schritt \"%1\"."_qs.arg(step));
        if (name == u"feld")
            return field(rest);
        if (name == u"voraussetzung")
            return requirement(rest);
        if (name == u"voraussetzungweg")
            return removeRequirement(rest);
        if (name == u"tabelle")
            return table(rest);
        if (name == u"groesse") {
            const QString dice = enteredDice(rest);
            m_document.edit([&](TPrototyp& t) { t.heightDice = dice; });
            return {};
        }
        if (name == u"gewicht") {
            // A value that is not an integer is stored as 0 instead of being rejected.
            const int offset = TextFile::parseInteger(rest).value_or(0);
            m_document.edit([&](TPrototyp& t) { t.weightOffset = offset; });
            return {};
        }
        if (name == u"faehigkeiten") {
            // Semicolons become line breaks so abilitiesFromText receives one ability per line.
            // The replacement works on a copy because rest is const.
            const QStringList list = abilitiesFromText(QString(rest).replace(u';', u'\n'));
            m_document.edit([&](TPrototyp& t) { t.specialAbilities = list; });
            return {};
        }
        if (name == u"sofort") {
            const auto flag = yesNo(rest);
            if (!flag)
                return usage(u"sofort nimmt ja oder nein."_qs);
            m_document.edit([&](TPrototyp& t) { t.allSpecialAbilitiesAtOnce = *flag; });
            return {};
        }
        if (name == u"sli") {
            QStringList list;
            // Here rest is a file name. A read failure is a refusal (status 1), not a usage error,
            // and the document keeps its previous abilities.
            const Outcome read = readSpecialAbilityList(rest, list);
            if (!read)
                return refused(read.error().message());
            m_document.edit([&](TPrototyp& t) { t.specialAbilities = list; });
            return {};
        }
        // The step has a colon but none of the known names.
        return usage(u"Unbekannter Schritt \"%1\"."_qs.arg(step));
    }

    StepError field(const QString& rest)
    {
        // rest has the form NAME:TEXT and is split at the first colon only, so TEXT may itself
        // contain colons. The colon < 0 test makes "feld:le" with no value an unknown field, even
        // though "le" exists.
        const qsizetype colon = rest.indexOf(u':');
        const TypeField* f = findTypeField(rest.left(colon));
        if (colon < 0 || !f)
            return usage(u"Unbekanntes Feld \"%1\"."_qs.arg(rest.left(colon)));
        const QString text = rest.mid(colon + 1);
        const TPrototyp& type = m_document.type();
        // Whether a field is enabled depends on the type's current ae, leAeSeparate and hasRituals
        // values. The order of steps therefore matters: an earlier flag step can unlock or lock a
        // field that a later step sets.
        if (!typeFieldEnabled(*f, typeEnabling(type.ae, type.leAeSeparate, type.hasRituals)))
            return refused(u"Das Feld \"%1\" ist gesperrt."_qs.arg(f->caption));
        // Text is stored verbatim, Dice is normalised as above, Integer goes through
        // enteredInteger, and Flag must be ja or nein. The member pointers in the TypeField choose
        // which TPrototyp member is written.
        switch (f->kind) {
        case TypeField::Text:
            m_document.edit([&](TPrototyp& t) { t.*(f->text) = text; });
            break;
        case TypeField::Dice: {
            const QString dice = enteredDice(text);
            m_document.edit([&](TPrototyp& t) { t.*(f->text) = dice; });
            break;
        }
        case TypeField::Integer: {
            const int value = enteredInteger(*f, text);
            m_document.edit([&](TPrototyp& t) { t.*(f->integer) = value; });
            break;
        }
        case TypeField::Flag: {
            const auto flag = yesNo(text);
            if (!flag)
                return usage(u"Das Feld \"%1\" nimmt ja oder nein."_qs.arg(f->name));
            m_document.edit([&](TPrototyp& t) { t.*(f->flag) = *flag; });
            break;
        }
        }
        // Called after every successful field edit, whichever field changed; a Flag step that
        // fails returns before this.
        m_document.followTypeName();
        return {};
    }

    StepError requirement(const QString& rest)
    {
        // The value is split at every colon, so it must have exactly three parts. A value
        // containing a colon gives four parts and a usage error.
        const QStringList parts = rest.split(u':');
        if (parts.size() != 3)
            return usage(u"voraussetzung nimmt KÜRZEL:OP:WERT."_qs);
        // valueIndex maps the abbreviation to one index range: indices below kAttributeCount are
        // attributes, and the ones above are bad qualities.
        const int index = valueIndex(parts[0]);
        const auto op = requirementOperatorFromText(parts[1]);
        if (index < 0)
            return usage(u"Unbekanntes Kürzel \"%1\"."_qs.arg(parts[0]));
        if (!op)
            return usage(u"Unbekannter Vergleich \"%1\" (>=, >, <=, <)."_qs.arg(parts[1]));
        const bool bad = index >= kAttributeCount;
        const auto value = TextFile::parseInteger(parts[2]);
        // A value that is not a number and a combination requirementCode does not offer both end
        // in the same refusal (status 1), not a usage error. By the help text, that includes "<"
        // for MU..KK or a value outside 10 to 14.
        const auto code = value ? requirementCode(*op, *value, bad) : std::nullopt;
        if (!code)
            return refused(u"Die Wahl bietet \"%1\" mit \"%2\" nicht an."_qs.arg(parts[1].trimmed(),
                                                                                 parts[2]));
        // Bad qualities are stored in their own array, so the index is shifted down by
        // kAttributeCount.
        m_document.edit([&](TPrototyp& t) {
            (bad ? t.badQualities[std::size_t(index - kAttributeCount)]
                 : t.attributes[std::size_t(index)]) = *code;
        });
        return {};
    }

    StepError removeRequirement(const QString& rest)
    {
        const int index = valueIndex(rest);
        if (index < 0)
            return usage(u"Unbekanntes Kürzel \"%1\"."_qs.arg(rest));
        const bool bad = index >= kAttributeCount;
        const TPrototyp& type = m_document.type();
        const int code = bad ? type.badQualities[std::size_t(index - kAttributeCount)]
                             : type.attributes[std::size_t(index)];
        // An empty label is taken to mean that no requirement is set, and removing it is refused
        // with status 1. Otherwise the code is reset to 0.
        if (requirementLabel(code, bad).isEmpty())
            return refused(u"Für \"%1\" ist keine Voraussetzung gesetzt."_qs.arg(rest));
        m_document.edit([&](TPrototyp& t) {
            (bad ? t.badQualities[std::size_t(index - kAttributeCount)]
                 : t.attributes[std::size_t(index)]) = 0;
        });
        return {};
    }

    StepError table(const QString& rest)
    {
        const qsizetype colon = rest.indexOf(u':');
        const QString which = rest.left(colon);
        // The table name must be exactly "haar" or "stand", followed by a colon.
        if (colon < 0 || (which != u"haar" && which != u"stand"))
            return usage(u"tabelle nimmt haar oder stand, dann die Zeilen."_qs);
        // Empty entries from ";;" or a trailing ";" are dropped, so they take up no row.
        const QStringList given = rest.mid(colon + 1).split(u';', Qt::SkipEmptyParts);
        // Too many rows are refused before anything is parsed, so the document stays unchanged.
        if (given.size() > kDieTableSize)
            return refused(u"Die Tabelle hat nur %1 Zeilen."_qs.arg(kDieTableSize));
        // The array is value-initialised, so rows not given stay empty, as the help's "Rest leer"
        // says.
        DieRows rows{};
        for (qsizetype i = 0; i < given.size(); ++i) {
            // Each entry is split at its first "=". For example, "1-5=X" gives range "1-5" and
            // text "X"; an entry without "=" becomes a range with empty text.
            const qsizetype eq = given[i].indexOf(u'=');
            rows[std::size_t(i)] =
                eq < 0 ? DieRow{given[i], {}} : DieRow{given[i].left(eq), given[i].mid(eq + 1)};
        }
        // The check's messages are printed even when the table passes. Only check.table, not the
        // raw rows, is stored.
        const TableCheck check = checkDieRows(rows);
        for (const QString& text : check.messages)
            message(text);
        if (!check.ok)
            return refused(u"Die Tabelle ist ungültig."_qs);
        // Rows with text but no range leave nothing behind, as in the window.
        m_document.edit(
            [&](TPrototyp& t) { (which == u"haar" ? t.hairColours : t.estates) = check.table; });
        return {};
    }

    // The runner holds references only, so it must not outlive the document or context.
    // runHeroTypeEdit uses it as a temporary.
    HeroTypeDocument& m_document;
    CliContext& m_ctx;
};

} // namespace

// The help text listing the steps of "heldentyp bearbeiten", its statuses, and which steps come
// later.
QString heroTypeEditHelp()
{
    return QStringLiteral(
        "heldentyp bearbeiten wendet Schritte der Fenster \"Daten\" und \"Sonstiges\" des\n"
        "Heldentyp-Editors der Reihe nach an, wie die Fenster selbst:\n"
        "  feld:NAME:TEXT              ein Feld von \"Daten\" (Namen wie im JSON: typeName,\n"
        "                              le, ae, ke, mrBonus, gs, beReduction, leGrowthDice,\n"
        "                              aeGrowthDice, talentIncreasesPerLevel,\n"
        "                              spellIncreasesPerLevel, talentToSpellShiftPerLevel,\n"
        "                              ritualIncreasesPerLevel; ja/nein für leAeSeparate,\n"
        "                              mageType, hasRituals), berichtigt wie beim Verlassen\n"
        "  voraussetzung:K:OP:WERT     Voraussetzung für MU..KK (>= oder >, 10 bis 14) oder\n"
        "                              AG..JZ (>=, >, <=, <, 2 bis 8)\n"
        "  voraussetzungweg:K          Voraussetzung entfernen\n"
        "  tabelle:haar|stand:B=T;...  die Zeilen der W20-Tabelle (Rest leer), dann geprüft\n"
        "  groesse:TEXT                \"Größe in Halbfingern\" (Würfelausdruck)\n"
        "  gewicht:TEXT                \"Gewicht = Größe -\"\n"
        "  faehigkeiten:A;B;C          die Sonderfertigkeiten\n"
        "  sofort:ja|nein              \"Held kann sofort alle\" oder \"Nach und nach\"\n"
        "  sli:DATEI                   eine Sonderliste laden\n"
        "Meldungen des Editors werden als \"Meldung: ...\" gezeigt. Mit --neu beginnt ein\n"
        "neuer Heldentyp. Nur mit --ausgabe wird geschrieben. Ein unbekannter Schritt endet\n"
        "mit Status 2; eine ungültige Tabelle oder ein Schritt, den der Editor nicht\n"
        "anbietet (ein gesperrtes Feld, ein Wert außerhalb der Wahl), mit Status 1; dann\n"
        "wird nichts geschrieben. Die Schritte der Talente und Zauber folgen später.\n");
}

int runHeroTypeEdit(const CliArgs& args, CliContext& ctx)
{
    const bool fresh = args.flag(u"--neu");
    const auto path = args.text(u"TYP.p42");
    // SCHRITT may be empty. Then no step runs, and with --ausgabe the loaded or new document is
    // saved unchanged.
    QStringList steps = args.list(u"SCHRITT");
    // Without --neu, a type file is required; this is a usage error (status 2).
    if (!fresh && !path)
        return usageError(ctx, u"Ein Heldentyp (TYP.p42) oder --neu fehlt."_qs);
    // With --neu every positional is a step.
    if (fresh && path)
        steps.prepend(*path);

    const SuiteSettings settings = loadSuiteSettings(ctx.base);
    Catalogs catalogs;
    if (!loadHeroCatalogs(settings, catalogs, ctx))
        return CliFailed;
    HeroTypeDocument document;
    if (fresh) {
        // A new type is started from the talent catalog, so loading the catalogs must succeed even
        // with --neu.
        document.startNew(catalogs.talents);
    } else {
        // A load failure goes to stderr with status 1. Notes from a successful load are printed as
        // messages on stdout before any step runs.
        const Outcome loaded = document.load(*path, catalogs.talents);
        if (!loaded) {
            ctx.err << "velk: " << loaded.error().message() << '\n';
            return CliFailed;
        }
        for (const Outcome::Finding& note : loaded.notes())
            ctx.out << "Meldung: " << note.message() << '\n';
    }

    // A failing step returns its status (1 or 2) unchanged and skips saving, so a partly edited
    // document is never written.
    if (const int status = TypeStepRunner(document, ctx).run(steps); status != CliOk)
        return status;
    if (const auto output = args.text(u"--ausgabe")) {
        // Saving happens only with --ausgabe and only after every step succeeded. A save error is
        // printed on stdout as a message and returns status 1.
        const Outcome saved = document.save(*output);
        if (!saved) {
            ctx.out << "Meldung: " << saved.error().text << '\n';
            return CliFailed;
        }
    }
    return CliOk;
}

// Prints the two d20 tables and the set requirements in the form the type editor shows them.
void printHeroTypeTables(QTextStream& out, const TPrototyp& type)
{
    const auto printTable = [&out](const QString& title,
                                   const std::array<QString, kDieTableSize>& table) {
        out << title << ":\n";
        // compressedRows is given the full table and may merge rows into ranges; rows without a
        // range are not printed.
        for (const DieRow& row : compressedRows(table)) {
            if (!row.range.isEmpty())
                out << "  " << row.range << '=' << row.text << '\n';
        }
    };
    printTable(u"Haarfarbe"_qs, type.hairColours);
    printTable(u"Stand der Eltern"_qs, type.estates);
    out << "Voraussetzungen:\n";
    // One loop covers attributes and then bad qualities; k is the position within whichever array
    // applies. Entries with an empty label, meaning no requirement set, are skipped.
    for (int i = 0; i < kAttributeCount + kBadQualityCount; ++i) {
        const bool bad = i >= kAttributeCount;
        const auto k = std::size_t(bad ? i - kAttributeCount : i);
        const QString label =
            requirementLabel(bad ? type.badQualities[k] : type.attributes[k], bad);
        if (!label.isEmpty())
            out << "  "
                << (bad ? Names::badQualityAbbreviations[k] : Names::attributeAbbreviations[k])
                << ' ' << label << '\n';
    }
}
