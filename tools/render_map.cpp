// Renders the map picture Geodat\bunt.bmp from the world files, so that map and data always
// agree. Runs at build time:  render_map DATA_FOLDER OUTPUT.bmp
#include "geo/geodat.h"
#include "geomap/mapdrawing.h"

#include "common/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 2) {
        std::fputs("render_map DATA_FOLDER OUTPUT.bmp\n", stderr);
        return 2;
    }
    TGeoDat geo;
    static_cast<void>(geo.load(normalizedFolder(args[0]))); // each file's report tells
    for (const GeoFileReport& file : geo.fileReports()) {
        if (!file.ok) {
            std::fprintf(stderr, "render_map: %s: %s\n", qPrintable(geoFileName(file.file)),
                         qPrintable(file.text()));
            return 1;
        }
    }
    // 24 bits per pixel, as the programs expect the picture.
    const QImage image = MapDrawing::renderMap(geo).convertToFormat(QImage::Format_RGB888);
    QDir().mkpath(QFileInfo(args[1]).absolutePath());
    if (!image.save(args[1], "BMP")) {
        std::fprintf(stderr, "render_map: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
