/*
 * Writes each chunk straight to the wrapped FILE and flushes it, turning C0 controls other than
 * line feed, tab and carriage return, DEL and the C1 controls into lowercase "\xNN" escapes. A C2
 * byte is held back in m_afterC2 until the next byte arrives, even across writeData calls, because
 * only that next byte decides whether the pair is a C1 control.
 */
#include "terminalsafe.h"

TerminalSafeDevice::TerminalSafeDevice(FILE* file) : m_file(file)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 TerminalSafeDevice::writeData(const char* data, qint64 size)
{
    QByteArray safe;
    safe.reserve(size + 8);
    const auto escape = [&safe](unsigned code) {
        safe += "\\x";
        safe += QByteArray::number(code, 16).rightJustified(2, '0');
    };
    for (qint64 i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (m_afterC2) {
            m_afterC2 = false;
            // U+0080..U+009F, the C1 controls (CSI among them), are C2 80..C2 9F in UTF-8.
            if (byte >= 0x80 && byte <= 0x9f) {
                escape(byte);
                continue;
            }
            // The held C2 is written only here, once the byte after it is known not to make a C1
            // control.
            safe += char(0xc2);
        }
        if (byte == 0xc2)
            m_afterC2 = true;
        else if ((byte < 0x20 && byte != '\n' && byte != '\t' && byte != '\r') || byte == 0x7f)
            escape(byte);
        else
            safe += char(byte);
    }
    if (!safe.isEmpty() && std::fwrite(safe.constData(), 1, std::size_t(safe.size()), m_file) !=
                               std::size_t(safe.size()))
        return -1;
    std::fflush(m_file);
    // Reports the input size, not the longer escaped size, because QIODevice counts the bytes it
    // handed over.
    return size;
}
