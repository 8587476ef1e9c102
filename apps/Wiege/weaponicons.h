#pragma once

#include <QIcon>

// The pictures of the equipment page's weapon category buttons, drawn here in a few strokes
// (a fist, an axe, a dagger ...) so that they stay sharp at any scale. An empty icon for a
// number that is no category.
QIcon weaponCategoryIcon(int category);
