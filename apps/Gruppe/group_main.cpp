/*
 * Edits a group of heroes loaded from the base folder and runs talent checks on one hero or on the
 * whole group. The constructor builds the widgets, loads the group, reports any load messages as
 * start notes and then fills the selector. Selector entries are sorted by name but carry the
 * hero's id, so currentHero maps the selection back to a group index whatever the sorting. Each
 * field stores its value into the group when it is left; every action that can run without a field
 * being left first calls storeEditedFields. A successful save sends WM_SUITE_GROUP along the
 * routes taken from the start.
 */
#include "group_main.h"

#include "common/paths.h"
#include "gruppe/heroimport.h"
#include "gruppe/talentcheck.h"
#include "suite/suitemessages.h"
#include "uikit/dialogs.h"
#include "uikit/helpviewer.h"
#include "uikit/keyboardrules.h"
#include "uikit/messageservice.h"
#include "uikit/partlyreadquestion.h"
#include "uikit/styledtextview.h"

#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <numeric>

namespace {

// The save button's picture: a small chest with a downward arrow, drawn here.
QIcon saveIcon()
{
    // A transparent 32×32 pixmap means only the drawn chest and arrow show on the button.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 42, 18), 2));
    p.setBrush(QColor(176, 122, 62));
    p.drawRoundedRect(QRectF(4, 14, 24, 14), 2, 2);
    p.drawLine(QPointF(4, 20), QPointF(28, 20));
    p.setBrush(QColor(40, 110, 40));
    // The arrow is filled without an outline, drawn over the chest's lid.
    p.setPen(Qt::NoPen);
    const QPointF arrow[] = {{12, 2}, {20, 2}, {20, 9}, {24, 9}, {16, 17}, {8, 9}, {12, 9}};
    p.drawPolygon(arrow, 7);
    return QIcon(pixmap);
}

} // namespace

Tgruppe_haupt::Tgruppe_haupt(const QString& base, SuiteStart& start, QWidget* parent)
    : QWidget(parent), m_base(base), m_routes(start.routes)
{
    // Seeding from the clock gives each run different dice for the checks.
    m_rng.seedFromClock();
    setWindowTitle(kCaption);
    buildUi();
    // The group loads after buildUi so that fillSelector can show it at once.
    const Outcome read = m_group.load(m_base);
    // All load messages go into one note, one per line; the note is a warning when the load
    // succeeded and an error when it failed.
    if (const QString note = read.messages().join(u'\n'); !note.isEmpty())
        start.note(read ? StartNote::Severity::Warning : StartNote::Severity::Error, note);
    // With -1 the selector normally falls back to its first sorted entry, or to none for an empty
    // group.
    fillSelector(-1);
    m_selector->setFocus();
}

Tgruppe_haupt::~Tgruppe_haupt()
{
    detachChildren(this);
}

void Tgruppe_haupt::buildUi()
{
    m_selector = new QComboBox;
    m_selector->setObjectName(QStringLiteral("heldBox"));
    // A change of selection shows the newly selected hero through selectorChanged.
    connect(m_selector, &QComboBox::currentIndexChanged, this, &Tgruppe_haupt::selectorChanged);

    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("nameEdit"));
    connect(m_name, &QLineEdit::editingFinished, this, &Tgruppe_haupt::nameLeft);

    // A number field with its label; leaving it stores the value at position in the hero.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("-0000000")) + 12;
    // Every field shares the same width, alignment and store-on-leave wiring; only the
    // attribute/talent flag and the position differ.
    const auto numberField = [&](const QString& objectName, const QString& text, bool isAttribute,
                                 int position) {
        auto* field = new QLineEdit;
        field->setObjectName(objectName);
        field->setAlignment(Qt::AlignRight);
        field->setFixedWidth(numberWidth);
        field->setAccessibleName(text);
        auto* label = new QLabel(text);
        label->setBuddy(field);
        connect(field, &QLineEdit::editingFinished, this,
                [=, this] { numberLeft(field, isAttribute, position); });
        return std::pair{label, field};
    };

    auto* attributes = new QGridLayout;
    attributes->setHorizontalSpacing(6);
    // Row 0 holds the attribute codes as labels, row 1 their fields, one column per attribute.
    for (int i = 0; i < kGroupAttributeCount; ++i) {
        const QString& code = attributeCodes()[std::size_t(i)];
        const auto [label, field] = numberField(u"eigenschaft"_qs + code, code, true, i);
        label->setAlignment(Qt::AlignCenter);
        attributes->addWidget(label, 0, i);
        attributes->addWidget(field, 1, i);
        m_attributes[std::size_t(i)] = field;
    }

    // Two columns of ten talents each, in list order down the columns.
    auto* talents = new QGridLayout;
    talents->setHorizontalSpacing(8);
    talents->setVerticalSpacing(3);
    constexpr int kRows = kCheckTalentCount / 2;
    for (int i = 0; i < kCheckTalentCount; ++i) {
        const auto [label, field] =
            numberField(u"talent%1"_qs.arg(i), checkTalents()[std::size_t(i)], false, i);
        // With ten rows, talent 13 lands in row 3, with its label in column 3 and its field in
        // column 4; column 2 stays empty.
        const int column = (i / kRows) * 3;
        talents->addWidget(label, i % kRows, column);
        talents->addWidget(field, i % kRows, column + 1);
        m_talents[std::size_t(i)] = field;
    }
    // The empty column 2 is the gap between the two talent columns.
    talents->setColumnMinimumWidth(2, 16);

    const auto button = [this](const QString& text, const QString& objectName,
                               void (Tgruppe_haupt::*action)()) {
        auto* b = new QPushButton(text);
        b->setObjectName(objectName);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    m_new = button(u"&Neu"_qs, u"neuButton"_qs, &Tgruppe_haupt::newHero);
    m_delete = button(u"&Löschen"_qs, u"loeschenButton"_qs, &Tgruppe_haupt::deleteHero);
    m_import = button(u"&Import"_qs, u"importButton"_qs, &Tgruppe_haupt::importHero);
    m_import->setToolTip(QStringLiteral("importiert Helden aus der VelkWiege"));
    // The save button shows only an icon, so its tooltip and accessible name carry the text.
    m_save = new QToolButton;
    m_save->setObjectName(QStringLiteral("speichernButton"));
    m_save->setIcon(saveIcon());
    m_save->setIconSize(QSize(32, 32));
    m_save->setToolTip(QStringLiteral("Änderungen speichern und anwenden"));
    m_save->setAccessibleName(QStringLiteral("Speichern"));
    // StrongFocus lets Tab and a click both give the button focus, like the push buttons.
    m_save->setFocusPolicy(Qt::StrongFocus);
    // The bool returned by saveGroup is dropped by the connection; closeEvent is the caller that
    // uses it.
    connect(m_save, &QToolButton::clicked, this, &Tgruppe_haupt::saveGroup);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_new);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_import);
    buttons->addStretch();
    buttons->addWidget(m_save);

    auto* heroForm = new QFormLayout;
    auto* heroLabel = new QLabel(QStringLiteral("&Held"));
    heroLabel->setBuddy(m_selector);
    heroForm->addRow(heroLabel, m_selector);
    auto* nameLabel = new QLabel(QStringLiteral("Na&me"));
    nameLabel->setBuddy(m_name);
    heroForm->addRow(nameLabel, m_name);

    auto* left = new QVBoxLayout;
    left->addLayout(heroForm);
    left->addSpacing(6);
    left->addLayout(attributes);
    left->addSpacing(6);
    left->addLayout(talents);
    left->addStretch();
    left->addLayout(buttons);

    m_checkTalent = new QComboBox;
    m_checkTalent->setObjectName(QStringLiteral("probeTalent"));
    // The talents are listed in the same order as the talent fields, so the combo index is the
    // talent position that checkLines receives.
    for (const QString& text : checkTalents())
        m_checkTalent->addItem(text);
    m_checkTalent->setCurrentIndex(0);
    m_modifier = new QLineEdit(QStringLiteral("0"));
    m_modifier->setObjectName(QStringLiteral("erschwerungEdit"));
    m_modifier->setAlignment(Qt::AlignRight);
    m_modifier->setFixedWidth(numberWidth);
    // Leaving the modifier rewrites its text as the parsed number.
    connect(m_modifier, &QLineEdit::editingFinished, this, &Tgruppe_haupt::modifierLeft);
    auto* modifierLabel = new QLabel(QStringLiteral("E&rschwerung (+) / Erleichterung (-)"));
    modifierLabel->setBuddy(m_modifier);
    m_checkHero =
        button(u"ge&wählter Held"_qs, u"heldProbeButton"_qs, &Tgruppe_haupt::checkSelectedHero);
    m_checkGroup =
        button(u"ganze &Gruppe"_qs, u"gruppeProbeButton"_qs, &Tgruppe_haupt::checkWholeGroup);
    m_result = new QTextEdit;
    m_result->setObjectName(QStringLiteral("ergebnis"));
    m_result->setReadOnly(true);
    m_result->setAccessibleName(QStringLiteral("Ergebnis"));

    auto* modifierRow = new QHBoxLayout;
    modifierRow->addWidget(modifierLabel);
    modifierRow->addWidget(m_modifier);
    auto* checkButtons = new QHBoxLayout;
    checkButtons->addWidget(m_checkHero);
    checkButtons->addWidget(m_checkGroup);
    auto* checks = new QGroupBox(QStringLiteral("&Proben"));
    checks->setObjectName(QStringLiteral("proben"));
    auto* right = new QVBoxLayout(checks);
    right->addWidget(m_checkTalent);
    right->addLayout(modifierRow);
    right->addLayout(checkButtons);
    right->addWidget(m_result, 1);

    // F1 shows the page of the side the focus is on.
    auto* roster = new QWidget;
    roster->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    setHelpPage(roster, QStringLiteral("held"));
    setHelpPage(m_import, QStringLiteral("import"));
    setHelpPage(checks, QStringLiteral("proben"));
    KeyboardRules::letterFocuses(checks, m_checkTalent);

    auto* top = new QHBoxLayout(this);
    top->addWidget(roster);
    top->addSpacing(8);
    // The check side gets the stretch, so extra width goes to the result text.
    top->addWidget(checks, 1);

    // The keyboard walks the left side from top to bottom, then the checks.
    QList<QWidget*> order{m_selector, m_name};
    for (QLineEdit* field : m_attributes)
        order << field;
    for (QLineEdit* field : m_talents)
        order << field;
    order << m_new << m_delete << m_import << m_save << m_checkTalent << m_modifier << m_checkHero
          << m_checkGroup << m_result;
    // Each widget is chained to the next one, so Tab follows the list exactly.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

int Tgruppe_haupt::currentHero() const
{
    // No entry is selected when the group is empty.
    if (m_selector->currentIndex() < 0)
        return -1;
    // The entry's data is a hero id, not an index; indexOfId turns it into the position in the
    // group.
    return m_group.indexOfId(m_selector->currentData().toInt());
}

void Tgruppe_haupt::fillSelector(int selectId)
{
    // The list starts as indexes 0..n-1 and is sorted by name, so the group itself keeps its
    // order.
    QList<int> order(m_group.size());
    std::iota(order.begin(), order.end(), 0);
    // German order, letter case aside: "ärmel" before "Bosper".
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::German)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // The stable sort keeps heroes with equal names in group order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return collator.compare(m_group.hero(a).name, m_group.hero(b).name) < 0;
    });

    {
        // The blocker keeps clear() and the additions from calling selectorChanged for each step;
        // showHero runs once, after the blocker is gone.
        const QSignalBlocker blocker(m_selector);
        m_selector->clear();
        for (int index : order)
            m_selector->addItem(m_group.hero(index).name, m_group.idAt(index));
        const int entry = m_selector->findData(selectId);
        // When selectId is found, that entry is selected; otherwise the first entry is, and an
        // empty group selects nothing (-1).
        m_selector->setCurrentIndex(entry >= 0 ? entry : (m_group.isEmpty() ? -1 : 0));
    }
    showHero(currentHero());
}

void Tgruppe_haupt::selectorChanged()
{
    showHero(currentHero());
}

void Tgruppe_haupt::showHero(int index)
{
    const bool hasHero = index >= 0;
    const theldinfo none;
    // Without a hero, `none` only supplies values to read; the show lambda blanks and disables
    // every field anyway.
    const theldinfo& hero = hasHero ? m_group.hero(index) : none;
    const auto show = [hasHero](QLineEdit* field, const QString& text) {
        // setText also clears the field's modified flag, so storeEditedFields will not store a
        // value it has just shown.
        field->setText(hasHero ? text : QString());
        field->setEnabled(hasHero);
    };
    show(m_name, hero.name);
    for (int i = 0; i < kGroupAttributeCount; ++i)
        show(m_attributes[std::size_t(i)], QString::number(hero.attributes[std::size_t(i)]));
    for (int i = 0; i < kCheckTalentCount; ++i)
        show(m_talents[std::size_t(i)], QString::number(hero.talents[std::size_t(i)]));
    for (QWidget* w : std::initializer_list<QWidget*>{m_delete, m_checkHero, m_checkGroup})
        w->setEnabled(hasHero);
}

void Tgruppe_haupt::nameLeft()
{
    const int index = currentHero();
    // A false result from setName leaves the selector as it is.
    if (index < 0 || !m_group.setName(index, m_name->text()))
        return;
    // The entry shows the new name at its sorted place and stays selected.
    fillSelector(m_group.idAt(index));
}

void Tgruppe_haupt::numberLeft(QLineEdit* field, bool isAttribute, int position)
{
    const int index = currentHero();
    if (index < 0)
        return;
    // The field gets back the parsed value, so it shows exactly what is stored.
    const int value = fieldValue(field->text());
    field->setText(QString::number(value));
    if (isAttribute)
        m_group.setAttribute(index, position, value);
    else
        m_group.setTalent(index, position, value);
}

void Tgruppe_haupt::modifierLeft()
{
    m_modifier->setText(QString::number(fieldValue(m_modifier->text())));
}

// A field still counts as modified while the user has edited it and it has not been left, for
// example when a shortcut triggers a button; storing here keeps the edit from being lost.
void Tgruppe_haupt::storeEditedFields()
{
    if (m_name->isModified())
        nameLeft();
    for (int i = 0; i < kGroupAttributeCount; ++i) {
        if (m_attributes[std::size_t(i)]->isModified())
            numberLeft(m_attributes[std::size_t(i)], true, i);
    }
    for (int i = 0; i < kCheckTalentCount; ++i) {
        if (m_talents[std::size_t(i)]->isModified())
            numberLeft(m_talents[std::size_t(i)], false, i);
    }
}

void Tgruppe_haupt::addHero(const theldinfo& hero)
{
    int duplicate = -1;
    // checkAdd sets duplicate only when it reports a name already in the group.
    switch (m_group.checkAdd(hero.name, &duplicate)) {
    case THeldengruppe::AddCheck::Full:
        MessageService::warning(this, QStringLiteral("Die Gruppe ist voll: sie hat Platz für %1 "
                                                     "Helden. Bitte erst einen Helden löschen.")
                                          .arg(kGroupCapacity));
        return;
    case THeldengruppe::AddCheck::Duplicate: {
        MessageService::Message overwrite;
        overwrite.kind = MessageService::Kind::Warning;
        overwrite.buttons = MessageService::Buttons::YesNo;
        overwrite.text = QStringLiteral("Einen Helden mit diesem Namen gibt es bereits! Dessen "
                                        "Werte überschreiben?");
        if (MessageService::show(this, overwrite) != MessageService::Answer::Yes)
            return;
        // The old hero is removed before the append, so overwriting never needs a free place.
        m_group.removeAt(duplicate);
        break;
    }
    case THeldengruppe::AddCheck::Room:
        break;
    }
    // The new hero is selected through its id, since sorting puts it at any place in the selector.
    const int index = m_group.append(hero);
    fillSelector(m_group.idAt(index));
}

void Tgruppe_haupt::newHero()
{
    storeEditedFields();
    // A fresh hero has default values and the name "Alrik"; a second "Neu" therefore meets the
    // duplicate question.
    theldinfo alrik;
    alrik.name = QStringLiteral("Alrik");
    addHero(alrik);
}

void Tgruppe_haupt::deleteHero()
{
    storeEditedFields();
    const int index = currentHero();
    if (index < 0)
        return;
    // The question quotes the hero's name; any answer but Yes keeps the hero.
    if (MessageService::question(this, u'"' + m_group.hero(index).name +
                                           QStringLiteral("\" wirklich löschen?")) !=
        MessageService::Answer::Yes)
        return;
    m_group.removeAt(index);
    // After the removal the selector falls back to its first entry.
    fillSelector(-1);
}

void Tgruppe_haupt::importHero()
{
    storeEditedFields();
    // Qt's own dialog, in the program's language, in the heroes' folder; the names are what
    // counts, the detail columns would be cut short in a dialog this size.
    Dialogs::FileChoice choice;
    choice.filters = QStringLiteral("VelkWiege-Helden *.h42");
    // The dialog opens in the "Helden" folder below the base path.
    choice.startFolder = suitePath(m_base, QStringLiteral("Helden\\"));
    choice.helpPage = QStringLiteral("import");
    choice.namesOnly = true;
    const std::optional<QString> chosen = Dialogs::chooseFile(choice, this);
    if (!chosen)
        return;
    const QString path = *chosen;
    theldinfo hero;
    const Outcome imported = importHeroFile(hero, path);
    if (!imported.ok()) {
        // The message names only the file, not its folder, followed by the importer's error text.
        MessageService::error(
            this, QStringLiteral("Der Held aus \"%1\" kann nicht importiert werden:\n%2")
                      .arg(QFileInfo(path).fileName(), imported.error().text));
        return;
    }
    addHero(hero);
}

bool Tgruppe_haupt::saveGroup()
{
    storeEditedFields();
    // A group that was read only in part needs confirmation before it is written; refusing returns
    // false, which keeps the window open in closeEvent.
    if (m_group.readInPart() && !confirmSaveOverPartlyRead(this, groupFilePath(m_base),
                                                           QStringLiteral("Daten\\gruppe.dat")))
        return false;
    // On failure nothing is announced, and the message says the file is unchanged.
    if (!m_group.save(m_base)) {
        MessageService::error(
            this, QStringLiteral("Die Gruppe konnte NICHT gespeichert werden!\n\"%1\" ist "
                                 "unverändert.")
                      .arg(QDir::toNativeSeparators(groupFilePath(m_base))));
        return false;
    }
    // Other programs are told only after the save has succeeded.
    sendSuiteMessage(m_routes, WM_SUITE_GROUP, 0, 0);
    return true;
}

void Tgruppe_haupt::checkSelectedHero()
{
    storeEditedFields();
    const int index = currentHero();
    if (index >= 0)
        showCheck({m_group.hero(index)});
}

void Tgruppe_haupt::checkWholeGroup()
{
    storeEditedFields();
    if (!m_group.isEmpty())
        showCheck(m_group.heroes());
}

void Tgruppe_haupt::showCheck(const QList<theldinfo>& heroes)
{
    // The modifier is normalized first, so the text shown matches the value used in the check.
    modifierLeft();
    const StyledText lines =
        checkLines(heroes, m_checkTalent->currentIndex(), fieldValue(m_modifier->text()), m_rng);
    showStyledText(m_result, lines);
}

void Tgruppe_haupt::closeEvent(QCloseEvent* event)
{
    // Moving the focus away lets the focused field finish editing before anything is stored.
    m_new->setFocus();
    storeEditedFields();
    if (m_group.modified()) {
        // Escape or the dialog's close button answer Cancel: the window stays open.
        const auto answer = MessageService::question(this, QStringLiteral("Gruppe speichern?"),
                                                     MessageService::Buttons::YesNoCancel);
        // Yes keeps the window open only if saving fails; No closes without saving; Cancel and
        // every other answer keep it open.
        if (answer == MessageService::Answer::Yes ? !saveGroup()
                                                  : answer != MessageService::Answer::No) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

ProgramSetup gruppeProgram()
{
    ProgramSetup setup;
    setup.title = Tgruppe_haupt::kCaption;
    setup.helpFolder = QStringLiteral("Gruppe");
    setup.instances = ProgramSetup::Instances::Single;
    // The group program never writes the shared settings at exit.
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Never;
    setup.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Tgruppe_haupt>(base, start);
    };
    return setup;
}
