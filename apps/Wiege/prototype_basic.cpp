/*
 * Builds and runs the basic values screen of the hero type editor: a left column with a name
 * button and a requirement label for each attribute and bad quality, plus one shared value
 * chooser, and a right column of edits and check boxes generated from basicTypeFields(). Clicking
 * a name opens the chooser for that index, and chooseValue turns the operator and value into a
 * code that goes into the type through document().edit. Edits reach the type when they lose focus
 * (eventFilter, then storeField), or all at once through takeOver. refreshScreen fills the
 * controls from the type while m_refreshing blocks the write-back handlers, then redraws the
 * labels and recomputes which fields are enabled.
 */
#include "prototype_basic.h"

#include "prototype_editor.h"

#include "common/constants.h"
#include "common/textfile.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>

#include <limits>

namespace {

// The captions of the attributes and bad qualities: the capitals give the abbreviation.
const std::array<QString, Tprototyp_basic::kRequirements> kCaptions = {
    u"MUt"_qs,         u"KLugheit"_qs,         u"INtuition"_qs,
    u"CHarisma"_qs,    u"FingerFertigkeit"_qs, u"GEwandtheit"_qs,
    u"KörperKraft"_qs, u"AberGlaube"_qs,       u"HöhenAngst"_qs,
    u"RaumAngst"_qs,   u"TotenAngst"_qs,       u"NeuGier"_qs,
    u"GoldGier"_qs,    u"JähZorn"_qs};

// Background of the requirement labels on the right of each name.
const QColor kLabelColour(255, 236, 160);
// Background of the operator and value buttons in the chooser.
const QColor kChooserColour(144, 238, 144);

// Indices from kAttributeCount on are bad qualities. For example, index kAttributeCount + 2 maps
// to badQualities[2].
bool isBad(int index)
{
    return index >= kAttributeCount;
}

// Lower-cased abbreviation. It names the row's name button and prefixes the name of its
// requirement label.
QString abbreviation(int index)
{
    return (isBad(index) ? Names::badQualityAbbreviations[std::size_t(index - kAttributeCount)]
                         : Names::attributeAbbreviations[std::size_t(index)])
        .toLower();
}

// Writable reference into the type, so the lambdas passed to document().edit can assign a
// requirement code in place. codeIn below is the read-only twin.
int& codeOf(TBasis& type, int index)
{
    return isBad(index) ? type.badQualities[std::size_t(index - kAttributeCount)]
                        : type.attributes[std::size_t(index)];
}

int codeIn(const TBasis& type, int index)
{
    return isBad(index) ? type.badQualities[std::size_t(index - kAttributeCount)]
                        : type.attributes[std::size_t(index)];
}

} // namespace

// buildUi runs last so the texture, help page and the base page's content() and bar() exist before
// the controls are added.
Tprototyp_basic::Tprototyp_basic(TTypeEditor& editor, QWidget* parent)
    : TTypePage(editor, Screen::Basic, parent)
{
    setObjectName(QStringLiteral("Tprototyp_basic"));
    setTexture(ImageStore::Oak);
    setHelpPage(this, QStringLiteral("heldentyp_daten"));
    buildUi();
}

Tprototyp_basic::~Tprototyp_basic() = default;

void Tprototyp_basic::buildUi()
{
    QWidget* c = content();
    const auto keep = [](QWidget* w) {
        // A hidden control keeps its place, so the screen does not move under the pointer.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    };

    // Requirements.
    auto* left = new QGridLayout;
    left->setVerticalSpacing(2);
    left->addWidget(caption(QStringLiteral("Wertevoraussetzungen"), c, 16, true), 0, 0, 1, 2);
    int row = 1;
    QList<TZapLabel*> names;
    for (int i = 0; i < kRequirements; ++i) {
        // An 8-pixel spacer on a row of its own separates the attributes from the bad qualities.
        // Rows after it are shifted down by one.
        if (i == kAttributeCount)
            left->addItem(new QSpacerItem(0, 8), row++, 0);
        auto* name = addButton(new TZapLabel(kCaptions[std::size_t(i)], c));
        name->setObjectName(abbreviation(i));
        name->setFont(heroGeneratorFont(14));
        name->setWordWrap(false);
        name->setToolTip(QStringLiteral("Voraussetzung hinzufügen"));
        // Clicks are ignored while the chooser is open, so m_chooserIndex cannot be switched to
        // another row in the middle of a choice.
        connect(name, &TZapLabel::clicked, this, [this, i] {
            if (!chooserOpen())
                openChooser(i);
        });
        // Shows the current requirement text. showRequirementLabels hides it when the text is
        // empty, and keep() holds its space so the rows don't shift.
        auto* label = addButton(new TZapLabel(c), kLabelColour);
        label->setObjectName(abbreviation(i) + u"Voraussetzung"_qs);
        label->setFont(heroGeneratorFont(14, true));
        label->setWordWrap(false);
        label->setToolTip(QStringLiteral("Voraussetzung entfernen"));
        label->setMinimumWidth(50);
        keep(label);
        // Clicking the label clears this requirement back to code 0, but only while no chooser is
        // open.
        connect(label, &TZapLabel::clicked, this, [this, i] {
            if (!chooserOpen())
                removeRequirement(i);
        });
        m_names[std::size_t(i)] = name;
        m_labels[std::size_t(i)] = label;
        names << name;
        left->addWidget(name, row, 0);
        left->addWidget(label, row++, 1);
    }
    addButtonGroup(names);

    // The value chooser: an operator and the values, by mouse or by keys (arrows, Enter,
    // Escape closes it unchosen).
    m_chooser = new QWidget(c);
    m_chooser->setObjectName(QStringLiteral("wertwahl"));
    auto* chooserLayout = new QHBoxLayout(m_chooser);
    chooserLayout->setContentsMargins(0, 4, 0, 4);
    chooserLayout->setSpacing(6);
    m_chooserTitle = caption({}, m_chooser, 14, true);
    chooserLayout->addWidget(m_chooserTitle);
    m_operator = addButton(new TZapLabel(m_chooser), kChooserColour);
    m_operator->setObjectName(QStringLiteral("vergleich"));
    m_operator->setFont(heroGeneratorFont(15, true));
    m_operator->setWordWrap(false);
    m_operator->setMinimumWidth(28);
    m_operator->installEventFilter(this);
    // Each click steps the operator through nextRequirementOperator. It is told whether the row is
    // a bad quality, so the cycle may differ between the two kinds.
    connect(m_operator, &TZapLabel::clicked, this, [this] {
        m_op = nextRequirementOperator(m_op, isBad(m_chooserIndex));
        m_operator->setText(requirementOperatorText(m_op));
    });
    chooserLayout->addWidget(m_operator);
    QList<TZapLabel*> chooserButtons{m_operator};
    // Creates buttons for 2..8 and 10..14, skipping 9. openChooser later hides the values that
    // requirementChoices does not offer for the row.
    for (int v = 2; v <= 14; ++v) {
        if (v > 8 && v < 10)
            continue;
        auto* value = addButton(new TZapLabel(QString::number(v), m_chooser), kChooserColour);
        value->setObjectName(u"wert"_qs + QString::number(v));
        value->setFont(heroGeneratorFont(15, true));
        value->setWordWrap(false);
        value->installEventFilter(this);
        connect(value, &TZapLabel::clicked, this, [this, v] { chooseValue(v); });
        chooserLayout->addWidget(value);
        m_values << value;
        chooserButtons << value;
    }
    chooserLayout->addStretch();
    addButtonGroup(chooserButtons, int(chooserButtons.size()));
    keep(m_chooser);
    // Starts hidden. keep() retains its space, so opening it does not move the rows above.
    m_chooser->hide();
    left->addWidget(m_chooser, row++, 0, 1, 2);
    left->setRowStretch(row, 1);

    // The fields.
    auto* right = new QGridLayout;
    right->setVerticalSpacing(3);
    int frow = 0;
    // Each field gets a caption, then either a check box (Flag) or a TZapEdit configured by its
    // kind. m_captions, m_checks and m_edits are keyed by f.name for later lookup.
    for (const TypeField& f : basicTypeFields()) {
        TZapLabel* title = caption(f.caption, c);
        title->setObjectName(f.control + u"Titel"_qs);
        title->setToolTip(f.hint);
        m_captions.insert(f.name, title);
        right->addWidget(title, frow, 0);
        if (f.kind == TypeField::Flag) {
            auto* box = new QCheckBox(c);
            box->setObjectName(f.control);
            box->setToolTip(f.hint);
            m_checks.insert(f.name, box);
            // Clicking the caption toggles the box only when the box is enabled, so a disabled
            // flag cannot be changed through its caption.
            connect(title, &TZapLabel::clicked, box, [box] {
                if (box->isEnabled())
                    box->click();
            });
            // The toggle does nothing during a refresh, so filling from the type is not written
            // back. It edits only when the value really differs, then re-runs applyEnabling
            // because the flags feed typeEnabling.
            connect(box, &QCheckBox::toggled, this, [this, &f](bool on) {
                if (m_refreshing)
                    return;
                if (document().type().*(f.flag) != on)
                    document().edit([&f, on](TPrototyp& t) { t.*(f.flag) = on; });
                applyEnabling();
            });
            right->addWidget(box, frow++, 1);
            continue;
        }
        auto* edit = new TZapEdit(c);
        edit->setObjectName(f.control);
        edit->setFont(heroGeneratorFont(14));
        edit->setToolTip(f.hint);
        edit->setCheck(TZapEdit::tzecorrect);
        // Integer edits are bounded by f.range only when the field is limited. Otherwise the whole
        // int range is allowed.
        if (f.kind == TypeField::Integer) {
            edit->setKind(TZapEdit::tzeint);
            edit->setLimited(f.limited);
            edit->setMinimum(f.limited ? f.range.min : std::numeric_limits<int>::min());
            edit->setMaximum(f.limited ? f.range.max : std::numeric_limits<int>::max());
            edit->setAlignment(Qt::AlignRight);
            edit->setFixedWidth(70);
        } else {
            edit->setKind(f.kind == TypeField::Dice ? TZapEdit::tzedice : TZapEdit::tzetext);
            edit->setMinimumWidth(f.kind == TypeField::Dice ? 100 : 180);
        }
        // The filter lets a focus loss store this field through storeField.
        edit->installEventFilter(this);
        // textEdited fires only on user typing, not on setText, so refreshes do not mark the
        // document modified. Dice text is upper-cased in place while the cursor keeps its
        // position. A change to "ae" re-runs applyEnabling, which parses that edit.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, &f](const QString& text) {
            document().setModified(true);
            if (f.kind == TypeField::Dice && text != text.toUpper()) {
                const int at = edit->cursorPosition();
                edit->setText(text.toUpper());
                edit->setCursorPosition(at);
            }
            if (f.name == u"ae")
                applyEnabling();
        });
        // Enter moves on as Tab does.
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextPrevChild(true); });
        m_edits.insert(f.name, edit);
        right->addWidget(edit, frow++, 1, Qt::AlignLeft);
    }
    right->setRowStretch(frow, 1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(30);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(14, 8, 14, 10);
    layout->addLayout(columns, 1);
    layout->addLayout(bar());
    finishControls();
    resize(760, 560);
}

// Looks up a value button by its text. Hidden buttons are returned too, and a value without a
// button (such as 9) gives nullptr.
TZapLabel* Tprototyp_basic::valueButton(int value) const
{
    for (TZapLabel* b : m_values) {
        if (b->text() == QString::number(value))
            return b;
    }
    return nullptr;
}

bool Tprototyp_basic::chooserOpen() const
{
    return m_chooserIndex >= 0;
}

// Resets the operator to AtLeast on every opening, shows only the values offered for this kind of
// row and focuses the first one. requirementChoices must return at least one value that has a
// button.
void Tprototyp_basic::openChooser(int index)
{
    m_chooserIndex = index;
    m_op = RequirementOperator::AtLeast;
    m_operator->setText(requirementOperatorText(m_op));
    m_chooserTitle->setText(kCaptions[std::size_t(index)] + u':');
    const QList<int> offered = requirementChoices(isBad(index));
    for (TZapLabel* b : std::as_const(m_values))
        b->setVisible(offered.contains(b->text().toInt()));
    m_chooser->show();
    valueButton(offered.first())->setFocus(Qt::OtherFocusReason);
}

// The index is saved before closeChooser sets m_chooserIndex to -1. When requirementCode yields no
// code, the chooser closes and the type is left unchanged.
void Tprototyp_basic::chooseValue(int value)
{
    if (!chooserOpen())
        return;
    const int index = m_chooserIndex;
    const auto code = requirementCode(m_op, value, isBad(index));
    closeChooser();
    if (!code)
        return;
    document().edit([index, &code](TPrototyp& t) { codeOf(t, index) = *code; });
    showRequirementLabels();
}

// Focus goes back to the name button of the row that was being edited, so keyboard work continues
// there.
void Tprototyp_basic::closeChooser()
{
    if (!chooserOpen())
        return;
    const int index = m_chooserIndex;
    m_chooserIndex = -1;
    m_chooser->hide();
    m_names[std::size_t(index)]->setFocus(Qt::OtherFocusReason);
}

// Code 0 means no requirement. Returning early avoids an edit, and so a modification, when there
// is nothing to remove.
void Tprototyp_basic::removeRequirement(int index)
{
    if (codeIn(document().type(), index) == 0)
        return;
    document().edit([index](TPrototyp& t) { codeOf(t, index) = 0; });
    showRequirementLabels();
}

void Tprototyp_basic::showRequirementLabels()
{
    for (int i = 0; i < kRequirements; ++i) {
        // The global qualifier is needed because the member requirementLabel(int) would otherwise
        // hide the free function.
        const QString label = ::requirementLabel(codeIn(document().type(), i), isBad(i));
        m_labels[std::size_t(i)]->setText(label);
        m_labels[std::size_t(i)]->setVisible(!label.isEmpty());
    }
}

void Tprototyp_basic::applyEnabling()
{
    const auto ae = TextFile::parseInteger(m_edits.value(u"ae"_qs)->text());
    // A text that is no integer leaves everything as it was.
    if (!ae)
        return;
    const TypeEnabling e = typeEnabling(*ae, m_checks.value(u"leAeSeparate"_qs)->isChecked(),
                                        m_checks.value(u"hasRituals"_qs)->isChecked());
    for (const TypeField& f : basicTypeFields()) {
        const bool on = typeFieldEnabled(f, e);
        m_captions.value(f.name)->setEnabled(on);
        if (QWidget* w = m_edits.value(f.name))
            w->setEnabled(on);
        if (QWidget* w = m_checks.value(f.name))
            w->setEnabled(on);
    }
    // The growth dice caption text comes from the enabling result, not from the field table.
    m_captions.value(u"leGrowthDice"_qs)->setText(e.leGrowthCaption);
}

// Does nothing for Flag fields (they have no edit) or during a refresh. For integers,
// enteredInteger decides the value, and the edit is rewritten whenever its text is not exactly
// that number's decimal form. The document is edited only when the stored value differs.
void Tprototyp_basic::storeField(const TypeField& f)
{
    TZapEdit* edit = m_edits.value(f.name);
    if (!edit || m_refreshing)
        return;
    edit->checkOnExit();
    edit->setModified(false);
    const TPrototyp& type = document().type();
    if (f.kind == TypeField::Integer) {
        const int value = enteredInteger(f, edit->text());
        if (edit->text() != QString::number(value))
            edit->setText(QString::number(value));
        if (type.*(f.integer) != value)
            document().edit([&f, value](TPrototyp& t) { t.*(f.integer) = value; });
    } else if (type.*(f.text) != edit->text()) {
        const QString text = edit->text();
        document().edit([&f, &text](TPrototyp& t) { t.*(f.text) = text; });
    }
    // Called after every stored field, not only after the name.
    document().followTypeName();
    if (f.name == u"typeName") {
        // Renaming: every screen's title follows.
        for (int s = 0; s < kScreenCount; ++s) {
            // page() returns nullptr for screens without a page, so those are skipped.
            if (TTypePage* p = editor().page(Screen(s)))
                p->setTitel(type.typeName);
        }
    }
}

// Closes the chooser without choosing, then stores every field as a focus loss would. It always
// succeeds.
bool Tprototyp_basic::takeOver()
{
    closeChooser();
    for (const TypeField& f : basicTypeFields())
        storeField(f);
    return true;
}

void Tprototyp_basic::refreshScreen()
{
    // setChecked emits toggled, and storeField may be reached from focus changes. The flag keeps
    // both from writing the values being loaded back into the type.
    m_refreshing = true;
    closeChooser();
    const TPrototyp& type = document().type();
    for (const TypeField& f : basicTypeFields()) {
        if (TZapEdit* edit = m_edits.value(f.name))
            edit->setText(f.kind == TypeField::Integer ? QString::number(type.*(f.integer))
                                                       : type.*(f.text));
        if (QCheckBox* box = m_checks.value(f.name))
            box->setChecked(type.*(f.flag));
    }
    // Cleared before redrawing, because the label and enabling steps only read the type and the
    // controls.
    m_refreshing = false;
    showRequirementLabels();
    applyEnabling();
    document().followTypeName();
}

bool Tprototyp_basic::eventFilter(QObject* watched, QEvent* event)
{
    // A real focus loss stores whichever field edit lost the focus. Escape on the operator or a
    // value button closes the chooser and is consumed, so it does not reach the window.
    if (event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        // Switching to another window or opening a menu does not leave the field.
        if (focus->reason() != Qt::ActiveWindowFocusReason &&
            focus->reason() != Qt::PopupFocusReason) {
            for (const TypeField& f : basicTypeFields()) {
                if (m_edits.value(f.name) == watched)
                    storeField(f);
            }
        }
    } else if (event->type() == QEvent::KeyPress && chooserOpen() &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
               (watched == m_operator || m_values.contains(qobject_cast<TZapLabel*>(watched)))) {
        closeChooser();
        return true;
    }
    return TTypePage::eventFilter(watched, event);
}
