#pragma once

#include "common/settings.h"
#include "uikit/newwindow.h"

#include <array>
#include <limits>

class TZapEdit;

// The calendar dialog: the 13 months and the days 1 to 30 as labels, the year with its era
// ("Hal" or "vor Hal"), "ÜBERNEHMEN" and "ABBRECHEN". It sets the suite date (F12, the main
// menu's date command) and a hero's birthday.
class Tkalender : public TNeuesFenster {
    Q_OBJECT
public:
    // Any year of the suite's 32-bit range; the bounds are symmetric so that the era can turn
    // the sign of every year the field accepts.
    static constexpr int kMinYear = -std::numeric_limits<int>::max();
    static constexpr int kMaxYear = std::numeric_limits<int>::max();

    explicit Tkalender(QWidget* parent = nullptr);

    // Takes the date and draws it; the dialog is not shown.
    void prepare(const SuiteDate& date);
    // prepare, then modal. On "ÜBERNEHMEN" (or Enter) the chosen date is written to date and
    // true returned; the year field is corrected to its bounds first.
    bool pick(SuiteDate& date);

    // The dialog's own date; the year as it stands before the field is taken over.
    SuiteDate date() const { return {m_day, m_month, m_year}; }
    bool beforeEra() const { return m_beforeEra; }

    void selectMonth(int month);
    void selectDay(int day);
    // "Hal" (false) or "vor Hal" (true).
    void selectEra(bool beforeEra);
    // What "ÜBERNEHMEN" does; returns the accepted date.
    SuiteDate accept();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintSelection();

    int m_day = 1;
    int m_month = 1;
    int m_year = 30;
    bool m_beforeEra = false;
    bool m_accepted = false;
    std::array<TZapLabel*, 13> m_months{};
    std::array<TZapLabel*, 30> m_days{};
    TZapEdit* m_yearField = nullptr;
    TZapLabel* m_hal = nullptr;
    TZapLabel* m_beforeHal = nullptr;
    TZapLabel* m_accept = nullptr;
    TZapLabel* m_cancel = nullptr;
};
