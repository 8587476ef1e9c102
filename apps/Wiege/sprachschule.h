#pragma once

#include "uikit/newwindow.h"

class HeroDocument;
class QListWidget;
class QListWidgetItem;

// The language school: the languages the hero may learn on the left (a double click or Enter
// learns one or raises it), those learned on the right (a double click or Enter forgets one,
// never the mother tongue), and the points left for languages and old languages.
class Tsprachschule : public TNeuesFenster {
    Q_OBJECT
public:
    explicit Tsprachschule(HeroDocument& document, QWidget* parent = nullptr);

    // Counts the points (giving up languages a lowered talent no longer pays for, with its
    // message) and fills the lists.
    void prepare();
    // prepare(), then the school modally until "Fertig".
    void run();
    // What a double click on the entries does.
    void learn(int row);
    void forget(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(bool learnableToo);
    void showPoints();

    HeroDocument& m_document;
    QListWidget* m_learnable = nullptr;
    QListWidget* m_learned = nullptr;
    TZapLabel* m_points = nullptr;
    TZapLabel* m_oldPoints = nullptr;
};
