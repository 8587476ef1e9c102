#pragma once

#include <QImage>

// A seamless tile of warm parchment for the window background, drawn by our own code.
QImage parchmentTile(int size = 192);
