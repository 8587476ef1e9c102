#pragma once

#include "prototype_page.h"

#include "hero/herotypedocument.h"

#include <QObject>

#include <functional>
#include <memory>

class Tprototyp_basic;
class Tprototyp_misc;
class WiegeState;

// The hero type editor: its type document, its screens, and what they share: switching,
// loading, saving and closing with their questions.
class TTypeEditor : public QObject {
    Q_OBJECT
public:
    // closed runs when a screen has closed (the main menu shows again).
    TTypeEditor(WiegeState& state, std::function<void()> closed, QObject* parent = nullptr);
    ~TTypeEditor() override;

    WiegeState& state() { return m_state; }
    HeroTypeDocument& document() { return m_document; }
    Tprototyp_basic& basicScreen() { return *m_basic; }
    Tprototyp_misc& otherScreen() { return *m_other; }
    // The screen of this version; nullptr for the ones that follow later.
    TTypePage* page(TTypePage::Screen screen) const;
    // The screen on view; nullptr while the editor is closed.
    TTypePage* visiblePage() const;

    // "Heldentyp erschaffen/ändern": a type chosen to start from, or the defaults when the
    // choice is cancelled; then the basic values screen.
    void start(QWidget* parent);
    // A type file given on the command line.
    void openFile(const QString& path, QWidget* parent);

    void switchTo(TTypePage::Screen screen, TTypePage* from);
    // "Speichern": true only when the file was written.
    bool save(TTypePage* from);
    // "Laden" (asking about unsaved changes first): true when a type was loaded.
    bool load(TTypePage* from);
    // Whether the screen may close: takes over, asks about unsaved changes; an invalid table
    // keeps it open whatever the answer.
    bool mayClose(TTypePage* from);
    void screenClosed();

private:
    // Loads the file and tells what went wrong; false when nothing could be read.
    bool loadFile(const QString& path, QWidget* parent);
    // The save of the bar once the screen has taken over.
    bool writeFile(TTypePage* from);
    void showScreen(TTypePage* page, TTypePage* from);

    WiegeState& m_state;
    std::function<void()> m_closed;
    HeroTypeDocument m_document;
    std::unique_ptr<Tprototyp_basic> m_basic;
    std::unique_ptr<Tprototyp_misc> m_other;
};
