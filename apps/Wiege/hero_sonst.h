#pragma once

#include "sheetpage.h"

#include <QHash>

#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class Tsprachschule;

// The "Sonstiges" page of the hero sheet: notes and the youth story in one text area, the
// learned and learnable special abilities, the languages with the way to the language school,
// and the hero's copies of the advancement parameters.
class Th_sonstiges : public TSheetPage {
    Q_OBJECT
public:
    Th_sonstiges(WiegeState& state, std::function<void()> closed, QWidget* parent = nullptr);
    ~Th_sonstiges() override;

    // "Bemerkungen": the text area shows and edits the notes.
    void showNotes();
    // "Jugend des Helden": the story from its file, written first when the user agrees.
    void showYouthStory();
    bool showsYouthStory() const { return m_showsStory; }
    // "übernehmen", or the chosen learnable ability dragged onto the learned ones: it becomes
    // a learned one.
    void learnAbility();
    // What a drag of the chosen learnable ability carries.
    static inline const QString kAbilityMime = QStringLiteral("application/x-velk-ability");
    // "mehr Lernen": the language school, modal.
    void openLanguageSchool();
    Tsprachschule& languageSchool();

protected:
    void refreshPage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void setActiveText(bool story);
    void storeText(QPlainTextEdit* area);

    TZapLabel* m_notesLabel = nullptr;
    TZapLabel* m_storyLabel = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPlainTextEdit* m_learned = nullptr;
    QComboBox* m_learnable = nullptr;
    QListWidget* m_languages = nullptr;
    QHash<QString, QWidget*> m_parameters; // by field: edits and switches
    QHash<QString, QWidget*> m_parameterCaptions;
    bool m_showsStory = false;
    QPoint m_dragStart{-1, -1}; // while the ability list is pressed
    QString m_storyOf;          // the file of the story shown
    std::unique_ptr<Tsprachschule> m_school;
};
