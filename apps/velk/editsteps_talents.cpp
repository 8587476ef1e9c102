// The talents and rituals page's steps of "velk held bearbeiten", through the same domain
// functions as the page.
#include "editsteps.h"

#include "common/textfile.h"
#include "hero/talentpage.h"

namespace {

// Group and position arguments are plain numbers; a group the page cannot have is a usage
// error, a row it does not show now is refused when the step runs.
QString checkNumbers(const QStringList& args, int count)
{
    // Each of the first count arguments must parse as an integer, and the first must be a group
    // from 1 to kTalentGroups; positions get no range check here. So talent:0:3:5 fails as
    // "Talentgruppe 0", while talent:2:40:5 passes and is refused at run time if group 2 shows no
    // row 40.
    for (int i = 0; i < count; ++i) {
        if (!TextFile::parseInteger(args[i]))
            return QStringLiteral("\"%1\" ist keine Zahl").arg(args[i]);
    }
    const int group = *TextFile::parseInteger(args[0]);
    if (group < 1 || group > kTalentGroups)
        return QStringLiteral("Eine Talentgruppe %1 gibt es nicht").arg(group);
    return {};
}

// The steps use this only on arguments their check has already parsed, so the 0 fallback is not
// expected to be reached.
int number(const QString& text)
{
    return TextFile::parseInteger(text).value_or(0);
}

// Why the page shows no such row; empty when it does.
QString missingRow(const THeldentyp& hero, int group, int position)
{
    // A group that is not shown is reported with the ritual text; a shown group then needs the
    // given row to be shown as well.
    if (!groupShown(hero, group))
        return QStringLiteral("Rituale gibt es nur bei einem Helden mit Ritualen.");
    if (!rowShown(hero, group, position))
        return QStringLiteral("Die Gruppe %1 zeigt keine Zeile %2.").arg(group).arg(position);
    return {};
}

// Text for closed groups; it names 8 and 9 as the groups where adding and deleting works.
QString notOpen(int group)
{
    return QStringLiteral("In der Gruppe %1 fügt die Seite keine Talente hinzu und löscht keine; "
                          "das geht nur in 8 (Zusätzlich) und 9 (Rituale).")
        .arg(group);
}

// Why the page offers no properties or delete for the row; empty when it does.
QString openRowRefusal(const THeldentyp& hero, int group, int position)
{
    // The row is checked before the group, so a missing row in group 3 is reported as missing
    // rather than as a closed group.
    if (QString why = missingRow(hero, group, position); !why.isEmpty())
        return why;
    return isOpenGroup(hero, group) ? QString() : notOpen(group);
}

// Serves both at and pa: the position is first checked as a shown row of the combat group, then a
// parry shift is refused past kLastCombatRowWithParry.
StepResult shiftStep(EditSession& s, const QStringList& a, CombatSide towards)
{
    const int position = number(a[0]);
    if (const QString why = missingRow(s.document.hero(), Talents::kCombatGroup, position);
        !why.isEmpty())
        return StepResult::refused(why);
    if (towards == CombatSide::Parry && position > kLastCombatRowWithParry)
        return StepResult::refused(
            QStringLiteral("Die Zeile %1 zeigt keine Parade.").arg(position));
    // A click at the limit, or on a position that does not split, changes nothing.
    if (combatShiftPossible(s.document.hero(), position, towards))
        s.document.edit([&](THeldentyp& h) { shiftCombatPoint(h, position, towards); });
    return StepResult::done();
}

} // namespace

QList<EditStepDef> talentPageSteps()
{
    // Validates only the group and position; the value, name and ST arguments are read when the
    // step runs.
    const auto groupAndRow = [](const QStringList& a) { return checkNumbers(a, 2); };
    // Only checks that the position is a number; at and pa fix the group to the combat group, and
    // missingRow checks the row when the step runs.
    const auto positionOnly = [](const QStringList& a) {
        return TextFile::parseInteger(a[0]) ? QString()
                                            : QStringLiteral("\"%1\" ist keine Zahl").arg(a[0]);
    };
    return {
        {u"talent"_qs, 3, 3, false,
         u"  talent:G:P:W      Wert W für das Talent P der Gruppe G (1..9) eingeben (-20 bis 18);\n"
         "                    in der Gruppe 1 folgen AT und PA\n"_qs,
         groupAndRow,
         [](EditSession& s, const QStringList& a) {
             const int group = number(a[0]);
             const int position = number(a[1]);
             if (const QString why = missingRow(s.document.hero(), group, position); !why.isEmpty())
                 return StepResult::refused(why);
             // W needs no usage check, because fieldInteger reads the text with kTalentValueRange,
             // the same way the page's field does.
             const int entry = fieldInteger(a[2], kTalentValueRange);
             s.document.edit([&](THeldentyp& h) { enterTalentValue(h, group, position, entry); });
             return StepResult::done();
         }},
        {u"tplus"_qs, 2, 2, false,
         u"  tplus:G:P         ein Versuch mit dem \"+\" des Talents P der Gruppe G\n"_qs,
         groupAndRow,
         [](EditSession& s, const QStringList& a) {
             const int group = number(a[0]);
             const int position = number(a[1]);
             if (const QString why = missingRow(s.document.hero(), group, position); !why.isEmpty())
                 return StepResult::refused(why);
             // Asked only after the row is known to exist; the increase itself draws from
             // s.ctx.rng.
             if (!rowIncreasable(s.document.hero(), group, position))
                 return StepResult::refused(
                     QStringLiteral("Das Talent %1 der Gruppe %2 zeigt kein \"+\".")
                         .arg(position)
                         .arg(group));
             s.document.edit([&](THeldentyp& h) { increaseTalent(h, group, position, s.ctx.rng); });
             return StepResult::done();
         }},
        {u"at"_qs, 1, 1, false,
         u"  at:P / pa:P       Klick auf AT oder PA des Kampftalents P: ein Punkt wandert\n"
         "                    von PA zu AT oder umgekehrt\n"_qs,
         positionOnly,
         [](EditSession& s, const QStringList& a) { return shiftStep(s, a, CombatSide::Attack); }},
        {u"pa"_qs, 1, 1, false, QString(), positionOnly,
         [](EditSession& s, const QStringList& a) { return shiftStep(s, a, CombatSide::Parry); }},
        {u"neutalent"_qs, 3, 3, false,
         u"  neutalent:G:NAME:ST  \"Talent hinzufügen\" (G 8) oder \"Ritual hinzufügen\" (G 9)\n"
         "                    mit Steigerungen/ST (0 bis 5)\n"_qs,
         [](const QStringList& a) { return checkNumbers(a, 1); },
         [](EditSession& s, const QStringList& a) {
             // Only the group is checked before the step runs, since a[1] is a free name and a[2]
             // is read by fieldInteger.
             const int group = number(a[0]);
             const THeldentyp& hero = s.document.hero();
             // For group 9 the refusal reuses missingRow's text for row 1; any other closed group
             // gets notOpen.
             if (!isOpenGroup(hero, group))
                 return StepResult::refused(group == kRitualGroup ? missingRow(hero, group, 1)
                                                                  : notOpen(group));
             // A group that already has kTalentRows entries takes no more.
             if (!canAddTalent(hero, group))
                 return StepResult::refused(QStringLiteral("Die Gruppe %1 hat schon %2 Talente.")
                                                .arg(group)
                                                .arg(kTalentRows));
             // An empty name is refused, matching the dialog, which accepts nothing without one.
             if (a[1].isEmpty())
                 return StepResult::refused(
                     QStringLiteral("Ohne Namen übernimmt der Dialog nichts."));
             // ST is read through fieldInteger with kIncreasesPerLevelRange rather than checked as
             // a usage error.
             const TalentEntry entry{a[1], fieldInteger(a[2], kIncreasesPerLevelRange)};
             s.document.edit([&](THeldentyp& h) { addTalent(h, group, entry); });
             return StepResult::done();
         }},
        {u"talentart"_qs, 4, 4, false,
         u"  talentart:G:P:NAME:ST  Eigenschaften des Talents P der Gruppe G (8 oder 9)\n"_qs,
         groupAndRow,
         [](EditSession& s, const QStringList& a) {
             const int group = number(a[0]);
             const int position = number(a[1]);
             const THeldentyp& hero = s.document.hero();
             // The row must exist and the group must be open before any properties are applied.
             if (const QString why = openRowRefusal(hero, group, position); !why.isEmpty())
                 return StepResult::refused(why);
             if (a[2].isEmpty())
                 return StepResult::refused(
                     QStringLiteral("Ohne Namen übernimmt der Dialog nichts."));
             const TalentEntry entry{a[2], fieldInteger(a[3], kIncreasesPerLevelRange)};
             s.document.edit(
                 [&](THeldentyp& h) { applyTalentProperties(h, group, position, entry); });
             return StepResult::done();
         }},
        {u"talentweg"_qs, 2, 2, false,
         u"  talentweg:G:P     \"Talent löschen\" / \"Ritual löschen\" in der Zeile P (nach\n"
         "                    der Frage)\n"_qs,
         groupAndRow,
         [](EditSession& s, const QStringList& a) {
             const int group = number(a[0]);
             const int position = number(a[1]);
             const THeldentyp& hero = s.document.hero();
             if (const QString why = openRowRefusal(hero, group, position); !why.isEmpty())
                 return StepResult::refused(why);
             // talentAt is dereferenced without a null check, relying on openRowRefusal above
             // having found the row shown. A declined question still completes the step.
             if (s.ask(deleteTalentQuestion(hero.talentAt({group, position})->name)))
                 s.document.edit([&](THeldentyp& h) { deleteTalent(h, group, position); });
             return StepResult::done();
         }},
        {u"ritualgruppe"_qs,
         1,
         1,
         true,
         u"  ritualgruppe:NAME  die Überschrift der Rituale ändern\n"_qs,
         {},
         [](EditSession& s, const QStringList& a) {
             // Only the visibility of the ritual group matters here, not any row; when the group
             // is hidden, missingRow for group 9 gives the ritual text.
             if (!groupShown(s.document.hero(), kRitualGroup))
                 return StepResult::refused(missingRow(s.document.hero(), kRitualGroup, 1));
             s.document.edit([&](THeldentyp& h) { renameRitualGroup(h, a[0]); });
             return StepResult::done();
         }},
    };
}
