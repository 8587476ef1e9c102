#pragma once

#include "common/random.h"

#include <QString>

#include <array>
#include <optional>

// A letter substitution: 52 entries with the plain letters "a".."z" then "A".."Z", each with
// its cipher letter. The cipher letters always form a permutation of the 52 letters, so
// every enciphered text deciphers back to its original.
class SubstitutionKey {
public:
    static constexpr int kEntries = 52;

    SubstitutionKey() { reset(); }

    // The 52 cipher letters in table order ("abc…zABC…Z" is the identity); nullopt unless
    // the text is exactly a permutation of the 52 letters.
    static std::optional<SubstitutionKey> fromKeyText(const QString& text);
    QString keyText() const;

    static QChar plainLetter(int entry);
    QChar cipherLetter(int entry) const { return QChar(m_cipher[entry]); }

    // Letters "a".."z" and "A".."Z" are replaced; every other character stays as it is.
    QString encipher(const QString& text) const;
    QString decipher(const QString& text) const;

    // "Zurücksetzen": every letter enciphers to itself.
    void reset();
    // "Mixen": from the identity, 1001 random swaps; with sameCase each swap moves a letter
    // and its upper-case form alike, otherwise lower- and upper-case letters mix.
    void mix(RandomSource& rng, bool sameCase);
    // A letter typed into the column of an entry: the entry that enciphers to that letter
    // exchanges its cipher letter with the column's entry. False, and no change, for any other
    // character or a column outside the table.
    bool typeLetter(int entry, QChar letter);

private:
    // 0..51 for a letter of the table, -1 for any other character.
    static int indexOf(QChar c);

    std::array<char16_t, kEntries> m_cipher{};
};
