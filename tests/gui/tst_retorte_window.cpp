// Retorte's window, offscreen: each page's "Los", saving, the clipboard and the cipher page.
#include "retorte_main.h"

#include "common/textfile.h"
#include "uikit/helpviewer.h"
#include "uikit/messageservice.h"
#include "uikit/styledtextview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "../testsupport.h"
#include "guisupport.h"

#include <memory>

using TestSupport::readBytes;

namespace {

// The trailing slash matters, because folder names such as "Daten" and "Hilfe/Retorte/" are
// appended to this base with no separator of their own.
const QString kBuiltBase = QStringLiteral(VELK_BASE_DIR "/");
// The reseed hook and personsFollowTheControls both use this value, so the window's output and the
// independently built expected list draw the same random numbers.
constexpr quint32 kSeed = 4711;
// Each of these arrays is indexed by the page number, so their order must follow the page order
// Bibliothek, Schatz, Personen, Alchimielabor, Krypto; output(Tretorte_haupt::Krypto), for
// example, reads kOutputs[4], "kryptaus".
const QString kOutputs[] = {u"bib"_qs, u"sch"_qs, u"ptext"_qs, u"lab"_qs, u"kryptaus"_qs};
// There are only four "Los" buttons, so los() serves only the first four pages; the cipher page is
// driven through its own buttons such as mixenButton.
const QString kLos[] = {u"losBibliothek"_qs, u"losSchatz"_qs, u"losPersonen"_qs, u"losLabor"_qs};
const QString kTabs[] = {u"bibliothekTab"_qs, u"schatzTab"_qs, u"personenTab"_qs, u"laborTab"_qs,
                         u"kryptoTab"_qs};

// The window on the built base folder (the shipped data), with a fixed seed for every "Los".
struct Fixture {
    // The window receives start in its constructor, which works only because start is declared
    // before window and is therefore constructed first.
    explicit Fixture(const QString& base = kBuiltBase)
        : window(std::make_unique<Tretorte_haupt>(base, start))
    {
        // Replaces the window's seeding with the fixed seed, so two presses of "Los" with the same
        // controls give identical text; losFillsOutput relies on this.
        window->setReseed([](RandomSource& rng) { rng.seedRandom(kSeed); });
        // save() later reads Dialogs::fileChoices().value(0) as this window's own save dialog,
        // which relies on this reset.
        Dialogs::reset();
        // "vorher" marks the clipboard as untouched: checks against it show that a page did not
        // copy its result.
        QGuiApplication::clipboard()->setText(u"vorher"_qs);
    }
    // "Speichern", with the save dialog answered with path (empty: cancelled).
    void save(const QString& path) const
    {
        // The answer is queued before the click, because the dialog is asked while the click is
        // being handled.
        if (path.isEmpty())
            Dialogs::setNextFileCancelled();
        else
            Dialogs::setNextFile(path);
        QTest::mouseClick(child<QPushButton>(u"speichernButton"_qs), Qt::LeftButton);
    }

    // Finds a descendant of the window by object name.
    template <typename T> T* child(const QString& name) const
    {
        return GuiSupport::child<T>(*window, name);
    }
    QTextEdit* output(int page) const { return child<QTextEdit>(kOutputs[page]); }
    void showPage(int page) const
    {
        // The tab must be clicked before the page's "Los"; losFillsOutput checks that page() then
        // names the clicked page.
        QTest::mouseClick(child<QToolButton>(kTabs[page]), Qt::LeftButton);
    }
    void los(int page) const
    {
        showPage(page);
        QTest::mouseClick(child<QPushButton>(kLos[page]), Qt::LeftButton);
    }
    QTableWidget* grid() const { return child<QTableWidget>(u"grid"_qs); }
    QPlainTextEdit* input() const { return child<QPlainTextEdit>(u"kryptein"_qs); }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    // The checked radio button's text in a titled box.
    QString checked(const QString& box) const
    {
        // The group box is found by object name. If no radio button in it is checked, the method
        // returns an empty string.
        for (auto* b : child<QGroupBox>(box)->findChildren<QRadioButton*>()) {
            if (b->isChecked())
                return b->text();
        }
        return {};
    }

    // This member must stay declared above window (see the constructor).
    SuiteStart start;
    std::unique_ptr<Tretorte_haupt> window;
};

} // namespace

// QtTest runs each private slot in turn, and every slot ending in _data feeds rows to the slot of
// the same name.
class TstRetorteWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startValues();
    void losFillsOutput_data();
    void losFillsOutput();
    void personsFollowTheControls();
    void personCount_data();
    void personCount();
    void withoutPersonTypesNothingIsMade();
    void save_data();
    void save();
    void failedSaveKeepsTheOutput();
    void treasureWithAPriceThatIsNoNumber();
    void copiesWhatTheOutputShows();
    void cipherUpdatesBothWays();
    void keyEditsInTheGrid_data();
    void keyEditsInTheGrid();
    void helpPageFollowsThePage();
    void keyboardOnly();
};

void TstRetorteWindow::startValues()
{
    Fixture f;
    QCOMPARE(f.window->windowTitle(), u"VelkRetorte"_qs);
    QCOMPARE(f.window->page(), Tretorte_haupt::Bibliothek);
    QCOMPARE(f.checked(u"Groesse"_qs), u"mittel"_qs);
    QCOMPARE(f.checked(u"Qualitaet"_qs), u"Gemischt"_qs);
    QCOMPARE(f.child<QSlider>(u"AnteilMagisch"_qs)->value(), 0);
    QCOMPARE(f.child<QLabel>(u"AnteilMagischLabel"_qs)->text(), u"0%"_qs);
    // Moving the slider updates the label at once, so the next comparison needs no wait.
    f.child<QSlider>(u"AnteilMagisch"_qs)->setValue(35);
    QCOMPARE(f.child<QLabel>(u"AnteilMagischLabel"_qs)->text(), u"35%"_qs);
    QCOMPARE(f.checked(u"Schatzgroesse"_qs), u"13. Gehalt"_qs);
    QCOMPARE(f.checked(u"LaborGroesse"_qs), u"klein"_qs);

    // The person types sorted by name, the first chosen; each entry knows its type.
    auto* region = f.child<QComboBox>(u"Region"_qs);
    // One combo entry exists for each person type. The entry's data is an index into personTypes,
    // so the combo can be sorted by name while the data keeps its own order.
    QCOMPARE(region->count(), f.window->data().personTypes.size());
    QCOMPARE(region->currentIndex(), 0);
    QCOMPARE(region->currentText(), u"Adlige"_qs);
    for (int i = 0; i < region->count(); ++i)
        QCOMPARE(f.window->data().personTypes[region->itemData(i).toInt()].typeName,
                 region->itemText(i));
    QVERIFY(!f.child<QCheckBox>(u"zufallsTyp"_qs)->isChecked());
    QCOMPARE(f.child<QLineEdit>(u"Anzahl"_qs)->text(), u"10"_qs);
    QCOMPARE(f.child<QComboBox>(u"Alter"_qs)->currentText(), u"keine Vorgabe"_qs);
    QCOMPARE(f.child<QSlider>(u"Geschlecht"_qs)->value(), 50);
    QVERIFY(!f.child<QCheckBox>(u"mitAussehen"_qs)->isChecked());
    QVERIFY(!f.child<QCheckBox>(u"mitBeruf"_qs)->isChecked());
    // Choosing a random type makes the region choice meaningless, so the combo is disabled.
    f.child<QCheckBox>(u"zufallsTyp"_qs)->click();
    QVERIFY(!region->isEnabled());

    QCOMPARE(f.child<QLabel>(u"statusHinweis"_qs)->text(),
             u"Die erstellte Liste wird gleichzeitig in die Zwischenablage kopiert."_qs);
    QCOMPARE(f.child<QLabel>(u"statusZwei"_qs)->text(), QString());
    // The cipher starts with the identity key: the output is the input.
    QCOMPARE(f.output(Tretorte_haupt::Krypto)->toPlainText(),
             u"der Geheimgang ist in der Ostwand!"_qs);
    // Word spacing can be kept, on by default.
    QVERIFY(f.child<QCheckBox>(u"gleicheBuchstaben"_qs)->isChecked());
}

void TstRetorteWindow::losFillsOutput_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("copied");
    // An empty bold value skips the bold check for that row.
    QTest::addColumn<QString>("bold"); // a line the output shows in bold
    QTest::newRow("Bibliothek") << int(Tretorte_haupt::Bibliothek) << true << QString();
    QTest::newRow("Schatz, not copied") << int(Tretorte_haupt::Schatz) << false << u"Gold:"_qs;
    QTest::newRow("Namen / Personen") << int(Tretorte_haupt::Personen) << true << QString();
    QTest::newRow("Alchimielabor") << int(Tretorte_haupt::Alchimielabor) << true << QString();
}

void TstRetorteWindow::losFillsOutput()
{
    QFETCH(int, page);
    QFETCH(bool, copied);
    QFETCH(QString, bold);
    Fixture f;
    f.los(page);
    QCOMPARE(f.window->page(), Tretorte_haupt::Page(page));
    const QString shown = f.output(page)->toPlainText();
    // At least three newlines means at least four lines of output.
    QVERIFY2(shown.count(u'\n') >= 3, qPrintable(shown));
    // Only pages marked copied put exactly the shown text on the clipboard; the Schatz row expects
    // "vorher" to survive.
    QCOMPARE(Fixture::clipboard() == shown, copied);
    if (!copied)
        QCOMPARE(Fixture::clipboard(), u"vorher"_qs);
    // The status line says what the page does with the clipboard.
    const QString status = f.child<QLabel>(u"statusHinweis"_qs)->text();
    QCOMPARE(status.contains(u"gleichzeitig"_qs), copied);
    if (!bold.isEmpty())
        QVERIFY(f.output(page)->toHtml().contains(u"font-weight:700;\">"_qs + bold));
    // Every "Los" reseeds: with the same seed the same result.
    f.output(page)->clear();
    f.los(page);
    QCOMPARE(f.output(page)->toPlainText(), shown);
    QCOMPARE(MessageService::lastMessage().text, QString());
}

void TstRetorteWindow::personsFollowTheControls()
{
    Fixture f;
    f.showPage(Tretorte_haupt::Personen);
    auto* region = f.child<QComboBox>(u"Region"_qs);
    region->setCurrentIndex(region->findText(u"Seefahrer"_qs));
    f.child<QLineEdit>(u"Anzahl"_qs)->setText(u"4"_qs);
    // The fourth entry of Alter corresponds to ageMode Grandparents in the expected options below.
    f.child<QComboBox>(u"Alter"_qs)->setCurrentIndex(3);
    f.child<QSlider>(u"Geschlecht"_qs)->setValue(100);
    f.child<QCheckBox>(u"mitAussehen"_qs)->setChecked(true);
    f.child<QCheckBox>(u"mitBeruf"_qs)->setChecked(true);
    QTest::mouseClick(f.child<QPushButton>(u"losPersonen"_qs), Qt::LeftButton);

    // The expected list is built directly from the window's data with a fresh RandomSource seeded
    // with kSeed. The match holds only if the window draws from a freshly seeded source and makes
    // no other draws before the list.
    PersonListOptions options;
    options.count = 4;
    options.typeIndex = region->currentData().toInt();
    options.genderSlider = 100;
    options.ageMode = Grandparents;
    options.withProfession = true;
    options.withAppearance = true;
    RandomSource rng(kSeed);
    const StyledText expected =
        generatePersonList(f.window->data().personTypes, f.window->data().names, rng, options);
    QCOMPARE(f.output(Tretorte_haupt::Personen)->toPlainText(),
             StyledTextFormat::toPlainText(expected));
    // Slider at 100: women only, from the sea.
    QCOMPARE(f.output(Tretorte_haupt::Personen)->toPlainText().count(u"eine "_qs), 4);
    QVERIFY(f.output(Tretorte_haupt::Personen)->toPlainText().contains(u"Seefrau"_qs));
}

void TstRetorteWindow::personCount_data()
{
    QTest::addColumn<QString>("count");
    // Leading and trailing blanks are accepted. Zero and negative counts give an empty list, and
    // 1000 is the highest count allowed, so 1001 is refused.
    QTest::addColumn<int>("names"); // persons shown; -1: refused, the output stays
    QTest::addColumn<QString>("message");
    QTest::newRow("blanks around") << u" 3 "_qs << 3 << QString();
    QTest::newRow("zero empties") << u"0"_qs << 0 << QString();
    QTest::newRow("negative is none") << u"-2"_qs << 0 << QString();
    QTest::newRow("the most") << u"1000"_qs << 1000 << QString();
    QTest::newRow("letters") << u"zehn"_qs << -1 << u"\"zehn\" ist keine gültige ganze Zahl."_qs;
    QTest::newRow("empty") << QString() << -1 << u"\"\" ist keine gültige ganze Zahl."_qs;
    QTest::newRow("decimal") << u"2,5"_qs << -1 << u"\"2,5\" ist keine gültige ganze Zahl."_qs;
    QTest::newRow("beyond an int") << u"99999999999"_qs << -1 << u"\"99999999999\" ist zu groß"_qs;
    QTest::newRow("too many") << u"1001"_qs << -1 << u"höchstens 1000 Personen"_qs;
}

void TstRetorteWindow::personCount()
{
    QFETCH(QString, count);
    QFETCH(int, names);
    QFETCH(QString, message);
    Fixture f;
    // "alt" shows whether a refused count left the previous output untouched.
    f.output(Tretorte_haupt::Personen)->setPlainText(u"alt"_qs);
    f.showPage(Tretorte_haupt::Personen);
    auto* field = f.child<QLineEdit>(u"Anzahl"_qs);
    field->clear();
    QTest::keyClicks(field, count);
    QTest::mouseClick(f.child<QPushButton>(u"losPersonen"_qs), Qt::LeftButton);
    const QString shown = f.output(Tretorte_haupt::Personen)->toPlainText();
    // A refused count changes neither the output nor the clipboard, and reports an error message
    // that quotes the typed text.
    if (names < 0) {
        QCOMPARE(shown, u"alt"_qs);
        QCOMPARE(Fixture::clipboard(), u"vorher"_qs);
        QCOMPARE(MessageService::lastMessage().kind, MessageService::Kind::Error);
        QVERIFY2(MessageService::lastMessage().text.contains(message),
                 qPrintable(MessageService::lastMessage().text));
        return;
    }
    // Without appearance and profession a person is one line: the name.
    QCOMPARE(shown.isEmpty() ? 0 : shown.count(u'\n') + 1, names);
    QCOMPARE(Fixture::clipboard(), shown);
    QCOMPARE(MessageService::lastMessage().text, QString());
}

void TstRetorteWindow::withoutPersonTypesNothingIsMade()
{
    QTemporaryDir dir;
    // An empty temporary folder gives the window no data files at all.
    Fixture f(dir.path() + u'/');
    // What is missing is one warning, which the program frame shows once the window is up.
    QCOMPARE(f.start.notes.size(), 1);
    QCOMPARE(f.start.notes[0].severity, StartNote::Severity::Warning);
    QVERIFY2(f.start.notes[0].text.count(u'\n') >= 1, qPrintable(f.start.notes[0].text));
    // Without name lists every person would be called alike: that is said too.
    QVERIFY2(f.start.notes[0].text.contains(u"keine Namensdateien"_qs),
             qPrintable(f.start.notes[0].text));
    // For contrast, the shipped base yields no start notes.
    QVERIFY(Fixture().start.notes.isEmpty());
    QCOMPARE(f.child<QComboBox>(u"Region"_qs)->count(), 0);
    f.output(Tretorte_haupt::Personen)->setPlainText(u"alt"_qs);
    // With no person types, "Los" only informs the user and keeps the old text.
    f.los(Tretorte_haupt::Personen);
    QCOMPARE(f.output(Tretorte_haupt::Personen)->toPlainText(), u"alt"_qs);
    QCOMPARE(MessageService::lastMessage().kind, MessageService::Kind::Information);
    QVERIFY(MessageService::lastMessage().text.contains(u"keine Personentypen"_qs));
    // The other pages still work on what is there.
    f.los(Tretorte_haupt::Bibliothek);
    QVERIFY(!f.output(Tretorte_haupt::Bibliothek)->toPlainText().isEmpty());
}

void TstRetorteWindow::save_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("rtf");
    // Only a lower-case ".txt" gives plain text. "schatz.TXT" and the name without an extension
    // are written as RTF.
    QTest::newRow("RTF") << int(Tretorte_haupt::Personen) << u"personen.rtf"_qs << true;
    QTest::newRow("text") << int(Tretorte_haupt::Personen) << u"personen.txt"_qs << false;
    QTest::newRow("upper-case TXT is RTF")
        << int(Tretorte_haupt::Schatz) << u"schatz.TXT"_qs << true;
    QTest::newRow("no extension is RTF")
        << int(Tretorte_haupt::Alchimielabor) << u"labor"_qs << true;
    QTest::newRow("cipher: the enciphered text only")
        << int(Tretorte_haupt::Krypto) << u"geheim.txt"_qs << false;
}

void TstRetorteWindow::save()
{
    QFETCH(int, page);
    QFETCH(QString, file);
    QFETCH(bool, rtf);
    QTemporaryDir dir;
    Fixture f;
    f.child<QCheckBox>(u"mitAussehen"_qs)->setChecked(true);
    f.child<QCheckBox>(u"mitBeruf"_qs)->setChecked(true);
    if (page == Tretorte_haupt::Krypto) {
        f.showPage(page);
        // The cipher page has no "Los"; mixing the key makes the output differ from the input
        // before saving.
        QTest::mouseClick(f.child<QPushButton>(u"mixenButton"_qs), Qt::LeftButton);
    } else {
        f.los(page);
    }
    f.save(dir.filePath(file));
    // QList::value(0) returns a default FileChoice when no dialog was asked, so the comparisons
    // below fail instead of reading out of range.
    const Dialogs::FileChoice asked = Dialogs::fileChoices().value(0);
    QCOMPARE(asked.title, u"Speichern"_qs);
    QCOMPARE(asked.mode, Dialogs::FileChoice::Save);
    QCOMPARE(asked.filters, u"RTF-Dateien *.rtf;Text-Dateien *.txt"_qs);

    const QByteArray bytes = readBytes(dir.filePath(file));
    // The expected bytes are derived from what the output document shows, so manual edits in the
    // output would be saved as well.
    const StyledText shown = styledTextOf(*f.output(page)->document());
    if (rtf) {
        QCOMPARE(bytes, StyledTextFormat::toRtf(shown));
        QVERIFY(bytes.startsWith("{\\rtf1"));
    } else {
        // For example, lines "a" and "b" must be written as "a\r\nb\r\n" in Windows-1252.
        QCOMPARE(bytes, TextFile::encodeWindows1252(
                            StyledTextFormat::toPlainLines(shown).join(u"\r\n"_qs) + u"\r\n"_qs));
    }
    if (page == Tretorte_haupt::Krypto)
        QVERIFY(!bytes.contains("Geheimgang"));
    QCOMPARE(MessageService::lastMessage().text, QString());
}

void TstRetorteWindow::failedSaveKeepsTheOutput()
{
    QTemporaryDir dir;
    Fixture f;
    f.los(Tretorte_haupt::Bibliothek);
    const QString shown = f.output(Tretorte_haupt::Bibliothek)->toPlainText();
    // The folder "fehlt" does not exist, so the write fails: the save does not create missing
    // folders.
    const QString path = dir.filePath(u"fehlt/liste.rtf"_qs);
    f.save(path);
    QCOMPARE(MessageService::lastMessage().kind, MessageService::Kind::Error);
    QVERIFY(MessageService::lastMessage().text.contains(u"kann nicht gespeichert werden"_qs));
    QCOMPARE(f.output(Tretorte_haupt::Bibliothek)->toPlainText(), shown);
    QVERIFY(!QFile::exists(path));

    // Cancelling the dialog writes nothing and says nothing.
    MessageService::reset();
    f.save(QString());
    QCOMPARE(MessageService::lastMessage().text, QString());
}

void TstRetorteWindow::treasureWithAPriceThatIsNoNumber()
{
    // The shipped catalog with every price a word: the first valuable drawn stops the treasure.
    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    QVERIFY(TestSupport::copyFolder(kBuiltBase + u"Daten"_qs, base + u"Daten"_qs));
    const QString catalog = base + u"Daten/Gegenstände_lokal.dat"_qs;
    // Each line with exactly six ';'-separated fields gets the word in its third field (index 2);
    // other lines are split and joined back unchanged. "a;b;12;c;d;e", for example, becomes
    // "a;b;unbezahlbar;c;d;e".
    QStringList lines = TextFile::readLines(catalog).value();
    for (QString& line : lines) {
        QStringList fields = line.split(u';');
        if (fields.size() == 6)
            fields[2] = u"unbezahlbar"_qs;
        line = fields.join(u';');
    }
    QVERIFY(TextFile::writeLines(catalog, lines));

    Fixture f(base);
    f.output(Tretorte_haupt::Schatz)->setPlainText(u"alt"_qs);
    f.showPage(Tretorte_haupt::Schatz);
    // Picks the last size option in the box before drawing.
    f.child<QGroupBox>(u"Schatzgroesse"_qs)->findChildren<QRadioButton*>().last()->click();
    f.los(Tretorte_haupt::Schatz);
    QCOMPARE(MessageService::lastMessage().kind, MessageService::Kind::Error);
    QVERIFY(MessageService::lastMessage().text.contains(u"unbezahlbar"_qs));
    // The error stops the whole treasure, so no partial result replaces "alt".
    QCOMPARE(f.output(Tretorte_haupt::Schatz)->toPlainText(), u"alt"_qs);
}

void TstRetorteWindow::copiesWhatTheOutputShows()
{
    Fixture f;
    f.los(Tretorte_haupt::Schatz);
    // Schatz does not copy on "Los", so only the button below fills the clipboard.
    QCOMPARE(Fixture::clipboard(), u"vorher"_qs);
    QTextEdit* out = f.output(Tretorte_haupt::Schatz);
    out->moveCursor(QTextCursor::End);
    // Text typed into the output afterwards must also be copied, because the button copies what is
    // shown, not what was generated.
    QTest::keyClicks(out, u" und ein Eimer"_qs);
    QTest::mouseClick(f.child<QPushButton>(u"zwischenablageButton"_qs), Qt::LeftButton);
    QCOMPARE(Fixture::clipboard(), out->toPlainText());
    QVERIFY(Fixture::clipboard().endsWith(u" und ein Eimer"_qs));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    // The clipboard carries HTML and RTF alongside plain text.
    QVERIFY(data->data(u"text/rtf"_qs).startsWith("{\\rtf1"));
}

void TstRetorteWindow::cipherUpdatesBothWays()
{
    Fixture f;
    f.showPage(Tretorte_haupt::Krypto);
    QTextEdit* out = f.output(Tretorte_haupt::Krypto);
    QTest::mouseClick(f.child<QPushButton>(u"mixenButton"_qs), Qt::LeftButton);
    // Row 0 of the grid is the plain alphabet and row 1 the cipher row, so this cell is the cipher
    // letter of the first plain column; deciphering it gives "a", as checked below.
    const QString key = f.window->findChild<QTableWidget*>(u"grid"_qs)->item(1, 0)->text();

    // Typing the input enciphers it into the output and the clipboard, once per key.
    QSignalSpy outputChanges(out, &QTextEdit::textChanged);
    QSignalSpy inputChanges(f.input(), &QPlainTextEdit::textChanged);
    f.input()->clear();
    QTest::keyClicks(f.input(), u"Äbc ß 12"_qs);
    const QString cipher = out->toPlainText();
    // "Äbc ß 12" has eight characters; Ä, ß, blanks and digits are not enciphered, so the length
    // and the first character stay.
    QCOMPARE(cipher.size(), 8);
    QCOMPARE(cipher.left(1), u"Ä"_qs);
    // Enciphered lower-case letters stay lower case.
    QCOMPARE(cipher.mid(1, 2).toLower(), cipher.mid(1, 2)); // same case kept
    QCOMPARE(Fixture::clipboard(), cipher);
    // Each keystroke in the input causes exactly one rewrite of the output.
    QCOMPARE(inputChanges.size(), outputChanges.size());

    // Typing into the output deciphers into the input, and does not come back.
    inputChanges.clear();
    outputChanges.clear();
    out->moveCursor(QTextCursor::End);
    QTest::keyClicks(out, key);
    // One change on each side: deciphering into the input does not trigger a second encipherment
    // back into the output.
    QCOMPARE(outputChanges.size(), 1);
    QCOMPARE(inputChanges.size(), 1);
    QCOMPARE(f.input()->toPlainText(), u"Äbc ß 12a"_qs);
    QCOMPARE(out->toPlainText(), cipher + key);

    // Reset: the identity again.
    QTest::mouseClick(f.child<QPushButton>(u"zuruecksetzenButton"_qs), Qt::LeftButton);
    // With the identity key the output equals the deciphered input again.
    QCOMPARE(out->toPlainText(), u"Äbc ß 12a"_qs);
}

// A letter typed on the cipher row moves to the selected column; the column's letter takes
// its place. Other keys and the plain row change nothing.
void TstRetorteWindow::keyEditsInTheGrid_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("output"); // of the input "abc xyz ABC"
    // Typing x in column 0 (plain a) swaps a and x on the cipher row, so "abc xyz ABC" becomes
    // "xbc ayz ABC". Typing A in column 2 swaps c with A only, giving "abA xyz cBC".
    QTest::newRow("letter swaps") << 1 << 0 << u"x"_qs << u"xbc ayz ABC"_qs;
    QTest::newRow("capital swaps alone") << 1 << 2 << u"A"_qs << u"abA xyz cBC"_qs;
    QTest::newRow("umlaut does nothing") << 1 << 0 << u"ä"_qs << u"abc xyz ABC"_qs;
    QTest::newRow("digit does nothing") << 1 << 0 << u"7"_qs << u"abc xyz ABC"_qs;
    QTest::newRow("plain row cannot be chosen") << 0 << 1 << u"z"_qs << u"abc xyz ABC"_qs;
}

void TstRetorteWindow::keyEditsInTheGrid()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, output);
    Fixture f;
    f.showPage(Tretorte_haupt::Krypto);
    f.input()->setPlainText(u"abc xyz ABC"_qs);
    QTableWidget* grid = f.grid();
    grid->setCurrentCell(row, column);
    // Key_unknown with text makes the grid react to the typed character alone, not to a key code.
    QTest::sendKeyEvent(QTest::Click, grid, Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(f.output(Tretorte_haupt::Krypto)->toPlainText(), output);
    QString key;
    for (int c = 0; c < grid->columnCount(); ++c)
        key += grid->item(1, c)->text();
    // fromKeyText yields nothing when the row is not a permutation, so this holds after every
    // edit.
    QVERIFY(SubstitutionKey::fromKeyText(key)); // still a permutation
    // Deciphering gives the input back after any edit.
    f.output(Tretorte_haupt::Krypto)->setPlainText(output);
    QCOMPARE(f.input()->toPlainText(), u"abc xyz ABC"_qs);
}

void TstRetorteWindow::helpPageFollowsThePage()
{
    Fixture f;
    const QString pages[] = {u"bibliothek"_qs, u"schatz"_qs, u"personen"_qs, u"labor"_qs,
                             u"krypto"_qs};
    // Walking from the last page down makes every showPage an actual switch away from the starting
    // page, Bibliothek.
    for (int p = Tretorte_haupt::kPages - 1; p >= 0; --p) {
        f.showPage(p);
        // The one save button carries a help page name that changes with the current page, and
        // each named page must exist under Hilfe/Retorte.
        QCOMPARE(helpPageFor(f.child<QPushButton>(u"speichernButton"_qs)), pages[p]);
        QVERIFY2(QFile::exists(kBuiltBase + u"Hilfe/Retorte/"_qs + pages[p] + u".html"_qs),
                 qPrintable(pages[p]));
    }
}

// Only keys: a page by its letter, a field by its label's letter, "Los" by its letter. Buttons
// answer their letter a moment later, as if pressed.
void TstRetorteWindow::keyboardOnly()
{
    Fixture f;
    f.window->show();
    // Keyboard shortcuts reach only an active window, so it is shown and awaited first.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The window starts with focus on the first page's "Los".
    QCOMPARE(QApplication::focusWidget(), f.child<QPushButton>(u"losBibliothek"_qs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // QTRY waits because buttons answer their mnemonic a moment later.
    QTRY_COMPARE(f.window->page(), Tretorte_haupt::Personen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier); // "Anzahl"
    QCOMPARE(QApplication::focusWidget(), f.child<QLineEdit>(u"Anzahl"_qs));
    // Ctrl+A selects the preset "10", so the typed "2" replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"2"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier); // "mit Aussehen"
    QTRY_VERIFY(f.child<QCheckBox>(u"mitAussehen"_qs)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier); // "Los"
    // With appearance on, each of the two persons contains " Jahre alte" once.
    QTRY_COMPARE(f.output(Tretorte_haupt::Personen)->toPlainText().count(u" Jahre alte"_qs), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(f.window->page(), Tretorte_haupt::Krypto);
}

QTEST_MAIN(TstRetorteWindow)
#include "tst_retorte_window.moc"
