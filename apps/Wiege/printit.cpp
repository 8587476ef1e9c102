/*
 * A print dialog for the current hero. It lists the combat talents, whose print flags toggle on
 * click, chooses the RTF template and the viewer program, writes the full sheet with a progress
 * bar and may open it, and writes a short list filtered by two thresholds. State lives in
 * WiegeState: the print flags and template name change through document.edit, and the viewer
 * program goes into settings. refresh re-reads the hero after each change to redraw the talent
 * lines and the template tooltip, and run calls it before exec.
 */
#include "printit.h"

#include "common/textfile.h"
#include "hero/herosheet.h"
#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QProgressBar>

namespace {

const QColor kLime(0, 255, 0);

// A bold gold caption used for the section headings and the wait notice.
TZapLabel* heading(const QString& text, QWidget* parent)
{
    return TNeuesFenster::caption(text, parent, 15, true, QColor(255, 230, 140));
}

} // namespace

Tprintit::Tprintit(WiegeState& state, QWidget* parent) : TNeuesFenster(parent), m_state(state)
{
    setObjectName(QStringLiteral("Tprintit"));
    setTexture(ImageStore::Leather);
    setHelpPage(this, QStringLiteral("drucken"));
    QWidget* c = content();

    auto* combat = new QVBoxLayout;
    combat->setSpacing(0);
    combat->addWidget(heading(QStringLiteral("Kampftalente im Dokument [TAW/AT/PA]"), c));
    // One line per combat position 1..kLastCombatPosition, stored at index p-1. The same index is
    // used for attackValues, parryValues and printCombatTalent.
    for (int p = 1; p <= Talents::kLastCombatPosition; ++p) {
        auto* line = addButton(new TZapLabel(c));
        line->setObjectName(u"kampf"_qs + QString::number(p));
        line->setFont(heroGeneratorFont(13));
        line->setWordWrap(false);
        connect(line, &TZapLabel::clicked, this, [this, p] { toggleCombatTalent(p); });
        m_combat[std::size_t(p - 1)] = line;
        combat->addWidget(line);
    }
    combat->addStretch();
    addButtonGroup({m_combat.begin(), m_combat.end()});

    const auto button = [this, c](const QString& text, const char* name, auto action) {
        auto* label = addButton(new TZapLabel(text, c));
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(heroGeneratorFont(15));
        label->setWordWrap(false);
        connect(label, &TZapLabel::clicked, this, action);
        return label;
    };
    auto* right = new QVBoxLayout;
    right->addWidget(heading(QStringLiteral("Voller Ausdruck"), c));
    m_template = button(QStringLiteral("Vorlage wählen"), "vorlage", [this] { chooseTemplate(); });
    right->addWidget(m_template);
    right->addWidget(
        button(QStringLiteral("Anzeigeprogramm wählen"), "anzeige", [this] { chooseViewer(); }));
    right->addWidget(
        button(QStringLiteral("Dokument erstellen"), "dokument", [this] { makeSheet(); }));
    right->addSpacing(14);
    right->addWidget(heading(QStringLiteral("Kurzliste"), c));
    auto* thresholds = new QGridLayout;
    // Each threshold field holds an integer from -20 to 18 and is corrected on focus loss.
    const auto field = [this, c, thresholds](const QString& caption, const char* name, int row) {
        auto* label = TNeuesFenster::caption(caption, c);
        auto* edit = new TZapEdit(c);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setKind(TZapEdit::tzeint);
        edit->setCheck(TZapEdit::tzecorrect);
        edit->setMinimum(-20);
        edit->setMaximum(18);
        edit->setLimited(true);
        edit->setCheckOnFocusOut(true);
        edit->setFont(heroGeneratorFont(14));
        edit->setFixedWidth(50);
        edit->setAlignment(Qt::AlignRight);
        // Both fields start at their lowest allowed value.
        edit->setText(QStringLiteral("-20"));
        thresholds->addWidget(label, row, 0);
        thresholds->addWidget(edit, row, 1);
        return edit;
    };
    m_talentsFrom = field(QStringLiteral("Talente ab TAW"), "talenteAb", 0);
    m_spellsFrom = field(QStringLiteral("Zauber ab ZF"), "zauberAb", 1);
    thresholds->setColumnStretch(2, 1);
    right->addLayout(thresholds);
    right->addWidget(
        button(QStringLiteral("Kurzliste erstellen"), "kurzliste", [this] { makeShortList(); }));
    right->addStretch();
    m_wait = heading(QStringLiteral("Augenblick bitte..."), c);
    m_wait->setObjectName(QStringLiteral("warten"));
    m_wait->hide();
    right->addWidget(m_wait);
    m_progress = new QProgressBar(c);
    m_progress->setObjectName(QStringLiteral("fortschritt"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(12);
    right->addWidget(m_progress);
    auto* done = button(QStringLiteral("Fertig"), "fertig", [this] { close(); });
    done->setFont(heroGeneratorFont(16, true));
    right->addWidget(done, 0, Qt::AlignRight);

    assignAccelerators();

    auto* layout = new QHBoxLayout(c);
    layout->setContentsMargins(12, 6, 12, 10);
    layout->setSpacing(20);
    layout->addLayout(combat, 3);
    layout->addLayout(right, 2);
    // The height adds the title bar to the content height.
    resize(560, 411 + kTitleHeight);
}

void Tprintit::run()
{
    refresh();
    exec();
}

void Tprintit::refresh()
{
    const THeldentyp& h = m_state.document.hero();
    for (int p = 1; p <= Talents::kLastCombatPosition; ++p) {
        TZapLabel* line = m_combat[std::size_t(p - 1)];
        const TTalent* talent = h.talentAt({Talents::kCombatGroup, p});
        // Positions that hold no talent are hidden.
        line->setVisible(talent != nullptr);
        if (!talent)
            continue;
        const auto i = std::size_t(p - 1);
        // A talent "X" with value 5, attack 7 and parry 6 reads "X  [5 / 7 / 6]". Positions from
        // kLanceRiding on show "-" in place of parry.
        line->setText(talent->name + u"  ["_qs + QString::number(talent->value) + u" / "_qs +
                      QString::number(h.attackValues[i]) +
                      (p >= Talents::kLanceRiding ? u" / -"_qs
                                                  : u" / "_qs + QString::number(h.parryValues[i])) +
                      u']');
        // Lime marks a talent flagged for printing; white marks one that is not.
        line->setTextColor(h.printCombatTalent[i] ? kLime : Qt::white);
    }
    m_template->setToolTip(u"Momentan: "_qs + h.printTemplate);
}

void Tprintit::toggleCombatTalent(int position)
{
    // The flag is flipped through document.edit, and refresh then redraws the colour.
    m_state.document.edit([position](THeldentyp& h) {
        bool& flag = h.printCombatTalent[std::size_t(position - 1)];
        flag = !flag;
    });
    refresh();
}

void Tprintit::chooseTemplate()
{
    const std::optional<QString> path =
        Dialogs::chooseFile({QStringLiteral("Vorlage wählen"), QStringLiteral("RTF-Dateien *.rtf"),
                             Dialogs::FileChoice::Open, m_state.folder(m_state.pfade().vorlagen),
                             m_state.document.hero().printTemplate},
                            this);
    if (!path)
        return;
    // Only the file name is stored. The chooser opens in the templates folder.
    m_state.document.edit(
        [name = QFileInfo(*path).fileName()](THeldentyp& h) { h.printTemplate = name; });
    refresh();
}

Dialogs::FileChoice Tprintit::viewerChoice(const QString& title) const
{
#ifdef Q_OS_WIN
    // On Windows the chooser lists .exe files, starting at c:\.
    return {title, QStringLiteral("Programme *.exe"), Dialogs::FileChoice::Open,
            QStringLiteral("c:\\")};
#else
    // Programs carry no extension here: the chooser lists what may be run.
    return {title,
            QStringLiteral("Programme *"),
            Dialogs::FileChoice::Open,
            QStringLiteral("/usr/bin"),
            {},
            true};
#endif
}

void Tprintit::chooseViewer()
{
    const std::optional<QString> path = Dialogs::chooseFile(viewerChoice(kViewerTitle), this);
    if (path)
        m_state.settings().print.viewerProgram = *path;
}

bool Tprintit::makeSheet()
{
    // Declining the first question writes nothing and returns false.
    if (Dialogs::ask(QString::fromUtf16(HeroSheet::kMakeSheetQuestion), false, this) !=
        Dialogs::Answer::Yes)
        return false;
    const THeldentyp& h = m_state.document.hero();
    m_wait->show();
    m_progress->setValue(0);
    const Outcome written = HeroSheet::writeSheet(
        h, HeroSheet::templatePath(m_state.pfade(), h), HeroSheet::sheetPath(m_state.pfade(), h),
        [this](int done, int total) { m_progress->setValue(total ? done * 100 / total : 100); });
    m_wait->hide();
    // On failure the error is shown, and the viewer question is not asked.
    if (!written.ok()) {
        Dialogs::inform(written.error().text, this);
        return false;
    }
    if (Dialogs::ask(HeroSheet::sheetCreatedQuestion(HeroSheet::sheetFileName(h)), false, this) ==
        Dialogs::Answer::Yes)
        view(HeroSheet::sheetPath(m_state.pfade(), h));
    return true;
}

void Tprintit::view(const QString& sheet)
{
    // A reference, so a viewer chosen below is stored in settings and used next time.
    QString& viewer = m_state.settings().print.viewerProgram;
    // No viewer chosen: the desktop's application for RTF, if it has one.
    if (viewer.isEmpty() && m_state.openWithDesktop(sheet))
        return;
    // An empty viewer whose desktop opening failed, or a set one that is not executable, leads to
    // the chooser.
    if (!QFileInfo(viewer).isExecutable()) {
        const std::optional<QString> chosen =
            Dialogs::chooseFile(viewerChoice(kUnknownViewerTitle), this);
        if (!chosen) {
            // The sheet is there all the same: the user may open it himself.
            Dialogs::inform(sheetWrittenMessage(QDir::toNativeSeparators(sheet)), this);
            return;
        }
        viewer = *chosen;
    }
    // The path is the program's one argument; no shell ever sees it.
    if (!m_state.startProgram(viewer, {QDir::toNativeSeparators(sheet)}))
        Dialogs::inform(QString::fromUtf16(HeroSheet::kSheetFailed), this);
}

// The message names the sheet's path for the user to open.
QString Tprintit::sheetWrittenMessage(const QString& sheet)
{
    return u"Das Heldendokument steht in \""_qs + sheet +
           u"\". Ohne Anzeigeprogramm kann ich es nicht zeigen."_qs;
}

bool Tprintit::makeShortList()
{
    // Typed thresholds are corrected into range first. Text that still fails to parse counts as
    // -20.
    m_talentsFrom->checkOnExit();
    m_spellsFrom->checkOnExit();
    const THeldentyp& h = m_state.document.hero();
    const QString file = HeroSheet::shortListFileName(h);
    const bool written =
        HeroSheet::writeShortList(h, TextFile::parseInteger(m_talentsFrom->text()).value_or(-20),
                                  TextFile::parseInteger(m_spellsFrom->text()).value_or(-20),
                                  HeroSheet::shortListPath(m_state.pfade(), h))
            .ok();
    // The message is shown whether or not the list was written.
    Dialogs::inform(HeroSheet::shortListMessage(file, written), this);
    return written;
}

void Tprintit::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the dialog; other keys go to the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TNeuesFenster::keyPressEvent(event);
}
