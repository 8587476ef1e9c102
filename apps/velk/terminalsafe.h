#pragma once

#include <QIODevice>

#include <cstdio>

// Standard output and error of velk: control characters that came from data files (an ESC
// sequence in a hero's name, say) are written as visible escapes such as "\x1b", so that no
// file can steer the terminal. Line ends and tabs pass, as velk's own output uses them (RTF
// on standard output ends its lines with CR LF).
class TerminalSafeDevice : public QIODevice {
public:
    explicit TerminalSafeDevice(FILE* file);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    FILE* m_file;
    bool m_afterC2 = false; // the first byte of a UTF-8 sequence that may be a C1 control
};
