/*
 * Implements the common frame of the hero sheet pages. The constructor binds the fields to the
 * hero document and refreshes the page on every heroChanged. buildBar fills the bar after the
 * page's own controls are made. One static opener, set through setPageOpener, switches between
 * pages. Each bar action and closing first commit the focused field, then open, print, load or
 * save. The print window is made on first use and its title follows the hero's name.
 */
#include "sheetpage.h"

#include "menu.h"
#include "printit.h"

#include "uikit/fonts.h"
#include "uikit/programframe.h"
#include "uikit/screenfit.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The function-local static is shared by all pages and exists before any page is made; while it is
// empty, every other page counts as one of a later version.
TSheetPage::PageOpener& pageOpener()
{
    static TSheetPage::PageOpener opener;
    return opener;
}

struct BarEntry {
    const char* name;
    QString caption;
};
const std::array<BarEntry, TSheetPage::kPageCount> kPageEntries = {{
    {"grunddaten", QStringLiteral("Grunddaten")},
    {"talente", QStringLiteral("Talente+Rituale")},
    {"zauber", QStringLiteral("Zauber")},
    {"sonstiges", QStringLiteral("Sonstiges")},
    {"gepaeck", QStringLiteral("Gepäck")},
}};

} // namespace

TSheetPage::TSheetPage(WiegeState& state, Page page, std::function<void()> closed, QWidget* parent)
    : TNeuesFenster(parent), m_state(state), m_page(page), m_closed(std::move(closed)),
      m_fields(state.document, content())
{
    setTag(kSharedPositionTag);
    m_bar = new QHBoxLayout;
    m_bar->setSpacing(10);
    connect(&m_state.document, &HeroDocument::heroChanged, this, &TSheetPage::refresh);
    // Only leaving the field named "name" renews the titles, since they show the hero's name.
    connect(&m_fields, &FieldBinder::left, this, [this](TZapEdit* edit) {
        if (edit->objectName() == u"name")
            setTitles();
    });
}

TSheetPage::~TSheetPage() = default;

void TSheetPage::setPageOpener(PageOpener opener)
{
    pageOpener() = std::move(opener);
}

void TSheetPage::buildBar()
{
    const auto button = [this](const char* name, const QString& caption) {
        auto* label = addButton(new TZapLabel(caption, content()));
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(heroGeneratorFont(15, true));
        label->setWordWrap(false);
        m_bar->addWidget(label);
        return label;
    };
    for (int p = 0; p < kPageCount; ++p) {
        const auto page = Page(p);
        // The basic data page's own slot is taken by the current page's button.
        if (page == Page::Basic && m_page != Page::Basic) {
            m_pageButtons[std::size_t(p)] = nullptr;
            continue;
        }
        const BarEntry& e = kPageEntries[std::size_t(p)];
        // Example: on the "Zauber" page, slot 0 stays null and slot 2 gets a button captioned
        // "Grunddaten" that opens Page::Basic. On the basic data page, slot 0 keeps its button,
        // which leads back to the same page and so only refreshes.
        TZapLabel* b = page == m_page ? button("grunddaten", kPageEntries[0].caption)
                                      : button(e.name, e.caption);
        m_pageButtons[std::size_t(p)] = b;
        const Page target = page == m_page ? Page::Basic : page;
        connect(b, &TZapLabel::clicked, this, [this, target] { openPage(target); });
    }
    m_bar->addStretch();
    connect(button("drucken", QStringLiteral("Drucken")), &TZapLabel::clicked, this,
            [this] { print(); });
    connect(button("laden", QStringLiteral("Laden")), &TZapLabel::clicked, this,
            [this] { loadHero(); });
    connect(button("speichern", QStringLiteral("Speichern")), &TZapLabel::clicked, this,
            [this] { saveHero(); });
}

void TSheetPage::finishControls()
{
    // Made last, so that Tab reaches the bar after the page's own controls.
    buildBar();
    assignAccelerators();
}

void TSheetPage::openPage(Page target)
{
    commitEdits();
    // A click that leads to the current page only shows the values anew; any other target goes to
    // the opener with this page as its origin, and without an opener nothing happens.
    if (target == m_page || (target == Page::Basic && m_page == Page::Basic)) {
        refresh();
        return;
    }
    if (pageOpener())
        pageOpener()(target, this);
}

void TSheetPage::setTitles()
{
    setTitel(hero().name);
    if (m_print)
        m_print->setTitel(hero().name);
}

void TSheetPage::showPage()
{
    setTitles();
    refresh();
    // Centred by the page's own size; a page shown before keeps its place (shared position).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        ScreenFit::centre(this, screen->availableGeometry());
    show();
    raise();
    activateWindow();
}

void TSheetPage::refresh()
{
    m_fields.refresh();
    // Pages of a later version stay disabled; "Zauber" also needs astral energy and no rituals.
    for (int p = 0; p < kPageCount; ++p) {
        TZapLabel* b = m_pageButtons[std::size_t(p)];
        if (!b || Page(p) == m_page)
            continue;
        // Each button depends on the same single opener, so without it all of them are disabled
        // with the later-version hint; "Zauber" is also disabled when spellPageEnabled refuses it
        // for the current hero.
        const bool exists = bool(pageOpener());
        b->setEnabled(exists && (Page(p) != Page::Spells || spellPageEnabled(hero())));
        b->setToolTip(exists ? QString() : Tmenu::kLaterHint);
    }
    refreshPage();
}

void TSheetPage::commitEdits()
{
    m_fields.commitFocused();
}

Tprintit& TSheetPage::printWindow()
{
    // Kept for the page's lifetime, so print and setTitles act on one window; setTitles touches it
    // only once it exists.
    if (!m_print)
        m_print = std::make_unique<Tprintit>(m_state);
    return *m_print;
}

void TSheetPage::print()
{
    commitEdits();
    printWindow().setTitel(hero().name);
    printWindow().run();
}

void TSheetPage::loadHero()
{
    commitEdits();
    // When load returns false, the page keeps what it showed; otherwise the titles and values are
    // renewed here.
    if (!HeroFile::load(m_state, this))
        return;
    setTitles();
    refresh();
}

bool TSheetPage::saveHero()
{
    commitEdits();
    return HeroFile::save(m_state, this);
}

void TSheetPage::showEvent(QShowEvent* event)
{
    TNeuesFenster::showEvent(event);
    highlightLabel(nullptr);
}

void TSheetPage::closeEvent(QCloseEvent* event)
{
    commitEdits();
    // When mayDiscard refuses, the window stays open and m_closed is not run.
    if (!HeroFile::mayDiscard(m_state, this)) {
        event->ignore();
        return;
    }
    TNeuesFenster::closeEvent(event);
    // Ctrl+Q ends the program: the main menu does not come back.
    if (m_closed && !ProgramFrame::isQuitting())
        QMetaObject::invokeMethod(this, m_closed, Qt::QueuedConnection);
}
