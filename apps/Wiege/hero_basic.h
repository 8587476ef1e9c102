#pragma once

#include "uikit/newwindow.h"
#include "wiegestate.h"

#include <QHash>

#include <functional>
#include <memory>

class QMenu;
class TZapEdit;
class Tprintit;

// The basic data page of the hero sheet: name, origin, looks, attributes, bad qualities,
// energies and adventure points of the current hero, the values that follow from them, and the
// bar that leads to the other pages, the printing window, loading and saving.
class Th_grundwerte : public TNeuesFenster {
    Q_OBJECT
public:
    // The pick lists behind the "?" buttons (and the Insert key in their fields).
    enum class Pick { Deity, Estate, Birthplace, HairColour, EyeColour };
    static inline const QString kMatching = QStringLiteral("<Passend>");

    // closed runs when the page has closed (the main menu shows again).
    Th_grundwerte(WiegeState& state, std::function<void()> closed, QWidget* parent = nullptr);
    ~Th_grundwerte() override;

    // Titles, values, centred on the screen.
    void showPage();
    // Shows every value of the hero without marking it changed.
    void refresh();
    // Takes over what the user has typed into the field that has the focus.
    void commitEdits();

    // The pick list for a field, filled as it stands now; its entries act when triggered.
    std::unique_ptr<QMenu> pickMenu(Pick pick);
    void showPickMenu(Pick pick);

    Tprintit& printWindow();
    void print();
    void loadHero();
    bool saveHero();
    void pickBirthday();
    void toggleSex();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct NumberField {
        int min;
        int max;
        std::function<int()> get;
        std::function<void(int)> set; // after the field was corrected to its bounds
    };
    struct TextField {
        QString THeldentyp::*member;
        std::optional<Pick> pick;
    };

    void buildUi();
    TZapEdit* addNumber(const QString& name, NumberField field);
    TZapEdit* addText(const QString& name, TextField field);
    void commitNumber(TZapEdit* edit);
    void choose(Pick pick, const QString& value);
    void setTitles();
    void modified() { m_state.documentModified = true; }

    WiegeState& m_state;
    std::function<void()> m_closed;
    THeldentyp& hero() { return *m_state.hero; }

    QHash<TZapEdit*, NumberField> m_numbers;
    QHash<TZapEdit*, TextField> m_texts;
    QHash<QString, TZapLabel*> m_values; // read-only values and the date and sex labels
    std::unique_ptr<Tprintit> m_print;
    bool m_refreshing = false;
};
