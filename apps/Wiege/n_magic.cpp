/*
 * Builds and drives the instant hero's spell choice step. Two mode buttons, each with an arrow
 * marker, choose between the type's own spells and spells drawn from the ticked domains, and a
 * spin box sets the percentage. start binds the window to an InstantSession held elsewhere and
 * fills the domain list from it, so create must come after start. create gathers the choice and
 * asks the session to finish the hero. On success it moves the hero into the document and calls
 * the finished callback before closing.
 */
#include "n_magic.h"

#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QListWidget>
#include <QSpinBox>

namespace {

// Colour of the arrow that marks the active mode.
const QColor kMarkerColour(255, 200, 120);

} // namespace

Tnsczauber::Tnsczauber(WiegeState& state, std::function<void()> cancelled,
                       std::function<void()> finished, QWidget* parent)
    : TCreationWindow(state, std::move(cancelled), parent), m_finished(std::move(finished))
{
    setObjectName(QStringLiteral("Tnsczauber"));
    setTexture(ImageStore::Leather);
    setTitel(kTitle);
    setHelpPage(this, QStringLiteral("instantheld"));
    buildUi();
}

Tnsczauber::~Tnsczauber() = default;

void Tnsczauber::buildUi()
{
    QWidget* c = content();
    auto* modes = new QGridLayout;
    modes->setHorizontalSpacing(6);
    const std::array<std::pair<QString, const char*>, 2> captions = {
        std::pair{QStringLiteral("wie im Heldentypen angegeben"), "wieTyp"},
        std::pair{QStringLiteral("auf folgender Liste beruhend"), "liste"}};
    QList<TZapLabel*> group;
    // Index 0 is the type's-spells mode and index 1 the list mode; the lambda captures i, so only
    // button 1 switches to the list mode.
    for (int i = 0; i < 2; ++i) {
        const auto k = std::size_t(i);
        m_markers[k] = caption(QStringLiteral("►"), c, 15, true, kMarkerColour);
        m_markers[k]->setObjectName(QString::fromLatin1(captions[k].second) + u"Marke"_qs);
        QSizePolicy keep = m_markers[k]->sizePolicy();
        // Keeping the size of a hidden marker stops the button column from shifting when
        // setFromList hides one of the two markers.
        keep.setRetainSizeWhenHidden(true);
        m_markers[k]->setSizePolicy(keep);
        m_modes[k] = button(captions[k].first, captions[k].second, 15);
        connect(m_modes[k], &TZapLabel::clicked, this, [this, i] { setFromList(i == 1); });
        modes->addWidget(m_markers[k], i, 0);
        modes->addWidget(m_modes[k], i, 1, Qt::AlignLeft);
        group << m_modes[k];
    }
    addButtonGroup(group);

    m_domains = list("gebiete");
    m_domains->setMinimumSize(260, 200);
    auto* percent = new QHBoxLayout;
    percent->addWidget(caption(QStringLiteral("bekannte Zauber in %"), c, 15, true));
    m_percent = new QSpinBox(c);
    m_percent->setObjectName(QStringLiteral("prozent"));
    // Steps of ten from 10 to 100; the window opens at 50.
    m_percent->setRange(10, 100);
    m_percent->setSingleStep(10);
    m_percent->setValue(50);
    m_percent->setFont(heroGeneratorFont(15));
    // Typed values keep to the steps of ten.
    connect(m_percent, &QSpinBox::editingFinished, this,
            [this] { m_percent->setValue((m_percent->value() + 5) / 10 * 10); });
    percent->addWidget(m_percent);
    percent->addStretch();

    QHBoxLayout* buttons =
        finishRow(QStringLiteral("Erschaffen"), QStringLiteral("Abbrechen"), [this] { create(); });

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(14, 8, 14, 10);
    layout->setSpacing(8);
    layout->addWidget(caption(QStringLiteral("zu steigernde Zauber"), c, 17, true));
    layout->addLayout(modes);
    layout->addWidget(m_domains, 1);
    layout->addLayout(percent);
    layout->addLayout(buttons);
    assignAccelerators();
    // Starts in the type's-spells mode. This call dereferences both markers, so it must stay after
    // the loop that creates them.
    setFromList(false);
}

void Tnsczauber::setFromList(bool fromList)
{
    // m_fromList outlives a session: start focuses the button of the mode last chosen.
    m_fromList = fromList;
    m_markers[0]->setVisible(!fromList);
    m_markers[1]->setVisible(fromList);
}

void Tnsczauber::start(InstantSession& session)
{
    m_session = &session;
    // Clearing drops the ticks of an earlier session, so every domain starts unchecked.
    m_domains->clear();
    for (const QString& domain : session.spellDomains()) {
        auto* item = new QListWidgetItem(domain, m_domains);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Row 0 is current when there are domains; an empty list gets -1, meaning no current row.
    m_domains->setCurrentRow(m_domains->count() > 0 ? 0 : -1);
    showScreen();
    m_modes[m_fromList ? 1 : 0]->setFocus(Qt::OtherFocusReason);
}

void Tnsczauber::create()
{
    SpellChoice choice;
    choice.fromList = m_fromList;
    // Rounds again here so the value used is always on a step of ten, whatever led to create:
    // typed 45 gives (45+5)/10*10 = 50, and 44 gives 40.
    m_percent->setValue((m_percent->value() + 5) / 10 * 10);
    choice.percent = m_percent->value();
    for (int i = 0; i < m_domains->count(); ++i) {
        if (m_domains->item(i)->checkState() == Qt::Checked)
            choice.domains << m_domains->item(i)->text();
    }
    // A non-empty refusal returns early, so the window stays open and the user can change the
    // choice and try again.
    const SpellChoiceResult result = m_session->finishWithSpells(choice);
    if (!result.refusal.isEmpty()) {
        Dialogs::inform(result.refusal, this);
        return;
    }
    HeroDocument& doc = state().document;
    // The hero taken from the session replaces the document's hero, and the document is marked
    // modified.
    doc.replaceHero(*m_session->takeHero());
    doc.setModified(true);
    // Notes, one per line, are shown only after the hero is in the document.
    if (!result.notes.isEmpty())
        Dialogs::inform(result.notes.join(u'\n'), this);
    // finished may be empty. It runs before closeFinished.
    if (m_finished)
        m_finished();
    closeFinished();
}
