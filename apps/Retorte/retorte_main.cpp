/*
 * Builds the game master's main window: five generator pages in a QStackedWidget, switched by
 * checkable tool buttons in a QButtonGroup. The button ids, the stack indices and the rows of
 * kPageInfo all follow the Page enum. The data loads on a worker thread while the first two pages
 * are built, and it is joined before any page reads it. Each "Los" reseeds m_rng through m_reseed,
 * asks a generator for styled text, shows it in the page's output and, except on the treasure
 * page, copies it. Save and copy act on activeOutput, which follows m_page. The cipher page keeps
 * input, key grid and output in step through refreshCipher, guarded by m_settingCipherText.
 */
#include "retorte_main.h"

#include "common/textfile.h"
#include "retorte/labgen.h"
#include "retorte/treasuregen.h"
#include "uikit/helpviewer.h"
#include "uikit/keyboardrules.h"
#include "uikit/messageservice.h"
#include "uikit/styledclipboard.h"
#include "uikit/styledsave.h"
#include "uikit/styledtextview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <future>

namespace {

// More persons at once would keep the window busy for seconds.
constexpr int kMaxPersons = 1000;

// One row per page, indexed by Page. The constructor, the page builders and selectPage all look
// rows up by page number, so the rows must stay in enum order.
struct PageInfo {
    const char16_t* caption; // with the mnemonic
    const char16_t* name;    // object name of the tab button
    const char16_t* help;    // help page
    const char16_t* output;  // object name of the output area
    const char16_t* status;  // what the page does with the clipboard
};

constexpr const char16_t* kCopiedList =
    u"Die erstellte Liste wird gleichzeitig in die Zwischenablage kopiert.";

// The status text is what selectPage shows in the hint panel. It matches the code: losTreasure is
// the only "Los" that does not call copyStyledText, and the cipher output is copied on every
// refreshCipher.
constexpr PageInfo kPageInfo[Tretorte_haupt::kPages] = {
    {u"&Bibliothek", u"bibliothekTab", u"bibliothek", u"bib", kCopiedList},
    {u"S&chatz", u"schatzTab", u"schatz", u"sch",
     u"Der Schatz kommt erst mit \u201eZwischenablage aktualisieren\u201c in die Zwischenablage."},
    {u"&Namen / Personen", u"personenTab", u"personen", u"ptext", kCopiedList},
    {u"&Alchimielabor", u"laborTab", u"labor", u"lab", kCopiedList},
    {u"&Krypto", u"kryptoTab", u"krypto", u"kryptaus",
     u"Der verschlüsselte Text wird bei jeder Änderung in die Zwischenablage kopiert."},
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// A titled box of radio buttons, one checked; the group's ids are the item positions.
QButtonGroup* radioBox(QWidget* owner, QLayout* into, const QString& title, const QString& name,
                       const QStringList& items, int checked)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    // The button ids are the item positions, so checkedId() later gives the chosen item's index
    // directly; for example "mittel" in the library size box is 1.
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i]);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // checked must be a position in items, because button(checked) is dereferenced without a
    // check.
    group->button(checked)->setChecked(true);
    layout->addStretch();
    into->addWidget(box);
    return group;
}

QTextEdit* outputArea(const PageInfo& info)
{
    auto* edit = new QTextEdit;
    edit->setObjectName(text(info.output));
    edit->setAcceptRichText(true);
    // Tab moves the focus on instead of inserting a tab into the output.
    edit->setTabChangesFocus(true);
    return edit;
}

QPushButton* losButton(const QString& name)
{
    auto* button = new QPushButton(QStringLiteral("&Los"));
    button->setObjectName(name);
    return button;
}

// The page: its controls in a row above, the output area below.
QWidget* pageOf(QLayout* controls, QWidget* output)
{
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls);
    // Stretch 1 gives the output area all of the page's spare height.
    layout->addWidget(output, 1);
    return widget;
}

} // namespace

Tretorte_haupt::Tretorte_haupt(const QString& base, SuiteStart& start, QWidget* parent)
    : QWidget(parent), m_reseed([](RandomSource& rng) { rng.seedFromClock(); })
{
    setObjectName(QStringLiteral("Tretorte_haupt"));
    setWindowTitle(kCaption);
    // Seeded here too, so the cipher's "Mixen" also has a seeded source, since it does not go
    // through m_reseed.
    m_rng.seedFromClock();
    // The data load beside the first pages, whose controls load the fonts.
    auto data = std::async(std::launch::async,
                           [this, &base] { return loadRetorteData(m_data, base).messages(); });

    auto* layout = new QVBoxLayout(this);
    auto* tabRow = new QHBoxLayout;
    m_tabs = new QButtonGroup(this);
    m_pages = new QStackedWidget;
    for (int p = 0; p < kPages; ++p) {
        auto* button = new QToolButton;
        button->setText(text(kPageInfo[p].caption));
        button->setObjectName(text(kPageInfo[p].name));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The id is the page number, which is why the idClicked handler can cast it straight to
        // Page.
        m_tabs->addButton(button, p);
        tabRow->addWidget(button);
    }
    tabRow->addStretch();
    layout->addLayout(tabRow);

    // Pages are added in enum order, so a page's stack index equals its Page value, which
    // selectPage depends on.
    m_pages->addWidget(buildLibraryPage());
    // Neither the library page nor the treasure page reads m_data while being built, so both can
    // be built while the load is still running.
    m_pages->addWidget(buildTreasurePage());
    // What is missing from the data, told in one message.
    if (const QStringList notes = data.get(); !notes.isEmpty())
        start.note(StartNote::Severity::Warning, notes.join(u'\n'));
    // The persons page fills its region list from m_data.personTypes, so it has to come after
    // data.get() has finished the load.
    m_pages->addWidget(buildPersonsPage());
    m_pages->addWidget(buildLabPage());
    m_pages->addWidget(buildCipherPage());
    layout->addWidget(m_pages, 1);

    auto* bottom = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("&Speichern"));
    save->setObjectName(QStringLiteral("speichernButton"));
    auto* copy = new QPushButton(QStringLiteral("&Zwischenablage aktualisieren"));
    copy->setObjectName(QStringLiteral("zwischenablageButton"));
    bottom->addWidget(save);
    bottom->addWidget(copy);
    bottom->addStretch();
    layout->addLayout(bottom);

    // The status bar: two sunken panels, the first with the hint, the second empty.
    auto* status = new QHBoxLayout;
    status->setSpacing(2);
    auto* hint = new QLabel;
    m_statusHint = hint;
    hint->setObjectName(QStringLiteral("statusHinweis"));
    auto* second = new QLabel;
    second->setObjectName(QStringLiteral("statusZwei"));
    for (QLabel* panel : {hint, second})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The hint panel gets three parts of the width and the second panel one part.
    status->addWidget(hint, 3);
    status->addWidget(second, 1);
    layout->addLayout(status);

    connect(m_tabs, &QButtonGroup::idClicked, this,
            [this](int id) { selectPage(static_cast<Page>(id)); });
    connect(save, &QPushButton::clicked, this, &Tretorte_haupt::save);
    connect(copy, &QPushButton::clicked, this, &Tretorte_haupt::copyActiveOutput);

    // Sets the checked tab, the hint and the help page for the first page.
    selectPage(Bibliothek);
    // The input's starting text was set before its textChanged was connected, so this call is the
    // first to fill the key row and the output.
    refreshCipher();
    // The name is the one buildLibraryPage gave its "Los" button; findChild returns null for any
    // other name.
    findChild<QPushButton*>(QStringLiteral("losBibliothek"))->setFocus();
    resize(820, 600);
    KeyboardRules::install();
}

Tretorte_haupt::~Tretorte_haupt()
{
    detachChildren(this);
}

QWidget* Tretorte_haupt::buildLibraryPage()
{
    auto* controls = new QHBoxLayout;
    // Starts on "mittel" (1) for size and "Gemischt" (1) for quality.
    m_librarySize = radioBox(this, controls, QStringLiteral("Größe"), QStringLiteral("Groesse"),
                             {QStringLiteral("klein"), QStringLiteral("mittel"),
                              QStringLiteral("groß"), QStringLiteral("sehr groß")},
                             1);
    m_libraryQuality = radioBox(
        this, controls, QStringLiteral("Qualität"), QStringLiteral("Qualitaet"),
        {QStringLiteral("Schund"), QStringLiteral("Gemischt"), QStringLiteral("Schatz")}, 1);
    auto* magic = new QGroupBox(QStringLiteral("Anteil magisch"));
    auto* magicLayout = new QVBoxLayout(magic);
    m_magicShare = new QSlider(Qt::Horizontal);
    m_magicShare->setObjectName(QStringLiteral("AnteilMagisch"));
    m_magicShare->setRange(0, 100);
    m_magicShare->setPageStep(10);
    // The label's starting text matches the slider's starting value of 0; after that, valueChanged
    // keeps it up to date.
    m_magicShareLabel = new QLabel(QStringLiteral("0%"));
    m_magicShareLabel->setObjectName(QStringLiteral("AnteilMagischLabel"));
    magicLayout->addWidget(m_magicShare);
    magicLayout->addWidget(m_magicShareLabel);
    magicLayout->addStretch();
    controls->addWidget(magic);
    connect(m_magicShare, &QSlider::valueChanged, this,
            [this](int value) { m_magicShareLabel->setText(QString::number(value) + u'%'); });
    auto* los = losButton(QStringLiteral("losBibliothek"));
    controls->addWidget(los, 0, Qt::AlignBottom);
    controls->addStretch();
    connect(los, &QPushButton::clicked, this, &Tretorte_haupt::losLibrary);
    m_outputs[Bibliothek] = outputArea(kPageInfo[Bibliothek]);
    return pageOf(controls, m_outputs[Bibliothek]);
}

QWidget* Tretorte_haupt::buildTreasurePage()
{
    auto* controls = new QHBoxLayout;
    m_treasureSize =
        radioBox(this, controls, QStringLiteral("Schatzgröße"), QStringLiteral("Schatzgroesse"),
                 {QStringLiteral("13. Gehalt"), QStringLiteral("netter Schatz"),
                  QStringLiteral("Goldgier gelungen"), QStringLiteral("Drachenhort")},
                 0);
    auto* los = losButton(QStringLiteral("losSchatz"));
    controls->addWidget(los, 0, Qt::AlignBottom);
    controls->addStretch();
    connect(los, &QPushButton::clicked, this, &Tretorte_haupt::losTreasure);
    m_outputs[Schatz] = outputArea(kPageInfo[Schatz]);
    return pageOf(controls, m_outputs[Schatz]);
}

QWidget* Tretorte_haupt::buildPersonsPage()
{
    auto* controls = new QHBoxLayout;
    auto* form = new QGridLayout;
    m_region = new QComboBox;
    m_region->setObjectName(QStringLiteral("Region"));
    // Sorted by name; each entry remembers its type's index.
    QList<int> order;
    for (int i = 0; i < m_data.personTypes.size(); ++i)
        order << i;
    // Case-insensitive order with a case-sensitive tie-break, so the order is fixed. For example
    // "zwerg", "Elf", "elf" sort as "Elf", "elf", "zwerg", because 'E' comes before 'e'.
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        const QString& x = m_data.personTypes[a].typeName;
        const QString& y = m_data.personTypes[b].typeName;
        const int c = x.compare(y, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : x < y;
    });
    for (int i : order)
        m_region->addItem(m_data.personTypes[i].typeName, i);
    auto* regionLabel = new QLabel(QStringLiteral("&Region"));
    regionLabel->setBuddy(m_region);
    m_anyType = new QCheckBox(QStringLiteral("???"));
    m_anyType->setObjectName(QStringLiteral("zufallsTyp"));
    connect(m_anyType, &QCheckBox::toggled, m_region, &QWidget::setDisabled);
    m_count = new QLineEdit(QStringLiteral("10"));
    m_count->setObjectName(QStringLiteral("Anzahl"));
    m_count->setMaximumWidth(80);
    auto* countLabel = new QLabel(QStringLiteral("Anza&hl"));
    countLabel->setBuddy(m_count);
    m_age = new QComboBox;
    m_age->setObjectName(QStringLiteral("Alter"));
    // losPersons casts the current index straight to AgeMode, so the order of these items decides
    // the mode.
    m_age->addItems({QStringLiteral("keine Vorgabe"), QStringLiteral("jünger"),
                     QStringLiteral("mittel"), QStringLiteral("Großeltern")});
    auto* ageLabel = new QLabel(QStringLiteral("Al&ter"));
    ageLabel->setBuddy(m_age);
    form->addWidget(regionLabel, 0, 0);
    form->addWidget(m_region, 0, 1);
    form->addWidget(m_anyType, 0, 2);
    form->addWidget(countLabel, 1, 0);
    form->addWidget(m_count, 1, 1, Qt::AlignLeft);
    form->addWidget(ageLabel, 2, 0);
    form->addWidget(m_age, 2, 1);
    controls->addLayout(form);

    auto* right = new QVBoxLayout;
    auto* gender = new QGroupBox(QStringLiteral("Geschlecht"));
    auto* genderLayout = new QHBoxLayout(gender);
    m_gender = new QSlider(Qt::Horizontal);
    m_gender->setObjectName(QStringLiteral("Geschlecht"));
    // 0 is the "männlich" end and 100 the "weiblich" end; the default of 50 sits in the middle.
    m_gender->setRange(0, 100);
    m_gender->setValue(50);
    m_gender->setPageStep(10);
    genderLayout->addWidget(new QLabel(QStringLiteral("männlich")));
    genderLayout->addWidget(m_gender, 1);
    genderLayout->addWidget(new QLabel(QStringLiteral("weiblich")));
    right->addWidget(gender);
    m_withAppearance = new QCheckBox(QStringLiteral("mit A&ussehen"));
    m_withAppearance->setObjectName(QStringLiteral("mitAussehen"));
    m_withProfession = new QCheckBox(QStringLiteral("mit Beruf / &Vermögen"));
    m_withProfession->setObjectName(QStringLiteral("mitBeruf"));
    right->addWidget(m_withAppearance);
    right->addWidget(m_withProfession);
    controls->addLayout(right);

    auto* los = losButton(QStringLiteral("losPersonen"));
    controls->addWidget(los, 0, Qt::AlignBottom);
    controls->addStretch();
    connect(los, &QPushButton::clicked, this, &Tretorte_haupt::losPersons);
    m_outputs[Personen] = outputArea(kPageInfo[Personen]);
    return pageOf(controls, m_outputs[Personen]);
}

QWidget* Tretorte_haupt::buildLabPage()
{
    auto* controls = new QHBoxLayout;
    m_labSize =
        radioBox(this, controls, QStringLiteral("Größe"), QStringLiteral("LaborGroesse"),
                 {QStringLiteral("klein"), QStringLiteral("mittel"), QStringLiteral("groß")}, 0);
    auto* los = losButton(QStringLiteral("losLabor"));
    controls->addWidget(los, 0, Qt::AlignBottom);
    controls->addStretch();
    connect(los, &QPushButton::clicked, this, &Tretorte_haupt::losLab);
    m_outputs[Alchimielabor] = outputArea(kPageInfo[Alchimielabor]);
    return pageOf(controls, m_outputs[Alchimielabor]);
}

QWidget* Tretorte_haupt::buildCipherPage()
{
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);

    kryptein = new QPlainTextEdit(QStringLiteral("der Geheimgang ist in der Ostwand!"));
    kryptein->setObjectName(QStringLiteral("kryptein"));
    kryptein->setTabChangesFocus(true);
    auto* inputLabel = new QLabel(QStringLiteral("&Ursprungstext"));
    inputLabel->setBuddy(kryptein);
    layout->addWidget(inputLabel);
    layout->addWidget(kryptein, 1);

    grid = new QTableWidget(2, SubstitutionKey::kEntries);
    grid->setObjectName(QStringLiteral("grid"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setMinimumSectionSize(8);
    // Each column is as wide as a 'W' plus 8 pixels of padding.
    grid->horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance(u'W') + 8);
    // Cells cannot be edited in place; letters reach the key only through eventFilter.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With Tab navigation off, Tab leaves the grid instead of moving between cells.
    grid->setTabKeyNavigation(false);
    for (int c = 0; c < SubstitutionKey::kEntries; ++c) {
        auto* plain = new QTableWidgetItem(QString(SubstitutionKey::plainLetter(c)));
        plain->setFlags(Qt::ItemIsEnabled); // only the cipher row can be selected
        plain->setTextAlignment(Qt::AlignCenter);
        grid->setItem(0, c, plain);
        auto* cipher = new QTableWidgetItem;
        cipher->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cipher->setTextAlignment(Qt::AlignCenter);
        grid->setItem(1, c, cipher);
    }
    // The height fits exactly the two rows, the horizontal scroll bar and the frame, so the grid
    // scrolls only sideways.
    grid->setFixedHeight(grid->rowHeight(0) * 2 + grid->horizontalScrollBar()->sizeHint().height() +
                         2 * grid->frameWidth());
    // Starts on the cipher row, so a typed letter goes into the key at once.
    grid->setCurrentCell(1, 0);
    grid->installEventFilter(this);
    auto* keyLabel = new QLabel(QStringLiteral("Sc&hlüssel"));
    keyLabel->setBuddy(grid);
    layout->addWidget(keyLabel);
    layout->addWidget(grid);

    auto* keyButtons = new QHBoxLayout;
    auto* reset = new QPushButton(QStringLiteral("Zu&rücksetzen"));
    reset->setObjectName(QStringLiteral("zuruecksetzenButton"));
    auto* mix = new QPushButton(QStringLiteral("&Mixen"));
    mix->setObjectName(QStringLiteral("mixenButton"));
    m_sameCase = new QCheckBox(QStringLiteral("Klein- und Großbuchstaben &gleich"));
    m_sameCase->setObjectName(QStringLiteral("gleicheBuchstaben"));
    m_sameCase->setChecked(true);
    keyButtons->addWidget(reset);
    keyButtons->addWidget(mix);
    keyButtons->addWidget(m_sameCase);
    keyButtons->addStretch();
    layout->addLayout(keyButtons);

    m_outputs[Krypto] = outputArea(kPageInfo[Krypto]);
    auto* outputLabel = new QLabel(QStringLiteral("Ausgabete&xt"));
    outputLabel->setBuddy(m_outputs[Krypto]);
    auto* outputRow = new QHBoxLayout;
    outputRow->addWidget(outputLabel);
    outputRow->addStretch();
    auto* font = new QPushButton(QStringLiteral("Schri&ftart"));
    font->setObjectName(QStringLiteral("schriftartButton"));
    outputRow->addWidget(font);
    layout->addLayout(outputRow);
    layout->addWidget(m_outputs[Krypto], 1);

    connect(reset, &QPushButton::clicked, this, [this] {
        m_key.reset();
        refreshCipher();
    });
    connect(mix, &QPushButton::clicked, this, [this] {
        m_key.mix(m_rng, m_sameCase->isChecked());
        refreshCipher();
    });
    connect(font, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The font changes only when the dialog is confirmed; if it is cancelled, ok stays false.
        const QFont chosen = QFontDialog::getFont(&ok, m_outputs[Krypto]->font(), this,
                                                  QStringLiteral("Schriftart"));
        if (ok)
            m_outputs[Krypto]->setFont(chosen);
    });
    connect(kryptein, &QPlainTextEdit::textChanged, this, &Tretorte_haupt::cipherInputChanged);
    connect(m_outputs[Krypto], &QTextEdit::textChanged, this, &Tretorte_haupt::cipherOutputChanged);
    return widget;
}

void Tretorte_haupt::selectPage(Page page)
{
    // m_page is set first, so activeOutput, save and the copy button follow the page just chosen.
    m_page = page;
    m_tabs->button(page)->setChecked(true);
    m_pages->setCurrentIndex(page);
    m_statusHint->setText(text(kPageInfo[page].status));
    setHelpPage(this, text(kPageInfo[page].help));
}

QTextEdit* Tretorte_haupt::activeOutput() const
{
    return m_outputs[m_page];
}

void Tretorte_haupt::losLibrary()
{
    m_reseed(m_rng);
    // The checked ids are the item positions from radioBox, and the magic share is the slider
    // value from 0 to 100.
    const StyledText lines =
        bookLines(generateLibrary(m_data.bookSources(), m_rng, m_librarySize->checkedId(),
                                  m_libraryQuality->checkedId(), m_magicShare->value()));
    showStyledText(m_outputs[Bibliothek], lines);
    copyStyledText(lines);
}

void Tretorte_haupt::losTreasure()
{
    m_reseed(m_rng);
    const TreasureResult treasure =
        generateTreasure(m_data.items, m_data.bookSources(), m_rng, m_treasureSize->checkedId());
    // On error the message is shown and the previous output stays as it was.
    if (!treasure.error.isEmpty()) {
        MessageService::error(this, treasure.error);
        return;
    }
    // Unlike the other pages, the treasure is not copied here; only the "Zwischenablage
    // aktualisieren" button copies it.
    showStyledText(m_outputs[Schatz], treasure.lines);
}

void Tretorte_haupt::losPersons()
{
    m_reseed(m_rng);
    // An empty result means the text is not a usable integer. integerTooLarge then tells a number
    // that is too large apart from text that is not a number, so each case gets its own message.
    const auto count = TextFile::parseInteger(m_count->text());
    if (!count) {
        MessageService::error(
            this,
            TextFile::integerTooLarge(m_count->text())
                ? QStringLiteral("\"%1\" ist zu groß; Retorte erfindet höchstens %2 "
                                 "Personen auf einmal.")
                      .arg(m_count->text())
                      .arg(kMaxPersons)
                : QStringLiteral("\"%1\" ist keine gültige ganze Zahl.").arg(m_count->text()));
        return;
    }
    // Caps the count at kMaxPersons, so "1001" is refused with a message.
    if (*count > kMaxPersons) {
        MessageService::error(this, QStringLiteral("Retorte erfindet höchstens %1 Personen auf "
                                                   "einmal; bitte eine kleinere Anzahl eingeben.")
                                        .arg(kMaxPersons));
        return;
    }
    // Without any loaded person types, no list can be made, so the user is told instead.
    if (m_data.personTypes.isEmpty()) {
        MessageService::information(
            this, QStringLiteral("Es sind keine Personentypen geladen. Ohne eine Datei "
                                 "\"Daten\\*.prs\" kann Retorte keine Personen erfinden."));
        return;
    }
    PersonListOptions options;
    options.count = *count;
    // -1 asks for a random type; otherwise the value is the original personTypes index that was
    // stored with the combo item.
    options.typeIndex = m_anyType->isChecked() ? -1 : m_region->currentData().toInt();
    options.genderSlider = m_gender->value();
    options.ageMode = static_cast<AgeMode>(m_age->currentIndex());
    options.withProfession = m_withProfession->isChecked();
    options.withAppearance = m_withAppearance->isChecked();
    const StyledText lines = generatePersonList(m_data.personTypes, m_data.names, m_rng, options);
    showStyledText(m_outputs[Personen], lines);
    copyStyledText(lines);
}

void Tretorte_haupt::losLab()
{
    m_reseed(m_rng);
    const StyledText lines =
        generateLab(m_data.items, m_data.bookSources(), m_rng, m_labSize->checkedId());
    showStyledText(m_outputs[Alchimielabor], lines);
    copyStyledText(lines);
}

void Tretorte_haupt::save()
{
    const QString path = chooseStyledTextFile(this, QStringLiteral("Speichern"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // The active page's output is saved as it is shown, with its styling read back from the
    // document.
    if (!StyledTextFormat::saveToFile(path, styledTextOf(*activeOutput()->document())))
        MessageService::error(this, QStringLiteral("Die Datei \"%1\" kann nicht gespeichert "
                                                   "werden. Die Ausgabe bleibt, wie sie ist.")
                                        .arg(QDir::toNativeSeparators(path)));
}

void Tretorte_haupt::copyActiveOutput()
{
    copyStyledText(styledTextOf(*activeOutput()->document()));
}

void Tretorte_haupt::refreshCipher()
{
    for (int c = 0; c < SubstitutionKey::kEntries; ++c)
        grid->item(1, c)->setText(QString(m_key.cipherLetter(c)));
    // The flag is set while the output is being written, so the output's textChanged does not
    // decipher it back into the input.
    m_settingCipherText = true;
    m_outputs[Krypto]->setPlainText(m_key.encipher(kryptein->toPlainText()));
    m_settingCipherText = false;
    // Copies on every change of the key or the input, as the cipher page's status text says.
    copyStyledText(styledTextOf(*m_outputs[Krypto]->document()));
}

void Tretorte_haupt::cipherInputChanged()
{
    // Skipped while cipherOutputChanged is writing the input, so the text the user typed in the
    // output is not enciphered back over itself.
    if (!m_settingCipherText)
        refreshCipher();
}

// Editing the output works backwards: the key deciphers the output into the input. The flag keeps
// the input's textChanged from starting refreshCipher. This direction does not copy to the
// clipboard.
void Tretorte_haupt::cipherOutputChanged()
{
    if (m_settingCipherText)
        return;
    m_settingCipherText = true;
    kryptein->setPlainText(m_key.decipher(m_outputs[Krypto]->toPlainText()));
    m_settingCipherText = false;
}

bool Tretorte_haupt::eventFilter(QObject* watched, QEvent* event)
{
    // A letter typed on the key's cipher row swaps it into the selected column; other printable
    // keys do nothing there (the grid would otherwise jump to a matching cell).
    if (watched == grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only a single printable character without Ctrl or Alt counts as a letter. Arrows, Tab
        // and shortcuts go on to the normal handling.
        if (typed.size() == 1 && typed[0].isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Only the cipher row takes letters. typeLetter reports whether the key changed, and
            // only then are the grid and the output redrawn.
            if (grid->currentRow() == 1 && m_key.typeLetter(grid->currentColumn(), typed[0]))
                refreshCipher();
            // The key is swallowed even on the plain row or when nothing changed, so the table
            // never moves to a cell that starts with that letter.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

ProgramSetup retorteProgram()
{
    ProgramSetup setup;
    setup.title = Tretorte_haupt::kCaption;
    setup.helpFolder = QStringLiteral("Retorte");
    setup.instances = ProgramSetup::Instances::Single;
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Never;
    // The frame creates the window through this factory, handing it the data folder and the start
    // object that collects the load warning.
    setup.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Tretorte_haupt>(base, start);
    };
    return setup;
}
