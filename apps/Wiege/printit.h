#pragma once

#include "uikit/dialogs.h"
#include "uikit/newwindow.h"
#include "wiegestate.h"

#include <array>

class QProgressBar;
class TZapEdit;

// The printing window: which combat talents go on the sheet, the template and the viewer, the
// sheet itself and the short list.
class Tprintit : public TNeuesFenster {
    Q_OBJECT
public:
    static inline const QString kViewerTitle =
        QStringLiteral("Bitte zeige mir das Anzeigeprogramm.");
    static inline const QString kUnknownViewerTitle =
        QStringLiteral("Ich kenne das Anzeigeprogramm noch nicht! Bitte zeige es mir.");

    explicit Tprintit(WiegeState& state, QWidget* parent = nullptr);

    // What the user learns when the sheet was written but no viewer shows it.
    static QString sheetWrittenMessage(const QString& sheet);

    // Shows the hero's combat talents and settings, modal.
    void run();
    void refresh();

    void toggleCombatTalent(int position);
    void chooseTemplate();
    void chooseViewer();
    // Asks first; true when the sheet was written.
    bool makeSheet();
    bool makeShortList();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void view(const QString& sheet);
    Dialogs::FileChoice viewerChoice(const QString& title) const;

    WiegeState& m_state;
    std::array<TZapLabel*, 20> m_combat{};
    TZapLabel* m_template = nullptr;
    TZapEdit* m_talentsFrom = nullptr;
    TZapEdit* m_spellsFrom = nullptr;
    TZapLabel* m_wait = nullptr;
    QProgressBar* m_progress = nullptr;
};
