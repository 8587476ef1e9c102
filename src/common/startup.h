#pragma once

#include "common/settings.h"

#include <QString>

// The common start-up that every program runs before it reads any other file.
struct SuiteStart {
    SuiteSettings settings;
    // Set once the start-up has passed the point after which the settings are written at exit.
    bool writeSettingsAtExit = false;
    QString error; // German; the program must not go on when it is set
    bool ok() const { return error.isEmpty(); }
};

SuiteStart startSuite(const QString& base, SettingsScope scope = SettingsScope::Common);
