/*
 * Builds and writes a hero's early-years text. youthStoryLines drives a Story, which collects
 * lines and substitutes the hero's first name and pronoun. Its order is a header with the birth
 * date, an omen, parentage, one to three childhood events and one to three youth events. Events
 * come from d20/d6/d3/d2 tables, and within a section no event number repeats. writeYouthStory
 * saves the lines under the heroes folder in a file whose name depends on the name and gender.
 */
#include "hero/youthstory.h"

#include "common/constants.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "hero/hero.h"

#include <QList>

#include <initializer_list>

namespace {

// Number of distinct childhood events, cases 1 to 18 of childhoodEvent plus its default.
constexpr int kChildhoodEvents = 19;
// Number of distinct youth events, cases 1 to 10 of youthEvent plus its default.
constexpr int kYouthEvents = 11;
// A broken random source must not hang the story: after this many draws of one event the
// first event not yet told is taken.
constexpr int kMostRedraws = 1000;

// One entry of a die table; entries must come in rising upTo, and the last should reach the die's
// sides.
struct Run {
    int upTo; // highest roll of the entry
    const char16_t* text;
};

// The text of the first run that reaches the roll of a die with `sides` sides.
QString rolled(RandomSource& rng, int sides, std::initializer_list<Run> runs)
{
    // Entries are checked in order, so a d6 roll of 2 in {{1, A}, {3, B}} gives B.
    const int roll = rollDie(rng, sides);
    for (const Run& run : runs) {
        if (roll <= run.upTo)
            return QString::fromUtf16(run.text);
    }
    // An empty text when no entry reaches the roll.
    return {};
}

QString number(int value)
{
    return QString::number(value);
}

// One roll of a die with `sides` sides that no earlier event of the section showed.
int newEvent(RandomSource& rng, int sides, QList<int>& told)
{
    // Redraws until a number not yet told comes up, so the same event is not told twice in one
    // section.
    for (int draw = 0; draw < kMostRedraws; ++draw) {
        const int roll = rollDie(rng, sides);
        if (!told.contains(roll)) {
            told << roll;
            return roll;
        }
    }
    // The fallback takes the smallest number not yet told, keeping the result new.
    int event = 1;
    while (told.contains(event))
        ++event;
    told << event;
    return event;
}

class Story {
public:
    Story(const QString& name, bool male, RandomSource& rng) : m_rng(rng)
    {
        // The first word of the name, with a trailing comma removed: "Muster, Hans" gives
        // "Muster".
        m_first = name.section(u' ', 0, 0);
        if (m_first.endsWith(u','))
            m_first.chop(1);
        m_pronoun = male ? QStringLiteral("er") : QStringLiteral("sie");
    }

    void line(const QString& text) { m_lines << text; }
    QStringList lines() const { return m_lines; }

    void omen();
    void parentage();
    void childhoodEvent(int event);
    void youthEvent(int event);

private:
    RandomSource& m_rng;
    QString m_first;   // F
    QString m_pronoun; // P
    QStringList m_lines;
};

void Story::omen()
{
    // Rolls 12 to 15 show no omen.
    static const char16_t* const omens[20] = {
        u"Es war eine Zwillingsgeburt!",
        u"Gleichzeitig war der erste Sonnenstrahl nach einem Unwetter zu sehen!",
        u"Sonne und Regen formten dabei einen prächtigen Regenbogen!",
        u"Sternschnuppen und Kometen zeigten sich dabei am Himmel!",
        u"Gleichzeitig ging Ucuri, der Siegesstern, auf!",
        u"Dabei färbte sich ein naher Bach blutrot!",
        u"Gleichzeitig starb in der Nähe ein Tier!",
        u"Dabei hatte {P} eine Locke am Hinterkopf - angeblich ein Zeichen der Götter!",
        u"Die Mutter verfiel nach der Geburt für mehrere Stunden in Apathie!",
        u"Der Vater stieß beim Anblick des Säuglings ein hysterisches Gelächter aus!",
        u"Während der Geburt war aus nächster Nähe stetes, unheimliches Gepolter zu hören!",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        u"Die Wölfe und Hunde in der Nähe begannen zu heulen!",
        u"Gewitter und Hagelsturm tobten den ganzen Tag!",
        u"Gleichzeitig fuhr aus heiterem Himmel ein Blitz nieder!",
        u"Eine Sonnsnfinsternis überschattete die Geburt!",
        u"Auf die Geburt folgte ein Erdbeben!",
    };
    // Index is roll - 1; a null entry adds no line, and {P} in a text becomes the pronoun.
    if (const char16_t* omen = omens[rollDie(m_rng, 20) - 1])
        line(QString::fromUtf16(omen).replace(u"{P}"_qs, m_pronoun));
}

void Story::parentage()
{
    const QString& F = m_first;
    // Rolls 3 to 17, fifteen of twenty, give the plain acknowledged line.
    const int roll = rollDie(m_rng, 20);
    if (roll <= 2)
        line(F + u" wird ausgesetzt und wächst bei Pflegeeltern auf."_qs);
    else if (roll <= 17)
        line(F + u" wird von den Eltern anerkannt."_qs);
    else if (roll == 18)
        line(u"Der Vater behauptet, daß "_qs + F + u" nicht von ihm sei."_qs);
    else if (roll == 19)
        line(u"Die Mutter behauptet, daß ihr Gefährte nicht der Vater sei."_qs);
    else
        line(F + u" gilt als schwächlich und wird in der Wildnis ausgesetzt, gefunden und von "
                 u"Pflegeeltern aufgezogen."_qs);
}

void Story::childhoodEvent(int event)
{
    const QString& F = m_first;
    const QString& P = m_pronoun;
    RandomSource& rng = m_rng;
    // Events 1 to 18 have their own case; 19 falls to the default. Some events write two lines,
    // and several roll sub-tables.
    switch (event) {
    case 1:
        line(u"Später wird "_qs + P + u" Zeuge eines zwölfgöttlichen Wunders!"_qs);
        break;
    case 2:
        line(F + u" findet einen Gönner. Er verwöhnt "_qs + F + u" und gibt vielleicht"_qs);
        line(u"einen Teil seines Erfahrungsschatzes als "_qs +
             rolled(rng, 6,
                    {{1, u"Dieb"},
                     {3, u"Geweihter"},
                     {4, u"Zauberer"},
                     {5, u"Gaukler"},
                     {6, u"Kriegerveteran"}}) +
             u" weiter."_qs);
        break;
    case 3: {
        QString found;
        const int roll = rollDie(rng, 6);
        if (roll <= 2)
            found = u"einen Beutel mit "_qs + number(rollDie(rng, 11) + 1) + u" Dukaten!"_qs;
        else if (roll == 3)
            found = u"ein wertvolles Instrument!"_qs;
        else if (roll == 4)
            found = u"ein wertvolles Schmuckstück!"_qs;
        else if (roll == 5)
            found = u"eine kostbare Waffe!"_qs;
        else
            found = u"einen magischen Gegenstand!"_qs;
        line(u"In der Nähe der Wohnstätte findet "_qs + P + u' ' + found);
        break;
    }
    case 4:
        line(u"Die Eltern werden vom Fürsten für eine besondere Tat geehrt."_qs);
        break;
    case 5: {
        const QString friendship =
            rolled(rng, 6, {{1, u"unfreien"}, {3, u"armen"}, {5, u"reichen"}, {6, u"adeligen"}});
        const QString lasting =
            rollDie(rng, 2) == 1 ? u"lebenslang."_qs : number(rollDie(rng, 6)) + u" Jahre."_qs;
        line(u"Später findet "_qs + P + u" einen "_qs + friendship +
             u" Freund. Die Freundschaft hält "_qs + lasting);
        break;
    }
    case 6:
        line(u"Ein freundlicher Nachbar lehrt "_qs + F + u" etwas "_qs +
             rolled(rng, 6,
                    {{2, u"Lesen."}, {4, u"Rechnen."}, {5, u"Malen."}, {6, u"Musizieren."}}));
        break;
    case 7:
        line(u"Die Familie zieht in ein anderes Dorf."_qs);
        break;
    case 8:
        line(u"Eine Wahrsagerin sagt "_qs + F + u" eine große Zukunft voraus."_qs);
        break;
    case 9:
        line(u"Ein alter Recke erzählt viel von seinen Heldentaten. Davon ist "_qs + F);
        line(u"sehr beeindruckt und möchte ihm nacheifern."_qs);
        break;
    case 10:
        line(u"Die Eltern können ihre Kinder nicht mehr ernähren und geben "_qs + F);
        line(u"an Pflegeeltern ab, wo "_qs + P +
             rolled(rng, 6,
                    {{4, u" freundlich aufgenommen wird."},
                     {6, u" als billige Arbeitskraft mißbraucht wird!"}}));
        break;
    case 11: {
        QString end;
        // Rolls 1 to 3 keep the child away for good; 4 to 6 bring it back after d6 + 3, that is 4
        // to 9, days.
        switch (rollDie(rng, 6)) {
        case 1:
            end = u" aber nicht zurück und schlägt sich allein durch."_qs;
            break;
        case 2:
            end = u" aber nicht zurück und wächst bei Gauklern auf."_qs;
            break;
        case 3:
            end = u" aber nicht zurück und wächst bei Pflegeeltern auf."_qs;
            break;
        default:
            // Reached for rolls 4, 5 and 6, so returning home is the likeliest end.
            end = u" aber nach "_qs + number(rollDie(rng, 6) + 3) + u" Tagen zurück."_qs;
        }
        line(F + u" läuft von zu Hause fort, kehrt"_qs + end);
        break;
    }
    case 12:
        line(u"Später wird "_qs + P + u" verschleppt und wächst bei Pflegeeltern auf."_qs);
        break;
    case 13:
        line(u"Freunde verführen "_qs + F + u" dazu, etwas verbotenes zu tun, doch "_qs + P +
             rolled(rng, 6,
                    {{2, u" wird nicht erwischt!"},
                     {5, u" wird erwischt und milde bestraft."},
                     {6, u" wird erwischt und hart bestraft!"}}));
        break;
    case 14:
        line(u"Nach einem heftigen Streit empfindet "_qs + P + u" für "_qs +
             rolled(rng, 2, {{1, u"die Mutter"}, {2, u"den Vater"}}) + u" nur noch Haß!"_qs);
        break;
    case 15:
        line(F + u" wird für etwas angeklagt, was "_qs + P + u" nicht getan hat"_qs +
             rolled(rng, 6,
                    {{4, u", wird aber freigesprochen."}, {6, u" und wird auch bestraft."}}));
        break;
    case 16:
        line(u"Später wird "_qs + P + u" von einem wilden Tier schwer verletzt!"_qs);
        break;
    case 17:
        line(u"Ein Krieg oder Aufstand zieht über das Land. Dabei wird "_qs +
             rolled(rng, 2, {{1, u"die Mutter getötet."}, {2, u"der Vater getötet."}}));
        break;
    case 18:
        line(u"Die Familie kommt bei einer Seuche ums Leben!"_qs);
        break;
    default:
        line(u"Die Familie kommt bei einem Überfall von "_qs +
             rolled(rng, 3, {{1, u"Orks"}, {2, u"Ogern"}, {3, u"Räubern"}}) + u" ums Leben. "_qs +
             F + u" wächst bei Pflegeeltern auf."_qs);
        break;
    }
}

void Story::youthEvent(int event)
{
    const QString& F = m_first;
    const QString& P = m_pronoun;
    RandomSource& rng = m_rng;
    // Events 1 to 10 have their own case; 11 falls to the default.
    switch (event) {
    case 1:
        // A d12 picks the month name by index 0 to 11.
        line(F + u" durchlebt eine Phase der Frömmigkeit und sucht die Nähe eines "_qs +
             Names::monthNames[std::size_t(rollDie(rng, 12) - 1)] + u"-Geweihten."_qs);
        break;
    case 2:
        line(F + u" hilft einem verletzten Tier, das "_qs + P + u" fortan als Gefährten hat."_qs);
        break;
    case 3:
        line(F + u" verliebt sich"_qs +
             rolled(rng, 6,
                    {{2, u" unsterblich, wird aber abgewiesen."},
                     {4, u", aber der Partner zieht fort."},
                     {5, u", doch der geliebte Mensch kommt ums Leben."},
                     {6, u" und stößt auf Gegenliebe."}}));
        break;
    case 4:
        line(F + u" trifft auf eine berühmte Persönlichkeit uns ist von ihr stark beeindruckt."_qs);
        break;
    case 5:
        // {P} is replaced after the pick, so every entry of the table gets the pronoun.
        line(rolled(rng, 6,
                    {{1, u"Später wird {P} durch eine Warnung im Traum vor Unglück bewahrt."},
                     {2, u"Später begegnet {P} einem längst verstorbenen Bekannten!"},
                     {3, u"Später träumt {P} von einer Queste. Der Gedanke bleibt..."},
                     {4, u"Später steht {P} einem wilden Tier gegenüber, aber es greift nicht an."},
                     {5, u"Später begegnet {P} einem Kobold."},
                     {6, u"Später sieht {P} ein Einhorn!"}})
                 .replace(u"{P}"_qs, P));
        break;
    case 6:
        line(u"Eine Weile lang geht "_qs + P + u" in eine Handwerkerlehre."_qs);
        break;
    case 7:
        line(u"Die Eltern können ihre Kinder nicht mehr ernähren. "_qs + F);
        line(rolled(rng, 6,
                    {{4, u"schlägt sich allein durch."},
                     {5, u"beginnt ein frühes Abenteurerleben."},
                     {6, u"wird von Pflegeeltern aufgenommen."}}));
        break;
    case 8:
        // The last entry reaches 6, so d6 rolls 4, 5 and 6 all give the same rival.
        line(F + u" hat einen Rivalen. Dieser "_qs +
             rolled(rng, 6,
                    {{1, u"ist ein alter Familienfeind."},
                     {2, u"ist neidisch auf das Aussehen."},
                     {3, u"ist neidisch auf ein Besitzstück."},
                     {6, u"ist in die selbe Person verliebt."}}));
        break;
    case 9:
        line(F +
             u" soll verheiratet werden, ist aber mit dem Partner nicht einverstanden, "
             u"worauf "_qs +
             P);
        // A d6 roll of 1 to 5 gives the first ending, only 6 the foster parents.
        line(u"wegläuft und "_qs + rolled(rng, 6,
                                          {{5, u"sich fortan allein durchschlägt."},
                                           {6, u"von Pflegeeltern aufgenommen wird."}}));
        break;
    case 10:
        line(u"Die Familie kommt bei einem Überfall von "_qs +
             rolled(
                 rng, 3,
                 {{1, u"Orks ums Leben!"}, {2, u"Ogern ums Leben!"}, {3, u"Räubern ums Leben!"}}));
        break;
    default:
        line(F + u" wird von einem wilden Tier schwer verletzt."_qs);
        break;
    }
}

} // namespace

QString youthStoryFile(const tpfade& pfade, const QString& name, bool male)
{
    // The file name prefix depends on gender, and the name goes through fileSafeName before it
    // becomes part of the path.
    const QString prefix = male ? QStringLiteral("Jugend des ") : QStringLiteral("Jugend der ");
    return suitePath(pfade.basis, pfade.helden, prefix + fileSafeName(name) + u".txt"_qs);
}

QStringList youthStoryLines(const QString& name, bool male, const QString& birthDateText,
                            RandomSource& rng)
{
    Story story(name, male, rng);
    story.line(u"Die ersten Jahre von "_qs + name);
    story.line(QString());
    // Uses the full name given to the function, while Story's own lines use only the first word.
    story.line(u"Geboren wurde "_qs + (male ? u"er"_qs : u"sie"_qs) + u" am "_qs + birthDateText);
    story.omen();
    story.line(QString());
    story.line(u"Die Kindheit:"_qs);
    story.parentage();
    // Shared by both sections and cleared between them, so a youth event may reuse a number told
    // in childhood.
    QList<int> told;
    // A d3 sets how many events each section gets, one to three.
    for (int n = rollDie(rng, 3); n > 0; --n)
        story.childhoodEvent(newEvent(rng, kChildhoodEvents, told));
    story.line(QString());
    story.line(u"Die Jugend:"_qs);
    told.clear();
    for (int n = rollDie(rng, 3); n > 0; --n)
        story.youthEvent(newEvent(rng, kYouthEvents, told));
    return story.lines();
}

Outcome writeYouthStory(const tpfade& pfade, const QString& name, bool male,
                        const QString& birthDateText, RandomSource& rng)
{
    // An empty name is refused before any roll or file access; otherwise the outcome is the one
    // reported by TextFile::writeLines.
    if (name.isEmpty())
        return Outcome::failure(QStringLiteral("Der Held hat keinen Namen."));
    return TextFile::writeLines(youthStoryFile(pfade, name, male),
                                youthStoryLines(name, male, birthDateText, rng));
}
