#pragma once

#include <QPixmap>

// Pictures of Wildnis, drawn by our own code.
namespace WildnisBilder {

// "Kräutersuche": a flowering sprig against the evening sky.
QPixmap herbPicture(int size);
// "Jagd": antlers over hoof prints.
QPixmap huntPicture(int size);

} // namespace WildnisBilder
