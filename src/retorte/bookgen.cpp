/*
 * Generates random library contents: each book is a title plus a text whose lines are separated by
 * CR LF. The books are built from fixed tables, the loaded spell and talent catalogs, the town
 * list and a name generator. readBookData fills a TBookData once from three catalog files and
 * turns every failure into a note. generateLibrary then picks a book count and, for each book,
 * chooses between magicBook, mundaneBook and trashBook. Every choice is a draw from the one
 * RandomSource passed down, in a fixed order, so moving, adding or removing a draw shifts every
 * later draw and changes every later book.
 */
#include "retorte/bookgen.h"

#include "common/paths.h"
#include "common/textfile.h"
#include "hero/catalogs.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <span>

namespace {

// A row of a table of known works: how many rolls select it, its title and its text.
struct KnownWork {
    // Relative chance of the row. A table's weights add up to the roll range used in knownWork,
    // and the static_assert below checks that sum.
    int weight;
    const char16_t* title;
    // Lines are separated by CR LF, as in the kTextBooks rows that teach several talents.
    const char16_t* text;
};

// Openers for magic and mundane titles. Each ends with a blank so that a subject can follow
// directly.
constexpr const char16_t* kHeadWords[] = {
    u"Das Einmaleins ", u"Handbuch ",    u"Grundbegriffe ", u"Die Kunst ",  u"Von den Gefahren ",
    u"Vom Wesen ",      u"Geheimnisse ", u"Das Buch ",      u"Almanach ",   u"Lexikon ",
    u"Register ",       u"Chronik ",     u"Geschichte ",    u"Kompendium ", u"Enzyklopädie ",
    u"Kodex ",          u"Grundlagen ",  u"Theorie ",       u"Foliant ",    u"Schriften ",
    u"Pergamente ",     u"Brevier ",
};

// A test on a spell's domain or origin and the three subjects it adds to the title.
struct SubjectTest {
    // Matched as a substring anywhere in the key. Fragments such as "ntima" leave out a word's
    // first letter, so both its capitalised and lower-case spellings match.
    const char16_t* needle;
    std::array<const char16_t*, 3> subjects;
};

// The three "rung" tests form one chain: only the first that matches counts.
constexpr SubjectTest kSummoningChain[] = {
    {u"rung III",
     {u"der elementaren Beschwörungen", u"der Naturerscheinungen", u"der elementaren Kräfte"}},
    {u"rung II", {u"der Zeit", u"der Zeitmanipulation", u"des Stillstandes"}},
    {u"rung I", {u"der Dämonologie", u"der siebten Sphäre", u"der Versuchung"}},
};

// Tested before the summoning chain, each on its own, so a domain can pass several and collect a
// subject from each.
constexpr SubjectTest kDomainTestsBefore[] = {
    {u"ntima", {u"der Antimagie", u"der Arcanen Konter", u"der Gegenzauber"}},
    {u"eherrsch", {u"der Beherrschung", u"der Beeinflussung", u"der magischen Lenkung"}},
};

// Tested after the chain under the same rule. Together the three tables fix the order of subjects
// in a title.
constexpr SubjectTest kDomainTestsAfter[] = {
    {u"wegun", {u"der Bewegung", u"der Fortbewegung", u"der arcanen Motorik"}},
    {u"eilun", {u"der magischen Heilung", u"der Wiederherstellung", u"der Regeneration"}},
    {u"ellsich", {u"der Hellsicht", u"der arcanen Offenbarung", u"der erweiterten Wahrnehmung"}},
    {u"usion", {u"der Illusionen", u"der geistigen Verwirrung", u"der Halluzinationen"}},
    {u"ampf", {u"der Kampfmagie", u"der arcanen Verteidigung", u"der Vernichtung"}},
    {u"ständi",
     {u"der astralen Verständigung", u"der arcanen Mitteilungen",
      u"der übersinnlichen Kommunikation"}},
    {u"Leb", {u"der lebenden Verzauberung", u"der Magie des Lebendigen", u"der Mutationen"}},
    {u"Unbel", {u"der Magie der Dinge", u"der gegenständlichen Magie", u"der Objektmagie"}},
};

// Replaces the domain tables when a spell book is chosen by origin. Every origin test the key
// passes adds a subject.
constexpr SubjectTest kOriginTests[] = {
    {u"elf", {u"der Elfenmagie", u"der Zauber der Langohren", u"der Magica Taubra"}},
    {u"borb", {u"des Verbotenen", u"der dunklen Seite", u"der schwarzen Kunst"}},
    {u"druid", {u"der Druidenmagie", u"der Steinkreise", u"der stillen Magie"}},
    {u"gilde", {u"der Magischen Lehren", u"der Arcanen Künste", u"der korrekten Zauber"}},
    {u"satua", {u"der Hexenmagie", u"der satuarischen Magie", u"der intuitiven Zauberei"}},
    {u"schelm", {u"der Schelmereien", u"der schlechten Scherze", u"der astralen Ärgernisse"}},
};

// Sums to 173. With the walk in knownWork, Encyclopaedia Magica takes rolls 0..13, Das Arcanum
// 14..15, and so on down the table.
constexpr KnownWork kMagicWorks[] = {
    {14, u"Encyclopaedia Magica", u"siehe Quellfolio S.230"},
    {2, u"Das Arcanum", u"siehe Quellfolio S.230"},
    {2, u"Codex Dimensionis", u"siehe Quellfolio S.231"},
    {3, u"Bauten des Willens", u"siehe Quellfolio S.231"},
    {2, u"Theorie der Wahrnehmung und Beobachtung", u"siehe Quellfolio S.232"},
    {2, u"Etherisches Geflüster", u"siehe Quellfolio S.232"},
    {2, u"Essentia Obscura", u"siehe Quellfolio S.232"},
    {3, u"Das große Buch der Abschwörungen", u"siehe Quellfolio S.233"},
    {4, u"Almanach der Wandlungen", u"siehe Quellfolio S.233"},
    {2, u"Das große Elementarium", u"siehe Quellfolio S.233"},
    {5, u"Ringkunde für Anfänger und Fortgeschrittene", u"siehe Quellfolio S.234"},
    {8, u"Die Magie des Stabes", u"siehe Quellfolio S.234"},
    {2, u"Die Wege ohne Namen", u"siehe Quellfolio S.234"},
    {3, u"Druidentum und Hexenkult", u"siehe Quellfolio S.235"},
    {5, u"Zauberstern und Silberhaar", u"siehe Quellfolio S.235"},
    {4, u"Die Magie der Nichtmenschen", u"siehe Quellfolio S.235"},
    {2, u"Astrale Geheimnisse", u"siehe Quellfolio S.236"},
    {2, u"Der große Paramanthus", u"siehe Quellfolio S.236"},
    {16, u"Geheimnisse des Lebens", u"siehe Quellfolio S.236"},
    {1, u"Al-Raschida nurayan schah Tulachim", u"siehe Quellfolio S.236"},
    {1, u"Systeme der Magie", u"siehe Quellfolio S.237"},
    {1, u"Metaspekulative Dämonologie", u"siehe Quellfolio S.237"},
    {3, u"Tractatus Septelementaricum", u"siehe Quellfolio S.237"},
    {1, u"Ma'zakaroth Schamaschtu", u"siehe Quellfolio S.238"},
    {1, u"Thaumaturgia", u"siehe Quellfolio S.238"},
    {1, u"Compendium Drakomagia", u"siehe Quellfolio S.238"},
    {1, u"Porta Aithericca", u"siehe Quellfolio S.238"},
    {1, u"Chimaeren & Hybriden", u"siehe Quellfolio S.239"},
    {5, u"Die Macht der Elemente", u"siehe Quellfolio S.239"},
    {3, u"Magie im Kampf", u"siehe Quellfolio S.239"},
    {3, u"Wunderbare Heilungen ohne Wunder", u"siehe Quellfolio S.240"},
    {3, u"Das Buch der freiwilligen und unfreiwilligen Bewegung", u"siehe Quellfolio S.240"},
    {6, u"Schlüssel zur magischen Verständigung", u"siehe Quellfolio S.240"},
    {1, u"Die Trollzacker Manuskripte", u"siehe Quellfolio S.240"},
    {2, u"Trilogie der Kontrolle", u"siehe Quellfolio S.241"},
    {2, u"Corpus Mutantis", u"siehe Quellfolio S.241"},
    {1, u"Am 50. Tor", u"siehe Quellfolio S.241"},
    {1, u"Die XIII Lobpreisungen des Namenlosen", u"siehe Quellfolio S.242"},
    {7, u"Folianth der Kreutherkunde", u"siehe Quellfolio S.242"},
    {3, u"Menschen und Nichtmenschen - ein phänotypischer Vergleich", u"siehe Quellfolio S.243"},
    {2, u"Intelligenz - Wirkungen und Auswirkungen", u"siehe Quellfolio S.243"},
    {5, u"Die Gespräche Rohals des Weisen", u"siehe Quellfolio S.243"},
    {1, u"Offenbarung Nyarakis", u"siehe Quellfolio S.244"},
    {1, u"Die Chroniken von Ilaris", u"siehe Quellfolio S.244"},
    {1, u"Borbarads Testament", u"siehe Quellfolio S.244"},
    {2, u"Liber Methelessae", u"siehe Quellfolio S.244"},
    {15, u"Magie - Macht der Überzeugung", u"siehe Quellfolio S.245"},
    {10, u"Hilffreycher Leytfaden der Wandernden Adepten", u"siehe Quellfolio S.245"},
    {4, u"Niobaras Sternkundliche Tafeln", u"siehe Quellfolio S.245"},
    {1, u"Codex Emeraldus", u"siehe Quellfolio S.245"},
};

// Sums to 130. Each text lists the talents a book teaches with fixed gains.
constexpr KnownWork kTextBooks[] = {
    {5, u"Herbarium Kuslikum", u"Pflanzenkunde (3/4)"},
    {10, u"Bestiarium von Belhanka", u"Tierkunde (0/3)"},
    {1, u"Erbaulich Werck über das Gevögel für Jungmann und Jungfer",
     u"Tierkunde (5/7)\r\nWildnisleben (5/7)"},
    {2, u"Prems Tierleben", u"Tierkunde (3/6)"},
    {6, u"Almanach des Volksglaubens", u"Heilkunde, Seele (0/3)"},
    {9, u"Brevier der Zwölfgöttlichen Unterweisung", u"Götter und Kulte (0/5)"},
    {2, u"Die Horas-Apokryphen",
     u"Götter und Kulte (12/14)\r\nGeschichtswissen (12/14)\r\nStaatskunst (10/12)"},
    {3, u"Das Rahjasutra", u"Betören (3/10)"},
    {3, u"Rastullah in Keft", u"Götter und Kulte (8/10)"},
    {8, u"Groszer aventurischer Atlas", u"Geographie (8/14)"},
    {6, u"Von Weg und Steg", u"Geographie (5/7)\r\nOrientierung (2/6)"},
    {4, u"Sand, Salz und Sonne", u"Geschichte (4/6)\r\nGeographie (6/8)\r\nGötter und Kulte (6/7)"},
    {4, u"Zwischen Bodir und Walsach",
     u"Geschichte (4/6)\r\nGeographie (6/8)\r\nGötter und Kulte (6/7)"},
    {4, u"Die dampfenden Waelder",
     u"Geschichte (4/6)\r\nGeographie (6/8)\r\nGötter und Kulte (6/7)"},
    {4, u"Heymatland, fremdes Land",
     u"Geschichte (4/6)\r\nGeographie (6/8)\r\nGötter und Kulte (6/7)"},
    {1, u"Al'Emazzim", u"Tierkunde (12/14)"},
    {4, u"1000 Jahre neues Reich", u"Alle Wissenstalente (8/10)"},
    {1, u"Vom Wesen des Staates, seiner Erhaltung und Förderung", u"Staatskunst (9/14)"},
    {7, u"Wie man kämpft, reitet & Bier trinkt", u"Zechen (0/6)\r\nReiten (2/4)\r\nRaufen (0/8)"},
    {18, u"Annalen der Götteralters", u"Geschichtswissen (0/2)\r\nGötter und Kulte (2/5)"},
    {6, u"Folianth der Kreutherkunde", u"Pflanzenkunde (3/15)"},
    {18, u"Das wohlfeile Brevier für den reisigen Kauffmann",
     u"Feilschen (4/6)\r\nSchätzen (2/6)\r\nGeographie (3/6)"},
    {1, u"Das Gemeine Landrecht", u"Rechtskunde (3/6)"},
    {3, u"Aventuerische Volckslieder", u"Musizieren (6/9)"},
};

// The fields of the mundane books: three subjects each and the talent group they teach.
struct Field {
    // The nullptr slot of the society field is never read, because mundaneBook replaces that one
    // choice with a whole title.
    std::array<const char16_t*, 3> subjects;
    // mundaneBook subtracts one from this to index TBookData::talents.
    int group; // 1-based
};

// mundaneBook picks one of these five fields and one of its three subjects.
constexpr Field kFields[] = {
    {{u"des effektiven Kampfes", u"der Finten", u"des Schwertmeisters"}, 1},
    {{u"der Gaben Sumus", u"der Wildnis", u"der Naturkunde"}, 4},
    {{u"des Wissens", u"der Erleuchtung", u"der Hesindegabe"}, 5},
    {{u"der Handwerkskunst", u"des Schaffens", u"der meisterlichen Verrichtung"}, 6},
    {{u"der modernen Gesellschaft", u"des Stadtlebens", nullptr}, 3},
};
// Index of the society field. Together with kFarmerSubject it marks the slot whose nullptr subject
// mundaneBook replaces with "Leitfaden für den Bauern".
constexpr int kSocietyField = 4;
constexpr int kFarmerSubject = 2;

// Ten fixed worthless titles. trashBook uses rolls 0..9 directly as indexes, and townBookTitle
// falls back to them by r % 10.
constexpr const char16_t* kTrashTitles[] = {
    u"Der kleine Unterschied", u"Kamele und Kalifen",         u"In den Schamanenzelten der Nivesen",
    u"Monsterhandbuch",        u"Handbuch der Konstrukteure", u"Wahn der Verfolgung",
    u"Der ringende Herr",      u"Also spricht Rastullah",     u"Vom Tanze",
    u"Die Kaisersprüche Hals",
};

// What a person book calls someone the name table has no name for.
const QString kDefaultName = QStringLiteral("Alrik");

// constexpr, so the same sum can be checked at compile time and drawn against at run time.
template <size_t N> constexpr int totalWeight(const KnownWork (&table)[N])
{
    int sum = 0;
    for (const KnownWork& w : table)
        sum += w.weight;
    return sum;
}
// Changing any weight means updating the expected total here as well.
static_assert(totalWeight(kMagicWorks) == 173 && totalWeight(kTextBooks) == 130);

// Weighted pick: the roll walks down the rows, subtracting each weight until it falls below one.
// Example: roll 15 is not below 14 and leaves 1, which is below 2, giving Das Arcanum.
template <size_t N> tbuch knownWork(const KnownWork (&table)[N], RandomSource& rng)
{
    int roll = rng.draw(totalWeight(table));
    for (const KnownWork& w : table) {
        if (roll < w.weight)
            return {QString::fromUtf16(w.title), QString::fromUtf16(w.text)};
        roll -= w.weight;
    }
    // Reached only if the roll is not below the table total; the result is then a book with empty
    // title and text.
    return {};
}

QString headWord(RandomSource& rng)
{
    // One draw indexes the 22 head words directly.
    return QString::fromUtf16(kHeadWords[rng.draw(int(std::size(kHeadWords)))]);
}

// The head word ends with a blank; a second subject gets one of its own.
void addSubject(QString& title, const SubjectTest& test, RandomSource& rng)
{
    if (!title.endsWith(u' '))
        title += u' ';
    // One draw of three picks the wording of the subject.
    title += QString::fromUtf16(test.subjects[rng.draw(3)]);
}

// Appends a subject for each test the key passes, in table order.
void addSubjects(QString& title, const QString& key, std::span<const SubjectTest> tests,
                 RandomSource& rng)
{
    for (const SubjectTest& test : tests) {
        if (key.contains(QString::fromUtf16(test.needle)))
            addSubject(title, test, rng);
    }
}

// Adds subjects in three stages: independent tests, then at most one summoning subject, then more
// independent tests. A domain that matches nothing leaves the head word alone as the title.
void addDomainSubjects(QString& title, const QString& domain, RandomSource& rng)
{
    addSubjects(title, domain, kDomainTestsBefore, rng);
    // The order matters: "rung I" is a substring of "rung II" and "rung III", so the longest
    // needle is tested first and the loop stops at the first hit.
    for (const SubjectTest& test : kSummoningChain) {
        if (domain.contains(QString::fromUtf16(test.needle))) {
            addSubject(title, test, rng);
            break;
        }
    }
    addSubjects(title, domain, kDomainTestsAfter, rng);
}

// The learning list of a book: names with their gains, separated by ", ". A name that already
// occurs anywhere in the list text is not added again.
class LearningList {
public:
    // Adds the name with a freshly drawn gain. A refused name returns before talentGain, so no
    // draws are made for it.
    bool tryAdd(const QString& name, RandomSource& rng)
    {
        // Refuses empty names and any name that already occurs in the text, even as part of a
        // longer listed name.
        if (!canAdd(name))
            return false;
        // The separator goes only between entries, so the text never starts with ", ".
        if (!m_text.isEmpty())
            m_text += QStringLiteral(", ");
        m_text += name + talentGain(rng);
        ++m_count;
        return true;
    }
    // False when every candidate is in the list already: drawing on could never end.
    bool anyAddable(const QStringList& candidates) const
    {
        // Uses the same substring test as tryAdd, so a candidate contained in a listed name counts
        // as not addable.
        return std::any_of(candidates.begin(), candidates.end(),
                           [this](const QString& name) { return canAdd(name); });
    }
    int count() const { return m_count; }
    const QString& text() const { return m_text; }

private:
    // The empty name occurs in every text.
    bool canAdd(const QString& name) const { return !name.isEmpty() && !m_text.contains(name); }

    // The names with their gains, joined by ", ". This is the only record of which names were
    // added.
    QString m_text;
    // Number of entries added; the loops in spellBook and mundaneBook stop on it.
    int m_count = 0;
};

// Builds a book from one randomly picked spell. Its domain (byDomain) or its origin becomes the
// key, which both chooses the title subjects and limits the learning list to spells with exactly
// the same key.
tbuch spellBook(const TBookData& data, RandomSource& rng, QString title, bool byDomain)
{
    const int spellCount = int(data.spells.size());
    // Drawn before the empty check, so the draw happens even with no spells and the later draws
    // keep their order.
    const int pick = rng.draw(spellCount);
    // With no spells the head word alone is the title and the book teaches nothing.
    if (spellCount == 0)
        return {title, {}};
    const auto keyOf = [byDomain](const tbzauber& s) -> const QString& {
        return byDomain ? s.domain : s.origin;
    };
    const QString key = keyOf(data.spells[pick]);
    if (byDomain)
        addDomainSubjects(title, key, rng);
    else
        addSubjects(title, key, kOriginTests, rng);

    // Always contains the picked spell itself, so it is never empty. Spells that share a short
    // name appear more than once, which raises their chance.
    QStringList eligible;
    for (const tbzauber& s : data.spells) {
        if (keyOf(s) == key)
            eligible << shortName(s.name);
    }
    // One draw plus one: a roll of 0 wants a single spell.
    const int wanted = rng.draw(5) + 1;
    LearningList list;
    // Stops at the wanted count, or earlier once no eligible name can still be added; a spell
    // group with fewer usable names yields a shorter list.
    while (list.count() < wanted) {
        const QString& name = eligible[rng.draw(int(eligible.size()))];
        // anyAddable runs only after a refused draw; a successful add never ends the loop on its
        // own.
        if (!list.tryAdd(name, rng) && !list.anyAddable(eligible))
            break;
    }
    return {title, list.text()};
}

// Title of a town chronicle, built from a random usable line of the town list. When the list has
// no usable line, including when it is empty, fallback selects a kTrashTitles entry instead.
QString townBookTitle(const QStringList& towns, int fallback, RandomSource& rng)
{
    // A line that is empty or starts with "-" names no town.
    const auto usable = [](const QString& line) {
        return !line.trimmed().isEmpty() && !line.startsWith(u'-');
    };
    // Checked first so that the redraw loop below cannot run forever.
    if (std::none_of(towns.begin(), towns.end(), usable))
        return QString::fromUtf16(kTrashTitles[fallback]);
    QString town;
    // Redraws until a usable line turns up; the line is then used as it stands, untrimmed.
    do {
        town = towns[rng.draw(int(towns.size()))];
    } while (!usable(town));
    // One draw chooses the wording: 0 and 1 have their own, and any other value gives the
    // chronicle form.
    switch (rng.draw(3)) {
    case 0:
        return QStringLiteral("Geschichten aus ") + town;
    case 1:
        return town + QStringLiteral(" im Wandel der Zeit");
    default:
        return QStringLiteral("Die Chroniken von ") + town;
    }
}

// Title of a person book. With the base BookNames every generated name is empty, so each one
// becomes kDefaultName.
QString personBookTitle(const BookNames& names, RandomSource& rng)
{
    // Draws a slot even when there are no regions. With a count of 0 the guard yields the empty
    // region instead of calling region().
    const auto randomRegion = [&] {
        const int count = names.regionCount();
        const int slot = rng.draw(count);
        return slot < count ? names.region(slot) : QString();
    };
    const auto orDefault = [](const QString& name) { return name.isEmpty() ? kDefaultName : name; };
    // Each call draws its own region first, so the two names of a couple can come from different
    // regions.
    const auto firstName = [&](bool male) {
        const QString region = randomRegion();
        return orDefault(names.firstName(rng, region, male));
    };

    // Region, sex and name are drawn for every title, even in the branches that do not use name.
    const QString region = randomRegion();
    const bool male = rng.draw(2) == 0;
    const QString name = orDefault(names.firstName(rng, region, male));
    // Splits the 100 rolls: 0..70 give a possessive title, 71..95 a couple, 96..99 an impostor's
    // confession.
    const int s = rng.draw(100);
    if (s < 71) {
        static const QString kKinds[] = {QStringLiteral(" Geheimnis"), QStringLiteral(" Abenteuer"),
                                         QStringLiteral(" Reisen")};
        // German possessive: "Alrik" becomes "Alrik's", while a name ending in a lower-case s
        // gains only "'".
        const QString owner =
            name + (name.endsWith(u's') ? QStringLiteral("'") : QStringLiteral("'s"));
        return owner + kKinds[rng.draw(3)];
    }
    if (s < 96) {
        // Stored before the second call so that the husband's draws come before the wife's.
        const QString husband = firstName(true);
        return husband + QStringLiteral(" und ") + firstName(false);
    }
    const QString impostorRegion = randomRegion();
    // One draw decides whether fullName is asked for a noble name.
    const bool noble = rng.draw(2) == 0;
    return QStringLiteral("Die Bekenntnisse des Hochstaplers ") +
           orDefault(names.fullName(rng, impostorRegion, true, noble));
}

} // namespace

// Reads the files through readCatalogText; readBookData accepts any other source that supplies the
// same files' texts.
Outcome loadBookData(TBookData& data, const QString& base)
{
    return readBookData(data, base, readCatalogText);
}

Outcome readBookData(TBookData& data, const QString& base, const CatalogTextSource& source)
{
    // Reset first, so any part that fails below is left empty rather than holding data from an
    // earlier call.
    data = TBookData{};
    Outcome notes;
    // Spells and talents are read from this folder; the town list uses "daten\\" instead.
    // suitePath joins each file name to base.
    const QString folder = QStringLiteral("Daten\\");

    QList<Tzauber> spells;
    const QString spellPath = suitePath(base, folder, QStringLiteral("zauber.dat"));
    // Whatever the spell file reports is merged as notes only, so a spell problem never fails the
    // load; the loop copies whatever readSpellFile left in spells.
    notes.mergeAsNotes(readSpellFile(spells, spellPath, source(spellPath)));
    // Keeps only name, origin and domain, the fields spellBook uses.
    for (const Tzauber& s : spells)
        data.spells << tbzauber{s.name, s.origin, s.domain};

    TTalente talents{};
    const QString talentPath = suitePath(base, folder, QStringLiteral("talente.dat"));
    const Outcome talentLoad = readTalentFile(talents, talentPath, source(talentPath));
    // Talents are copied only when the file loads successfully. Otherwise data.talents stays empty
    // and mundane field books get a title with no learning list.
    if (talentLoad.ok()) {
        // Catalog group g becomes data.talents[g]; kFields counts these groups from 1.
        for (int g = 0; g < kTalentGroups; ++g) {
            const TTalentgruppe& group = talents[std::size_t(g)];
            data.talents[g].groupName = group.groupName;
            for (const TTalent& talent : group.talents)
                data.talents[g].names << talent.name;
        }
    } else {
        const Outcome::Finding& why = talentLoad.error();
        // The failure's text, file and line become a note, with the consequence appended to the
        // text.
        notes.addNote(why.text + QStringLiteral(" Sachbücher lehren keine Talente."), why.file,
                      why.line);
    }

    const QString townPath =
        suitePath(base, QStringLiteral("daten\\"), QStringLiteral("städte.dat"));
    // Lines are kept exactly as read; townBookTitle itself skips empty lines and lines starting
    // with "-".
    if (const CatalogText towns = source(townPath); towns.state == CatalogText::Read)
        data.towns = towns.lines;
    else
        notes.addWordedNote(QStringLiteral("Die Städteliste \"%1\" fehlt oder kann nicht gelesen "
                                           "werden; Stadtchroniken erhalten einen der festen "
                                           "Titel.")
                                .arg(QDir::toNativeSeparators(townPath)),
                            QDir::toNativeSeparators(townPath));
    // Failures are returned only as notes, so callers can go on generating books with whatever
    // loaded.
    return notes;
}

// Draws y from three bands taking 61, 34 and 5 of 100 rolls: 2 + R(8), 5 + R(6) or 13 + R(3). x is
// y minus (2 + R(6)), never below 0. Example: y = 4 and a roll of 5 give 4 - 5 - 2 = -3, so the
// result is " (0/4)".
QString talentGain(RandomSource& rng)
{
    const int r = rng.draw(100);
    int y = 0;
    if (r < 61)
        y = 2 + rng.draw(8);
    else if (r < 95)
        y = 5 + rng.draw(6);
    else
        y = 13 + rng.draw(3);
    const int x = std::max(0, y - rng.draw(6) - 2);
    return QStringLiteral(" (%1/%2)").arg(x).arg(y);
}

// Looks for the first "(" only when the text ends with ")". "Name (Variante)" has it at index 5
// and keeps left(4), which is "Name". A text starting with "(" gives an empty string, which
// LearningList refuses.
QString shortName(const QString& text)
{
    if (!text.endsWith(u')'))
        return text;
    const qsizetype open = text.indexOf(u'(');
    if (open < 0)
        return text;
    // Drops the blank before the parenthesis as well.
    return open >= 1 ? text.left(open - 1) : QString();
}

tbuch magicBook(const BookSources& sources, RandomSource& rng)
{
    // The head word is drawn even when a known work is chosen, which ignores it.
    QString title = headWord(rng);
    // 41 of 100 rolls give a book by domain, 40 a book by origin and 19 a known work.
    const int r = rng.draw(100);
    if (r < 41)
        return spellBook(sources.data, rng, title, true);
    if (r < 81)
        return spellBook(sources.data, rng, title, false);
    return knownWork(kMagicWorks, rng);
}

tbuch mundaneBook(const BookSources& sources, RandomSource& rng)
{
    // Drawn first in every case; rolls 81..99 then give a known text book and leave it unused.
    QString title = headWord(rng);
    const int r = rng.draw(100);
    if (r >= 81)
        return knownWork(kTextBooks, rng);
    const int f = rng.draw(int(std::size(kFields)));
    const int s = rng.draw(3);
    // The society field with its third subject has a nullptr in the table, so it takes this whole
    // fixed title instead.
    if (f == kSocietyField && s == kFarmerSubject)
        title = QStringLiteral("Leitfaden für den Bauern");
    else
        title += QString::fromUtf16(kFields[f].subjects[s]);

    // The field's 1-based group selects the catalog group whose talents the book teaches.
    const tgtal& group = sources.data.talents[kFields[f].group - 1];
    QStringList talents;
    for (const QString& name : group.names)
        talents << shortName(name);
    LearningList list;
    // With no talents loaded the book keeps its title, already drawn, and teaches nothing.
    if (talents.isEmpty())
        return {title, {}};
    // Before each draw a fresh R(5): the list ends once it holds more items than that roll.
    while (list.count() <= rng.draw(5)) {
        const QString& name = talents[rng.draw(int(talents.size()))];
        // With nothing in the list yet the loop could only end by adding a name.
        if (!list.tryAdd(name, rng) && list.count() == 0 && !list.anyAddable(talents))
            break;
    }
    return {title, list.text()};
}

// Rolls 0..9 pick a fixed title by index, 10..30 a town chronicle whose fallback is title r % 10
// (both 10 and 30 give 0), and 31..49 a person book. Every trash book gets the text "<wertlos>".
tbuch trashBook(const BookSources& sources, RandomSource& rng)
{
    const int r = rng.draw(50);
    QString title;
    if (r < 10)
        title = QString::fromUtf16(kTrashTitles[r]);
    else if (r <= 30)
        title = townBookTitle(sources.data.towns, r % 10, rng);
    else
        title = personBookTitle(sources.names, rng);
    return {title, QStringLiteral("<wertlos>")};
}

QList<tbuch> generateLibrary(const BookSources& sources, RandomSource& rng, int size, int quality,
                             int magicShare)
{
    // Indexed by size: a base of 4, 8, 17 or 26 books, plus R(3), R(5), R(7) or R(9).
    static constexpr int kBase[] = {4, 8, 17, 26};
    static constexpr int kSpread[] = {3, 5, 7, 9};
    // Indexed by quality: the percentage of books that are valuable, 2, 50 or 80.
    static constexpr int kThreshold[] = {2, 50, 80};
    // Clamped so that the tables above are never indexed out of bounds; for example, size 7 counts
    // as 3.
    size = std::clamp(size, 0, 3);
    quality = std::clamp(quality, 0, 2);
    magicShare = std::clamp(magicShare, 0, 100);

    // Example: size 2 and a draw of 4 give 17 + 4 = 21 books.
    const int count = kBase[size] + rng.draw(kSpread[size]);
    QList<tbuch> books;
    books.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The magicShare draw is made only for books that passed the quality draw.
        if (rng.draw(100) < kThreshold[quality])
            books << (rng.draw(100) < magicShare ? magicBook(sources, rng)
                                                 : mundaneBook(sources, rng));
        else
            books << trashBook(sources, rng);
    }
    return books;
}

QStringList textLines(const QString& text)
{
    // QString::split keeps empty parts, so an empty text gives one empty line and a text without
    // CR LF gives itself as the only line.
    return text.split(QStringLiteral("\r\n"));
}

StyledText bookLines(const QList<tbuch>& books)
{
    StyledText lines;
    // A book with an empty text still gets one empty plain line under its title.
    for (const tbuch& book : books) {
        lines << boldLine(book.title);
        for (const QString& line : textLines(book.text))
            lines << plainLine(line);
    }
    return lines;
}
