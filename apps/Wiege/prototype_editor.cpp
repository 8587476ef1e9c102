/*
 * Owns the hero type document and the two screens shown for it, and carries out the actions they
 * share. start and openFile load a file, falling back to a new type, then show the basic screen
 * centred on the primary screen. switchTo, save, load and mayClose first call takeOver on the
 * screen they come from, so its controls are in the document before switching, writing or asking.
 * In load and mayClose, the unsaved-changes question lets Yes write the file and No go on; any
 * other answer cancels.
 */
#include "prototype_editor.h"

#include "prototype_basic.h"
#include "prototype_misc.h"
#include "wiegestate.h"

#include "hero/herotypeedit.h"
#include "uikit/dialogs.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QString kTypeFilter = QStringLiteral("Heldentyp *.p42");

} // namespace

// m_document is declared before the pages, so it exists when each page is built with *this.
TTypeEditor::TTypeEditor(WiegeState& state, std::function<void()> closed, QObject* parent)
    : QObject(parent), m_state(state), m_closed(std::move(closed)),
      m_basic(std::make_unique<Tprototyp_basic>(*this)),
      m_other(std::make_unique<Tprototyp_misc>(*this))
{
}

TTypeEditor::~TTypeEditor() = default;

// Talents and Spells have no screen yet and give nullptr. switchTo then does nothing.
TTypePage* TTypeEditor::page(TTypePage::Screen screen) const
{
    switch (screen) {
    case TTypePage::Screen::Basic:
        return m_basic.get();
    case TTypePage::Screen::Other:
        return m_other.get();
    case TTypePage::Screen::Talents:
    case TTypePage::Screen::Spells:
        break;
    }
    return nullptr;
}

TTypePage* TTypeEditor::visiblePage() const
{
    for (TTypePage* p :
         {static_cast<TTypePage*>(m_basic.get()), static_cast<TTypePage*>(m_other.get())}) {
        if (p->isVisible())
            return p;
    }
    return nullptr;
}

void TTypeEditor::start(QWidget* parent)
{
    const std::optional<QString> path = Dialogs::chooseFile(
        {QStringLiteral("Ursprungs-Heldentyp wählen"), QStringLiteral("Heldentypen *.p42"),
         Dialogs::FileChoice::Open, m_state.folder(m_state.pfade().heldentypen)},
        parent);
    // A file that cannot be read at all leaves nothing to edit: a new type instead.
    if (!path || !loadFile(*path, parent))
        m_document.startNew(m_state.catalogs.talents);
    showScreen(m_basic.get(), nullptr);
}

void TTypeEditor::openFile(const QString& path, QWidget* parent)
{
    if (!loadFile(path, parent))
        m_document.startNew(m_state.catalogs.talents);
    showScreen(m_basic.get(), nullptr);
}

bool TTypeEditor::loadFile(const QString& path, QWidget* parent)
{
    const Outcome loaded = m_document.load(path, m_state.catalogs.talents);
    for (const QString& message : loaded.messages())
        Dialogs::inform(message, parent);
    return loaded.ok();
}

// showType fills the page before it is shown. The page takes over the previous screen's position,
// or is centred when there is none, and the old screen is hidden only when it is a different page.
void TTypeEditor::showScreen(TTypePage* page, TTypePage* from)
{
    page->showType();
    if (from) {
        page->move(from->pos());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        page->move(area.center() - QPoint(page->width() / 2, page->height() / 2));
    }
    page->show();
    page->raise();
    page->activateWindow();
    if (from && from != page)
        from->hide();
}

void TTypeEditor::switchTo(TTypePage::Screen screen, TTypePage* from)
{
    TTypePage* target = page(screen);
    if (!target)
        return;
    // A table that does not validate keeps the type's table; the switch goes ahead.
    static_cast<void>(from->takeOver());
    showScreen(target, from);
}

bool TTypeEditor::save(TTypePage* from)
{
    static_cast<void>(from->takeOver());
    return writeFile(from);
}

// A type never saved proposes a file name derived from its type name. Cancelling the dialog or a
// failed save gives false.
bool TTypeEditor::writeFile(TTypePage* from)
{
    const QString proposed = m_document.currentFileName().isEmpty()
                                 ? typeFileName(m_document.type().typeName)
                                 : m_document.currentFileName();
    const std::optional<QString> path = Dialogs::chooseFile(
        {QStringLiteral("Heldentyp speichern"), kTypeFilter, Dialogs::FileChoice::Save,
         m_state.folder(m_state.pfade().heldentypen), proposed},
        from);
    if (!path)
        return false;
    const Outcome saved = m_document.save(*path);
    if (!saved) {
        Dialogs::inform(saved.error().message(), from);
        return false;
    }
    return true;
}

bool TTypeEditor::load(TTypePage* from)
{
    static_cast<void>(from->takeOver());
    if (m_document.isModified()) {
        switch (Dialogs::ask(kTypeSaveQuestion, false, from)) {
        case Dialogs::Answer::Yes:
            if (!writeFile(from))
                return false;
            break;
        case Dialogs::Answer::No:
            break;
        default:
            return false;
        }
    }
    const std::optional<QString> path = Dialogs::chooseFile(
        {QStringLiteral("Heldentyp laden"), kTypeFilter, Dialogs::FileChoice::Open,
         m_state.folder(m_state.pfade().heldentypen)},
        from);
    if (!path)
        return false;
    if (!loadFile(*path, from))
        return false;
    from->showType();
    return true;
}

// The result is takeOver's, so an invalid table keeps the screen open even after a successful
// save. A cancelled question or a failed write also gives false.
bool TTypeEditor::mayClose(TTypePage* from)
{
    const bool taken = from->takeOver();
    if (m_document.isModified()) {
        switch (Dialogs::ask(kTypeSaveQuestion, false, from)) {
        case Dialogs::Answer::Yes:
            if (!writeFile(from))
                return false;
            break;
        case Dialogs::Answer::No:
            break;
        default:
            return false;
        }
    }
    return taken;
}

// The callback runs only once neither screen is visible any more.
void TTypeEditor::screenClosed()
{
    if (!visiblePage() && m_closed)
        m_closed();
}
