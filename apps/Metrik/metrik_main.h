#pragma once

#include "metrik/conversion.h"
#include "uikit/programframe.h"

#include <QWidget>

#include <array>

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

    explicit Tmetrik_haupt(QWidget* parent = nullptr);
    ~Tmetrik_haupt() override;

    Metrik::Category category() const { return m_category; }
    void selectCategory(Metrik::Category category);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildUi();
    void recompute();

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

// The program around the window: single instance, never writes the shared settings.
ProgramSetup metrikProgram();
