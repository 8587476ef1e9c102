// "velk verschluesseln|entschluesseln KEY": the input, split at the first NUL byte, is the key
// argument and the text on standard input (both UTF-8). A key is taken only as a permutation
// of the 52 letters; any text enciphers to one of the same length that deciphers back, with
// the given key and with a mixed one.
#include "fuzzsupport.h"
#include "retorte/cipher.h"

namespace {

void checkKey(const SubstitutionKey& key, const QString& text)
{
    const QString enciphered = key.encipher(text);
    Fuzz::check(enciphered.size() == text.size(), "length kept");
    Fuzz::check(key.decipher(enciphered) == text, "deciphers back");
    const auto same = SubstitutionKey::fromKeyText(key.keyText());
    Fuzz::check(same && same->keyText() == key.keyText(), "key text reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const qsizetype cut = bytes.indexOf('\0');
    const QString keyText = QString::fromUtf8(cut < 0 ? bytes : bytes.left(cut));
    const QString text = cut < 0 ? QString() : QString::fromUtf8(bytes.mid(cut + 1));

    if (const auto key = SubstitutionKey::fromKeyText(keyText)) {
        Fuzz::check(key->keyText() == keyText, "a key is its text");
        checkKey(*key, text);
    }
    SubstitutionKey mixed;
    RandomSource rng(static_cast<std::uint32_t>(size));
    mixed.mix(rng, size % 2 == 0);
    checkKey(mixed, text.isEmpty() ? keyText : text);
    return 0;
}
