/*
 * A modal dialog that makes a hero name, either from a region's lists of first names, by-names and
 * surnames or from the random name generator. ask seeds the name and sex, fills the region box and
 * runs the dialog. Changing the region, sex or noble box rebuilds the three lists through
 * buildLists, and picking in any list recomposes the name through compose. m_building is shared
 * state that silences the signals these rebuilds fire. m_result holds the current name, whether it
 * was picked, generated or typed, and ask returns it only after accept has set m_accepted.
 */
#include "namenexperte.h"

#include "names/nameexpert.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>

namespace {

const QColor kGold(255, 230, 140);
const QColor kLightGreen(144, 238, 144);
const QColor kSalmon(255, 160, 122);

} // namespace

Tnamenexperte::Tnamenexperte(const NameTable& names, RandomSource& rng, QWidget* parent)
    : TNeuesFenster(parent), m_names(names), m_rng(rng)
{
    setObjectName(QStringLiteral("Tnamenexperte"));
    setTexture(ImageStore::Leather);
    setTitel(QStringLiteral("Namensexperte"));
    setHelpPage(this, QStringLiteral("namensexperte"));
    QWidget* c = content();

    // Each name list recomposes the result when its selection changes. That includes the changes
    // made by clear and setCurrentIndex, which compose ignores while m_building is set.
    const auto list = [this, c](const QString& name) {
        auto* box = new QComboBox(c);
        box->setObjectName(name);
        box->setFont(heroGeneratorFont(14));
        box->setMinimumWidth(220);
        box->setMaxVisibleItems(20);
        connect(box, &QComboBox::currentIndexChanged, this, [this] { compose(); });
        return box;
    };
    m_regions = new QComboBox(c);
    m_regions->setObjectName(QStringLiteral("rliste"));
    m_regions->setFont(heroGeneratorFont(14));
    // A region change rebuilds the lists. During ask's refill the guard suppresses this, and ask
    // then calls buildLists itself.
    connect(m_regions, &QComboBox::currentIndexChanged, this, [this] { buildLists(); });
    m_gender = addButton(new TZapLabel(c), kGold);
    m_gender->setObjectName(QStringLiteral("geschlecht"));
    m_gender->setFont(heroGeneratorFont(14, true));
    m_gender->setWordWrap(false);
    m_gender->setToolTip(QStringLiteral("Geschlecht wechseln (Alt+G)"));
    m_gender->setAccelerator(u'g');
    connect(m_gender, &TZapLabel::clicked, this, &Tnamenexperte::toggleGender);
    m_nobleCaption = caption(QStringLiteral("Adelig"), c);
    m_noble = new QCheckBox(c);
    m_noble->setObjectName(QStringLiteral("CheckBox1"));
    // Noble names are part of the list query, so toggling the box rebuilds the lists.
    connect(m_noble, &QCheckBox::clicked, this, [this] { buildLists(); });
    m_firstCaption = caption(QStringLiteral("Vornamen"), c);
    m_first = list(QStringLiteral("vliste"));
    m_surnameCaption = caption(QStringLiteral("Nachnamen"), c);
    m_surname = list(QStringLiteral("nliste"));
    m_byCaption = caption(QStringLiteral("Beinamen"), c);
    m_by = list(QStringLiteral("beiliste"));
    // Shown only for regions whose names cannot be picked from lists; see buildLists.
    m_notice = caption(QStringLiteral("Namen aus dieser Region werden speziell erstellt und können "
                                      "deshalb nicht ausgewählt werden"),
                       c, 14, false, kGold);
    m_notice->setObjectName(QStringLiteral("hinweis"));
    m_notice->setWordWrap(true);
    m_notice->hide();
    auto* random = addButton(new TZapLabel(QStringLiteral("Zufallsgenerierung"), c), kGold);
    random->setObjectName(QStringLiteral("zufall"));
    random->setFont(heroGeneratorFont(15, true));
    random->setWordWrap(false);
    connect(random, &TZapLabel::clicked, this, &Tnamenexperte::generate);
    m_edit = new TZapEdit(c);
    m_edit->setObjectName(QStringLiteral("ZapEdit1"));
    m_edit->setFont(heroGeneratorFont(15));
    m_edit->setMinimumWidth(320);
    // textEdited fires only on user edits, so typed text goes into m_result while the setText
    // calls in compose and generate do not loop back here.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) { m_result = text; });
    auto* take = addButton(new TZapLabel(QStringLiteral("ÜBERNEHMEN"), c), kLightGreen);
    take->setObjectName(QStringLiteral("uebernehmen"));
    take->setFont(heroGeneratorFont(16, true));
    take->setWordWrap(false);
    connect(take, &TZapLabel::clicked, this, &Tnamenexperte::accept);
    auto* cancel = addButton(new TZapLabel(QStringLiteral("ABBRECHEN"), c), kSalmon);
    cancel->setObjectName(QStringLiteral("abbrechen"));
    cancel->setFont(heroGeneratorFont(16, true));
    cancel->setWordWrap(false);
    // done(0) leaves m_accepted false, so ask returns nullopt.
    connect(cancel, &TZapLabel::clicked, this, [this] { done(0); });
    assignAccelerators();

    // buildLists hides and shows these widgets per region. Keeping their size when hidden keeps
    // the grid rows and the sex row in place.
    const auto keep = [](QWidget* w) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    };
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_nobleCaption, m_noble, m_firstCaption, m_first,
                                         m_surnameCaption, m_surname, m_byCaption, m_by})
        keep(w);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(10);
    int row = 0;
    grid->addWidget(caption(QStringLiteral("Namensregion"), c), row, 0);
    grid->addWidget(m_regions, row++, 1);
    grid->addWidget(caption(QStringLiteral("Geschlecht"), c), row, 0);
    auto* gender = new QHBoxLayout;
    gender->addWidget(m_gender);
    gender->addStretch();
    gender->addWidget(m_nobleCaption);
    gender->addWidget(m_noble);
    grid->addLayout(gender, row++, 1);
    grid->addWidget(m_firstCaption, row, 0);
    grid->addWidget(m_first, row++, 1);
    grid->addWidget(m_byCaption, row, 0);
    grid->addWidget(m_by, row++, 1);
    grid->addWidget(m_surnameCaption, row, 0);
    grid->addWidget(m_surname, row++, 1);
    grid->addWidget(m_notice, row++, 0, 1, 2);
    grid->addWidget(random, row++, 1, Qt::AlignLeft);
    grid->addWidget(caption(QStringLiteral("Ergebnis"), c), row, 0);
    grid->addWidget(m_edit, row++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(take);
    buttons->addSpacing(20);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    adjustSize();
}

std::optional<QString> Tnamenexperte::ask(const QString& name, bool male)
{
    // m_accepted is reset on every call so an earlier acceptance cannot carry over.
    m_result = name;
    m_male = male;
    m_accepted = false;
    m_gender->setText(m_male ? u"männlich"_qs : u"weiblich"_qs);
    // clear and addItems change the current index. The guard keeps buildLists from running on a
    // half-filled region box.
    m_building = true;
    m_regions->clear();
    m_regions->addItems(nameExpertRegions(m_names));
    m_building = false;
    m_regions->setCurrentIndex(m_regions->count() > 0 ? 0 : -1);
    // setCurrentIndex signals only when the index really changes, so buildLists is called directly
    // to be sure the lists match the region.
    buildLists();
    // The given name is set after buildLists. Its clearing fired compose, which the guard ignored,
    // so the incoming name is not overwritten.
    m_edit->setText(m_result);
    m_regions->setFocus();
    // Blocks until accept or done(0) ends the dialog.
    exec();
    if (!m_accepted)
        return std::nullopt;
    return m_result;
}

void Tnamenexperte::buildLists()
{
    // Guards against re-entry from the combo box signals that the clearing below triggers.
    if (m_building)
        return;
    m_building = true;
    const NameExpertLists lists =
        nameExpertLists(m_names, m_regions->currentText(), m_male, m_noble->isChecked());
    // Index -1 after clearing and again after adding leaves all three lists blank, so no name is
    // composed until the user picks one.
    for (QComboBox* box : {m_first, m_surname, m_by}) {
        box->clear();
        box->setCurrentIndex(-1);
    }
    m_first->addItems(lists.firstNames);
    m_surname->addItems(lists.surnames);
    m_by->addItems(lists.byNames);
    for (QComboBox* box : {m_first, m_surname, m_by})
        box->setCurrentIndex(-1);
    // pickable controls the first and surname lists. hasByNames controls the by-names and also the
    // noble box, so nobility is offered only where by-names exist.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_firstCaption, m_first, m_surnameCaption, m_surname})
        w->setVisible(lists.pickable);
    for (QWidget* w : std::initializer_list<QWidget*>{m_nobleCaption, m_noble, m_byCaption, m_by})
        w->setVisible(lists.hasByNames);
    // The notice needs a region; with an empty region list it stays hidden.
    m_notice->setVisible(!lists.pickable && m_regions->count() > 0);
    m_building = false;
}

void Tnamenexperte::compose()
{
    if (m_building)
        return;
    // A hidden by-name list contributes an empty by-name.
    m_result = composeExpertName(m_first->currentText(),
                                 !m_by->isHidden() ? m_by->currentText() : QString(),
                                 m_surname->currentText());
    m_edit->setText(m_result);
}

void Tnamenexperte::toggleGender()
{
    // Changing the sex rebuilds and blanks the lists but leaves m_result and the edit field as
    // they were.
    m_male = !m_male;
    m_gender->setText(m_male ? u"männlich"_qs : u"weiblich"_qs);
    buildLists();
}

void Tnamenexperte::generate()
{
    // A ticked noble box counts only while it is shown; a region without by-names ignores it.
    const bool noble = !m_noble->isHidden() && m_noble->isChecked();
    m_result = fullName(m_names, m_rng, m_regions->currentText(), m_male, noble);
    m_edit->setText(m_result);
}

void Tnamenexperte::accept()
{
    m_accepted = true;
    done(1);
}

// Keys that handleDialogKey does not take go to the base class.
void Tnamenexperte::keyPressEvent(QKeyEvent* event)
{
    if (!handleDialogKey(event, [this] { accept(); }))
        TNeuesFenster::keyPressEvent(event);
}
