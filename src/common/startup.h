#pragma once

#include "common/hotkeys.h"
#include "common/messageroutes.h"
#include "common/settings.h"

#include <QList>
#include <QString>

// The common start-up that every program runs before it reads any other file.
struct SuiteStart {
    SuiteSettings settings;
    QList<MessageRoute> routes;
    QList<ttaste> hotkeys;
    // Set once the start-up has passed the point after which the settings are written at exit.
    bool writeSettingsAtExit = false;
    QString error; // German; the program must not go on when it is set
    bool ok() const { return error.isEmpty(); }
};

// Settings, then the message routes (an error stops here, before the settings are marked to be
// written), then the hotkeys.
SuiteStart startSuite(const QString& base, SettingsScope scope = SettingsScope::Common);
