#pragma once

#include "creationwindow.h"

#include <array>

class QListWidget;
class QPlainTextEdit;

// The local values screen, second step of hero creation: profession and its skill value,
// academy, regional modification, birth region with an example name, sex and mother tongue;
// "Helden fertigstellen" finishes the hero and opens the hero sheet.
class Th_local : public TCreationWindow {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Neuer Held - Lokalmodifikatoren");
    static inline const QString kNoAcademyQuestion =
        QStringLiteral("Soll der Magier wirklich keine Akademie besucht haben?");

    // finished runs once the hero is finished and in the document (the sheet follows).
    Th_local(WiegeState& state, std::function<void()> cancelled, std::function<void()> finished,
             QWidget* parent = nullptr);
    ~Th_local() override;

    // Shows the screen for the hero the birth screen made in the session.
    void start(CreationSession& session);
    void setSkillValue(int value);
    void toggleSex();
    void newExampleName();
    void finish();

private:
    void buildUi();
    void refresh();
    void fill(QListWidget* list, const QString& none, const QStringList& entries);
    static QString chosenText(const QListWidget* list);

    CreationSession* m_session = nullptr;
    std::function<void()> m_finished;
    QListWidget* m_professions = nullptr;
    std::array<TZapLabel*, 3> m_skill{};
    TZapLabel* m_academyCaption = nullptr;
    QListWidget* m_academies = nullptr;
    QPlainTextEdit* m_academyText = nullptr;
    QListWidget* m_regional = nullptr;
    QPlainTextEdit* m_regionalText = nullptr;
    TZapLabel* m_reduction = nullptr;
    QListWidget* m_regions = nullptr;
    QListWidget* m_tongues = nullptr;
    TZapLabel* m_name = nullptr;
    TZapLabel* m_sex = nullptr;
};
