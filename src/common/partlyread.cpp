#include "common/partlyread.h"

#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString partlyReadQuestion(const QString& shownPath)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht vollständig gelesen werden. Trotzdem "
                          "speichern? Die nicht gelesenen Einträge gehen verloren.")
        .arg(shownPath);
}

QString backupPath(const QString& path)
{
    return path + QStringLiteral(".bak");
}

Outcome keepBackup(const QString& path)
{
    if (!QFileInfo::exists(path))
        return Outcome::success();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TextFile::unreadableFile(QDir::toNativeSeparators(path), file.errorString());
    // The bytes as they are: the copy is what the user had, not what the suite read of it.
    return TextFile::writeBytes(backupPath(path), file.readAll());
}
