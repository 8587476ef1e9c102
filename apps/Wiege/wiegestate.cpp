/*
 * Builds the hero generator's shared state in two steps. The constructor reads the catalogs, sets
 * a default hero type and seeds the random source. completeStart, called once the menu shows,
 * reads names, items and birthplaces and starts listening for the suite date. Notices from both
 * steps gather in startMessages, and a catalog failure sets startError, after which completeStart
 * does nothing. The HeroFile functions run the save, discard, open and load dialogs over the one
 * document.
 */
#include "wiegestate.h"

#include "common/partlyread.h"
#include "common/paths.h"
#include "suite/suitemessages.h"
#include "uikit/dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

WiegeState::WiegeState(const QString& base_, SuiteStart& start_, QObject* parent)
    : QObject(parent), base(base_), start(start_), dateCommand(start_.settings.date, start_.routes)
{
    // By default a program starts as a detached process, and a file opens through the desktop's
    // handler for its local file URL.
    startProgram = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    openWithDesktop = [](const QString& file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };

    // On a catalog failure the constructor returns here, with no hero type, no seeded random
    // source and no date callback.
    const Outcome loaded = loadCatalogs(catalogs, pfade());
    if (!loaded.ok()) {
        startError = loaded.error().message();
        return;
    }
    startMessages << loaded.messages();
    TPrototyp type;
    resetToDefaultHeroType(type, catalogs.talents);
    document.replaceHeroType(std::move(type));
    rng.seedFromClock();
    dateCommand.dateChanged = [this](QWidget*) {
        // The age follows the suite date; the user changed nothing of the hero.
        const bool modified = document.isModified();
        // The flag is read before edit and put back after it, so whatever edit does to it, a date
        // change alone never makes mayDiscard ask kSaveQuestion.
        document.edit([this](THeldentyp& h) { recomputeAge(h, settings().date); });
        document.setModified(modified);
        Q_EMIT dateChanged();
    };
}

void WiegeState::completeStart()
{
    // A second call, or a call after a failed constructor, returns at once, so the name files are
    // read and the receiver made at most once.
    if (m_startCompleted || !startError.isEmpty())
        return;
    m_startCompleted = true;
    startMessages << loadNameFiles(names, folder(pfade().namen)).messages();
    const Loaded<ItemMerge> merged = mergeNewItemsAtStart(items, base);
    if (merged.value.imported)
        startMessages << QString::fromUtf16(kItemsImportedMessage);
    startMessages << merged.outcome.messages();
    Loaded<QList<BirthplaceRegion>> places = readBirthplaces(base);
    birthplaces = std::move(places.value);
    startMessages << places.outcome.messages();

    // The basic data page receives the date from the other programs; it listens from the
    // start, as the page did that was made at the start.
    m_receiver = std::make_unique<SuiteMessageReceiver>(QStringLiteral("Th_grundwerte"),
                                                        QStringLiteral("velkwiege"));
    connect(m_receiver.get(), &SuiteMessageReceiver::messageReceived, this,
            [this](int number, int first, int second) {
                // Only WM_SUITE_DATE reaches dateCommand, with its two numbers unchanged; other
                // message numbers are ignored.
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
    HeroDocument& doc = state.document;
    // A hero never saved gets a name made from the hero's name; otherwise the current file is
    // proposed.
    const QString proposed =
        doc.currentFileName().isEmpty() ? heroFileName(doc.hero().name) : doc.currentFileName();
    const std::optional<QString> path = Dialogs::chooseFile(
        {QStringLiteral("Helden speichern"), QStringLiteral("Helden *.h42"),
         Dialogs::FileChoice::Save, state.folder(state.pfade().helden), proposed},
        parent);
    if (!path)
        return false;
    // Writing over a file the document read only in part needs a Yes (the default is No), and the
    // file is backed up before doc.save. A refusal or a failed backup returns false without
    // writing.
    if (doc.readInPart(*path)) {
        if (Dialogs::ask(partlyReadQuestion(QDir::toNativeSeparators(*path)), false, parent) !=
            Dialogs::Answer::Yes)
            return false;
        if (const Outcome kept = keepBackup(*path); !kept) {
            Dialogs::inform(kept.error().message(), parent);
            return false;
        }
    }
    const Outcome saved = doc.save(*path);
    if (!saved) {
        Dialogs::inform(saved.error().message(), parent);
        return false;
    }
    return true;
}

bool mayDiscard(WiegeState& state, QWidget* parent)
{
    if (!state.document.isModified())
        return true;
    // Yes discards only if the save succeeds, No discards the changes, and any other answer keeps
    // the hero.
    switch (Dialogs::ask(kSaveQuestion, false, parent)) {
    case Dialogs::Answer::Yes:
        return save(state, parent);
    case Dialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

bool open(WiegeState& state, const QString& path, QWidget* parent)
{
    const Outcome loaded = state.document.load(path, state.catalogs.talents);
    // Every message of the load gets its own dialog, even when the load succeeds.
    for (const QString& message : loaded.messages())
        Dialogs::inform(message, parent);
    return loaded.ok();
}

bool load(WiegeState& state, QWidget* parent)
{
    // Unsaved changes are settled first; declining returns before any file dialog opens.
    if (!mayDiscard(state, parent))
        return false;
    const std::optional<QString> path =
        Dialogs::chooseFile({QStringLiteral("Helden laden"), QStringLiteral("Helden *.h42"),
                             Dialogs::FileChoice::Open, state.folder(state.pfade().helden)},
                            parent);
    if (!path)
        return false;
    return open(state, *path, parent);
}

} // namespace HeroFile
