#pragma once

#include "common/hotkeys.h"

#include <QList>
#include <QString>

// Starts the suite program with this name from the base folder (".exe" added on Windows),
// detached, without arguments and without a shell. Only a plain file name is accepted. False
// when it cannot be started.
bool startProgram(const QString& base, const QString& programName);

// For every binding that matches, in file order: brings the running "Velk<program>" to the
// front, or starts the program when none answers. Returns whether any binding matched.
bool handleHotkey(const QString& base, const QList<ttaste>& hotkeys, int key,
                  Qt::KeyboardModifiers modifiers);
