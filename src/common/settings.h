#pragma once

#include "common/outcome.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The folders of the suite. All but `basis` are relative folder values in their Windows form
// ("Daten\"), as the settings file keeps them.
struct tpfade {
    QString basis;
    QString magierakademien = QStringLiteral("MagierAka\\");
    QString daten = QStringLiteral("Daten\\");
    QString regmod = QStringLiteral("Regmod\\");
    QString kriegerakademien = QStringLiteral("KriegerAka\\");
    QString namen = QStringLiteral("Namen\\");
    QString heldentypen = QStringLiteral("Heldentypen\\");
    QString helden = QStringLiteral("Helden\\");
    QString sonderlisten = QStringLiteral("Sonderfertigkeiten\\");
    QString vorlagen = QStringLiteral("Vorlagen\\");
};

struct SuiteDate {
    int day = 1;
    int month = 1;
    int year = 30;
    friend bool operator==(const SuiteDate&, const SuiteDate&) = default;
};

// Keys that only the hero generator reads and writes.
struct PrintSettings {
    QString templateName = QStringLiteral("Standard.rtf"); // "Vorlagen"/"Vorgabe"
    QString viewerProgram;                                 // "Vorlagen"/"Anzeige"
    int shortListTalentValue = 5;                          // "Kurzliste"/"Ab TAW"
    int shortListSpellValue = 5;                           // "Kurzliste"/"Ab ZF"
    bool firstStart = true;                                // "Erster"/"Start"
};

struct SuiteSettings {
    tpfade pfade;
    SuiteDate date;
    int travelLandscape = 0;               // travel region code
    QString region = QStringLiteral("GA"); // two-letter region code
    PrintSettings print;
};

// The nine folder keys of section "Pfade", in the order in which they are written.
struct FolderKey {
    const char16_t* key;
    QString tpfade::*field;
};
const std::array<FolderKey, 9>& folderKeys();

enum class SettingsScope {
    Common,        // every program
    HeroGenerator, // and the print settings of the hero generator
};

QString settingsFilePath(const QString& base);

// Reads base + "VelkSuite.ini"; a missing file or key, or an unusable integer, gives defaults.
SuiteSettings loadSuiteSettings(const QString& base, SettingsScope scope = SettingsScope::Common);
// The same, and an error naming the file when it is there but cannot be read (the settings are
// then the defaults, and nothing may be written back over the file).
Loaded<SuiteSettings> readSuiteSettings(const QString& base,
                                        SettingsScope scope = SettingsScope::Common);
// The same from the file's lines.
SuiteSettings suiteSettingsFromLines(const QStringList& lines, const QString& base,
                                     SettingsScope scope = SettingsScope::Common);
// Writes every key in place (creating the file if needed); other lines stay as they are.
Outcome saveSuiteSettings(const SuiteSettings& settings,
                          SettingsScope scope = SettingsScope::Common);
// The file's lines with every key set in place, as saveSuiteSettings writes them.
QStringList suiteSettingsLines(const QStringList& lines, const SuiteSettings& settings,
                               SettingsScope scope = SettingsScope::Common);

// What a program writes at exit: only the keys it changed while it ran (settings against
// atStart, what it read at start) and the keys the file lacks, merged into the file as it is on
// disk now, atomically. So a program never undoes what another one chose and wrote meanwhile.
// A file that is there but cannot be read is an error, and nothing is written.
Outcome saveChangedSuiteSettings(const SuiteSettings& settings, const SuiteSettings& atStart,
                                 SettingsScope scope = SettingsScope::Common);
QStringList changedSuiteSettingsLines(const QStringList& lines, const SuiteSettings& settings,
                                      const SuiteSettings& atStart,
                                      SettingsScope scope = SettingsScope::Common);

// The "Fenster" entry of a main window, keyed by its caption: "left top".
QPoint loadWindowPosition(const QString& base, const QString& caption);
// The same; nullopt while the file holds no entry for the window (its first start).
std::optional<QPoint> storedWindowPosition(const QString& base, const QString& caption);
// Merged into the file as it is on disk; an error, and nothing written, when the file is there
// but cannot be read.
Outcome saveWindowPosition(const QString& base, const QString& caption, QPoint position);
QPoint windowPositionFromLines(const QStringList& lines, const QString& caption);
QStringList windowPositionLines(const QStringList& lines, const QString& caption, QPoint position);
// The leading-integer rule applied twice: left, then top.
QPoint parseWindowPosition(const QString& value);
