/*
 * Starts velk by wrapping standard output and error in TerminalSafeDevice, setting UTF-8 on both
 * streams, and passing the arguments without the program path to runCli.
 */
#include "cli.h"
#include "terminalsafe.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TerminalSafeDevice stdoutDevice(stdout);
    TerminalSafeDevice stderrDevice(stderr);
    QTextStream out(&stdoutDevice);
    QTextStream err(&stderrDevice);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return runCli(args, QCoreApplication::applicationFilePath(), out, err);
}
