#pragma once

#include "hero/talentpage.h"
#include "uikit/newwindow.h"

#include <optional>

class TZapEdit;

// The new-talent dialog: the name of a talent or ritual ("Name (Probe)") and its increases per
// level ("Steigerungen/ST", 0..5). It edits nothing itself: the caller hands in what to show and
// stores the answer, so the hero sheet and the hero type editor share it.
class Tneutalent : public TNeuesFenster {
    Q_OBJECT
public:
    enum class Kind { Talent, Ritual };
    enum class Mode { New, Properties };

    explicit Tneutalent(QWidget* parent = nullptr);

    // The kind of the rows of a group: the ritual group's are rituals.
    static Kind kindOfGroup(int group)
    {
        return group == kRitualGroup ? Kind::Ritual : Kind::Talent;
    }

    // Modal. New: "unbenannt" and the number the field held last time; Properties: current.
    // The confirmed entry (name not empty, number corrected), nullopt when cancelled.
    std::optional<TalentEntry> ask(Kind kind, Mode mode, const TalentEntry& current = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accept();

    Kind m_kind = Kind::Talent;
    std::optional<TalentEntry> m_answer;
    TZapLabel* m_heading = nullptr;
    TZapEdit* m_name = nullptr;
    TZapEdit* m_count = nullptr;
};
