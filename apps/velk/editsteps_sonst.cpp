// The "Sonstiges" page's steps of "velk held bearbeiten", through the same domain functions as
// the page and its language school.
#include "editsteps.h"

#include "common/settings.h"
#include "hero/furtherdetails.h"
#include "uikit/zapeditrules.h"

namespace {

using Kind = AdvancementParameter::Kind;

// Only Switch versus non-Switch is compared. So for "wert", Kind::Integer also accepts dice
// fields, and "schalter" accepts only switches.
QString checkParameter(const QString& field, Kind kind)
{
    const AdvancementParameter* p = advancementParameter(field);
    if (!p)
        return QStringLiteral("Unbekanntes Feld \"%1\"").arg(field);
    if ((kind == Kind::Switch) != (p->kind == Kind::Switch))
        return kind == Kind::Switch ? QStringLiteral("\"%1\" ist kein Schalter").arg(field)
                                    : QStringLiteral("\"%1\" ist ein Schalter").arg(field);
    return {};
}

void reportPoints(const EditSession& s, const LanguagePoints& points)
{
    // Reports the remaining language points, regular and old, after the school has acted.
    s.report(u"Punkte für Sprachen: %1"_qs.arg(points.languages));
    s.report(u"Punkte für alte Sprachen: %1"_qs.arg(points.oldLanguages));
}

// Opening the school: the points are counted and languages given up where they went negative.
void openSchool(EditSession& s)
{
    // Runs adjustLanguages as an edit. Every message it returns is shown as "Meldung:".
    const LanguageAdjustment adjusted =
        s.document.edit([](THeldentyp& h) { return adjustLanguages(h); });
    for (const QString& m : adjusted.messages)
        s.message(m);
}

} // namespace

QList<EditStepDef> sonstPageSteps()
{
    return {
        {u"notiz"_qs,
         1,
         1,
         true,
         u"  notiz:TEXT        \"Bemerkungen\" durch TEXT ersetzen\n"_qs,
         {},
         [](EditSession& s, const QStringList& a) {
             // An empty text gives an empty list, not one empty line. Newline characters in the
             // text split it into lines.
             const QStringList notes = a[0].isEmpty() ? QStringList() : a[0].split(u'\n');
             // Edits only when the notes actually change.
             if (s.document.hero().notes != notes)
                 s.document.edit([&](THeldentyp& h) { h.notes = notes; });
             return StepResult::done();
         }},
        {u"faehigkeit"_qs,
         1,
         1,
         true,
         u"  faehigkeit:NAME   erlernbare Sonderfertigkeit NAME übernehmen\n"_qs,
         {},
         [](EditSession& s, const QStringList& a) {
             // An exact match in the hero's list of learnable abilities; a name not in that list
             // gives status 2.
             const int index = int(s.document.hero().specialAbilities.indexOf(a[0]));
             if (index < 0)
                 return StepResult::unknown(
                     u"Die Sonderfertigkeit \"%1\" ist nicht erlernbar."_qs.arg(a[0]));
             s.document.edit([&](THeldentyp& h) { learnAbility(h, index); });
             return StepResult::done();
         }},
        {u"wert"_qs, 2, 2, true,
         u"  wert:FELD:TEXT    Steigerungswert FELD (mrBonus, gs, beReduction, leGrowthDice,\n"
         "                    aeGrowthDice, talentIncreasesPerLevel, spellIncreasesPerLevel,\n"
         "                    talentToSpellShiftPerLevel, ritualIncreasesPerLevel) verlassen\n"_qs,
         [](const QStringList& a) { return checkParameter(a[0], Kind::Integer); },
         [](EditSession& s, const QStringList& a) {
             // Whether the field is enabled depends on the current hero. A locked field is refused
             // with status 1.
             if (!advancementParameterEnabled(s.document.hero(), a[0]))
                 return StepResult::refused(
                     u"Das Feld \"%1\" ist gesperrt."_qs.arg(advancementParameter(a[0])->caption));
             const bool dice = advancementParameter(a[0])->kind == Kind::Dice;
             // A dice field is corrected as the page's field corrects it.
             QString text = dice ? a[1].toUpper() : a[1];
             if (dice && !ZapEditRules::isValidDice(text))
                 text = ZapEditRules::correctedDice(text);
             // The value is tried on a copy first. The document is edited only when the hero would
             // change, so repeating the current value leaves it untouched.
             THeldentyp changed = s.document.hero();
             setAdvancementValue(changed, a[0], text);
             if (!(changed == s.document.hero()))
                 s.document.edit([&](THeldentyp& h) { setAdvancementValue(h, a[0], text); });
             return StepResult::done();
         }},
        {u"schalter"_qs, 1, 1, false,
         u"  schalter:FELD     Schalter hasRituals, leAeSeparate oder mageType umlegen\n"_qs,
         [](const QStringList& a) { return checkParameter(a[0], Kind::Switch); },
         [](EditSession& s, const QStringList& a) {
             if (!advancementParameterEnabled(s.document.hero(), a[0]))
                 return StepResult::refused(u"Der Schalter \"%1\" ist gesperrt."_qs.arg(
                     advancementParameter(a[0])->caption));
             // Flips the switch; a locked switch was refused above with status 1.
             s.document.edit([&](THeldentyp& h) { toggleAdvancementSwitch(h, a[0]); });
             return StepResult::done();
         }},
        {u"sprache"_qs,
         1,
         1,
         true,
         u"  sprache:NAME      in der Sprachschule NAME lernen (ohne Ziffer, \"*\" für alte\n"
         "                    Sprachen)\n"_qs,
         {},
         [](EditSession& s, const QStringList& a) {
             // An empty entry means the language is not learnable, so status 2 is returned before
             // the school opens.
             const QString entry = learnableEntry(s.document.hero(), a[0]);
             if (entry.isEmpty())
                 return StepResult::unknown(
                     u"Die Sprache \"%1\" ist nicht erlernbar."_qs.arg(a[0]));
             // Opening the school can already edit the hero, even if learning is then refused.
             openSchool(s);
             THeldentyp changed = s.document.hero();
             // Learned on a copy, which replaces the hero only when there is no refusal. A refusal
             // is shown as a message, and the step still ends as done.
             const QString refusal = learnLanguage(changed, entry);
             if (refusal.isEmpty())
                 s.document.edit([&](THeldentyp& h) { h = changed; });
             else
                 s.message(refusal);
             reportPoints(s, languagePoints(s.document.hero()));
             return StepResult::done();
         }},
        {u"spracheweg"_qs,
         1,
         1,
         true,
         u"  spracheweg:NAME   in der Sprachschule die erlernte Sprache NAME vergessen\n"_qs,
         {},
         [](EditSession& s, const QStringList& a) {
             openSchool(s);
             // The search stops at the first language with that name.
             const QList<Tsprache>& languages = s.document.hero().languages;
             int index = -1;
             for (qsizetype i = 0; i < languages.size() && index < 0; ++i) {
                 if (languages[i].name == a[0])
                     index = int(i);
             }
             if (index < 0)
                 return StepResult::refused(u"Der Held spricht \"%1\" nicht."_qs.arg(a[0]));
             // Index 0 is the mother tongue. Naming it succeeds without forgetting anything.
             if (index > 0) // the mother tongue stays
                 s.document.edit([&](THeldentyp& h) { forgetLanguage(h, index); });
             reportPoints(s, languagePoints(s.document.hero()));
             return StepResult::done();
         }},
        {u"jugend"_qs,
         0,
         0,
         false,
         u"  jugend            \"Jugend des Helden\": die Jugend zeigen, sonst fragen und\n"
         "                    erzeugen\n"_qs,
         {},
         [](EditSession& s, const QStringList&) {
             // The suite settings are read from ctx.base each time the step runs.
             const tpfade pfade = loadSuiteSettings(s.ctx.base).pfade;
             std::optional<QStringList> story = youthStory(pfade, s.document.hero());
             // The question is asked only when no story exists yet. A "no" ends the step as done
             // with nothing printed.
             if (!story) {
                 if (!s.ask(kYouthStoryQuestion))
                     return StepResult::done();
                 story = writeHeroYouthStory(pfade, s.document.hero(), s.ctx.rng);
                 // If writing the story fails, a message is shown and the step still ends as done.
                 if (!story) {
                     s.message(kYouthStoryFailed);
                     return StepResult::done();
                 }
             }
             for (const QString& line : *story)
                 s.report(line);
             return StepResult::done();
         }},
    };
}
