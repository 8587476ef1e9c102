#pragma once

#include "common/outcome.h"
#include "common/settings.h"
#include "common/styledtext.h"
#include "hero/hero.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a hero may bring from where it grew up: professions, regional talent modifications,
// warrior and mage academies. Each is a small text file of the user's: "Daten\berufe.dat",
// "Regmod\*.tmd", "KriegerAka\*.tmd", "MagierAka\*.mak".

// One triple of a modification file: group and position count from 0 as the files store them.
struct TalentModifier {
    int group = 0;
    int position = 0;
    int modifier = 0;
    // The talent it names, 1-based; nullptr where the hero holds none there.
    TTalent* talentOf(THeldentyp& hero) const;
    const TTalent* talentOf(const THeldentyp& hero) const;
    friend bool operator==(const TalentModifier&, const TalentModifier&) = default;
};

struct RegionalModification {
    QString name;
    QList<TalentModifier> modifiers;
};

struct WarriorAcademy {
    QString name;
    int number = 0; // A: lowers (or, when negative, raises) the first level's talent pool
    QList<TalentModifier> modifiers;
};

struct HouseSpell {
    QString name;
    QString domain; // "Gebiet"
    QString origin; // "Ursprung"
    int value = 0;
    QString valueText; // as the file writes it, for the description
};

struct MageAcademy {
    QString name;
    QString specialField; // "Spezialgebiet"
    QList<TalentModifier> modifiers;
    QList<HouseSpell> houseSpells;
};

// Reading a file never fails: what could not be read counts as missing, and the outcome's notes
// say so (German, at most one per file and kind of fault).
template <typename T> struct ChoiceFiles {
    QList<T> entries; // in the fixed order of filesWithExtension

    // The first entry named exactly `name`, as the files are matched when a choice is applied.
    const T* find(const QString& name) const
    {
        for (const T& entry : entries) {
            if (entry.name == name)
                return &entry;
        }
        return nullptr;
    }
    // The names as the lists show them: sorted, each once per file.
    QStringList sortedNames() const;
};

// From a file's lines; the file name only names it in the notes. Always ok.
Outcome parseRegionalModification(RegionalModification& mod, const QString& fileName,
                                  const QStringList& lines);
Outcome parseWarriorAcademy(WarriorAcademy& academy, const QString& fileName,
                            const QStringList& lines);
Outcome parseMageAcademy(MageAcademy& academy, const QString& fileName, const QStringList& lines);

// The professions of berufe.dat in file order, without empty lines; an unreadable file gives
// none.
QStringList parseProfessions(const QStringList& lines);
QStringList loadProfessions(const tpfade& pfade);
// The same, and an error naming berufe.dat when it is there but cannot be read.
Loaded<QStringList> readProfessions(const tpfade& pfade);
// Always ok; notes for what was left out.
Outcome loadRegionalModifications(ChoiceFiles<RegionalModification>& files, const tpfade& pfade);
Outcome loadWarriorAcademies(ChoiceFiles<WarriorAcademy>& files, const tpfade& pfade);
Outcome loadMageAcademies(ChoiceFiles<MageAcademy>& files, const tpfade& pfade);

// Description colours: modifiers of 0 and above in white, negative ones in yellow.
inline constexpr quint32 kRaiseColour = 0xFFFFFF;
inline constexpr quint32 kLowerColour = 0xFFFF00;

// The modifications as the local values screen describes them, in the hero's talent names:
// the white block, then the yellow one. Triples that name no talent of the hero are left out.
StyledText describeRegionalModification(const THeldentyp& hero, const RegionalModification& mod);
StyledText describeWarriorAcademy(const THeldentyp& hero, const WarriorAcademy& academy);
// "Spezialgebiet: ...", the modification blocks, an empty line, "Haussprüche:" and one line
// per house spell: name (value).
StyledText describeMageAcademy(const THeldentyp& hero, const MageAcademy& academy);
