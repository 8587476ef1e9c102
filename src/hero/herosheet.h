#pragma once

#include "common/settings.h"
#include "hero/hero.h"

#include <QString>
#include <QStringList>

#include <functional>

// The printed hero: an RTF template whose marks ("!name", "!p1", "!zn" ...) are replaced by
// the hero's values, and the plain-text short list of the hero's best talents and spells.
namespace HeroSheet {

// A template may hold at most this many lines with a "!".
inline constexpr int kMaxMarkedLines = 20000;

inline constexpr char16_t kMakeSheetQuestion[] = u"Das Heldendokument jetzt erstellen?";
inline constexpr char16_t kTemplateMissing[] = u"Ich kann die Vorlage nicht finden!";
inline constexpr char16_t kSheetFailed[] =
    u"Das Dokument konnte nicht erstellt werden! Hat es ein anderes Programm schon geöffnet?";
// Datei "Name.rtf" wurde erzeugt! Jetzt anzeigen?
QString sheetCreatedQuestion(const QString& fileName);
// "Name Kurzliste.txt" wurde erzeugt! / ... konnte NICHT erzeugt werden!
QString shortListMessage(const QString& fileName, bool written);

// A value as RTF text: backslashes, braces, apostrophes, double quotes, umlauts, "ß", "§",
// "²", "³" and "°" as RTF escapes; everything else as it is.
QString rtfEscape(const QString& value);

// Every mark of the sheet with its value for this hero, already escaped, in the order in which
// the marks are tried (a longer mark before a shorter one it starts with). The list marks
// ("!zn", "!zg", "!zu", "!zw", "!gna", "!guz") are not in it.
struct Mark {
    QString text;
    QString value;
};
QList<Mark> sheetMarks(const THeldentyp& hero);

// progress(done, total) after each line of the two passes (reading and writing).
using Progress = std::function<void(int done, int total)>;

struct FillResult {
    QStringList lines;
    QString error; // German; set when the template holds more marked lines than allowed
    bool ok() const { return error.isEmpty(); }
};
// The sheet's lines: unmarked template lines as they are; in lines with a "!" every mark
// replaced by its value (a value is never searched for marks again), and each "$$$" ending the
// line, the rest continuing on a new line that starts with "\par ".
FillResult fillSheet(const QStringList& templateLines, const THeldentyp& hero,
                     const Progress& progress = {});

// base + vorlagen + the hero's template; empty when the template name is not a plain file name.
QString templatePath(const tpfade& pfade, const THeldentyp& hero);
// The sheet's file name: the hero's name made file-safe, then ".rtf".
QString sheetFileName(const THeldentyp& hero);
// base + helden + sheetFileName.
QString sheetPath(const tpfade& pfade, const THeldentyp& hero);

// Reads the template, fills it and writes the sheet atomically: on failure no file is left
// half written, and an older sheet of that name stays. The error's text is kTemplateMissing,
// kSheetFailed or what fillSheet refused.
Outcome writeSheet(const THeldentyp& hero, const QString& templateFile, const QString& outputFile,
                   const Progress& progress = {});

// The short list: name and type, attributes, bad qualities, birth, looks, estate, level, then
// the talents, rituals and spells whose value is at least the thresholds.
QStringList shortListLines(const THeldentyp& hero, int talentsFrom, int spellsFrom);
// The hero's name made file-safe, then " Kurzliste.txt".
QString shortListFileName(const THeldentyp& hero);
// base + helden + shortListFileName.
QString shortListPath(const tpfade& pfade, const THeldentyp& hero);
Outcome writeShortList(const THeldentyp& hero, int talentsFrom, int spellsFrom,
                       const QString& outputFile);

} // namespace HeroSheet
