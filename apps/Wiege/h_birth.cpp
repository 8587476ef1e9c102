/*
 * The birth screen. It shows the seven attributes and seven bad qualities of a CreationSession as
 * clickable values, together with a list of hero types and their requirements. Raising, swapping
 * by drag or by marking, rerolling and taking back each call the session first, then
 * refreshValues(), and in the fitting mode refreshList(). The type rows are built once per showing
 * in fillTypes(); refreshList() later only hides or shows them and restores the current row.
 * create() moves the finished hero and type into the shared document and closes the window without
 * the cancel question.
 */
#include "h_birth.h"

#include "common/constants.h"
#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDebug>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <vector>

namespace {

const std::array<QString, kAttributeCount> kAttributeCaptions = {
    u"MUt"_qs,         u"KLugheit"_qs,   u"INtuition"_qs, u"CHarisma"_qs, u"FingerFertigkeit"_qs,
    u"GEwandtheit"_qs, u"KörperKraft"_qs};
const std::array<QString, kBadQualityCount> kBadQualityCaptions = {
    u"AberGlaube"_qs, u"HöhenAngst"_qs, u"RaumAngst"_qs, u"TotenAngst"_qs,
    u"NeuGier"_qs,    u"GoldGier"_qs,   u"JähZorn"_qs};

const QColor kValueColour(255, 236, 160);
// Text colour of the value currently marked for a keyboard swap.
const QColor kMarkedColour(255, 140, 140);

} // namespace

Th_birth::Th_birth(WiegeState& state, std::function<void()> cancelled,
                   std::function<void()> created, QWidget* parent)
    : TCreationWindow(state, std::move(cancelled), parent),
      m_session(std::make_unique<CreationSession>(context())), m_created(std::move(created))
{
    setObjectName(QStringLiteral("Th_birth"));
    setTexture(ImageStore::Leather);
    setTitel(kTitle);
    setHelpPage(this, QStringLiteral("erschaffen"));
    buildUi();
}

Th_birth::~Th_birth() = default;

void Th_birth::buildUi()
{
    QWidget* c = content();
    auto* values = new QGridLayout;
    values->setHorizontalSpacing(10);
    values->setVerticalSpacing(2);
    values->addWidget(caption(QStringLiteral("Gute Eigenschaften"), c, 15, true), 0, 0, 1, 2);
    values->addWidget(caption(QStringLiteral("Schlechte Eigenschaften"), c, 15, true), 0, 3, 1, 2);
    QList<TZapLabel*> group;
    const auto valueLabel = [&](const QString& name) {
        auto* label = addButton(new TZapLabel(c), kValueColour);
        label->setObjectName(name);
        label->setFont(heroGeneratorFont(17, true));
        label->setWordWrap(false);
        // Wide enough for two digits plus 12 pixels of padding.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(u"00"_qs) + 12);
        label->setCursor(Qt::OpenHandCursor);
        label->setToolTip(QStringLiteral("Doppelklick oder \"+\" steigert; ziehen oder Leertaste "
                                         "auf zwei Werten tauscht"));
        group << label;
        return label;
    };
    for (int i = 0; i < kAttributeCount; ++i) {
        const auto k = std::size_t(i);
        values->addWidget(caption(kAttributeCaptions[k], c), i + 1, 0);
        // Object names are the lowercase abbreviations of the attributes and bad qualities.
        values->addWidget(m_attributes[k] = valueLabel(Names::attributeAbbreviations[k].toLower()),
                          i + 1, 1);
        values->addWidget(caption(kBadQualityCaptions[k], c), i + 1, 3);
        values->addWidget(
            m_badQualities[k] = valueLabel(Names::badQualityAbbreviations[k].toLower()), i + 1, 4);
    }
    // Empty column 2 separates the good and the bad group.
    values->setColumnMinimumWidth(2, 24);
    // Row by row: MU AG, KL HA ...; the arrow keys move as the values stand.
    QList<TZapLabel*> ordered;
    for (std::size_t k = 0; k < kAttributeCount; ++k)
        ordered << m_attributes[k] << m_badQualities[k];
    addButtonGroup(ordered, 2);

    m_notice = caption(QString(), c, 15, true, QColor(255, 200, 120));
    m_notice->setObjectName(QStringLiteral("hinweis"));
    m_notice->setWordWrap(false);
    QSizePolicy keep = m_notice->sizePolicy();
    // Shared by the notice and the take-back button: when hidden they keep their space, so the
    // layout does not jump as they appear and disappear.
    keep.setRetainSizeWhenHidden(true);
    m_notice->setSizePolicy(keep);

    auto* rolls = new QHBoxLayout;
    auto* again = button(QStringLiteral("Wurf wiederholen"), "wiederholen");
    connect(again, &TZapLabel::clicked, this, &Th_birth::reroll);
    m_takeBack = button(QStringLiteral("Steigerungen zurücknehmen"), "zuruecknehmen");
    m_takeBack->setSizePolicy(keep);
    connect(m_takeBack, &TZapLabel::clicked, this, &Th_birth::takeBack);
    rolls->addWidget(again);
    rolls->addStretch();
    rolls->addWidget(m_takeBack);

    auto* modes = new QHBoxLayout;
    modes->addWidget(caption(QStringLiteral("Heldentypen:"), c, 15, true));
    m_all = button(QStringLiteral("alle Verfügbaren"), "alle", 15);
    m_fitting = button(QStringLiteral("nur Passende"), "passende", 15);
    connect(m_all, &TZapLabel::clicked, this, [this] { setOnlyFitting(false); });
    connect(m_fitting, &TZapLabel::clicked, this, [this] { setOnlyFitting(true); });
    modes->addWidget(m_all);
    modes->addWidget(m_fitting);
    modes->addStretch();

    m_types = list("typen");
    m_types->setMinimumSize(220, 150);
    m_types->setUniformItemSizes(true); // lays a thousand types out at once
    connect(m_types, &QListWidget::currentRowChanged, this, [this](int row) {
        const QListWidgetItem* item = m_types->item(row);
        // The entry index is stored in UserRole; a row of -1 (no item) clears the session's
        // selection.
        m_session->select(item ? item->data(Qt::UserRole).toInt() : -1);
        showRequirements();
    });
    // Activating a row, by double-click or Enter, tries to create the hero at once.
    connect(m_types, &QListWidget::itemActivated, this, [this] { create(); });
    auto* requirements = new QVBoxLayout;
    requirements->addWidget(caption(QStringLiteral("Voraussetzungen"), c, 15, true));
    m_requirements = caption(QString(), c, 14, false, kValueColour);
    m_requirements->setObjectName(QStringLiteral("voraussetzungen"));
    m_requirements->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_requirements->setMinimumWidth(120);
    requirements->addWidget(m_requirements, 1);
    auto* types = new QHBoxLayout;
    types->addWidget(m_types, 1);
    types->addLayout(requirements);

    QHBoxLayout* finish = finishRow(QStringLiteral("Diesen Helden erschaffen"),
                                    QStringLiteral("Erschaffung abbrechen"), [this] { create(); });

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(14, 8, 14, 10);
    layout->setSpacing(6);
    layout->addLayout(values);
    layout->addWidget(m_notice);
    layout->addLayout(rolls);
    layout->addLayout(modes);
    layout->addLayout(types, 1);
    layout->addLayout(finish);
    // Tab as read: values, the roll buttons, the modes, the list, creating.
    setTabOrder(m_badQualities.back(), again);
    assignAccelerators();
}

void Th_birth::start()
{
    QList<ttest> entries;
    // The load result is discarded; whatever entries it filled are handed to the session.
    static_cast<void>(
        m_typeCache.load(entries, state().pfade(), state().catalogs.talents, kBirthTypeCapacity));
    // A mark left over from an earlier showing is dropped.
    m_marked.reset();
    // Must come before fillTypes and the refreshes, which read the session's entries and hero.
    m_session->showBirth(std::move(entries));
    fillTypes();
    refreshValues();
    refreshList();
    showScreen();
    m_attributes[0]->setFocus(Qt::OtherFocusReason);
}

void Th_birth::refreshValues()
{
    const THeldentyp& h = m_session->hero();
    for (std::size_t k = 0; k < kAttributeCount; ++k) {
        m_attributes[k]->setText(QString::number(h.attributes[k]));
        m_badQualities[k]->setText(QString::number(h.badQualities[k]));
    }
    for (std::size_t k = 0; k < kAttributeCount; ++k) {
        // m_marked holds (group, index), where false is an attribute and true a bad quality; the
        // comparison is true only when exactly that value is marked.
        const bool a = m_marked == std::pair{false, int(k)};
        const bool b = m_marked == std::pair{true, int(k)};
        m_attributes[k]->setTextColor(a ? kMarkedColour : kValueColour);
        m_badQualities[k]->setTextColor(b ? kMarkedColour : kValueColour);
    }
    const int due = m_session->badRaisesDue();
    m_notice->setText(QStringLiteral("Es sind noch %1 schlechte Werte zu steigern!").arg(due));
    // At zero due raises the notice hides but keeps its space.
    m_notice->setVisible(due > 0);
    m_takeBack->setVisible(m_session->takeBackOffered());
}

void Th_birth::fillTypes()
{
    // Blocks currentRowChanged, so clearing and filling the list do not change the session's
    // selection.
    const QSignalBlocker block(m_types);
    m_types->clear();
    // Maps each entry index to its row, with -1 for entries typeListing leaves out. For example,
    // with 4 entries and a listing of 3, 0, the map becomes [1, -1, -1, 0].
    m_rowOfEntry = QList<int>(m_session->entries().size(), -1);
    for (int entry : typeListing(m_session->entries(), m_session->hero(), false)) {
        m_rowOfEntry[entry] = m_types->count();
        auto* item = new QListWidgetItem(m_session->entries()[entry].typeName, m_types);
        item->setData(Qt::UserRole, entry);
    }
}

void Th_birth::refreshList()
{
    QFont normal = heroGeneratorFont(15, false);
    QFont bold = heroGeneratorFont(15, true);
    m_all->setFont(m_session->onlyFitting() ? normal : bold);
    m_fitting->setFont(m_session->onlyFitting() ? bold : normal);

    // The rows are made once per showing; a mode, a swap or a re-roll only hides and shows
    // them, which keeps each action quick over a thousand types.
    const QSignalBlocker block(m_types);
    // One flag per entry, set for the entries the session currently lists.
    std::vector<bool> listed(std::size_t(m_session->entries().size()), false);
    for (int entry : m_session->listing())
        listed[std::size_t(entry)] = true;
    for (int row = 0; row < m_types->count(); ++row) {
        const bool hide = !listed[std::size_t(m_types->item(row)->data(Qt::UserRole).toInt())];
        // Only rows whose state changes are touched.
        if (m_types->isRowHidden(row) != hide)
            m_types->setRowHidden(row, hide);
    }
    const int selected = m_session->selected();
    // -1 when nothing is selected or the selected entry has no row.
    const int current = selected < 0 ? -1 : m_rowOfEntry.value(selected, -1);
    // Signals are still blocked here, so the requirements are shown by hand below.
    m_types->setCurrentRow(current);
    showRequirements();
}

void Th_birth::showRequirements()
{
    m_requirements->setText(m_session->selectedRequirements().join(u'\n'));
}

void Th_birth::raise(bool bad, int index)
{
    const QString refusal =
        bad ? m_session->raiseBadQuality(index) : m_session->raiseAttribute(index);
    if (!refusal.isEmpty())
        Dialogs::inform(refusal, this);
    refreshValues();
}

void Th_birth::swap(bool bad, int a, int b)
{
    if (bad)
        m_session->swapBadQualities(a, b);
    else
        m_session->swapAttributes(a, b);
    refreshValues();
    // In the fitting mode the listing is recomputed after values move; in the other mode the list
    // is left as it is.
    if (m_session->onlyFitting())
        refreshList();
}

void Th_birth::mark(bool bad, int index)
{
    // A second mark in the same group on a different value swaps the two and clears the mark. For
    // example, marking MU (false, 0) and then KL (false, 1) swaps them. A mark in the other group
    // replaces the first instead.
    if (m_marked && m_marked->first == bad && m_marked->second != index) {
        const int other = m_marked->second;
        m_marked.reset();
        swap(bad, other, index);
        return;
    }
    // Marking the marked value again unmarks it.
    if (m_marked == std::pair{bad, index})
        m_marked.reset();
    else
        m_marked = std::pair{bad, index};
    refreshValues();
}

void Th_birth::takeBack()
{
    m_marked.reset();
    m_session->takeBack();
    refreshValues();
}

void Th_birth::reroll()
{
    m_marked.reset();
    const QString hint = m_session->reroll();
    refreshValues();
    if (m_session->onlyFitting())
        refreshList();
    if (!hint.isEmpty())
        Dialogs::inform(hint, this);
}

void Th_birth::setOnlyFitting(bool onlyFitting)
{
    m_session->setOnlyFitting(onlyFitting);
    refreshList();
}

void Th_birth::create()
{
    QString born;
    // An empty refusal means success, and born then holds the message shown below.
    const QString refusal = m_session->createHero(&born);
    if (!refusal.isEmpty()) {
        Dialogs::inform(refusal, this);
        return;
    }
    HeroDocument& doc = state().document;
    // The document's modified flag is saved and restored around the replacements. The file name is
    // cleared, so the new hero is not tied to the previous hero's file.
    const bool modified = doc.isModified();
    doc.replaceHeroType(*m_session->takeHeroType());
    doc.replaceHero(*m_session->takeHero());
    doc.setFileName(QString());
    doc.setModified(modified);
    Dialogs::inform(born, this);
    // Runs before closeFinished(), which closes without the cancel question.
    if (m_created)
        m_created();
    closeFinished();
}

// Maps a value label to (group, index), with false for attributes and true for bad qualities; any
// other widget, null included, gives nullopt.
std::optional<std::pair<bool, int>> Th_birth::valueOf(QObject* widget) const
{
    for (int i = 0; i < kAttributeCount; ++i) {
        if (widget == m_attributes[std::size_t(i)])
            return std::pair{false, i};
        if (widget == m_badQualities[std::size_t(i)])
            return std::pair{true, i};
    }
    return std::nullopt;
}

bool Th_birth::eventFilter(QObject* watched, QEvent* event)
{
    const auto value = valueOf(watched);
    // Events of widgets that are not value labels get the base handling.
    if (!value)
        return TCreationWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Compared by text, so any key that produces "+" raises the value.
        if (key->text() == u"+") {
            raise(value->first, value->second);
            return true;
        }
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter) {
            mark(value->first, value->second);
            return true;
        }
        // Escape is consumed only while a value is marked; otherwise it reaches the base handling.
        if (key->key() == Qt::Key_Escape && m_marked) {
            m_marked.reset();
            refreshValues();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The pending press is dropped, so the release after the double-click is not taken as
            // a drop.
            m_pressed.reset();
            raise(value->first, value->second);
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = value;
            m_pressPos = mouse->globalPosition().toPoint();
            m_dragging = false;
            // The press is only recorded; dragging starts once the mouse has moved the platform's
            // drag distance.
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressed && !m_dragging &&
            (mouse->globalPosition().toPoint() - m_pressPos).manhattanLength() >=
                QApplication::startDragDistance()) {
            m_dragging = true;
            static_cast<QWidget*>(watched)->setCursor(Qt::ClosedHandCursor);
        }
        // Moves are consumed while a press is pending.
        return m_pressed.has_value();
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressed || mouse->button() != Qt::LeftButton)
            break;
        const auto from = *m_pressed;
        m_pressed.reset();
        m_dragging = false;
        // All labels get the open hand back, since the closed hand was set on whichever label was
        // dragged.
        for (TZapLabel* label : m_attributes)
            label->setCursor(Qt::OpenHandCursor);
        for (TZapLabel* label : m_badQualities)
            label->setCursor(Qt::OpenHandCursor);
        // Released over another value of the same group: the two change places.
        const QPoint at = mouse->globalPosition().toPoint();
        // If the top widget at the release point is not a value label, the content's child at that
        // point is tried instead.
        QWidget* target = QApplication::widgetAt(at);
        if (!valueOf(target))
            target = content()->childAt(content()->mapFromGlobal(at));
        const auto onto = valueOf(target);
        // Only a drop on another value of the same group swaps. Releasing over the same value, the
        // other group or elsewhere does nothing, but the release is still consumed.
        if (onto && onto->first == from.first && onto->second != from.second)
            swap(from.first, from.second, onto->second);
        return true;
    }
    default:
        break;
    }
    return TCreationWindow::eventFilter(watched, event);
}
