#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What loading or saving a file gave, the one form for the whole suite:
//  - ok with no notes: all was read or written;
//  - ok with notes: the data is usable, but something was left out or cut (German, each with
//    the file and, where known, the 1-based line);
//  - an error: nothing usable was read, or the file was not written (German).
// The type is [[nodiscard]], so a caller cannot drop a load's or save's outcome unseen.
class [[nodiscard]] Outcome {
public:
    struct Finding {
        QString text; // German
        QString file; // as shown to the user ("Daten\kraut.dat"); may be empty
        int line = 0; // 1-based; 0 when the finding concerns the whole file
        // The text names file and line in its own words already (a message users know as it
        // stands), so message() shows it unchanged; file and line are kept for listing.
        bool worded = false;

        // "Daten\kraut.dat, Zeile 3: text", or less where file or line are unknown.
        QString message() const
        {
            if (file.isEmpty() || worded)
                return text;
            if (line <= 0)
                return QStringLiteral("%1: %2").arg(file, text);
            return QStringLiteral("%1, Zeile %2: %3").arg(file).arg(line).arg(text);
        }
        friend bool operator==(const Finding&, const Finding&) = default;
    };

    static Outcome success() { return {}; }
    static Outcome failure(QString text, QString file = {}, int line = 0)
    {
        Outcome o;
        o.m_error = Finding{std::move(text), std::move(file), line};
        o.m_failed = true;
        return o;
    }

    // An error whose text already names the file (and line) in its own words.
    static Outcome wordedFailure(QString message, QString file, int line = 0)
    {
        Outcome o = failure(std::move(message), std::move(file), line);
        o.m_error.worded = true;
        return o;
    }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }

    // The error; empty text when ok.
    const Finding& error() const { return m_error; }
    const QList<Finding>& notes() const { return m_notes; }
    bool hasNotes() const { return !m_notes.isEmpty(); }

    Outcome& addNote(QString text, QString file = {}, int line = 0)
    {
        m_notes.append(Finding{std::move(text), std::move(file), line});
        return *this;
    }
    // A note whose text already names the file (and line) in its own words.
    Outcome& addWordedNote(QString message, QString file, int line = 0)
    {
        m_notes.append(Finding{std::move(message), std::move(file), line, true});
        return *this;
    }
    // Takes the other's notes, and its error when this has none yet.
    Outcome& merge(const Outcome& other)
    {
        m_notes.append(other.m_notes);
        if (other.m_failed && !m_failed) {
            m_failed = true;
            m_error = other.m_error;
        }
        return *this;
    }

    // Takes the other's error and notes as notes, in the order messages() shows them: for a
    // part that may fail while the whole still loads (a program that starts without it).
    Outcome& mergeAsNotes(const Outcome& other)
    {
        if (other.m_failed)
            m_notes.append(other.m_error);
        m_notes.append(other.m_notes);
        return *this;
    }

    // What to show the user, in order: the error (if any), then every note.
    QStringList messages() const
    {
        QStringList all;
        if (m_failed)
            all.append(m_error.message());
        for (const Finding& note : m_notes)
            all.append(note.message());
        return all;
    }

private:
    bool m_failed = false;
    Finding m_error;
    QList<Finding> m_notes;
};

// A value read from a file together with how the reading went. The value is usable when
// outcome.ok(); it holds what was read before a fault.
template <typename T> struct [[nodiscard]] Loaded {
    T value{};
    Outcome outcome;
};
