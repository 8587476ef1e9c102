/*
 * The "other" page of the hero sheet: one text area that shows either the hero's editable notes or
 * a read-only youth story, the learned and learnable special abilities, the languages with a
 * language school dialog, and a grid of advancement parameters built from advancementParameters().
 * Every change goes through document().edit, and refreshPage pulls the hero back into the
 * controls, leaving focused fields alone so typing is not overwritten. The event filter carries
 * the drag of an ability from the combo box onto the learned list, and lets a click on a switch's
 * caption toggle it. m_showsStory and m_storyOf tie showYouthStory, refreshPage, showEvent and the
 * text's change handler together.
 */
#include "hero_sonst.h"

#include "sprachschule.h"

#include "hero/furtherdetails.h"
#include "hero/youthstory.h"
#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QFocusEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// kActiveColour marks which of the two text labels the area shows, kInactiveColour the other one;
// kActionColour is for the buttons that act.
const QColor kActiveColour(255, 230, 140);
const QColor kInactiveColour(Qt::white);
const QColor kActionColour(144, 238, 144);

// An empty area gives an empty list rather than one empty line, so a cleared area stores no lines.
// Otherwise "a\nb" gives ["a","b"] and "a\n" gives ["a",""].
QStringList linesOf(const QPlainTextEdit* area)
{
    const QString text = area->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// Sets the text unless the area already shows it, so the cursor stays where the user types.
void showLines(QPlainTextEdit* area, const QStringList& lines)
{
    const QString text = lines.join(u'\n');
    if (area->toPlainText() != text)
        area->setPlainText(text);
}

} // namespace

Th_sonstiges::Th_sonstiges(WiegeState& state, std::function<void()> closed, QWidget* parent)
    : TSheetPage(state, Page::Other, std::move(closed), parent)
{
    setObjectName(QStringLiteral("Th_sonstiges"));
    setTexture(ImageStore::Oak);
    setHelpPage(this, QStringLiteral("sonstiges"));
    buildUi();
}

Th_sonstiges::~Th_sonstiges() = default;

void Th_sonstiges::buildUi()
{
    QWidget* c = content();
    // Each button is a TZapLabel registered through addButton with its colour, in a bold size-15
    // font without wrapping, and its click runs the given member function.
    const auto button = [this, c](const QString& text, const QString& name, const QColor& colour,
                                  void (Th_sonstiges::*action)()) {
        auto* b = addButton(new TZapLabel(text, c), colour);
        b->setObjectName(name);
        b->setFont(heroGeneratorFont(15, true));
        b->setWordWrap(false);
        connect(b, &TZapLabel::clicked, this, action);
        return b;
    };
    // Tab moves the focus on instead of inserting a tab, so the page's tab order works through the
    // text areas.
    const auto area = [this, c](const QString& name) {
        auto* a = new QPlainTextEdit(c);
        a->setObjectName(name);
        a->setFont(heroGeneratorFont(14));
        a->setTabChangesFocus(true);
        a->installEventFilter(this);
        return a;
    };

    // Notes and youth story.
    m_notesLabel = button(QStringLiteral("Bemerkungen"), QStringLiteral("bemerkungen"),
                          kActiveColour, &Th_sonstiges::showNotes);
    m_storyLabel = button(QStringLiteral("Jugend des Helden"), QStringLiteral("jugend"),
                          kInactiveColour, &Th_sonstiges::showYouthStory);
    m_text = area(QStringLiteral("text"));
    m_text->setMinimumSize(360, 170);
    // Only the notes are stored. The guard also matters for showYouthStory, which sets story mode
    // before filling the area, so the story's text never lands in the notes.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showsStory)
            storeText(m_text);
    });
    auto* textLabels = new QHBoxLayout;
    textLabels->addWidget(m_notesLabel);
    textLabels->addSpacing(16);
    textLabels->addWidget(m_storyLabel);
    textLabels->addStretch();

    // Abilities.
    m_learned = area(QStringLiteral("erlernt"));
    m_learned->setMinimumHeight(90);
    connect(m_learned, &QPlainTextEdit::textChanged, this, [this] { storeText(m_learned); });
    m_learnable = new QComboBox(c);
    m_learnable->setObjectName(QStringLiteral("erlernbar"));
    // The filter on the combo box carries the drag; the one on the learned list's viewport takes
    // the drop, since drag events of a plain text edit arrive at its viewport.
    m_learnable->installEventFilter(this);
    m_learned->viewport()->installEventFilter(this);
    m_learnable->setFont(heroGeneratorFont(14));
    m_learnable->setMinimumWidth(220);
    auto* take = button(QStringLiteral("übernehmen"), QStringLiteral("uebernehmen"), kActionColour,
                        &Th_sonstiges::learnAbility);
    auto* learnableRow = new QHBoxLayout;
    learnableRow->addWidget(m_learnable, 1);
    learnableRow->addWidget(take);

    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addLayout(textLabels);
    left->addWidget(m_text, 2);
    left->addWidget(caption(QStringLiteral("Erlernte Sonderfertigkeiten"), c, 15, true));
    left->addWidget(m_learned, 1);
    left->addWidget(caption(QStringLiteral("Erlernbare Sonderfertigkeiten"), c, 15, true));
    left->addLayout(learnableRow);

    // Languages.
    m_languages = new QListWidget(c);
    m_languages->setObjectName(QStringLiteral("sprachen"));
    m_languages->setFont(heroGeneratorFont(14));
    m_languages->setMinimumWidth(190);
    auto* more = button(QStringLiteral("mehr Lernen"), QStringLiteral("mehrLernen"), kActionColour,
                        &Th_sonstiges::openLanguageSchool);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(3);
    middle->addWidget(caption(QStringLiteral("Sprachen"), c, 15, true));
    middle->addWidget(m_languages, 1);
    middle->addWidget(more, 0, Qt::AlignLeft);

    // Advancement parameters, in the table's order.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->addWidget(caption(QStringLiteral("Steigerung"), c, 16, true), 0, 0, 1, 2);
    int row = 1;
    using Kind = AdvancementParameter::Kind;
    for (const AdvancementParameter& p : advancementParameters()) {
        const QString field = p.field;
        QWidget* control = nullptr;
        TZapLabel* title = caption(p.caption, c);
        title->setObjectName(field + u"Titel"_qs);
        title->setWordWrap(true);
        // Integer parameters are bound through the field binder with a getter and a setter that
        // writes the number as text; dice get an edit field; switches get a check box.
        switch (p.kind) {
        case Kind::Integer:
            control = fields().add(FieldBinder::Number{
                field, p.range, [field](const THeldentyp& h) { return advancementValue(h, field); },
                [field](HeroDocument& d, int v) {
                    d.edit(
                        [&](THeldentyp& h) { setAdvancementValue(h, field, QString::number(v)); });
                },
                p.hint});
            break;
        case Kind::Dice: {
            auto* edit = new TZapEdit(c);
            edit->setObjectName(field);
            edit->setFont(heroGeneratorFont(14));
            edit->setKind(TZapEdit::tzedice);
            edit->setCheck(TZapEdit::tzecorrect);
            edit->setCheckOnFocusOut(true);
            edit->setFixedWidth(90);
            // Writes only when the upper-cased text differs from the hero's, so the three signals
            // connected below cause at most one edit for the same text.
            const auto store = [this, edit, field] {
                const QString text = edit->text().toUpper();
                if (advancementDice(hero(), field) != text)
                    document().edit([&](THeldentyp& h) { setAdvancementValue(h, field, text); });
            };
            // Dice are written in capitals; the check corrects the rest when the field is left.
            connect(edit, &QLineEdit::textEdited, this, [edit, store](const QString& text) {
                if (text != text.toUpper()) {
                    // setText moves the cursor to the end, so its position is kept and restored
                    // around the upper-casing.
                    const int at = edit->cursorPosition();
                    edit->setText(text.toUpper());
                    edit->setCursorPosition(at);
                }
                store();
            });
            connect(edit, &TZapEdit::corrected, this, store);
            connect(edit, &QLineEdit::editingFinished, this, store);
            control = edit;
            break;
        }
        case Kind::Switch: {
            auto* box = new QCheckBox(c);
            box->setObjectName(field);
            box->setToolTip(p.hint);
            // commitEdits runs first, as in the page's other actions, and then the switch is
            // toggled in the hero rather than set from the box's state.
            connect(box, &QCheckBox::clicked, this, [this, field] {
                commitEdits();
                document().edit([&](THeldentyp& h) { toggleAdvancementSwitch(h, field); });
            });
            // A click on the caption toggles as well.
            title->installEventFilter(this);
            // The eventFilter finds the check box through this property when the caption is
            // released.
            title->setProperty("switch", field);
            control = box;
            break;
        }
        }
        if (!p.hint.isEmpty())
            title->setToolTip(p.hint);
        // Both maps are keyed by the parameter's field; refreshPage and the tab order below look
        // the controls up there.
        m_parameters.insert(field, control);
        m_parameterCaptions.insert(field, title);
        grid->addWidget(title, row, 0);
        grid->addWidget(control, row++, 1, Qt::AlignLeft);
    }
    // The stretch row after the last parameter keeps the rows packed at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(0, 190);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    columns->addLayout(left, 5);
    columns->addLayout(middle, 2);
    columns->addLayout(grid, 3);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 6, 12, 8);
    layout->addLayout(columns, 1);
    layout->addSpacing(4);
    layout->addLayout(pageBar());

    // Tab order as read: the text, abilities, languages, the parameters, then the bar.
    QWidget* previous = m_text;
    for (QWidget* next :
         std::initializer_list<QWidget*>{m_learned, m_learnable, take, m_languages, more}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (const AdvancementParameter& p : advancementParameters()) {
        setTabOrder(previous, m_parameters[p.field]);
        previous = m_parameters[p.field];
    }
    finishControls();
    adjustSize();
}

void Th_sonstiges::refreshPage()
{
    const THeldentyp& h = hero();
    // Another hero (or a new name) has another story: back to the notes.
    if (m_showsStory && youthStoryFile(state().pfade(), h.name, h.male) != m_storyOf)
        setActiveText(false);
    // showLines leaves an area alone when its text is already equal, and focused areas are skipped
    // entirely, so a refresh caused by typing keeps the cursor.
    if (!m_showsStory && !m_text->hasFocus())
        showLines(m_text, h.notes);
    if (!m_learned->hasFocus())
        showLines(m_learned, h.acquiredAbilities);
    // The learnable list is rebuilt only when its count or any entry differs, so the current
    // choice survives refreshes that do not change the list.
    if (m_learnable->count() != h.specialAbilities.size() || [&] {
            for (int i = 0; i < m_learnable->count(); ++i)
                if (m_learnable->itemText(i) != h.specialAbilities[i])
                    return true;
            return false;
        }()) {
        m_learnable->clear();
        m_learnable->addItems(h.specialAbilities);
    }
    const QStringList languages = languagesOnPage(h);
    const int current = m_languages->currentRow();
    m_languages->clear();
    m_languages->addItems(languages);
    // The previous row is kept, clamped to the new last row: row 4 with three languages becomes
    // row 2, and an empty list gives -1, no selection.
    m_languages->setCurrentRow(std::min(current, int(languages.size()) - 1));

    // Each control and its caption are enabled per hero. Switches are checked when the value is
    // nonzero; dice text is replaced only when the field is not focused and differs. Integer
    // controls are not touched here.
    for (const AdvancementParameter& p : advancementParameters()) {
        const bool enabled = advancementParameterEnabled(h, p.field);
        QWidget* control = m_parameters[p.field];
        control->setEnabled(enabled);
        m_parameterCaptions[p.field]->setEnabled(enabled);
        if (p.kind == AdvancementParameter::Kind::Switch)
            static_cast<QCheckBox*>(control)->setChecked(advancementValue(h, p.field) != 0);
        else if (p.kind == AdvancementParameter::Kind::Dice) {
            auto* edit = static_cast<TZapEdit*>(control);
            if (!edit->hasFocus() && edit->text() != advancementDice(h, p.field))
                edit->setText(advancementDice(h, p.field));
        }
    }
}

bool Th_sonstiges::eventFilter(QObject* watched, QEvent* event)
{
    // The chosen ability dragged from its list onto the learned ones: the list opens on
    // release instead of press, so that a press can begin a drag.
    const QEvent::Type type = event->type();
    // A press only records its point and focuses the box. A move with the left button held, an
    // entry chosen and a distance of at least startDragDistance starts a copy drag of the chosen
    // text. A release opens the list only if no drag has begun. m_dragStart with x below zero
    // means no press is pending; the drag resets it so the release after it opens nothing.
    if (watched == m_learnable && m_learnable->isEnabled() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
         type == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Other buttons fall through to the base filter.
            if (mouse->button() != Qt::LeftButton)
                break;
            m_dragStart = mouse->position().toPoint();
            m_learnable->setFocus(Qt::MouseFocusReason);
            return true;
        case QEvent::MouseMove:
            if (!(mouse->buttons() & Qt::LeftButton) || m_dragStart.x() < 0 ||
                m_learnable->currentIndex() < 0 ||
                (mouse->position().toPoint() - m_dragStart).manhattanLength() <
                    QApplication::startDragDistance())
                break;
            m_dragStart = QPoint(-1, -1);
            {
                auto* drag = new QDrag(m_learnable);
                auto* data = new QMimeData;
                data->setData(kAbilityMime, m_learnable->currentText().toUtf8());
                drag->setMimeData(data);
                drag->exec(Qt::CopyAction);
            }
            return true;
        case QEvent::MouseButtonRelease:
            if (mouse->button() != Qt::LeftButton)
                break;
            if (m_dragStart.x() >= 0)
                m_learnable->showPopup();
            m_dragStart = QPoint(-1, -1);
            return true;
        default:
            break;
        }
    }
    // m_learned is checked because the filter is already installed on m_text while m_learned is
    // still null.
    if (m_learned && watched == m_learned->viewport() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        const auto* drop = static_cast<QDropEvent*>(event);
        if ((event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) &&
            drop->mimeData()->hasFormat(kAbilityMime)) {
            static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
            return true;
        }
        // The dragged text only marks the drag as an ability; learnAbility takes the entry chosen
        // in the combo box.
        if (event->type() == QEvent::Drop && drop->mimeData()->hasFormat(kAbilityMime)) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            learnAbility();
            return true;
        }
    }
    // Any watched object carrying the "switch" property is a switch caption. Its release clicks
    // the box when enabled and is consumed even when the box is disabled.
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString field = watched->property("switch").toString();
        if (!field.isEmpty()) {
            auto* box = static_cast<QCheckBox*>(m_parameters.value(field));
            if (box && box->isEnabled())
                box->click();
            return true;
        }
    }
    return TSheetPage::eventFilter(watched, event);
}

void Th_sonstiges::showEvent(QShowEvent* event)
{
    // Shown anew, the page starts with the notes.
    if (m_showsStory) {
        // The story is left and the notes are put back, since the area still holds the story text.
        setActiveText(false);
        showLines(m_text, hero().notes);
    }
    TSheetPage::showEvent(event);
}

void Th_sonstiges::storeText(QPlainTextEdit* area)
{
    const QStringList lines = linesOf(area);
    // The area decides which list of the hero is written; the edit happens only when the lines
    // differ, so text set from the hero makes no edit.
    QStringList THeldentyp::*member =
        area == m_text ? &THeldentyp::notes : &THeldentyp::acquiredAbilities;
    if (hero().*member != lines)
        document().edit([&](THeldentyp& h) { h.*member = lines; });
}

void Th_sonstiges::setActiveText(bool story)
{
    m_showsStory = story;
    m_notesLabel->setTextColor(story ? kInactiveColour : kActiveColour);
    m_storyLabel->setTextColor(story ? kActiveColour : kInactiveColour);
    // The story is only shown: what is typed into it would not be kept.
    m_text->setReadOnly(story);
}

void Th_sonstiges::showNotes()
{
    commitEdits();
    setActiveText(false);
    // setActiveText comes first, so the notes' textChanged passes the guard; storeText then finds
    // the text equal and makes no edit.
    m_text->setPlainText(hero().notes.join(u'\n'));
}

void Th_sonstiges::showYouthStory()
{
    commitEdits();
    // An existing story is loaded; without one the user is asked, with no as the default, whether
    // to write one using the state's random generator. If writing fails the page informs and stays
    // on the notes.
    std::optional<QStringList> story = youthStory(state().pfade(), hero());
    if (!story) {
        if (Dialogs::ask(kYouthStoryQuestion, false, this) != Dialogs::Answer::Yes)
            return;
        story = writeHeroYouthStory(state().pfade(), hero(), state().rng);
        if (!story) {
            Dialogs::inform(kYouthStoryFailed, this);
            return;
        }
    }
    // Story mode is set before the text so the textChanged handler does not store it, and
    // m_storyOf records the file for refreshPage.
    setActiveText(true);
    m_storyOf = youthStoryFile(state().pfade(), hero().name, hero().male);
    m_text->setPlainText(story->join(u'\n'));
}

void Th_sonstiges::learnAbility()
{
    commitEdits();
    const int index = m_learnable->currentIndex();
    // Index -1 means nothing is chosen, as with an empty list.
    if (index < 0)
        return;
    // The qualified call reaches the free function of the same name, not this member.
    document().edit([index](THeldentyp& h) { ::learnAbility(h, index); });
    // The focus and the cursor go to the end of the learned list, where the new ability appears.
    m_learned->setFocus(Qt::OtherFocusReason);
    m_learned->moveCursor(QTextCursor::End);
}

void Th_sonstiges::openLanguageSchool()
{
    commitEdits();
    languageSchool().run();
    // The school changes the hero through the document; refresh shows its result and
    // activateWindow brings this page back to the front.
    refresh();
    activateWindow();
}

Tsprachschule& Th_sonstiges::languageSchool()
{
    // Created on first use, bound to this page's document, and kept for the page's lifetime.
    if (!m_school)
        m_school = std::make_unique<Tsprachschule>(document());
    return *m_school;
}
