/*
 * Edits the hero's person data, attributes, bad qualities and energies, and shows the values
 * derived from them, on the basic values page. Editable texts and numbers are registered with the
 * page's FieldBinder, each with a getter on THeldentyp and a setter that edits the HeroDocument.
 * Labels and derived values are kept in m_values by object name and are rewritten from the hero in
 * refreshPage, which also shows or hides the advancement buttons as advancementControls says. Each
 * action first calls commitEdits so a pending field value is stored, and then edits the document.
 * The pick menus open from the "?" buttons or with Insert in their field. The name expert, energy
 * split and shift dialogs are created on first use and then reused.
 */
#include "hero_basic.h"

#include "advancedialogs.h"
#include "menu.h"
#include "namenexperte.h"

#include "common/calendar.h"
#include "common/constants.h"
#include "common/textfile.h"
#include "hero/combatvalues.h"
#include "hero/derivedvalues.h"
#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>

namespace {

// The captions of the attributes and bad qualities: the capitals give the abbreviation.
const std::array<QString, 7> kAttributeCaptions = {
    u"MUt"_qs,         u"KLugheit"_qs,   u"INtuition"_qs, u"CHarisma"_qs, u"FingerFertigkeit"_qs,
    u"GEwandtheit"_qs, u"KörperKraft"_qs};
// Listed in the order of the hero's bad qualities: buildUi uses the same index for the value, the
// caption and the "+" button.
const std::array<QString, 7> kBadQualityCaptions = {
    u"AberGlaube"_qs, u"HöhenAngst"_qs, u"RaumAngst"_qs, u"TotenAngst"_qs,
    u"NeuGier"_qs,    u"GoldGier"_qs,   u"JähZorn"_qs};

// The "?" pick buttons.
const QColor kPickColour(255, 230, 140);
// The labels of the values derived from the hero.
const QColor kValueColour(255, 236, 160);
// The "+" buttons and the advancement buttons.
const QColor kAdvanceColour(144, 238, 144);

} // namespace

Th_grundwerte::Th_grundwerte(WiegeState& state, std::function<void()> closed, QWidget* parent)
    : TSheetPage(state, Page::Basic, std::move(closed), parent)
{
    setObjectName(QStringLiteral("Th_grundwerte"));
    setTexture(ImageStore::Oak);
    setHelpPage(this, QStringLiteral("grunddaten"));
    buildUi();
    // The age field is recognised by its object name "alter", which buildUi gives it.
    connect(&fields(), &FieldBinder::left, this, [this](TZapEdit* edit) {
        if (edit->objectName() == u"alter")
            refresh(); // the date text follows the age even when the age stayed
    });
}

Th_grundwerte::~Th_grundwerte() = default;

void Th_grundwerte::buildUi()
{
    QWidget* c = content();
    FieldBinder& f = fields();
    const auto keep = [](QWidget* w) {
        // A hidden control keeps its place, so the page does not move under the pointer.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    };
    // A "?" button. Given no action it is disabled and is still added.
    const auto pickButton = [this, c](const QString& name, const QString& hint,
                                      std::function<void()> action) {
        auto* button = addButton(new TZapLabel(QStringLiteral("?"), c), kPickColour);
        button->setObjectName(name);
        button->setFont(heroGeneratorFont(16, true));
        button->setWordWrap(false);
        button->setToolTip(hint);
        if (action)
            connect(button, &TZapLabel::clicked, this, std::move(action));
        else
            button->setEnabled(false);
        return button;
    };
    // A "+" button. refreshPage shows and hides it, so it keeps its place while hidden.
    const auto plusButton = [this, c, &keep](const QString& name, const QString& hint,
                                             std::function<void()> action) {
        auto* button = addButton(new TZapLabel(QStringLiteral("+"), c), kAdvanceColour);
        button->setObjectName(name);
        button->setFont(heroGeneratorFont(16, true));
        button->setWordWrap(false);
        button->setToolTip(hint);
        keep(button);
        connect(button, &TZapLabel::clicked, this, std::move(action));
        return button;
    };

    // Person.
    auto* person = new QGridLayout;
    person->setVerticalSpacing(3);
    person->addWidget(TNeuesFenster::caption(QStringLiteral("Person"), c, 16, true), 0, 0, 1, 3);
    // The person grid's next row, shared by textRow and numberRow, which both advance it; row 0
    // holds the heading.
    int row = 1;
    const auto textRow = [&](const QString& title, const QString& name, QString THeldentyp::*member,
                             std::optional<Pick> pick, const QString& hint) {
        person->addWidget(caption(title, c), row, 0);
        person->addWidget(f.add(FieldBinder::Text{name, member}), row, 1);
        if (pick)
            person->addWidget(
                pickButton(name + u"Wahl"_qs, hint, [this, p = *pick] { showPickMenu(p); }), row,
                2);
        ++row;
    };
    const auto numberRow = [&](QGridLayout* grid, int& r, const QString& title,
                               const FieldBinder::Number& field, int column = 0) {
        grid->addWidget(caption(title, c), r, column);
        TZapEdit* edit = f.add(field);
        grid->addWidget(edit, r++, column + 1, Qt::AlignLeft);
        return edit;
    };
    // The name takes row 1. Its "?" is added by hand because it opens the name expert, not a pick
    // menu, and it goes into column 2 of that row.
    textRow(QStringLiteral("Name"), QStringLiteral("name"), &THeldentyp::name, {}, {});
    person->addWidget(pickButton(QStringLiteral("nameWahl"),
                                 QStringLiteral("Namen wählen/erzeugen"),
                                 [this] { openNameExpert(); }),
                      1, 2);
    textRow(QStringLiteral("Typus"), QStringLiteral("typus"), &THeldentyp::typeName, {}, {});
    textRow(QStringLiteral("Gottheit"), QStringLiteral("gottheit"), &THeldentyp::deity, Pick::Deity,
            QStringLiteral("Gottheit wählen"));
    textRow(QStringLiteral("Titel"), QStringLiteral("titel"), &THeldentyp::title, {}, {});
    textRow(QStringLiteral("Stand"), QStringLiteral("stand"), &THeldentyp::estate, Pick::Estate,
            QStringLiteral("Stand der Eltern wählen"));
    textRow(QStringLiteral("Geburtsort"), QStringLiteral("geburtsort"), &THeldentyp::birthplace,
            Pick::Birthplace, QStringLiteral("Geburtsort wählen"));
    numberRow(person, row, QStringLiteral("Alter"),
              {u"alter"_qs, kAgeRange, [](const THeldentyp& h) { return h.age; },
               [this](HeroDocument& d, int v) {
                   d.edit([this, v](THeldentyp& h) {
                       setAgeKeepingBirthday(h, v, state().settings().date);
                   });
               },
               QStringLiteral("wirkt sich auf das Geburtsdatum aus")});
    person->addWidget(caption(QStringLiteral("Geburtstag"), c), row, 0);
    auto* birthday = addButton(new TZapLabel(c));
    birthday->setObjectName(QStringLiteral("geburtstag"));
    birthday->setFont(heroGeneratorFont(14));
    birthday->setWordWrap(false);
    connect(birthday, &TZapLabel::clicked, this, &Th_grundwerte::pickBirthday);
    // Stored by name, like the derived values, so that refreshPage can rewrite its text.
    m_values.insert(QStringLiteral("geburtstag"), birthday);
    person->addWidget(birthday, row, 1);
    person->addWidget(pickButton(QStringLiteral("geburtstagWahl"),
                                 QStringLiteral("Geburtstag neu einstellen"),
                                 [this] { pickBirthday(); }),
                      row++, 2);
    numberRow(
        person, row, QStringLiteral("Größe"),
        FieldBinder::number(u"groesse"_qs, kHeightRange, FieldBinder::member(&THeldentyp::height)));
    numberRow(
        person, row, QStringLiteral("Gewicht"),
        FieldBinder::number(u"gewicht"_qs, kWeightRange, FieldBinder::member(&THeldentyp::weight)));
    textRow(QStringLiteral("Haarfarbe"), QStringLiteral("haarfarbe"), &THeldentyp::hairColour,
            Pick::HairColour, QStringLiteral("Haarfarbe wählen"));
    textRow(QStringLiteral("Augenfarbe"), QStringLiteral("augenfarbe"), &THeldentyp::eyeColour,
            Pick::EyeColour, QStringLiteral("Augenfarbe der Haarfarbe anpassen"));
    person->addWidget(caption(QStringLiteral("Geschlecht"), c), row, 0);
    auto* sex = addButton(new TZapLabel(c));
    sex->setObjectName(QStringLiteral("geschlecht"));
    sex->setFont(heroGeneratorFont(14));
    sex->setWordWrap(false);
    sex->setToolTip(QStringLiteral("Geschlecht wechseln (Alt+G)"));
    sex->setAccelerator(u'g'); // not in either caption: the Alt letter of "Geschlecht"
    connect(sex, &TZapLabel::clicked, this, &Th_grundwerte::toggleSex);
    m_values.insert(QStringLiteral("geschlecht"), sex);
    person->addWidget(sex, row++, 1);
    person->setRowStretch(row, 1);

    // Attributes and bad qualities.
    auto* qualities = new QGridLayout;
    qualities->setVerticalSpacing(3);
    qualities->setHorizontalSpacing(4);
    int qrow = 0;
    qualities->addWidget(TNeuesFenster::caption(QStringLiteral("Eigenschaften"), c, 16, true),
                         qrow++, 0, 1, 3);
    // Each field is named after the lower-case attribute abbreviation, and its "+" goes into
    // column 2 of the row numberRow has just filled (qrow - 1).
    for (int i = 0; i < kAttributeCount; ++i) {
        const auto k = std::size_t(i);
        const QString name = Names::attributeAbbreviations[k].toLower();
        numberRow(qualities, qrow, kAttributeCaptions[k],
                  {name, kAttributeRange, [k](const THeldentyp& h) { return h.attributes[k]; },
                   [i](HeroDocument& d, int v) {
                       // A typed attribute value goes through setAttributeValue inside the edit
                       // rather than straight into attributes[k].
                       d.edit([i, v](THeldentyp& h) { setAttributeValue(h, i, v); });
                   }});
        qualities->addWidget(m_raise[k] = plusButton(name + u"Plus"_qs,
                                                     QStringLiteral("Eigenschaft steigern"),
                                                     [this, i] { raiseAttribute(i); }),
                             qrow - 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // An 8-pixel gap between the attributes and the bad qualities.
    qualities->addItem(new QSpacerItem(0, 8), qrow++, 0);
    for (int i = 0; i < kBadQualityCount; ++i) {
        const auto k = std::size_t(i);
        const QString name = Names::badQualityAbbreviations[k].toLower();
        numberRow(qualities, qrow, kBadQualityCaptions[k],
                  {name, kBadQualityRange, [k](const THeldentyp& h) { return h.badQualities[k]; },
                   [i](HeroDocument& d, int v) {
                       d.edit([i, v](THeldentyp& h) { setBadQualityValue(h, i, v); });
                   }});
        qualities->addWidget(m_lower[k] =
                                 plusButton(name + u"Plus"_qs, QStringLiteral("Senkung versuchen"),
                                            [this, i] { lowerBadQuality(i); }),
                             qrow - 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    }
    qualities->setRowStretch(qrow, 1);

    // Energies, adventure points and what follows from the values.
    auto* energies = new QGridLayout;
    energies->setVerticalSpacing(3);
    energies->setHorizontalSpacing(4);
    int erow = 0;
    energies->addWidget(TNeuesFenster::caption(QStringLiteral("Energien"), c, 16, true), erow++, 0,
                        1, 3);
    numberRow(energies, erow, QStringLiteral("LebensEnergie"),
              FieldBinder::number(u"le"_qs, kLeRange, FieldBinder::member(&TBasis::le)));
    // LE and AE have separate "+" buttons with separate visibility, but both start the same
    // growEnergy.
    energies->addWidget(m_growLe = plusButton(u"lePlus"_qs, QStringLiteral("Energie steigern"),
                                              [this] { growEnergy(); }),
                        erow - 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    numberRow(energies, erow, QStringLiteral("AstralEnergie"),
              FieldBinder::number(
                  u"ae"_qs, kAeRange, FieldBinder::member(&TBasis::ae),
                  QStringLiteral("ein Wert >0 ist Pflicht, um die Zauberauswahl zu aktivieren")));
    energies->addWidget(m_growAe = plusButton(u"aePlus"_qs, QStringLiteral("Energie steigern"),
                                              [this] { growEnergy(); }),
                        erow - 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    numberRow(energies, erow, QStringLiteral("KarmaEnergie"),
              FieldBinder::number(u"ke"_qs, kKeRange, FieldBinder::member(&TBasis::ke),
                                  QStringLiteral("nur für Geweihte")));
    numberRow(energies, erow, QStringLiteral("AbenteuerPunkte"),
              {u"ap"_qs, kAdventurePointRange, [](const THeldentyp& h) { return h.ap; },
               [this](HeroDocument& d, int v) {
                   // Setting the adventure points may return a shift offer, which offerShift turns
                   // into a dialog once the field has been left.
                   offerShift(d.edit([v](THeldentyp& h) { return setAdventurePoints(h, v); }));
               }});
    auto* earnedCaption = caption(QStringLiteral("im letzten Abenteuer verdient"), c);
    earnedCaption->setWordWrap(true);
    energies->addWidget(earnedCaption, erow, 0);
    // The getter always returns 0, so the field shows 0 again after each refresh, and each entry
    // adds that amount rather than setting a total.
    TZapEdit* earned = f.add(FieldBinder::Number{
        u"verdient"_qs, kAdventurePointRange, [](const THeldentyp&) { return 0; },
        [this](HeroDocument& d, int v) {
            offerShift(d.edit([v](THeldentyp& h) { return addEarnedAdventurePoints(h, v); }));
        }});
    energies->addWidget(earned, erow++, 1, Qt::AlignLeft | Qt::AlignVCenter);
    energies->addItem(new QSpacerItem(0, 8), erow++, 0);
    // Each derived value gets a label named like its m_values key, filled only in refreshPage.
    for (const auto& [title, name] :
         {std::pair{u"AUsdauer"_qs, u"au"_qs}, std::pair{u"MagieResistenz"_qs, u"mr"_qs},
          std::pair{u"ATtacke-Basis"_qs, u"atBasis"_qs},
          std::pair{u"PArade-Basis"_qs, u"paBasis"_qs},
          std::pair{u"FernKampf-Basis"_qs, u"fkBasis"_qs},
          std::pair{u"AUsweichen"_qs, u"ausweichen"_qs}, std::pair{u"STufe"_qs, u"stufe"_qs},
          std::pair{u"Ruf"_qs, u"ruf"_qs}, std::pair{u"Tragkraft"_qs, u"tragkraft"_qs}}) {
        energies->addWidget(caption(title, c), erow, 0);
        TZapLabel* value = caption(QString(), c);
        value->setObjectName(name);
        value->setTextColor(kValueColour);
        m_values.insert(name, value);
        energies->addWidget(value, erow++, 1, 1, 2);
    }
    energies->setRowStretch(erow, 1);

    // The budget of a level that is spent otherwise than by "+".
    auto* advance = new QHBoxLayout;
    advance->setSpacing(16);
    const auto advanceButton = [this, c, &keep](const QString& text, const char* name,
                                                std::function<void()> action) {
        auto* b = addButton(new TZapLabel(text, c), kAdvanceColour);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(heroGeneratorFont(14, true));
        b->setWordWrap(false);
        keep(b);
        connect(b, &TZapLabel::clicked, this, std::move(action));
        return b;
    };
    m_convert = advanceButton(QStringLiteral("10 ZF in W6+2 AE umwandeln"), "umwandeln",
                              [this] { convert(); });
    m_forget = advanceButton(QStringLiteral("Restliche Steigerung vergessen"), "vergessen",
                             [this] { forget(); });
    advance->addWidget(m_convert);
    advance->addWidget(m_forget);
    advance->addStretch();

    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    // The person, qualities and energies columns share the width 5:3:3.
    columns->addLayout(person, 5);
    columns->addLayout(qualities, 3);
    columns->addLayout(energies, 3);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 6, 12, 8);
    layout->addLayout(columns, 1);
    layout->addSpacing(4);
    layout->addLayout(advance);
    layout->addSpacing(4);
    layout->addLayout(pageBar());

    // Keys: the fields with Insert open their pick lists; the buttons have Alt letters.
    for (TZapEdit* edit : f.fields())
        edit->installEventFilter(this);
    finishControls();
    adjustSize();
}

void Th_grundwerte::refreshPage()
{
    const THeldentyp& h = hero();
    m_values[u"geburtstag"_qs]->setText(dateText(h.birthDay, h.birthMonth, h.birthYear, false));
    m_values[u"geschlecht"_qs]->setText(h.male ? u"männlich"_qs : u"weiblich"_qs);
    m_values[u"au"_qs]->setText(QString::number(endurance(h)));
    m_values[u"mr"_qs]->setText(QString::number(magicResistance(h)));
    m_values[u"atBasis"_qs]->setText(QString::number(attackBase(h)));
    m_values[u"paBasis"_qs]->setText(QString::number(parryBase(h)));
    m_values[u"fkBasis"_qs]->setText(QString::number(rangedBase(h)));
    m_values[u"ausweichen"_qs]->setText(QString::number(dodgeBase(h)));
    m_values[u"stufe"_qs]->setText(QString::number(h.level));
    m_values[u"ruf"_qs]->setText(fameOf(h.level));
    m_values[u"tragkraft"_qs]->setText(QString::number(carryingCapacity(h)) + u" Uz"_qs);

    // All seven attribute "+" buttons share one flag; each bad quality has its own.
    const AdvancementControls shown = advancementControls(h);
    for (TZapLabel* b : m_raise)
        b->setVisible(shown.raiseAttribute);
    for (std::size_t k = 0; k < m_lower.size(); ++k)
        m_lower[k]->setVisible(shown.lowerBadQuality[k]);
    m_growLe->setVisible(shown.growLe);
    m_growAe->setVisible(shown.growAe);
    m_convert->setVisible(shown.convert);
    m_forget->setVisible(shown.forget);
}

bool Th_grundwerte::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<TZapEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
        // textOf gives nothing for number fields, so Insert there goes to the base class.
        const FieldBinder::Text* text = fields().textOf(edit);
        // Insert in the name field opens the name expert, like the name's "?" button.
        if (text && text->member == &THeldentyp::name) {
            openNameExpert();
            return true;
        }
        // Walks the Pick values from Deity to EyeColour as integers and opens the menu whose field
        // member matches this one.
        for (int p = int(Pick::Deity); text && p <= int(Pick::EyeColour); ++p) {
            if (pickField(Pick(p)) == text->member) {
                showPickMenu(Pick(p));
                return true;
            }
        }
    }
    return TSheetPage::eventFilter(watched, event);
}

std::unique_ptr<QMenu> Th_grundwerte::pickMenu(Pick pick)
{
    auto menu = std::make_unique<QMenu>();
    menu->setFont(heroGeneratorFont(14));
    // Each entry calls choose with its own text, captured by value.
    const auto add = [this, pick](QMenu* into, const QString& entry) {
        into->addAction(entry, this, [this, pick, entry] { choose(pick, entry); });
    };
    switch (pick) {
    case Pick::Deity:
        for (const QString& d : deities())
            add(menu.get(), d);
        break;
    case Pick::Estate:
        for (const QString& e : estateChoices(hero()))
            add(menu.get(), e);
        break;
    case Pick::Birthplace:
        // Birthplaces and hair colours are grouped in submenus by region and by colour group.
        for (const BirthplaceRegion& region : state().birthplaces) {
            QMenu* sub = menu->addMenu(region.name);
            for (const QString& town : region.towns)
                add(sub, town);
        }
        break;
    case Pick::HairColour:
        for (const HairColourGroup& group : hairColourGroups()) {
            QMenu* sub = menu->addMenu(group.group);
            for (const QString& colour : group.colours)
                add(sub, colour);
        }
        break;
    case Pick::EyeColour: {
        const QStringList choices = eyeColourChoices();
        // The first eye colour choice stands apart, above a separator.
        add(menu.get(), choices.first());
        menu->addSeparator();
        for (qsizetype i = 1; i < choices.size(); ++i)
            add(menu.get(), choices[i]);
        break;
    }
    }
    return menu;
}

void Th_grundwerte::showPickMenu(Pick pick)
{
    // Commits first, so that a value typed into the field is stored before the menu replaces it.
    commitEdits();
    std::unique_ptr<QMenu> menu = pickMenu(pick);
    // Looks for the text field bound to the pick's member so the menu opens just below it; without
    // one, the menu opens at the pointer.
    TZapEdit* field = nullptr;
    for (TZapEdit* e : fields().fields()) {
        const FieldBinder::Text* text = fields().textOf(e);
        if (text && text->member == pickField(pick))
            field = e;
    }
    menu->exec(field ? field->mapToGlobal(QPoint(0, field->height())) : QCursor::pos());
    activateWindow();
}

void Th_grundwerte::choose(Pick pick, const QString& value)
{
    // applyPick gets the random generator, and the field of the pick gets the focus back once the
    // menu is gone.
    document().edit([&](THeldentyp& h) { applyPick(h, pick, value, state().rng); });
    for (TZapEdit* e : fields().fields()) {
        const FieldBinder::Text* text = fields().textOf(e);
        if (text && text->member == pickField(pick))
            e->setFocus(Qt::OtherFocusReason);
    }
}

void Th_grundwerte::pickBirthday()
{
    commitEdits();
    const THeldentyp& h = hero();
    SuiteDate birthday{h.birthDay, h.birthMonth, h.birthYear};
    // pickDate works on the copy in place and returns false on cancel, which leaves the hero
    // unchanged.
    if (!state().dateCommand.pickDate(birthday))
        return;
    document().edit([&](THeldentyp& b) {
        b.birthDay = birthday.day;
        b.birthMonth = birthday.month;
        b.birthYear = birthday.year;
        // After the new birthday the age is recomputed against the settings' date.
        recomputeAge(b, state().settings().date);
    });
}

void Th_grundwerte::toggleSex()
{
    commitEdits();
    document().edit([](THeldentyp& h) { h.male = !h.male; });
}

void Th_grundwerte::raiseAttribute(int attribute)
{
    commitEdits();
    // The :: picks the free function, because inside the class this name means the member
    // function.
    document().edit([attribute](THeldentyp& h) { ::raiseAttribute(h, attribute); });
}

void Th_grundwerte::lowerBadQuality(int badQuality)
{
    commitEdits();
    document().edit(
        [this, badQuality](THeldentyp& h) { ::lowerBadQuality(h, badQuality, state().rng); });
}

void Th_grundwerte::growEnergy()
{
    commitEdits();
    // The first edit raises the energy and may return the amount to divide; without one there is
    // nothing to split.
    const std::optional<EnergySplit> split =
        document().edit([this](THeldentyp& h) { return ::growEnergy(h, state().rng); });
    if (!split)
        return;
    // The dialog asks how much goes to LE. Cancelling leaves the first edit in place and applies
    // no split.
    const std::optional<int> toLe = splitDialog().ask(*split);
    if (toLe)
        document().edit([&](THeldentyp& h) { applyEnergySplit(h, *split, *toLe); });
}

void Th_grundwerte::convert()
{
    commitEdits();
    document().edit([this](THeldentyp& h) { convertToAstralEnergy(h, state().rng); });
}

void Th_grundwerte::forget()
{
    commitEdits();
    // The answer defaults to No; anything else keeps the remaining increases.
    if (Dialogs::ask(kForgetQuestion, false, this) != Dialogs::Answer::Yes)
        return;
    document().edit([](THeldentyp& h) { forgetIncreases(h); });
}

void Th_grundwerte::offerShift(const std::optional<ShiftOffer>& offer)
{
    if (!offer)
        return;
    // After the field has been left: the dialog does not open inside the focus change.
    QMetaObject::invokeMethod(
        this,
        [this, offer = *offer] {
            const std::optional<int> shift = shiftDialog().ask(offer);
            // Cancelling or choosing a shift of 0 changes nothing.
            if (shift && *shift != 0)
                document().edit([&](THeldentyp& h) { applyShift(h, offer, *shift); });
        },
        Qt::QueuedConnection);
}

Ttawverschiebung& Th_grundwerte::shiftDialog()
{
    // Created on first use and reused for every later offer; m_split and m_nameExpert work the
    // same way.
    if (!m_shift)
        m_shift = std::make_unique<Ttawverschiebung>();
    return *m_shift;
}

void Th_grundwerte::openNameExpert()
{
    commitEdits();
    // The expert starts from the current name and sex. A cancelled or unchanged result edits
    // nothing, so the document and the title stay as they are.
    const std::optional<QString> name = nameExpert().ask(hero().name, hero().male);
    activateWindow();
    if (name && *name != hero().name) {
        document().edit([&](THeldentyp& h) { h.name = *name; });
        // After a new name the page title takes it.
        setTitel(hero().name);
    }
}

Tnamenexperte& Th_grundwerte::nameExpert()
{
    if (!m_nameExpert)
        m_nameExpert = std::make_unique<Tnamenexperte>(state().names, state().rng);
    return *m_nameExpert;
}

Tleteilung& Th_grundwerte::splitDialog()
{
    if (!m_split)
        m_split = std::make_unique<Tleteilung>();
    return *m_split;
}
