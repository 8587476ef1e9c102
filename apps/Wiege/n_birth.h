#pragma once

#include "creationwindow.h"

#include <memory>

class QListWidget;
class TZapEdit;
class Tnsczauber;

// The instant hero window: type, birth region, mother tongue, sex and level; "Erschaffen" makes
// a finished hero of that level, through the spell choice window for types that choose spells.
class Tnscgeburt : public TCreationWindow {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Instant-Held erschaffen");

    // finished runs once the finished hero is in the document (the sheet follows); spells
    // runs when the spell choice window is to follow.
    Tnscgeburt(WiegeState& state, std::function<void()> cancelled, std::function<void()> finished,
               std::function<void()> spells, QWidget* parent = nullptr);
    ~Tnscgeburt() override;

    InstantSession& session() { return *m_session; }
    void start();
    void toggleSex();
    void create();

private:
    void buildUi();

    std::unique_ptr<InstantSession> m_session;
    std::function<void()> m_finished;
    std::function<void()> m_spells;
    TypeEntryCache m_typeCache;
    QListWidget* m_types = nullptr;
    QListWidget* m_regions = nullptr;
    QListWidget* m_tongues = nullptr;
    TZapLabel* m_sex = nullptr;
    TZapEdit* m_level = nullptr;
    bool m_male = true;
};
