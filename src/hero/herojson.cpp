/*
 * Turns a hero type or a hero into a JSON object keyed by field name. basisToJson writes the
 * fields both share, taking either one as a TBasis. heroTypeToJson and heroToJson start from that
 * object and add their own keys. Each list is written as an array, and beside the talents, spells,
 * weapons, armours, languages and items a count key is written as well. Nothing here reads JSON or
 * checks values: every number goes out as stored.
 */
#include "hero/herojson.h"

#include <QJsonArray>

namespace {

// Works for any container whose elements convert to int, such as the attribute and bad quality
// arrays. An empty container gives an empty array, still written under its key.
template <typename Container> QJsonArray intArray(const Container& values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

// Every field of a spell under its own key; basisToJson builds its spell array from these objects,
// one per spell, in list order.
QJsonObject spellToJson(const Tzauber& s)
{
    return {{QStringLiteral("name"), s.name},
            {QStringLiteral("origin"), s.origin},
            {QStringLiteral("domain"), s.domain},
            {QStringLiteral("value"), s.value},
            {QStringLiteral("increasesPerLevel"), s.increasesPerLevel},
            {QStringLiteral("increasesLeft"), s.increasesLeft},
            {QStringLiteral("triesLeft"), s.triesLeft}};
}

// The fields TPrototyp and THeldentyp share. Both reach this function as a TBasis, so a field of
// that base appears in either object only if it has a key here.
QJsonObject basisToJson(const TBasis& b)
{
    QJsonArray groups;
    for (const TTalentgruppe& g : b.talentGroups) {
        QJsonArray talents;
        for (const TTalent& t : g.talents) {
            talents.append(QJsonObject{{QStringLiteral("name"), t.name},
                                       {QStringLiteral("value"), t.value},
                                       {QStringLiteral("increasesPerLevel"), t.increasesPerLevel},
                                       {QStringLiteral("increasesLeft"), t.increasesLeft},
                                       {QStringLiteral("triesLeft"), t.triesLeft}});
        }
        // The group's count is taken from g.count(), not from the talents array just built, and is
        // written beside it under "count".
        groups.append(QJsonObject{{QStringLiteral("groupName"), g.groupName},
                                  {QStringLiteral("kind"), g.kind},
                                  {QStringLiteral("count"), g.count()},
                                  {QStringLiteral("talents"), talents}});
    }
    QJsonArray spells;
    for (const Tzauber& s : b.spells)
        spells.append(spellToJson(s));
    // spellCount is the size of the spell list at the moment of writing, so it agrees with the
    // number of entries in the spells array written beside it.
    return {{QStringLiteral("typeName"), b.typeName},
            {QStringLiteral("attributes"), intArray(b.attributes)},
            {QStringLiteral("badQualities"), intArray(b.badQualities)},
            {QStringLiteral("talentGroups"), groups},
            {QStringLiteral("le"), b.le},
            {QStringLiteral("ae"), b.ae},
            {QStringLiteral("ke"), b.ke},
            {QStringLiteral("spellIncreasesPerLevel"), b.spellIncreasesPerLevel},
            {QStringLiteral("talentIncreasesPerLevel"), b.talentIncreasesPerLevel},
            {QStringLiteral("talentToSpellShiftPerLevel"), b.talentToSpellShiftPerLevel},
            {QStringLiteral("beReduction"), b.beReduction},
            {QStringLiteral("gs"), b.gs},
            {QStringLiteral("mrBonus"), b.mrBonus},
            {QStringLiteral("leGrowthDice"), b.leGrowthDice},
            {QStringLiteral("aeGrowthDice"), b.aeGrowthDice},
            {QStringLiteral("leAeSeparate"), b.leAeSeparate},
            {QStringLiteral("mageType"), b.mageType},
            {QStringLiteral("spellCount"), int(b.spells.size())},
            {QStringLiteral("spells"), spells},
            {QStringLiteral("specialAbilities"), QJsonArray::fromStringList(b.specialAbilities)},
            {QStringLiteral("ritualIncreasesPerLevel"), b.ritualIncreasesPerLevel},
            {QStringLiteral("hasRituals"), b.hasRituals}};
}

// Takes any container of QString through an abbreviated template parameter; used for the hero
// type's hair colours and estates.
QJsonArray stringArray(const auto& values)
{
    QJsonArray array;
    for (const QString& v : values)
        array.append(v);
    return array;
}

} // namespace

// Builds on basisToJson's object. The keys inserted after it are ones basisToJson does not write,
// so none of the shared fields is replaced.
QJsonObject heroTypeToJson(const TPrototyp& t)
{
    QJsonObject o = basisToJson(t);
    o.insert(QStringLiteral("hairColours"), stringArray(t.hairColours));
    o.insert(QStringLiteral("estates"), stringArray(t.estates));
    o.insert(QStringLiteral("heightDice"), t.heightDice);
    o.insert(QStringLiteral("weightOffset"), t.weightOffset);
    o.insert(QStringLiteral("allSpecialAbilitiesAtOnce"), t.allSpecialAbilitiesAtOnce);
    return o;
}

// The shared fields plus what a hero adds: personal data, combat values, equipment, languages and
// items. The nested arrays are built first so the table below can hold them as finished values.
QJsonObject heroToJson(const THeldentyp& h)
{
    QJsonObject o = basisToJson(h);
    QJsonArray weapons;
    for (const Twaffe& w : h.weapons) {
        weapons.append(QJsonObject{{QStringLiteral("name"), w.name},
                                   {QStringLiteral("damage"), w.damage},
                                   {QStringLiteral("comparison"), w.comparison},
                                   {QStringLiteral("rangeModifiers"), w.rangeModifiers},
                                   {QStringLiteral("talent"), w.talent},
                                   {QStringLiteral("breakFactor"), w.breakFactor},
                                   {QStringLiteral("strengthBonus"), w.strengthBonus},
                                   {QStringLiteral("weight"), w.weight},
                                   {QStringLiteral("range"), w.range}});
    }
    QJsonArray armours;
    for (const Truestung& a : h.armours) {
        armours.append(QJsonObject{{QStringLiteral("name"), a.name},
                                   {QStringLiteral("protection"), a.protection},
                                   {QStringLiteral("encumbrance"), a.encumbrance},
                                   {QStringLiteral("weight"), a.weight}});
    }
    QJsonArray languages;
    for (const Tsprache& l : h.languages)
        languages.append(
            QJsonObject{{QStringLiteral("name"), l.name}, {QStringLiteral("value"), l.value}});
    QJsonArray items;
    for (const tgegenstand& item : h.items)
        items.append(QJsonObject{{QStringLiteral("name"), item.name},
                                 {QStringLiteral("weight"), item.weight}});
    // One bool per entry of printCombatTalent, in the order stored.
    QJsonArray printFlags;
    for (bool flag : h.printCombatTalent)
        printFlags.append(flag);

    // Keys and values as a table, inserted by the loop below. QJsonObject::insert replaces a key
    // already present, so a key here that basisToJson also wrote would carry the hero's value
    // instead. The table's order does not set the output order, since QJsonObject keeps its keys
    // sorted.
    const std::pair<const char*, QJsonValue> fields[] = {
        {"name", h.name},
        {"nameRegion", h.nameRegion},
        {"hairColour", h.hairColour},
        {"estate", h.estate},
        {"height", h.height},
        {"weight", h.weight},
        {"birthDay", h.birthDay},
        {"birthMonth", h.birthMonth},
        {"birthYear", h.birthYear},
        {"age", h.age},
        {"acquiredAbilities", QJsonArray::fromStringList(h.acquiredAbilities)},
        {"male", h.male},
        {"ritualIncreasesLeft", h.ritualIncreasesLeft},
        {"talentIncreasesLeft", h.talentIncreasesLeft},
        {"spellIncreasesLeft", h.spellIncreasesLeft},
        {"deity", h.deity},
        {"eyeColour", h.eyeColour},
        {"title", h.title},
        {"birthplace", h.birthplace},
        {"ap", h.ap},
        {"level", h.level},
        {"pendingAttributeIncreases", h.pendingAttributeIncreases},
        {"pendingBadQualityReductions", h.pendingBadQualityReductions},
        {"pendingEnergyRolls", h.pendingEnergyRolls},
        {"pendingAstralConversions", h.pendingAstralConversions},
        {"attackValues", intArray(h.attackValues)},
        {"parryValues", intArray(h.parryValues)},
        {"weaponCount", int(h.weapons.size())},
        {"armourCount", int(h.armours.size())},
        {"weapons", weapons},
        {"armours", armours},
        {"printCombatTalent", printFlags},
        {"printTemplate", h.printTemplate},
        {"shortListMinTalent", h.shortListMinTalent},
        {"shortListMinSpell", h.shortListMinSpell},
        {"notes", QJsonArray::fromStringList(h.notes)},
        {"languageCount", int(h.languages.size())},
        {"languages", languages},
        {"itemCount", int(h.items.size())},
        {"items", items},
    };
    // QLatin1String fits because every key in the table is plain ASCII.
    for (const auto& [key, value] : fields)
        o.insert(QLatin1String(key), value);
    return o;
}
