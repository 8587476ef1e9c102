#pragma once

#include "common/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

// One line of the hotkey table: a key with its exact modifiers raises or starts a program.
struct ttaste {
    int key = 0; // Qt::Key code; 0 binds no key
    Qt::KeyboardModifiers modifiers;
    QString program; // program name, for example "Retorte"
    QString keyName; // the key line in upper case
};

// The table holds at most this many bindings; further records of the file are ignored.
inline constexpr int kMaxHotkeys = 51;

QString hotkeyFilePath(const QString& base);

// "F1".."F12" give the function keys; any other line the code of its first character as
// written; an empty line 0.
int hotkeyKeyOfLine(const QString& line);
// Every one of "STRG", "SHIFT" and "ALT" found in the line adds that modifier.
Qt::KeyboardModifiers hotkeyModifiersOfLine(const QString& line);

// Reads base + "tasten.def": records of three lines (key, modifiers, program) in file order.
// A missing file gives no bindings; a truncated last record gets empty fields.
QList<ttaste> loadHotkeys(const QString& base);
// The same, and an error naming the file when it is there but cannot be read (no bindings).
Loaded<QList<ttaste>> readHotkeys(const QString& base);
QList<ttaste> hotkeysFromLines(const QStringList& lines);

// Same key and exactly the same Shift/Ctrl/Alt state; other modifier bits (keypad, group
// switch) do not count. A binding without a key never matches.
bool hotkeyMatches(const ttaste& binding, int key, Qt::KeyboardModifiers modifiers);
