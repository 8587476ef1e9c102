// The hero document: edits mark it modified, loading and saving keep name and flag right.
#include "herotestdata.h"

#include "common/textfile.h"
#include "hero/herodocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Tests HeroDocument, which holds a hero and its type together with a current file name, a
// modified flag and change signals. Before each test, init() builds a full hero from the test
// catalog. prepare() gives a document an edited old hero under "alt.h42", so the tests can show
// that a failed load or save leaves all of it in place. A successful load replaces the hero and
// file name and clears the flag. A partly readable file is still loaded, but with one note, and
// readInPart remembers it until the hero is saved to that path.
class TstHeroDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void editMarksModified();
    void load_data();
    void load();
    void save();

private:
    QTemporaryDir m_dir;
    THeldentyp m_full;
    // A document with an edited hero from "alt.h42".
    void prepare(HeroDocument& document);
};

// Runs before each test function, so every test starts from an unaltered full hero.
void TstHeroDocument::init()
{
    m_full = HeroTestData::fullHero(HeroTestData::catalog());
}

// The flag is set after replaceHero, because replaceHero does not set it.
void TstHeroDocument::prepare(HeroDocument& document)
{
    THeldentyp old;
    old.name = u"Alter Held"_qs;
    document.replaceHero(old);
    document.setFileName(u"alt.h42"_qs);
    document.setModified(true);
}

void TstHeroDocument::editMarksModified()
{
    HeroDocument document;
    QSignalSpy changed(&document, &HeroDocument::heroChanged);
    QSignalSpy modified(&document, &HeroDocument::modifiedChanged);
    document.replaceHero(m_full);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!document.isModified()); // a whole new hero leaves the flag to the caller

    // edit returns the lambda's result. MU rises from 12 to 13, and the first edit both signals a
    // change and sets the flag.
    const int raised = document.edit([](THeldentyp& h) { return ++h.attributes[MU]; });
    QCOMPARE(raised, 13);
    QCOMPARE(document.hero().attributes[MU], 13);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.at(0).at(0).toBool(), true);
    document.edit([](THeldentyp& h) { h.name.clear(); });
    QCOMPARE(modified.size(), 1); // already modified: no second signal
    QCOMPARE(changed.size(), 3);

    QSignalSpy typeChanged(&document, &HeroDocument::heroTypeChanged);
    // Clearing the flag emits a second modifiedChanged; editing the type sets it again for a
    // third.
    document.setModified(false);
    document.editHeroType([](TPrototyp& t) { t.typeName = u"Seefahrer"_qs; });
    QCOMPARE(document.heroType().typeName, u"Seefahrer"_qs);
    QCOMPARE(typeChanged.size(), 1);
    QVERIFY(document.isModified());
    QCOMPARE(modified.size(), 3);
}

// The line count chooses what gets written: the full hero, the same hero with its AP line replaced
// by a word, or no file at all.
void TstHeroDocument::load_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lines"); // 1: the full hero, 0: its AP line malformed, -1: no file
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("complete") << u"voll.h42"_qs << 1 << true << QString();
    QTest::newRow("malformed, kept as read")
        << u"kaputt.h42"_qs << 0 << true << u"\"kaputt.h42\": "_qs;
    QTest::newRow("cannot be read at all")
        << u"fehlt.h42"_qs << -1 << false
        << u"\"fehlt.h42\": Die Datei kann nicht gelesen werden."_qs;
}

void TstHeroDocument::load()
{
    QFETCH(QString, file);
    QFETCH(int, lines);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(file);
    QStringList content = heroLines(m_full);
    // Replacing the AP value with a word leaves a file that can only be read in part.
    if (lines == 0)
        content[content.indexOf(QString::number(m_full.ap))] = u"acht"_qs;
    if (lines >= 0)
        QVERIFY(TextFile::writeLines(path, content));
    HeroDocument document;
    prepare(document);
    QSignalSpy changed(&document, &HeroDocument::heroChanged);

    const Outcome outcome = document.load(path, HeroTestData::catalog());
    QCOMPARE(outcome.ok(), ok);
    // On failure, the error names the file, and the prepared hero, file name and flag stay as they
    // were, without any heroChanged.
    if (!ok) {
        // The old hero, its file name and its unsaved changes stay.
        QCOMPARE(outcome.error().message(), message);
        QCOMPARE(document.hero().name, u"Alter Held"_qs);
        QCOMPARE(document.currentFileName(), u"alt.h42"_qs);
        QVERIFY(document.isModified());
        QCOMPARE(changed.size(), 0);
        return;
    }
    QCOMPARE(document.currentFileName(), file);
    QVERIFY(!document.isModified());
    QCOMPARE(changed.size(), 1);
    // The first line, the type name, is read even when a later line is broken.
    QCOMPARE(document.hero().typeName, m_full.typeName); // the first line
    // A file read only in part must not be saved over unasked.
    QCOMPARE(document.readInPart(path), !message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(!outcome.hasNotes());
        QCOMPARE(document.hero(), m_full);
    } else {
        QCOMPARE(outcome.notes().size(), 1);
        QVERIFY2(outcome.messages().at(0).startsWith(message), qPrintable(outcome.messages()[0]));
        // The note must go beyond the file name prefix and give a reason.
        QVERIFY(outcome.messages().at(0).size() > message.size() + 5); // says why
    }
}

void TstHeroDocument::save()
{
    HeroDocument document;
    prepare(document);
    // The folder "fehlt" does not exist, so the save fails. The message names only the file, and
    // the flag stays set.
    const Outcome failed = document.save(m_dir.filePath(u"fehlt/neu.h42"_qs));
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().message(), u"\"neu.h42\" konnte NICHT gespeichert werden!"_qs);
    QVERIFY(document.isModified());

    const QString path = m_dir.filePath(u"neu.h42"_qs);
    QVERIFY(document.save(path).ok());
    QVERIFY(!document.isModified());
    // Saving under another path clears the flag but keeps the document's file name.
    QCOMPARE(document.currentFileName(), u"alt.h42"_qs); // saving keeps the name
    HeroDocument again;
    QVERIFY(again.load(path, HeroTestData::catalog()).ok());
    QCOMPARE(again.hero(), document.hero());

    // A file read in part stays so until the hero is saved there.
    QStringList broken = heroLines(m_full);
    broken[broken.indexOf(QString::number(m_full.ap))] = u"acht"_qs;
    QVERIFY(TextFile::writeLines(path, broken));
    QVERIFY(again.load(path, HeroTestData::catalog()).ok());
    QVERIFY(again.readInPart(path));
    QVERIFY(again.save(m_dir.filePath(u"anders.h42"_qs)).ok());
    QVERIFY(again.readInPart(path));
    QVERIFY(!again.readInPart(m_dir.filePath(u"anders.h42"_qs)));
    QVERIFY(again.save(path).ok());
    QVERIFY(!again.readInPart(path));
}

QTEST_GUILESS_MAIN(TstHeroDocument)
#include "tst_herodocument.moc"
