#pragma once

#include "common/messageroutes.h"
#include "common/random.h"
#include "common/startup.h"
#include "gruppe/roster.h"
#include "uikit/programframe.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

// The group manager's window: the roster on the left (selector, name, attributes, talents,
// "Neu", "Löschen", "Import", save), the talent checks on the right.
class Tgruppe_haupt : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("VelkGruppe");

    // start.routes: where saving announces the changed group.
    Tgruppe_haupt(const QString& base, SuiteStart& start, QWidget* parent = nullptr);
    ~Tgruppe_haupt() override;

    const THeldengruppe& group() const { return m_group; }
    // The hero shown, as an index into the group; -1 when there is none.
    int currentHero() const;
    RandomSource& random() { return m_rng; }

    // The actions of the buttons, for the keyboard and for tests.
    void newHero();
    void deleteHero();
    // Asks for the hero file through Dialogs::chooseFile ("Helden importieren").
    void importHero();
    bool saveGroup();
    void checkSelectedHero();
    void checkWholeGroup();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void fillSelector(int selectId);
    void showHero(int index);
    void selectorChanged();
    // The name check and the append of "Neu" and "Import".
    void addHero(const theldinfo& hero);
    void nameLeft();
    void numberLeft(QLineEdit* field, bool isAttribute, int position);
    void modifierLeft();
    // Stores what a field still holds unstored: a shortcut or the close leaves no field first.
    void storeEditedFields();
    void showCheck(const QList<theldinfo>& heroes);

    QString m_base;
    QList<MessageRoute> m_routes;
    THeldengruppe m_group;
    RandomSource m_rng;

    QComboBox* m_selector = nullptr;
    QLineEdit* m_name = nullptr;
    std::array<QLineEdit*, kGroupAttributeCount> m_attributes{};
    std::array<QLineEdit*, kCheckTalentCount> m_talents{};
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_import = nullptr;
    QToolButton* m_save = nullptr;
    QComboBox* m_checkTalent = nullptr;
    QLineEdit* m_modifier = nullptr;
    QPushButton* m_checkHero = nullptr;
    QPushButton* m_checkGroup = nullptr;
    QTextEdit* m_result = nullptr;
};

// The program around the window: single instance, never writes the shared settings.
ProgramSetup gruppeProgram();
