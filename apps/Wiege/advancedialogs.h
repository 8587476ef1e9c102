#pragma once

#include "hero/levelchange.h"
#include "uikit/newwindow.h"

#include <optional>

class QSlider;
class TZapEdit;

// The shift dialog after a level gain: how many of the new talent increases become spell
// increases (or back). A slider from -M to M; "FERTIG" (or Enter) confirms, Escape or closing
// changes nothing.
class Ttawverschiebung : public TNeuesFenster {
    Q_OBJECT
public:
    explicit Ttawverschiebung(QWidget* parent = nullptr);

    // Modal; the confirmed shift, nullopt when closed otherwise.
    std::optional<int> ask(const ShiftOffer& offer);
    void setShift(int shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // "FERTIG" or Enter: the shift shown is taken.
    void confirm();
    void showShift(int shift);

    ShiftOffer m_offer;
    bool m_confirmed = false;
    TZapLabel* m_levels = nullptr;
    TZapLabel* m_talents = nullptr;
    TZapLabel* m_spells = nullptr;
    TZapLabel* m_max = nullptr;
    QSlider* m_slider = nullptr;
};

// The split dialog of an energy growth: how many of the rolled points go to LE, the rest to AE.
// "ÜBERNEHMEN" (or Enter) takes the field after its correction to 0..t, "ABBRUCH" or Escape
// cancels.
class Tleteilung : public TNeuesFenster {
    Q_OBJECT
public:
    explicit Tleteilung(QWidget* parent = nullptr);

    // Modal; the points for LE, nullopt when cancelled.
    std::optional<int> ask(const EnergySplit& split);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void accept();

    EnergySplit m_split;
    std::optional<int> m_answer;
    TZapLabel* m_heading = nullptr;
    TZapLabel* m_text = nullptr;
    TZapEdit* m_field = nullptr;
};
