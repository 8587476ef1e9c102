#pragma once

#include "common/random.h"
#include "common/startup.h"
#include "common/styledtext.h"
#include "retorte/cipher.h"
#include "retorte/retortedata.h"
#include "uikit/programframe.h"

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QStackedWidget;
class QTableWidget;
class QTextEdit;
class QToolButton;

// The game master's generators: five pages behind a row of tab buttons, each with its output
// area; the visible page's output is saved or copied from the bar below.
class Tretorte_haupt : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("VelkRetorte");
    enum Page { Bibliothek, Schatz, Personen, Alchimielabor, Krypto, kPages };

    // Reads the generators' data below base (book data, name files, item catalog, person
    // types); what is missing goes into start.notes, as one warning.
    Tretorte_haupt(const QString& base, SuiteStart& start, QWidget* parent = nullptr);
    ~Tretorte_haupt() override;

    Page page() const { return m_page; }
    void selectPage(Page page);
    // The output area of the visible page.
    QTextEdit* activeOutput() const;
    const RetorteData& data() const { return m_data; }

    // The random source's test seam (a file to save comes from Dialogs::chooseFile): every
    // "Los" first calls the reseed, by default from the clock.
    using Reseed = std::function<void(RandomSource&)>;
    void setReseed(Reseed reseed) { m_reseed = std::move(reseed); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildLibraryPage();
    QWidget* buildTreasurePage();
    QWidget* buildPersonsPage();
    QWidget* buildLabPage();
    QWidget* buildCipherPage();

    void losLibrary();
    void losTreasure();
    void losPersons();
    void losLab();
    void save();
    void copyActiveOutput();

    // The cipher page: the key into the grid, the input enciphered into the output, copied.
    void refreshCipher();
    void cipherInputChanged();
    void cipherOutputChanged();

    RetorteData m_data;
    RandomSource m_rng;
    SubstitutionKey m_key;
    bool m_settingCipherText = false;
    Page m_page = Bibliothek;
    Reseed m_reseed;

    QButtonGroup* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_statusHint = nullptr;
    std::array<QTextEdit*, kPages> m_outputs{};

    QButtonGroup* m_librarySize = nullptr;
    QButtonGroup* m_libraryQuality = nullptr;
    QSlider* m_magicShare = nullptr;
    QLabel* m_magicShareLabel = nullptr;
    QButtonGroup* m_treasureSize = nullptr;
    QComboBox* m_region = nullptr;
    QCheckBox* m_anyType = nullptr;
    QLineEdit* m_count = nullptr;
    QComboBox* m_age = nullptr;
    QSlider* m_gender = nullptr;
    QCheckBox* m_withAppearance = nullptr;
    QCheckBox* m_withProfession = nullptr;
    QButtonGroup* m_labSize = nullptr;
    QPlainTextEdit* kryptein = nullptr;
    QTableWidget* grid = nullptr;
    QCheckBox* m_sameCase = nullptr;
};

// The program around the window: single instance, never writes the shared settings.
ProgramSetup retorteProgram();
