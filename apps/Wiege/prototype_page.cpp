/*
 * Implements the part every screen of the hero type editor shares. The constructor makes an empty
 * bar layout. finishControls fills that bar with one button per screen plus "Laden" and
 * "Speichern" and passes each click to the editor, which owns the document and the screens.
 * showType renews the title and the button states before the screen's own refreshScreen. Closing
 * asks the editor first and, unless the program is quitting, tells it afterwards through a queued
 * call.
 */
#include "prototype_page.h"

#include "menu.h"
#include "prototype_editor.h"

#include "uikit/fonts.h"
#include "uikit/programframe.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QCloseEvent>

namespace {

struct BarEntry {
    const char* name;
    QString caption;
};
// The order must follow the Screen enum, because finishControls turns the index s into Screen(s);
// entry 2, for example, opens Screen::Spells.
const std::array<BarEntry, TTypePage::kScreenCount> kScreenEntries = {{
    {"daten", QStringLiteral("Daten")},
    {"talente", QStringLiteral("Talente/Rituale")},
    {"zauber", QStringLiteral("Zauber")},
    {"sonstiges", QStringLiteral("Sonstiges")},
}};

} // namespace

TTypePage::TTypePage(TTypeEditor& editor, Screen screen, QWidget* parent)
    : TNeuesFenster(parent), m_editor(editor), m_screen(screen)
{
    setTag(kSharedPositionTag);
    m_bar = new QHBoxLayout;
    m_bar->setSpacing(10);
}

TTypePage::~TTypePage() = default;

HeroTypeDocument& TTypePage::document()
{
    return m_editor.document();
}

void TTypePage::finishControls()
{
    const auto button = [this](const char* name, const QString& caption) {
        auto* label = addButton(new TZapLabel(caption, content()));
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(heroGeneratorFont(15, true));
        label->setWordWrap(false);
        m_bar->addWidget(label);
        return label;
    };
    for (int s = 0; s < kScreenCount; ++s) {
        const BarEntry& e = kScreenEntries[std::size_t(s)];
        TZapLabel* b = button(e.name, e.caption);
        m_buttons[std::size_t(s)] = b;
        connect(b, &TZapLabel::clicked, this, [this, s] { m_editor.switchTo(Screen(s), this); });
    }
    m_bar->addStretch();
    connect(button("laden", QStringLiteral("Laden")), &TZapLabel::clicked, this,
            [this] { m_editor.load(this); });
    connect(button("speichern", QStringLiteral("Speichern")), &TZapLabel::clicked, this,
            [this] { m_editor.save(this); });
    assignAccelerators();
}

void TTypePage::showType()
{
    setTitel(document().type().typeName);
    for (int s = 0; s < kScreenCount; ++s) {
        TZapLabel* b = m_buttons[std::size_t(s)];
        if (!b)
            continue;
        // A screen button is enabled only while the editor has a page for that screen; otherwise
        // its tooltip shows the menu's hint for later versions.
        const bool exists = m_editor.page(Screen(s)) != nullptr;
        b->setEnabled(exists);
        b->setToolTip(exists ? QString() : Tmenu::kLaterHint);
    }
    refreshScreen();
}

void TTypePage::closeEvent(QCloseEvent* event)
{
    // When the editor refuses, for example over unsaved changes, the ignored event keeps the
    // window open and the queued notice below is never sent.
    if (!m_editor.mayClose(this)) {
        event->ignore();
        return;
    }
    TNeuesFenster::closeEvent(event);
    // Ctrl+Q ends the program: the main menu does not come back.
    if (!ProgramFrame::isQuitting())
        QMetaObject::invokeMethod(&m_editor, &TTypeEditor::screenClosed, Qt::QueuedConnection);
}
