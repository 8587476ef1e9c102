/*
 * Holds the hero and the hero type being edited, together with the file name and a modified flag,
 * and emits a signal on each change. The edit notifications set the modified flag and emit; the
 * replace methods emit without touching the flag. load reads into the existing hero even when the
 * file is only partly valid, and remembers that file's path until a save to the same path clears
 * it.
 */
#include "hero/herodocument.h"

#include "common/textfile.h"

#include <QFileInfo>

namespace {

// '"name": text', the form in which the hero generator names a file in its messages.
QString aboutFile(const QString& path, const QString& text)
{
    return u'"' + QFileInfo(path).fileName() + u'"' + text;
}

} // namespace

HeroDocument::HeroDocument(QObject* parent)
    : QObject(parent), m_hero(std::make_unique<THeldentyp>()),
      m_heroType(std::make_unique<TPrototyp>())
{
}

HeroDocument::~HeroDocument() = default;

void HeroDocument::heroEdited()
{
    setModified(true);
    Q_EMIT heroChanged();
}

void HeroDocument::heroTypeEdited()
{
    setModified(true);
    Q_EMIT heroTypeChanged();
}

// Replacing the hero emits heroChanged but leaves the modified flag as it is.
void HeroDocument::replaceHero(THeldentyp hero)
{
    *m_hero = std::move(hero);
    Q_EMIT heroChanged();
}

void HeroDocument::replaceHeroType(TPrototyp type)
{
    *m_heroType = std::move(type);
    Q_EMIT heroTypeChanged();
}

void HeroDocument::setFileName(const QString& fileName)
{
    m_fileName = fileName;
}

void HeroDocument::setModified(bool modified)
{
    // modifiedChanged is emitted only when the flag actually changes.
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

Outcome HeroDocument::load(const QString& path, const TTalente& catalog)
{
    const auto lines = TextFile::readLines(path);
    if (!lines)
        return Outcome::failure(aboutFile(path, u": Die Datei kann nicht gelesen werden."_qs));
    // A failed read still returns success, with a note: the partly read hero is shown, it is
    // marked unmodified, and its absolute path is stored in m_partlyRead. Only a file that cannot
    // be read at all is a failure, and in that case the hero is left untouched.
    const Outcome read = readHero(*m_hero, *lines, catalog);
    m_fileName = QFileInfo(path).fileName();
    setModified(false);
    Q_EMIT heroChanged();
    Outcome outcome = Outcome::success();
    m_partlyRead.clear();
    if (!read.ok()) {
        outcome.addNote(aboutFile(path, u": "_qs + read.error().text));
        m_partlyRead = QFileInfo(path).absoluteFilePath();
    }
    return outcome;
}

Outcome HeroDocument::save(const QString& path)
{
    if (!saveHero(*m_hero, path))
        return Outcome::failure(aboutFile(path, u" konnte NICHT gespeichert werden!"_qs));
    setModified(false);
    // Saving over the partly read file writes the whole hero in memory, so the mark is cleared;
    // saving to another path keeps it.
    if (readInPart(path))
        m_partlyRead.clear();
    return Outcome::success();
}

bool HeroDocument::readInPart(const QString& path) const
{
    return !m_partlyRead.isEmpty() && QFileInfo(path).absoluteFilePath() == m_partlyRead;
}
