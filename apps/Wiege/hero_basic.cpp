#include "hero_basic.h"

#include "menu.h"
#include "printit.h"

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

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace {

const QStringList kDeities = {u"Praios"_qs, u"Rondra"_qs,  u"Efferd"_qs,   u"Travia"_qs,
                              u"Boron"_qs,  u"Hesinde"_qs, u"Firun"_qs,    u"Tsa"_qs,
                              u"Phex"_qs,   u"Peraine"_qs, u"Ingerimm"_qs, u"Rahja"_qs};
const QStringList kEstates = {u"unfrei"_qs, u"arm"_qs,    u"mittelständisch"_qs,
                              u"reich"_qs,  u"adelig"_qs, u"Findelkind"_qs};
const QList<std::pair<QString, QStringList>> kHairColours = {
    {u"blond"_qs,
     {u"aschblond"_qs, u"blond"_qs, u"dunkelblond"_qs, u"goldblond"_qs, u"hellblond"_qs,
      u"mittelblond"_qs, u"rotblond"_qs, u"weißblond"_qs, u"weizenblond"_qs}},
    {u"rot"_qs,
     {u"brandrot"_qs, u"dunkelrot"_qs, u"hellrot"_qs, u"karottenrot"_qs, u"kastanienrot"_qs,
      u"kupferrot"_qs, u"rot"_qs, u"rotblond"_qs, u"scharlachrot"_qs}},
    {u"braun"_qs, {u"braun"_qs, u"dunkelbraun"_qs, u"hellbraun"_qs, u"nußbraun"_qs}},
    {u"schwarz"_qs, {u"blauschwarz"_qs, u"pechschwarz"_qs, u"schwarz"_qs}},
    {u"sonstige"_qs,
     {u"albino"_qs, u"grau"_qs, u"kahl"_qs, u"schneeweiß"_qs, u"silber"_qs, u"weiß"_qs}}};
const QStringList kEyeColours = {u"blau"_qs,     u"braun"_qs,    u"dunkelbraun"_qs, u"grau"_qs,
                                 u"graublau"_qs, u"graugrün"_qs, u"grün"_qs,        u"rot"_qs,
                                 u"schwarz"_qs,  u"violett"_qs,  u"weiß"_qs};

// The captions of the attributes and bad qualities: the capitals give the abbreviation.
const std::array<QString, 7> kAttributeCaptions = {
    u"MUt"_qs,         u"KLugheit"_qs,   u"INtuition"_qs, u"CHarisma"_qs, u"FingerFertigkeit"_qs,
    u"GEwandtheit"_qs, u"KörperKraft"_qs};
const std::array<QString, 7> kBadQualityCaptions = {
    u"AberGlaube"_qs, u"HöhenAngst"_qs, u"RaumAngst"_qs, u"TotenAngst"_qs,
    u"NeuGier"_qs,    u"GoldGier"_qs,   u"JähZorn"_qs};

constexpr int kPageWidth = 640;
constexpr int kPageHeight = 480;

} // namespace

Th_grundwerte::Th_grundwerte(WiegeState& state, std::function<void()> closed, QWidget* parent)
    : TNeuesFenster(parent), m_state(state), m_closed(std::move(closed))
{
    setObjectName(QStringLiteral("Th_grundwerte"));
    setTag(kSharedPositionTag);
    setTexture(ImageStore::Oak);
    setHelpPage(this, QStringLiteral("grunddaten"));
    buildUi();
    resize(kPageWidth, kPageHeight);
    connect(&m_state, &WiegeState::dateChanged, this, &Th_grundwerte::refresh);
}

Th_grundwerte::~Th_grundwerte() = default;

TZapEdit* Th_grundwerte::addNumber(const QString& name, NumberField field)
{
    auto* edit = new TZapEdit(content());
    edit->setObjectName(name);
    edit->setKind(TZapEdit::tzeint);
    edit->setCheck(TZapEdit::tzecorrect);
    edit->setMinimum(field.min);
    edit->setMaximum(field.max);
    edit->setLimited(true);
    edit->setFont(heroGeneratorFont(14));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(58);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this] { modified(); });
    connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    m_numbers.insert(edit, std::move(field));
    return edit;
}

TZapEdit* Th_grundwerte::addText(const QString& name, TextField field)
{
    auto* edit = new TZapEdit(content());
    edit->setObjectName(name);
    edit->setFont(heroGeneratorFont(14));
    edit->setMinimumWidth(170);
    edit->installEventFilter(this);
    QString THeldentyp::*member = field.member;
    connect(edit, &QLineEdit::textEdited, this, [this, member](const QString& text) {
        hero().*member = text;
        modified();
    });
    connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    m_texts.insert(edit, field);
    return edit;
}

void Th_grundwerte::buildUi()
{
    QWidget* c = content();
    const auto pickButton = [this, c](const QString& name, const QString& hint,
                                      std::function<void()> action) {
        auto* button = addButton(new TZapLabel(QStringLiteral("?"), c), QColor(255, 230, 140));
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

    // Person.
    auto* person = new QGridLayout;
    person->setVerticalSpacing(3);
    person->addWidget(TNeuesFenster::caption(QStringLiteral("Person"), c, 16, true), 0, 0, 1, 3);
    int row = 1;
    const auto textRow = [&](const QString& title, const QString& name, QString THeldentyp::*member,
                             std::optional<Pick> pick, const QString& hint) {
        person->addWidget(caption(title, c), row, 0);
        person->addWidget(addText(name, {member, pick}), row, 1);
        if (pick)
            person->addWidget(
                pickButton(name + u"Wahl"_qs, hint, [this, p = *pick] { showPickMenu(p); }), row,
                2);
        ++row;
    };
    textRow(QStringLiteral("Name"), QStringLiteral("name"), &THeldentyp::name, {}, {});
    person->addWidget(pickButton(QStringLiteral("nameWahl"),
                                 QStringLiteral("Namen wählen/erzeugen – ") + Tmenu::kLaterHint,
                                 {}),
                      1, 2);
    textRow(QStringLiteral("Typus"), QStringLiteral("typus"), &THeldentyp::typeName, {}, {});
    textRow(QStringLiteral("Gottheit"), QStringLiteral("gottheit"), &THeldentyp::deity, Pick::Deity,
            QStringLiteral("Gottheit wählen"));
    textRow(QStringLiteral("Titel"), QStringLiteral("titel"), &THeldentyp::title, {}, {});
    textRow(QStringLiteral("Stand"), QStringLiteral("stand"), &THeldentyp::estate, Pick::Estate,
            QStringLiteral("Stand der Eltern wählen"));
    textRow(QStringLiteral("Geburtsort"), QStringLiteral("geburtsort"), &THeldentyp::birthplace,
            Pick::Birthplace, QStringLiteral("Geburtsort wählen"));
    person->addWidget(caption(QStringLiteral("Alter"), c), row, 0);
    TZapEdit* age =
        addNumber(QStringLiteral("alter"),
                  {5, 2000, [this] { return hero().age; },
                   [this](int v) { setAgeKeepingBirthday(hero(), v, m_state.settings().date); }});
    age->setToolTip(QStringLiteral("wirkt sich auf das Geburtsdatum aus"));
    person->addWidget(age, row++, 1, Qt::AlignLeft);
    person->addWidget(caption(QStringLiteral("Geburtstag"), c), row, 0);
    auto* birthday = addButton(new TZapLabel(c));
    birthday->setObjectName(QStringLiteral("geburtstag"));
    birthday->setFont(heroGeneratorFont(14));
    birthday->setWordWrap(false);
    connect(birthday, &TZapLabel::clicked, this, &Th_grundwerte::pickBirthday);
    m_values.insert(QStringLiteral("geburtstag"), birthday);
    person->addWidget(birthday, row, 1);
    person->addWidget(pickButton(QStringLiteral("geburtstagWahl"),
                                 QStringLiteral("Geburtstag neu einstellen"),
                                 [this] { pickBirthday(); }),
                      row++, 2);
    const auto numberRow = [&](QGridLayout* grid, int& r, const QString& title, const QString& name,
                               NumberField field, int column = 0) {
        grid->addWidget(caption(title, c), r, column);
        grid->addWidget(addNumber(name, std::move(field)), r++, column + 1, Qt::AlignLeft);
    };
    // A field that stands for one number member of the hero (or of its basis).
    const auto memberField = [this](int min, int max, auto m) {
        return NumberField{min, max, [this, m] { return hero().*m; },
                           [this, m](int v) { hero().*m = v; }};
    };
    numberRow(person, row, QStringLiteral("Größe"), QStringLiteral("groesse"),
              memberField(20, 400, &THeldentyp::height));
    numberRow(person, row, QStringLiteral("Gewicht"), QStringLiteral("gewicht"),
              memberField(5, 300, &THeldentyp::weight));
    textRow(QStringLiteral("Haarfarbe"), QStringLiteral("haarfarbe"), &THeldentyp::hairColour,
            Pick::HairColour, QStringLiteral("Haarfarbe wählen"));
    textRow(QStringLiteral("Augenfarbe"), QStringLiteral("augenfarbe"), &THeldentyp::eyeColour,
            Pick::EyeColour, QStringLiteral("Augenfarbe der Haarfarbe anpassen"));
    person->addWidget(caption(QStringLiteral("Geschlecht"), c), row, 0);
    auto* sex = addButton(new TZapLabel(c));
    sex->setObjectName(QStringLiteral("geschlecht"));
    sex->setFont(heroGeneratorFont(14));
    sex->setWordWrap(false);
    connect(sex, &TZapLabel::clicked, this, &Th_grundwerte::toggleSex);
    m_values.insert(QStringLiteral("geschlecht"), sex);
    person->addWidget(sex, row++, 1);
    person->setRowStretch(row, 1);

    // Attributes and bad qualities.
    auto* qualities = new QGridLayout;
    qualities->setVerticalSpacing(3);
    int qrow = 0;
    qualities->addWidget(TNeuesFenster::caption(QStringLiteral("Eigenschaften"), c, 16, true),
                         qrow++, 0, 1, 2);
    for (int i = 0; i < kAttributeCount; ++i) {
        const auto k = std::size_t(i);
        numberRow(qualities, qrow, kAttributeCaptions[k],
                  Names::attributeAbbreviations[k].toLower(),
                  {1, 30, [this, k] { return hero().attributes[k]; },
                   [this, k](int v) {
                       const int oldAttack = attackBase(hero());
                       const int oldParry = parryBase(hero());
                       hero().attributes[k] = v;
                       adjustCombatForAttributes(hero(), oldAttack, oldParry);
                   }});
    }
    qualities->addItem(new QSpacerItem(0, 8), qrow++, 0);
    for (int i = 0; i < kBadQualityCount; ++i) {
        const auto k = std::size_t(i);
        numberRow(qualities, qrow, kBadQualityCaptions[k],
                  Names::badQualityAbbreviations[k].toLower(),
                  {0, 18, [this, k] { return hero().badQualities[k]; },
                   [this, k](int v) { hero().badQualities[k] = v; }});
    }
    qualities->setRowStretch(qrow, 1);

    // Energies and what follows from the values.
    auto* energies = new QGridLayout;
    energies->setVerticalSpacing(3);
    int erow = 0;
    energies->addWidget(TNeuesFenster::caption(QStringLiteral("Energien"), c, 16, true), erow++, 0,
                        1, 2);
    numberRow(energies, erow, QStringLiteral("LebensEnergie"), QStringLiteral("le"),
              memberField(1, 300, &TBasis::le));
    numberRow(energies, erow, QStringLiteral("AstralEnergie"), QStringLiteral("ae"),
              memberField(0, 1000, &TBasis::ae));
    findChild<TZapEdit*>(QStringLiteral("ae"))
        ->setToolTip(QStringLiteral("ein Wert >0 ist Pflicht, um die Zauberauswahl zu aktivieren"));
    numberRow(energies, erow, QStringLiteral("KarmaEnergie"), QStringLiteral("ke"),
              memberField(0, 1000, &TBasis::ke));
    findChild<TZapEdit*>(QStringLiteral("ke"))->setToolTip(QStringLiteral("nur für Geweihte"));
    numberRow(energies, erow, QStringLiteral("AbenteuerPunkte"), QStringLiteral("ap"),
              memberField(0, 32000, &THeldentyp::ap));
    energies->addItem(new QSpacerItem(0, 8), erow++, 0);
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
        value->setTextColor(QColor(255, 236, 160));
        m_values.insert(name, value);
        energies->addWidget(value, erow++, 1);
    }
    energies->setRowStretch(erow, 1);

    // The bar of the hero sheet's pages.
    auto* bar = new QHBoxLayout;
    bar->setSpacing(10);
    struct Entry {
        const char* name;
        QString caption;
        std::function<void()> run; // empty: a page of a later version
    };
    const QList<Entry> entries = {
        {"grunddaten", QStringLiteral("Grunddaten"), [this] { refresh(); }},
        {"talente", QStringLiteral("Talente+Rituale"), {}},
        {"zauber", QStringLiteral("Zauber"), {}},
        {"sonstiges", QStringLiteral("Sonstiges"), {}},
        {"gepaeck", QStringLiteral("Gepäck"), {}},
        {"drucken", QStringLiteral("Drucken"), [this] { print(); }},
        {"laden", QStringLiteral("Laden"), [this] { loadHero(); }},
        {"speichern", QStringLiteral("Speichern"), [this] { saveHero(); }},
    };
    for (const Entry& e : entries) {
        auto* label = addButton(new TZapLabel(e.caption, c));
        label->setObjectName(QString::fromLatin1(e.name));
        label->setFont(heroGeneratorFont(15, true));
        label->setWordWrap(false);
        if (e.run) {
            connect(label, &TZapLabel::clicked, this, e.run);
        } else {
            label->setEnabled(false);
            label->setToolTip(Tmenu::kLaterHint);
        }
        bar->addWidget(label);
        if (e.caption == u"Gepäck")
            bar->addStretch();
    }

    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    columns->addLayout(person, 5);
    columns->addLayout(qualities, 3);
    columns->addLayout(energies, 3);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 6, 12, 8);
    layout->addLayout(columns, 1);
    layout->addSpacing(6);
    layout->addLayout(bar);
}

void Th_grundwerte::setTitles()
{
    setTitel(hero().name);
    if (m_print)
        m_print->setTitel(hero().name);
}

void Th_grundwerte::showPage()
{
    setTitles();
    refresh();
    // Centred on the screen; a page shown before keeps its place (shared position).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - kPageWidth / 2, area.height() / 2 - kPageHeight / 2);
    }
    show();
    raise();
    activateWindow();
}

void Th_grundwerte::refresh()
{
    m_refreshing = true;
    const THeldentyp& h = hero();
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (it.key()->text() != h.*(it->member))
            it.key()->setText(h.*(it->member));
    }
    for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it)
        it.key()->setText(QString::number(it->get()));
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
    m_refreshing = false;
}

void Th_grundwerte::commitNumber(TZapEdit* edit)
{
    const auto it = m_numbers.constFind(edit);
    if (it == m_numbers.cend() || m_refreshing)
        return;
    edit->checkOnExit();
    const int value = TextFile::parseInteger(edit->text()).value_or(it->get());
    if (value != it->get())
        it->set(value);
    refresh();
}

void Th_grundwerte::commitEdits()
{
    if (auto* edit = qobject_cast<TZapEdit*>(focusWidget()))
        commitNumber(edit);
}

bool Th_grundwerte::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<TZapEdit*>(watched);
    if (edit && event->type() == QEvent::FocusOut) {
        commitNumber(edit);
        if (edit->objectName() == u"name")
            setTitles();
    } else if (edit && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
        const auto text = m_texts.constFind(edit);
        if (text != m_texts.cend() && text->pick) {
            showPickMenu(*text->pick);
            return true;
        }
    }
    return TNeuesFenster::eventFilter(watched, event);
}

std::unique_ptr<QMenu> Th_grundwerte::pickMenu(Pick pick)
{
    auto menu = std::make_unique<QMenu>();
    menu->setFont(heroGeneratorFont(14));
    const auto add = [this, pick](QMenu* into, const QString& entry) {
        into->addAction(entry, this, [this, pick, entry] { choose(pick, entry); });
    };
    switch (pick) {
    case Pick::Deity:
        for (const QString& d : kDeities)
            add(menu.get(), d);
        break;
    case Pick::Estate:
        for (const QString& e : kEstates)
            add(menu.get(), e);
        add(menu.get(), hero().typeName);
        break;
    case Pick::Birthplace:
        for (const BirthplaceRegion& region : m_state.birthplaces) {
            QMenu* sub = menu->addMenu(region.name);
            for (const QString& town : region.towns)
                add(sub, town);
        }
        break;
    case Pick::HairColour:
        for (const auto& [group, colours] : kHairColours) {
            QMenu* sub = menu->addMenu(group);
            for (const QString& colour : colours)
                add(sub, colour);
        }
        break;
    case Pick::EyeColour:
        add(menu.get(), kMatching);
        menu->addSeparator();
        for (const QString& e : kEyeColours)
            add(menu.get(), e);
        break;
    }
    return menu;
}

void Th_grundwerte::showPickMenu(Pick pick)
{
    std::unique_ptr<QMenu> menu = pickMenu(pick);
    TZapEdit* field = nullptr;
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (it->pick == pick)
            field = it.key();
    }
    menu->exec(field ? field->mapToGlobal(QPoint(0, field->height())) : QCursor::pos());
}

void Th_grundwerte::choose(Pick pick, const QString& value)
{
    THeldentyp& h = hero();
    QString THeldentyp::*member = nullptr;
    QString text = value;
    switch (pick) {
    case Pick::Deity:
        member = &THeldentyp::deity;
        break;
    case Pick::Estate:
        member = &THeldentyp::estate;
        break;
    case Pick::Birthplace:
        member = &THeldentyp::birthplace;
        break;
    case Pick::HairColour:
        member = &THeldentyp::hairColour;
        break;
    case Pick::EyeColour:
        member = &THeldentyp::eyeColour;
        if (value == kMatching)
            text = eyeColourFor(h.hairColour, m_state.rng);
        break;
    }
    h.*member = text;
    modified();
    refresh();
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (it->member == member)
            it.key()->setFocus(Qt::OtherFocusReason);
    }
}

void Th_grundwerte::pickBirthday()
{
    commitEdits();
    THeldentyp& h = hero();
    SuiteDate birthday{h.birthDay, h.birthMonth, h.birthYear};
    if (!m_state.dateCommand.pickDate(birthday))
        return;
    h.birthDay = birthday.day;
    h.birthMonth = birthday.month;
    h.birthYear = birthday.year;
    recomputeAge(h, m_state.settings().date);
    modified();
    refresh();
}

void Th_grundwerte::toggleSex()
{
    hero().male = !hero().male;
    modified();
    refresh();
}

Tprintit& Th_grundwerte::printWindow()
{
    if (!m_print)
        m_print = std::make_unique<Tprintit>(m_state);
    return *m_print;
}

void Th_grundwerte::print()
{
    commitEdits();
    printWindow().setTitel(hero().name);
    printWindow().run();
}

void Th_grundwerte::loadHero()
{
    commitEdits();
    if (!HeroFile::load(m_state, this))
        return;
    setTitles();
    refresh();
}

bool Th_grundwerte::saveHero()
{
    commitEdits();
    return HeroFile::save(m_state, this);
}

void Th_grundwerte::showEvent(QShowEvent* event)
{
    TNeuesFenster::showEvent(event);
    highlightLabel(nullptr);
}

void Th_grundwerte::closeEvent(QCloseEvent* event)
{
    commitEdits();
    if (!HeroFile::mayDiscard(m_state, this)) {
        event->ignore();
        return;
    }
    TNeuesFenster::closeEvent(event);
    if (m_closed)
        QMetaObject::invokeMethod(this, m_closed, Qt::QueuedConnection);
}
