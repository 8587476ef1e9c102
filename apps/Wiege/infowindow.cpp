/*
 * A frameless, fixed-size modal dialog, centred on the primary screen, that paints all of its
 * content itself: the title picture across the top, the program name, and a version and credits
 * text inside a thin border. Any mouse press and any key but F1 accept the dialog.
 */
#include "infowindow.h"

#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

// The picture takes 120 of the 231 pixels of height; the name and the text share the rest.
constexpr int kWidth = 469;
constexpr int kHeight = 231;
constexpr int kPictureHeight = 120;

} // namespace

Tinfo::Tinfo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Tinfo"));
    setWindowTitle(QStringLiteral("Programminfos"));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    setHelpPage(this, QStringLiteral("hauptmenue"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tinfo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRect picture(8, 8, width() - 16, kPictureHeight);
    // The picture is asked for at its rectangle's size and the widget's device pixel ratio.
    p.drawImage(picture, ImageStore::titlePicture(picture.size(), devicePixelRatioF()));

    p.setPen(QColor(40, 30, 60));
    p.setFont(heroGeneratorFont(26, true));
    QRect text(8, picture.bottom() + 4, width() - 16, 34);
    p.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("VelkWiege"));
    p.setFont(heroGeneratorFont(14));
    // Starts 2 pixels below the name line and ends about 8 pixels above the window's bottom, 16
    // pixels in from each side.
    text = QRect(16, text.bottom() + 2, width() - 32, height() - text.bottom() - 10);
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Heldengenerator der Velk-Suite, Version %1\n"
                              "Regeln, Welt, Bilder und Texte sind eigene Werke für diese "
                              "Suite.\nEin Klick oder eine Taste schließt dieses Fenster.")
                   .arg(QStringLiteral(VELK_VERSION)));
    p.setPen(QColor(150, 118, 56));
    // Shrinking by one pixel keeps the right and bottom lines of the frame inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Tinfo::mousePressEvent(QMouseEvent*)
{
    // Ends exec, which showInfo waits on.
    accept();
}

void Tinfo::keyPressEvent(QKeyEvent* event)
{
    // F1 is the frame's: the help page, not the end of the window.
    if (event->key() == Qt::Key_F1)
        return QDialog::keyPressEvent(event);
    accept();
}
