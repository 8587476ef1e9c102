#include "wiegestate.h"

#include "common/paths.h"
#include "suite/suitemessages.h"
#include "uikit/dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

WiegeState::WiegeState(const QString& base_, SuiteStart& start_, QObject* parent)
    : QObject(parent), base(base_), start(start_), heroType(std::make_unique<TPrototyp>()),
      hero(std::make_unique<THeldentyp>()), dateCommand(start_.settings.date, start_.routes)
{
    startProgram = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    openWithDesktop = [](const QString& file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };

    const Outcome loaded = loadCatalogs(catalogs, pfade());
    if (!loaded.ok()) {
        startError = loaded.error().message();
        return;
    }
    startMessages << loaded.messages();
    resetToDefaultHeroType(*heroType, catalogs.talents);
    rng.seedFromClock();
    dateCommand.dateChanged = [this](QWidget*) {
        recomputeAge(*hero, settings().date);
        Q_EMIT dateChanged();
    };
}

void WiegeState::completeStart()
{
    if (m_startCompleted || !startError.isEmpty())
        return;
    m_startCompleted = true;
    startMessages << loadNameFiles(names, folder(pfade().namen)).messages();
    const ItemMergeResult merged = mergeNewItemsAtStart(items, base);
    if (merged.showImportMessage)
        startMessages << QString::fromUtf16(kItemsImportedMessage);
    if (!merged.error.isEmpty())
        startMessages << merged.error;
    birthplaces = loadBirthplaces(base);

    // The basic data page receives the date from the other programs; it listens from the
    // start, as the page did that was made at the start.
    m_receiver = std::make_unique<SuiteMessageReceiver>(QStringLiteral("Th_grundwerte"),
                                                        QStringLiteral("velkwiege"));
    connect(m_receiver.get(), &SuiteMessageReceiver::messageReceived, this,
            [this](int number, int first, int second) {
                if (number == WM_SUITE_DATE)
                    dateCommand.receive(first, second);
            });
    m_receiver->listen();
}

WiegeState::~WiegeState()
{
    freeNameFiles(names);
}

QString WiegeState::folder(const QString& relative) const
{
    return suitePath(base, relative);
}

namespace HeroFile {

bool save(WiegeState& state, QWidget* parent)
{
    const QString proposed =
        state.currentFileName.isEmpty() ? heroFileName(state.hero->name) : state.currentFileName;
    const std::optional<QString> path = Dialogs::chooseFile(
        {QStringLiteral("Helden speichern"), QStringLiteral("Helden *.h42"),
         Dialogs::FileChoice::Save, state.folder(state.pfade().helden), proposed},
        parent);
    if (!path)
        return false;
    if (!saveHero(*state.hero, *path)) {
        Dialogs::inform(u'"' + QFileInfo(*path).fileName() +
                            QStringLiteral("\" konnte NICHT gespeichert werden!"),
                        parent);
        return false;
    }
    state.documentModified = false;
    return true;
}

bool mayDiscard(WiegeState& state, QWidget* parent)
{
    if (!state.documentModified)
        return true;
    switch (Dialogs::ask(kSaveQuestion, false, parent)) {
    case Dialogs::Answer::Yes:
        return save(state, parent);
    case Dialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

void open(WiegeState& state, const QString& path, QWidget* parent)
{
    const Outcome loaded = loadHero(*state.hero, path, state.catalogs.talents);
    state.currentFileName = QFileInfo(path).fileName();
    state.documentModified = false;
    if (!loaded.ok())
        Dialogs::inform(u'"' + state.currentFileName + QStringLiteral("\": ") + loaded.error().text,
                        parent);
}

bool load(WiegeState& state, QWidget* parent)
{
    if (!mayDiscard(state, parent))
        return false;
    const std::optional<QString> path =
        Dialogs::chooseFile({QStringLiteral("Helden laden"), QStringLiteral("Helden *.h42"),
                             Dialogs::FileChoice::Open, state.folder(state.pfade().helden)},
                            parent);
    if (!path)
        return false;
    open(state, *path, parent);
    return true;
}

} // namespace HeroFile
