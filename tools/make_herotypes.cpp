// Writes the shipped hero types and the sample hero from the shipped catalogs.
// Built on demand (target make_herotypes); run: make_herotypes DATA_FOLDER
#include "common/paths.h"
#include "common/settings.h"
#include "hero/levelchange.h"
#include "hero/levelup.h"
#include "hero/superstition.h"
#include "hero/weaponchoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Shared error stream to standard error; the helpers and main all write their German failure
// messages here before returning false or a non-zero exit code.
QTextStream err(stderr);

// A talent's starting data for a type. setTalent finds the talent by group and name start, always
// sets value and overwrites the rate only when increasesPerLevel is 0 or more. For example, {1,
// "Raufen", 2} keeps the catalog rate, while {1, "Schießen", 5, 2} also sets the rate to 2.
struct TalentStart {
    int group;     // 1-based
    QString start; // the start of the talent's name in the catalog
    int value;
    int increasesPerLevel = -1; // -1: keep the catalog's rate
};

// A ritual that buildType appends to kRitualGroup with this rate; the value is set after the
// append.
struct Ritual {
    QString name;
    int value;
    int increasesPerLevel;
};

// A spell to copy from the catalog, looked up by exact name; value and rate replace the catalog's.
struct SpellStart {
    QString name;
    int value;
    int increasesPerLevel;
};

// All data for one hero type. typeRecipes fills it by position, so the field order here is the
// order of the values there; inserting or moving a field shifts every later value in all nine
// recipes.
struct TypeRecipe {
    QString name;
    // Seven values each, copied unchanged into the type's arrays of the same names.
    std::array<int, 7> attributes;
    std::array<int, 7> badQualities;
    int le, ae, ke;
    // In order they go to talentIncreasesPerLevel, spellIncreasesPerLevel,
    // talentToSpellShiftPerLevel, beReduction, gs and mrBonus.
    int talentIncreases, spellIncreases, shift, beReduction, gs, mrBonus;
    QString leDice, aeDice;
    // separate becomes leAeSeparate and mage becomes mageType.
    bool separate, mage;
    QList<TalentStart> talents;
    QList<Ritual> rituals;
    // Copied to ritualIncreasesPerLevel even when rituals is empty; hasRituals depends only on the
    // list.
    int ritualIncreases;
    QList<SpellStart> spells;
    QStringList abilities;
    bool allAtOnce;
    // buildType reads hair and estates by index from 0 to kDieTableSize - 1, so each list must
    // hold at least that many entries.
    QStringList hair;    // 20 entries
    QStringList estates; // 20 entries
    QString heightDice;
    int weightOffset;
};

// Builds a die table from rising upper bounds. Each text is appended until the list reaches its
// bound, so it fills the positions after the previous bound. For example, {{5, "schwarz"}, {9,
// "braun"}} gives five "schwarz" (indices 0–4), then four "braun" (5–8). A bound not above the one
// before adds nothing.
QStringList table(std::initializer_list<std::pair<int, const char*>> ranges)
{
    QStringList out;
    for (const auto& [upTo, text] : ranges) {
        while (out.size() < upTo)
            out << QString::fromUtf8(text);
    }
    return out;
}

// Returns false after reporting when no talent in the group matches the name start. buildType then
// stops building that type.
bool setTalent(TPrototyp& t, const TalentStart& s)
{
    TTalent* talent = t.findTalent(s.group, s.start);
    if (!talent) {
        err << "Talent fehlt im Katalog: " << s.start << Qt::endl;
        return false;
    }
    talent->value = s.value;
    if (s.increasesPerLevel >= 0)
        talent->increasesPerLevel = s.increasesPerLevel;
    return true;
}

// Fills t from a recipe, starting from the default hero type with the catalog's talents. It
// returns false at the first talent, ritual or spell that cannot be found or appended, leaving t
// partly filled; main then exits.
bool buildType(TPrototyp& t, const TypeRecipe& s, const Catalogs& c)
{
    // main reuses one TPrototyp for every recipe, so this reset keeps talents, rituals and spells
    // of the previous type from carrying over.
    resetToDefaultHeroType(t, c.talents);
    t.typeName = s.name;
    t.attributes = s.attributes;
    t.badQualities = s.badQualities;
    t.le = s.le;
    t.ae = s.ae;
    t.ke = s.ke;
    t.talentIncreasesPerLevel = s.talentIncreases;
    t.spellIncreasesPerLevel = s.spellIncreases;
    t.talentToSpellShiftPerLevel = s.shift;
    t.beReduction = s.beReduction;
    t.gs = s.gs;
    t.mrBonus = s.mrBonus;
    t.leGrowthDice = s.leDice;
    t.aeGrowthDice = s.aeDice;
    t.leAeSeparate = s.separate;
    t.mageType = s.mage;
    // The talents exist only through the reset above; setTalent changes them in place and adds
    // none.
    for (const TalentStart& talent : s.talents) {
        if (!setTalent(t, talent))
            return false;
    }
    for (const Ritual& r : s.rituals) {
        if (!appendTalent(t, kRitualGroup, r.name, r.increasesPerLevel))
            return false;
        // Sets the value on the group's last talent, taken to be the one just appended.
        t.group(kRitualGroup).talents.last().value = r.value;
    }
    // Schamanin is the only recipe with rituals, so only her type gets hasRituals true.
    t.hasRituals = !s.rituals.isEmpty();
    t.ritualIncreasesPerLevel = s.ritualIncreases;
    // Spells are matched by their full name with a linear search, unlike talents, which are
    // matched by name start. The catalog entry is copied, so the catalog keeps its own value and
    // rate.
    for (const SpellStart& sp : s.spells) {
        const auto it = std::find_if(c.spells.begin(), c.spells.end(),
                                     [&](const Tzauber& z) { return z.name == sp.name; });
        if (it == c.spells.end()) {
            err << "Zauber fehlt im Katalog: " << sp.name << Qt::endl;
            return false;
        }
        Tzauber spell = *it;
        spell.value = sp.value;
        spell.increasesPerLevel = sp.increasesPerLevel;
        if (!appendSpell(t, spell))
            return false;
    }
    t.specialAbilities = s.abilities;
    t.allSpecialAbilitiesAtOnce = s.allAtOnce;
    // Copies exactly kDieTableSize entries of each table; any extra entries in the recipe are
    // ignored.
    for (int k = 0; k < kDieTableSize; ++k) {
        t.hairColours[std::size_t(k)] = s.hair[k];
        t.estates[std::size_t(k)] = s.estates[k];
    }
    t.heightDice = s.heightDice;
    t.weightOffset = s.weightOffset;
    return true;
}

// Returns the nine type recipes in the order main builds and saves them. Each value follows
// TypeRecipe's field order.
QList<TypeRecipe> typeRecipes()
{
    // Counts per colour: 5 schwarz, 4 braun (positions 6–9), 3 dunkelblond, 4 blond, 3 rot and 1
    // albino, which makes 20.
    const QStringList commonHair = table({{5, "schwarz"},
                                          {9, "braun"},
                                          {12, "dunkelblond"},
                                          {16, "blond"},
                                          {19, "rot"},
                                          {20, "albino"}});
    // 1 unfrei, 5 arm, 9 mittelständisch, 3 reich and 2 adelig, which makes 20.
    const QStringList commonEstates =
        table({{1, "unfrei"}, {6, "arm"}, {15, "mittelständisch"}, {18, "reich"}, {20, "adelig"}});
    QList<TypeRecipe> recipes;
    // Read by position: le 30, ae 0, ke 0, 30 talent increases, no spell increases, no shift or BE
    // reduction, gs 10 and mrBonus 0. LE and AE both grow by W6. It has no rituals, spells or
    // special abilities.
    recipes << TypeRecipe{u"Abenteurer"_qs,
                          {0, 0, 0, 0, 0, 0, 0},
                          {0, 0, 0, 0, 0, 0, 0},
                          30,
                          0,
                          0,
                          30,
                          0,
                          0,
                          0,
                          10,
                          0,
                          u"W6"_qs,
                          u"W6"_qs,
                          false,
                          false,
                          {{1, u"Raufen"_qs, 2},
                           {1, u"Messerkampf"_qs, 2},
                           {2, u"Klettern"_qs, 1},
                           {4, u"Orientierung"_qs, 1}},
                          {},
                          0,
                          {},
                          {},
                          false,
                          commonHair,
                          commonEstates,
                          u"170+W20+W6"_qs,
                          110};
    // Four-value talent entries also set the rate. For example, Fährtensuchen starts at 5 with 3
    // increases per level, while Schießen starts at 5 with 2.
    recipes << TypeRecipe{
        u"Grenzjägerin"_qs,
        {11, 0, 12, 0, 0, 12, 0},
        {0, 0, -5, 0, 0, 0, 0},
        32,
        0,
        0,
        30,
        0,
        0,
        0,
        10,
        0,
        u"W6+1"_qs,
        u"W6"_qs,
        false,
        false,
        {{1, u"Schießen"_qs, 5, 2},
         {1, u"Speer und Stab"_qs, 3},
         {2, u"Schleichen"_qs, 4},
         {4, u"Fährtensuchen"_qs, 5, 3},
         {4, u"Wildnisleben"_qs, 5, 3},
         {4, u"Tierkunde"_qs, 3},
         {7, u"Sinnesschärfe"_qs, 3}},
        {},
        0,
        {},
        {u"Spurenlesen im Schnee"_qs, u"Leichter Schlaf"_qs},
        false,
        table({{4, "schwarz"},
               {10, "dunkelbraun"},
               {15, "hellbraun"},
               {19, "dunkelblond"},
               {20, "weißblond"}}),
        table({{3, "unfrei"}, {10, "arm"}, {18, "mittelständisch"}, {20, "reich"}}),
        u"164+W20+W6"_qs,
        105};
    // The only recipe with mage set and with spells: ae 30, 25 spell increases, shift 5 and
    // mrBonus 2. Some spells start below zero. Its estate table has no unfrei or arm entries.
    recipes << TypeRecipe{
        u"Hofmagier"_qs,
        {0, 1012, 12, 0, 0, 0, 0},
        {-1006, 0, 0, 0, 0, 0, 0},
        25,
        30,
        0,
        20,
        25,
        5,
        0,
        10,
        2,
        u"W6"_qs,
        u"W6"_qs,
        false,
        true,
        {{5, u"Magiekunde"_qs, 6, 3},
         {5, u"Schriftkunde"_qs, 4},
         {5, u"Alte Sprachen"_qs, 3},
         {3, u"Etikette"_qs, 3},
         {5, u"Rechnen"_qs, 2}},
        {},
        0,
        {{u"Flammenpfeil"_qs, 5, 2},
         {u"Bann der Funken"_qs, 3, 2},
         {u"Zauberkraft spüren"_qs, 4, 2},
         {u"Licht im Kristall"_qs, 2, 1},
         {u"Eisenhaut"_qs, 0, 1},
         {u"Geistesschärfe"_qs, -2, 1},
         {u"Ferngespräch"_qs, -5, 1},
         {u"Schloss öffnen"_qs, -5, 1},
         {u"Spiegelschild"_qs, -3, 1},
         {u"Wahrheit erspüren"_qs, -1, 1}},
        {u"Stabzauber: Bindung"_qs, u"Stabzauber: Flammenschwert"_qs, u"Gelehrtenhand"_qs},
        false,
        commonHair,
        table({{4, "mittelständisch"}, {14, "reich"}, {20, "adelig"}}),
        u"165+W20+W6"_qs,
        112};
    // ke 20, BE reduction 1, mrBonus 1, and allAtOnce set, so allSpecialAbilitiesAtOnce is true
    // for this type.
    recipes << TypeRecipe{u"Sturmgeweihter"_qs,
                          {13, 0, 0, 12, 0, 0, 12},
                          {0, 0, 0, -4, 0, -3, 0},
                          32,
                          0,
                          20,
                          30,
                          0,
                          0,
                          1,
                          10,
                          1,
                          u"W6+1"_qs,
                          u"W6"_qs,
                          false,
                          false,
                          {{1, u"Schwertkampf"_qs, 4, 2},
                           {1, u"Schildführung"_qs, 3},
                           {3, u"Bekehren"_qs, 4},
                           {5, u"Götter und Kulte"_qs, 5, 3},
                           {2, u"Selbstbeherrschung"_qs, 3}},
                          {},
                          0,
                          {},
                          {u"Segen des Sturms"_qs, u"Donnerruf"_qs, u"Weihe der Klinge"_qs},
                          true,
                          commonHair,
                          commonEstates,
                          u"168+W20+W6"_qs,
                          108};
    // gs 11. Its hair table starts with six braun entries.
    recipes << TypeRecipe{
        u"Waldläufer"_qs,
        {0, 0, 12, 0, 11, 0, 0},
        {0, 2, -1007, 0, 0, 0, 0},
        31,
        0,
        0,
        30,
        0,
        0,
        0,
        11,
        0,
        u"W6"_qs,
        u"W6"_qs,
        false,
        false,
        {{1, u"Schießen"_qs, 6, 2},
         {1, u"Axtkampf"_qs, 2},
         {2, u"Schleichen"_qs, 5},
         {2, u"Sich verstecken"_qs, 4},
         {4, u"Pflanzenkunde"_qs, 4},
         {4, u"Wildnisleben"_qs, 6, 3},
         {4, u"Feuer hüten"_qs, 3}},
        {},
        0,
        {},
        {u"Pfadfinder"_qs},
        false,
        table(
            {{6, "braun"}, {10, "dunkelbraun"}, {16, "dunkelblond"}, {19, "rot"}, {20, "albino"}}),
        commonEstates,
        u"166+W20+W6"_qs,
        108};
    // The only recipe with separate set. AE 12 grows by W3, with 25 talent increases and mrBonus
    // 3. Six rituals are added with 15 ritual increases per level.
    recipes << TypeRecipe{
        u"Schamanin"_qs,
        {0, 0, 13, 12, 0, 0, 0},
        {3, 0, 0, 0, 0, 0, 0},
        28,
        12,
        0,
        25,
        0,
        0,
        0,
        10,
        3,
        u"W6"_qs,
        u"W3"_qs,
        true,
        false,
        {{6, u"Heilkunde, Wunden"_qs, 4},
         {6, u"Heilkunde, Seele"_qs, 3},
         {4, u"Pflanzenkunde"_qs, 5},
         {7, u"Prophezeien"_qs, 3}},
        {{u"Ruf der Ahnen"_qs, 3, 2},
         {u"Regentrommel"_qs, 2, 2},
         {u"Geisterpfad"_qs, 1, 2},
         {u"Rauch der Heilung"_qs, 3, 2},
         {u"Tiergeist wecken"_qs, 0, 2},
         {u"Bannkreis aus Asche"_qs, -1, 1}},
        15,
        {},
        {u"Ahnenblick"_qs, u"Trommelzauber"_qs},
        false,
        table({{10, "schwarz"}, {14, "blauschwarz"}, {18, "dunkelbraun"}, {20, "weiß"}}),
        table({{2, "unfrei"}, {12, "arm"}, {19, "mittelständisch"}, {20, "reich"}}),
        u"160+W20+W6"_qs,
        105};
    // BE reduction 2, mrBonus -1, and LE growth W6+2. The first sample hero is built from this
    // type.
    recipes << TypeRecipe{
        u"Söldner"_qs,
        {1011, 0, 0, 0, 0, 11, 12},
        {-6, 0, 0, -1005, 0, 4, 1003},
        33,
        0,
        0,
        30,
        0,
        0,
        2,
        10,
        -1,
        u"W6+2"_qs,
        u"W6"_qs,
        false,
        false,
        {{1, u"Schwertkampf"_qs, 5, 2},
         {1, u"Zweihandkampf"_qs, 3, 2},
         {1, u"Stangenwaffen"_qs, 3},
         {1, u"Raufen"_qs, 3},
         {2, u"Zechen"_qs, 4},
         {5, u"Kriegskunst"_qs, 3}},
        {},
        0,
        {},
        {u"Schildwall"_qs, u"Schneller Zug"_qs},
        false,
        commonHair,
        table({{4, "unfrei"}, {12, "arm"}, {19, "mittelständisch"}, {20, "reich"}}),
        u"170+W20+W6"_qs,
        108};
    // 32 talent increases and gs 11. Akrobatik starts at 6 with a rate of 3.
    recipes << TypeRecipe{
        u"Gaukler"_qs,
        {0, 0, 0, 12, 12, 12, 0},
        {0, 0, 0, 0, 3, 0, 0},
        28,
        0,
        0,
        32,
        0,
        0,
        0,
        11,
        0,
        u"W6"_qs,
        u"W6"_qs,
        false,
        false,
        {{1, u"Werfen"_qs, 4, 2},
         {1, u"Messerkampf"_qs, 2},
         {2, u"Akrobatik"_qs, 6, 3},
         {2, u"Tanzen"_qs, 5},
         {3, u"Sich verkleiden"_qs, 4},
         {6, u"Musizieren"_qs, 5},
         {6, u"Taschendiebstahl"_qs, 2}},
        {},
        0,
        {},
        {u"Seiltanz"_qs, u"Feuerspucken"_qs, u"Jonglage"_qs},
        false,
        table({{3, "schwarz"},
               {7, "mittelbraun"},
               {11, "rotblond"},
               {16, "blond"},
               {19, "feuerrot"},
               {20, "albino"}}),
        table({{5, "unfrei"}, {15, "arm"}, {19, "mittelständisch"}, {20, "reich"}}),
        u"162+W20+W6"_qs,
        110};
    // Height dice without W6 and a weight offset of 80, the lowest here. gs 9, 28 talent
    // increases, and allAtOnce set.
    recipes << TypeRecipe{u"Bergschmied"_qs,
                          {0, 0, 0, 0, 12, 0, 1012},
                          {0, 4, 0, 0, 0, 2, 0},
                          34,
                          0,
                          0,
                          28,
                          0,
                          0,
                          1,
                          9,
                          2,
                          u"W6+2"_qs,
                          u"W6"_qs,
                          false,
                          false,
                          {{1, u"Keulenkampf"_qs, 4, 2},
                           {1, u"Axtkampf"_qs, 3},
                           {6, u"Schmieden"_qs, 7, 3},
                           {6, u"Steinbearbeitung"_qs, 4},
                           {5, u"Mechanik"_qs, 3},
                           {2, u"Lasten stemmen"_qs, 4}},
                          {},
                          0,
                          {},
                          {u"Glutfeste Hände"_qs},
                          true,
                          table({{6, "schwarz"}, {12, "dunkelbraun"}, {16, "rot"}, {20, "weiß"}}),
                          table({{2, "arm"}, {16, "mittelständisch"}, {20, "reich"}}),
                          u"140+W20"_qs,
                          80};
    return recipes;
}

// Data for one sample hero file. typeName must equal a TypeRecipe name exactly, or main reports it
// as missing and exits with 1.
struct HeroRecipe {
    QString typeName;
    QString fileName;
    QString name;
    QString nameRegion;
    QString title;
    QString deity;
    QString birthplace;
    bool male;
    std::array<int, 7> attributes;
    std::array<int, 7> badQualities;
    QList<Tsprache> languages;
    int level; // reached by level-ups from level 1
    int ap;
    QString armour;
    // Name as a UTF-8 C string and weight; writeSampleHero turns each pair into one item.
    QList<std::pair<const char*, int>> items;
    QString note;
    // Seeds the RandomSource from which every random step of writeSampleHero draws.
    std::uint32_t seed;
    // For the hero sheet: a throwing weapon beside the chosen ones, the combat talents the sheet
    // lists, and the first of the type's special abilities learnt.
    QString throwingWeapon = {};
    // 1-based positions into printCombatTalent.
    QList<int> sheetCombatTalents = {};
    bool learntFirstAbility = false;
};

// The sample heroes: a level-3 mercenary with everything a hero file holds, and two more that
// the group manager's import reads.
QList<HeroRecipe> heroRecipes()
{
    // Only the first hero sets throwingWeapon, sheetCombatTalents and learntFirstAbility; the
    // other two keep the member defaults. Its level 3 means two level-ups, and its positions {1,
    // 7, 12, 16, kThrowing} mark entries 0, 6, 11, 15 and kThrowing - 1.
    return {
        {u"Söldner"_qs,
         u"Beispielheld.h42"_qs,
         u"Rondrik Eisenfaust"_qs,
         u"Mittelreich"_qs,
         u"Hauptmann a.D."_qs,
         u"Rondra"_qs,
         u"Hirschfurten"_qs,
         true,
         {13, 10, 11, 10, 11, 13, 14},
         {5, 3, 2, 4, 4, 5, 6},
         {{u"Garethi"_qs, 4}, {u"Thorwalsch"_qs, 2}},
         3,
         350,
         u"Lederharnisch"_qs,
         {{"Rucksack", 40}, {"Wolldecke", 60}, {"Feldflasche", 30}, {"Wetzstein", 5}},
         u"Trägt eine Narbe über der linken Braue."_qs,
         42,
         u"Wurfbeil"_qs,
         {1, 7, 12, 16, Talents::kThrowing},
         true},
        {u"Waldläufer"_qs,
         u"Jorinde Moosgrund.h42"_qs,
         u"Jorinde Moosgrund"_qs,
         u"Mittelreich"_qs,
         QString(),
         u"Firun"_qs,
         u"Tannbruch"_qs,
         false,
         {11, 12, 14, 10, 13, 12, 11},
         {3, 2, 4, 2, 3, 1, 2},
         {{u"Garethi"_qs, 4}},
         2,
         160,
         u"Dicke Reisekleidung"_qs,
         {{"Jagdmesser", 10}, {"Zunderkästchen", 5}, {"Kräuterbeutel", 10}, {"Seil", 60}},
         u"Spricht mit ihrem Falken lieber als mit Menschen."_qs,
         7},
        {u"Gaukler"_qs,
         u"Fenjo Schellenklang.h42"_qs,
         u"Fenjo Schellenklang"_qs,
         u"Horasreich"_qs,
         QString(),
         u"Phex"_qs,
         u"Silberbrück"_qs,
         true,
         {12, 11, 13, 13, 13, 14, 10},
         {4, 1, 3, 2, 5, 3, 2},
         {{u"Garethi"_qs, 3}, {u"Tulamidya"_qs, 2}},
         2,
         130,
         QString(),
         {{"Jonglierbälle", 10}, {"Flöte", 10}, {"Bunter Mantel", 60}},
         u"Schuldet einem Wirt in Silberbrück drei Silbertaler."_qs,
         1313},
    };
}

// Creates a hero from the type and then overwrites its personal data with the recipe's. Next it
// grants level one's talent increases, levels up, adds notes, weapons, armour and items,
// recomputes the age and saves the file into folder under r.fileName. Returns whether saving
// succeeded.
bool writeSampleHero(const HeroRecipe& r, const TPrototyp& type, const Catalogs& c,
                     const QString& folder)
{
    auto hero = std::make_unique<THeldentyp>();
    SuiteSettings settings;
    // One generator feeds newHeroFromType, levelUp, superstitionNotes and chooseWeapons in this
    // order, so reordering these calls changes the file produced from the same seed.
    RandomSource rng(r.seed);
    newHeroFromType(*hero, type, settings, rng);
    hero->name = r.name;
    hero->nameRegion = r.nameRegion;
    hero->title = r.title;
    hero->deity = r.deity;
    hero->birthplace = r.birthplace;
    hero->male = r.male;
    // Set after newHeroFromType, so whatever it produced for these fields is replaced.
    hero->attributes = r.attributes;
    hero->badQualities = r.badQualities;
    hero->languages = r.languages;
    // The first level's increases, then the further levels as the instant hero does.
    openTalentIncreases(*hero);
    // Level one's pool is one level's worth of talent increases.
    hero->talentIncreasesLeft = hero->talentIncreasesPerLevel;
    // The recipe's level counts from 1: level 3 gives 2 level-ups and level 2 gives one. level is
    // then set explicitly.
    levelUp(*hero, r.level - 1, rng);
    hero->level = r.level;
    hero->ap = r.ap;
    superstitionNotes(*hero, rng);
    // Appended after superstitionNotes, so the recipe's note comes last.
    hero->notes << r.note;
    chooseWeapons(*hero, c.weapons, rng);
    if (!r.throwingWeapon.isEmpty())
        appendWeapon(*hero, findWeapon(c.weapons, Talents::kThrowing - 1, r.throwingWeapon));
    for (int position : r.sheetCombatTalents)
        hero->printCombatTalent[std::size_t(position - 1)] = true;
    if (r.learntFirstAbility && !hero->specialAbilities.isEmpty())
        hero->acquiredAbilities << hero->specialAbilities.takeFirst();
    if (!r.armour.isEmpty())
        hero->armours = {findArmour(c.armours, r.armour)};
    for (const auto& [name, weight] : r.items) {
        tgegenstand item;
        item.name = QString::fromUtf8(name);
        item.weight = weight;
        hero->items << item;
    }
    // Done last, from the date in the default settings.
    recomputeAge(*hero, settings.date);
    return saveHero(*hero, QDir(folder).filePath(r.fileName)).ok();
}

} // namespace

// Expects exactly one argument, the data folder. It exits with 2 on wrong usage and with 1 on
// failed catalog loading, type building or saving, or when a hero recipe names no built type.
// Otherwise it returns 0.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "Aufruf: make_herotypes DATENORDNER" << Qt::endl;
        return 2;
    }
    tpfade pfade;
    // Only the base is set here; the type and hero subfolders come from the path defaults through
    // suitePath.
    pfade.basis = normalizedFolder(args[1]);
    Catalogs catalogs;
    const Outcome loaded = loadCatalogs(catalogs, pfade);
    if (!loaded.ok()) {
        err << loaded.error().message() << Qt::endl;
        return 1;
    }
    const QString typeFolder = suitePath(pfade.basis, pfade.heldentypen);
    // One object for all types; buildType resets it, and each type is saved and used for its
    // heroes before the next one is built.
    auto type = std::make_unique<TPrototyp>();
    // A working copy: heroes are removed once written, so those left at the end matched no type.
    QList<HeroRecipe> heroes = heroRecipes();
    const QString heroFolder = suitePath(pfade.basis, pfade.helden);
    for (const TypeRecipe& recipe : typeRecipes()) {
        if (!buildType(*type, recipe, catalogs))
            return 1;
        // For example, "Söldner" is saved as fileSafeName("Söldner") followed by ".p42" in the
        // type folder.
        const QString file = QDir(typeFolder).filePath(fileSafeName(recipe.name) + u".p42"_qs);
        if (!saveHeroType(*type, file)) {
            err << file << " konnte NICHT gespeichert werden!" << Qt::endl;
            return 1;
        }
        // Walks backwards so that removeAt(i) shifts only entries already visited. Heroes are
        // written while *type still holds their type.
        for (qsizetype i = heroes.size() - 1; i >= 0; --i) {
            if (heroes[i].typeName != recipe.name)
                continue;
            if (!writeSampleHero(heroes[i], *type, catalogs, heroFolder))
                return 1;
            heroes.removeAt(i);
        }
    }
    // Every leftover hero is reported before the exit code turns to 1.
    for (const HeroRecipe& hero : heroes)
        err << "Heldentyp fehlt: " << hero.typeName << Qt::endl;
    return heroes.isEmpty() ? 0 : 1;
}
