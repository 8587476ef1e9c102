#pragma once

#include "uikit/programframe.h"

#include <QStringList>

// Wiege on the program frame: several copies may run, a request to come forward raises the
// window in use, the settings (with the hero generator's own keys) are written at the end, the
// window position is not kept, the suite's hotkeys are not used. arguments: the command line
// after the program's name.
ProgramSetup wiegeProgram(const QStringList& arguments);
