/*
 * The instant hero window gathers the choices for a new hero (hero type, birth region, mother
 * tongue, sex and level) and leaves the creating to an InstantSession. start refills the three
 * lists from the session each time the window opens; create reads the current choices, lets the
 * session refuse or build the hero, moves the built hero type and hero into the shared document
 * and hands on either to the spell choice or to the finished callback. Activating an item in any
 * list, Enter in the level field and the "Erschaffen" button all lead to create.
 */
#include "n_birth.h"

#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QListWidget>

namespace {

} // namespace

Tnscgeburt::Tnscgeburt(WiegeState& state, std::function<void()> cancelled,
                       std::function<void()> finished, std::function<void()> spells,
                       QWidget* parent)
    : TCreationWindow(state, std::move(cancelled), parent),
      m_session(std::make_unique<InstantSession>(context())), m_finished(std::move(finished)),
      m_spells(std::move(spells))
{
    setObjectName(QStringLiteral("Tnscgeburt"));
    setTexture(ImageStore::Leather);
    setTitel(kTitle);
    setHelpPage(this, QStringLiteral("instantheld"));
    buildUi();
}

Tnscgeburt::~Tnscgeburt() = default;

void Tnscgeburt::buildUi()
{
    QWidget* c = content();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(caption(QStringLiteral("Heldentypen"), c, 15, true), 0, 0);
    grid->addWidget(m_types = list("typen"), 1, 0);
    grid->addWidget(caption(QStringLiteral("Geburtsregion"), c, 15, true), 0, 1);
    grid->addWidget(m_regions = list("regionen"), 1, 1);
    m_regions->setToolTip(QStringLiteral("bestimmt die Region, aus der der Name stammt"));
    grid->addWidget(caption(QStringLiteral("Muttersprache"), c, 15, true), 0, 2);
    grid->addWidget(m_tongues = list("muttersprachen"), 1, 2);
    for (QListWidget* l : {m_types, m_regions, m_tongues}) {
        l->setMinimumSize(180, 220);
        // Activating an item in any of the three lists creates the hero at once with the current
        // choices.
        connect(l, &QListWidget::itemActivated, this, &Tnscgeburt::create);
    }

    auto* row = new QHBoxLayout;
    row->addWidget(caption(QStringLiteral("Geschlecht"), c, 15, true));
    m_sex = button(QStringLiteral("männlich"), "geschlecht", 15);
    connect(m_sex, &TZapLabel::clicked, this, &Tnscgeburt::toggleSex);
    row->addWidget(m_sex);
    row->addSpacing(30);
    row->addWidget(caption(QStringLiteral("Stufe"), c, 15, true));
    m_level = new TZapEdit(c);
    m_level->setObjectName(QStringLiteral("stufe"));
    // An integer field limited to 1 to 30, starting at 1; its text goes to the session as it
    // stands.
    m_level->setKind(TZapEdit::tzeint);
    m_level->setMinimum(1);
    m_level->setMaximum(30);
    m_level->setLimited(true);
    m_level->setText(QStringLiteral("1"));
    m_level->setFont(heroGeneratorFont(15));
    m_level->setMaximumWidth(60);
    connect(m_level, &QLineEdit::returnPressed, this, &Tnscgeburt::create);
    row->addWidget(m_level);
    row->addStretch();

    QHBoxLayout* buttons =
        finishRow(QStringLiteral("Erschaffen"), QStringLiteral("Abbrechen"), [this] { create(); });

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(14, 8, 14, 10);
    layout->setSpacing(8);
    layout->addLayout(grid, 1);
    layout->addLayout(row);
    layout->addLayout(buttons);
    // After the lists, Tab moves to the sex button and then to the level.
    setTabOrder(m_tongues, m_sex);
    setTabOrder(m_sex, m_level);
    assignAccelerators();
}

void Tnscgeburt::start()
{
    QList<ttest> entries;
    // The load's result is dropped; whatever entries it fills go to the session together with the
    // document's current hero.
    static_cast<void>(
        m_typeCache.load(entries, state().pfade(), state().catalogs.talents, kInstantTypeCapacity));
    m_session->show(std::move(entries), state().document.hero());
    // Only the type list's signals are held while it is cleared and refilled.
    const QSignalBlocker block(m_types);
    m_types->clear();
    for (const ttest& entry : m_session->entries())
        m_types->addItem(entry.typeName);
    // The first type is chosen, or none when the list is empty.
    m_types->setCurrentRow(m_types->count() > 0 ? 0 : -1);
    m_regions->clear();
    m_regions->addItems(m_session->regions());
    m_regions->setCurrentRow(m_regions->count() > 0 ? 0 : -1);
    m_tongues->clear();
    m_tongues->addItems(m_session->motherTongues());
    const int preselected = int(m_session->motherTongues().indexOf(m_session->preselectedTongue()));
    // When the preselected tongue is not in the list, indexOf gives -1 and no tongue is chosen, so
    // create leaves motherTongue as InstantChoices has it.
    m_tongues->setCurrentRow(preselected);
    showScreen();
    m_types->setFocus(Qt::OtherFocusReason);
}

void Tnscgeburt::toggleSex()
{
    m_male = !m_male;
    m_sex->setText(m_male ? QStringLiteral("männlich") : QStringLiteral("weiblich"));
}

void Tnscgeburt::create()
{
    InstantChoices choices;
    choices.male = m_male;
    if (const QListWidgetItem* region = m_regions->currentItem())
        choices.birthRegion = region->text();
    if (const QListWidgetItem* tongue = m_tongues->currentItem())
        choices.motherTongue = tongue->text();
    // currentRow is -1 when no type is chosen; the session judges the row and the level text, and
    // a non-empty answer is the reason it refuses.
    const QString refusal = m_session->create(m_types->currentRow(), choices, m_level->text());
    if (!refusal.isEmpty()) {
        Dialogs::inform(refusal, this);
        return;
    }
    // No refusal but nothing made: the window stays open without a message.
    if (!m_session->created())
        return;
    HeroDocument& doc = state().document;
    // The hero type goes in before the hero, and the new hero has no file name.
    doc.replaceHeroType(*m_session->takeHeroType());
    doc.setFileName(QString());
    if (m_session->needsSpellChoice()) {
        // A spell choice cancelled leaves this hero, not marked modified.
        doc.replaceHero(*m_session->takeHero());
        doc.setModified(false);
        if (m_spells)
            m_spells();
    } else {
        // finish is called only on this path, before the hero is taken.
        m_session->finish();
        doc.replaceHero(*m_session->takeHero());
        doc.setModified(true);
        if (m_finished)
            m_finished();
    }
    // The window closes on both paths, after the next window has been started.
    closeFinished();
}
