/*
 * Two modal dialogs for a level gain. Ttawverschiebung uses a slider to move part of the new
 * talent increases to spell increases, or back. Tleteilung uses a checked number field to split
 * rolled energy points between LE and AE. Each ask() stores its offer, fills the captions, takes
 * the input range from shiftRange or splitRange and blocks in exec(). It returns a value only when
 * its confirm or accept slot ran before done(1). Enter reaches that same slot through
 * handleDialogKey, and keys that helper leaves unhandled go to the base window.
 */
#include "advancedialogs.h"

#include "hero/heropage.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QSlider>

namespace {

// Button and caption tints: green for the confirming button, pale yellow for cancelling, gold for
// the value captions.
const QColor kLightGreen(144, 238, 144);
const QColor kPaleYellow(255, 255, 128);
const QColor kGold(255, 230, 140);

} // namespace

Ttawverschiebung::Ttawverschiebung(QWidget* parent) : TNeuesFenster(parent)
{
    setObjectName(QStringLiteral("Ttawverschiebung"));
    setTexture(ImageStore::Leather);
    setTitel(QStringLiteral("Stufenanstieg"));
    setHelpPage(this, QStringLiteral("grunddaten"));
    QWidget* c = content();

    auto* first = caption(QStringLiteral("Der Held ist soeben um"), c, 15);
    // Left empty here; ask() fills it through levelsText for each offer.
    m_levels = caption(QString(), c, 15, true, kGold);
    m_levels->setObjectName(QStringLiteral("stufen"));
    auto* second =
        caption(QStringLiteral("gestiegen. Das gibt ihm folgende Steigerungsversuche:"), c, 15);
    m_talents = caption(QString(), c, 17, true, kGold);
    m_talents->setObjectName(QStringLiteral("taw"));
    m_spells = caption(QString(), c, 17, true, kGold);
    m_spells->setObjectName(QStringLiteral("zf"));
    auto* chance = caption(
        QStringLiteral("Jetzt ist die Gelegenheit, einen Teil dieser Versuche umzuverteilen."), c,
        15);
    chance->setWordWrap(true);
    m_max = caption(QString(), c, 15);
    m_max->setObjectName(QStringLiteral("maximum"));
    m_slider = new QSlider(Qt::Horizontal, c);
    m_slider->setObjectName(QStringLiteral("verschiebung"));
    // Clicks on the groove and Page Up/Down move the shift by one instead of QSlider's default
    // step of ten.
    m_slider->setPageStep(1);
    // Every slider move, whether by mouse, keyboard or setShift, redraws the two counts through
    // showShift.
    connect(m_slider, &QSlider::valueChanged, this, &Ttawverschiebung::showShift);
    auto* finish = addButton(new TZapLabel(QStringLiteral("FERTIG"), c), kLightGreen);
    finish->setObjectName(QStringLiteral("fertig"));
    finish->setFont(heroGeneratorFont(16, true));
    finish->setWordWrap(false);
    connect(finish, &TZapLabel::clicked, this, &Ttawverschiebung::confirm);
    assignAccelerators();

    auto* line = new QHBoxLayout;
    line->addWidget(first);
    line->addWidget(m_levels);
    line->addStretch();
    auto* values = new QHBoxLayout;
    values->addWidget(m_talents);
    values->addStretch();
    values->addWidget(m_spells);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_max);
    bottom->addWidget(m_slider, 1);
    bottom->addSpacing(10);
    bottom->addWidget(finish);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addLayout(line);
    layout->addWidget(second);
    layout->addLayout(values);
    layout->addWidget(chance);
    layout->addLayout(bottom);
    adjustSize();
    // The window is at least 460 pixels wide after adjustSize, and its height stays as computed.
    resize(std::max(width(), 460), height());
}

std::optional<int> Ttawverschiebung::ask(const ShiftOffer& offer)
{
    m_offer = offer;
    // Reset on each call, so a confirmation from an earlier ask() cannot make a later cancelled
    // one return a value.
    m_confirmed = false;
    m_levels->setText(levelsText(offer.levels));
    m_max->setText(u"(max. "_qs + QString::number(offer.maxShift) + u')');
    const FieldRange range = shiftRange(offer);
    m_slider->setRange(range.min, range.max);
    // If the slider already stood at 0, setValue emits no valueChanged, so the explicit
    // showShift(0) below is what refreshes the counts from the new offer.
    m_slider->setValue(0);
    showShift(0);
    m_slider->setFocus();
    // Blocks until done(); any way out other than confirm() leaves m_confirmed false.
    exec();
    if (!m_confirmed)
        return std::nullopt;
    // The value lies inside the range set above, because QSlider clamps it.
    return m_slider->value();
}

void Ttawverschiebung::setShift(int shift)
{
    // Goes through the slider, so out-of-range values are clamped and the labels follow through
    // valueChanged.
    m_slider->setValue(shift);
}

// A positive shift moves increases from talents to spells. For example, with 10 talent and 5 spell
// increases, a shift of 3 shows "7 TAW" and "8 ZF", and a shift of -2 shows "12 TAW" and "3 ZF".
void Ttawverschiebung::showShift(int shift)
{
    m_talents->setText(QString::number(m_offer.talentIncreases - shift) + u" TAW"_qs);
    m_spells->setText(QString::number(m_offer.spellIncreases + shift) + u" ZF"_qs);
}

void Ttawverschiebung::confirm()
{
    // The flag must be set before done(1), because ask() reads it as soon as exec() returns.
    m_confirmed = true;
    done(1);
}

void Ttawverschiebung::keyPressEvent(QKeyEvent* event)
{
    // Enter is routed to confirm(); a key the helper does not handle gets the window's normal key
    // handling.
    if (!handleDialogKey(event, [this] { confirm(); }))
        TNeuesFenster::keyPressEvent(event);
}

Tleteilung::Tleteilung(QWidget* parent) : TNeuesFenster(parent)
{
    setObjectName(QStringLiteral("Tleteilung"));
    setTexture(ImageStore::Leather);
    setTitel(QStringLiteral("Energie"));
    setHelpPage(this, QStringLiteral("grunddaten"));
    QWidget* c = content();

    m_heading = caption(QString(), c, 17, true, kGold);
    m_heading->setObjectName(QStringLiteral("ueberschrift"));
    m_text = caption(QString(), c, 15);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setWordWrap(true);
    m_field = new TZapEdit(c);
    m_field->setObjectName(QStringLiteral("lebensenergie"));
    // An integer field whose text is corrected on leaving, and limited to the minimum and maximum
    // that ask() sets for each split.
    m_field->setKind(TZapEdit::tzeint);
    m_field->setCheck(TZapEdit::tzecorrect);
    m_field->setLimited(true);
    m_field->setFont(heroGeneratorFont(15));
    m_field->setFixedWidth(70);
    m_field->setAlignment(Qt::AlignRight);
    // Uses the application palette instead of the one the textured window would pass down to its
    // children.
    m_field->setPalette(QApplication::palette());
    auto* accept = addButton(new TZapLabel(QStringLiteral("ÜBERNEHMEN"), c), kLightGreen);
    accept->setObjectName(QStringLiteral("uebernehmen"));
    auto* cancel = addButton(new TZapLabel(QStringLiteral("ABBRUCH"), c), kPaleYellow);
    cancel->setObjectName(QStringLiteral("abbruch"));
    for (TZapLabel* b : {accept, cancel}) {
        b->setFont(heroGeneratorFont(16, true));
        b->setWordWrap(false);
    }
    connect(accept, &TZapLabel::clicked, this, &Tleteilung::accept);
    // Closing with done(0) leaves m_answer empty, so ask() returns nullopt.
    connect(cancel, &TZapLabel::clicked, this, [this] { done(0); });
    assignAccelerators();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_field);
    bottom->addStretch();
    bottom->addWidget(accept);
    bottom->addSpacing(12);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addWidget(m_heading);
    layout->addWidget(m_text);
    layout->addLayout(bottom);
    // A fixed starting size of 420 pixels wide, with the height allowing for the title bar.
    resize(420, 150 + kTitleHeight);
}

std::optional<int> Tleteilung::ask(const EnergySplit& split)
{
    m_split = split;
    // Cleared so that a cancel after an earlier accepted call still returns nullopt.
    m_answer.reset();
    m_heading->setText(energySplitHeading(split.rolls));
    m_text->setText(u"Es stehen "_qs + QString::number(split.total) +
                    u" Punkte zur Verteilung auf LE und AE zur Verfügung. Wieviele davon sollen "
                    u"auf die LebensEnergie addiert werden ?"_qs);
    const FieldRange range = splitRange(split);
    m_field->setMinimum(range.min);
    m_field->setMaximum(range.max);
    m_field->setText(QString::number(split.proposal));
    // The proposal is preselected, so typing a number replaces it at once.
    m_field->selectAll();
    m_field->setFocus();
    exec();
    // Set only by accept(); any other way of closing the dialog yields nullopt.
    return m_answer;
}

void Tleteilung::accept()
{
    // The correction is applied first, so an out-of-range entry is pulled into the range before it
    // is read; fieldInteger then parses it against the same range.
    m_field->checkOnExit();
    m_answer = fieldInteger(m_field->text(), splitRange(m_split));
    done(1);
}

void Tleteilung::keyPressEvent(QKeyEvent* event)
{
    // Enter accepts exactly as the button does, including the correction.
    if (!handleDialogKey(event, [this] { accept(); }))
        TNeuesFenster::keyPressEvent(event);
}
