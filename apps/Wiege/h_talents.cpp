/*
 * Provides the talent sheet page. Group buttons run along the top, below them a heading that can
 * be renamed in the ritual group, then a fixed grid of kTalentRows rows. Each row has a name
 * button, a value field, a "+" button, and attack/parry buttons. The widgets are built once.
 * refreshPage() only relabels them and shows or hides them for the current group m_group, so
 * hidden rows keep their space and nothing moves. Each change runs as document().edit with a
 * helper function on the hero. The actions call commitEdits() first, so a half-typed value lands
 * in the group it was typed for. eventFilter gives the value fields keyboard travel across rows
 * and groups.
 */
#include "h_talents.h"

#include "neutalent.h"

#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>

namespace {

// Object name and caption of one group button; the entry at index g - 1 belongs to group g.
struct GroupButton {
    const char* name;
    QString caption;
};
const std::array<GroupButton, kTalentGroups> kGroupButtons = {{
    {"kampf", QStringLiteral("Kampf")},
    {"koerperlich", QStringLiteral("Körperlich")},
    {"gesellschaft", QStringLiteral("Gesellschaft")},
    {"natur", QStringLiteral("Natur")},
    {"wissen", QStringLiteral("Wissen")},
    {"handwerk", QStringLiteral("Handwerk")},
    {"intuitiv", QStringLiteral("Intuitiv")},
    {"zusaetzlich", QStringLiteral("Zusätzlich")},
    {"rituale", QStringLiteral("Rituale")},
}};

// Text colour of the button of the group now shown; refreshPage() paints the rest white.
const QColor kCurrentGroup(0, 255, 0);
const QColor kHeadingColour(255, 230, 140);
const QColor kValueColour(255, 236, 160);
const QColor kAdvanceColour(144, 238, 144);
const QColor kCombatColour(173, 216, 230);

// Setting a label to what it shows already still costs a new layout; the page refreshes often.
void setText(TZapLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

// Like setText(): setTextColor() is only called when the label's WindowText colour differs from
// the wanted one.
void setColour(TZapLabel* label, const QColor& colour)
{
    if (label->palette().color(QPalette::WindowText) != colour)
        label->setTextColor(colour);
}

void keepPlaceWhenHidden(QWidget* w)
{
    // Rows come and go with the groups; the page keeps its size and place.
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

} // namespace

// Registers as the sheet's talents page; closed goes to the base page.
Th_talente::Th_talente(WiegeState& state, std::function<void()> closed, QWidget* parent)
    : TSheetPage(state, Page::Talents, std::move(closed), parent)
{
    setObjectName(QStringLiteral("Th_talente"));
    setTexture(ImageStore::Oak);
    setHelpPage(this, QStringLiteral("talente"));
    buildUi();
}

Th_talente::~Th_talente() = default;

void Th_talente::buildUi()
{
    QWidget* c = content();
    // Every clickable label on this page is made here: registered through addButton() with its
    // colour, named for lookup, and kept on one line.
    const auto button = [this, c](const QString& text, const QString& name, int pixelSize,
                                  const QColor& colour = Qt::white, bool bold = true) {
        auto* b = addButton(new TZapLabel(text, c), colour);
        b->setObjectName(name);
        b->setFont(heroGeneratorFont(pixelSize, bold));
        b->setWordWrap(false);
        return b;
    };

    auto* groups = new QHBoxLayout;
    groups->setSpacing(12);
    QList<TZapLabel*> groupList;
    // Groups are numbered from 1; each button captures its own g and shows that group.
    for (int g = 1; g <= kTalentGroups; ++g) {
        const GroupButton& e = kGroupButtons[std::size_t(g - 1)];
        TZapLabel* b = button(e.caption, QString::fromLatin1(e.name), 15);
        connect(b, &TZapLabel::clicked, this, [this, g] { showGroup(g); });
        m_groupButtons[std::size_t(g - 1)] = b;
        groups->addWidget(b);
        groupList << b;
    }
    groups->addStretch();
    addButtonGroup(groupList, kTalentGroups, true);

    // The heading; in the ritual group a click edits the group's name in place.
    m_heading = button(QString(), u"ueberschrift"_qs, 17, kHeadingColour);
    m_heading->setFixedWidth(m_heading->fontMetrics().horizontalAdvance(QString(30, u'M')));
    connect(m_heading, &TZapLabel::clicked, this, &Th_talente::editRitualGroupName);
    // Hidden until editRitualGroupName() swaps it in for the heading. The event filter ends the
    // edit on focus loss, Enter or Escape.
    m_groupName = new TZapEdit(c);
    m_groupName->setObjectName(QStringLiteral("gruppenname"));
    m_groupName->setFont(heroGeneratorFont(15));
    m_groupName->setMinimumWidth(260);
    m_groupName->hide();
    m_groupName->installEventFilter(this);
    // textEdited fires only on user typing, not on setText(). Prefilling the name in
    // editRitualGroupName() therefore writes nothing back to the hero.
    connect(m_groupName, &QLineEdit::textEdited, this, [this](const QString& text) {
        document().edit([&text](THeldentyp& h) { renameRitualGroup(h, text); });
    });
    auto* heading = new QHBoxLayout;
    heading->addWidget(m_heading);
    heading->addWidget(m_groupName);
    heading->addStretch();

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(8);
    // AT and PA sit above columns 3 and 4; refreshPage() shows them only in the combat group.
    m_attackHeading = caption(QStringLiteral("AT"), c, 14, true, kHeadingColour);
    m_parryHeading = caption(QStringLiteral("PA"), c, 14, true, kHeadingColour);
    for (TZapLabel* l : {m_attackHeading, m_parryHeading})
        keepPlaceWhenHidden(l);
    grid->addWidget(m_attackHeading, 0, 3, Qt::AlignRight);
    grid->addWidget(m_parryHeading, 0, 4, Qt::AlignRight);
    QList<TZapLabel*> names, pluses, attacks, parries;
    int nameWidth = 0;
    for (int r = 1; r <= kTalentRows; ++r) {
        Row& row = m_rows[std::size_t(r - 1)];
        const QString n = QString::number(r);
        row.name = button(QString(), u"name"_qs + n, 14, Qt::white, false);
        // One width for every group, as wide as the catalog's longest name: a group shown anew
        // then moves nothing on the page, and no new layout is needed.
        if (r == 1) {
            // The width starts from a sample name with its attribute suffix and grows to the
            // widest catalog name plus four blanks.
            nameWidth =
                row.name->fontMetrics().horizontalAdvance(u"Körperbeherrschung (MU/IN/GE)    "_qs);
            for (const TTalentgruppe& g : state().catalogs.talents) {
                for (const TTalent& t : g.talents)
                    nameWidth = std::max(
                        nameWidth, row.name->fontMetrics().horizontalAdvance(t.name + u"    "_qs));
            }
        }
        row.name->setFixedWidth(nameWidth);
        connect(row.name, &TZapLabel::clicked, this, [this, r] { editProperties(r); });
        // The getter and setter read m_group when they are called, not when they are created. One
        // field per row thus serves every group, and the value range is checked by the binder.
        row.value = fields().add(FieldBinder::Number{u"wert"_qs + n, kTalentValueRange,
                                                     [this, r](const THeldentyp& h) {
                                                         return h.talentValue({m_group, r});
                                                     },
                                                     [this, r](HeroDocument& d, int v) {
                                                         d.edit([this, r, v](THeldentyp& h) {
                                                             enterTalentValue(h, m_group, r, v);
                                                         });
                                                     }});
        // Filtered so eventFilter can handle row navigation, "+", F2 and Ctrl+Del.
        row.value->installEventFilter(this);
        row.plus = button(QStringLiteral("+"), u"plus"_qs + n, 15, kAdvanceColour);
        row.plus->setToolTip(QStringLiteral("Talent steigern (Taste +)"));
        connect(row.plus, &TZapLabel::clicked, this, [this, r] { increase(r); });
        row.attack = button(QString(), u"at"_qs + n, 14, kCombatColour, false);
        row.attack->setToolTip(QStringLiteral("einen Punkt von der Parade zur Attacke"));
        connect(row.attack, &TZapLabel::clicked, this,
                [this, r] { shiftCombat(r, CombatSide::Attack); });
        row.parry = button(QString(), u"pa"_qs + n, 14, kCombatColour, false);
        row.parry->setToolTip(QStringLiteral("einen Punkt von der Attacke zur Parade"));
        connect(row.parry, &TZapLabel::clicked, this,
                [this, r] { shiftCombat(r, CombatSide::Parry); });
        for (QWidget* w : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.value),
                           static_cast<QWidget*>(row.plus), static_cast<QWidget*>(row.attack),
                           static_cast<QWidget*>(row.parry)})
            keepPlaceWhenHidden(w);
        row.attack->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.parry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for "-888" plus 8 pixels, so three-digit negative values fit and the columns
        // stay aligned.
        row.attack->setFixedWidth(row.attack->fontMetrics().horizontalAdvance(u"-888"_qs) + 8);
        row.parry->setFixedWidth(row.parry->fontMetrics().horizontalAdvance(u"-888"_qs) + 8);
        grid->addWidget(row.name, r, 0);
        grid->addWidget(row.value, r, 1);
        grid->addWidget(row.plus, r, 2);
        grid->addWidget(row.attack, r, 3);
        grid->addWidget(row.parry, r, 4);
        names << row.name;
        pluses << row.plus;
        attacks << row.attack;
        parries << row.parry;
    }
    // The empty column 5 takes all extra width, so columns 0 to 4 stay packed at the left.
    grid->setColumnStretch(5, 1);
    // The row controls take no Alt letters; the arrows move along each column.
    for (const QList<TZapLabel*>& column : {names, pluses, attacks, parries})
        addButtonGroup(column);

    auto* counters = new QHBoxLayout;
    counters->setSpacing(6);
    counters->addWidget(caption(QStringLiteral("Talentsteigerungsversuche:"), c, 14));
    m_talentPool = caption(QString(), c, 14, true, kValueColour);
    m_talentPool->setObjectName(QStringLiteral("talentVersuche"));
    counters->addWidget(m_talentPool);
    counters->addSpacing(24);
    m_ritualPoolCaption = caption(QStringLiteral("Ritualsteigerungsversuche:"), c, 14);
    counters->addWidget(m_ritualPoolCaption);
    m_ritualPool = caption(QString(), c, 14, true, kValueColour);
    m_ritualPool->setObjectName(QStringLiteral("ritualVersuche"));
    counters->addWidget(m_ritualPool);
    counters->addStretch();
    m_add = button(QStringLiteral("Talent hinzufügen"), u"hinzufuegen"_qs, 15, kAdvanceColour);
    connect(m_add, &TZapLabel::clicked, this, &Th_talente::addTalent);
    m_delete = button(QStringLiteral("Talent löschen"), u"loeschen"_qs, 15, kAdvanceColour);
    m_delete->setToolTip(QStringLiteral("löscht die Zeile, deren Wert gerade bearbeitet wird "
                                        "(Strg+Entf)"));
    connect(m_delete, &TZapLabel::clicked, this, &Th_talente::deleteTalent);
    for (TZapLabel* l : {m_ritualPoolCaption, m_ritualPool, m_add, m_delete})
        keepPlaceWhenHidden(l);
    counters->addWidget(m_add);
    counters->addSpacing(12);
    counters->addWidget(m_delete);

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 6, 12, 8);
    layout->setSpacing(4);
    layout->addLayout(groups);
    layout->addLayout(heading);
    layout->addLayout(grid, 1);
    layout->addLayout(counters);
    layout->addSpacing(4);
    layout->addLayout(pageBar());
    finishControls();
    adjustSize();
}

// A hero without the current group falls back to group 1, so m_group always names a group the hero
// shows. After that, every control is relabelled, recoloured and shown or hidden for that group.
void Th_talente::refreshPage()
{
    const THeldentyp& h = hero();
    if (!groupShown(h, m_group))
        m_group = 1;
    for (int g = 1; g <= kTalentGroups; ++g) {
        TZapLabel* b = m_groupButtons[std::size_t(g - 1)];
        b->setVisible(groupShown(h, g));
        setColour(b, g == m_group ? kCurrentGroup : QColor(Qt::white));
    }
    const TTalentgruppe& group = h.group(m_group);
    const bool ritual = m_group == kRitualGroup;
    const bool combat = m_group == Talents::kCombatGroup;
    const bool open = isOpenGroup(h, m_group);
    if (!ritual && m_groupName->isVisible())
        finishGroupNameEdit(); // another hero without rituals was loaded meanwhile
    setText(m_heading, group.groupName);
    m_heading->setFocusPolicy(ritual ? Qt::TabFocus : Qt::NoFocus);
    m_heading->setToolTip(ritual ? QStringLiteral("Namen der Gruppe ändern") : QString());
    m_attackHeading->setVisible(combat);
    m_parryHeading->setVisible(combat);
    // Row r shows talent position r of the group. Name buttons only take focus in open groups,
    // where F2 or a click edits the talent. The "+" appears only where rowIncreasable() allows a
    // step.
    for (int r = 1; r <= kTalentRows; ++r) {
        const Row& row = m_rows[std::size_t(r - 1)];
        const bool shown = rowShown(h, m_group, r);
        const TTalent* t = shown ? h.talentAt({m_group, r}) : nullptr;
        setText(row.name, t ? t->name + u"  "_qs : QString());
        row.name->setFocusPolicy(open ? Qt::TabFocus : Qt::NoFocus);
        row.name->setToolTip(open ? QStringLiteral("Eigenschaften ändern (F2)") : QString());
        row.name->setVisible(shown);
        row.value->setVisible(shown);
        row.plus->setVisible(shown && rowIncreasable(h, m_group, r));
        // Attack values are shown up to kLastCombatPosition and parry values only up to
        // kLastCombatRowWithParry; both arrays are read at r - 1.
        const bool hasCombat = shown && combat && r <= Talents::kLastCombatPosition;
        const auto i = std::size_t(r - 1);
        row.attack->setVisible(hasCombat);
        row.parry->setVisible(hasCombat && r <= kLastCombatRowWithParry);
        if (hasCombat) {
            setText(row.attack, QString::number(h.attackValues[i]));
            setText(row.parry, QString::number(h.parryValues[i]));
            // Only the split positions move points; the others are no controls.
            const bool shifts = r != Talents::kWrestling && r <= kLastCombatRowWithParry;
            row.attack->setFocusPolicy(shifts ? Qt::TabFocus : Qt::NoFocus);
            row.parry->setFocusPolicy(shifts ? Qt::TabFocus : Qt::NoFocus);
        }
    }
    setText(m_talentPool, QString::number(h.talentIncreasesLeft));
    setText(m_ritualPool, QString::number(h.ritualIncreasesLeft));
    // The ritual counter, along with its caption, appears only for heroes with rituals. Add and
    // delete follow the group's own rules and change their wording in the ritual group.
    m_ritualPoolCaption->setVisible(h.hasRituals);
    m_ritualPool->setVisible(h.hasRituals);
    setText(m_add, ritual ? u"Ritual hinzufügen"_qs : u"Talent hinzufügen"_qs);
    setText(m_delete, ritual ? u"Ritual löschen"_qs : u"Talent löschen"_qs);
    m_add->setVisible(canAddTalent(h, m_group));
    m_delete->setVisible(canDeleteTalent(h, m_group));
}

// Each time the page appears, the first value field gets the focus with its text selected.
void Th_talente::showEvent(QShowEvent* event)
{
    TSheetPage::showEvent(event);
    focusRow(1);
}

// The commit has to come before m_group changes. The value fields resolve their row against
// m_group, so a later commit would write the typed number into the new group. A group the hero
// does not show is ignored, and a pending rename is dropped from view.
void Th_talente::showGroup(int group)
{
    commitEdits();
    if (!groupShown(hero(), group))
        return;
    m_groupName->hide();
    m_heading->show();
    m_group = group;
    refresh();
    focusRow(1);
}

// Hidden rows are skipped. The whole value is selected, so typing replaces it.
void Th_talente::focusRow(int row)
{
    if (!rowShown(hero(), m_group, row))
        return;
    TZapEdit* edit = m_rows[std::size_t(row - 1)].value;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

// Rows count from 1, so 0 means the focus is on no shown value field.
int Th_talente::focusedRow() const
{
    const QWidget* focus = focusWidget();
    for (int r = 1; r <= kTalentRows; ++r) {
        if (m_rows[std::size_t(r - 1)].value == focus && rowShown(hero(), m_group, r))
            return r;
    }
    return 0;
}

// steppedGroup() gives the next shown group in the direction of step, or nothing at either end,
// and then the page stays where it is. With toLastRow, the last shown row gets the focus: a group
// of 3 talents focuses row 3.
void Th_talente::stepGroup(int step, bool toLastRow)
{
    commitEdits();
    const std::optional<int> next = steppedGroup(hero(), m_group, step);
    if (!next)
        return;
    showGroup(*next);
    if (toLastRow)
        focusRow(std::min(hero().group(m_group).count(), kTalentRows));
}

// The increase draws on the state's random generator, so the same click can end differently.
void Th_talente::increase(int row)
{
    commitEdits();
    if (!rowIncreasable(hero(), m_group, row))
        return;
    document().edit([this, row](THeldentyp& h) { increaseTalent(h, m_group, row, state().rng); });
}

// Points are shifted only in the combat group and only when combatShiftPossible() allows it for
// that row and side.
void Th_talente::shiftCombat(int row, CombatSide towards)
{
    commitEdits();
    if (m_group != Talents::kCombatGroup || !combatShiftPossible(hero(), row, towards))
        return;
    document().edit([row, towards](THeldentyp& h) { shiftCombatPoint(h, row, towards); });
}

// Only talents of open groups can be edited. The dialog opens prefilled with the name and
// increases per level. activateWindow() brings the sheet back in front after the dialog; a
// cancelled dialog changes nothing.
void Th_talente::editProperties(int row)
{
    commitEdits();
    if (!isOpenGroup(hero(), m_group) || !rowShown(hero(), m_group, row))
        return;
    const TTalent& t = *hero().talentAt({m_group, row});
    const std::optional<TalentEntry> entry =
        talentDialog().ask(Tneutalent::kindOfGroup(m_group), Tneutalent::Mode::Properties,
                           {t.name, t.increasesPerLevel});
    activateWindow();
    if (entry)
        document().edit([&](THeldentyp& h) { applyTalentProperties(h, m_group, row, *entry); });
}

// The dialog's kind follows the current group, so the ritual group asks for a ritual.
void Th_talente::addTalent()
{
    commitEdits();
    if (!canAddTalent(hero(), m_group))
        return;
    const std::optional<TalentEntry> entry =
        talentDialog().ask(Tneutalent::kindOfGroup(m_group), Tneutalent::Mode::New);
    activateWindow();
    if (entry)
        document().edit([&](THeldentyp& h) { ::addTalent(h, m_group, *entry); });
}

// The row comes from the focused value field, so this works only while a shown row's value is
// being edited. The user must answer Yes before anything is deleted.
void Th_talente::deleteTalent()
{
    const int row = focusedRow();
    if (!row || !isOpenGroup(hero(), m_group))
        return;
    commitEdits();
    const QString question = deleteTalentQuestion(hero().talentAt({m_group, row})->name);
    if (Dialogs::ask(question, false, this) != Dialogs::Answer::Yes)
        return;
    document().edit([this, row](THeldentyp& h) { ::deleteTalent(h, m_group, row); });
    // If the deletion left the focus on no shown row, the same row number gets it, or the new last
    // row: deleting row 5 of 5 focuses row 4.
    if (!focusedRow())
        focusRow(std::min(row, hero().group(m_group).count()));
}

// Only the ritual group can be renamed. The heading is hidden and the edit shown, prefilled with
// the current name and fully selected.
void Th_talente::editRitualGroupName()
{
    if (m_group != kRitualGroup)
        return;
    commitEdits();
    m_groupName->setText(hero().group(kRitualGroup).groupName);
    m_heading->hide();
    m_groupName->show();
    m_groupName->setFocus(Qt::OtherFocusReason);
    m_groupName->selectAll();
}

void Th_talente::finishGroupNameEdit()
{
    // Every change is stored as it is typed; leaving only puts the heading back.
    m_groupName->hide();
    m_heading->show();
}

// Made on first use and kept, so later calls reuse the same dialog.
Tneutalent& Th_talente::talentDialog()
{
    if (!m_dialog)
        m_dialog = std::make_unique<Tneutalent>();
    return *m_dialog;
}

bool Th_talente::eventFilter(QObject* watched, QEvent* event)
{
    // On focus loss the edit is ended through the event queue, not while the focus-out is still
    // being delivered to the edit. Enter, Enter on the keypad and Escape end it at once, and the
    // first row gets the focus.
    if (watched == m_groupName) {
        if (event->type() == QEvent::FocusOut && m_groupName->isVisible())
            QMetaObject::invokeMethod(this, &Th_talente::finishGroupNameEdit, Qt::QueuedConnection);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                finishGroupNameEdit();
                focusRow(1);
                return true;
            }
        }
        return TSheetPage::eventFilter(watched, event);
    }
    // From here on only key presses in one of the row value fields are handled; everything else
    // goes to the base page.
    auto* edit = qobject_cast<TZapEdit*>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return TSheetPage::eventFilter(watched, event);
    int row = 0;
    for (int r = 1; r <= kTalentRows && !row; ++r) {
        if (m_rows[std::size_t(r - 1)].value == edit)
            row = r;
    }
    if (!row)
        return TSheetPage::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The group's talent count capped at the grid's rows, which is the number of the last shown
    // row.
    const int shownRows = std::min(hero().group(m_group).count(), kTalentRows);
    switch (key->key()) {
    // Enter and Down commit the value and move one row down. On the last shown row they move to
    // the next group's first row: with 4 shown rows, row 4 goes on to the next group.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        fields().commit(edit);
        if (row < shownRows)
            focusRow(row + 1);
        else
            stepGroup(1, false);
        return true;
    // Up on row 1 goes to the previous group and focuses its last row.
    case Qt::Key_Up:
        fields().commit(edit);
        if (row > 1)
            focusRow(row - 1);
        else
            stepGroup(-1, true);
        return true;
    // Page keys jump whole groups and always land on the first row; stepGroup() itself commits the
    // typed value.
    case Qt::Key_PageDown:
        stepGroup(1, false);
        return true;
    case Qt::Key_PageUp:
        stepGroup(-1, false);
        return true;
    // The key is consumed, so "+" raises the talent instead of being typed into the field.
    case Qt::Key_Plus:
        increase(row);
        return true;
    case Qt::Key_F2:
        editProperties(row);
        return true;
    // Only Ctrl+Delete deletes the talent; a plain Delete goes on to the base page and the field.
    case Qt::Key_Delete:
        if (key->modifiers() & Qt::ControlModifier) {
            deleteTalent();
            return true;
        }
        break;
    default:
        break;
    }
    return TSheetPage::eventFilter(watched, event);
}
