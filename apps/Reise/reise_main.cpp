/*
 * Builds the travel planner's window and keeps it in step with the other programs. The constructor
 * loads the travel data on a worker thread while it builds the widgets, then reports the load
 * messages, fixes the place and the date, and draws the first day. showDay recomputes the whole
 * day from the data, the place, the date and the previous weather, then refills every label. Date
 * changes made here go through setDateAndAnnounce; date changes from elsewhere arrive through the
 * follower. The list editors and the two travel-log actions redraw or write from the same state.
 */
#include "reise_main.h"

#include "feiertage_dialog.h"
#include "reisebilder.h"

#include "common/calendar.h"
#include "common/messageroutes.h"
#include "common/textfile.h"
#include "suite/suitemessages.h"
#include "uikit/dialogs.h"
#include "uikit/helpviewer.h"
#include "uikit/messageservice.h"
#include "uikit/reisedatum.h"
#include "uikit/styledclipboard.h"
#include "uikit/styledsave.h"
#include "uikit/styledtextview.h"
#include "uikit/suitefollower.h"
#include "uikit/zaplabel.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <future>

namespace {

// A 32-pixel auto-raised tool button. The hint serves as both the tooltip and the accessible name,
// so a screen reader hears the same text. The key sequence clicks the button just as the mouse
// does, so it reaches the same connected slot.
QToolButton* pictureButton(const QString& name, const QIcon& icon, const QString& hint,
                           const QKeySequence& key)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setShortcut(key);
    return button;
}

TZapLabel* labelButton(const QString& name, const QString& text)
{
    auto* label = new TZapLabel(text);
    label->setObjectName(name);
    label->setStyle3D(TZapLabel::Raised3d);
    label->setHShadeOffset(2);
    label->setVShadeOffset(-2);
    label->setTransparent(true);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    return label;
}

} // namespace

// The widget keeps a reference to start.settings, so the SuiteStart passed in must outlive the
// window. Date, region and region code changes are written straight into it.
Treise_haupt::Treise_haupt(const QString& base, SuiteStart& start, QWidget* parent)
    : QWidget(parent), m_base(base), m_settings(start.settings), m_routes(start.routes)
{
    setObjectName(kClassName);
    setWindowTitle(kCaption);

    // The data load beside the controls, which load the fonts.
    auto data = std::async(std::launch::async, [this] { return m_data.load(m_base).messages(); });
    // buildUi must not read m_data, because the worker may still be filling it. data.get() below
    // waits for the load to finish, so m_data is complete from there on.
    buildUi();
    // Each load message becomes an error note at start. The window is still built and shows
    // whatever could be read.
    for (const QString& note : data.get())
        start.note(StartNote::Severity::Error, note);
    // The place needs both the loaded geo data and the stored landscape and region, so it can only
    // be computed after the load has been joined.
    m_place = travelPlace(m_data.geo, m_settings.travelLandscape, m_settings.region);
    m_settings.date = calendarDate(m_settings.date);

    m_date->setDate(m_settings.date);
    showDay();

    // The follower is connected only after the first day is drawn, so an announcement from another
    // program never finds m_place or m_day unset.
    m_follower = new SuiteFollower(kClassName, kCaption, this);
    connect(m_follower, &SuiteFollower::dateChanged, this, &Treise_haupt::followDate);
    connect(m_follower, &SuiteFollower::regionChanged, this, &Treise_haupt::followRegion);
    connect(m_follower, &SuiteFollower::groupChanged, this, &Treise_haupt::followGroup);
    m_forward->setFocus();
}

Treise_haupt::~Treise_haupt()
{
    detachChildren(this);
}

// Builds the left column (region name, calendar, weather, date row and action buttons) beside the
// read-only output. It wires the buttons and shortcuts and fixes the Tab order. Each area gets its
// own help page.
void Treise_haupt::buildUi()
{
    setHelpPage(this, QStringLiteral("index"));

    m_regionLabel = new TZapLabel;
    m_regionLabel->setObjectName(QStringLiteral("reisegebiet"));
    m_regionLabel->setStyle3D(TZapLabel::Shadowed3d);
    m_regionLabel->setHShadeOffset(2);
    m_regionLabel->setVShadeOffset(2);
    m_regionLabel->setTransparent(true);
    m_regionLabel->setShowAccelChar(false);
    QFont big = m_regionLabel->font();
    // The region name is drawn 1.6 times the default size: 10 pt becomes 16 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_regionLabel->setFont(big);
    m_regionLabel->setToolTip(QStringLiteral("Reisegebiet (in Locator gewählt)"));

    m_dateLabel = new QLabel;
    m_dateLabel->setObjectName(QStringLiteral("datum"));
    QFont bold = m_dateLabel->font();
    bold.setBold(true);
    m_dateLabel->setFont(bold);
    m_seasonLabel = new QLabel;
    m_seasonLabel->setObjectName(QStringLiteral("jahreszeit"));
    m_orcLabel = new QLabel;
    m_orcLabel->setObjectName(QStringLiteral("orkzeit"));
    m_dwarfLabel = new QLabel;
    m_dwarfLabel->setObjectName(QStringLiteral("zwergenzeit"));
    m_moon = new TMondbild;
    m_moon->setObjectName(QStringLiteral("mond"));
    m_moon->setToolTip(QStringLiteral("Mondphase"));

    auto* calendar = new QGridLayout;
    calendar->addWidget(m_moon, 0, 0, 2, 1, Qt::AlignTop);
    calendar->addWidget(m_dateLabel, 0, 1);
    calendar->addWidget(m_seasonLabel, 1, 1);
    auto* reckonings = new QFormLayout;
    reckonings->addRow(QStringLiteral("Orkzeit:"), m_orcLabel);
    reckonings->addRow(QStringLiteral("Zwergenzeit:"), m_dwarfLabel);
    calendar->addLayout(reckonings, 2, 0, 1, 2);
    calendar->setColumnStretch(1, 1);

    m_wind = new TWindpfeil;
    m_wind->setObjectName(QStringLiteral("windpfeil"));
    m_dayTemperature = new QLabel;
    m_dayTemperature->setObjectName(QStringLiteral("tagestemperatur"));
    m_nightTemperature = new QLabel;
    m_nightTemperature->setObjectName(QStringLiteral("nachttemperatur"));
    m_weatherLabel = new QLabel;
    m_weatherLabel->setObjectName(QStringLiteral("wetter"));
    m_weatherLabel->setWordWrap(true);
    auto* temperatures = new QFormLayout;
    temperatures->addRow(QStringLiteral("Tag:"), m_dayTemperature);
    temperatures->addRow(QStringLiteral("Nacht:"), m_nightTemperature);
    auto* weather = new QGridLayout;
    weather->addWidget(m_wind, 0, 0, 2, 1, Qt::AlignTop);
    weather->addLayout(temperatures, 0, 1);
    weather->addWidget(m_weatherLabel, 1, 1);
    weather->setColumnStretch(1, 1);
    auto* weatherBox = new QWidget;
    weatherBox->setLayout(weather);
    setHelpPage(weatherBox, QStringLiteral("wetter"));

    m_back =
        pictureButton(QStringLiteral("zurueckButton"), ReiseBilder::stepIcon(false),
                      QStringLiteral("ein Tag zurück"), QKeySequence(QStringLiteral("Ctrl+-")));
    m_forward =
        pictureButton(QStringLiteral("vorButton"), ReiseBilder::stepIcon(true),
                      QStringLiteral("ein Tag vor"), QKeySequence(QStringLiteral("Ctrl++")));
    m_date = new TReisedatum;
    m_date->setObjectName(QStringLiteral("reisedatum"));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_back, 0, Qt::AlignBottom);
    dateRow->addWidget(m_date, 1);
    dateRow->addWidget(m_forward, 0, Qt::AlignBottom);
    auto* dateBox = new QWidget;
    dateBox->setLayout(dateRow);
    setHelpPage(dateBox, QStringLiteral("datum"));

    m_holidays = labelButton(QStringLiteral("feiertageButton"), QStringLiteral("Feiertage"));
    m_appointments = labelButton(QStringLiteral("termineButton"), QStringLiteral("Termine"));
    // Buttons for the keyboard too: in the Tab order, with an Alt letter.
    for (auto [button, letter] : {std::pair{m_holidays, u'F'}, std::pair{m_appointments, u'E'}}) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccelerator(letter);
    }
    m_holidays->setToolTip(QStringLiteral("Feiertage bearbeiten (Alt+F, Strg+F)"));
    m_appointments->setToolTip(QStringLiteral("Termine bearbeiten (Alt+E, Strg+T)"));
    setHelpPage(m_holidays, QStringLiteral("feiertage"));
    setHelpPage(m_appointments, QStringLiteral("feiertage"));
    m_log =
        pictureButton(QStringLiteral("aufzeichnenButton"), ReiseBilder::logIcon(),
                      QStringLiteral("Reise aufzeichnen"), QKeySequence(QStringLiteral("Ctrl+R")));
    m_saveLog = pictureButton(QStringLiteral("speichernButton"), ReiseBilder::saveIcon(),
                              QStringLiteral("Reisetagebuch speichern"),
                              QKeySequence(QStringLiteral("Ctrl+S")));
    setHelpPage(m_log, QStringLiteral("reisetagebuch"));
    setHelpPage(m_saveLog, QStringLiteral("reisetagebuch"));
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_holidays);
    actions->addSpacing(12);
    actions->addWidget(m_appointments);
    actions->addStretch();
    actions->addWidget(m_log);
    actions->addWidget(m_saveLog);

    auto* left = new QVBoxLayout;
    left->addWidget(m_regionLabel);
    left->addLayout(calendar);
    left->addWidget(weatherBox);
    left->addStretch();
    left->addWidget(dateBox);
    left->addLayout(actions);

    m_output = new QTextEdit;
    m_output->setObjectName(QStringLiteral("ausgabe"));
    m_output->setReadOnly(true);
    m_output->setMinimumWidth(300);
    setHelpPage(m_output, QStringLiteral("ausgabe"));

    // The output gets stretch 1 and the left column none, so all extra width goes to the text.
    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addWidget(m_output, 1);
    resize(780, 440);

    connect(m_forward, &QToolButton::clicked, this, &Treise_haupt::stepForward);
    connect(m_back, &QToolButton::clicked, this, &Treise_haupt::stepBackward);
    connect(m_date, &TReisedatum::dateEdited, this, &Treise_haupt::dateChosen);
    // Click and shortcut lead to the same editList call. Strg+F and Strg+T are separate QShortcuts
    // because the labels' Alt letters are F and E.
    connect(m_holidays, &TZapLabel::clicked, this, [this] { editList(DayList::Holidays); });
    connect(m_appointments, &TZapLabel::clicked, this, [this] { editList(DayList::Appointments); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this), &QShortcut::activated,
            this, [this] { editList(DayList::Holidays); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), this), &QShortcut::activated,
            this, [this] { editList(DayList::Appointments); });
    connect(m_log, &QToolButton::clicked, this, &Treise_haupt::writeLog);
    connect(m_saveLog, &QToolButton::clicked, this, &Treise_haupt::saveLog);

    // An explicit chain through the date widget's own selectors. Without it, Tab would follow the
    // order of creation, which puts the date parts after the step buttons.
    QWidget* const order[] = {m_back,
                              m_date->daySelector(),
                              m_date->monthSelector(),
                              m_date->yearField(),
                              m_date->reckoningSelector(),
                              m_forward,
                              m_holidays,
                              m_appointments,
                              m_log,
                              m_saveLog,
                              m_output};
    // Links each widget to the next. With 11 widgets that makes 10 calls, and i + 1 < size stops
    // before the last one.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// travelDay receives the weather generated last, and the result replaces m_weather before any
// label reads it. Each shown day's weather therefore starts from the one shown before, whichever
// way the date moved.
void Treise_haupt::showDay()
{
    m_day = travelDay(m_data, m_place, m_settings.date, m_weather, m_rng);
    m_weather = m_day.weather;
    m_regionLabel->setText(m_day.regionName);
    m_dateLabel->setText(m_day.dateLabel);
    m_moon->setDiscTop(moonDiscTop(m_day.orcDay));
    m_seasonLabel->setText(m_day.seasonLabel);
    m_orcLabel->setText(m_day.orcLabel);
    m_dwarfLabel->setText(m_day.dwarfLabel);
    m_dayTemperature->setText(QString::number(m_weather.dayTemperature) + u'°');
    m_nightTemperature->setText(QString::number(m_weather.nightTemperature) + u'°');
    m_weatherLabel->setText(m_weather.text);
    m_wind->setWind(m_weather.windDirection, m_weather.windStrength);
    // A strength of 0 or less reads "kein Wind". Otherwise windDirection indexes
    // windDirectionNames, so it must lie within that table.
    m_wind->setToolTip(m_weather.windStrength > 0 ? QStringLiteral("Wind aus ") +
                                                        windDirectionNames[m_weather.windDirection]
                                                  : QStringLiteral("kein Wind"));
    // Replaces the whole output with the day's lines.
    showStyledText(m_output, m_day.lines);
}

// The date is stored, shown and drawn first, then announced. m_announcing is true only while
// sendSuiteMessage runs, so a date message that reaches followDate during the send is ignored
// instead of redrawing the day a second time.
void Treise_haupt::setDateAndAnnounce(const SuiteDate& date)
{
    m_settings.date = date;
    m_date->setDate(date);
    showDay();
    m_announcing = true;
    sendSuiteMessage(m_routes, WM_SUITE_DATE, dateMessageParameter(date), date.year);
    m_announcing = false;
}

void Treise_haupt::stepForward()
{
    // The next day is derived from the stored settings date, not from the date widget.
    setDateAndAnnounce(nextDay(m_settings.date));
}

void Treise_haupt::stepBackward()
{
    setDateAndAnnounce(previousDay(m_settings.date));
}

void Treise_haupt::dateChosen(const SuiteDate& date)
{
    setDateAndAnnounce(date);
}

// Like setDateAndAnnounce, but it sends nothing, so following an announcement never sends one back
// and two programs cannot bounce a date between them.
void Treise_haupt::followDate(const SuiteDate& date)
{
    if (m_announcing)
        return;
    m_settings.date = date;
    m_date->setDate(date);
    showDay();
}

// Only the place is recomputed; m_weather stays, so the new region's first day starts from the
// last weather shown.
void Treise_haupt::followRegion(int travelLandscape, const QString& regionCode)
{
    m_settings.travelLandscape = travelLandscape;
    m_settings.region = regionCode;
    m_place = travelPlace(m_data.geo, m_settings.travelLandscape, m_settings.region);
    showDay();
}

void Treise_haupt::followGroup()
{
    // What is wrong with the file was told at start; the day shows what could be read.
    static_cast<void>(m_data.reloadGroup(m_base));
    showDay();
}

// Made with this window as parent, so it is deleted along with it. The one dialog serves both
// lists; edit loads the list asked for on each call.
Tfeiertage* Treise_haupt::editor()
{
    if (!m_editor)
        m_editor = new Tfeiertage(m_base, this);
    return m_editor;
}

void Treise_haupt::editList(DayList list)
{
    // edit returns only when the modal dialog is closed. The list is then read back from its file,
    // so the day shows what was saved; if nothing was saved, it shows the file as it was.
    editor()->edit(list);
    // What the file lacks was told at start; saving over it asks first.
    static_cast<void>(m_data.reloadDayList(m_base, list));
    showDay();
}

// Asks for a number of days, offering 10. A cancelled question, text that is not an integer, and
// any value below 1 all return nullopt without a message; only a count above kMaxLogDays is
// reported. For example, "0" or "abc" yields nullopt silently.
std::optional<StyledText> Treise_haupt::askAndWriteLog(const QString& title)
{
    const auto answer = Dialogs::askText(
        {title, QStringLiteral("Dauer in Tagen (von heute an):"), QStringLiteral("10")}, this);
    if (!answer)
        return std::nullopt;
    const auto days = TextFile::parseInteger(*answer);
    if (!days || *days < 1)
        return std::nullopt;
    if (*days > kMaxLogDays) {
        MessageService::error(
            this, QStringLiteral("Ein Reisetagebuch umfasst höchstens %1 Tage.").arg(kMaxLogDays));
        return std::nullopt;
    }
    // The log walks the days on its own copy of the date: the day on screen stays.
    return travelLog(m_data, m_place, m_settings.date, *days, m_weather, m_rng);
}

// The log goes to the clipboard as styled text, followed by a confirmation.
void Treise_haupt::writeLog()
{
    const auto log = askAndWriteLog(QStringLiteral("Reise aufzeichnen"));
    if (!log)
        return;
    copyStyledText(*log);
    MessageService::information(this,
                                QStringLiteral("Der Text wurde in die Zwischenablage übernommen"));
}

// The log is computed before the file is chosen, so cancelling the file dialog (an empty path)
// discards it. A failed save names the path with the platform's separators.
void Treise_haupt::saveLog()
{
    const auto log = askAndWriteLog(QStringLiteral("Reisetagebuch speichern"));
    if (!log)
        return;
    const QString path = chooseStyledTextFile(this, QStringLiteral("Reisetagebuch speichern"),
                                              QStringLiteral("Reisetagebuch.rtf"));
    if (path.isEmpty())
        return;
    if (!StyledTextFormat::saveToFile(path, *log))
        MessageService::error(this, QStringLiteral("Das Reisetagebuch konnte nicht als \"%1\" "
                                                   "gespeichert werden.")
                                        .arg(QDir::toNativeSeparators(path)));
}

// The factory builds the window from the base folder and the start data. Because the window holds
// a reference to start.settings, the frame must keep start alive as long as the window exists.
ProgramSetup reiseProgram()
{
    ProgramSetup setup;
    setup.title = Treise_haupt::kCaption;
    setup.helpFolder = QStringLiteral("Reise");
    setup.instances = ProgramSetup::Instances::Single;
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Write;
    setup.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Treise_haupt>(base, start);
    };
    return setup;
}
