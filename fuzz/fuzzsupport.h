#pragma once

// What the fuzz targets share: the input as the lines a loader reads, the bytes a saver would
// write, and checks the sanitizers cannot make themselves. Everything stays in memory: no
// file is written, so a target runs thousands of inputs a second.
#include "common/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Fuzz {

// The base folder the loaders are told of; they take their texts from memory and use paths only
// in messages. A folder below a file: no path in it exists, and resolving one lists no folder.
inline const QString kBase = QStringLiteral("/dev/null/velk/");

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input as a loader reads it from a file.
inline QStringList lines(const QByteArray& bytes)
{
    return TextFile::splitLines(TextFile::decode(bytes));
}

inline QStringList lines(const std::uint8_t* data, std::size_t size)
{
    return lines(bytes(data, size));
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A finding: libFuzzer keeps the input that led here.
inline void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "Fuzz check failed: %s\n", what);
        std::abort();
    }
}

// The write-read round trip of a format the suite also writes. read(lines) gives the object or
// nullopt, write(object) the lines a save writes. When the input reads, it is written; reading
// those bytes and writing again must give the same bytes (the first write may change text,
// such as characters Windows-1252 lacks). Returns what the input read as.
template <typename Read, typename Write>
auto checkRoundTrip(const QStringList& input, Read read, Write write) -> decltype(read(input))
{
    auto first = read(input);
    if (!first)
        return first;
    const QByteArray written = TextFile::encodeLines(write(*first));
    const auto again = read(lines(written));
    check(again.has_value(), "the written file reads");
    check(TextFile::encodeLines(write(*again)) == written, "read back as written");
    return first;
}

} // namespace Fuzz
