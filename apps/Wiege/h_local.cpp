/*
 * Builds and runs the local values screen of hero creation: three columns of lists with
 * skill-value buttons, a name and sex row, and a finish row. start() binds the screen to a
 * CreationSession and refills every list with signals blocked. Each list handler then writes the
 * user's choice into the session. refresh() redraws all shown values from the session, which holds
 * the real state. m_session stays null until start(), and the handlers use it unchecked, so
 * start() has to run before any control is used. finish() moves the session's hero into the
 * document and hands control on through the finished callback.
 */
#include "h_local.h"

#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/styledtextview.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// The leading blanks sort the "none" entries first, as the files' lists are sorted.
const QString kNoProfession = QStringLiteral("     kein Beruf");
// Text colour of the one skill-value button whose value equals the session's chosen skill value;
// refresh() paints the others white.
const QColor kChosenSkill(255, 150, 150);
const QColor kFinishColour(144, 238, 144);
// Colour of the labels that show values computed by the session: the reduction text and the hero's
// name.
const QColor kValueColour(255, 236, 160);

} // namespace

// cancelled goes to the base window; finished is kept and only run by finish() after the hero is
// in the document.
Th_local::Th_local(WiegeState& state, std::function<void()> cancelled,
                   std::function<void()> finished, QWidget* parent)
    : TCreationWindow(state, std::move(cancelled), parent), m_finished(std::move(finished))
{
    setObjectName(QStringLiteral("Th_local"));
    setTexture(ImageStore::Leather);
    setTitel(kTitle);
    setHelpPage(this, QStringLiteral("lokalwerte"));
    buildUi();
}

Th_local::~Th_local() = default;

void Th_local::buildUi()
{
    QWidget* c = content();
    // Read-only description boxes on a dark base. ClickFocus keeps them out of the Tab chain, so
    // Tab moves only between the lists and buttons.
    const auto description = [c](const char* name) {
        auto* text = new QPlainTextEdit(c);
        text->setObjectName(QString::fromLatin1(name));
        text->setReadOnly(true);
        text->setFont(heroGeneratorFont(13));
        text->setMinimumSize(200, 110);
        QPalette pal = text->palette();
        pal.setColor(QPalette::Base, QColor(40, 36, 32));
        text->setPalette(pal);
        text->setFocusPolicy(Qt::ClickFocus);
        return text;
    };

    // Profession and skill value.
    auto* left = new QVBoxLayout;
    left->addWidget(caption(QStringLiteral("Beruf"), c, 15, true));
    m_professions = list("berufe");
    left->addWidget(m_professions, 1);
    auto* skill = new QHBoxLayout;
    skill->addWidget(caption(QStringLiteral("Fertigkeitswert"), c, 14, true));
    QList<TZapLabel*> skills;
    // Buttons for the skill values 3, 4 and 5. The index i maps to value 3 + i, the same mapping
    // refresh() uses for colouring; for example i = 2 gives the label "5" and the object name
    // "fw5".
    for (int i = 0; i < 3; ++i) {
        const int value = 3 + i;
        TZapLabel* b = m_skill[std::size_t(i)] = button(QString::number(value), "fw", 17);
        b->setObjectName(u"fw"_qs + QString::number(value));
        connect(b, &TZapLabel::clicked, this, [this, value] { setSkillValue(value); });
        skill->addWidget(b);
        skills << b;
    }
    addButtonGroup(skills, 3);
    skill->addStretch();
    left->addLayout(skill);
    // Left empty here; refresh() fills it with the reduction the session computes for the current
    // choices.
    m_reduction = caption(QString(), c, 13, false, kValueColour);
    m_reduction->setObjectName(QStringLiteral("minderung"));
    m_reduction->setWordWrap(true);
    m_reduction->setMaximumWidth(240);
    left->addWidget(m_reduction);

    // Academy and regional modification with their descriptions.
    auto* middle = new QGridLayout;
    m_academyCaption = caption(QStringLiteral("Kriegerakademie"), c, 15, true);
    m_academyCaption->setObjectName(QStringLiteral("akademieTitel"));
    middle->addWidget(m_academyCaption, 0, 0);
    m_academies = list("akademien");
    middle->addWidget(m_academies, 1, 0);
    middle->addWidget(m_academyText = description("akademieText"), 1, 1);
    middle->addWidget(caption(QStringLiteral("Talent-Regionalmodifikation"), c, 15, true), 2, 0);
    m_regional = list("regionalmod");
    middle->addWidget(m_regional, 3, 0);
    middle->addWidget(m_regionalText = description("regionalText"), 3, 1);

    // Birth region, mother tongue, name and sex.
    auto* right = new QVBoxLayout;
    right->addWidget(caption(QStringLiteral("Geburtsregion"), c, 15, true));
    m_regions = list("regionen");
    m_regions->setToolTip(QStringLiteral("bestimmt die Region, aus der der Name stammt"));
    right->addWidget(m_regions, 1);
    right->addWidget(caption(QStringLiteral("Muttersprache"), c, 15, true));
    m_tongues = list("muttersprachen");
    right->addWidget(m_tongues, 1);

    auto* person = new QHBoxLayout;
    auto* example = button(QStringLiteral("Beispielname"), "beispielname", 15);
    connect(example, &TZapLabel::clicked, this, &Th_local::newExampleName);
    m_name = caption(QString(), c, 15, true, kValueColour);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setWordWrap(false);
    m_sex = button(QStringLiteral("männlich"), "geschlecht", 15);
    connect(m_sex, &TZapLabel::clicked, this, &Th_local::toggleSex);
    person->addWidget(example);
    person->addWidget(m_name, 1);
    person->addWidget(m_sex);

    auto* finish = new QHBoxLayout;
    auto* cancel = button(QStringLiteral("Abbrechen"), "abbrechen");
    connect(cancel, &TZapLabel::clicked, this, &QWidget::close);
    auto* done = addButton(new TZapLabel(QStringLiteral("Helden fertigstellen"), c), kFinishColour);
    done->setObjectName(QStringLiteral("fertigstellen"));
    done->setFont(heroGeneratorFont(17, true));
    done->setWordWrap(false);
    connect(done, &TZapLabel::clicked, this, &Th_local::finish);
    finish->addWidget(cancel);
    finish->addStretch();
    finish->addWidget(done);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(14);
    columns->addLayout(left, 1);
    columns->addLayout(middle, 2);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(14, 8, 14, 10);
    layout->setSpacing(8);
    layout->addLayout(columns, 1);
    layout->addLayout(person);
    layout->addLayout(finish);
    // Activating an item in any list finishes the hero, just like the "Helden fertigstellen"
    // button.
    for (QListWidget* l : {m_professions, m_academies, m_regional, m_regions, m_tongues}) {
        l->setMinimumSize(170, 110);
        connect(l, &QListWidget::itemActivated, this, &Th_local::finish);
    }

    // chosenText() turns the leading "none" row into an empty string, so picking it clears the
    // choice in the session. refresh() then redraws every derived label.
    connect(m_professions, &QListWidget::currentRowChanged, this, [this] {
        m_session->setProfession(chosenText(m_professions));
        refresh();
    });
    connect(m_academies, &QListWidget::currentRowChanged, this, [this] {
        m_session->setAcademy(chosenText(m_academies));
        refresh();
    });
    connect(m_regional, &QListWidget::currentRowChanged, this, [this] {
        m_session->setRegional(chosenText(m_regional));
        refresh();
    });
    // Birth regions have no "none" row, so the item text is used directly. currentItem() is null
    // when the list is empty, and then nothing is set. The tooltip above ties the example name to
    // the region, hence the refresh.
    connect(m_regions, &QListWidget::currentRowChanged, this, [this] {
        if (const QListWidgetItem* item = m_regions->currentItem())
            m_session->setBirthRegion(item->text());
        refresh();
    });
    // refresh() shows nothing that comes from the mother tongue, so this handler does not call it.
    connect(m_tongues, &QListWidget::currentRowChanged, this, [this] {
        if (const QListWidgetItem* item = m_tongues->currentItem())
            m_session->setMotherTongue(item->text());
    });
    // Tab as read: lists left to right, then name, sex and the buttons.
    setTabOrder(m_professions, skills[0]);
    assignAccelerators();
}

// Row 0 is the "none" entry and row -1 means nothing is selected; both give an empty string. Row 2
// gives the text of the second real entry. Only lists that start with a "none" row use this
// function.
QString Th_local::chosenText(const QListWidget* list)
{
    // The first entry is the "none" entry of every list with one.
    const int row = list->currentRow();
    return row > 0 ? list->item(row)->text() : QString();
}

// The blocker stops clear(), addItems() and setCurrentRow() from firing the currentRowChanged
// handlers. Refilling therefore changes no session choice, even though row 0 ends up selected.
// With an empty none text, no leading entry is added. An empty list ends at row -1.
void Th_local::fill(QListWidget* list, const QString& none, const QStringList& entries)
{
    const QSignalBlocker block(list);
    list->clear();
    if (!none.isEmpty())
        list->addItem(none);
    list->addItems(entries);
    list->setCurrentRow(list->count() > 0 ? 0 : -1);
}

// The session is only pointed to, not owned. showLocal() runs before any of its lists are read,
// and the mage flag switches the academy caption and its "none" text between mage and warrior
// academies.
void Th_local::start(CreationSession& session)
{
    m_session = &session;
    session.showLocal();
    const bool mage = session.mageAcademies();
    fill(m_professions, kNoProfession, session.professions());
    m_academyCaption->setText(mage ? QStringLiteral("Magierakademie")
                                   : QStringLiteral("Kriegerakademie"));
    fill(m_academies,
         mage ? QStringLiteral("     keine Magierakademie")
              : QStringLiteral("     keine Kriegerakademie"),
         session.academyNames());
    fill(m_regional, QStringLiteral("     keine Regionalmodifikation"), session.regionalNames());
    fill(m_regions, QString(), session.regions());
    fill(m_tongues, QString(), session.motherTongues());
    refresh();
    showScreen();
    m_professions->setFocus(Qt::OtherFocusReason);
}

// Reads everything from the session, so it can run after any single change. Each skill button is
// compared as int(i) + 3 against the chosen value, and %1 receives the session's reduction count.
void Th_local::refresh()
{
    const LocalChoices& choices = m_session->choices();
    for (std::size_t i = 0; i < m_skill.size(); ++i)
        m_skill[i]->setTextColor(int(i) + 3 == choices.skillValue ? kChosenSkill : Qt::white);
    m_reduction->setText(QStringLiteral("Durch diese Wahl wird beim ersten mal die Anzahl "
                                        "Talentsteigerungs-Versuche um %1 vermindert")
                             .arg(m_session->reduction()));
    showStyledText(m_academyText, m_session->academyDescription());
    showStyledText(m_regionalText, m_session->regionalDescription());
    m_name->setText(m_session->hero().name);
    m_sex->setText(m_session->hero().male ? QStringLiteral("männlich")
                                          : QStringLiteral("weiblich"));
}

// Each of these three actions delegates to the session and then redraws the screen from it.
void Th_local::setSkillValue(int value)
{
    m_session->setSkillValue(value);
    refresh();
}

void Th_local::toggleSex()
{
    m_session->toggleSex();
    refresh();
}

void Th_local::newExampleName()
{
    m_session->newExampleName();
    refresh();
}

// If the session asks for the academy question, any answer but Yes leaves the screen open with
// nothing changed. Otherwise the session's finish() produces notes, and its hero replaces the
// document's hero, which is then marked modified. The notes are shown one per line only after
// that, then the optional callback runs, and closeFinished() comes last.
void Th_local::finish()
{
    if (m_session->needsAcademyQuestion() &&
        Dialogs::ask(kNoAcademyQuestion, false, this) != Dialogs::Answer::Yes)
        return;
    const QStringList notes = m_session->finish();
    HeroDocument& doc = state().document;
    doc.replaceHero(*m_session->takeHero());
    doc.setModified(true);
    if (!notes.isEmpty())
        Dialogs::inform(notes.join(u'\n'), this);
    if (m_finished)
        m_finished();
    closeFinished();
}
