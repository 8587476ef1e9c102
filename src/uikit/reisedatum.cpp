/*
 * Keeps a date editor's four fields (day and month selectors, a year field and a reckoning
 * selector) in step with m_date, the one date the widget reports. setDate fills every field with
 * m_updating raised, so the change signals it causes are ignored. User edits reach
 * dayOrMonthChanged or yearChanged, which build a SuiteDate from the fields, store it and emit
 * dateEdited only when it differs from the stored one.
 */
#include "uikit/reisedatum.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/textfile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

TReisedatum::TReisedatum(const QString& daySuffix, QWidget* parent)
    : QWidget(parent), m_daySuffix(daySuffix)
{
    m_day = new QComboBox;
    m_month = new QComboBox;
    m_year = new QLineEdit;
    m_reckoning = new QComboBox;
    m_day->setObjectName(QStringLiteral("Reisetag"));
    m_month->setObjectName(QStringLiteral("Reisemonat"));
    m_year->setObjectName(QStringLiteral("Reisejahr"));
    m_reckoning->setObjectName(QStringLiteral("Zeitrechnung"));
    for (const QString& month : Names::monthNames)
        m_month->addItem(month);
    m_reckoning->addItems({QStringLiteral("Hal"), QStringLiteral("vor Hal")});
    m_year->setMaxLength(10); // every 32-bit year
    // Wide enough to show the longest such year whole.
    const QMargins margins = m_year->textMargins();
    m_year->setMinimumWidth(m_year->fontMetrics().horizontalAdvance(u"0000000000"_qs) +
                            margins.left() + margins.right() + 4 * m_year->style()->pixelMetric(
                                                                   QStyle::PM_DefaultFrameWidth) +
                            6);
    // The filter lets eventFilter take Return and Enter before the line edit handles them.
    m_year->installEventFilter(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QWidget*> fields[] = {{QStringLiteral("Reise&tag"), m_day},
                                                   {QStringLiteral("Reise&monat"), m_month},
                                                   {QStringLiteral("Reise&jahr"), m_year},
                                                   {QStringLiteral("&Zeitrechnung"), m_reckoning}};
    // Labels go in row 0 and fields in row 1, one column each; the buddy makes a label's & letter
    // focus its field.
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(fields[i].first);
        label->setBuddy(fields[i].second);
        grid->addWidget(label, 0, i);
        grid->addWidget(fields[i].second, 1, i);
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    setTabOrder(m_day, m_month);
    setTabOrder(m_month, m_year);
    setTabOrder(m_year, m_reckoning);

    // Shows the initial m_date in all four fields before the handlers are connected, so building
    // the widget reports nothing.
    setDate(m_date);
    connect(m_day, &QComboBox::currentIndexChanged, this, [this] { dayOrMonthChanged(); });
    connect(m_month, &QComboBox::currentIndexChanged, this, [this] { dayOrMonthChanged(); });
    // The year is read only when editing finishes (focus leaves, or Return through eventFilter),
    // not at each typed digit.
    connect(m_year, &QLineEdit::editingFinished, this, [this] { yearChanged(); });
    connect(m_reckoning, &QComboBox::currentIndexChanged, this, [this] { yearChanged(); });
}

void TReisedatum::fillDays(int month, int day)
{
    const int days = Calendar::daysInMonth(month);
    // Callers must raise m_updating: clear and addItem fire currentIndexChanged. The list is
    // rebuilt only when the month's length changes.
    if (m_day->count() != days) {
        m_day->clear();
        for (int d = 1; d <= days; ++d)
            m_day->addItem(QString::number(d) + m_daySuffix);
    }
    // Going from a 30-day month to month 13 with day 20 rebuilds the list as 1 to 5, and clamp(20,
    // 1, 5) selects 5, at index 4.
    m_day->setCurrentIndex(std::clamp(day, 1, days) - 1);
}

void TReisedatum::setDate(const SuiteDate& date)
{
    m_updating = true;
    // What is stored and shown is calendarDate's form of the date, not the raw argument.
    m_date = calendarDate(date);
    m_month->setCurrentIndex(m_date.month - 1);
    fillDays(m_date.month, m_date.day);
    // Widening to qint64 keeps qAbs of the smallest 32-bit year from overflowing. The sign goes to
    // the reckoning: year -12 shows "12" with "vor Hal".
    m_year->setText(QString::number(qAbs(qint64(date.year))));
    m_reckoning->setCurrentIndex(date.year < 0 ? 1 : 0);
    m_updating = false;
}

void TReisedatum::dayOrMonthChanged()
{
    if (m_updating)
        return;
    const int month = m_month->currentIndex() + 1;
    // Month 13 has five days: a later day becomes the fifth.
    m_updating = true;
    // The day index is read only after fillDays, so a day clamped to a shorter month is the one
    // stored.
    fillDays(month, m_day->currentIndex() + 1);
    m_updating = false;
    const SuiteDate date{m_day->currentIndex() + 1, month, m_date.year};
    // A date equal to the stored one is not reported again.
    if (date == m_date)
        return;
    m_date = date;
    Q_EMIT dateEdited(m_date);
}

void TReisedatum::yearChanged()
{
    if (m_updating)
        return;
    const auto year = TextFile::parseInteger(m_year->text());
    // A missing number or a negative one is refused, since the sign comes only from the reckoning.
    if (!year || *year < 0) {
        setDate(m_date);
        return;
    }
    // With "12" typed and "vor Hal" chosen, the year becomes -12.
    const SuiteDate date{m_date.day, m_date.month,
                         m_reckoning->currentIndex() == 1 ? -*year : *year};
    // Compared before setDate, which overwrites m_date with the calendar form; the signal then
    // carries that stored form.
    const bool changed = date != m_date;
    // Shown again as read: "007" becomes "7", year 0 "vor Hal" becomes "Hal".
    setDate(date);
    if (changed)
        Q_EMIT dateEdited(m_date);
}

bool TReisedatum::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_year && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Moving the focus makes the year field emit editingFinished. Returning true keeps the
            // key from the line edit.
            m_reckoning->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
