/*
 * A modal date picker made of clickable labels for the months, thirty days and two eras, plus a
 * year field and accept and cancel labels. pick loads a SuiteDate through prepare, runs the
 * dialog, and writes the date back only when it ended through accept. m_day, m_month, m_year and
 * m_beforeEra hold the choice. Each select method changes them, and paintSelection repaints every
 * label from them, so the colours follow the state.
 */
#include "uikit/calendardialog.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/textfile.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>

#include <climits>
#include <cstdlib>

namespace {

const QColor kLime(0, 255, 0);

} // namespace

Tkalender::Tkalender(QWidget* parent) : TNeuesFenster(parent)
{
    setObjectName(QStringLiteral("Tkalender"));
    setHelpPage(this, QStringLiteral("kalender"));
    setTexture(ImageStore::Slate);
    setTitel(QStringLiteral("kalender"));

    // Every clickable label goes through addButton and shares font, centering and no word wrap.
    const auto label = [this](const QString& text, const QString& name) {
        auto* l = addButton(new TZapLabel(text, content()));
        l->setObjectName(name);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(heroGeneratorFont(15));
        return l;
    };

    auto* months = new QGridLayout;
    months->setSpacing(2);
    for (int m = 1; m <= Calendar::kMonths; ++m) {
        TZapLabel* l =
            label(Names::monthNames[std::size_t(m - 1)], u"monat"_qs + QString::number(m));
        m_months[std::size_t(m - 1)] = l;
        // Seven months per row: month m sits at row (m − 1) / 7, column (m − 1) % 7, e.g. month 9
        // at row 1, column 1.
        months->addWidget(l, (m - 1) / 7, (m - 1) % 7);
        connect(l, &TZapLabel::clicked, this, [this, m] { selectMonth(m); });
    }
    auto* days = new QGridLayout;
    days->setSpacing(0);
    for (int d = 1; d <= 30; ++d) {
        TZapLabel* l = label(QString::number(d), u"tag"_qs + QString::number(d));
        l->setFont(heroGeneratorFont(14));
        // The nameless days are five; a hidden day keeps its place, so the others do not move.
        QSizePolicy policy = l->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        l->setSizePolicy(policy);
        m_days[std::size_t(d - 1)] = l;
        // Fifteen days per row, so day 16 starts the second row.
        days->addWidget(l, (d - 1) / 15, (d - 1) % 15);
        connect(l, &TZapLabel::clicked, this, [this, d] { selectDay(d); });
    }

    m_yearField = new TZapEdit(content());
    m_yearField->setObjectName(QStringLiteral("jahr"));
    m_yearField->setKind(TZapEdit::tzeint);
    m_yearField->setCheck(TZapEdit::tzecorrect);
    m_yearField->setMinimum(kMinYear);
    m_yearField->setMaximum(kMaxYear);
    m_yearField->setMaxLength(11);
    m_yearField->setLimited(true);
    m_yearField->setFont(heroGeneratorFont(15));
    m_yearField->setFixedWidth(80);
    m_yearField->setAlignment(Qt::AlignRight);
    m_yearField->setPalette(QApplication::palette());
    connect(m_yearField, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_year = TextFile::parseInteger(text).value_or(0); });
    m_hal = label(QStringLiteral("Hal"), u"hal"_qs);
    m_beforeHal = label(QStringLiteral("vor Hal"), u"vorHal"_qs);
    connect(m_hal, &TZapLabel::clicked, this, [this] { selectEra(false); });
    connect(m_beforeHal, &TZapLabel::clicked, this, [this] { selectEra(true); });

    m_accept = label(QStringLiteral("ÜBERNEHMEN"), u"uebernehmen"_qs);
    m_accept->setFont(heroGeneratorFont(16, true));
    m_accept->setTextColor(QColor(144, 238, 144));
    m_cancel = label(QStringLiteral("ABBRECHEN"), u"abbrechen"_qs);
    m_cancel->setFont(heroGeneratorFont(16, true));
    m_cancel->setTextColor(QColor(255, 255, 128));
    connect(m_accept, &TZapLabel::clicked, this, [this] { accept(); });
    // done(0) leaves m_accepted false, so pick keeps the caller's date.
    connect(m_cancel, &TZapLabel::clicked, this, [this] { done(0); });

    // The keyboard: arrows within the months, the days and the eras; Space picks, Enter picks
    // and accepts; the buttons by Alt letter.
    addButtonGroup({m_months.begin(), m_months.end()}, 7);
    addButtonGroup({m_days.begin(), m_days.end()}, 15);
    addButtonGroup({m_hal, m_beforeHal}, 2);
    assignAccelerators();

    auto* year = new QHBoxLayout;
    year->addWidget(m_yearField);
    year->addWidget(m_hal);
    year->addWidget(m_beforeHal);
    year->addStretch();
    year->addWidget(m_accept);
    year->addSpacing(12);
    year->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(months);
    layout->addSpacing(4);
    layout->addLayout(days);
    layout->addSpacing(8);
    layout->addLayout(year);
    adjustSize();
    // At least 422 pixels wide after fitting the contents.
    resize(std::max(width(), 422), height());
}

void Tkalender::prepare(const SuiteDate& date)
{
    m_day = date.day;
    m_month = date.month;
    m_year = date.year;
    // The era follows the sign, and the field shows the magnitude, widened to qint64 so the
    // smallest int does not overflow abs.
    m_beforeEra = date.year < 0;
    // Reset so a dialog used again after an earlier accept does not report acceptance by itself.
    m_accepted = false;
    m_yearField->setText(QString::number(std::abs(qint64(m_year))));
    m_yearField->selectAll();
    m_yearField->setFocus();
    highlightLabel(nullptr);
    paintSelection();
}

bool Tkalender::pick(SuiteDate& date)
{
    prepare(date);
    exec();
    // On cancel or close, date stays as the caller passed it.
    if (m_accepted)
        date = {m_day, m_month, m_year};
    return m_accepted;
}

void Tkalender::paintSelection()
{
    for (std::size_t i = 0; i < m_months.size(); ++i)
        m_months[i]->setTextColor(int(i) + 1 == m_month ? kLime : Qt::white);
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const int day = int(i) + 1;
        m_days[i]->setTextColor(day == m_day ? kLime : Qt::white);
        // In the last month only days 1 to 5 stay visible; the hidden labels keep their space.
        m_days[i]->setVisible(m_month != Calendar::kMonths || day <= 5);
    }
    m_hal->setTextColor(m_beforeEra ? Qt::white : kLime);
    m_beforeHal->setTextColor(m_beforeEra ? kLime : Qt::white);
}

void Tkalender::selectMonth(int month)
{
    m_month = month;
    // Moving to the last month clamps the day, e.g. day 20 becomes 5.
    if (month == Calendar::kMonths && m_day > 5)
        m_day = 5;
    paintSelection();
}

void Tkalender::selectDay(int day)
{
    m_day = day;
    paintSelection();
}

void Tkalender::selectEra(bool beforeEra)
{
    m_beforeEra = beforeEra;
    // The absolute value of INT_MIN does not fit an int, so it is taken in qint64 and capped at
    // INT_MAX.
    const int magnitude = int(std::min<qint64>(std::abs(qint64(m_year)), INT_MAX));
    m_year = beforeEra ? -magnitude : magnitude;
    paintSelection();
}

SuiteDate Tkalender::accept()
{
    // The field runs its checks first, and the year is then read from its final text rather than
    // from m_year.
    m_yearField->checkOnExit();
    const int year = TextFile::parseInteger(m_yearField->text()).value_or(0);
    m_year = m_beforeEra ? -year : year;
    m_accepted = true;
    done(1);
    return date();
}

bool Tkalender::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<TZapLabel*>(watched);
    // Enter on a month, day or era label picks it and accepts in one step. On the accept and
    // cancel labels, Enter goes to the base filter.
    if (label && event->type() == QEvent::KeyPress && label != m_accept && label != m_cancel) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT label->clicked();
            accept();
            return true;
        }
    }
    return TNeuesFenster::eventFilter(watched, event);
}

void Tkalender::keyPressEvent(QKeyEvent* event)
{
    // Keys that handleDialogKey does not take go to the base class.
    if (!handleDialogKey(event, [this] { accept(); }))
        TNeuesFenster::keyPressEvent(event);
}
