#pragma once

#include "common/itemcatalog.h"
#include "common/random.h"
#include "common/startup.h"
#include "hero/birthplaces.h"
#include "hero/catalogs.h"
#include "hero/hero.h"
#include "hero/herodocument.h"
#include "names/names.h"
#include "uikit/datecommand.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class SuiteMessageReceiver;
class QWidget;

// What all windows of the hero generator share for the whole run: the settings, the catalogs
// (read-only), and the one hero document (the current hero and hero type, the file they came
// from and whether they have unsaved changes). Windows change the hero only through document.
class WiegeState : public QObject {
    Q_OBJECT
public:
    // Reads the catalogs below base and seeds the random source. A failed start leaves
    // startError set; the program must end.
    WiegeState(const QString& base, SuiteStart& start, QObject* parent = nullptr);
    ~WiegeState() override;
    // The rest of the start, once the main menu is on screen: the name lists, the item catalog
    // (merging new items), the birthplaces, and listening for the date of the other programs.
    void completeStart();

    QString base;
    SuiteStart& start;
    SuiteSettings& settings() { return start.settings; }
    const tpfade& pfade() const { return start.settings.pfade; }

    Catalogs catalogs;
    ItemCatalog items;
    NameTable names;
    QList<BirthplaceRegion> birthplaces;
    RandomSource rng;
    HeroDocument document;
    DateCommand dateCommand;

    QString startError;        // German; set when the catalogs cannot be read
    QStringList startMessages; // German notices to show once the main menu is up

    // base + folder (a settings folder such as pfade().helden) as a platform path.
    QString folder(const QString& relative) const;

    // Process seams, not dialogs (questions and file choices go through MessageService and
    // Dialogs): starts a program with the arguments, without a shell; opens a file with the
    // desktop's application for its type. Tests put recorders here.
    std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
    std::function<bool(const QString& file)> openWithDesktop;

Q_SIGNALS:
    // The suite date changed (F12, the main menu, another program); the hero's age is new.
    void dateChanged();

private:
    std::unique_ptr<SuiteMessageReceiver> m_receiver;
    bool m_startCompleted = false;
};

// The page that shows the hero, the question before it closes or loads another, loading and
// saving: the same on every page of the hero sheet.
namespace HeroFile {
inline const QString kSaveQuestion = QStringLiteral("Diesen Helden vorher speichern?");

// "Helden speichern": true only when the file was written.
bool save(WiegeState& state, QWidget* parent);
// With unsaved changes asks kSaveQuestion: false on "ABBRUCH" and when "JA" does not save.
bool mayDiscard(WiegeState& state, QWidget* parent);
// "Helden laden" (after mayDiscard): true when a hero was loaded, even in part.
bool load(WiegeState& state, QWidget* parent);
// Loads a hero file into the current hero; a file that reads only in part is kept as far as
// it was read, and the user is told why. A file that cannot be read at all changes nothing.
bool open(WiegeState& state, const QString& path, QWidget* parent);
} // namespace HeroFile
