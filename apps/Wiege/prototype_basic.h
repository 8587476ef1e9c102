#pragma once

#include "prototype_page.h"

#include "hero/herotypeedit.h"

#include <QHash>

class QCheckBox;
class TZapEdit;

// The basic values screen of the hero type editor ("Daten"): the requirements of the seven
// attributes and bad qualities, chosen with a value chooser, and the type's name, energies,
// growth dice and increases per level.
class Tprototyp_basic : public TTypePage {
    Q_OBJECT
public:
    explicit Tprototyp_basic(TTypeEditor& editor, QWidget* parent = nullptr);
    ~Tprototyp_basic() override;

    // 0..6 the attributes, 7..13 the bad qualities.
    static constexpr int kRequirements = kAttributeCount + kBadQualityCount;
    TZapLabel* nameButton(int index) const { return m_names[std::size_t(index)]; }
    TZapLabel* requirementLabel(int index) const { return m_labels[std::size_t(index)]; }
    // The value chooser: its operator button and the values it offers now.
    QWidget* chooser() const { return m_chooser; }
    TZapLabel* operatorButton() const { return m_operator; }
    TZapLabel* valueButton(int value) const;
    bool chooserOpen() const;

    void openChooser(int index);
    void chooseValue(int value);
    void closeChooser();
    void removeRequirement(int index);

    // Every field into the type (what leaving each field would do).
    bool takeOver() override;

protected:
    void refreshScreen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void storeField(const TypeField& field);
    void applyEnabling();
    void showRequirementLabels();

    std::array<TZapLabel*, kRequirements> m_names{};
    std::array<TZapLabel*, kRequirements> m_labels{};
    QWidget* m_chooser = nullptr;
    TZapLabel* m_chooserTitle = nullptr;
    TZapLabel* m_operator = nullptr;
    QList<TZapLabel*> m_values;
    int m_chooserIndex = -1;
    RequirementOperator m_op = RequirementOperator::AtLeast;

    QHash<QString, TZapEdit*> m_edits;
    QHash<QString, QCheckBox*> m_checks;
    QHash<QString, TZapLabel*> m_captions;
    bool m_refreshing = false;
};
