#include "group_main.h"

#include "common/paths.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Tgruppe_haupt window(baseFolderOf(QCoreApplication::applicationFilePath()));
    window.show();
    return app.exec();
}
