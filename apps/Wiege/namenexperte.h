#pragma once

#include "names/names.h"
#include "uikit/newwindow.h"

#include <optional>

class QCheckBox;
class QComboBox;
class TZapEdit;

// The name expert: a name composed from a region's lists of first names, by-names and
// surnames, or invented by the name generator. Enter or "ÜBERNEHMEN" takes the result,
// Escape or "ABBRECHEN" leaves the name as it was.
class Tnamenexperte : public TNeuesFenster {
    Q_OBJECT
public:
    Tnamenexperte(const NameTable& names, RandomSource& rng, QWidget* parent = nullptr);

    // Modal; the result name when accepted.
    std::optional<QString> ask(const QString& name, bool male);
    QString result() const { return m_result; }
    bool male() const { return m_male; }

    void toggleGender();
    void generate();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLists();
    void compose();
    void accept();

    const NameTable& m_names;
    RandomSource& m_rng;
    QString m_result;
    bool m_male = true;
    bool m_accepted = false;
    bool m_building = false;
    QComboBox* m_regions = nullptr;
    TZapLabel* m_gender = nullptr;
    TZapLabel* m_nobleCaption = nullptr;
    QCheckBox* m_noble = nullptr;
    TZapLabel* m_firstCaption = nullptr;
    QComboBox* m_first = nullptr;
    TZapLabel* m_surnameCaption = nullptr;
    QComboBox* m_surname = nullptr;
    TZapLabel* m_byCaption = nullptr;
    QComboBox* m_by = nullptr;
    TZapLabel* m_notice = nullptr;
    TZapEdit* m_edit = nullptr;
};
