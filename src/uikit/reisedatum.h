#pragma once

#include "common/settings.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

// The four date selectors of the travel programs: day "Reisetag" (1 to 30, 1 to 5 in month 13,
// each followed by daySuffix: Locator writes "1."),
// month "Reisemonat", year "Reisejahr" (a number without sign) and reckoning "Zeitrechnung"
// ("Hal", "vor Hal": the year is negative). Changing the day or month, leaving the year field or
// changing the reckoning reports the new date; a year that is no non-negative integer puts the
// year of the date shown back and reports nothing. Enter in the year field moves on to the
// reckoning.
class TReisedatum : public QWidget {
    Q_OBJECT
public:
    explicit TReisedatum(const QString& daySuffix = QString(), QWidget* parent = nullptr);

    // Shows the date without reporting it; a date outside the calendar (settings edited by hand)
    // becomes the nearest one: month into 1..13, then day into that month.
    void setDate(const SuiteDate& date);
    const SuiteDate& date() const { return m_date; }

    QComboBox* daySelector() const { return m_day; }
    QComboBox* monthSelector() const { return m_month; }
    QLineEdit* yearField() const { return m_year; }
    QComboBox* reckoningSelector() const { return m_reckoning; }

Q_SIGNALS:
    // A change the user made; date() holds it already.
    void dateEdited(const SuiteDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDays(int month, int day);
    void dayOrMonthChanged();
    void yearChanged();

    QString m_daySuffix;
    SuiteDate m_date;
    bool m_updating = false; // while the selectors are filled, their changes mean nothing
    QComboBox* m_day = nullptr;
    QComboBox* m_month = nullptr;
    QLineEdit* m_year = nullptr;
    QComboBox* m_reckoning = nullptr;
};
