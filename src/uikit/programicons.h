#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

// The icons of the suite's seven programs, drawn by our own code: a rounded badge in the
// program's colour with its sign (Wiege a cradle, Retorte a retort, Gruppe three heads, Locator
// a compass rose, Wildnis a fir, Reise a wagon wheel, Metrik a balance).
const QStringList& suitePrograms();
// A square picture of that many pixels; a blank badge for a name that is not a program.
QImage programIconImage(const QString& program, int size);
// The window icon, in the sizes window managers ask for.
QIcon programIcon(const QString& program);
