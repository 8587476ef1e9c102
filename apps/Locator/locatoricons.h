#pragma once

#include <QIcon>

// Pictures of Locator, drawn by our own code.
namespace LocatorIcons {

// "alle Regionen einblenden": a map with red outlines; brighter under the mouse.
QIcon allRegionsIcon();

} // namespace LocatorIcons
