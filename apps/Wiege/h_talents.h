#pragma once

#include "hero/talentpage.h"
#include "sheetpage.h"

#include <array>
#include <memory>

class Tneutalent;

// The talents and rituals page of the hero sheet: one talent group at a time with its values,
// the "+" that spends the level's increase attempts, attack and parry of the combat talents, the
// two pools, and the open groups (extra talents, rituals) that the user adds to, renames and
// deletes from.
//
// Keys in a value field: Enter or Down stores and moves to the next row (after the last, into the
// next group with talents), Up to the previous row (or the previous group's last), Page Up/Down
// to the previous or next group with talents, "+" tries the row's "+", F2 opens the properties
// of an extra talent or ritual.
class Th_talente : public TSheetPage {
    Q_OBJECT
public:
    Th_talente(WiegeState& state, std::function<void()> closed, QWidget* parent = nullptr);
    ~Th_talente() override;

    int currentGroup() const { return m_group; }
    // Makes the group current and shows it, the first row's field focused.
    void showGroup(int group);

    // The controls of a row (1-based) of the current group.
    void increase(int row);
    void shiftCombat(int row, CombatSide towards);
    void editProperties(int row);
    void addTalent();
    void deleteTalent();
    void editRitualGroupName();

    Tneutalent& talentDialog();

protected:
    void refreshPage() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        TZapLabel* name = nullptr;
        TZapEdit* value = nullptr;
        TZapLabel* plus = nullptr;
        TZapLabel* attack = nullptr;
        TZapLabel* parry = nullptr;
    };

    void buildUi();
    // The row whose value field has the focus; 0 for none.
    int focusedRow() const;
    void focusRow(int row);
    void stepGroup(int step, bool toLastRow);
    void finishGroupNameEdit();

    int m_group = 1;
    std::array<TZapLabel*, kTalentGroups> m_groupButtons{};
    std::array<Row, kTalentRows> m_rows{};
    TZapLabel* m_heading = nullptr;
    TZapEdit* m_groupName = nullptr;
    TZapLabel* m_attackHeading = nullptr;
    TZapLabel* m_parryHeading = nullptr;
    TZapLabel* m_talentPool = nullptr;
    TZapLabel* m_ritualPoolCaption = nullptr;
    TZapLabel* m_ritualPool = nullptr;
    TZapLabel* m_add = nullptr;
    TZapLabel* m_delete = nullptr;
    std::unique_ptr<Tneutalent> m_dialog;
};
