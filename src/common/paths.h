#pragma once

#include <QString>
#include <QStringList>

// The base folder: the folder of the running program, always with a trailing separator.
// Cut after the last separator ('/' or '\') or drive colon of the program's path.
QString baseFolderOf(const QString& programPath);
// A folder given by the user (for example --basis), with or without a trailing separator.
QString normalizedFolder(const QString& folder);

// Joins the base folder, a folder value in its Windows form ("Daten\") and a file name into
// a platform path. A component that does not exist with the exact letter case is looked up
// case-insensitively in its folder, so data copied from Windows ("daten\", "Namen\") works.
QString suitePath(const QString& base, const QString& folder, const QString& fileName = {});
// The same lookup for a path that is already in platform form.
QString resolveCaseInsensitive(const QString& path);

// True when fileName is a plain file name: no separators, no drive, not "." or "..".
bool isPlainFileName(const QString& fileName);

// The names of the files in folder whose name ends with extension (".dat"; letter case
// ignored), in one fixed order on every machine: by name ignoring case, then exactly. A missing
// folder gives an empty list.
QStringList filesWithExtension(const QString& folder, const QString& extension);
