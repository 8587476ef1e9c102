#pragma once

#include <QList>
#include <QString>

// Generators return their output as styled lines; the windows show them in rich-text areas
// and save or copy them as RTF, HTML or plain text. One line carries one style.
struct StyledLine {
    QString text;
    bool bold = false;
    bool italic = false;
    quint32 colour = 0x000000; // 0xRRGGBB; black is the default text colour

    friend bool operator==(const StyledLine&, const StyledLine&) = default;
};

using StyledText = QList<StyledLine>;

inline StyledLine plainLine(const QString& text) { return {text}; }
inline StyledLine boldLine(const QString& text) { return {text, true}; }
inline StyledLine italicLine(const QString& text) { return {text, false, true}; }
