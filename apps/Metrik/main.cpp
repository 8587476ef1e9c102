#include "metrik_main.h"

#include "common/paths.h"
#include "common/startup.h"
#include "suite/singleinstance.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Tmetrik_haupt::kCaption);
    const QString base = baseFolderOf(QCoreApplication::applicationFilePath());

    if (bringRunningInstanceToFront(Tmetrik_haupt::kCaption))
        return 0;

    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    SuiteStart start = startSuite(base);
    if (!start.ok()) {
        QMessageBox::critical(nullptr, Tmetrik_haupt::kCaption, start.error);
        return 1;
    }

    Tmetrik_haupt window(base, start);
    SingleInstanceServer server(Tmetrik_haupt::kCaption);
    QObject::connect(&server, &SingleInstanceServer::raiseRequested, &window, [&window] {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
    });
    // A copy started at the same moment may have won the socket: hand over to it. Without
    // a socket otherwise the program still works; only a second start cannot find it.
    if (!server.listen() && bringRunningInstanceToFront(Tmetrik_haupt::kCaption))
        return 0;
    window.show();
    return app.exec();
}
