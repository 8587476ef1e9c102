/*
 * Edits one of two day lists, holidays or special days, held as Tftag entries. edit() reads the
 * file, load() puts the entries into m_entries and the selector, and exec() runs the dialog. Each
 * entry has a name, a start and an end; each end is a kind (fixed day, n-th weekday of a month, or
 * duration in days) with a value, month and ordinal. Every control change is written at once into
 * the chosen entry in memory by storeInputs or storeName. The file is written only when the dialog
 * closes and the user agrees to save.
 */
#include "feiertage_dialog.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/numbers.h"
#include "geo/travelregion.h"
#include "uikit/helpviewer.h"
#include "uikit/keyboardrules.h"
#include "uikit/messageservice.h"
#include "uikit/partlyreadquestion.h"
#include "uikit/programframe.h"
#include "uikit/zapedit.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <type_traits>

namespace {

// The name of every entry made with Neu, until it is renamed.
const QString kNewName = QStringLiteral("unbenannt");

// A page of the inputs that change with the kind: its content at the top.
template <typename Content> QWidget* page(Content* content)
{
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // Layouts and widgets need different add calls, chosen at compile time.
    if constexpr (std::is_base_of_v<QLayout, Content>)
        layout->addLayout(content);
    else
        layout->addWidget(content);
    layout->addStretch();
    return widget;
}

} // namespace

Tfeiertage::Tfeiertage(const QString& base, QWidget* parent) : QDialog(parent), m_base(base)
{
    setObjectName(QStringLiteral("Tfeiertage"));
    setHelpPage(this, QStringLiteral("feiertage"));

    m_selector = new QComboBox;
    m_selector->setObjectName(QStringLiteral("eintragWahl"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* selectorLabel = new QLabel(QStringLiteral("&Eintrag"));
    selectorLabel->setBuddy(m_selector);
    auto* nameLabel = new QLabel(QStringLiteral("Na&me"));
    nameLabel->setBuddy(Edit1);

    buildEnd(m_start, QStringLiteral("&Startdatum"), QStringLiteral("start"));
    buildEnd(m_end, QStringLiteral("En&ddatum"), QStringLiteral("ende"));

    m_new = new QPushButton(QStringLiteral("&Neu"));
    m_delete = new QPushButton(QStringLiteral("&Löschen"));
    m_done = new QPushButton(QStringLiteral("&Fertig"));
    m_new->setObjectName(QStringLiteral("neuButton"));
    m_delete->setObjectName(QStringLiteral("loeschenButton"));
    m_done->setObjectName(QStringLiteral("fertigButton"));
    // With autoDefault off, none of these buttons becomes the default one, so Enter in a field
    // presses none of them.
    for (QPushButton* b : {m_new, m_delete, m_done})
        b->setAutoDefault(false);

    auto* top = new QGridLayout;
    top->addWidget(selectorLabel, 0, 0);
    top->addWidget(m_selector, 0, 1);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(Edit1, 1, 1);
    top->setColumnStretch(1, 1);
    auto* ends = new QHBoxLayout;
    ends->addWidget(m_start.box);
    ends->addWidget(m_end.box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_new);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_done);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(ends);
    layout->addLayout(buttons);

    connect(m_selector, &QComboBox::activated, this, &Tfeiertage::selectorChosen);
    connect(Edit1, &QLineEdit::editingFinished, this, &Tfeiertage::storeName);
    connect(m_new, &QPushButton::clicked, this, &Tfeiertage::newEntry);
    connect(m_delete, &QPushButton::clicked, this, &Tfeiertage::deleteEntry);
    connect(m_done, &QPushButton::clicked, this, &QWidget::close);
    // Each end's kind buttons call kindChosen with the other end, so the two ends are checked
    // against each other whichever one changes.
    for (auto [end, other] : {std::pair{&m_start, &m_end}, std::pair{&m_end, &m_start}}) {
        connect(end->kind, &QButtonGroup::idClicked, this,
                [this, end, other] { kindChosen(*end, *other); });
        connect(end->month, &QComboBox::activated, this, [this, end] { monthChosen(*end); });
        // Changes of day, weekday, ordinal and duration all just store the inputs.
        connect(end->day, &QComboBox::activated, this, &Tfeiertage::storeInputs);
        connect(end->weekday, &QComboBox::activated, this, &Tfeiertage::storeInputs);
        connect(end->ordinal, &QButtonGroup::idClicked, this, &Tfeiertage::storeInputs);
        connect(end->duration, &QLineEdit::editingFinished, this, &Tfeiertage::storeInputs);
    }

    // As read: the kind, the day (or weekday or duration) and then the month below it.
    QList<QWidget*> order{m_selector, Edit1};
    for (End* end : {&m_start, &m_end}) {
        order << end->kinds[0] << end->kinds[1] << end->kinds[2] << end->day;
        for (QAbstractButton* ordinal : end->ordinal->buttons())
            order << ordinal;
        order << end->weekday << end->duration << end->month;
    }
    order << m_new << m_delete << m_done;
    // Chains each widget to the next in reading order, including the widgets on hidden pages.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    KeyboardRules::install();
}

Tfeiertage::~Tfeiertage()
{
    detachChildren(this);
}

void Tfeiertage::buildEnd(End& end, const QString& title, const QString& prefix)
{
    end.box = new QGroupBox(title);
    end.box->setObjectName(prefix + QStringLiteral("Gruppe"));
    end.kind = new QButtonGroup(end.box);
    const QString kindNames[3] = {QStringLiteral("fester Tag"), QStringLiteral("Wochentag"),
                                  QStringLiteral("berechnet nach Dauer")};
    const char* const kindObjects[3] = {"FesterTag", "NachWochentag", "NachDauer"};
    auto* kinds = new QVBoxLayout;
    for (int k = 0; k < 3; ++k) {
        end.kinds[k] = new QRadioButton(kindNames[k]);
        end.kinds[k]->setObjectName(prefix + QLatin1String(kindObjects[k]));
        // The ids 0, 1 and 2 follow the kind order, which showInputs also uses as the page index.
        end.kind->addButton(end.kinds[k], k);
        kinds->addWidget(end.kinds[k]);
    }
    end.kinds[kFixedDay]->setChecked(true);

    end.month = new QComboBox;
    end.month->setObjectName(prefix + QStringLiteral("Monat"));
    for (const QString& month : Names::monthNames)
        end.month->addItem(month);
    end.day = new QComboBox;
    end.day->setObjectName(prefix + QStringLiteral("Tag"));
    // 30 days until a month is chosen; monthChosen then sets that month's own count.
    for (int d = 1; d <= 30; ++d)
        end.day->addItem(QString::number(d));

    end.weekdayPanel = new QWidget;
    end.ordinal = new QButtonGroup(end.weekdayPanel);
    auto* ordinals = new QHBoxLayout;
    ordinals->setContentsMargins(0, 0, 0, 0);
    const QString ordinalNames[5] = {QStringLiteral("1."), QStringLiteral("2."),
                                     QStringLiteral("3."), QStringLiteral("4."),
                                     QStringLiteral("letzter")};
    for (int o = 1; o <= 5; ++o) {
        auto* button = new QRadioButton(ordinalNames[o - 1]);
        button->setObjectName(prefix + QStringLiteral("Ordinal%1").arg(o));
        // Ids 1 to 5, where 5 is "letzter", match the stored ordinal directly.
        end.ordinal->addButton(button, o);
        ordinals->addWidget(button);
    }
    end.ordinal->button(1)->setChecked(true);
    end.weekday = new QComboBox;
    end.weekday->setObjectName(prefix + QStringLiteral("Wochentag"));
    for (const QString& weekday : Names::weekdayNames)
        end.weekday->addItem(weekday);
    auto* panel = new QVBoxLayout(end.weekdayPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(ordinals);
    panel->addWidget(end.weekday);

    end.duration = new TZapEdit;
    end.duration->setObjectName(prefix + QStringLiteral("Dauer"));
    end.duration->setKind(TZapEdit::tzeint);
    end.duration->setCheck(TZapEdit::tzecorrect);
    end.duration->setMinimum(1);
    end.duration->setMaximum(364);
    end.duration->setLimited(true);
    end.duration->setCheckOnFocusOut(true);
    end.duration->setText(QStringLiteral("1"));
    end.duration->setToolTip(QStringLiteral("Dauer in Tagen, 1 bis 364"));

    // Day, weekday or duration, one at a time in the same place, then the month: "30. Efferd",
    // "letzter Windstag im Efferd". The group keeps its size whatever its kind shows.
    auto* durationRow = new QHBoxLayout;
    durationRow->addWidget(end.duration);
    durationRow->addWidget(new QLabel(QStringLiteral("Tage")));
    end.inputs = new QStackedWidget;
    end.inputs->addWidget(page(end.day));
    end.inputs->addWidget(page(end.weekdayPanel));
    end.inputs->addWidget(page(durationRow));
    QSizePolicy keepPlace = end.month->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    end.month->setSizePolicy(keepPlace);
    auto* layout = new QVBoxLayout(end.box);
    layout->addLayout(kinds);
    layout->addWidget(end.inputs);
    layout->addWidget(end.month);
    layout->addStretch();
    // Shows the fixed-day page, the kind checked above.
    showInputs(end);
}

void Tfeiertage::edit(DayList list)
{
    Loaded<QList<Tftag>> read = readDayList(m_base, list);
    if (!read.outcome) {
        // On a read error the dialog does not open, so the message goes to the parent.
        MessageService::error(parentWidget(), read.outcome.error().message());
        return;
    }
    // A file read only in part is remembered so that saving asks before overwriting it.
    load(list, std::move(read.value), read.outcome.hasNotes());
    exec();
}

void Tfeiertage::load(DayList list, QList<Tftag> entries, bool readInPart)
{
    m_list = list;
    m_readInPart = readInPart;
    setWindowTitle(list == DayList::Holidays ? QStringLiteral("Feiertage")
                                             : QStringLiteral("besondere Tage"));
    m_entries = std::move(entries);
    // No entry is chosen until one is shown, so storeInputs writes nothing while the selector
    // fills.
    m_current = -1;
    fillSelector(-1);
    // Filling an empty combo makes row 0 current without activated firing, so the first entry is
    // shown by a direct call.
    if (m_selector->count() > 0)
        selectorChosen(0);
    else
        Edit1->clear();
}

void Tfeiertage::fillSelector(int selectEntry)
{
    QStringList names;
    for (const Tftag& entry : m_entries)
        names << entry.name;
    // displayOrder gives indices into names in listing order, so selector rows are not entry
    // indices.
    const QList<int> order = TravelRegion::displayOrder(names);
    const QSignalBlocker quiet(m_selector);
    m_selector->clear();
    for (int i : order)
        m_selector->addItem(names[i]);
    // selectEntry is an entry index; the row is found by name, and findText gives the first row
    // with that name.
    if (selectEntry >= 0)
        m_selector->setCurrentIndex(m_selector->findText(m_entries[selectEntry].name));
}

void Tfeiertage::selectorChosen(int row)
{
    // With names that occur twice the last entry of the name is meant.
    const QString name = m_selector->itemText(row);
    m_current = -1;
    // Searches backwards and stops at the first match, e.g. entries "A", "B", "A" with row "A"
    // choose entry 2.
    for (qsizetype i = m_entries.size() - 1; i >= 0 && m_current < 0; --i) {
        if (m_entries[i].name == name)
            m_current = int(i);
    }
    showEntry();
}

void Tfeiertage::showEntry()
{
    if (m_current < 0)
        return;
    // m_showing keeps storeInputs, which monthChosen calls, from writing half-shown values into
    // the entry.
    m_showing = true;
    const Tftag& e = m_entries[m_current];
    Edit1->setText(e.name);
    showEnd(m_start, e.startKind, e.startValue, e.startMonth, e.startOrdinal);
    showEnd(m_end, e.endKind, e.endValue, e.endMonth, e.endOrdinal);
    m_showing = false;
}

void Tfeiertage::showEnd(End& end, int kind, int value, int month, int ordinal)
{
    // The month comes first, clamped to 1..kMonths, because it sets how many day rows the day
    // index can use.
    end.month->setCurrentIndex(std::clamp(month, 1, Calendar::kMonths) - 1);
    monthChosen(end);
    // A kind no rule knows (a file edited by hand) shows as a fixed day.
    if (kind < kFixedDay || kind > kByDuration)
        kind = kFixedDay;
    end.kinds[kind]->setChecked(true);
    if (kind == kFixedDay) {
        // Maps any value into 1..30: 0 gives floorMod(-1, 30) + 1 = 30, and 31 gives 1.
        const int day = int(floorMod(qint64(value) - 1, 30)) + 1;
        // A day beyond the month's rows, e.g. 30 in a month of fewer days, shows as day 1.
        end.day->setCurrentIndex(day <= end.day->count() ? day - 1 : 0);
    } else if (kind == kWeekdayOfMonth) {
        // Weekday 1..7 and ordinal 1..5 are clamped to the rows and buttons that exist.
        end.weekday->setCurrentIndex(std::clamp(value, 1, 7) - 1);
        end.ordinal->button(std::clamp(ordinal, 1, 5))->setChecked(true);
    } else {
        // The duration text is shown as stored; storeInputs corrects it when it is not valid.
        end.duration->setText(QString::number(value));
    }
    showInputs(end);
}

void Tfeiertage::showInputs(End& end)
{
    const int kind = end.kind->checkedId();
    end.inputs->setCurrentIndex(kind); // the pages in kind order
    // A duration is counted from the other end, so it needs no month.
    end.month->setVisible(kind != kByDuration);
}

void Tfeiertage::kindChosen(End& end, End& other)
{
    // Both ends counted from each other place no day at all.
    if (end.kind->checkedId() == kByDuration && other.kind->checkedId() == kByDuration) {
        // The other end is reset, not this one, so the choice just made stays.
        other.kinds[kFixedDay]->setChecked(true);
        showInputs(other);
    }
    showInputs(end);
    storeInputs();
}

void Tfeiertage::monthChosen(End& end)
{
    const int days = Calendar::daysInMonth(end.month->currentIndex() + 1);
    // Rebuilds only when the count differs; the chosen day index is kept if it still exists, else
    // day 1 is chosen, e.g. index 29 with 28 days becomes 0.
    if (end.day->count() != days) {
        const int kept = end.day->currentIndex();
        end.day->clear();
        for (int d = 1; d <= days; ++d)
            end.day->addItem(QString::number(d));
        end.day->setCurrentIndex(kept < days ? kept : 0);
    }
    // Also runs while showEnd shows an entry; storeInputs then returns at once.
    storeInputs();
}

void Tfeiertage::storeInputs()
{
    // Nothing to do when no entry is chosen (empty list, or during load or delete) or while an
    // entry is being shown.
    if (m_current < 0 || m_showing)
        return;
    Tftag& e = m_entries[m_current];
    const auto store = [](End& end, int& kind, int& value, int& month, int& ordinal) {
        // The month is stored for every kind, even for a duration whose month is hidden.
        month = end.month->currentIndex() + 1;
        kind = end.kind->checkedId();
        if (kind == kFixedDay) {
            value = end.day->currentIndex() + 1;
        } else if (kind == kWeekdayOfMonth) {
            value = end.weekday->currentIndex() + 1;
            // The ordinal is stored only for the weekday kind; otherwise the entry keeps its old
            // one.
            ordinal = end.ordinal->checkedId();
        } else {
            // The field corrects itself when it is left; a shortcut may come first.
            if (!end.duration->isValid())
                end.duration->correct();
            // toInt gives 0 if the text is still not a number.
            value = end.duration->text().trimmed().toInt();
        }
    };
    store(m_start, e.startKind, e.startValue, e.startMonth, e.startOrdinal);
    store(m_end, e.endKind, e.endValue, e.endMonth, e.endOrdinal);
}

void Tfeiertage::storeName()
{
    // An unchanged name does nothing, so leaving the field does not rebuild the selector.
    if (m_current < 0 || Edit1->text() == m_entries[m_current].name)
        return;
    m_entries[m_current].name = Edit1->text();
    // The new name may move the entry in the sorted selector; it stays selected.
    fillSelector(m_current);
}

void Tfeiertage::newEntry()
{
    // Saves edits to the current entry before the new one becomes current.
    storeName();
    storeInputs();
    Tftag entry;
    entry.name = kNewName;
    // The months the selectors show, so that what is shown is what is stored.
    entry.startMonth = m_start.month->currentIndex() + 1;
    entry.endMonth = m_end.month->currentIndex() + 1;
    m_entries.append(entry);
    m_current = int(m_entries.size() - 1);
    fillSelector(m_current);
    // The new entry shows the kinds and values a default Tftag holds.
    showEntry();
    m_end.duration->setText(QStringLiteral("1"));
    // The end becomes one day counted from the start; kindChosen turns the start into a fixed day
    // if it was a duration too, and stores both ends.
    m_end.kinds[kByDuration]->setChecked(true);
    kindChosen(m_end, m_start);
    Edit1->setFocus(Qt::OtherFocusReason);
    // Typing then replaces "unbenannt".
    Edit1->selectAll();
}

void Tfeiertage::deleteEntry()
{
    if (m_current < 0)
        return;
    const QString question =
        QStringLiteral("Soll \"%1\" wirklich gelöscht werden?").arg(m_entries[m_current].name);
    if (MessageService::question(this, question) != MessageService::Answer::Yes)
        return;
    // Only the entries in memory change; the file is written at close.
    m_entries.removeAt(m_current);
    m_current = -1;
    fillSelector(-1);
    if (m_selector->count() > 0) {
        // setCurrentIndex does not fire activated, so the entry is shown by a direct call.
        m_selector->setCurrentIndex(0);
        selectorChosen(0);
    } else {
        Edit1->clear();
    }
}

bool Tfeiertage::askToSave()
{
    // Escape or closing the question keeps the dialog and its edits: Abbrechen.
    switch (MessageService::question(this, QStringLiteral("Änderungen speichern?"),
                                     MessageService::Buttons::YesNoCancel)) {
    case MessageService::Answer::Yes:
        // A file read only in part is overwritten only after a further confirmation; refusing
        // keeps the dialog open.
        if (m_readInPart &&
            !confirmSaveOverPartlyRead(this, dayListPath(m_base, m_list), shownDayListPath(m_list)))
            return false;
        if (saveDayList(m_base, m_list, m_entries)) {
            // After a full save, the next save needs no confirmation.
            m_readInPart = false;
            return true;
        }
        MessageService::error(this, QStringLiteral("Die Daten konnten nicht gespeichert werden!"));
        return false;
    case MessageService::Answer::No:
        // No closes without writing; the edits stay only in m_entries, and the next edit() reads
        // the file again.
        return true;
    default:
        return false;
    }
}

void Tfeiertage::closeEvent(QCloseEvent* event)
{
    // A field still being edited has not been left.
    storeName();
    storeInputs();
    if (!askToSave()) {
        // Ignoring the event keeps the dialog open with its edits.
        event->ignore();
        return;
    }
    event->accept();
    // Ends the exec() in edit() with Accepted.
    done(QDialog::Accepted);
}

void Tfeiertage::reject()
{
    // Escape closes like every other way: with the question.
    close();
}
