// Styled lines as RTF, HTML and plain text, and on the clipboard.
#include "common/styledtext.h"
#include "common/textfile.h"
#include "uikit/styledclipboard.h"
#include "uikit/styledtextview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// A small reader of the RTF subset the writer uses, to check that text comes back intact:
// the text of every paragraph, with escapes resolved and control words skipped.
QStringList rtfParagraphs(const QByteArray& rtf)
{
    // Text builds up in current and is pushed on each \par; text after the last \par is never
    // returned.
    QStringList paragraphs;
    QString current;
    int skipAfterUnicode = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        // Braces only group and CR/LF only wrap the output, so none of them is text; escaped
        // braces are handled in the backslash branch instead.
        if (c == '{' || c == '}' || c == '\r' || c == '\n')
            continue;
        // The writer's output is pure ASCII, so a plain byte taken as Latin-1 is the character
        // itself.
        if (c != '\\') {
            if (skipAfterUnicode > 0)
                --skipAfterUnicode;
            else
                current += QChar(static_cast<unsigned char>(c));
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            current += QChar(next);
            ++i;
        } else if (next == '\'') {
            // \'hh names a Windows-1252 byte: for \'f6, i moves from the backslash to the last
            // digit, and the loop's ++i steps past it.
            const QByteArray hex = rtf.mid(i + 2, 2);
            current += TextFile::decodeWindows1252(QByteArray::fromHex(hex));
            i += 3;
        } else {
            // A control word is its letters, then an optional signed number, then one optional
            // blank that belongs to the word; this is why "{\b  Rand}" keeps one blank of text.
            qsizetype end = i + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
                ++end;
            const QByteArray word = rtf.mid(i + 1, end - i - 1);
            qsizetype numEnd = end;
            while (numEnd < rtf.size() && (rtf[numEnd] == '-' || std::isdigit(rtf[numEnd])))
                ++numEnd;
            const int number = rtf.mid(end, numEnd - end).toInt();
            if (numEnd < rtf.size() && rtf[numEnd] == ' ')
                ++numEnd;
            // Leaves i on the last byte the word used, so the loop's ++i resumes right after it.
            i = numEnd - 1;
            if (word == "par") {
                paragraphs << current;
                current.clear();
            } else if (word == "tab") {
                current += u'\t';
            } else if (word == "u") {
                current += QChar(static_cast<char16_t>(static_cast<qint16>(number)));
                skipAfterUnicode = 1;
            } else if (word == "fonttbl" || word == "colortbl") {
                // skip the table's group
                int depth = 1;
                // The table's opening '{' has already been passed, so depth starts at 1 and stops
                // on the matching '}'. Other words such as \b or \cf1 are simply dropped.
                while (depth > 0 && ++i < rtf.size())
                    depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
                // the table entry ends with ';' inside the group, nothing leaks
            }
        }
    }
    return paragraphs;
}

// Every character of Windows-1252 that a document can hold, and some beyond it.
QString windows1252Range()
{
    QByteArray bytes;
    // Starts at 0x20 because the writer drops control characters, and the round trip compares
    // exact text.
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            bytes += static_cast<char>(b);
    }
    return TextFile::decodeWindows1252(bytes);
}

} // namespace

class TstStyledText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rtfMarksStyles_data();
    void rtfMarksStyles();
    void rtfKeepsEveryCharacter();
    void rtfColourTable();
    void htmlShowsLinesAsParagraphs();
    void clipboardHoldsAllThreeForms();
    void readBackFromTheRichTextArea();
    void plainTextAreaShowsTheSameLines();
};

void TstStyledText::rtfMarksStyles_data()
{
    QTest::addColumn<StyledLine>("line");
    QTest::addColumn<QByteArray>("expected");
    // A line with no style has no group; each line starts on its own output line and ends with
    // \par and CRLF.
    QTest::newRow("plain") << plainLine(u"Schwert"_qs) << QByteArray("\nSchwert\\par\r\n");
    QTest::newRow("bold") << boldLine(u"Titel"_qs) << QByteArray("{\\b Titel}\\par");
    QTest::newRow("italic") << italicLine(u"leise"_qs) << QByteArray("{\\i leise}\\par");
    // All styles share one group, in the order bold, italic, colour, and the colour is entry 1 of
    // the colour table.
    QTest::newRow("all styles") << StyledLine{u"rot"_qs, true, true, 0xC00000}
                                << QByteArray("{\\b\\i\\cf1 rot}\\par");
    // Characters of code page 1252 become \' escapes of their byte, so the output stays 7-bit.
    QTest::newRow("umlauts") << boldLine(u"Größe ÄÖÜ äöü ß"_qs)
                             << QByteArray("{\\b Gr\\'f6\\'dfe \\'c4\\'d6\\'dc \\'e4\\'f6\\'fc "
                                           "\\'df}");
    QTest::newRow("rtf syntax in text")
        << plainLine(u"C:\\Daten\\{x}"_qs) << QByteArray("C:\\\\Daten\\\\\\{x\\}\\par");
    // The blank after \b is eaten as its delimiter, so a leading blank of the text needs a second
    // one.
    QTest::newRow("leading blank after a style")
        << boldLine(u" Rand"_qs) << QByteArray("{\\b  Rand}");
    // A tab becomes \tab plus its delimiting blank; other control characters are dropped.
    QTest::newRow("tab, controls dropped")
        << plainLine(u"a\tb\x01\x1f"_qs) << QByteArray("a\\tab b\\par");
    QTest::newRow("beyond the code page")
        << plainLine(u"Ω \U0001F409"_qs) << QByteArray("\\u937? \\u-10179?\\u-9207?\\par");
}

void TstStyledText::rtfMarksStyles()
{
    QFETCH(StyledLine, line);
    QFETCH(QByteArray, expected);
    const QByteArray rtf = StyledTextFormat::toRtf({line});
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QVERIFY2(rtf.contains(expected), rtf.constData());
    QVERIFY(rtf.endsWith("}\r\n"));
}

void TstStyledText::rtfKeepsEveryCharacter()
{
    const QString all = windows1252Range();
    const StyledText text = {plainLine(all), boldLine(u"{}\\ nach Klammern"_qs),
                             italicLine(QString()), plainLine(u"Ende Ω"_qs)};
    const QByteArray rtf = StyledTextFormat::toRtf(text);
    for (const char c : rtf)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    // The empty italic line must come back as an empty paragraph.
    QCOMPARE(rtfParagraphs(rtf), StyledTextFormat::toPlainLines(text));
}

void TstStyledText::rtfColourTable()
{
    const StyledText text = {{u"a"_qs, false, false, 0xFF0000},
                             {u"b"_qs, false, false, 0x008000},
                             {u"c"_qs, false, false, 0xFF0000},
                             plainLine(u"d"_qs)};
    const QByteArray rtf = StyledTextFormat::toRtf(text);
    // Colours are numbered by first use after the empty first entry: red is 1, green 2, and the
    // second red reuses 1.
    QVERIFY2(rtf.contains("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"),
             rtf.constData());
    // A line with colour 0 gets no \cf at all.
    QVERIFY(rtf.contains("{\\cf1 a}\\par\r\n{\\cf2 b}\\par\r\n{\\cf1 c}\\par\r\nd\\par"));
}

void TstStyledText::htmlShowsLinesAsParagraphs()
{
    const StyledText text = {boldLine(u"<b>Fett</b> & \"so\""_qs),
                             plainLine(u"zwei  Blanks"_qs),
                             plainLine(QString()),
                             {u"grün"_qs, false, true, 0x00A000}};
    QTextDocument doc;
    doc.setHtml(StyledTextFormat::toHtml(text));
    QCOMPARE(doc.blockCount(), text.size());
    QTextBlock block = doc.begin();
    for (const StyledLine& line : text) {
        // Markup characters, '&', quotes and the double blank must survive the HTML round trip
        // unchanged.
        QCOMPARE(block.text(), line.text);
        if (!line.text.isEmpty()) {
            const QTextCharFormat f = block.begin().fragment().charFormat();
            QCOMPARE(f.fontWeight() >= QFont::Bold, line.bold);
            QCOMPARE(f.fontItalic(), line.italic);
            if (line.colour != 0)
                QCOMPARE(f.foreground().color().rgb() & 0xFFFFFF, line.colour);
        }
        block = block.next();
    }
    // Without a background argument the page gets no background brush.
    QCOMPARE(doc.rootFrame()->frameFormat().background().style(), Qt::NoBrush);

    // A background colour lands on the root frame and adds no blocks.
    doc.setHtml(StyledTextFormat::toHtml(text, 0x1F2E26));
    QCOMPARE(doc.rootFrame()->frameFormat().background().color().rgb() & 0xFFFFFF, 0x1F2E26u);
    QCOMPARE(doc.blockCount(), text.size());
}

void TstStyledText::clipboardHoldsAllThreeForms()
{
    const StyledText text = {boldLine(u"Äpfel"_qs), plainLine(u"Birnen"_qs)};
    copyStyledText(text);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Lines are joined with '\n', and no newline follows the last one.
    QCOMPARE(data->text(), u"Äpfel\nBirnen"_qs);
    QVERIFY(data->html().contains(u"<b>Äpfel</b>"_qs));
    QCOMPARE(data->data(u"text/rtf"_qs), StyledTextFormat::toRtf(text));
}

void TstStyledText::readBackFromTheRichTextArea()
{
    const StyledText text = {boldLine(u"Titel <1>"_qs),
                             plainLine(u"  eingerückt & mehr"_qs),
                             plainLine(QString()),
                             {u"rot kursiv"_qs, false, true, 0xB00000}};
    QTextEdit edit;
    showStyledText(&edit, text);
    QCOMPARE(styledTextOf(*edit.document()), text);

    // What the user changes is what is saved: a bold word in a longer plain line leaves the
    // line plain, a soft line break makes two lines of the same style.
    QTextCursor cursor(edit.document()->findBlockByNumber(1));
    // Bold text appended to a plain line mixes formats, so the line reads back as plain.
    cursor.movePosition(QTextCursor::EndOfBlock);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(u" fett"_qs, bold);
    cursor = QTextCursor(edit.document()->findBlockByNumber(0));
    // NextWord from the start of "Titel <1>" lands after the blank; replacing that blank with a
    // line separator splits the bold line in two, so there are five lines.
    cursor.movePosition(QTextCursor::NextWord);
    cursor.deletePreviousChar();
    cursor.insertText(QString(QChar::LineSeparator));
    const StyledText edited = styledTextOf(*edit.document());
    QCOMPARE(edited.size(), 5);
    QCOMPARE(edited[0], boldLine(u"Titel"_qs));
    QCOMPARE(edited[1], boldLine(u"<1>"_qs));
    QCOMPARE(edited[2], plainLine(u"  eingerückt & mehr fett"_qs));
}

void TstStyledText::plainTextAreaShowsTheSameLines()
{
    const StyledText text = {boldLine(u"Titel <1>"_qs),
                             plainLine(QString()),
                             {u"rot kursiv"_qs, false, true, 0xB00000},
                             plainLine(u"Ende"_qs)};
    QPlainTextEdit edit;
    // A second call replaces the shown text instead of adding to it.
    showStyledText(&edit, {plainLine(u"vorher"_qs), plainLine(u"weg"_qs)});
    showStyledText(&edit, text);
    QCOMPARE(styledTextOf(*edit.document()), text);
    showStyledText(&edit, {});
    QCOMPARE(edit.toPlainText(), QString());
}

QTEST_MAIN(TstStyledText)
#include "tst_styledtext.moc"
