#pragma once

#include "common/random.h"
#include "common/startup.h"
#include "common/styledtext.h"
#include "encounters/begegnungen.h"
#include "geo/geodat.h"
#include "gruppe/group.h"
#include "uikit/programframe.h"
#include "wildnis/kraut.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QPlainTextEdit;
class SuiteFollower;

// Wildnis's only window: herb search and hunting for the group in the travel region. A side
// panel shared by both pages holds the travel region, the heroes who take part and the hours.
// It follows the suite (date, travel region and group messages) and announces nothing.
class Twildnis_haupt : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("VelkWildnis");
    static inline const QString kClassName = QStringLiteral("Twildnis_haupt");

    Twildnis_haupt(const QString& base, SuiteStart& start, QWidget* parent = nullptr);
    ~Twildnis_haupt() override;

    int travelRegionCode() const { return m_settings.travelLandscape; }
    const SuiteSettings& settings() const { return m_settings; }
    const QList<theldinfo>& group() const { return m_group; }
    RandomSource& random() { return m_rng; }
    const StyledText& herbResult() const { return m_herbResult; }
    const StyledText& huntResult() const { return m_huntResult; }
    void runHerbSearch();
    void runHunt();

private:
    void buildUi();
    QWidget* buildSidePanel();
    QWidget* buildHerbPage();
    QWidget* buildHuntPage();
    // Reads the group file; the note on a group cut to the roster's size, else empty.
    QString loadGroup();
    void showTravelRegion();
    void pageChanged(int index);
    void hoursChanged(int hours);
    // What other programs announce (class Twildnis_haupt, caption VelkWildnis): the date,
    // travel region or group changed, and both searches run again.
    void followDate(const SuiteDate& date);
    void followRegion(int travelLandscape, const QString& regionCode);
    void followGroup();
    int huntModifier() const;

    QString m_base;
    SuiteSettings& m_settings;
    SuiteFollower* m_follower = nullptr;
    RandomSource m_rng;

    TBegegnungen m_encounters;
    TGeoDat m_geo;
    TKraut m_herbs;
    QList<theldinfo> m_group;
    StyledText m_herbResult;
    StyledText m_huntResult;

    QLabel* m_regionLabel = nullptr;
    QListWidget* m_heroes = nullptr;
    QSpinBox* m_hours = nullptr;
    QLabel* m_picture = nullptr;
    QTabWidget* m_pages = nullptr;
    std::array<QCheckBox*, 8> m_terrains{};
    QPushButton* m_herbSearch = nullptr;
    QPlainTextEdit* m_herbResultView = nullptr;
    QListWidget* m_herbOccurrence = nullptr;
    std::array<QRadioButton*, 3> m_grounds{};
    QPushButton* m_huntSearch = nullptr;
    QPlainTextEdit* m_huntResultView = nullptr;
    QListWidget* m_huntOccurrence = nullptr;
};

// The program around the window: several copies may run, the first still comes forward when
// another program's hotkey asks; it never writes the shared settings and reacts to no hotkey.
ProgramSetup wildnisProgram();
