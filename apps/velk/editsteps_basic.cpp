// The basic data page's steps of "velk held bearbeiten", through the same domain functions as
// the page.
#include "editsteps.h"
#include "herocli.h"

#include "common/constants.h"
#include "hero/heropage.h"
#include "hero/levelchange.h"

#include <memory>
#include <optional>

namespace {

// Indices from valueIndex at or past kAttributeCount name bad qualities, counted from there. Index
// kAttributeCount + 2 is bad quality 2; lower indices are attributes.
bool isBadQuality(int index)
{
    return index >= kAttributeCount;
}

// Used as a step's check, so an unknown name is rejected with status 2 before any step runs.
// args.first() is safe because every step that uses this check requires at least one argument.
QString checkValue(const QStringList& args)
{
    return valueIndex(args.first()) < 0
               ? QStringLiteral("Unbekannte Eigenschaft \"%1\"").arg(args.first())
               : QString();
}

// The shift dialog a level change opened stays open for one "verschiebung" step.
void offerShift(EditSession& s, const std::shared_ptr<std::optional<ShiftOffer>>& open,
                std::optional<ShiftOffer> offer)
{
    *open = offer;
    // The offer is stored first, so nullopt replaces any offer left from an earlier step. Without
    // an offer, openDialog is not touched.
    if (!offer)
        return;
    // The dialog stays open only when the very next step is "verschiebung". Any other next step,
    // or the end of the run (an empty name), closes it. The session is captured by reference and
    // the shared slot by value.
    s.openDialog = [&s, open](const QString& next) {
        if (next == u"verschiebung")
            return true;
        // After verschiebung has used and reset the offer, closing prints nothing. Otherwise the
        // dialog is reported as answered with ABBRUCH.
        if (*open)
            s.question(shiftDialogText(**open), u"ABBRUCH"_qs);
        open->reset();
        return false;
    };
}

} // namespace

// Each call creates a new slot, and the ap, verdient and verschiebung steps share it. So an offer
// opened by one step can be answered only by the steps of the same list.
QList<EditStepDef> basicPageSteps()
{
    // The open shift dialog, shared by the steps of one run.
    auto shift = std::make_shared<std::optional<ShiftOffer>>();
    return {
        {u"ap"_qs,
         1,
         1,
         false,
         u"  ap:N              \"AbenteuerPunkte\" verlassen (0 bis 1000000); die Stufe folgt\n"_qs,
         {},
         [shift](EditSession& s, const QStringList& a) {
             // The text is turned into a number within kAdventurePointRange, the 0 to 1000000 the
             // help names.
             const int entry = fieldInteger(a[0], kAdventurePointRange);
             // The edit returns the level change's optional shift offer. A rise that opens the
             // dialog leaves it open for the next step.
             offerShift(s, shift, s.document.edit([&](THeldentyp& h) {
                 return setAdventurePoints(h, entry);
             }));
             return StepResult::done();
         }},
        {u"verdient"_qs,
         1,
         1,
         false,
         u"  verdient:N        \"im letzten Abenteuer verdient\" verlassen\n"_qs,
         {},
         [shift](EditSession& s, const QStringList& a) {
             const int entry = fieldInteger(a[0], kAdventurePointRange);
             offerShift(s, shift, s.document.edit([&](THeldentyp& h) {
                 // Same path as ap, but the entry is added as earned points instead of replacing
                 // the total.
                 return addEarnedAdventurePoints(h, entry);
             }));
             return StepResult::done();
         }},
        {u"eigenschaft"_qs, 2, 2, false,
         u"  eigenschaft:K:N   Wert einer Eigenschaft (MU..KK) oder schlechten Eigenschaft\n"
         "                    (AG, HA, RA, TA, NG, GG, JZ) eingeben; Kampfwerte folgen\n"_qs,
         checkValue,
         [](EditSession& s, const QStringList& a) {
             // Already at least 0, because checkValue ran before any step.
             const int index = valueIndex(a[0]);
             // Bad qualities use their own range and the index shifted by kAttributeCount.
             // Attributes use kAttributeRange and the index as it is.
             if (isBadQuality(index)) {
                 const int entry = fieldInteger(a[1], kBadQualityRange);
                 s.document.edit(
                     [&](THeldentyp& h) { setBadQualityValue(h, index - kAttributeCount, entry); });
             } else {
                 const int entry = fieldInteger(a[1], kAttributeRange);
                 s.document.edit([&](THeldentyp& h) { setAttributeValue(h, index, entry); });
             }
             return StepResult::done();
         }},
        {u"plus"_qs, 1, 1, false,
         u"  plus:K            \"+\" neben K: Eigenschaft steigern oder Senkungsversuch\n"_qs,
         checkValue,
         [](EditSession& s, const QStringList& a) {
             const int index = valueIndex(a[0]);
             // The controls are computed from the hero before any edit. A "+" the page would not
             // offer is refused with status 1.
             const AdvancementControls offered = advancementControls(s.document.hero());
             if (isBadQuality(index)) {
                 const int quality = index - kAttributeCount;
                 if (!offered.lowerBadQuality[std::size_t(quality)])
                     return StepResult::refused(
                         u"Kein Senkungsversuch für diese schlechte Eigenschaft fällig."_qs);
                 // The lowering attempt draws from s.ctx.rng.
                 s.document.edit(
                     [&](THeldentyp& h) { return lowerBadQuality(h, quality, s.ctx.rng); });
             } else {
                 if (!offered.raiseAttribute)
                     return StepResult::refused(u"Keine Eigenschaftssteigerung fällig."_qs);
                 s.document.edit([&](THeldentyp& h) { return raiseAttribute(h, index); });
             }
             return StepResult::done();
         }},
        {u"senken"_qs, 1, 1, false,
         u"  senken:K          Senkungsversuch einer schlechten Eigenschaft\n"_qs,
         [](const QStringList& a) {
             // checkValue's message comes first for an unknown name. A bad quality passes with an
             // empty message, and an attribute gets its own message.
             const QString error = checkValue(a);
             if (!error.isEmpty() || isBadQuality(valueIndex(a[0])))
                 return error;
             return QStringLiteral("\"%1\" ist keine schlechte Eigenschaft").arg(a[0]);
         },
         [](EditSession& s, const QStringList& a) {
             // Cannot go negative, because the check only lets bad qualities through.
             const int quality = valueIndex(a[0]) - kAttributeCount;
             if (!advancementControls(s.document.hero()).lowerBadQuality[std::size_t(quality)])
                 return StepResult::refused(
                     u"Kein Senkungsversuch für diese schlechte Eigenschaft fällig."_qs);
             s.document.edit([&](THeldentyp& h) { return lowerBadQuality(h, quality, s.ctx.rng); });
             return StepResult::done();
         }},
        {u"energie"_qs,
         0,
         1,
         false,
         u"  energie[:X]       Energiezuwachs; X Punkte auf LE (sonst der Vorschlag)\n"_qs,
         {},
         [](EditSession& s, const QStringList& a) {
             if (!advancementControls(s.document.hero()).growLe)
                 return StepResult::refused(u"Kein Energiezuwachs fällig."_qs);
             s.document.edit([&](THeldentyp& h) {
                 // Draws the growth inside the edit. Without a split to make, the lambda returns
                 // and nothing else happens.
                 const auto split = growEnergy(h, s.ctx.rng);
                 if (!split)
                     return;
                 // Without X and with a "no" answer, the split dialog is reported as cancelled
                 // with ABBRUCH and no split is applied.
                 if (a.isEmpty() && !s.answerYes) {
                     s.question(splitDialogText(*split), u"ABBRUCH"_qs);
                     return;
                 }
                 // An explicit X is held within splitRange; otherwise the page's proposal is used.
                 const int toLe =
                     a.isEmpty() ? split->proposal : fieldInteger(a[0], splitRange(*split));
                 s.question(splitDialogText(*split), QString::number(toLe));
                 applyEnergySplit(h, *split, toLe);
             });
             return StepResult::done();
         }},
        {u"umwandeln"_qs,
         0,
         0,
         false,
         u"  umwandeln         \"10 ZF in W6+2 AE umwandeln\"\n"_qs,
         {},
         [](EditSession& s, const QStringList&) {
             // A conversion the page would not offer is refused with status 1. Otherwise it goes
             // through convertToAstralEnergy with s.ctx.rng.
             if (!advancementControls(s.document.hero()).convert)
                 return StepResult::refused(u"Keine Umwandlung von ZF in AE fällig."_qs);
             s.document.edit([&](THeldentyp& h) { return convertToAstralEnergy(h, s.ctx.rng); });
             return StepResult::done();
         }},
        {u"vergessen"_qs,
         0,
         0,
         false,
         u"  vergessen         \"Restliche Steigerung vergessen\"\n"_qs,
         {},
         [](EditSession& s, const QStringList&) {
             if (!advancementControls(s.document.hero()).forget)
                 return StepResult::refused(u"Es sind keine Steigerungen offen."_qs);
             // The increases are forgotten only when the answer is yes. A "no" still ends the step
             // as done.
             if (s.ask(kForgetQuestion))
                 s.document.edit([](THeldentyp& h) { forgetIncreases(h); });
             return StepResult::done();
         }},
        {u"verschiebung"_qs,
         1,
         1,
         false,
         u"  verschiebung:X    Antwort auf den Verschiebungsdialog des Schritts davor;\n"
         "                    ohne sie wird er abgebrochen\n"_qs,
         {},
         [shift](EditSession& s, const QStringList& a) {
             // Refused unless an offer is pending, which only a preceding ap or verdient step can
             // leave.
             if (!*shift)
                 return StepResult::refused(
                     u"Kein Verschiebungsdialog offen: verschiebung folgt nur einem "
                     "Stufenanstieg, der ihn öffnet."_qs);
             // The offer is copied and reset before it is applied, so the openDialog callback
             // later finds nothing and prints no ABBRUCH.
             const ShiftOffer offer = **shift;
             shift->reset();
             // The answer is held within shiftRange(offer) before it is reported and applied.
             const int value = fieldInteger(a[0], shiftRange(offer));
             s.question(shiftDialogText(offer), QString::number(value));
             s.document.edit([&](THeldentyp& h) { return applyShift(h, offer, value); });
             return StepResult::done();
         }},
    };
}
