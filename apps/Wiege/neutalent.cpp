/*
 * A reusable modal dialog for the name and increases per level of a talent or ritual. ask sets the
 * kind, heading and fields and runs the dialog. accept checks the name and builds the answer.
 * eventFilter, installed on both edit fields, turns Enter into either a move to the count field or
 * an accept. m_answer is cleared on each call, so a cancelled dialog returns nullopt.
 */
#include "neutalent.h"

#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>

namespace {

const QColor kLightGreen(144, 238, 144);
const QColor kPaleYellow(255, 255, 128);
const QColor kGold(255, 230, 140);

} // namespace

Tneutalent::Tneutalent(QWidget* parent) : TNeuesFenster(parent)
{
    setObjectName(QStringLiteral("Tneutalent"));
    setTexture(ImageStore::Leather);
    setHelpPage(this, QStringLiteral("talente"));
    QWidget* c = content();

    m_heading = caption(QString(), c, 17, true, kGold);
    m_heading->setObjectName(QStringLiteral("ueberschrift"));
    m_name = new TZapEdit(c);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setMinimumWidth(220);
    m_count = new TZapEdit(c);
    m_count->setObjectName(QStringLiteral("steigerungen"));
    m_count->setKind(TZapEdit::tzeint);
    m_count->setCheck(TZapEdit::tzecorrect);
    // The count is an integer kept inside kIncreasesPerLevelRange and corrected into it when the
    // field loses focus.
    m_count->setMinimum(kIncreasesPerLevelRange.min);
    m_count->setMaximum(kIncreasesPerLevelRange.max);
    m_count->setLimited(true);
    m_count->setCheckOnFocusOut(true);
    m_count->setFixedWidth(50);
    m_count->setAlignment(Qt::AlignRight);
    // Set only once here. New mode leaves the field alone, so it shows the last number used, or 1
    // the first time.
    m_count->setText(u"1"_qs);
    for (TZapEdit* e : {m_name, m_count}) {
        e->setFont(heroGeneratorFont(15));
        e->setPalette(QApplication::palette());
        // The filter lets Enter in either field reach eventFilter before the edit handles it.
        e->installEventFilter(this);
    }
    auto* accept = addButton(new TZapLabel(QStringLiteral("ÜBERNEHMEN"), c), kLightGreen);
    accept->setObjectName(QStringLiteral("uebernehmen"));
    auto* cancel = addButton(new TZapLabel(QStringLiteral("ABBRUCH"), c), kPaleYellow);
    cancel->setObjectName(QStringLiteral("abbruch"));
    for (TZapLabel* b : {accept, cancel}) {
        b->setFont(heroGeneratorFont(16, true));
        b->setWordWrap(false);
    }
    connect(accept, &TZapLabel::clicked, this, &Tneutalent::accept);
    connect(cancel, &TZapLabel::clicked, this, [this] { done(0); });
    assignAccelerators();

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->addWidget(caption(QStringLiteral("Name (Probe)"), c, 15), 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(caption(QStringLiteral("Steigerungen/ST"), c, 15), 1, 0);
    fields->addWidget(m_count, 1, 1, Qt::AlignLeft);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(accept);
    bottom->addSpacing(12);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addWidget(m_heading);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    adjustSize();
}

std::optional<TalentEntry> Tneutalent::ask(Kind kind, Mode mode, const TalentEntry& current)
{
    m_kind = kind;
    // Cleared so a cancel returns nullopt instead of the previous answer.
    m_answer.reset();
    const bool ritual = kind == Kind::Ritual;
    const QString heading = mode == Mode::New
                                ? (ritual ? u"Neues Ritual"_qs : u"Neues Talent"_qs)
                                : (ritual ? u"Ritualeigenschaften"_qs : u"Talenteigenschaften"_qs);
    m_heading->setText(heading);
    setTitel(heading);
    // m_count is untouched in New mode; a Properties call before it leaves that entry's number in
    // the field.
    if (mode == Mode::New) {
        m_name->setText(u"unbenannt"_qs);
    } else {
        m_name->setText(current.name);
        m_count->setText(QString::number(current.increasesPerLevel));
    }
    // The name is selected so typing replaces it.
    m_name->selectAll();
    m_name->setFocus();
    exec();
    return m_answer;
}

void Tneutalent::accept()
{
    // An empty name is refused with a beep, and the dialog stays open.
    if (m_name->text().isEmpty()) {
        QApplication::beep();
        m_name->setFocus();
        return;
    }
    // checkOnExit brings a typed number into range before it is read. fieldInteger parses it
    // against the same range.
    m_count->checkOnExit();
    m_answer = TalentEntry{m_name->text(), fieldInteger(m_count->text(), kIncreasesPerLevelRange)};
    done(1);
}

bool Tneutalent::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A talent's name leads on to its number; a ritual is confirmed at once.
            if (watched == m_name && m_kind == Kind::Talent) {
                m_count->setFocus();
                m_count->selectAll();
            } else {
                accept();
            }
            // Returning true consumes Enter so the edit field does not also act on it.
            return true;
        }
    }
    // All other events go to the base class.
    return TNeuesFenster::eventFilter(watched, event);
}

void Tneutalent::keyPressEvent(QKeyEvent* event)
{
    if (!handleDialogKey(event, [this] { accept(); }))
        TNeuesFenster::keyPressEvent(event);
}
