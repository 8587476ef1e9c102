#pragma once

#include <QImage>
#include <QPixmap>

// The pictures of the hero generator's framed windows, all drawn by our own code: four
// seamless background textures, the title strip with its two buttons and the title picture of
// the information window. Each is made the first time it is asked for, at the screen's pixel
// ratio, and kept for the rest of the run.
namespace ImageStore {

inline constexpr int kTextureCount = 4;
inline constexpr int kTileSize = 100; // logical pixels

enum Texture {
    NoTexture = 0,
    Leather = 1, // main menu, printing window
    Slate = 2,   // calendar, message dialog, file chooser: F12 does nothing on these
    Oak = 3,     // the pages of the hero sheet
    Marble = 4,  // the hero type editor
};

// A tile of kTileSize × kTileSize logical pixels that repeats without seams; null for
// NoTexture or a number outside 1..4.
QPixmap texture(int number, qreal devicePixelRatio = 1.0);
// The same tile, drawn anew with this many pixels a side.
QImage textureImage(int number, int sizePx);

// The band behind the title of a framed window.
QPixmap titleStrip(QSize logicalSize, qreal devicePixelRatio = 1.0);

enum class TitleButton { Close, Minimise };
QPixmap titleButton(TitleButton kind, bool underPointer, int logicalSize,
                    qreal devicePixelRatio = 1.0);

// The picture at the top of the information window: a cradle under a starry arch.
QImage titlePicture(QSize logicalSize, qreal devicePixelRatio = 1.0);

} // namespace ImageStore
