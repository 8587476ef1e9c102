// Professions, regional modifications and academies: their files, descriptions, the first
// level's reduction and finishing a hero with them.
#include "herotestdata.h"

#include "hero/academies.h"
#include "hero/localvalues.h"

#include <QTest>

#include <memory>

namespace {

// Built from the build's VELK_SOURCE_DIR by string-literal concatenation, so the fixtures are read
// from the source tree.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/localvalues/");

// Chooses which of the three parsers parsed() runs.
enum Kind { Regional, Warrior, Mage };

// Renders each modifier as group.position:modifier, space-separated; an empty list gives an empty
// string, as the rows whose parse stops early expect.
QString triplesText(const QList<TalentModifier>& modifiers)
{
    QStringList parts;
    for (const TalentModifier& m : modifiers)
        parts << QStringLiteral("%1.%2:%3").arg(m.group).arg(m.position).arg(m.modifier);
    return parts.join(u' ');
}

// One line per parsed file: "name | A or special field | triples | house spells".
QString parsed(Kind kind, const QStringList& lines, QStringList& notes)
{
    // The file name only shows up in the parser's messages, quoted as "f".
    const QString file = u"f"_qs;
    if (kind == Regional) {
        RegionalModification r;
        notes << parseRegionalModification(r, file, lines).messages();
        // Regional modifications have no special field, hence the empty middle column.
        return r.name + u" | | "_qs + triplesText(r.modifiers);
    }
    if (kind == Warrior) {
        WarriorAcademy w;
        notes << parseWarriorAcademy(w, file, lines).messages();
        return w.name + u" | "_qs + QString::number(w.number) + u" | "_qs +
               triplesText(w.modifiers);
    }
    // Mage academies add their house spells as name/domain/origin=value.
    MageAcademy m;
    notes << parseMageAcademy(m, file, lines).messages();
    QStringList spells;
    for (const HouseSpell& s : m.houseSpells)
        spells << s.name + u'/' + s.domain + u'/' + s.origin + u'=' + QString::number(s.value);
    return m.name + u" | "_qs + m.specialField + u" | "_qs + triplesText(m.modifiers) + u" | "_qs +
           spells.join(u' ');
}

// A hero with a combat talent, a body talent and a special talent, each with increases per
// level, and one spell.
std::unique_ptr<THeldentyp> smallHero()
{
    // Modifier groups are counted from 0: modifier group 0 reaches group(1) with Raufen, group 1
    // reaches Klettern and Schwimmen, group 7 reaches Seilerei. Schwimmen's 0 increases per level
    // is what the finishing test checks for no increases or tries.
    auto h = std::make_unique<THeldentyp>();
    h->attributes = {12, 12, 12, 12, 12, 12, 12};
    h->group(1).talents = {{u"Raufen (MU/GE/KK)"_qs, 4, 0, 1, 0}};
    h->group(2).talents = {{u"Klettern (MU/GE/KK)"_qs, 2, 0, 2, 0},
                           {u"Schwimmen (GE/KK/KK)"_qs, 1, 0, 0, 0}};
    h->group(8).talents = {{u"Seilerei"_qs, 3, 0, 0, 0}};
    h->spells = {{u"Blick"_qs, u"elfisch"_qs, u"Hellsicht"_qs, -5, 1, 0, 0}};
    h->talentIncreasesPerLevel = 30;
    h->spellIncreasesPerLevel = 10;
    h->ritualIncreasesPerLevel = 2;
    return h;
}

// Builds one expected line with its colour so whole StyledText values can be compared.
StyledLine coloured(const QString& text, quint32 colour)
{
    StyledLine line{text};
    line.colour = colour;
    return line;
}

} // namespace

class TstLocalValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseFiles_data();
    void parseFiles();
    void filesFromFolders();
    void descriptions();
    void reduction_data();
    void reduction();
    void exampleName();
    void finishMage();
    void finishWarriorWithoutSuperstitions();
    void finishAtCapacity();
};

// Regional file: name, one line skipped whatever it holds, then triples of group, position and
// modifier; blank lines between numbers are skipped and leading spaces accepted, so the first row
// yields 0.0:2 and 3.1:-1.
void TstLocalValues::parseFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("note"); // the one note expected, empty for none
    QTest::newRow("regional, blank lines between")
        << int(Regional) << QStringList{u"Küste"_qs, u"egal"_qs, u"0"_qs, u""_qs,   u"0"_qs,
                                        u" 2"_qs,    u"3"_qs,    u"1"_qs, u"-1"_qs, u""_qs}
        << u"Küste | | 0.0:2 3.1:-1"_qs << QString();
    // Triples 9.0, 0.21 and -1.0 lie outside the valid groups and positions and are dropped with a
    // single count; 8.20:5 is still inside.
    QTest::newRow("regional, places outside reported once")
        << int(Regional)
        << QStringList{u"R"_qs, u""_qs,   u"9"_qs, u"0"_qs, u"1"_qs, u"0"_qs,  u"21"_qs,
                       u"1"_qs, u"-1"_qs, u"0"_qs, u"1"_qs, u"8"_qs, u"20"_qs, u"5"_qs}
        << u"R | | 8.20:5"_qs << u"\"f\": 3 Angabe(n) nennen keinen Talentplatz"_qs;
    // A non-number stops parsing; triples read before it are kept and the note names the 1-based
    // line, here 7.
    QTest::newRow("regional, malformed number stops")
        << int(Regional)
        << QStringList{u"R"_qs, u""_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"0"_qs, u"zwei"_qs, u"3"_qs}
        << u"R | | 1.1:1"_qs << u"\"f\", Zeile 7: keine ganze Zahl"_qs;
    // A trailing group without position and modifier is dropped with an incomplete note.
    QTest::newRow("regional, incomplete last triple")
        << int(Regional) << QStringList{u"R"_qs, u""_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"0"_qs}
        << u"R | | 1.1:1"_qs << u"unvollständig"_qs;
    // Warrior academy: name, its number, then triples.
    QTest::newRow("warrior academy")
        << int(Warrior) << QStringList{u"Schule"_qs, u"-10"_qs, u"0"_qs, u"11"_qs, u"3"_qs}
        << u"Schule | -10 | 0.11:3"_qs << QString();
    QTest::newRow("warrior academy, malformed number")
        << int(Warrior) << QStringList{u"Schule"_qs, u"zehn"_qs, u"0"_qs, u"11"_qs, u"3"_qs}
        << u"Schule | 0 | "_qs << u"Zeile 2: keine ganze Zahl"_qs;
    // Mage academy: name, special field, the count of triples, the triples, then house spells of
    // four lines each: name, domain, origin, value.
    QTest::newRow("mage academy")
        << int(Mage) << QStringList{u"Turm"_qs,    u"Hellsicht"_qs, u"1"_qs,
                                    u"4"_qs,       u"7"_qs,         u"2"_qs,
                                    u"Blick"_qs,   u"Hellsicht"_qs, u"gildenmagisch"_qs,
                                    u"4"_qs,       u"Nebel"_qs,     u"Illusion"_qs,
                                    u"elfisch"_qs, u"-2"_qs}
        << u"Turm | Hellsicht | 4.7:2 | Blick/Hellsicht/gildenmagisch=4 Nebel/Illusion/elfisch=-2"_qs
        << QString();
    // A house spell cut short is dropped while the complete one before it stays.
    QTest::newRow("mage academy, house spell without value")
        << int(Mage) << QStringList{u"Turm"_qs,  u"Hellsicht"_qs, u"0"_qs,
                                    u"Blick"_qs, u"Hellsicht"_qs, u"gildenmagisch"_qs,
                                    u"4"_qs,     u"Nebel"_qs,     u"Illusion"_qs}
        << u"Turm | Hellsicht |  | Blick/Hellsicht/gildenmagisch=4"_qs << u"unvollständig"_qs;
    // Fewer triples than the count announces keeps those read and notes the file as incomplete.
    QTest::newRow("mage academy, fewer triples than counted")
        << int(Mage) << QStringList{u"Turm"_qs, u"X"_qs, u"2"_qs, u"4"_qs, u"7"_qs, u"2"_qs}
        << u"Turm | X | 4.7:2 | "_qs << u"unvollständig"_qs;
}

void TstLocalValues::parseFiles()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    QFETCH(QString, result);
    QFETCH(QString, note);
    QStringList notes;
    QCOMPARE(parsed(Kind(kind), lines, notes), result);
    // At most one note per row; only a fragment of its text is pinned, and the whole note is
    // printed on failure.
    QCOMPARE(notes.size(), note.isEmpty() ? 0 : 1);
    if (!note.isEmpty())
        QVERIFY2(notes[0].contains(note), qPrintable(notes[0]));
}

void TstLocalValues::filesFromFolders()
{
    tpfade pfade;
    pfade.basis = kFixtures + u"sorted/"_qs;
    // Professions come back in file order, not sorted: Schmied before Bäcker.
    QCOMPARE(loadProfessions(pfade), (QStringList{u"Schmied"_qs, u"Bäcker"_qs}));
    ChoiceFiles<RegionalModification> regional;
    QCOMPARE(loadRegionalModifications(regional, pfade).messages(), QStringList());
    // The nameless file offers nothing; two files name "Küste", the first in sorted order wins.
    QCOMPARE(regional.sortedNames(), (QStringList{u"Auen"_qs, u"Küste"_qs, u"Küste"_qs}));
    QVERIFY(regional.find(u"Küste"_qs));
    QCOMPARE(regional.find(u"Küste"_qs)->modifiers, (QList<TalentModifier>{{0, 0, 1}}));
    // Lookup is case-sensitive.
    QVERIFY(!regional.find(u"küste"_qs));
    ChoiceFiles<WarriorAcademy> warrior;
    QVERIFY(loadWarriorAcademies(warrior, pfade).ok());
    QCOMPARE(warrior.entries[0].number, -10);
    ChoiceFiles<MageAcademy> mage;
    QVERIFY(loadMageAcademies(mage, pfade).ok());
    QCOMPARE(mage.entries[0].houseSpells[0].name, u"Blick"_qs);

    // A missing folder gives no professions and still succeeds for academies, but clears the
    // entries loaded from the first folder.
    pfade.basis = kFixtures + u"nicht-da/"_qs;
    QCOMPARE(loadProfessions(pfade), QStringList());
    QVERIFY(loadMageAcademies(mage, pfade).ok());
    QVERIFY(mage.entries.isEmpty());
}

// Lines come out in group and position order, not the order given. A name is cut before its
// parenthesis, leaving the space before the colon; a zero shows as +0 in the raise colour and a
// negative modifier takes the lower colour.
void TstLocalValues::descriptions()
{
    const auto h = smallHero();
    // Raufen carries its checks in parentheses, Seilerei does not; 1.5 names no talent.
    const QList<TalentModifier> mods{{7, 0, -1}, {0, 0, 2}, {1, 1, 0}, {1, 5, 3}};
    const StyledText region = describeRegionalModification(*h, {u"R"_qs, mods});
    QCOMPARE(region, (StyledText{coloured(u"Raufen : +2"_qs, kRaiseColour),
                                 coloured(u"Schwimmen : +0"_qs, kRaiseColour),
                                 coloured(u"Seilerei: -1"_qs, kLowerColour)}));
    // The warrior form writes a negative modifier straight after the name with no colon, and the
    // academy's number does not appear.
    const StyledText warrior = describeWarriorAcademy(*h, {u"W"_qs, -3, mods});
    QCOMPARE(warrior, (StyledText{coloured(u"Raufen : +2"_qs, kRaiseColour),
                                  coloured(u"Schwimmen : +0"_qs, kRaiseColour),
                                  coloured(u"Seilerei-1"_qs, kLowerColour)}));
    MageAcademy mage{u"M"_qs, u"Hellsicht"_qs, {{7, 0, -1}}, {}};
    mage.houseSpells = {{u"Blick"_qs, u"Hellsicht"_qs, u"elfisch"_qs, 4, u"4"_qs}};
    // The mage form opens with the special field, lists modifiers in the warrior style, then a
    // blank line, a heading and each house spell followed by (4).
    const StyledText text = describeMageAcademy(*h, mage);
    QStringList lines;
    for (const StyledLine& line : text)
        lines << line.text;
    QCOMPARE(lines, (QStringList{u"Spezialgebiet: Hellsicht"_qs, u"Seilerei-1"_qs, QString(),
                                 u"Haussprüche:"_qs, u"Blick (4)"_qs}));
}

// The reduction is the profession's skill value, or 0 without a profession, minus a warrior
// academy's number: 5 - (-10) = 15, 0 - (-10) = 10, 3 - 5 = -2; a mage academy does not enter.
void TstLocalValues::reduction_data()
{
    QTest::addColumn<bool>("profession");
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("academy"); // the warrior academy's number; 99: a mage academy
    QTest::addColumn<int>("reduction");
    QTest::newRow("profession 5, academy -10") << true << 5 << -10 << 15;
    QTest::newRow("no profession, academy -10") << false << 5 << -10 << 10;
    QTest::newRow("profession 4, no academy") << true << 4 << 0 << 4;
    QTest::newRow("profession 3, academy 5") << true << 3 << 5 << -2;
    QTest::newRow("mage academy changes nothing") << true << 3 << 99 << 3;
}

void TstLocalValues::reduction()
{
    QFETCH(bool, profession);
    QFETCH(int, skill);
    QFETCH(int, academy);
    QFETCH(int, reduction);
    LocalChoices choices;
    choices.profession = profession ? u"Schmied"_qs : QString();
    choices.skillValue = skill;
    if (academy == 99)
        choices.mageAcademy = MageAcademy{u"M"_qs, {}, {}, {}};
    else if (academy != 0)
        choices.warriorAcademy = WarriorAcademy{u"W"_qs, academy, {}};
    QCOMPARE(firstLevelReduction(choices), reduction);
    auto h = smallHero();
    RandomSource rng(1);
    finishHero(*h, choices, rng);
    // Finishing takes the reduction from the 30 talent increases of the first level, so a negative
    // one adds: 30 - (-2) = 32.
    QCOMPARE(h->talentIncreasesLeft, 30 - reduction);
}

// rollExampleName both returns the name and stores it in the hero; the fixed seed makes the names
// repeatable, and the second draw continues the same sequence.
void TstLocalValues::exampleName()
{
    const NameTable names = HeroTestData::oneRegion();
    THeldentyp h;
    h.male = false;
    RandomSource rng(2);
    QCOMPARE(rollExampleName(h, names, u"Gareth"_qs, rng), u"Linje Weber"_qs);
    h.male = true;
    rollExampleName(h, names, u"Gareth"_qs, rng);
    QCOMPARE(h.name, u"Alrik Weber"_qs);
}

void TstLocalValues::finishMage()
{
    auto h = smallHero();
    h->mageType = true;
    h->badQualities[AG] = 1;
    LocalChoices choices;
    // A mage with no academy chosen needs the academy question; choosing one ends it.
    QVERIFY(needsAcademyQuestion(*h, choices));
    choices.profession = u"Schreiber"_qs;
    choices.skillValue = 4;
    choices.regional = RegionalModification{u"R"_qs, {{1, 0, 3}, {1, 4, 5}}};
    choices.mageAcademy = MageAcademy{u"Turm"_qs, u"Hellsicht"_qs, {{0, 0, -2}}, {}};
    choices.mageAcademy->houseSpells = {{u"Blick"_qs, u"Illusion"_qs, u"gildenmagisch"_qs, 6, {}},
                                        {u"Nebel"_qs, u"Illusion"_qs, u"elfisch"_qs, -1, {}}};
    choices.birthRegion = u"Gareth"_qs;
    choices.motherTongue = u"Garethi"_qs;
    QVERIFY(!needsAcademyQuestion(*h, choices));
    ScriptedRandom rng({8}); // superstition roll 9, then a six-sided 1: "Thorwaler"
    // An empty list means nothing chosen was left out.
    QCOMPARE(finishHero(*h, choices, rng), QStringList());

    // The hero's notes are replaced in this order: superstition, academy, special field.
    QCOMPARE(h->notes,
             (QStringList{u"Aberglauben: Thorwaler"_qs, u"Besuchte Magierakademie: Turm"_qs,
                          u"Spezialgebiet: Hellsicht"_qs}));
    // The mother tongue enters as the only language, at value 0.
    QCOMPARE(h->languages, (QList<Tsprache>{{u"Garethi"_qs, 0}}));
    QCOMPARE(h->nameRegion, u"Gareth"_qs);
    // The profession is appended to group 8 with the skill value.
    QCOMPARE(h->group(8).talents.last(), (TTalent{u"Schreiber"_qs, 4, 0, 0, 0}));
    QCOMPARE(h->talentValue({2, 1}), 5); // regional +3
    QCOMPARE(h->talentValue({1, 1}), 2); // academy -2
    // The known spell keeps domain and origin; the new one follows the type's spells.
    QCOMPARE(h->spells,
             (QList<Tzauber>{{u"Blick"_qs, u"elfisch"_qs, u"Hellsicht"_qs, 6, 3, 3, 3},
                             {u"Nebel"_qs, u"elfisch"_qs, u"Illusion"_qs, -1, 3, 3, 3}}));
    // 30 - 4: under a mage academy only the profession's skill reduces the pool; spell and ritual
    // pools get one level's 10 and 2, and the mage owes one astral conversion.
    QCOMPARE(h->talentIncreasesLeft, 26);
    QCOMPARE(h->spellIncreasesLeft, 10);
    QCOMPARE(h->ritualIncreasesLeft, 2);
    QCOMPARE(h->pendingAstralConversions, 1);
    // First level's increases; none and no tries where a talent has none per level.
    QCOMPARE(*h->talentAt({2, 1}), (TTalent{u"Klettern (MU/GE/KK)"_qs, 5, 2, 2, 3}));
    QCOMPARE(*h->talentAt({2, 2}), (TTalent{u"Schwimmen (GE/KK/KK)"_qs, 1, 0, 0, 0}));
    // Combat values from scratch: value 2 on bases 7 and 7.
    QCOMPARE(h->attackValues[0], 8);
    QCOMPARE(h->parryValues[0], 8);
}

void TstLocalValues::finishWarriorWithoutSuperstitions()
{
    auto h = smallHero();
    // This old note must be gone afterwards, leaving only the academy line.
    h->notes = {u"alte Notiz"_qs};
    LocalChoices choices;
    choices.warriorAcademy = WarriorAcademy{u"Schwertschule"_qs, -10, {{0, 0, 2}}};
    RandomSource rng(5);
    finishHero(*h, choices, rng);
    QCOMPARE(h->notes, QStringList{u"Besuchte Kriegerakademie: Schwertschule"_qs});
    // Academy +2 on Raufen gives 4 + 2 = 6; with no profession the pool is 30 - 10 = 20, and no
    // astral conversion is owed.
    QCOMPARE(h->talentValue({1, 1}), 6);
    QCOMPARE(h->talentIncreasesLeft, 20);
    QCOMPARE(h->pendingAstralConversions, 0);
}

void TstLocalValues::finishAtCapacity()
{
    auto h = smallHero();
    // The loops stop once the append call reports no room, leaving group 8 and the spell list
    // full.
    while (appendTalent(*h, 8, u"Beruf"_qs, 0)) {
    }
    while (appendSpell(*h, Tzauber{u"Z"_qs, {}, {}, 0, 1, 0, 0})) {
    }
    LocalChoices choices;
    choices.profession = u"Schmied"_qs;
    choices.mageAcademy = MageAcademy{u"Turm"_qs, u"X"_qs, {}, {}};
    choices.mageAcademy->houseSpells = {{u"Blick"_qs, u"H"_qs, u"g"_qs, 9, {}},
                                        {u"Neu"_qs, u"H"_qs, u"g"_qs, 1, {}},
                                        {u"Noch"_qs, u"H"_qs, u"g"_qs, 1, {}}};
    RandomSource rng(5);
    // Two notes: the profession that has no room, and a count of two house spells not entered; the
    // known spell Blick still takes the academy's value.
    const QStringList notes = finishHero(*h, choices, rng);
    QCOMPARE(notes.size(), 2);
    QVERIFY2(notes[0].contains(u"\"Schmied\" wird nicht eingetragen"_qs), qPrintable(notes[0]));
    QVERIFY2(notes[1].contains(u"2 Hausspruch"_qs), qPrintable(notes[1]));
    QCOMPARE(h->group(8).count(), kTalentsPerGroup);
    QVERIFY(!h->findTalent(8, u"Schmied"));
    QCOMPARE(h->spells.size(), kHeroSpellCapacity);
    QCOMPARE(h->spells[0].value, 9); // a known spell still takes the academy's value
}

// QTEST_GUILESS_MAIN builds main on a non-GUI application; the .moc include serves the Q_OBJECT
// class declared in this .cpp.
QTEST_GUILESS_MAIN(TstLocalValues)
#include "tst_localvalues.moc"
