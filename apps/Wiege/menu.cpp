/*
 * Tmenu builds the main menu and owns the shared WiegeState and every work window; each window is
 * made by its accessor on first use and kept for reuse. The constructor installs process-wide
 * hooks (message presenter, file chooser, date command, page opener) that lead back into this
 * object, and the destructor clears them before the windows go. A command starts its window and
 * hides the menu; each window gets returnFromWorkWindow as its close callback, which shows the
 * menu again. Start work that needs the menu on screen runs once in firstShowing, after the first
 * paint or a fallback timer.
 */
#include "menu.h"

#include "h_birth.h"
#include "h_local.h"
#include "hero_basic.h"
#include "infowindow.h"
#include "sheetpages.h"
#include "prototype_editor.h"
#include "n_birth.h"
#include "n_magic.h"

#include "uikit/calendardialog.h"
#include "uikit/dialogs.h"
#include "uikit/files.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/request.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

Tmenu::Tmenu(const QString& base, SuiteStart& start, const QStringList& arguments, QWidget* parent)
    : TNeuesFenster(parent), m_state(std::make_unique<WiegeState>(base, start)),
      m_arguments(arguments)
{
    setObjectName(QStringLiteral("Tmenu"));
    setTexture(ImageStore::Leather);
    setTitel(kTitle);
    setHelpPage(this, QStringLiteral("hauptmenue"));

    // Every question of the hero generator in its own message dialog, every file from its own
    // chooser; both are made when first needed.
    MessageService::setPresenter([this](QWidget*, const MessageService::Message& message) {
        // The parent widget argument is ignored; one Trequest shows every message and is made on
        // the first one.
        if (!m_request)
            m_request = std::make_unique<Trequest>();
        return m_request->present(message);
    });
    Dialogs::setFileChooser([this](const Dialogs::FileChoice& choice, QWidget*) {
        if (!m_files)
            m_files = std::make_unique<Tfiles>();
        return m_files->choose(choice);
    });
    TNeuesFenster::setDateCommand([this](TNeuesFenster* from) { m_state->dateCommand.run(from); });
    TSheetPage::setPageOpener(
        [this](TSheetPage::Page target, TSheetPage* from) { openSheetPage(target, from); });

    struct Command {
        const char* name;
        QString caption;
        std::function<void()> run; // empty: a window of a later version
    };
    // A command with an empty run becomes a disabled button with kLaterHint as its tooltip;
    // "heldentyp" starts that way and is turned on after the loop.
    const QList<Command> commands = {
        {"programminfos", QStringLiteral("Programminfos"), [this] { showInfo(); }},
        {"heldentyp", QStringLiteral("Heldentyp erschaffen/ändern"), {}},
        {"erschaffen", QStringLiteral("Helden erschaffen"), [this] { createHero(); }},
        {"instant", QStringLiteral("Instant-Held"), [this] { createInstantHero(); }},
        {"veraendern", QStringLiteral("Helden verändern/steigern"), [this] { openHero(); }},
        {"datum",
         QStringLiteral("Aktuelles Datum einstellen (später im Programm jederzeit mit F12 "
                        "einstellbar). F1 für Hilfe"),
         [this] { runDate(); }},
        {"beenden", QStringLiteral("Beenden"), [this] { close(); }},
    };
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(14, 8, 14, 10);
    layout->setSpacing(2);
    QList<TZapLabel*> labels;
    for (const Command& c : commands) {
        auto* label = addButton(new TZapLabel(c.caption, content()));
        label->setObjectName(QString::fromLatin1(c.name));
        // Captions over 40 characters, here only the date command, get size 14 and false; the
        // others size 17 and true.
        label->setFont(heroGeneratorFont(c.caption.size() > 40 ? 14 : 17, c.caption.size() <= 40));
        label->setAlignment(Qt::AlignCenter);
        if (c.run) {
            connect(label, &TZapLabel::clicked, this, c.run);
        } else {
            label->setEnabled(false);
            label->setToolTip(kLaterHint);
        }
        layout->addWidget(label);
        labels << label;
    }
    // The hero type editor.
    if (auto* typeCommand = content()->findChild<TZapLabel*>(QStringLiteral("heldentyp"))) {
        // The disabled state and the later-version tooltip set in the loop are undone before the
        // editor is connected.
        typeCommand->setEnabled(true);
        typeCommand->setToolTip({});
        connect(typeCommand, &TZapLabel::clicked, this, &Tmenu::editHeroType);
    }
    addButtonGroup(labels, 1, true);
    assignAccelerators();
    // The size is set, then fitted to the content, then raised back, so the window is never
    // smaller than 321 by 275 plus the title height.
    resize(321, 275 + kTitleHeight);
    adjustSize();
    resize(std::max(width(), 321), std::max(height(), 275 + kTitleHeight));

    if (!m_state->startError.isEmpty()) {
        // Without the rules catalogs the hero generator cannot work: it says why and ends.
        MessageService::error(nullptr, m_state->startError);
        // Deferred through a zero timer because exit has no effect before the event loop runs.
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(1); });
    }
}

Tmenu::~Tmenu()
{
    // Cleared first, so no hook calls into this object while or after it is destroyed.
    MessageService::setPresenter({});
    Dialogs::setFileChooser({});
    TNeuesFenster::setDateCommand({});
    TSheetPage::setPageOpener({});
    // The calendar belongs to the date command of the state; the pages go first.
    m_spellChoice.reset();
    m_instant.reset();
    m_local.reset();
    m_birth.reset();
    for (auto& page : m_pages)
        page.reset();
    m_typeEditor.reset();
}

Th_grundwerte& Tmenu::basicPage()
{
    return static_cast<Th_grundwerte&>(*sheetPage(TSheetPage::Page::Basic));
}

TSheetPage* Tmenu::sheetPage(TSheetPage::Page page)
{
    auto& slot = m_pages[std::size_t(page)];
    // A null result leaves the slot empty, so a page of a later version is asked for again on each
    // call.
    if (!slot)
        slot = makeSheetPage(page, *m_state, [this] { returnFromWorkWindow(); });
    return slot.get();
}

void Tmenu::openSheetPage(TSheetPage::Page target, TSheetPage* from)
{
    TSheetPage* page = sheetPage(target);
    if (!page) {
        // A page of a later version is not opened; the user is told on top of the page they came
        // from.
        Dialogs::inform(kLaterHint, from);
        return;
    }
    page->showPage();
    // The pages share one place on the screen.
    if (from) {
        // The new page is centred on the old page's centre before the old page hides.
        page->move(from->geometry().center() - QPoint(page->width() / 2, page->height() / 2));
        from->hide();
    }
}

TTypeEditor& Tmenu::typeEditor()
{
    if (!m_typeEditor)
        m_typeEditor = std::make_unique<TTypeEditor>(*m_state, [this] { returnFromWorkWindow(); });
    return *m_typeEditor;
}

void Tmenu::editHeroType()
{
    typeEditor().start(this);
    hide();
}

Tinfo& Tmenu::infoWindow()
{
    if (!m_info)
        m_info = std::make_unique<Tinfo>();
    return *m_info;
}

Th_birth& Tmenu::birthScreen()
{
    if (!m_birth)
        m_birth = std::make_unique<Th_birth>(
            *m_state, [this] { returnFromWorkWindow(); },
            [this] { localScreen().start(m_birth->session()); });
    return *m_birth;
}

Th_local& Tmenu::localScreen()
{
    if (!m_local)
        m_local = std::make_unique<Th_local>(
            *m_state, [this] { returnFromWorkWindow(); }, [this] { basicPage().showPage(); });
    return *m_local;
}

Tnscgeburt& Tmenu::instantWindow()
{
    if (!m_instant)
        m_instant = std::make_unique<Tnscgeburt>(
            *m_state, [this] { returnFromWorkWindow(); }, [this] { basicPage().showPage(); },
            [this] { spellChoiceWindow().start(m_instant->session()); });
    return *m_instant;
}

Tnsczauber& Tmenu::spellChoiceWindow()
{
    if (!m_spellChoice)
        m_spellChoice = std::make_unique<Tnsczauber>(
            *m_state, [this] { returnFromWorkWindow(); }, [this] { basicPage().showPage(); });
    return *m_spellChoice;
}

void Tmenu::createHero()
{
    birthScreen().start();
    hide();
}

void Tmenu::createInstantHero()
{
    instantWindow().start();
    hide();
}

void Tmenu::showInfo()
{
    infoWindow().exec();
}

void Tmenu::openHero()
{
    const std::optional<QString> path =
        Dialogs::chooseFile({QStringLiteral("Helden wählen"), QStringLiteral("Helden *.h42"),
                             Dialogs::FileChoice::Open, m_state->folder(m_state->pfade().helden)},
                            this);
    // A cancelled chooser leaves the menu as it is.
    if (!path)
        return;
    HeroFile::open(*m_state, *path, this);
    basicPage().showPage();
    hide();
}

void Tmenu::runDate()
{
    m_state->dateCommand.run(this);
}

void Tmenu::returnFromWorkWindow()
{
    show();
    raise();
    activateWindow();
}

void Tmenu::bringToFront()
{
    QWidget* inUse = this;
    // Later checks override earlier ones: a visible creation window wins over a visible type
    // editor page, which wins over a visible sheet page, and the menu is the fallback; among sheet
    // pages the last visible one in page order is taken.
    for (const auto& page : m_pages) {
        if (page && page->isVisible())
            inUse = page.get();
    }
    if (TTypePage* typePage = m_typeEditor ? m_typeEditor->visiblePage() : nullptr)
        inUse = typePage;
    for (QWidget* creating : std::initializer_list<QWidget*>{m_birth.get(), m_local.get(),
                                                             m_instant.get(), m_spellChoice.get()})
        if (creating && creating->isVisible())
            inUse = creating;
    // Only the minimised bit is cleared; other window state bits stay.
    inUse->setWindowState(inUse->windowState() & ~Qt::WindowMinimized);
    inUse->show();
    inUse->raise();
    inUse->activateWindow();
}

void Tmenu::showEvent(QShowEvent* event)
{
    TNeuesFenster::showEvent(event);
    // Only the first show starts the fallback timer.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // Once the menu is on screen: after its first paint, or a moment after showing where no
    // paint comes (a minimised start).
    QTimer::singleShot(kFirstShowingFallbackMs, this, &Tmenu::firstShowing);
}

void Tmenu::paintEvent(QPaintEvent* event)
{
    TNeuesFenster::paintEvent(event);
    // Each paint before firstShowing has run queues it again; its own flag turns the extra calls
    // into no-ops.
    if (m_shownBefore && !m_firstShowingDone)
        QTimer::singleShot(0, this, &Tmenu::firstShowing);
}

void Tmenu::firstShowing()
{
    if (m_firstShowingDone)
        return;
    m_firstShowingDone = true;
    // After a start error nothing more runs; the exit is already queued by the constructor.
    if (!m_state->startError.isEmpty())
        return;
    // The start is completed, its messages shown, the command line file opened, and only then the
    // info window on a first start.
    m_state->completeStart();
    for (const QString& message : std::as_const(m_state->startMessages))
        Dialogs::inform(message, this);
    openArgument();
    PrintSettings& print = m_state->settings().print;
    if (print.firstStart) {
        showInfo();
        // Cleared after the modal info window closes, so it appears only while the setting is
        // still set.
        print.firstStart = false;
    }
}

void Tmenu::openArgument()
{
    // Only the first argument counts, and only when it names an existing file.
    if (m_arguments.isEmpty() || !QFileInfo(m_arguments.first()).isFile())
        return;
    const QString path = m_arguments.first();
    // A match anywhere in the path counts: "held.h42.bak" opens as a hero file.
    if (path.contains(u".h42")) {
        HeroFile::open(*m_state, path, this);
        basicPage().showPage();
    } else if (path.contains(u".p42")) {
        typeEditor().openFile(path, this);
    } else {
        return;
    }
    // Reached only when a hero or type file was opened; the menu hides after kHideDelayMs.
    QTimer::singleShot(kHideDelayMs, this, &QWidget::hide);
}

void Tmenu::closeEvent(QCloseEvent* event)
{
    TNeuesFenster::closeEvent(event);
    // The main menu is the program: closing it ends the run.
    if (event->isAccepted())
        QCoreApplication::quit();
}
