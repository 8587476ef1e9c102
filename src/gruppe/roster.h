#pragma once

// The group as the group manager edits it: the heroes in group order, each with an id that
// stays its own while it is in the group (so a selector entry keeps naming the same hero
// after others were removed or replaced), and the modified flag.

#include "gruppe/group.h"

#include <QList>
#include <QString>

// A field's text as an integer: a 32-bit decimal integer (blanks around it allowed), else 0.
int fieldValue(const QString& text);

class THeldengruppe {
public:
    // Reads the group file; a cut file gives a note, one that cannot be read an error.
    Outcome load(const QString& base);
    // Writes the group file; modified becomes false on success only.
    Outcome save(const QString& base);
    // The last load did not read the whole file (cut, or not readable at all), and nothing has
    // been saved since: saving would drop what was not read (common/partlyread.h).
    bool readInPart() const { return m_readInPart; }

    const QList<theldinfo>& heroes() const { return m_heroes; }
    int size() const { return int(m_heroes.size()); }
    bool isEmpty() const { return m_heroes.isEmpty(); }
    const theldinfo& hero(int index) const { return m_heroes[index]; }
    int idAt(int index) const { return m_ids[index]; }
    // -1 when the hero with this id left the group.
    int indexOfId(int id) const { return int(m_ids.indexOf(id)); }
    bool modified() const { return m_modified; }

    // What adding a hero of this name needs first: nothing, the overwrite question for the
    // last hero of that name (duplicateIndex), or nothing at all can be done (the group is
    // full and no hero would make room).
    enum class AddCheck { Room, Duplicate, Full };
    AddCheck checkAdd(const QString& name, int* duplicateIndex = nullptr) const;
    // The heroes behind index move up one place.
    void removeAt(int index);
    // Appends (the caller has checked the room); returns the new hero's index.
    int append(const theldinfo& hero);

    // Leaving a field: stores the value; true when it differs from the stored one.
    bool setName(int index, const QString& name);
    bool setAttribute(int index, int attribute, int value);
    bool setTalent(int index, int talent, int value);

private:
    bool store(int& field, int value);

    QList<theldinfo> m_heroes;
    QList<int> m_ids;
    int m_nextId = 1;
    bool m_modified = false;
    bool m_readInPart = false;
};
