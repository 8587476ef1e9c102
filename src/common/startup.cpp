#include "common/startup.h"

SuiteStart startSuite(const QString& base, SettingsScope scope)
{
    // Real numbers go through TextFile::realToText/textToReal, which always use a decimal
    // comma, so the process locale needs no change here.
    SuiteStart start;
    start.settings = loadSuiteSettings(base, scope);
    if (const Outcome routes = loadMessageRoutes(start.routes, base); !routes) {
        start.error = routes.error().message();
        return start;
    }
    start.writeSettingsAtExit = true;
    start.hotkeys = loadHotkeys(base);
    return start;
}
