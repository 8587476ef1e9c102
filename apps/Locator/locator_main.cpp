/*
 * Searches a loaded world for landscapes, places, rivers and towns by kind, name and region, shows
 * the hits and the chosen one on a map, and derives the travel region and the trade region for the
 * chosen hit at the travel date. runSearch fills the hit list; selecting a hit runs chooseHit,
 * which asks TravelRegion::choose for the matching regions; selecting one of those runs
 * chooseRegionRow, which redraws through showChoice and announces the region. m_ready stops
 * selection signals from choosing anything while the constructor runs or while a list is rebuilt.
 * Date edits are stored, announced and recompute the choice; dates from followDate only update the
 * settings and the date widget.
 */
#include "locator_main.h"

#include "locatoricons.h"
#include "mapview.h"

#include "common/constants.h"
#include "common/messageroutes.h"
#include "common/settings.h"
#include "geo/travelregion.h"
#include "suite/suitemessages.h"
#include "uikit/firstpaint.h"
#include "uikit/helpviewer.h"
#include "uikit/reisedatum.h"
#include "uikit/suitefollower.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <future>

namespace {

// The four kind boxes: caption, object name and filter bit, in the window's order.
struct KindBox {
    // The caption's ampersand gives the box its keyboard letter.
    const char16_t* caption;
    const char* name;
    int kind;
};
// Index i here matches m_kinds[i]; runSearch ORs together the kind bits of the checked boxes.
constexpr KindBox kKindBoxes[4] = {
    {u"[&L]andschaftsform", "landschaftBox", TGeofilter::Landscapes},
    {u"[&O]rt", "ortBox", TGeofilter::Places},
    {u"[&F]luss", "flussBox", TGeofilter::Rivers},
    {u"[&S]tadt", "stadtBox", TGeofilter::Towns},
};

// The first entry of the region filter; runSearch passes its text to the filter like any region
// code.
const QString kAll = QStringLiteral(" alle");

// The same data in a list entry: the hit number or the region index.
constexpr int kIndexRole = Qt::UserRole;

// Choosing an entry announces it, so tabbing into the list must not choose one; it marks the
// first entry as the current one, so that the user sees where the keys start, and the first
// arrow key (or Space) chooses that entry rather than moving past it.
class ChoiceList : public QListWidget {
protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // The base handler runs first so the list has the focus before its current entry is set.
        QListWidget::focusInEvent(event);
        if (selectedItems().isEmpty() && count() > 0) {
            const QModelIndex current =
                currentIndex().isValid() ? currentIndex() : model()->index(0, 0);
            // NoUpdate moves the current entry without selecting it, so no itemSelectionChanged
            // fires and nothing is chosen.
            selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool choosingKey = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up ||
                                 event->key() == Qt::Key_Space;
        // This applies only without modifiers and while nothing is selected; otherwise the keys
        // move as usual.
        if (choosingKey && event->modifiers() == Qt::NoModifier && selectedItems().isEmpty() &&
            currentIndex().isValid()) {
            // Selecting the current entry fires itemSelectionChanged, which makes the choice.
            selectionModel()->setCurrentIndex(currentIndex(), QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

} // namespace

Tlocator_haupt::Tlocator_haupt(const QString& base, SuiteStart& start, QWidget* parent)
    : QWidget(parent), m_base(base), m_settings(start.settings), m_routes(start.routes)
{
    setWindowTitle(kCaption);

    // The world and its map picture load beside the first control, which loads the fonts.
    bool missingPicture = false;
    // The load and the map picture run on another thread; missingPicture is written there and read
    // only after get() has waited for the task.
    auto world = std::async(std::launch::async, [this, &missingPicture] {
        QStringList faults = m_geo.load(m_base).messages();
        return std::pair(faults, MapDrawing::loadMapPicture(m_base, m_geo, &missingPicture));
    });
    // The date widget is built between the start of the task and get(), so its construction
    // overlaps the load.
    m_date = new TReisedatum(u"."_qs);
    auto [faults, picture] = world.get();
    if (m_geo.isEmptyWorld())
        faults.last() +=
            QStringLiteral("\n\nLocator startet mit einer leeren Welt. Nach der Reparatur der "
                           "Datei genügt ein Neustart.");
    for (const QString& fault : faults)
        start.note(StartNote::Severity::Error, fault);

    // buildUi needs the picture and m_date, so it runs after get().
    buildUi(picture, missingPicture);
    m_date->setDate(m_settings.date);
    m_filter.kinds = TGeofilter::Landscapes;
    // The region comes back from the codes stored in the settings.
    m_selectedRegion = m_geo.findRegion(m_settings.region);
    // m_ready is set only after everything is filled, so nothing is chosen or announced during
    // setup.
    m_ready = true;

    m_follower = new SuiteFollower(kClassName, kCaption, this);
    connect(m_follower, &SuiteFollower::dateChanged, this, &Tlocator_haupt::followDate);
    // followDate stores and shows the date but sends nothing.
    m_nameFilter->setFocus();
}

Tlocator_haupt::~Tlocator_haupt()
{
    detachChildren(this);
}

void Tlocator_haupt::buildUi(const QImage& picture, bool missingPicture)
{
    m_map = new TKartenansicht(m_geo, picture);
    m_map->setObjectName(u"karte"_qs);

    auto* dateBox = new QGroupBox(u"Reisedatum"_qs);
    setHelpPage(dateBox, u"datum"_qs);
    (new QVBoxLayout(dateBox))->addWidget(m_date);

    // Search: kinds, name filter, region.
    auto* searchBox = new QGroupBox(u"Suche"_qs);
    setHelpPage(searchBox, u"suche"_qs);
    auto* searchGrid = new QGridLayout(searchBox);
    // Two rows of two boxes: box i goes to row i/2, column i%2; only the landscape box starts
    // checked.
    for (int i = 0; i < 4; ++i) {
        m_kinds[i] = new QCheckBox(QString::fromUtf16(kKindBoxes[i].caption));
        m_kinds[i]->setObjectName(QString::fromLatin1(kKindBoxes[i].name));
        m_kinds[i]->setChecked(kKindBoxes[i].kind == TGeofilter::Landscapes);
        searchGrid->addWidget(m_kinds[i], i / 2, i % 2);
        connect(m_kinds[i], &QCheckBox::toggled, this, [this] { runSearch(); });
    }
    m_nameFilter = new QLineEdit;
    m_nameFilter->setObjectName(u"filterEdit"_qs);
    // The clear button looks its icon up in the icon theme, which takes longer than building
    // the whole window; it shows only once the user has typed, so it can come after the window.
    afterFirstPaint(this, [this] { m_nameFilter->setClearButtonEnabled(true); });
    auto* filterLabel = new QLabel(u"F&ilter"_qs);
    filterLabel->setBuddy(m_nameFilter);
    m_regionFilter = new QComboBox;
    m_regionFilter->setObjectName(u"regionBox"_qs);
    auto* regionLabel = new QLabel(u"&Region"_qs);
    regionLabel->setBuddy(m_regionFilter);
    searchGrid->addWidget(filterLabel, 2, 0);
    searchGrid->addWidget(m_nameFilter, 3, 0);
    searchGrid->addWidget(regionLabel, 2, 1);
    searchGrid->addWidget(m_regionFilter, 3, 1);
    // Region codes are gathered from all regions, deduplicated and offered in display order after
    // " alle".
    QStringList codes;
    for (const TRegion& r : m_geo.regions)
        codes << r.regionCodes;
    codes.removeDuplicates();
    m_regionFilter->addItem(kAll);
    for (const int i : TravelRegion::displayOrder(codes))
        m_regionFilter->addItem(codes[i]);
    connect(m_nameFilter, &QLineEdit::textChanged, this, [this] { runSearch(); });
    connect(m_regionFilter, &QComboBox::currentIndexChanged, this, [this] { runSearch(); });

    m_hits = new ChoiceList;
    m_hits->setObjectName(u"trefferListe"_qs);
    m_hits->setUniformItemSizes(true);
    m_hits->setAccessibleName(u"Treffer"_qs);
    setHelpPage(m_hits, u"suche"_qs);
    m_regions = new QListWidget;
    m_regions->setObjectName(u"regionListe"_qs);
    // The region list is about four lines high.
    m_regions->setMaximumHeight(m_regions->fontMetrics().height() * 4 + 8);
    auto* regionsLabel = new QLabel(u"&passende politische Region:"_qs);
    regionsLabel->setBuddy(m_regions);
    // A choice is a selected entry: tabbing into a list marks an entry without choosing it.
    connect(m_hits, &QListWidget::itemSelectionChanged, this, [this] {
        // A change of selection while m_ready is false (setup or rebuild) is ignored.
        if (m_ready)
            chooseHit();
    });
    connect(m_regions, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selected = m_regions->selectedItems();
        // An emptied selection chooses nothing, so the last region stays.
        if (m_ready && !selected.isEmpty())
            chooseRegionRow(m_regions->row(selected.first()));
    });

    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(u"anmerkungen"_qs);
    m_notes->setReadOnly(true);
    m_notes->setMinimumHeight(m_notes->fontMetrics().height() * 5);
    for (QWidget* w : std::initializer_list<QWidget*>{m_regions, m_notes})
        setHelpPage(w, u"reisegebiet"_qs);
    auto* notesLabel = new QLabel(u"&Anmerkungen zur Landschaft / Stadt:"_qs);
    notesLabel->setBuddy(m_notes);

    // Under the map: the chosen travel region and region, and the button for all regions.
    m_landscapeLabel = new QLabel;
    m_landscapeLabel->setObjectName(u"reisegebietLabel"_qs);
    m_regionLabel = new QLabel;
    m_regionLabel->setObjectName(u"handelsregionLabel"_qs);
    for (QLabel* l : {m_landscapeLabel, m_regionLabel}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }
    m_allRegions = new QToolButton;
    m_allRegions->setObjectName(u"alleRegionenButton"_qs);
    m_allRegions->setIcon(LocatorIcons::allRegionsIcon());
    m_allRegions->setIconSize(QSize(32, 32));
    m_allRegions->setAutoRaise(true);
    m_allRegions->setToolTip(u"alle Regionen einblenden"_qs);
    m_allRegions->setAccessibleName(u"alle Regionen einblenden"_qs);
    setHelpPage(m_allRegions, u"karte"_qs);
    // The button works only while held down: pressed shows all regions, released goes back.
    connect(m_allRegions, &QToolButton::pressed, this, [this] { showAllRegions(true); });
    connect(m_allRegions, &QToolButton::released, this, [this] { showAllRegions(false); });

    auto* captions = new QGridLayout;
    captions->addWidget(new QLabel(u"Gewähltes Reisegebiet (nach Vassel):"_qs), 0, 0);
    captions->addWidget(m_landscapeLabel, 1, 0);
    captions->addWidget(new QLabel(u"gewählte Handelsregion (nach dem Seestädtebund):"_qs), 2, 0);
    captions->addWidget(m_regionLabel, 3, 0);
    captions->addWidget(m_allRegions, 0, 1, 4, 1, Qt::AlignRight | Qt::AlignVCenter);
    if (missingPicture) {
        auto* note = new QLabel(u"Das Kartenbild Geodat\\bunt.bmp fehlt; die Karte zeigt nur die "
                                u"Umrisse der Regionen."_qs);
        note->setObjectName(u"kartenHinweis"_qs);
        note->setWordWrap(true);
        captions->addWidget(note, 4, 0, 1, 2);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(m_map);
    left->addLayout(captions);
    left->addWidget(notesLabel);
    left->addWidget(m_notes, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(dateBox);
    right->addWidget(searchBox);
    right->addWidget(m_hits, 1);
    right->addWidget(regionsLabel);
    right->addWidget(m_regions);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right, 1);

    connect(m_date, &TReisedatum::dateEdited, this, &Tlocator_haupt::dateEdited);

    QWidget* const order[] = {m_date->reckoningSelector(),
                              m_kinds[0],
                              m_kinds[1],
                              m_kinds[2],
                              m_kinds[3],
                              m_nameFilter,
                              m_regionFilter,
                              m_hits,
                              m_regions,
                              m_notes,
                              m_allRegions};
    // Each control is chained to the next one, so Tab follows the array.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void Tlocator_haupt::runSearch()
{
    // Kinds are rebuilt from scratch; with no box checked the mask is 0.
    m_filter.kinds = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_kinds[i]->isChecked())
            m_filter.kinds |= kKindBoxes[i].kind;
    }
    m_filter.region = m_regionFilter->currentText();
    m_geo.search(m_filter, m_nameFilter->text());

    QStringList texts;
    texts.reserve(m_geo.hitCount());
    for (const GeoHit& hit : m_geo.hits())
        texts << TravelRegion::listText(m_geo, hit);
    // m_ready is switched off while the list is rebuilt, so clear() and setCurrentRow do not call
    // chooseHit; the old value is restored afterwards.
    const bool ready = m_ready;
    m_ready = false;
    m_hits->setUpdatesEnabled(false);
    m_hits->clear();
    int keep = -1;
    // displayOrder gives indexes into texts, which are also hit indexes; each item stores its
    // index, so the sorted list still finds its hit.
    for (const int i : TravelRegion::displayOrder(texts)) {
        auto* item = new QListWidgetItem(texts[i]);
        item->setData(kIndexRole, i);
        // keep is the row the previous hit gets in the new list.
        if (m_hit && m_geo.hits()[i] == *m_hit)
            keep = m_hits->count();
        m_hits->addItem(item);
    }
    // The chosen hit stays chosen while the list still holds it.
    if (keep >= 0)
        m_hits->setCurrentRow(keep);
    else
        m_hit.reset();
    m_hits->setUpdatesEnabled(true);
    m_ready = ready;
    // The map and the labels are redrawn whether or not the hit stayed.
    showChoice();
}

void Tlocator_haupt::chooseHit()
{
    const auto selected = m_hits->selectedItems();
    m_hit.reset();
    if (!selected.isEmpty())
        m_hit = m_geo.hits().value(selected.first()->data(kIndexRole).toInt());
    const TravelRegion::Choice choice =
        TravelRegion::choose(m_geo, m_hit, m_settings.date, m_selectedRegion);
    m_travelCode = choice.code;

    const bool ready = m_ready;
    m_ready = false;
    m_regions->clear();
    for (const TravelRegion::RegionEntry& e : choice.regions) {
        auto* item = new QListWidgetItem(e.name);
        item->setData(kIndexRole, e.index);
        m_regions->addItem(item);
    }
    // Row -1 leaves no current row; with m_ready off this sends no choice.
    m_regions->setCurrentRow(choice.row);
    m_ready = ready;
    // The region is chosen here directly because the signal was held back during the rebuild.
    if (choice.row >= 0)
        chooseRegionRow(choice.row);
    else
        showChoice();
}

void Tlocator_haupt::chooseRegionRow(int row)
{
    QListWidgetItem* item = m_regions->item(row);
    if (!item)
        return;
    m_selectedRegion = item->data(kIndexRole).toInt();
    // The region's codes go into the settings, where the constructor looks them up again.
    m_settings.region = m_geo.regions[m_selectedRegion].regionCodes;
    showChoice();
    announceRegion();
}

void Tlocator_haupt::announceRegion()
{
    // Only a region together with a travel code is announced.
    if (m_selectedRegion < 0 || m_travelCode < 0)
        return;
    m_settings.travelLandscape = m_travelCode;
    sendSuiteMessage(m_routes, WM_SUITE_REGION, m_travelCode,
                     regionMessageParameter(m_geo.regions[m_selectedRegion].regionCodes));
}

void Tlocator_haupt::showChoice()
{
    MapLayer layer;
    layer.regions = TravelRegion::outlinedRegions(m_geo, m_selectedRegion, m_settings.date);
    layer.hit = m_hit;
    layer.allRegions = m_allRegions->isDown();
    m_map->setLayer(layer);

    // An out-of-range region or a negative travel code leaves the labels and notes as they were.
    if (m_selectedRegion >= 0 && m_selectedRegion < m_geo.regions.size())
        m_regionLabel->setText(m_geo.regions[m_selectedRegion].name);
    if (m_travelCode >= 0)
        m_landscapeLabel->setText(TravelRegion::caption(m_geo, m_travelCode));
    // Codes below 100 are landscapes; codes of 100 and up are towns, with code 300 meaning towns
    // index 2.
    if (m_travelCode >= 0 && m_travelCode < 100) {
        // A hand-written world may place things in a landscape beyond the ones there are.
        const TRegion landscape = m_travelCode < TGeoDat::kLandscapeCount
                                      ? m_geo.landscapes[size_t(m_travelCode)]
                                      : TRegion();
        m_notes->setPlainText(landscape.landscapeText.trimmed());
    } else if (m_travelCode >= 100) {
        m_notes->clear();
        // An out-of-range town gives an empty region whose empty sourceInfo leaves the notes
        // cleared.
        const TRegion& town = m_geo.towns.value(m_travelCode / 100 - 1);
        if (!town.sourceInfo.isEmpty()) {
            QString info = town.sourceInfo;
            // Every "\n\r" pair becomes a single line break.
            info.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
            m_notes->setPlainText(u"Quelleninformationen:\n"_qs + info);
        }
    }
}

void Tlocator_haupt::showAllRegions(bool all)
{
    // The current layer is copied, so only allRegions changes and the regions and the hit stay.
    MapLayer layer = m_map->layer();
    layer.allRegions = all;
    m_map->setLayer(layer);
}

void Tlocator_haupt::dateEdited(const SuiteDate& date)
{
    // The date is stored and announced; chooseHit then recomputes the regions, which depend on the
    // date.
    m_settings.date = date;
    sendSuiteMessage(m_routes, WM_SUITE_DATE, dateMessageParameter(date), date.year);
    chooseHit();
}

void Tlocator_haupt::followDate(const SuiteDate& date)
{
    m_settings.date = date;
    // Neither announces nor recomputes the choice.
    m_date->setDate(date);
}

void Tlocator_haupt::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show runs the initial search, which fills the hit list and the map.
    if (m_searched)
        return;
    m_searched = true;
    runSearch();
}

ProgramSetup locatorProgram()
{
    ProgramSetup setup;
    setup.title = Tlocator_haupt::kCaption;
    setup.helpFolder = QStringLiteral("Locator");
    setup.instances = ProgramSetup::Instances::Single;
    // Unlike the group manager, Locator writes the settings at exit, keeping its date, region and
    // travel landscape.
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Write;
    setup.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Tlocator_haupt>(base, start);
    };
    return setup;
}
