/*
 * Reads the table of which windows, by class and caption, receive each suite message number, and
 * converts dates and region codes to and from the integer message parameters. loadMessageRoutes
 * checks the file and passes its decoded lines to messageRoutesFromLines, which builds the routes.
 */
#include "common/messageroutes.h"

#include "common/calendar.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>

QString messageRoutesPath(const QString& base)
{
    return suitePath(base, QStringLiteral("Daten\\"), QStringLiteral("komm.nr"));
}

Outcome loadMessageRoutes(QList<MessageRoute>& routes, const QString& base)
{
    routes.clear();
    const QString path = messageRoutesPath(base);
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.exists())
        return Outcome::wordedFailure(
            QStringLiteral("Die Nachrichtentabelle „%1“ fehlt.").arg(shownPath), shownPath);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::wordedFailure(
            QStringLiteral("Die Nachrichtentabelle „%1“ kann nicht gelesen werden: %2")
                .arg(shownPath, file.errorString()),
            shownPath);
    return messageRoutesFromLines(routes, TextFile::splitLines(TextFile::decode(file.readAll())),
                                  shownPath);
}

Outcome messageRoutesFromLines(QList<MessageRoute>& routes, const QStringList& lines,
                               const QString& shownPath)
{
    routes.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            const auto number = TextFile::parseInteger(line.mid(1));
            if (!number) {
                // Any failure clears routes, so the caller sees either the whole table or none of
                // it.
                routes.clear();
                return Outcome::wordedFailure(
                    QStringLiteral("Die Nachrichtentabelle „%1“, Zeile %2: „%3“ ist "
                                   "keine Nachrichtennummer.")
                        .arg(shownPath)
                        .arg(i + 1)
                        .arg(line),
                    shownPath, int(i + 1));
            }
            // Checked before appending, so at most kMaxMessageRoutes routes exist; the next "#"
            // line fails with its 1-based line number.
            if (routes.size() == kMaxMessageRoutes) {
                routes.clear();
                return Outcome::wordedFailure(QStringLiteral("Die Nachrichtentabelle „%1“ hat "
                                                             "mehr als %2 Nachrichten (Zeile %3).")
                                                  .arg(shownPath)
                                                  .arg(kMaxMessageRoutes)
                                                  .arg(i + 1),
                                              shownPath, int(i + 1));
            }
            routes.append(MessageRoute{*number, {}});
            continue;
        }
        if (routes.isEmpty())
            continue;
        // The line is split at the first blank only: "Kalender Kalender der Helden" gives class
        // "Kalender" and caption "Kalender der Helden". A line without a blank has an empty
        // caption.
        const qsizetype blank = line.indexOf(u' ');
        MessageTarget target;
        target.className = blank < 0 ? line : line.left(blank);
        target.caption = blank < 0 ? QString() : line.mid(blank + 1);
        routes.last().targets.append(target);
    }
    return Outcome::success();
}

int dateMessageParameter(const SuiteDate& date)
{
    return saturatedInt(dayOfYear(date.day, date.month) - 1);
}

std::optional<SuiteDate> dateOfMessage(int first, int second)
{
    if (first < 0)
        return std::nullopt;
    // Every month is taken as 30 days: first = 45 gives day 16 of month 2, and the year passes
    // through unchanged.
    const SuiteDate date{first % 30 + 1, first / 30 + 1, second};
    // A month past Calendar::kMonths, or a day that isValidDate rejects, gives nullopt.
    if (date.month > Calendar::kMonths || !Calendar::isValidDate(date.day, date.month))
        return std::nullopt;
    return date;
}

int regionMessageParameter(const QString& regionCode)
{
    // Only the first two characters count: "AB" gives 256 * 65 + 66 = 16706, and a missing letter
    // counts as 0.
    const QByteArray bytes = TextFile::encodeWindows1252(regionCode.left(2));
    const int first = bytes.size() > 0 ? uchar(bytes[0]) : 0;
    const int second = bytes.size() > 1 ? uchar(bytes[1]) : 0;
    return 256 * first + second;
}

QString regionCodeOfMessage(int second)
{
    QByteArray bytes;
    // Only the low 16 bits are used. The high byte becomes the first letter and the low byte the
    // second, so 16706 gives "AB" again.
    bytes.append(char((second >> 8) & 0xff));
    bytes.append(char(second & 0xff));
    return TextFile::decodeWindows1252(bytes);
}
