/*
 * Builds platform paths from the base folder and Windows-style folder values, finding components
 * whose letter case differs on disk, and checks and lists file names. suitePath normalizes the
 * base, joins the parts and converts separators, then relies on resolveCaseInsensitive for the
 * lookup.
 */
#include "common/paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString baseFolderOf(const QString& programPath)
{
    qsizetype cut = -1;
    for (qsizetype i = programPath.size() - 1; i >= 0; --i) {
        const QChar c = programPath[i];
        // The drive colon counts as a cut point, so "C:held.exe" keeps "C:" as its folder;
        // "/opt/suite/held" gives "/opt/suite/".
        if (c == u'/' || c == u'\\' || c == u':') {
            cut = i;
            break;
        }
    }
    QString folder = programPath.left(cut + 1);
    // A bare program name has no folder part, so the current directory is used.
    if (folder.isEmpty())
        folder = QDir::currentPath();
    return normalizedFolder(folder);
}

QString normalizedFolder(const QString& folder)
{
    QString f = folder.isEmpty() ? QStringLiteral(".") : folder;
    if (!f.endsWith(u'/') && !f.endsWith(u'\\'))
        f += QDir::separator();
    return f;
}

QString resolveCaseInsensitive(const QString& path)
{
    // An empty or existing path is returned unchanged, with no directory scans.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString clean = QDir::fromNativeSeparators(path);
    const QStringList parts = clean.split(u'/');
    QString result;
    bool lookup = true; // once a component is missing, the rest cannot be found either
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString candidate = i == 0 ? part : result + u'/' + part;
        // The first part is kept as it is: it is empty for an absolute path, a drive such as "C:",
        // or the start of a relative path.
        if (i == 0 || part.isEmpty() || part == u"." || part == u".." || !lookup ||
            QFileInfo::exists(candidate)) {
            result = candidate;
            continue;
        }
        // An empty result means the component sits directly under the filesystem root.
        const QString parent = result.isEmpty() ? QStringLiteral("/") : result;
        const QStringList entries = QDir(parent).entryList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
        QString match;
        // The first entry that matches regardless of case is taken, in the order entryList
        // returns.
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        // Without a match the component keeps its given case.
        if (match.isEmpty()) {
            lookup = false;
            result = candidate;
        } else {
            result += u'/' + match;
        }
    }
    return QDir::toNativeSeparators(result);
}

QString suitePath(const QString& base, const QString& folder, const QString& fileName)
{
    QString path = normalizedFolder(base) + folder + fileName;
    path.replace(u'\\', u'/');
    return resolveCaseInsensitive(path);
}

bool isPlainFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == u"." || fileName == u"..")
        return false;
    for (const QChar c : fileName) {
        if (c == u'/' || c == u'\\' || c == u':' || c == QChar(0))
            return false;
    }
    return true;
}

QStringList filesWithExtension(const QString& folder, const QString& extension)
{
    QStringList names;
    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        if (name.endsWith(extension, Qt::CaseInsensitive))
            names << name;
    }
    // Exact comparison breaks ties between names that differ only in case: "a.dat", "B.dat" and
    // "A.dat" sort to "A.dat", "a.dat", "B.dat".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}
