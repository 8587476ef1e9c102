#pragma once

// What the fuzz targets share: a base folder of their own per process, the input as a file in
// it, and checks the sanitizers cannot make themselves.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Fuzz {

// This process's base folder, with a trailing '/'; removed when the run ends normally. In
// memory where possible: every save syncs its file to the disk.
inline const QString& base()
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/velk-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/velk-fuzz-XXXXXX"));
    static const QString path = dir.path() + u'/';
    return path;
}

inline QString writeFile(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = base() + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// The input as the file base + relativePath; returns its full path.
inline QString inputFile(const QString& relativePath, const std::uint8_t* data, std::size_t size)
{
    return writeFile(relativePath,
                     QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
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

// The write-read round trip of a format the suite also writes. read(path) gives the object or
// nullopt, write(object, path) saves it. When the input reads, it is written to copy; reading
// that and writing it again must give the same bytes (the first write may change text, such as
// characters Windows-1252 lacks). Returns what the input read as.
template <typename Read, typename Write>
auto checkRoundTrip(const QString& input, const QString& copy, Read read, Write write)
    -> decltype(read(input))
{
    auto first = read(input);
    if (!first)
        return first;
    check(write(*first, copy), "write");
    const QByteArray written = readFile(copy);
    const auto again = read(copy);
    check(again.has_value(), "the written file reads");
    check(write(*again, copy), "second write");
    check(readFile(copy) == written, "read back as written");
    return first;
}

} // namespace Fuzz
