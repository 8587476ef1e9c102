#pragma once

#include "metrik/conversion.h"

#include <QIcon>

// The pictures of the six category buttons, drawn in ink colour.
QIcon categoryIcon(Metrik::Category category);
