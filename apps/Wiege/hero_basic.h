#pragma once

#include "hero/heropage.h"
#include "sheetpage.h"

#include <array>
#include <functional>
#include <memory>

class QMenu;
class Tleteilung;
class Tnamenexperte;
class Ttawverschiebung;

// The basic data page of the hero sheet: name, origin, looks, attributes, bad qualities,
// energies and adventure points of the current hero, the values that follow from them, the
// advancement controls that spend a level's budget, and the bar that leads to the other pages,
// the printing window, loading and saving.
class Th_grundwerte : public TSheetPage {
    Q_OBJECT
public:
    // The pick lists behind the "?" buttons (and the Insert key in their fields).
    using Pick = HeroPick;
    static inline const QString kMatching = kMatchingEyeColour;

    // closed runs when the page has closed (the main menu shows again).
    Th_grundwerte(WiegeState& state, std::function<void()> closed, QWidget* parent = nullptr);
    ~Th_grundwerte() override;

    // The pick list for a field, filled as it stands now; its entries act when triggered.
    std::unique_ptr<QMenu> pickMenu(Pick pick);
    void showPickMenu(Pick pick);

    void pickBirthday();
    void toggleSex();

    // The advancement controls.
    void raiseAttribute(int attribute);
    void lowerBadQuality(int badQuality);
    void growEnergy();
    void convert();
    void forget();
    // The level change of the AP fields: the shift dialog when the rule offers one.
    void offerShift(const std::optional<ShiftOffer>& offer);

    Ttawverschiebung& shiftDialog();
    // The name expert ("?" beside the name, or Insert in it): the name it composes.
    void openNameExpert();
    Tnamenexperte& nameExpert();
    Tleteilung& splitDialog();

protected:
    void refreshPage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void choose(Pick pick, const QString& value);

    QHash<QString, TZapLabel*> m_values; // read-only values and the date and sex labels
    std::array<TZapLabel*, kAttributeCount> m_raise{};
    std::array<TZapLabel*, kBadQualityCount> m_lower{};
    TZapLabel* m_growLe = nullptr;
    TZapLabel* m_growAe = nullptr;
    TZapLabel* m_convert = nullptr;
    TZapLabel* m_forget = nullptr;
    std::unique_ptr<Ttawverschiebung> m_shift;
    std::unique_ptr<Tleteilung> m_split;
    std::unique_ptr<Tnamenexperte> m_nameExpert;
};
