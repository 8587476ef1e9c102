#pragma once

#include "fieldbinder.h"
#include "uikit/newwindow.h"
#include "wiegestate.h"

#include <QHash>

#include <array>
#include <functional>
#include <memory>

class QHBoxLayout;
class Tprintit;

// The base of every page of the hero sheet: a framed window that shares its screen position
// with the other pages, edits the one hero document and has the same page bar: the five pages
// (the current page's button reads "Grunddaten" and leads to the basic data page; on the basic
// data page it refreshes), "Drucken", "Laden" and "Speichern". Every action of the bar, and
// closing, first takes over the field being edited. The page shows the hero anew whenever the
// document says it changed; closing with unsaved changes asks first.
//
// A page declares its fields in fields() and builds the rest of its content above pageBar();
// it implements refreshPage() for what the field table does not show.
class TSheetPage : public TNeuesFenster {
    Q_OBJECT
public:
    enum class Page { Basic, Talents, Spells, Other, Luggage };
    static constexpr int kPageCount = 5;

    // closed runs when the page has closed (the main menu shows again).
    TSheetPage(WiegeState& state, Page page, std::function<void()> closed,
               QWidget* parent = nullptr);
    ~TSheetPage() override;

    Page page() const { return m_page; }
    WiegeState& state() { return m_state; }
    HeroDocument& document() { return m_state.document; }
    const THeldentyp& hero() const { return m_state.document.hero(); }

    // What the page buttons open; a page without an opener is one of a later version.
    using PageOpener = std::function<void(Page page, TSheetPage* from)>;
    static void setPageOpener(PageOpener opener);

    // Titles, values, centred on the screen by the page's own size (a page shown before keeps
    // its place).
    void showPage();
    // Shows every value of the hero without marking it changed.
    void refresh();
    // Takes over what the user has typed into the field that has the focus.
    virtual void commitEdits();

    Tprintit& printWindow();
    void print();
    void loadHero();
    bool saveHero();

    TZapLabel* pageButton(Page page) const { return m_pageButtons[std::size_t(page)]; }
    FieldBinder& fields() { return m_fields; }

protected:
    virtual void refreshPage() = 0;
    // The bar, for the page's layout to place at the bottom.
    QHBoxLayout* pageBar() const { return m_bar; }
    // Once the page's own controls are made: fills the bar (so that Tab reaches it last) and
    // gives the buttons their Alt letters.
    void finishControls();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBar();
    void setTitles();
    void openPage(Page page);

    WiegeState& m_state;
    Page m_page;
    std::function<void()> m_closed;
    FieldBinder m_fields;
    QHBoxLayout* m_bar = nullptr;
    std::array<TZapLabel*, kPageCount> m_pageButtons{};
    std::unique_ptr<Tprintit> m_print;
};
