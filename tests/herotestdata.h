/*
 * Builds the shared fixtures of the hero tests as inline functions, so each test file that
 * includes the header gets the same definitions. catalog() yields nine talent groups: seven filled
 * ones whose talents carry a per-group number, then an empty group 7 and an empty group 8 of kind
 * 2. fullHero() copies a given catalog into a hero, varies each talent's numbers, replaces the
 * talents of groups 7 and 8 and sets the remaining fields. oneRegion() gives a name table with one
 * choice per field, and fieldAt() reads one value out of a JSON tree by a slash path.
 */
#pragma once

// A small talent catalog and a hero with every field set, shared by the hero tests.

#include "hero/hero.h"
#include "hero/herojson.h"
#include "names/names.h"

#include <QJsonArray>
#include <QStringList>

namespace HeroTestData {

// "talentGroups/1/talents/0/name": a field of the JSON form of a loaded object.
inline QJsonValue fieldAt(const QJsonObject& root, const QString& path)
{
    // Walks the path one part at a time: a part that parses as an integer indexes an array, any
    // other part is an object key, so the path above reads key, index 1, key, index 0, key. A
    // missing key, an index out of range or a part that meets the wrong JSON type yields an
    // undefined value, and each later step keeps it undefined; a key made only of digits is read
    // as an index.
    QJsonValue v = root;
    for (const QString& part : path.split(u'/')) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(part);
    }
    return v;
}

// Every talent gets its name, perLevel as its fourth member and zero in the others; kind stays 0
// unless given.
inline TTalentgruppe makeGroup(const QString& name, int perLevel, const QStringList& talents,
                               int kind = 0)
{
    TTalentgruppe g;
    g.groupName = name;
    g.kind = kind;
    for (const QString& name : talents)
        g.talents << TTalent{name, 0, 0, perLevel, 0};
    return g;
}

// Seven groups as a catalog file gives them, and the two fixed ones.
inline TTalente catalog()
{
    // The per-level number is 1 or 2 for the filled groups and 0 for the two empty ones, and only
    // group 8 has a kind other than 0.
    TTalente t;
    t[0] = makeGroup(QStringLiteral("Kampf"), 1,
                     {u"Raufen"_qs, u"Schild"_qs,   u"Finten"_qs,  u"Dunkelkampf"_qs,
                      u"Äxte"_qs,   u"Messer"_qs,   u"Stangen"_qs, u"Ringen"_qs,
                      u"Ketten"_qs, u"Peitsche"_qs, u"Säbel"_qs,   u"Schwerter"_qs,
                      u"Speere"_qs, u"Degen"_qs,    u"Keulen"_qs,  u"Zweihänder"_qs,
                      u"Lanze"_qs,  u"Schießen"_qs, u"Werfen"_qs,  u"Schleudern"_qs});
    t[1] = makeGroup(QStringLiteral("Körper"), 2,
                     {u"Klettern"_qs, u"Reiten"_qs, u"Schwimmen"_qs, u"Tanzen"_qs, u"Zechen"_qs,
                      u"Schleichen"_qs, u"Akrobatik"_qs});
    t[2] =
        makeGroup(QStringLiteral("Gesellschaft"), 2, {u"Betören"_qs, u"Feilschen"_qs, u"Lügen"_qs});
    t[3] = makeGroup(QStringLiteral("Natur"), 2,
                     {u"Fährtensuche"_qs, u"Fallen"_qs, u"Orientierung"_qs, u"Wetter"_qs,
                      u"Pflanzen"_qs, u"Tiere"_qs, u"Jagd"_qs, u"Fischen"_qs, u"Wildnis"_qs});
    t[4] = makeGroup(QStringLiteral("Wissen"), 1, {u"Rechnen"_qs, u"Sagen"_qs});
    t[5] = makeGroup(QStringLiteral("Handwerk"), 2, {u"Kochen"_qs, u"Schnitzen"_qs});
    t[6] = makeGroup(QStringLiteral("Gaben"), 1,
                     {u"Gefahrensinn"_qs, u"Zwergennase"_qs, u"Tierempathie"_qs});
    t[7] = makeGroup(QStringLiteral("Sondertalente/Berufe"), 0, {});
    t[8] = makeGroup(QStringLiteral("Schamanenrituale"), 0, {}, 2);
    return t;
}

// A hero with every field set to something other than its default; the talent names of
// groups 1 to 7 are the catalog's, so a round trip keeps them.
inline THeldentyp fullHero(const TTalente& cat)
{
    THeldentyp h;
    h.typeName = QStringLiteral("Grenzjägerin");
    h.attributes = {12, 11, 13, 10, 14, 12, 13};
    h.badQualities = {4, 3, 2, 5, 6, 1, 7};
    h.talentGroups = cat;
    // value = (g * 3 + k) % 15 - 2 lies in -2 to 12; group 1, talent 4 gets 7 % 15 - 2 = 5. With
    // catalog(), groups 7 and 8 are empty, so the loop sets nothing there.
    for (int g = 0; g < kTalentGroups; ++g) {
        QList<TTalent>& talents = h.talentGroups[std::size_t(g)].talents;
        for (int k = 0; k < talents.size(); ++k) {
            talents[k].value = (g * 3 + k) % 15 - 2;
            talents[k].increasesLeft = k % 3;
            talents[k].triesLeft = k % 4;
        }
    }
    // Groups 7 and 8 get fixed talents whatever cat holds there; group 8 keeps cat's name and
    // kind.
    h.talentGroups[7].groupName = QStringLiteral("Sondertalente/Berufe");
    h.talentGroups[7].talents = {{u"Seilerei (FF/GE/KK)"_qs, 4, 0, 1, 0}};
    h.talentGroups[8].talents = {{u"Geisterruf"_qs, 3, 0, 2, 0}, {u"Regentanz"_qs, -1, 0, 2, 0}};
    h.le = 34;
    h.ae = 12;
    h.ke = 5;
    h.spellIncreasesPerLevel = 10;
    h.talentIncreasesPerLevel = 25;
    h.talentToSpellShiftPerLevel = 5;
    h.beReduction = 1;
    h.gs = 11;
    h.mrBonus = -2;
    h.leGrowthDice = QStringLiteral("W6+1");
    h.aeGrowthDice = QStringLiteral("2W6");
    h.leAeSeparate = true;
    h.mageType = true;
    h.spells = {{u"Funkenflug"_qs, u"Gildenmagie"_qs, u"Feuer"_qs, 3, 1, 1, 3},
                {u"Nebelhand"_qs, u"Hexerei"_qs, u"Illusion"_qs, -5, 2, 0, 0}};
    h.specialAbilities = {u"Dämmersicht"_qs, u"Kräuterkunde"_qs};
    h.ritualIncreasesPerLevel = 3;
    h.hasRituals = true;

    // The name holds double quotes and several strings below hold non-ASCII letters, so a round
    // trip has to keep both unchanged.
    h.name = QStringLiteral("Ilvana \"Dornrose\" von Wiesengrund");
    h.nameRegion = QStringLiteral("Nordmarken");
    h.hairColour = QStringLiteral("dunkelblond");
    h.estate = QStringLiteral("mittelständisch");
    h.height = 181;
    h.weight = 71;
    h.birthDay = 17;
    h.birthMonth = 5;
    h.birthYear = -4;
    h.age = 34;
    h.acquiredAbilities = {u"Linkshand"_qs};
    h.male = false;
    h.ritualIncreasesLeft = 2;
    h.talentIncreasesLeft = 9;
    h.spellIncreasesLeft = 4;
    h.deity = QStringLiteral("Firun");
    h.eyeColour = QStringLiteral("graugrün");
    h.title = QStringLiteral("Pfadfinderin");
    h.birthplace = QStringLiteral("Eichhag");
    h.ap = 812;
    h.level = 4;
    h.pendingAttributeIncreases = 1;
    h.pendingBadQualityReductions = 2;
    h.pendingEnergyRolls = 3;
    h.pendingAstralConversions = 1;
    // Attack values cycle 8 to 12, parry values 7 to 10, and every third position is printed;
    // position 5 gets attack 8, parry 8 and no print flag.
    for (int k = 0; k < kCombatPositions; ++k) {
        h.attackValues[std::size_t(k)] = 8 + k % 5;
        h.parryValues[std::size_t(k)] = 7 + k % 4;
        h.printCombatTalent[std::size_t(k)] = k % 3 == 0;
    }
    h.weapons = {{u"Jagdspeer"_qs, u"W6+4"_qs, u"4/2"_qs, {}, 12, 4, 13, 80, 0},
                 {u"Kurzbogen"_qs, u"W6+3"_qs, {}, u"+1/0/-1/-3/-5"_qs, 17, 6, 0, 30, 50}};
    h.armours = {{u"Lederwams"_qs, 2, 1, 120}};
    h.printTemplate = QStringLiteral("Standard.rtf");
    h.shortListMinTalent = 6;
    h.shortListMinSpell = 4;
    h.notes = {u"Aberglauben: Katzen, Bäume"_qs, u"Schuldet dem Wirt zwei Dukaten"_qs};
    h.languages = {{u"Garethi"_qs, 4}, {u"Thorwalsch"_qs, 2}};
    // Items are built member by member, so every tgegenstand member other than name and weight
    // keeps its default.
    for (const auto& [name, weight] :
         {std::pair{u"Seil, 10 Schritt"_qs, 60}, std::pair{u"Zunderkästchen"_qs, 5},
          std::pair{u"Wasserschlauch"_qs, 40}}) {
        tgegenstand item;
        item.name = name;
        item.weight = weight;
        h.items << item;
    }
    return h;
}

// One name region, "Gareth": Alrik or Linje Weber.
inline NameTable oneRegion()
{
    // One list with a single first name per sex and a single family name, so any name picked from
    // this table is forced.
    NameTable names;
    tnamlist list;
    list.region = QStringLiteral("Gareth");
    list.maleFirstNames = {QStringLiteral("Alrik")};
    list.femaleFirstNames = {QStringLiteral("Linje")};
    list.familyNames = {QStringLiteral("Weber")};
    names.lists << list;
    return names;
}

} // namespace HeroTestData
