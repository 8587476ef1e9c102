/*
 * THeldengruppe keeps m_heroes and m_ids as parallel lists, and each add or remove changes both at
 * the same index. Ids come from m_nextId, which only grows, so one object never gives an id twice.
 * Edits go through setName or store, which set m_modified only when a value really changes.
 */
#include "gruppe/roster.h"

#include "common/textfile.h"

int fieldValue(const QString& text)
{
    // Text that parseInteger rejects becomes 0.
    return TextFile::parseInteger(text).value_or(0);
}

Outcome THeldengruppe::load(const QString& base)
{
    const Outcome read = readGroup(m_heroes, base);
    m_ids.clear();
    // Reloading hands out fresh ids and does not reset m_nextId, so an id held from before the
    // load names no hero after it.
    for (qsizetype i = 0; i < m_heroes.size(); ++i)
        m_ids << m_nextId++;
    m_modified = false;
    // A note from readGroup means the file held more than was read; a failed read counts the same
    // way, so a save is treated as dropping data.
    m_readInPart = !read.ok() || read.hasNotes();
    return read;
}

Outcome THeldengruppe::save(const QString& base)
{
    Outcome written = writeGroup(base, m_heroes);
    // The flags are cleared only on success; after a failed write the edits still count as
    // unsaved.
    if (written.ok()) {
        m_modified = false;
        m_readInPart = false;
    }
    return written;
}

THeldengruppe::AddCheck THeldengruppe::checkAdd(const QString& name, int* duplicateIndex) const
{
    const int existing = lastHeroNamed(m_heroes, name);
    if (duplicateIndex)
        *duplicateIndex = existing;
    // Duplicate is tested before room, so a full group of 11 that already holds the name gives
    // Duplicate, not Full.
    if (existing >= 0)
        return AddCheck::Duplicate;
    // existing is -1 here, so groupHasRoomFor only compares the size with kGroupCapacity.
    return groupHasRoomFor(m_heroes, name) ? AddCheck::Room : AddCheck::Full;
}

void THeldengruppe::removeAt(int index)
{
    m_heroes.removeAt(index);
    m_ids.removeAt(index);
    m_modified = true;
}

int THeldengruppe::append(const theldinfo& hero)
{
    m_heroes << hero;
    m_ids << m_nextId++;
    m_modified = true;
    return size() - 1;
}

bool THeldengruppe::setName(int index, const QString& name)
{
    QString& stored = m_heroes[index].name;
    if (stored == name)
        return false;
    stored = name;
    m_modified = true;
    return true;
}

bool THeldengruppe::setAttribute(int index, int attribute, int value)
{
    // attribute must lie in 0..6 and talent in 0..19; std::array's [] does not check.
    return store(m_heroes[index].attributes[std::size_t(attribute)], value);
}

bool THeldengruppe::setTalent(int index, int talent, int value)
{
    return store(m_heroes[index].talents[std::size_t(talent)], value);
}

bool THeldengruppe::store(int& field, int value)
{
    if (field == value)
        return false;
    field = value;
    m_modified = true;
    return true;
}
