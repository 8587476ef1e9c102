#pragma once

#include "common/outcome.h"

#include <QString>

// A list that was read from its file only in part (a faulty line ended the reading, or the
// file held more than fits) must not be saved over that file unnoticed: what was not read
// would be gone. Every editor of such a list asks partlyReadQuestion() before it saves, and
// on "Ja" keeps the old file with keepBackup() first (confirmSaveOverPartlyRead in
// uikit/partlyreadquestion.h does both for a window). A list read whole, or from a missing
// file, needs neither.

// "Die Datei \"Daten\\feiertage.dat\" konnte nicht vollständig gelesen werden. Trotzdem
// speichern? Die nicht gelesenen Einträge gehen verloren."
QString partlyReadQuestion(const QString& shownPath);

// path + ".bak": the name of the copy keepBackup() makes.
QString backupPath(const QString& path);

// Copies the file at path to backupPath(path), replacing an older copy, atomically. A missing
// file needs no copy (ok). An error names the file when it cannot be read or the copy cannot be
// written; then the caller must not save.
Outcome keepBackup(const QString& path);
