/*
 * Builds and runs the other values screen of the hero type editor. It has a die table editor that
 * shows either the hair colours or the estates, the height dice and weight offset, and a special
 * abilities list that can be loaded, saved and deleted. Table rows are shown in the form
 * compressedRows gives, and reach the document only through validateTable, which takeOver calls.
 * The measures and the abilities are stored on a real focus loss through eventFilter, and again by
 * takeOver. m_refreshing blocks those writes while refreshScreen fills the controls from the type.
 * Table fields get arrow and Enter navigation between rows and columns, and Insert in a text field
 * opens a menu of suggested entries.
 */
#include "prototype_misc.h"

#include "prototype_editor.h"
#include "wiegestate.h"

#include "common/textfile.h"
#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/messageservice.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <limits>

namespace {

// Text colour of the selected table or option button; the other one gets kOther.
const QColor kChosen(0, 255, 0);
const QColor kOther(192, 192, 192);
const QString kListFilter = QStringLiteral("Sonderlisten *.sli");

} // namespace

Tprototyp_misc::Tprototyp_misc(TTypeEditor& editor, QWidget* parent)
    : TTypePage(editor, Screen::Other, parent)
{
    setObjectName(QStringLiteral("Tprototyp_misc"));
    setTexture(ImageStore::Oak);
    setHelpPage(this, QStringLiteral("heldentyp_sonstiges"));
    buildUi();
}

Tprototyp_misc::~Tprototyp_misc() = default;

void Tprototyp_misc::buildUi()
{
    QWidget* c = content();
    // Shared setup for the screen's buttons. Unless a colour is given, the background is white.
    const auto button = [this, c](const char* name, const QString& text, const QString& hint,
                                  const QColor& colour = Qt::white) {
        auto* b = addButton(new TZapLabel(text, c), colour);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(heroGeneratorFont(15, true));
        b->setWordWrap(false);
        b->setToolTip(hint);
        return b;
    };

    // The table editor.
    auto* table = new QVBoxLayout;
    auto* selectors = new QHBoxLayout;
    // These starting colours are replaced by chooseTable on every refresh.
    m_hairButton = button("haarfarbe", QStringLiteral("Haarfarbe"), {}, kChosen);
    m_estateButton = button("stand", QStringLiteral("Stand der Eltern"), {}, kOther);
    connect(m_hairButton, &TZapLabel::clicked, this,
            [this] { chooseTable(DieTable::HairColours); });
    connect(m_estateButton, &TZapLabel::clicked, this, [this] { chooseTable(DieTable::Estates); });
    selectors->addWidget(m_hairButton);
    selectors->addWidget(m_estateButton);
    selectors->addStretch();
    table->addLayout(selectors);
    // Two fixed lines: a wrapping label measures its text on every paint.
    TZapLabel* explanation = caption(
        QStringLiteral("Linke Spalte: W20-Bereich (z.B. 15 oder 2-6).\nRechte Spalte: Bezeichnung "
                       "(Einfügen-Taste ruft eine Hilfsliste auf)"),
        c, 12);
    explanation->setObjectName(QStringLiteral("erklaerung"));
    table->addWidget(explanation);
    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(1);
    rows->setHorizontalSpacing(4);
    // kDieTableSize rows, each a range edit and a text edit, with 1-based object names.
    for (int r = 0; r < kDieTableSize; ++r) {
        auto* range = new TZapEdit(c);
        range->setObjectName(u"bereich"_qs + QString::number(r + 1));
        range->setFont(heroGeneratorFont(13));
        range->setFixedWidth(56);
        auto* text = new TZapEdit(c);
        text->setObjectName(u"text"_qs + QString::number(r + 1));
        text->setFont(heroGeneratorFont(13));
        text->setMinimumWidth(200);
        for (TZapEdit* e : {range, text}) {
            e->installEventFilter(this);
            // Typing only marks the document modified. The rows reach the type later, through
            // validateTable.
            connect(e, &QLineEdit::textEdited, this, [this] { document().setModified(true); });
        }
        m_ranges[std::size_t(r)] = range;
        m_texts[std::size_t(r)] = text;
        rows->addWidget(range, r, 0);
        rows->addWidget(text, r, 1);
    }
    table->addLayout(rows);
    // Empties the edits only. The table in the document changes at the next takeOver.
    auto* clear =
        button("tabelleLoeschen", QStringLiteral("Löschen"), QStringLiteral("alle Zeilen leeren"));
    connect(clear, &TZapLabel::clicked, this, &Tprototyp_misc::clearRows);
    table->addWidget(clear, 0, Qt::AlignLeft);
    table->addStretch();

    // Body measures and special abilities.
    auto* side = new QVBoxLayout;
    auto* measures = new QGridLayout;
    measures->addWidget(caption(QStringLiteral("Größe in Halbfingern (=cm)"), c), 0, 0);
    // The height is dice text, checked as dice. The weight offset is an integer with no bounds.
    m_height = new TZapEdit(c);
    m_height->setObjectName(QStringLiteral("groesse"));
    m_height->setKind(TZapEdit::tzedice);
    m_height->setCheck(TZapEdit::tzecorrect);
    measures->addWidget(m_height, 0, 1);
    measures->addWidget(caption(QStringLiteral("Gewicht = Größe -"), c), 1, 0);
    m_weight = new TZapEdit(c);
    m_weight->setObjectName(QStringLiteral("gewicht"));
    m_weight->setKind(TZapEdit::tzeint);
    m_weight->setCheck(TZapEdit::tzecorrect);
    m_weight->setMinimum(std::numeric_limits<int>::min());
    m_weight->setMaximum(std::numeric_limits<int>::max());
    m_weight->setAlignment(Qt::AlignRight);
    m_weight->setFixedWidth(70);
    measures->addWidget(m_weight, 1, 1, Qt::AlignLeft);
    for (TZapEdit* e : {m_height, m_weight}) {
        e->setFont(heroGeneratorFont(14));
        e->installEventFilter(this);
        // The height is upper-cased as it is typed, keeping the cursor position.
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& text) {
            document().setModified(true);
            if (e == m_height && text != text.toUpper()) {
                const int at = e->cursorPosition();
                e->setText(text.toUpper());
                e->setCursorPosition(at);
            }
        });
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextPrevChild(true); });
    }
    side->addLayout(measures);
    side->addSpacing(10);
    side->addWidget(caption(QStringLiteral("Sonderfertigkeiten"), c, 16, true));
    m_abilities = new QPlainTextEdit(c);
    m_abilities->setObjectName(QStringLiteral("sonderfertigkeiten"));
    m_abilities->setFont(heroGeneratorFont(14));
    // With this, Tab leaves the list instead of inserting a tab character.
    m_abilities->setTabChangesFocus(true);
    m_abilities->installEventFilter(this);
    // A list of a few lines; a larger area costs every paint of the screen.
    m_abilities->setFixedHeight(170);
    side->addWidget(m_abilities);
    auto* options = new QHBoxLayout;
    m_stepByStep = button("nachUndNach", QStringLiteral("Nach und nach erlernbar"),
                          QStringLiteral("z.B. Stabzauber"));
    m_atOnce = button("sofortAlle", QStringLiteral("Held kann sofort alle"),
                      QStringLiteral("z.B. Elfenlieder"));
    connect(m_stepByStep, &TZapLabel::clicked, this, [this] { setAllAtOnce(false); });
    connect(m_atOnce, &TZapLabel::clicked, this, [this] { setAllAtOnce(true); });
    options->addWidget(m_stepByStep);
    options->addWidget(m_atOnce);
    options->addStretch();
    side->addLayout(options);
    auto* lists = new QHBoxLayout;
    TZapLabel* load = button("listeLaden", QStringLiteral("Liste laden"), {});
    TZapLabel* save = button("listeSpeichern", QStringLiteral("speichern"), {});
    TZapLabel* remove = button("listeLoeschen", QStringLiteral("löschen"), {});
    connect(load, &TZapLabel::clicked, this, &Tprototyp_misc::loadList);
    connect(save, &TZapLabel::clicked, this, &Tprototyp_misc::saveList);
    connect(remove, &TZapLabel::clicked, this, &Tprototyp_misc::deleteList);
    lists->addWidget(load);
    lists->addWidget(save);
    lists->addWidget(remove);
    lists->addStretch();
    side->addLayout(lists);
    side->addStretch();

    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    columns->addLayout(table);
    columns->addLayout(side, 1);
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(14, 8, 14, 10);
    layout->addLayout(columns, 1);
    layout->addLayout(bar());
    finishControls();
    adjustSize();
}

// Snapshot of what the table edits show now, one entry per row.
DieRows Tprototyp_misc::rows() const
{
    DieRows result{};
    for (int r = 0; r < kDieTableSize; ++r)
        result[std::size_t(r)] = {m_ranges[std::size_t(r)]->text(),
                                  m_texts[std::size_t(r)]->text()};
    return result;
}

// Recolours both selector buttons, then shows the chosen table straight from the document. Rows
// typed into the previous table and not yet taken over are overwritten.
void Tprototyp_misc::chooseTable(DieTable table)
{
    m_table = table;
    m_hairButton->setTextColor(table == DieTable::HairColours ? kChosen : kOther);
    m_estateButton->setTextColor(table == DieTable::Estates ? kChosen : kOther);
    showTable();
}

void Tprototyp_misc::showTable()
{
    const TPrototyp& type = document().type();
    const DieRows shown =
        compressedRows(m_table == DieTable::HairColours ? type.hairColours : type.estates);
    for (int r = 0; r < kDieTableSize; ++r) {
        m_ranges[std::size_t(r)]->setText(shown[std::size_t(r)].range);
        m_texts[std::size_t(r)]->setText(shown[std::size_t(r)].text);
    }
}

// checkDieRows messages are shown even when the check passes. On failure, focus goes to the first
// range and nothing is stored. On success, the checked table replaces the document's only when it
// differs, and the edits are redrawn in compressed form.
bool Tprototyp_misc::validateTable()
{
    const TableCheck check = checkDieRows(rows());
    for (const QString& message : check.messages)
        MessageService::error(this, message);
    if (!check.ok) {
        m_ranges[0]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const TPrototyp& type = document().type();
    const auto& current = m_table == DieTable::HairColours ? type.hairColours : type.estates;
    if (current != check.table) {
        const DieTable chosen = m_table;
        document().edit([chosen, &check](TPrototyp& t) {
            (chosen == DieTable::HairColours ? t.hairColours : t.estates) = check.table;
        });
    }
    showTable();
    return true;
}

void Tprototyp_misc::clearRows()
{
    for (int r = 0; r < kDieTableSize; ++r) {
        m_ranges[std::size_t(r)]->clear();
        m_texts[std::size_t(r)]->clear();
    }
    m_ranges[0]->setFocus(Qt::OtherFocusReason);
}

// Each call builds a fresh menu. Replacing the unique_ptr deletes the previous one. Groups without
// a title put their entries at the top level, others get a submenu. The menu pops up at the
// field's right edge.
void Tprototyp_misc::showHelpMenu(int row)
{
    m_helpMenu = std::make_unique<QMenu>();
    m_helpMenu->setObjectName(QStringLiteral("hilfsliste"));
    TZapEdit* field = m_texts[std::size_t(row)];
    const auto add = [this, field](QMenu* menu, const QString& entry) {
        // The entry's text, never an Alt letter of the menu.
        QAction* action = menu->addAction(QString(entry).replace(u'&', u"&&"_qs));
        connect(action, &QAction::triggered, this, [this, field, entry] {
            field->setText(entry);
            document().setModified(true);
            field->setFocus(Qt::OtherFocusReason);
        });
    };
    for (const HelpGroup& group : dieTableHelp(m_table, document().type().typeName)) {
        QMenu* menu = m_helpMenu.get();
        if (!group.title.isEmpty())
            menu = m_helpMenu->addMenu(group.title);
        for (const QString& entry : group.entries)
            add(menu, entry);
    }
    m_helpMenu->popup(field->mapToGlobal(QPoint(field->width(), 0)));
}

// Stores the choice at once, then recolours the two option buttons.
void Tprototyp_misc::setAllAtOnce(bool allAtOnce)
{
    document().edit([allAtOnce](TPrototyp& t) { t.allSpecialAbilitiesAtOnce = allAtOnce; });
    showOptions();
}

void Tprototyp_misc::showOptions()
{
    const bool atOnce = document().type().allSpecialAbilitiesAtOnce;
    m_atOnce->setTextColor(atOnce ? kChosen : kOther);
    m_stepByStep->setTextColor(atOnce ? kOther : kChosen);
}

// After a successful read, both the text area and the document's list are replaced. A read error
// is reported and changes nothing.
void Tprototyp_misc::loadList()
{
    WiegeState& state = editor().state();
    const std::optional<QString> path =
        Dialogs::chooseFile({QStringLiteral("Sonderliste laden"), kListFilter,
                             Dialogs::FileChoice::Open, state.folder(state.pfade().sonderlisten)},
                            this);
    if (!path)
        return;
    QStringList list;
    const Outcome read = readSpecialAbilityList(*path, list);
    if (!read) {
        Dialogs::inform(read.error().message(), this);
        return;
    }
    m_abilities->setPlainText(list.join(u'\n'));
    document().edit([&list](TPrototyp& t) { t.specialAbilities = list; });
}

// Writes what the text area shows now, parsed by abilitiesFromText, which may differ from the
// document's list until the next store.
void Tprototyp_misc::saveList()
{
    WiegeState& state = editor().state();
    const std::optional<QString> path = Dialogs::chooseFile(
        {QStringLiteral("Sonderliste speichern"), kListFilter, Dialogs::FileChoice::Save,
         state.folder(state.pfade().sonderlisten), QStringLiteral("unbenannt.sli")},
        this);
    if (!path)
        return;
    const Outcome written =
        writeSpecialAbilityList(*path, abilitiesFromText(m_abilities->toPlainText()));
    if (!written)
        Dialogs::inform(written.error().message(), this);
}

// Does nothing when the list is already empty or the answer is not Yes.
void Tprototyp_misc::deleteList()
{
    if (m_abilities->toPlainText().isEmpty() ||
        Dialogs::ask(kAbilitiesDeleteQuestion, false, this) != Dialogs::Answer::Yes)
        return;
    m_abilities->clear();
    document().edit([](TPrototyp& t) { t.specialAbilities.clear(); });
}

// Both edits are corrected first. A weight that does not parse is stored as 0, and one edit stores
// both values when either differs.
void Tprototyp_misc::storeMeasures()
{
    if (m_refreshing)
        return;
    m_height->checkOnExit();
    m_weight->checkOnExit();
    const QString height = m_height->text();
    const int weight = TextFile::parseInteger(m_weight->text()).value_or(0);
    const TPrototyp& type = document().type();
    if (type.heightDice != height || type.weightOffset != weight)
        document().edit([&height, weight](TPrototyp& t) {
            t.heightDice = height;
            t.weightOffset = weight;
        });
}

// Edits the document only when the parsed list differs, so a focus loss without changes does not
// mark it modified.
void Tprototyp_misc::storeAbilities()
{
    if (m_refreshing)
        return;
    const QStringList list = abilitiesFromText(m_abilities->toPlainText());
    if (list != document().type().specialAbilities)
        document().edit([&list](TPrototyp& t) { t.specialAbilities = list; });
}

// Measures and abilities are stored even when the table fails, but the result reflects only the
// table.
bool Tprototyp_misc::takeOver()
{
    storeMeasures();
    storeAbilities();
    return validateTable();
}

// chooseTable(m_table) keeps the table on view and reloads it, along with the button colours, from
// the document.
void Tprototyp_misc::refreshScreen()
{
    m_refreshing = true;
    const TPrototyp& type = document().type();
    chooseTable(m_table);
    m_height->setText(type.heightDice);
    m_weight->setText(QString::number(type.weightOffset));
    m_abilities->setPlainText(type.specialAbilities.join(u'\n'));
    showOptions();
    m_refreshing = false;
}

// An empty range is allowed. For a range that does not parse, the error is shown and the focus is
// sent back to the field.
void Tprototyp_misc::leaveRange(TZapEdit* field)
{
    if (field->text().trimmed().isEmpty())
        return;
    const RangeParse parsed = parseDieRange(field->text());
    if (parsed.range)
        return;
    MessageService::error(this, parsed.error);
    // Taking the focus back from inside its own focus change would fight Qt's focus handling.
    QTimer::singleShot(0, field, [field] {
        if (field->isVisible())
            field->setFocus(Qt::OtherFocusReason);
    });
}

// Moves between fields and reports whether the key was consumed. For example, Enter in row 3's
// range goes to row 3's text, and Enter in row 3's text goes to row 4's range. Up and Down keep
// the column. Right works only at the end of the text and Left only at the start, with no
// selection. A target outside the rows is ignored, but the key is still consumed.
bool Tprototyp_misc::handleTableKey(TZapEdit* field, int row, bool isRange, QKeyEvent* key)
{
    const auto go = [this](int r, bool range) {
        if (r < 0 || r >= kDieTableSize)
            return;
        TZapEdit* target = range ? m_ranges[std::size_t(r)] : m_texts[std::size_t(r)];
        target->setFocus(Qt::TabFocusReason);
    };
    const bool atEnd = field->cursorPosition() == field->text().size() && !field->hasSelectedText();
    const bool atStart = field->cursorPosition() == 0 && !field->hasSelectedText();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        isRange ? go(row, false) : go(row + 1, true);
        return true;
    case Qt::Key_Up:
        go(row - 1, isRange);
        return true;
    case Qt::Key_Down:
        go(row + 1, isRange);
        return true;
    case Qt::Key_Right:
        if (!atEnd)
            return false;
        isRange ? go(row, false) : go(row + 1, true);
        return true;
    case Qt::Key_Left:
        if (!atStart)
            return false;
        isRange ? go(row - 1, false) : go(row, true);
        return true;
    case Qt::Key_Insert:
        if (isRange)
            return false;
        showHelpMenu(row);
        return true;
    default:
        return false;
    }
}

bool Tprototyp_misc::eventFilter(QObject* watched, QEvent* event)
{
    // Window switches and menus opening do not count as leaving a field.
    const bool focusOut =
        event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (watched == m_height || watched == m_weight) {
        if (focusOut)
            storeMeasures();
    } else if (watched == m_abilities) {
        if (focusOut)
            storeAbilities();
    } else if (auto* field = qobject_cast<TZapEdit*>(watched)) {
        const auto range = std::find(m_ranges.begin(), m_ranges.end(), field);
        const auto text = std::find(m_texts.begin(), m_texts.end(), field);
        const bool isRange = range != m_ranges.end();
        // A TZapEdit that is in neither array finds text at end(), giving row == kDieTableSize, so
        // the check below skips it.
        const int row = int(isRange ? range - m_ranges.begin() : text - m_texts.begin());
        if (row < kDieTableSize) {
            if (event->type() == QEvent::KeyPress &&
                handleTableKey(field, row, isRange, static_cast<QKeyEvent*>(event)))
                return true;
            // The range check runs only for range fields, and never while the screen is being
            // refilled.
            if (focusOut && isRange && !m_refreshing)
                leaveRange(field);
        }
    }
    // Events not consumed above always go on to the base page's filter.
    return TTypePage::eventFilter(watched, event);
}
