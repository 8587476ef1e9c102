// Writes the programs' icons as PNG files (velk-<program>.png, 256 pixels) into a folder, for
// the desktop entries; run by the build.
#include "uikit/programicons.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "Aufruf: make_icons ORDNER" << Qt::endl;
        return 2;
    }
    const QDir folder(args[1]);
    if (!folder.mkpath(u"."_qs)) {
        err << "Der Ordner " << args[1] << " kann nicht angelegt werden." << Qt::endl;
        return 1;
    }
    for (const QString& program : suitePrograms()) {
        const QString file = folder.filePath(u"velk-"_qs + program.toLower() + u".png"_qs);
        if (!programIconImage(program, 256).save(file)) {
            err << file << " konnte NICHT gespeichert werden!" << Qt::endl;
            return 1;
        }
    }
    return 0;
}
