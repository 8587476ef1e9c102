// The shipped name files and person types: all load to their end and fit together.
#include "common/paths.h"
#include "common/textfile.h"
#include "names/names.h"
#include "retorte/persongen.h"
#include "retorte/retortedata.h"

#include <QDir>
#include <QSet>
#include <QTest>

namespace {

const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");

} // namespace

class TstShippedNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void nameFilesCoverEveryCustom();
    void personTypesReadToTheirEnd();
    void personsGetRealNames();
    void retorteStartsWithoutNotes();

private:
    NameTable m_names;
    QList<TPersonenGenerator> m_types;
};

void TstShippedNames::initTestCase()
{
    // The name files must load without any message, and every message is printed when one appears.
    const Outcome r = loadNameFiles(m_names, suitePath(kData, u"namen\\"_qs));
    QVERIFY2(r.messages().isEmpty(), qPrintable(r.messages().join(u'\n')));
    QVERIFY(m_names.lists.size() >= 12);
    // The person types are read after the names; their notes are checked only after the count.
    const QStringList notes = loadPersonTypes(m_types, kData).messages();
    QVERIFY(m_types.size() >= 8);
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(u'\n')));
}

void TstShippedNames::nameFilesCoverEveryCustom()
{
    QSet<NamingCustom> customs;
    for (const tnamlist& slot : m_names.lists) {
        customs << slot.kind;
        QVERIFY2(!slot.maleFirstNames.isEmpty() && !slot.femaleFirstNames.isEmpty(),
                 qPrintable(slot.region));
        // Each of the six name lists may be empty, but no entry in it may be blank or carry spaces
        // at either end.
        for (const QStringList* list :
             {&slot.maleFirstNames, &slot.femaleFirstNames, &slot.familyNames, &slot.nobleNames,
              &slot.maleByNames, &slot.femaleByNames}) {
            for (const QString& name : *list)
                QVERIFY2(!name.trimmed().isEmpty() && name == name.trimmed(),
                         qPrintable(QStringLiteral("%1: \"%2\"").arg(slot.region, name)));
        }
        // The customs that build the surname themselves need no family names.
        if (slot.kind == NamingCustom::Standard || slot.kind == NamingCustom::Almada)
            QVERIFY2(!slot.familyNames.isEmpty(), qPrintable(slot.region));
        // Almada lists also need noble names and both male and female by-names.
        if (slot.kind == NamingCustom::Almada) {
            QVERIFY(!slot.nobleNames.isEmpty());
            QVERIFY(!slot.maleByNames.isEmpty() && !slot.femaleByNames.isEmpty());
        }
    }
    QCOMPARE(customs.size(), 7);
    // The composite first names of Maraskan start with a name from these two regions.
    QVERIFY(findRegion(m_names, u"Gareth"_qs) >= 0);
    QVERIFY(findRegion(m_names, u"Novadis"_qs) >= 0);
}

void TstShippedNames::personTypesReadToTheirEnd()
{
    const QString folder = suitePath(kData, u"Daten\\"_qs);
    bool noApprentices = false;
    bool womenOnly = false;
    for (const TPersonenGenerator& t : m_types) {
        // Each type's .prs file is parsed again into a fresh generator, and the parse must report
        // neither an error nor a note.
        TPersonenGenerator again;
        const Outcome read =
            parsePersonType(again, t.typeName,
                            *TextFile::readLines(QDir(folder).filePath(t.typeName + u".prs"_qs)));
        QVERIFY2(read.ok() && !read.hasNotes(), qPrintable(read.messages().join(u'\n')));
        // Only the part before the first dot names the region: a name file "X.txt" is looked up as
        // "X".
        QVERIFY2(findRegion(m_names, t.nameFile.section(u'.', 0, 0)) >= 0, qPrintable(t.nameFile));
        QVERIFY(isDiceExpression(t.heightExpression));
        // The minimum age must be below the maximum and the adult age at most the grey age.
        QVERIFY(t.minAge < t.maxAge && t.adultAge <= t.greyAge);
        for (const WeightedList* list : {&t.hairList, &t.buildList, &t.featureList,
                                         &t.professionList, &t.characterList, &t.hairAdditionList})
            QVERIFY2(list->sum > 0, qPrintable(t.typeName));
        // professionWealth runs parallel to professionList.entries, so entry i has wealth i,
        // between 1 and 3.
        for (qsizetype i = 0; i < t.professionList.entries.size(); ++i) {
            // Across all types at least one profession must start with '*' and at least one with
            // '_'.
            noApprentices |= t.professionList.entries[i].text.startsWith(u'*');
            womenOnly |= t.professionList.entries[i].text.startsWith(u'_');
            QVERIFY(t.professionWealth[i] >= 1 && t.professionWealth[i] <= 3);
        }
    }
    QVERIFY(noApprentices && womenOnly);
}

void TstShippedNames::personsGetRealNames()
{
    // The fixed seed makes the 200 persons per type the same on every run.
    RandomSource rng(7);
    for (const TPersonenGenerator& t : m_types) {
        for (int i = 0; i < 200; ++i) {
            const TPerson p = generatePerson(t, m_names, rng, 0, AnyAge);
            // A generated name must not be "Alrik", must be trimmed and must not contain two
            // spaces in a row.
            QVERIFY2(p.name != u"Alrik" && p.name == p.name.trimmed() && !p.name.contains(u"  "),
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(t.typeName, p.name)));
            // Every line rendered for the person, with all three flags on, must be free of double
            // spaces too.
            for (const StyledLine& line : renderPerson(t, p, true, true, true))
                QVERIFY2(!line.text.contains(u"  "), qPrintable(line.text));
        }
    }
}

// Everything Retorte reads at start is there: books, towns, names, items and person types.
void TstShippedNames::retorteStartsWithoutNotes()
{
    RetorteData data;
    const QStringList notes = loadRetorteData(data, kData).messages();
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(u'\n')));
    // The book towns must hold more than 20 entries.
    QVERIFY(data.books.towns.size() > 20);
}

QTEST_GUILESS_MAIN(TstShippedNames)
#include "tst_shipped_names.moc"
