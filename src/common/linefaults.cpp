/*
 * Records only the first faulty line and its text, plus a count, and words them as one message or
 * one Outcome note.
 */
#include "common/linefaults.h"

void LineFaults::add(int lineNumber, const QString& fault)
{
    // Only the first call stores line and text; later calls just raise the count.
    if (++m_count == 1) {
        m_firstLine = lineNumber;
        m_firstFault = fault;
    }
}

QString LineFaults::message(const QString& shownPath) const
{
    if (m_count == 0)
        return {};
    QString text =
        QStringLiteral("\"%1\", Zeile %2: %3").arg(shownPath).arg(m_firstLine).arg(m_firstFault);
    if (m_count > 1)
        text += QStringLiteral(" (Weitere fehlerhafte Zeilen: %1.)").arg(m_count - 1);
    return text;
}

Outcome LineFaults::outcome(const QString& shownPath) const
{
    Outcome result;
    if (m_count > 0)
        result.addWordedNote(message(shownPath), shownPath, m_firstLine);
    return result;
}
