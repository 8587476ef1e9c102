#pragma once

// The rules of the hero type editor: what its screens offer and how they turn input into the
// hero type. The windows of Wiege and "velk heldentyp bearbeiten" both call these.
#include "common/outcome.h"
#include "hero/heropage.h"
#include "hero/herotype.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// --- Requirements ---------------------------------------------------------------------------

// The operators of the value chooser, in the order its button cycles through them.
enum class RequirementOperator { AtLeast, MoreThan, AtMost, LessThan };

// The chooser button's text: ">=", " >", "<=", " <".
QString requirementOperatorText(RequirementOperator op);
// The next operator on a click: attributes toggle ">=" and " >", bad qualities cycle all four.
RequirementOperator nextRequirementOperator(RequirementOperator op, bool badQuality);
// The values the chooser offers: 10 to 14 for attributes, 2 to 8 for bad qualities.
QList<int> requirementChoices(bool badQuality);
// The code for an operator and value; nullopt for one the chooser does not offer.
std::optional<int> requirementCode(RequirementOperator op, int value, bool badQuality);
// An operator as typed (">=", ">", "<=", "<", blanks ignored); nullopt for anything else.
std::optional<RequirementOperator> requirementOperatorFromText(const QString& text);
// The label beside a name: ">=12", ">14", "<=4", "<5"; empty when the code is no requirement
// (for attributes: no code at or below 0). Codes up to 1000 mean "at least", so 1000 is
// ">=1000" and 1001 is ">1".
QString requirementLabel(int code, bool badQuality);

// --- The basic values screen ----------------------------------------------------------------

// One field of the basic values screen, named as in the type's JSON.
struct TypeField {
    enum Kind { Text, Integer, Dice, Flag };
    QString name;    // "le", "typeName" ...
    QString control; // the window's objectName
    QString caption;
    QString hint;
    Kind kind = Integer;
    FieldRange range{};
    bool limited = true; // an integer field without a range still takes integers only
    int TBasis::*integer = nullptr;
    QString TBasis::*text = nullptr;
    bool TBasis::*flag = nullptr;
};
const QList<TypeField>& basicTypeFields();
const TypeField* findTypeField(const QString& name);
// What an integer field holds once it is left: its number, else 0; within its range if it has
// one.
int enteredInteger(const TypeField& field, const QString& text);

// What the energies enable (the AE-dependent and ritual enabling). ae is the integer in the
// AE field; the window leaves everything as it was while that field holds no integer.
struct TypeEnabling {
    bool separate = false;        // "LE und AE separat steigern" and its check box
    bool spellIncreases = false;  // "ZF-Steigerungen"
    bool shift = false;           // "TAW-ZF-Verschiebung"
    bool mageType = false;        // "Magier-Typ"
    bool spellsScreen = false;    // the "Zauber" buttons
    bool aeGrowth = false;        // "Zuwachs an AE"
    bool ritualIncreases = false; // "Ritual-Steigerungen"
    QString leGrowthCaption;      // "Zuwachs an LE" or "Zuwachs an LE/AE"
    friend bool operator==(const TypeEnabling&, const TypeEnabling&) = default;
};
TypeEnabling typeEnabling(int ae, bool leAeSeparate, bool hasRituals);
// Whether a field of the basic values screen can be edited now.
bool typeFieldEnabled(const TypeField& field, const TypeEnabling& enabling);

// The name proposed when saving: the type name made file-safe, + ".p42".
QString typeFileName(const QString& typeName);

// --- The W20 tables of the "Sonstiges" screen -----------------------------------------------

enum class DieTable { HairColours, Estates };

// One row of the table editor as typed.
struct DieRow {
    QString range;
    QString text;
    friend bool operator==(const DieRow&, const DieRow&) = default;
};
using DieRows = std::array<DieRow, kDieTableSize>;

// The table in compressed form: runs of equal rolls in successive rows ("7", "1-5"), the rest
// empty.
DieRows compressedRows(const std::array<QString, kDieTableSize>& table);

struct DieRange {
    int from = 0;
    int to = 0;
};
// A range field's text (blanks ignored): "15" or "2-6". Else one of the three messages.
struct RangeParse {
    std::optional<DieRange> range;
    QString error;
};
RangeParse parseDieRange(const QString& text);

// The rows checked as a whole table. Messages are every message the editor shows, in order:
// those of unreadable ranges (such rows are skipped), then the table's own error if any.
struct TableCheck {
    bool ok = false;
    std::array<QString, kDieTableSize> table{}; // when ok, index 0 for a roll of 1
    QStringList messages;
};
TableCheck checkDieRows(const DieRows& rows);

inline const QString kFormatError = QStringLiteral("Formatfehler!");
inline const QString kDescendingError =
    QStringLiteral("Der zweite Wert ist kleiner als der erste!");
inline const QString kOutsideError = QStringLiteral("Nur Zahlen von 1 bis 20!");
inline const QString kOverlapError = QStringLiteral("Die Bereiche überschneiden sich!");
inline const QString kIncompleteError = QStringLiteral("Die Liste ist unvollständig!");

// The Insert key's help lists: groups of entries (hair colours), or one group without a name
// (estates, the type's own name last).
struct HelpGroup {
    QString title; // empty: the entries stand in the menu itself
    QStringList entries;
};
QList<HelpGroup> dieTableHelp(DieTable table, const QString& typeName);

// --- Special abilities ----------------------------------------------------------------------

// The lines of the abilities' text field as the list takes them: empty text gives no entry,
// and trailing empty lines are dropped.
QStringList abilitiesFromText(const QString& text);

// A special ability list (*.sli): one ability per line.
Outcome readSpecialAbilityList(const QString& path, QStringList& abilities);
QStringList specialAbilityListLines(const QByteArray& bytes);
Outcome writeSpecialAbilityList(const QString& path, const QStringList& abilities);

// --- Questions and messages -----------------------------------------------------------------

inline const QString kTypeSaveQuestion = QStringLiteral("Diesen Heldentypen vorher speichern?");
inline const QString kAbilitiesDeleteQuestion =
    QStringLiteral("Die Liste der Sonderfertigkeiten wirklich löschen?");
// '"name.p42" konnte NICHT gespeichert werden!'
QString typeSaveFailedMessage(const QString& fileName);
