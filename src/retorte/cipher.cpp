/*
 * Implements the 52-letter key. indexOf maps a..z to 0..25 and A..Z to 26..51, and m_cipher holds
 * each entry's cipher letter. fromKeyText, reset, mix and typeLetter each leave m_cipher a
 * permutation, which decipher relies on to build its inverse.
 */
#include "retorte/cipher.h"

#include <utility>

namespace {
// Swaps per mix; since each mix starts from the identity, the previous key has no effect.
constexpr int kMixSwaps = 1001;
constexpr int kLetters = 26;
} // namespace

int SubstitutionKey::indexOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return u - u'a';
    if (u >= u'A' && u <= u'Z')
        return kLetters + (u - u'A');
    return -1;
}

QChar SubstitutionKey::plainLetter(int entry)
{
    return entry < kLetters ? QChar(u'a' + entry) : QChar(u'A' + (entry - kLetters));
}

std::optional<SubstitutionKey> SubstitutionKey::fromKeyText(const QString& text)
{
    if (text.size() != kEntries)
        return std::nullopt;
    SubstitutionKey key;
    std::array<bool, kEntries> seen{};
    for (int i = 0; i < kEntries; ++i) {
        const int letter = indexOf(text[i]);
        // A repeated letter is refused; 52 letters with no repeat are necessarily all 52.
        if (letter < 0 || seen[letter])
            return std::nullopt;
        seen[letter] = true;
        key.m_cipher[i] = text[i].unicode();
    }
    return key;
}

QString SubstitutionKey::keyText() const
{
    QString text;
    for (char16_t c : m_cipher)
        text += QChar(c);
    return text;
}

QString SubstitutionKey::encipher(const QString& text) const
{
    QString result = text;
    for (QChar& c : result) {
        if (const int entry = indexOf(c); entry >= 0)
            c = QChar(m_cipher[entry]);
    }
    return result;
}

QString SubstitutionKey::decipher(const QString& text) const
{
    std::array<char16_t, kEntries> plain{};
    // Builds the inverse table: if entry 0 ("a") enciphers to "Q", then plain[indexOf("Q")]
    // becomes "a".
    for (int i = 0; i < kEntries; ++i)
        plain[indexOf(QChar(m_cipher[i]))] = plainLetter(i).unicode();
    QString result = text;
    for (QChar& c : result) {
        if (const int letter = indexOf(c); letter >= 0)
            c = QChar(plain[letter]);
    }
    return result;
}

void SubstitutionKey::reset()
{
    for (int i = 0; i < kEntries; ++i)
        m_cipher[i] = plainLetter(i).unicode();
}

void SubstitutionKey::mix(RandomSource& rng, bool sameCase)
{
    reset();
    for (int i = 0; i < kMixSwaps; ++i) {
        if (sameCase) {
            const int a = rng.draw(kLetters);
            const int b = rng.draw(kLetters);
            std::swap(m_cipher[a], m_cipher[b]);
            // Making the same swap in the upper half keeps entries i and 26 + i as case partners.
            std::swap(m_cipher[kLetters + a], m_cipher[kLetters + b]);
        } else {
            const int a = rng.draw(kEntries);
            const int b = rng.draw(kEntries);
            std::swap(m_cipher[a], m_cipher[b]);
        }
    }
}

bool SubstitutionKey::typeLetter(int entry, QChar letter)
{
    if (entry < 0 || entry >= kEntries || indexOf(letter) < 0)
        return false;
    // In a permutation exactly one entry holds the letter, and swapping keeps it a permutation.
    // Example: typing "x" into column 0 while entry 5 enciphers to "x" gives entry 0 "x" and entry
    // 5 entry 0's old letter.
    for (int k = kEntries - 1; k >= 0; --k) {
        if (m_cipher[k] == letter.unicode()) {
            std::swap(m_cipher[k], m_cipher[entry]);
            return true;
        }
    }
    return false;
}
