#include "common/startup.h"

SuiteStart startSuite(const QString& base, SettingsScope scope)
{
    // Real numbers go through TextFile::realToText/textToReal, which always use a decimal
    // comma, so the process locale needs no change here.
    SuiteStart start;
    start.settings = loadSuiteSettings(base, scope);
    MessageRoutesResult routes = loadMessageRoutes(base);
    if (!routes.ok()) {
        start.error = routes.error;
        return start;
    }
    start.routes = std::move(routes.routes);
    start.writeSettingsAtExit = true;
    start.hotkeys = loadHotkeys(base);
    return start;
}
