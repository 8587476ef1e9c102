#pragma once

#include "common/hotkeys.h"
#include "common/startup.h"
#include "metrik/conversion.h"

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QListWidget;
class QToolButton;
class TZapEdit;
class TZapLabel;

// The unit converter's only window: a category, a value, a "from" and a "to" unit, and the
// result, recomputed on every change.
class Tmetrik_haupt : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("VelkMetrik");

    // Metrik never writes the shared settings: the window switches that off in start.
    Tmetrik_haupt(const QString& base, SuiteStart& start, QWidget* parent = nullptr);
    ~Tmetrik_haupt() override;

    Metrik::Category category() const { return m_category; }
    int helpContext() const { return 101 + static_cast<int>(m_category); }
    void selectCategory(Metrik::Category category);

    // Key releases go here; by default they run the suite's hotkeys.
    using HotkeyHandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    void setHotkeyHandler(HotkeyHandler handler) { m_hotkeyHandler = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildUi();
    void recompute();
    void restorePosition();

    QString m_base;
    QList<ttaste> m_hotkeys;
    HotkeyHandler m_hotkeyHandler;
    Metrik::Category m_category = Metrik::Category::Laengen;
    bool m_switching = false;
    QPixmap m_background;

    QButtonGroup* m_categories = nullptr;
    std::array<QToolButton*, Metrik::kCategoryCount> m_buttons{};
    TZapLabel* m_title = nullptr;
    TZapEdit* ZapEdit1 = nullptr;
    QListWidget* von = nullptr;
    QListWidget* nach = nullptr;
    TZapLabel* m_equals = nullptr;
    TZapLabel* Label2 = nullptr;
};
