#pragma once

#include "reise/feiertage.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TZapEdit;

// The editor of one day list, holidays ("Feiertage") or appointments ("besondere Tage"): an
// entry selector sorted by name, the name, and for the first and the last day its kind
// ("fester Tag", "Wochentag", "berechnet nach Dauer") with month, day, weekday and ordinal or
// duration. Every change of an input goes into the current entry at once. Closing asks
// "Änderungen speichern?"; the list is written only then.
class Tfeiertage : public QDialog {
    Q_OBJECT
public:
    explicit Tfeiertage(const QString& base, QWidget* parent = nullptr);
    ~Tfeiertage() override;

    // Loads the list from its file and shows the dialog modally until it is closed. A file that
    // cannot be read is told as an error, and the dialog does not open (saving the empty list
    // would replace it). A list read only in part is saved over its file only after a question.
    void edit(DayList list);
    // The same without showing: fills the dialog from the list (tests drive it from here).
    // readInPart: the file held more than entries (saving asks first, and keeps a copy).
    void load(DayList list, QList<Tftag> entries, bool readInPart = false);

    const QList<Tftag>& entries() const { return m_entries; }
    // The entry shown, as an index into entries(); -1 for none.
    int currentEntry() const { return m_current; }

    // The buttons' actions, for the keyboard and for tests.
    void newEntry();
    void deleteEntry();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The inputs of one end (start or end of the period).
    struct End {
        QGroupBox* box = nullptr;
        QButtonGroup* kind = nullptr;
        std::array<QRadioButton*, 3> kinds{};
        QComboBox* month = nullptr;
        QComboBox* day = nullptr;
        QWidget* weekdayPanel = nullptr;
        QButtonGroup* ordinal = nullptr;
        QComboBox* weekday = nullptr;
        TZapEdit* duration = nullptr;
        QStackedWidget* inputs = nullptr; // day, weekday panel or duration, by kind
    };

    void buildEnd(End& end, const QString& title, const QString& prefix);
    void fillSelector(int selectEntry);
    void selectorChosen(int row);
    void showEntry();
    void showEnd(End& end, int kind, int value, int month, int ordinal);
    void showInputs(End& end);
    void kindChosen(End& end, End& other);
    void monthChosen(End& end);
    void storeInputs();
    void storeName();
    // The question at closing; true when the dialog may close.
    bool askToSave();

    QString m_base;
    DayList m_list = DayList::Holidays;
    QList<Tftag> m_entries;
    bool m_readInPart = false;
    int m_current = -1;
    bool m_showing = false; // while an entry is put into the inputs, their changes store nothing

    QComboBox* m_selector = nullptr;
    QLineEdit* Edit1 = nullptr;
    End m_start;
    End m_end;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_done = nullptr;
};
