#include "uikit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

QString heroGeneratorFontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& wanted : {u"Book Antiqua"_qs, u"TeX Gyre Pagella"_qs}) {
            if (installed.contains(wanted, Qt::CaseInsensitive))
                return wanted;
        }
        QFont serif;
        serif.setStyleHint(QFont::Serif);
        return serif.defaultFamily();
    }();
    return family;
}

QFont heroGeneratorFont(int pixelSize, bool bold)
{
    QFont font(heroGeneratorFontFamily());
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
