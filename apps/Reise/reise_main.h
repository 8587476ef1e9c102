#pragma once

#include "common/random.h"
#include "common/startup.h"
#include "reise/reisetag.h"
#include "uikit/programframe.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTextEdit;
class QToolButton;
class SuiteFollower;
class TMondbild;
class TReisedatum;
class TWindpfeil;
class TZapLabel;
class Tfeiertage;

// The travel planner's only window: the day in the travel region with its reckonings, moon,
// weather, holidays, appointments, encounters and event; stepping and choosing the date, which
// it announces to the other programs; the holiday and appointment editors; the travel log to
// the clipboard or into a file. It keeps the suite settings of start and changes date, travel
// region and region code in them; the program frame writes them at exit.
class Treise_haupt : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("VelkReise");
    static inline const QString kClassName = QStringLiteral("Treise_haupt");

    Treise_haupt(const QString& base, SuiteStart& start, QWidget* parent = nullptr);
    ~Treise_haupt() override;

    const SuiteSettings& settings() const { return m_settings; }
    const TravelPlace& place() const { return m_place; }
    const TReisedaten& data() const { return m_data; }
    // The day on screen.
    const TravelDay& day() const { return m_day; }
    // The holiday and appointment editor, made when it is first needed and then kept.
    Tfeiertage* editor();

    // The buttons' actions, for the keyboard and for tests.
    void stepForward();
    void stepBackward();
    void editList(DayList list);
    // "Reise aufzeichnen": the log of the days asked for (Dialogs::askText) goes to the
    // clipboard.
    void writeLog();
    // "Reisetagebuch speichern": the log of the days asked for goes into an RTF or text file
    // (Dialogs::chooseFile; ".txt" means plain text).
    void saveLog();

private:
    void buildUi();
    void showDay();
    void dateChosen(const SuiteDate& date);
    void setDateAndAnnounce(const SuiteDate& date);
    // What other programs announce (class Treise_haupt, caption VelkReise).
    void followDate(const SuiteDate& date);
    void followRegion(int travelLandscape, const QString& regionCode);
    void followGroup();
    // The log of the days the user asks for; nullopt when the user cancelled.
    std::optional<StyledText> askAndWriteLog(const QString& title);

    QString m_base;
    SuiteSettings& m_settings;
    QList<MessageRoute> m_routes;
    SuiteFollower* m_follower = nullptr;
    TReisedaten m_data;
    TravelPlace m_place;
    TravelDay m_day;
    TWetter m_weather; // the last generated; a landscape outside the table keeps its temperatures
    RandomSource m_rng;
    bool m_announcing = false; // our own date message comes back to us: nothing to do

    TZapLabel* m_regionLabel = nullptr;
    QLabel* m_dateLabel = nullptr;
    TMondbild* m_moon = nullptr;
    QLabel* m_seasonLabel = nullptr;
    QLabel* m_orcLabel = nullptr;
    QLabel* m_dwarfLabel = nullptr;
    QLabel* m_dayTemperature = nullptr;
    QLabel* m_nightTemperature = nullptr;
    QLabel* m_weatherLabel = nullptr;
    TWindpfeil* m_wind = nullptr;
    QTextEdit* m_output = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    TReisedatum* m_date = nullptr;
    TZapLabel* m_holidays = nullptr;
    TZapLabel* m_appointments = nullptr;
    QToolButton* m_log = nullptr;
    QToolButton* m_saveLog = nullptr;
    Tfeiertage* m_editor = nullptr;
};

// The program around the window: single instance, writes the settings at exit.
ProgramSetup reiseProgram();
