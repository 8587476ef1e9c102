// The substitution key: enciphering, the key edits and "Mixen", and round trips after them.
#include "retorte/cipher.h"

#include <QTest>

#include <algorithm>

namespace {

// The identity key: lower-case letters sit in columns 0 to 25 and upper-case letters in 26 to 51,
// each column holding what its letter enciphers to.
const QString kIdentity = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"_qs;
// Sample text with umlauts, ß, ÿ, digits, punctuation and a CRLF; only the 52 ASCII letters may
// change when enciphered.
const QString kText = u"der Geheimgang ist in der Ostwand!\r\nÄrger über Öl & Maß: 1024 ÿ"_qs;

// One edit of the key, as the tab offers them.
struct Edit {
    // Mix and MixMixedCase call mix with sameCase true or false, Type puts a letter into a column,
    // and Reset restores the identity. The default arguments make a Reset.
    enum Kind { Mix, MixMixedCase, Type, Reset };
    Edit(Kind k = Reset, int c = 0, QChar l = {}) : kind(k), column(c), letter(l) {}
    Kind kind;
    int column;
    QChar letter;
};

QString reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace

// Registers Edit with the meta-type system so that QList<Edit> can serve as a QTest data column.
Q_DECLARE_METATYPE(Edit)

class TstCipher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void identityLeavesText();
    void roundTripAfterEdits_data();
    void roundTripAfterEdits();
    void typingMovesTheLetter_data();
    void typingMovesTheLetter();
    void mixSwapsInDrawOrder_data();
    void mixSwapsInDrawOrder();
    void keyText_data();
    void keyText();
};

void TstCipher::identityLeavesText()
{
    // A default-built key is the identity and leaves any text unchanged in both directions.
    const SubstitutionKey key;
    QCOMPARE(key.keyText(), kIdentity);
    QCOMPARE(key.encipher(kText), kText);
    QCOMPARE(key.decipher(kText), kText);
}

void TstCipher::roundTripAfterEdits_data()
{
    QTest::addColumn<QList<Edit>>("edits");
    QTest::addColumn<bool>("sameCase"); // lower and upper case still enciphered alike
    QTest::newRow("mix") << QList<Edit>{{Edit::Mix}} << true;
    QTest::newRow("mix across cases") << QList<Edit>{{Edit::MixMixedCase}} << false;
    // Column 52, the digit 3 and ä are all refused, and nothing changes. Q into column 0 and a
    // into column 51 are accepted and cross the case halves.
    QTest::newRow("typing after a mix")
        << QList<Edit>{{Edit::Mix},           {Edit::Type, 0, u'Q'},  {Edit::Type, 51, u'a'},
                       {Edit::Type, 3, u'3'}, {Edit::Type, 52, u'x'}, {Edit::Type, 7, u'ä'}}
        << false;
    // Typing a column's own letter swaps that column with itself, so the key stays unchanged.
    QTest::newRow("typing the column's own letter")
        << QList<Edit>{{Edit::Type, 4, u'e'}, {Edit::Type, 30, u'E'}} << true;
    QTest::newRow("reset after everything")
        << QList<Edit>{{Edit::MixMixedCase}, {Edit::Type, 1, u'z'}, {Edit::Reset}} << true;
}

void TstCipher::roundTripAfterEdits()
{
    QFETCH(QList<Edit>, edits);
    QFETCH(bool, sameCase);
    SubstitutionKey key;
    // A fixed seed makes every run draw the same mix.
    RandomSource rng(1234);
    for (const Edit& edit : edits) {
        switch (edit.kind) {
        case Edit::Mix:
            key.mix(rng, true);
            break;
        case Edit::MixMixedCase:
            key.mix(rng, false);
            break;
        case Edit::Type:
            key.typeLetter(edit.column, edit.letter);
            break;
        case Edit::Reset:
            key.reset();
            break;
        }
    }
    // Whatever the edits did, the key text must still parse, that is, remain a permutation of the
    // 52 letters.
    QVERIFY(SubstitutionKey::fromKeyText(key.keyText()));
    const QString secret = key.encipher(kText);
    QCOMPARE(key.decipher(secret), kText);
    // Enciphering keeps length and position: every character that is not an ASCII letter stands at
    // the same index in the secret.
    for (qsizetype i = 0; i < kText.size(); ++i) {
        const QChar c = kText[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!letter)
            QCOMPARE(secret[i], c);
    }
    // sameCase holds when each upper-case column carries the upper case of its lower-case partner.
    // A same-case mix and a reset keep this, while a mixed-case mix or a cross-case typing breaks
    // it.
    bool alike = true;
    for (int i = 0; i < 26; ++i)
        alike = alike && key.cipherLetter(26 + i) == key.cipherLetter(i).toUpper();
    QCOMPARE(alike, sameCase);
}

void TstCipher::typingMovesTheLetter_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("column");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("result");
    // Typing letter L into column c swaps c's entry with the column that held L. For example, q
    // into column 0 moves a to column 16, where q stood.
    QTest::newRow("swap with the letter's entry")
        << kIdentity << 0 << QChar(u'q') << true
        << u"qbcdefghijklmnoparstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"_qs;
    // A into column 25 puts z into column 26, the column A came from.
    QTest::newRow("an upper-case letter into a lower-case column")
        << kIdentity << 25 << QChar(u'A') << true
        << u"abcdefghijklmnopqrstuvwxyAzBCDEFGHIJKLMNOPQRSTUVWXYZ"_qs;
    QTest::newRow("a digit does nothing") << kIdentity << 0 << QChar(u'7') << false << kIdentity;
    QTest::newRow("an umlaut does nothing") << kIdentity << 0 << QChar(u'ö') << false << kIdentity;
    // Columns run from 0 to 51, so 52 is refused and the key stays as it was.
    QTest::newRow("no such column") << kIdentity << 52 << QChar(u'a') << false << kIdentity;
}

void TstCipher::typingMovesTheLetter()
{
    QFETCH(QString, start);
    QFETCH(int, column);
    QFETCH(QChar, letter);
    QFETCH(bool, accepted);
    QFETCH(QString, result);
    auto key = SubstitutionKey::fromKeyText(start);
    QVERIFY(key);
    QCOMPARE(key->typeLetter(column, letter), accepted);
    QCOMPARE(key->keyText(), result);
}

void TstCipher::mixSwapsInDrawOrder_data()
{
    QTest::addColumn<bool>("sameCase");
    QTest::addColumn<QList<int>>("draws"); // further swaps draw 0 and 0: no change
    QTest::addColumn<QString>("result");
    // With sameCase, each pair of draws swaps two lower-case columns and their upper-case
    // partners: 0 and 1 swap a and b, then 25 and 2 swap z and c.
    QTest::newRow("a letter and its upper case alike")
        << true << QList<int>{0, 1, 25, 2}
        << u"bazdefghijklmnopqrstuvwxycBAZDEFGHIJKLMNOPQRSTUVWXYC"_qs;
    // Without sameCase, the draws cover all 52 columns: 0 and 27 swap a and B, then 51 and 1 swap
    // Z and b.
    QTest::newRow("lower and upper case mix")
        << false << QList<int>{0, 27, 51, 1}
        << u"BZcdefghijklmnopqrstuvwxyzAaCDEFGHIJKLMNOPQRSTUVWXYb"_qs;
}

void TstCipher::mixSwapsInDrawOrder()
{
    QFETCH(bool, sameCase);
    QFETCH(QList<int>, draws);
    QFETCH(QString, result);
    auto key = SubstitutionKey::fromKeyText(result);
    QVERIFY(key); // mixing starts from the identity, whatever the key was
    ScriptedRandom rng(draws);
    key->mix(rng, sameCase);
    QCOMPARE(key->keyText(), result);
    // After its list, ScriptedRandom yields zeros. 2002 draws means mix makes 1001 swaps of two
    // draws each, whatever the draws are.
    QCOMPARE(rng.drawsUsed(), 2002);
}

void TstCipher::keyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("identity") << kIdentity << true;
    QTest::newRow("reversed") << reversed(kIdentity) << true;
    // fromKeyText accepts only 52 characters holding each ASCII letter once, so wrong lengths,
    // repeated letters and non-ASCII letters are refused.
    QTest::newRow("one short") << kIdentity.left(51) << false;
    QTest::newRow("one more") << kIdentity + u'a' << false;
    QTest::newRow("a letter twice") << u"a"_qs + kIdentity.mid(0, 51) << false;
    QTest::newRow("an umlaut") << u"ä"_qs + kIdentity.mid(1) << false;
    QTest::newRow("empty") << QString() << false;
}

void TstCipher::keyText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto key = SubstitutionKey::fromKeyText(text);
    QCOMPARE(key.has_value(), valid);
    // A valid key text reads back unchanged.
    if (valid)
        QCOMPARE(key->keyText(), text);
}

QTEST_GUILESS_MAIN(TstCipher)
#include "tst_cipher.moc"
