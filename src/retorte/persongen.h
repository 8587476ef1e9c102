#pragma once

#include "common/outcome.h"
#include "common/random.h"
#include "common/styledtext.h"
#include "names/names.h"

#include <QList>
#include <QString>
#include <QStringList>

// Non-player persons: every kind of person is a user-written person type ("Daten\*.prs")
// holding the word lists, ages, heights and chances; the generator adds the fixed rules and
// the German sentence.

struct WeightedEntry {
    QString text;
    int weight = 0;
};

// Texts with weights; a pick draws in proportion to the weights.
struct WeightedList {
    QList<WeightedEntry> entries;
    int sum = 0;

    // The picked entry's index; -1 without a draw when the weights sum to 0.
    int pickIndex(RandomSource& rng) const;
    QString pick(RandomSource& rng) const;
};

// One person type.
class TPersonenGenerator {
public:
    static constexpr int kMaxTypes = 31;
    static constexpr int kMaxProfessions = 1001;

    QString typeName; // the file name up to its first '.'
    int typeIndex = 0;
    QString nameFile; // a name file with extension; the part before the first '.' is the region
    QString heightExpression; // dice, hundredths of a Schritt
    int minAge = 0;
    int maxAge = 0;
    QString manWord;
    QString womanWord;
    QString boyWord;
    QString girlWord;
    int adultAge = 0;
    int greyAge = 0;
    WeightedList hairList;
    WeightedList buildList;
    WeightedList featureList;
    // A profession may start with '*' (no apprentices) or '_' (women only).
    WeightedList professionList;
    QList<int> professionMinAge; // one per profession
    QList<int> professionWealth; // 1 to 3, one per profession
    WeightedList characterList;
    WeightedList hairAdditionList;
    bool baldAllowed = false;
    int hairAdditionChance = 0; // percent
};

struct TPerson {
    int age = 0;
    int height = 0; // hundredths of a Schritt
    int gender = 1; // 1 male, 2 female
    QString typeName;
    QString name;
    QString kindWord;
    QString hair; // empty: bald
    QString hairAddition;
    QString build;
    QString feature;
    QString profession;
    QString cash; // the whole coin line
    QString character;
    int typeIndex = 0;
};

enum AgeMode { AnyAge = 0, Younger = 1, MiddleAged = 2, Grandparents = 3 };

// A type from its file's lines. A missing line or a number that is not one ends the reading
// with an error at that line (1-based); what was read so far stays in type and is usable as a
// type still. Professions past the capacity are skipped with a note.
Outcome parsePersonType(TPersonenGenerator& type, const QString& typeName,
                        const QStringList& lines);

// Replaces types with every "*.prs" of the base folder's "Daten" folder, in the fixed order of
// filesWithExtension, up to the capacity (a note names the files left out), and the notes of
// the professions each type skipped.
Outcome loadPersonTypes(QList<TPersonenGenerator>& types, const QString& base);
inline void freePersonTypes(QList<TPersonenGenerator>& types)
{
    types.clear();
}

// genderPreset: 0 random, 1 male, 2 female.
TPerson generatePerson(const TPersonenGenerator& type, const NameTable& names, RandomSource& rng,
                       int genderPreset, AgeMode ageMode);

// The person's description; the name is bold when the appearance is shown.
StyledText renderPerson(const TPersonenGenerator& type, const TPerson& person, bool withCash,
                        bool withProfession, bool withAppearance);

// What "Los" on Retorte's persons page asks for.
struct PersonListOptions {
    int count = 10;
    int typeIndex = 0;     // index into the types; -1 draws a type for every person
    int genderSlider = 50; // 0..100: a person is male when R(100) is greater than this
    AgeMode ageMode = AnyAge;
    bool withProfession = false;
    bool withAppearance = false;
};

// count persons one after the other, each with its cash line when the profession is shown.
// Empty when there are no types or the type index is outside them.
StyledText generatePersonList(const QList<TPersonenGenerator>& types, const NameTable& names,
                              RandomSource& rng, const PersonListOptions& options);
