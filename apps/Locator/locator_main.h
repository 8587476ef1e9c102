#pragma once

#include "geo/geodat.h"

#include "common/startup.h"
#include "uikit/programframe.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolButton;
class SuiteFollower;
class TKartenansicht;
class TReisedatum;

// Locator's only window: find a landscape, place, river or town, see it on the map with its
// political region, and make it the suite's travel region. It keeps the suite settings of
// start and changes date, travel region and region code in them; the program frame writes
// them at exit.
class Tlocator_haupt : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("VelkLocator");
    static inline const QString kClassName = QStringLiteral("Tlocator_haupt");

    Tlocator_haupt(const QString& base, SuiteStart& start, QWidget* parent = nullptr);
    ~Tlocator_haupt() override;

    const TGeoDat& geography() const { return m_geo; }
    const SuiteSettings& settings() const { return m_settings; }
    int travelRegionCode() const { return m_travelCode; }
    int selectedRegion() const { return m_selectedRegion; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUi(const QImage& picture, bool missingPicture);
    void runSearch();
    void chooseHit();
    void chooseRegionRow(int row);
    void announceRegion();
    void dateEdited(const SuiteDate& date);
    // The date another program announced (class Tlocator_haupt, caption VelkLocator).
    void followDate(const SuiteDate& date);
    void showChoice();
    void showAllRegions(bool all);

    QString m_base;
    SuiteSettings& m_settings;
    QList<MessageRoute> m_routes;
    SuiteFollower* m_follower = nullptr;

    TGeoDat m_geo;
    TGeofilter m_filter;
    std::optional<GeoHit> m_hit;
    int m_travelCode = -1;
    int m_selectedRegion = -1;
    bool m_ready = false;
    bool m_searched = false;

    TKartenansicht* m_map = nullptr;
    TReisedatum* m_date = nullptr;
    QCheckBox* m_kinds[4] = {};
    QLineEdit* m_nameFilter = nullptr;
    QComboBox* m_regionFilter = nullptr;
    QListWidget* m_hits = nullptr;
    QListWidget* m_regions = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QLabel* m_landscapeLabel = nullptr;
    QLabel* m_regionLabel = nullptr;
    QToolButton* m_allRegions = nullptr;
};

// The program around the window: single instance, writes the settings at exit.
ProgramSetup locatorProgram();
