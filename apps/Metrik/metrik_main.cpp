/*
 * Builds and drives the unit converter window: six checkable category buttons choose the category,
 * whose units fill the "from" and "to" lists, and any change of value or row recomputes the result
 * label through Metrik::resultText. selectCategory refills both lists while recompute is
 * suppressed, then computes once. An event filter marks which list has keyboard focus and keeps
 * Enter out of the value field. The parchment background is made on a second thread while the
 * controls are built.
 */
#include "metrik_main.h"

#include "categoryicons.h"
#include "parchment.h"

#include "uikit/helpviewer.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <future>

namespace {

// The list that has the keyboard shows a dark frame and a strong selection; the other one a
// light frame and a pale selection, so one sees where the arrow keys go.
void showFocus(QListWidget* list, bool focused)
{
    // Only the list's own palette changes, so the other list and the window keep theirs.
    QPalette p = list->palette();
    p.setColor(QPalette::WindowText, focused ? QColor(84, 52, 24) : QColor(200, 182, 146));
    p.setColor(QPalette::Highlight, focused ? QColor(120, 72, 30) : QColor(226, 210, 176));
    p.setColor(QPalette::HighlightedText, focused ? QColor(Qt::white) : QColor(70, 42, 18));
    list->setPalette(p);
}

// Indexed by the category's integer value, the same number used as the button's id in the group.
const char* const kButtonNames[Metrik::kCategoryCount] = {
    "laengenButton",  "flaechenButton",   "raumButton",
    "gewichteButton", "waehrungenButton", "zeitrechnungenButton",
};

// The help page of each category, in button order.
const char* const kHelpPages[Metrik::kCategoryCount] = {
    "laengen", "flaechen", "raum", "gewichte", "waehrungen", "zeitrechnungen",
};

const QColor kInk(70, 42, 18);
// Both lists are made exactly this many rows high.
constexpr int kVisibleRows = 7;

} // namespace

Tmetrik_haupt::Tmetrik_haupt(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(kCaption);
    // The background draws beside the controls, which load the fonts.
    auto background = std::async(std::launch::async, [] { return parchmentTile(); });
    buildUi();
    // get() waits for the tile if it is not finished yet, so m_background holds it before the
    // window is first shown.
    m_background = QPixmap::fromImage(background.get());
    // Checks the first button, fills the lists and shows the first result.
    selectCategory(Metrik::Category::Laengen);
    // Typing a value works at once and replaces the "1".
    ZapEdit1->setFocus();
    ZapEdit1->selectAll();
}

Tmetrik_haupt::~Tmetrik_haupt()
{
    detachChildren(this);
}

void Tmetrik_haupt::buildUi()
{
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, kInk);
    setPalette(ink);

    m_categories = new QButtonGroup(this);
    // Checking one button unchecks the one checked before.
    m_categories->setExclusive(true);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(6);
    buttonRow->addStretch();
    for (int i = 0; i < Metrik::kCategoryCount; ++i) {
        const auto c = static_cast<Metrik::Category>(i);
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(kButtonNames[i]));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(categoryIcon(c));
        b->setIconSize(QSize(32, 32));
        b->setToolTip(Metrik::categoryName(c));
        b->setAccessibleName(Metrik::categoryName(c));
        // The id is the category's integer value, which the idClicked handler below casts back.
        m_categories->addButton(b, i);
        m_buttons[i] = b;
        buttonRow->addWidget(b);
    }
    buttonRow->addStretch();
    connect(m_categories, &QButtonGroup::idClicked, this,
            [this](int id) { selectCategory(static_cast<Metrik::Category>(id)); });

    m_title = new TZapLabel;
    m_title->setObjectName(QStringLiteral("titel"));
    m_title->setTransparent(true);
    m_title->setWordWrap(false);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyle3D(TZapLabel::Raised3d);
    m_title->setShadeRightBottom(QColor(190, 160, 110));
    QFont titleFont = font();
    // 1.25 times the window font, e.g. 10 pt becomes 12.5 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    ZapEdit1 = new TZapEdit;
    ZapEdit1->setObjectName(QStringLiteral("ZapEdit1"));
    ZapEdit1->setKind(TZapEdit::tzereal);
    ZapEdit1->setCheck(TZapEdit::tzecorrect);
    ZapEdit1->setText(QStringLiteral("1"));
    ZapEdit1->setAlignment(Qt::AlignRight);
    ZapEdit1->setAccessibleName(QStringLiteral("Wert"));

    von = new QListWidget;
    von->setObjectName(QStringLiteral("von"));
    von->setAccessibleName(QStringLiteral("von"));
    nach = new QListWidget;
    nach->setObjectName(QStringLiteral("nach"));
    nach->setAccessibleName(QStringLiteral("nach"));
    for (QListWidget* list : {von, nach}) {
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        list->setLineWidth(2);
        showFocus(list, false);
        list->installEventFilter(this);
        // At least 48 widths of "x", so long unit names have room.
        list->setMinimumWidth(fontMetrics().horizontalAdvance(u'x') * 48);
        list->setUniformItemSizes(true);
        // Whole rows only: a row cut in half at the bottom looks like a fault.
        list->addItem(QStringLiteral("x"));
        // A temporary row gives the real row height for the list's font and style; with uniform
        // item sizes every row has this height.
        const int rowHeight = list->sizeHintForRow(0);
        list->clear();
        // E.g. rows of 20 px and a 2 px frame give 20 × 7 + 2 × 2 = 144 px.
        list->setFixedHeight(rowHeight * kVisibleRows + 2 * list->frameWidth());
    }

    m_equals = new TZapLabel(QStringLiteral("="));
    m_equals->setObjectName(QStringLiteral("Label1"));
    m_equals->setTransparent(true);
    m_equals->setWordWrap(false);
    m_equals->setAlignment(Qt::AlignCenter);
    m_equals->setFont(titleFont);

    Label2 = new TZapLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTransparent(true);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setStyle3D(TZapLabel::Raised3d);
    Label2->setShadeRightBottom(QColor(190, 160, 110));
    // One heading font for title, "=" and result: each further font costs start-up time.
    Label2->setFont(titleFont);

    // About 16 digit widths for the value.
    ZapEdit1->setFixedWidth(fontMetrics().horizontalAdvance(u'0') * 16);
    // A result stays on one line, and the label keeps its width whatever it shows: wide
    // enough for the widest text it can get.
    Label2->setWordWrap(false);
    int resultWidth = 0;
    for (const QString& widest :
         {QStringLiteral("8,888888888e+308"), QStringLiteral("kein gültiges Datum"),
          Metrik::kNoWholeNumberText,
          QStringLiteral("so gut wie nichts")}) {
        Label2->setText(widest);
        // Each candidate is set and measured; the largest width stays, and the text is cleared
        // afterwards.
        resultWidth = std::max(resultWidth, Label2->sizeHint().width());
    }
    Label2->clear();
    Label2->setMinimumWidth(resultWidth);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->addWidget(ZapEdit1, 0, 0, Qt::AlignTop);
    grid->addWidget(von, 0, 1);
    grid->addWidget(m_equals, 1, 0);
    grid->addWidget(Label2, 2, 0, Qt::AlignTop);
    grid->addWidget(nach, 2, 1);
    // Only the list column grows when the window widens.
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 14);
    layout->setSpacing(8);
    layout->addLayout(buttonRow);
    layout->addWidget(m_title);
    layout->addLayout(grid);
    layout->addStretch();

    // Recompute on every keystroke and once more when editing ends.
    connect(ZapEdit1, &QLineEdit::textChanged, this, &Tmetrik_haupt::recompute);
    connect(ZapEdit1, &QLineEdit::editingFinished, this, &Tmetrik_haupt::recompute);
    connect(von, &QListWidget::currentRowChanged, this, &Tmetrik_haupt::recompute);
    connect(nach, &QListWidget::currentRowChanged, this, &Tmetrik_haupt::recompute);

    ZapEdit1->installEventFilter(this);
}

void Tmetrik_haupt::selectCategory(Metrik::Category category)
{
    // Clearing and refilling the lists fires currentRowChanged, and setText fires textChanged;
    // m_switching makes recompute skip all of them until both lists are filled.
    m_switching = true;
    m_category = category;
    // setHelpPage gets the category's page name by the same index as the buttons.
    setHelpPage(this, QString::fromLatin1(kHelpPages[static_cast<int>(category)]));
    // Needed when the category is set from code rather than by a click.
    m_buttons[static_cast<int>(category)]->setChecked(true);
    m_title->setText(Metrik::categoryName(category));
    const QStringList& units = Metrik::unitNames(category);
    for (QListWidget* list : {von, nach}) {
        list->clear();
        list->addItems(units);
        // Both lists start at the first unit, so "from" equals "to".
        list->setCurrentRow(0);
    }
    // For Zeitrechnungen the value goes back to "1" each time the category is chosen.
    if (category == Metrik::Category::Zeitrechnungen)
        ZapEdit1->setText(QStringLiteral("1"));
    m_switching = false;
    // One computation with the new category, lists and value.
    recompute();
}

void Tmetrik_haupt::recompute()
{
    if (m_switching)
        return;
    // When resultText gives no text, the label keeps what it showed before.
    if (const auto text =
            Metrik::resultText(m_category, von->currentRow(), nach->currentRow(), ZapEdit1->text()))
        Label2->setText(*text);
}

bool Tmetrik_haupt::eventFilter(QObject* watched, QEvent* event)
{
    // Focus events of the two lists recolour the list that gained or lost the focus.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        (watched == von || watched == nach))
        showFocus(static_cast<QListWidget*>(watched), event->type() == QEvent::FocusIn);
    if (event->type() == QEvent::KeyPress && watched == ZapEdit1) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter adds nothing to the value and triggers nothing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    // All other events pass on unchanged.
    return QWidget::eventFilter(watched, event);
}

void Tmetrik_haupt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The seamless parchment tile repeats across the whole window.
    painter.drawTiledPixmap(rect(), m_background);
}

ProgramSetup metrikProgram()
{
    ProgramSetup setup;
    setup.title = Tmetrik_haupt::kCaption;
    setup.helpFolder = QStringLiteral("Metrik");
    setup.instances = ProgramSetup::Instances::Single;
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Never;
    // The window needs neither the base folder nor the suite start.
    setup.createMainWindow = [](const QString&, SuiteStart&) {
        return std::make_unique<Tmetrik_haupt>();
    };
    return setup;
}
