#include "uikit/fonts.h"

#include <QFontInfo>
#include <QStringList>

namespace {

// Qt takes the first of these that is installed, else the style hint's serif.
const QStringList kFamilies = {QStringLiteral("Book Antiqua"), QStringLiteral("TeX Gyre Pagella")};

} // namespace

QString heroGeneratorFontFamily()
{
    return QFontInfo(heroGeneratorFont()).family();
}

QFont heroGeneratorFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(kFamilies);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
