#pragma once

#include "common/hotkeys.h"
#include "common/messageroutes.h"
#include "common/settings.h"

#include <QList>
#include <QString>

// Something the user is told once the program's main window is on screen, such as a data file
// that could not be read (the program goes on without it).
struct StartNote {
    enum class Severity { Warning, Error };
    Severity severity = Severity::Error;
    QString text; // German
};

// The common start-up that every program runs before it reads any other file.
struct SuiteStart {
    SuiteSettings settings;
    // The settings as read at start: at exit only the keys that differ from these are written.
    SuiteSettings settingsAtStart;
    // False when VelkSuite.ini is there but cannot be read: the program runs on the defaults
    // (with a note saying so) and writes nothing back over the file.
    bool settingsReadable = true;
    QList<MessageRoute> routes;
    QList<ttaste> hotkeys;
    // Set once the start-up has passed the point after which the settings are written at exit.
    bool writeSettingsAtExit = false;
    QString error; // German; the program must not go on when it is set
    // What the main window found while it was built; the program frame shows each note once,
    // in order, after the window's first paint.
    QList<StartNote> notes;
    bool ok() const { return error.isEmpty(); }
    void note(StartNote::Severity severity, const QString& text) { notes.append({severity, text}); }
};

// Settings (a file that cannot be read gives a note), then the message routes (an error stops here,
// before the settings are marked to be written), then the hotkeys.
SuiteStart startSuite(const QString& base, SettingsScope scope = SettingsScope::Common);
