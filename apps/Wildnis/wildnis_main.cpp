/*
 * Builds and runs Wildnis's window: a side panel with the travel region, a hero check list and the
 * hours, and two tab pages for herb search and hunt, each with a start button, a result view and
 * an occurrence list. Encounter, geo and herb data load on a worker thread while the widgets are
 * built, and their notices reach the start as errors. Terrain boxes, ground radios, the hours and
 * each date, region or group message from the suite follower rerun the searches. Each run uses the
 * current landscape code, hours, group and the one random source, keeps its result in m_herbResult
 * or m_huntResult and shows it as styled text.
 */
#include "wildnis_main.h"

#include "wildnisbilder.h"

#include "geo/travelregion.h"
#include "uikit/helpviewer.h"
#include "uikit/styledtextview.h"
#include "uikit/suitefollower.h"
#include "wildnis/jagd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <future>

namespace {

// The page picture's side in pixels; loadGroup also derives the heroes list's least width from it
// (120 + 40 = 160).
constexpr int kPictureSize = 120;

// The help pages of the two pages, in page order.
const QString kHelpPages[] = {QStringLiteral("kraeutersuche"), QStringLiteral("jagd")};

// The terrain boxes' captions with their keyboard letters, in the order of herbTerrains().
const QString kTerrainCaptions[] = {
    QStringLiteral("&Wiese, Gras"),           QStringLiteral("S&teppe"),
    QStringLiteral("Wä&lder aller Art"),      QStringLiteral("Wald&rand"),
    QStringLiteral("&Fluß && Ufer, Seeufer"), QStringLiteral("&Gebirge, Klippen"),
    QStringLiteral("Sum&pf, Marschen"),       QStringLiteral("Höhle&n"),
};

// One hunting-ground radio: its caption with the & keyboard letter, its object name, and the
// ground whose modifier huntModifier returns.
struct Ground {
    const char16_t* caption;
    const char* name;
    HuntingGround ground;
};
// This order is the order of m_grounds and of the Tab sequence; only the Normal radio starts
// checked.
constexpr Ground kGrounds[] = {
    {u"sehr gutes Jag&dgebiet", "jagdGut", HuntingGround::VeryGood},
    {u"&alles normal", "jagdNormal", HuntingGround::Normal},
    {u"s&chwierige Jagd", "jagdSchwierig", HuntingGround::Difficult},
};

// The results stand in light colours on a dark ground, as the search lines are coloured.
QPlainTextEdit* resultArea(const QString& objectName)
{
    auto* area = new QPlainTextEdit;
    area->setObjectName(objectName);
    // Read-only, so only runHerbSearch and runHunt fill it, through showStyledText.
    area->setReadOnly(true);
    area->setAccessibleName(QStringLiteral("Suchergebnis"));
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(QRgb(kWildResultBackground)));
    palette.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xe8));
    area->setPalette(palette);
    area->setMinimumSize(260, 220);
    return area;
}

QListWidget* occurrenceList(const QString& objectName)
{
    auto* list = new QListWidget;
    list->setObjectName(objectName);
    list->setAccessibleName(QStringLiteral("Vorkommen"));
    list->setUniformItemSizes(true);
    list->setMinimumWidth(170);
    return list;
}

// "Suche starten", "Suchergebnis" and "Vorkommen", as both pages have them.
QLayout* resultBlock(QPushButton* start, QPlainTextEdit* result, QListWidget* occurrence)
{
    // The & letters on the labels move focus to their buddies, the result view and the list.
    auto* resultLabel = new QLabel(QStringLiteral("S&uchergebnis"));
    resultLabel->setBuddy(result);
    auto* occurrenceLabel = new QLabel(QStringLiteral("&Vorkommen"));
    occurrenceLabel->setBuddy(occurrence);
    auto* grid = new QGridLayout;
    grid->addWidget(start, 0, 0, Qt::AlignLeft);
    grid->addWidget(resultLabel, 1, 0);
    grid->addWidget(occurrenceLabel, 1, 1);
    grid->addWidget(result, 2, 0);
    grid->addWidget(occurrence, 2, 1);
    // A 3:2 stretch gives the result view three fifths of the extra width, and row 2 takes all
    // extra height.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(2, 1);
    return grid;
}

void fillList(QListWidget* list, const QStringList& names)
{
    // Clearing first means the list shows only the current code's names, never those of an earlier
    // landscape.
    list->clear();
    list->addItems(names);
}

} // namespace

Twildnis_haupt::Twildnis_haupt(const QString& base, SuiteStart& start, QWidget* parent)
    : QWidget(parent), m_base(base), m_settings(start.settings)
{
    setWindowTitle(kCaption);

    // The encounter tables first; the program frame places the window once it is built. They
    // load beside the controls, which load the fonts.
    auto data = std::async(std::launch::async, [this] {
        QStringList messages;
        messages << m_encounters.load(m_base).messages();
        messages << m_geo.load(m_base).messages();
        if (m_geo.isEmptyWorld())
            messages << QStringLiteral("Wildnis startet mit einer leeren Welt: die Landschaften "
                                       "haben keine Namen. Nach der Reparatur der Datei genügt "
                                       "ein Neustart.");
        messages << m_herbs.load(m_base).messages();
        return messages;
    });
    buildUi();
    // Each loader message becomes its own note of severity Error.
    for (const QString& note : data.get())
        start.note(StartNote::Severity::Error, note);
    // loadGroup's messages, joined by newlines, form a single note; an empty string adds none.
    if (const QString note = loadGroup(); !note.isEmpty())
        start.note(StartNote::Severity::Error, note);
    // The current row is set without changing the selection, so the first hero has the cursor but
    // is neither selected nor ticked.
    if (m_heroes->count() > 0)
        m_heroes->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    showTravelRegion();
    // Seeded before the first searches, which draw from m_rng at once.
    m_rng.seedFromClock();
    runHerbSearch();
    runHunt();

    // The follower is made and connected only after the first searches, so its signals cannot
    // start a search before the data and the group are in place.
    m_follower = new SuiteFollower(kClassName, kCaption, this);
    connect(m_follower, &SuiteFollower::dateChanged, this, &Twildnis_haupt::followDate);
    connect(m_follower, &SuiteFollower::regionChanged, this, &Twildnis_haupt::followRegion);
    connect(m_follower, &SuiteFollower::groupChanged, this, &Twildnis_haupt::followGroup);
    m_heroes->setFocus();
}

Twildnis_haupt::~Twildnis_haupt()
{
    detachChildren(this);
}

void Twildnis_haupt::buildUi()
{
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("seiten"));
    m_pages->addTab(buildHerbPage(), QStringLiteral("&Kräutersuche"));
    m_pages->addTab(buildHuntPage(), QStringLiteral("&Jagd"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildSidePanel());
    layout->addWidget(m_pages, 1);

    connect(m_pages, &QTabWidget::currentChanged, this, &Twildnis_haupt::pageChanged);
    // The first addTab makes page 0 current before this connect exists, so page 0's help and
    // picture are set by hand.
    pageChanged(0);

    // The Tab order runs through the side panel, the tab bar, the herb page and then the hunt
    // page.
    QWidget* const order[] = {
        m_heroes,      m_hours,       m_pages,          m_terrains[0],    m_terrains[1],
        m_terrains[2], m_terrains[3], m_terrains[4],    m_terrains[5],    m_terrains[6],
        m_terrains[7], m_herbSearch,  m_herbResultView, m_herbOccurrence, m_grounds[0],
        m_grounds[1],  m_grounds[2],  m_huntSearch,     m_huntResultView, m_huntOccurrence};
    // Pairwise links: stopping at i + 1 < size gives 19 links for the 20 widgets.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QWidget* Twildnis_haupt::buildSidePanel()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    column->addWidget(new QLabel(QStringLiteral("Reisegebiet")));
    m_regionLabel = new QLabel;
    m_regionLabel->setObjectName(QStringLiteral("reisegebietLabel"));
    QFont bold = m_regionLabel->font();
    bold.setBold(true);
    m_regionLabel->setFont(bold);
    m_regionLabel->setWordWrap(true);
    column->addWidget(m_regionLabel);

    m_heroes = new QListWidget;
    m_heroes->setObjectName(QStringLiteral("heldenListe"));
    m_heroes->setAccessibleName(QStringLiteral("suchende Helden"));
    m_heroes->setUniformItemSizes(true);
    auto* heroesLabel = new QLabel(QStringLiteral("suchende &Helden"));
    heroesLabel->setBuddy(m_heroes);
    column->addSpacing(6);
    column->addWidget(heroesLabel);
    column->addWidget(m_heroes, 1);
    // Ticking a hero changes who takes part in the next search; nothing runs now.
    connect(m_heroes, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Rows match m_group because loadGroup adds one item per hero in order; a row outside
        // m_group is ignored.
        const int row = m_heroes->row(item);
        if (row >= 0 && row < m_group.size())
            m_group[row].selected = item->checkState() == Qt::Checked;
    });

    m_hours = new QSpinBox;
    m_hours->setObjectName(QStringLiteral("stundenFeld"));
    // Two digits may be typed; what lies above 24 is set back to 24.
    m_hours->setRange(1, 99);
    m_hours->setValue(1);
    // A typed value arrives once, on commit, so typing 12 runs the searches once and not for 1
    // first.
    m_hours->setKeyboardTracking(false);
    auto* hoursLabel = new QLabel(QStringLiteral("wieviele &Stunden?"));
    hoursLabel->setBuddy(m_hours);
    column->addWidget(hoursLabel);
    column->addWidget(m_hours);
    connect(m_hours, &QSpinBox::valueChanged, this, &Twildnis_haupt::hoursChanged);

    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("seitenBild"));
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    column->addSpacing(6);
    column->addWidget(m_picture, 0, Qt::AlignHCenter);
    return panel;
}

QWidget* Twildnis_haupt::buildHerbPage()
{
    auto* page = new QWidget;
    auto* where = new QGroupBox(QStringLiteral("Wo genau wird gesucht?"));
    auto* boxes = new QGridLayout(where);
    const auto& terrains = herbTerrains();
    // Box i belongs to herbTerrains()[i] (caption, key and number), so herbTerrains may hold at
    // most the 8 entries of kTerrainCaptions and m_terrains. Two boxes fit in a grid row; for
    // example, box 5 lands in row 2, column 1.
    for (size_t i = 0; i < terrains.size(); ++i) {
        auto* box = new QCheckBox(kTerrainCaptions[i]);
        box->setObjectName(QStringLiteral("gelaende_") + terrains[i].key);
        const int number = terrains[i].number;
        connect(box, &QCheckBox::toggled, this, [this, number](bool on) {
            // The terrain is recorded by its number, and only the herb search runs again.
            m_herbs.setTerrain(number, on);
            runHerbSearch();
        });
        boxes->addWidget(box, int(i / 2), int(i % 2));
        m_terrains[i] = box;
    }

    m_herbSearch = new QPushButton(QStringLiteral("Such&e starten"));
    m_herbSearch->setObjectName(QStringLiteral("kraeuterSuchen"));
    connect(m_herbSearch, &QPushButton::clicked, this, &Twildnis_haupt::runHerbSearch);
    m_herbResultView = resultArea(QStringLiteral("kraeuterErgebnis"));
    m_herbOccurrence = occurrenceList(QStringLiteral("kraeuterVorkommen"));

    auto* column = new QVBoxLayout(page);
    column->addWidget(where);
    column->addLayout(resultBlock(m_herbSearch, m_herbResultView, m_herbOccurrence), 1);
    return page;
}

QWidget* Twildnis_haupt::buildHuntPage()
{
    auto* page = new QWidget;
    auto* grounds = new QGroupBox(QStringLiteral("Jagdgebiet"));
    auto* rows = new QVBoxLayout(grounds);
    // The group makes the three radios exclusive; page owns it.
    auto* group = new QButtonGroup(page);
    for (size_t i = 0; i < std::size(kGrounds); ++i) {
        auto* radio = new QRadioButton(QString::fromUtf16(kGrounds[i].caption));
        radio->setObjectName(QString::fromLatin1(kGrounds[i].name));
        radio->setChecked(kGrounds[i].ground == HuntingGround::Normal);
        group->addButton(radio);
        rows->addWidget(radio);
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            // toggled fires for the radio turned off and for the one turned on; only the on side
            // hunts, so one change runs one hunt.
            if (on)
                runHunt();
        });
        m_grounds[i] = radio;
    }

    m_huntSearch = new QPushButton(QStringLiteral("Such&e starten"));
    m_huntSearch->setObjectName(QStringLiteral("jagdSuchen"));
    connect(m_huntSearch, &QPushButton::clicked, this, &Twildnis_haupt::runHunt);
    m_huntResultView = resultArea(QStringLiteral("jagdErgebnis"));
    m_huntOccurrence = occurrenceList(QStringLiteral("jagdVorkommen"));

    auto* column = new QVBoxLayout(page);
    column->addWidget(grounds);
    column->addLayout(resultBlock(m_huntSearch, m_huntResultView, m_huntOccurrence), 1);
    return page;
}

QString Twildnis_haupt::loadGroup()
{
    const Outcome read = readGroup(m_group, m_base);
    // Blocked signals keep clear and setCheckState from reaching the itemChanged handler, which
    // would write into m_group.
    const QSignalBlocker quiet(m_heroes);
    m_heroes->clear();
    int widest = 0;
    for (const theldinfo& hero : m_group) {
        auto* item = new QListWidgetItem(hero.name, m_heroes);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Every item starts unticked, whatever was ticked before a reread.
        item->setCheckState(Qt::Unchecked);
        widest = std::max(widest, m_heroes->fontMetrics().horizontalAdvance(hero.name));
    }
    // Every name whole, beside its check box.
    const int box = m_heroes->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // For example, names up to 100 px with a 16 px indicator give max(160, 100 + 16 + 32 = 148) =
    // 160.
    m_heroes->setMinimumWidth(std::max(kPictureSize + 40, widest + box + 32));
    return read.messages().join(u'\n');
}

void Twildnis_haupt::showTravelRegion()
{
    // An empty world or a code that names no landscape still tells where the search runs.
    m_regionLabel->setText(TravelRegion::caption(m_geo, m_settings.travelLandscape));
}

void Twildnis_haupt::pageChanged(int index)
{
    // Any index other than 1 counts as the herb page.
    setHelpPage(this, kHelpPages[index == 1 ? 1 : 0]);
    m_picture->setPixmap(index == 1 ? WildnisBilder::huntPicture(kPictureSize)
                                    : WildnisBilder::herbPicture(kPictureSize));
}

void Twildnis_haupt::hoursChanged(int hours)
{
    // A value above the maximum starts no search with that value; typing 50 ends in one pass with
    // kMaxSearchHours.
    if (hours > kMaxSearchHours) {
        // Setting the value runs both searches through this function again.
        m_hours->setValue(kMaxSearchHours);
        return;
    }
    runHerbSearch();
    runHunt();
}

int Twildnis_haupt::huntModifier() const
{
    // Returns the checked radio's modifier, or 0 when no radio is checked.
    for (size_t i = 0; i < std::size(kGrounds); ++i) {
        if (m_grounds[i]->isChecked())
            return huntingGroundModifier(kGrounds[i].ground);
    }
    return 0;
}

void Twildnis_haupt::runHerbSearch()
{
    // The occurrence list and the search both use the landscape code in the shared settings, which
    // followRegion updates.
    const int code = m_settings.travelLandscape;
    fillList(m_herbOccurrence, m_herbs.occurrenceList(code));
    // Each run draws new rolls from m_rng, so the same inputs can give a different result.
    m_herbResult = m_herbs.search(code, m_hours->value(), m_group, m_rng);
    showStyledText(m_herbResultView, m_herbResult);
}

void Twildnis_haupt::runHunt()
{
    const int code = m_settings.travelLandscape;
    fillList(m_huntOccurrence, sortedGameList(m_encounters, code));
    m_huntResult =
        m_encounters.hunt(code, m_hours->value(), huntModifier(), huntersOf(m_group), m_rng);
    showStyledText(m_huntResultView, m_huntResult);
}

void Twildnis_haupt::followDate(const SuiteDate& date)
{
    // The date is stored in the shared settings, which wildnisProgram never writes at exit.
    m_settings.date = date;
    runHerbSearch();
    runHunt();
}

void Twildnis_haupt::followRegion(int travelLandscape, const QString& regionCode)
{
    m_settings.travelLandscape = travelLandscape;
    // The region code is kept beside the landscape; only the landscape code feeds the searches
    // here.
    m_settings.region = regionCode;
    showTravelRegion();
    runHerbSearch();
    runHunt();
}

void Twildnis_haupt::followGroup()
{
    // What was wrong with the group file is told at start only.
    loadGroup();
    runHerbSearch();
    runHunt();
}

// The same setup that main fills, returned to the caller instead of run.
ProgramSetup wildnisProgram()
{
    ProgramSetup setup;
    setup.title = Twildnis_haupt::kCaption;
    setup.helpFolder = QStringLiteral("Wildnis");
    // Several copies may run; the first still comes forward when another program's hotkey asks.
    setup.instances = ProgramSetup::Instances::Several;
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Never;
    setup.reactsToHotkeys = false;
    setup.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Twildnis_haupt>(base, start);
    };
    return setup;
}
