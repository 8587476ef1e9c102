// A stand-in for a receiving window: registers under a class and caption and records every
// suite message (and, with --titel, every request to come to the front) in a file.
//   suite_receiver CLASS CAPTION OUTFILE [--titel TITLE] [--warten MS]
#include "suite/singleinstance.h"
#include "suite/suitemessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

namespace {

void record(const QString& path, const QString& line)
{
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 3) {
        std::fputs("suite_receiver CLASS CAPTION OUTFILE [--titel TITLE] [--warten MS]\n", stderr);
        return 2;
    }
    const QString className = args[0], caption = args[1], outFile = args[2];
    QString title;
    unsigned long delayMs = 0;
    for (qsizetype i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--titel")
            title = args[i + 1];
        else if (args[i] == u"--warten")
            delayMs = args[i + 1].toULong();
    }

    SuiteMessageReceiver receiver(className, caption);
    QObject::connect(
        &receiver, &SuiteMessageReceiver::messageReceived, [&](int number, int first, int second) {
            // The sleep proves that the sender waits for the handling.
            QThread::msleep(delayMs);
            record(outFile,
                   QStringLiteral("%1 %2 %3 %4").arg(caption).arg(number).arg(first).arg(second));
        });
    if (!receiver.listen()) {
        std::fprintf(stderr, "%s\n", qPrintable(receiver.errorString()));
        return 1;
    }
    SingleInstanceServer instance(title.isEmpty() ? QStringLiteral("-") : title);
    if (!title.isEmpty()) {
        QObject::connect(&instance, &SingleInstanceServer::raiseRequested,
                         [&] { record(outFile, caption + QStringLiteral(" nach vorn")); });
        if (!instance.listen()) {
            std::fprintf(stderr, "%s\n", qPrintable(instance.errorString()));
            return 1;
        }
    }
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
