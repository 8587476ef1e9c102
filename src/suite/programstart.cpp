/*
 * Starts suite programs by name from the base folder and routes hotkeys to them. A matching
 * binding first asks a running copy, through bringRunningInstanceToFront, to come forward, and a
 * new detached process starts only when that fails.
 */
#include "suite/programstart.h"

#include "common/paths.h"
#include "suite/singleinstance.h"

#include <QFileInfo>
#include <QProcess>

bool startProgram(const QString& base, const QString& programName)
{
    if (!isPlainFileName(programName))
        return false;
#ifdef Q_OS_WIN
    const QString fileName = programName + QStringLiteral(".exe");
#else
    const QString fileName = programName;
#endif
    const QFileInfo program(suitePath(base, QString(), fileName));
    if (!program.isFile() || !program.isExecutable())
        return false;
    return QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath());
}

bool handleHotkey(const QString& base, const QList<ttaste>& hotkeys, int key,
                  Qt::KeyboardModifiers modifiers)
{
    bool matched = false;
    for (const ttaste& binding : hotkeys) {
        if (!hotkeyMatches(binding, key, modifiers))
            continue;
        matched = true;
        // A copy that does not answer in time is treated like no copy, so a new one is started.
        if (!bringRunningInstanceToFront(QStringLiteral("Velk") + binding.program))
            startProgram(base, binding.program);
    }
    return matched;
}
