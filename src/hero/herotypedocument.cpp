/*
 * Holds the hero type being edited, together with its file name and a modified flag. changed() and
 * modifiedChanged() report updates to whatever is connected to them. Editing code calls edited()
 * after each change; startNew, load and save set the flag themselves.
 */
#include "hero/herotypedocument.h"

#include "common/textfile.h"
#include "hero/herotypeedit.h"

#include <QFileInfo>

HeroTypeDocument::HeroTypeDocument(QObject* parent)
    : QObject(parent), m_type(std::make_unique<TPrototyp>())
{
}

HeroTypeDocument::~HeroTypeDocument() = default;

void HeroTypeDocument::edited()
{
    setModified(true);
    Q_EMIT changed();
}

void HeroTypeDocument::startNew(const TTalente& catalog)
{
    resetToDefaultHeroType(*m_type, catalog);
    m_fileName.clear();
    setModified(true);
    Q_EMIT changed();
}

void HeroTypeDocument::setFileName(const QString& fileName)
{
    m_fileName = fileName;
}

// Takes the file name from the type name, dropping any name set earlier.
void HeroTypeDocument::followTypeName()
{
    m_fileName = typeFileName(m_type->typeName);
}

// Emits modifiedChanged only when the flag actually flips.
void HeroTypeDocument::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

// Only an unreadable file fails and leaves the type untouched. A parse error still adopts the
// partly read type and the file name, clears the flag and returns success with the reason as a
// note.
Outcome HeroTypeDocument::load(const QString& path, const TTalente& catalog)
{
    const auto lines = TextFile::readLines(path);
    const QString name = QFileInfo(path).fileName();
    if (!lines)
        return Outcome::failure(u'"' + name + u"\": Die Datei kann nicht gelesen werden."_qs);
    const Outcome read = readHeroType(*m_type, *lines, catalog);
    m_fileName = name;
    setModified(false);
    Q_EMIT changed();
    Outcome outcome = Outcome::success();
    if (!read.ok())
        outcome.addNote(u'"' + name + u"\": "_qs + read.error().text);
    return outcome;
}

// The flag is cleared only after a successful write; the file name is left as it was.
Outcome HeroTypeDocument::save(const QString& path)
{
    if (!saveHeroType(*m_type, path))
        return Outcome::failure(typeSaveFailedMessage(path));
    setModified(false);
    return Outcome::success();
}
