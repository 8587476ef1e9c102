/*
 * Adapts a NameTable to BookNames, so person-book titles draw their regions and names from the
 * loaded name lists.
 */
#pragma once

#include "names/names.h"
#include "retorte/bookgen.h"

// The name table as the book generator draws from it.
class NameTableBookNames : public BookNames {
public:
    explicit NameTableBookNames(const NameTable& table) : m_table(table) {}

    int regionCount() const override { return static_cast<int>(m_table.lists.size()); }
    QString region(int index) const override { return m_table.lists.value(index).region; }
    QString firstName(RandomSource& rng, const QString& region, bool male) const override
    {
        // Qualified with :: to reach the free function; an unqualified call would find this member
        // instead.
        return ::firstName(m_table, rng, region, male);
    }
    QString fullName(RandomSource& rng, const QString& region, bool male, bool noble) const override
    {
        return ::fullName(m_table, rng, region, male, noble);
    }

private:
    // Held by reference, so the table must outlive this adapter.
    const NameTable& m_table;
};
