#pragma once

#include "sheetpage.h"
#include "uikit/newwindow.h"
#include "wiegestate.h"

#include <QPointer>

#include <memory>

class Th_grundwerte;
class Th_birth;
class Th_local;
class Tnscgeburt;
class Tnsczauber;
class Tinfo;
class Trequest;
class Tfiles;
class TTypeEditor;

// The hero generator's main menu, the window the program lives in: it owns the shared state
// and the work windows, and its seven commands lead to them.
class Tmenu : public TNeuesFenster {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("VelkWiege");
    static inline const QString kLaterHint =
        QStringLiteral("Dieses Fenster folgt in einer späteren Ausgabe von Wiege.");
    // After a file from the command line has opened its window, the menu hides this much later.
    static constexpr int kHideDelayMs = 100;

    // arguments: the command line after the program's name; the first names a file to open.
    Tmenu(const QString& base, SuiteStart& start, const QStringList& arguments,
          QWidget* parent = nullptr);
    ~Tmenu() override;

    WiegeState& state() { return *m_state; }
    // The work windows, made when first needed.
    Th_grundwerte& basicPage();
    // A page of the hero sheet; null for a page of a later version.
    TSheetPage* sheetPage(TSheetPage::Page page);
    Tinfo& infoWindow();
    TTypeEditor& typeEditor();
    Th_birth& birthScreen();
    Th_local& localScreen();
    Tnscgeburt& instantWindow();
    Tnsczauber& spellChoiceWindow();

    // The commands.
    void showInfo();
    void openHero();
    void runDate();
    void editHeroType();
    void createHero();
    void createInstantHero();

    // A work window closed: the menu shows again.
    void returnFromWorkWindow();
    // The window the user works in comes to the front (a second start, another program).
    void bringToFront();
    // A page button: the target page takes the place of the page it was chosen on.
    void openSheetPage(TSheetPage::Page target, TSheetPage* from);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void firstShowing();
    void openArgument();

    std::unique_ptr<WiegeState> m_state;
    QStringList m_arguments;
    bool m_shownBefore = false;
    bool m_firstShowingDone = false;
    static constexpr int kFirstShowingFallbackMs = 200;
    std::array<std::unique_ptr<TSheetPage>, TSheetPage::kPageCount> m_pages;
    std::unique_ptr<TTypeEditor> m_typeEditor;
    std::unique_ptr<Tinfo> m_info;
    std::unique_ptr<Trequest> m_request;
    std::unique_ptr<Tfiles> m_files;
    std::unique_ptr<Th_birth> m_birth;
    std::unique_ptr<Th_local> m_local;
    std::unique_ptr<Tnscgeburt> m_instant;
    std::unique_ptr<Tnsczauber> m_spellChoice;
};
