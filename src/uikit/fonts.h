#pragma once

#include <QFont>
#include <QString>

// The hero generator's font: "Book Antiqua" where it is installed, else TeX Gyre Pagella
// (Debian fonts-texgyre), else the system's serif font.
QString heroGeneratorFontFamily();
QFont heroGeneratorFont(int pixelSize = 16, bool bold = false);
