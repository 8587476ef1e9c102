/*
 * The language school dialog, kept in step with the hero held by the document. prepare applies the
 * automatic language adjustment, then fill rebuilds both lists from the hero and showPoints the
 * two point counts. learn and forget change the hero only through the document's edit and then
 * refill, so the widgets hold no state of their own beyond their current rows. The constructor
 * leaves the lists empty, so prepare (or run) must come before the dialog is shown.
 */
#include "sprachschule.h"

#include "hero/furtherdetails.h"
#include "hero/herodocument.h"
#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/helpviewer.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>

namespace {

const QColor kGold(255, 230, 140);
const QColor kLightGreen(144, 238, 144);

} // namespace

Tsprachschule::Tsprachschule(HeroDocument& document, QWidget* parent)
    : TNeuesFenster(parent), m_document(document)
{
    setObjectName(QStringLiteral("Tsprachschule"));
    setTexture(ImageStore::Leather);
    setTitel(QStringLiteral("Sprachschule"));
    setHelpPage(this, QStringLiteral("sprachschule"));
    QWidget* c = content();

    // Builds each list with the same font and minimum size, parented to the content widget.
    const auto list = [c](const QString& name) {
        auto* l = new QListWidget(c);
        l->setObjectName(name);
        l->setFont(heroGeneratorFont(14));
        l->setMinimumSize(250, 330);
        return l;
    };
    m_learnable = list(QStringLiteral("erlernbar"));
    m_learned = list(QStringLiteral("erlernt"));
    // Activated: a double click, or Enter on the current entry.
    connect(m_learnable, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { learn(m_learnable->row(item)); });
    connect(m_learned, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { forget(m_learned->row(item)); });
    m_points = caption(QString(), c, 16, true, kGold);
    m_points->setObjectName(QStringLiteral("punkte"));
    m_oldPoints = caption(QString(), c, 16, true, kGold);
    m_oldPoints->setObjectName(QStringLiteral("altePunkte"));
    // The button is made through addButton with its colour; "Fertig" ends the modal loop with
    // result 1.
    auto* finish = addButton(new TZapLabel(QStringLiteral("Fertig"), c), kLightGreen);
    finish->setObjectName(QStringLiteral("fertig"));
    finish->setFont(heroGeneratorFont(16, true));
    finish->setWordWrap(false);
    connect(finish, &TZapLabel::clicked, this, [this] { done(1); });
    assignAccelerators();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    auto* left = caption(QStringLiteral("Erlernbare Sprachen (maximale Kosten)  * alte Sprache"), c,
                         15, true);
    left->setWordWrap(true);
    auto* right =
        caption(QStringLiteral("Bereits erlernte Sprachen (aktueller Wert)"), c, 15, true);
    right->setWordWrap(true);
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1);
    grid->addWidget(m_learnable, 1, 0);
    grid->addWidget(m_learned, 1, 1);
    auto* points = new QGridLayout;
    points->addWidget(caption(QStringLiteral("verfügbare Punkte für Sprachen"), c, 15), 0, 0);
    points->addWidget(m_points, 0, 1);
    points->addWidget(caption(QStringLiteral("verfügbare Punkte für alte Sprachen"), c, 15), 1, 0);
    points->addWidget(m_oldPoints, 1, 1);
    // The empty third column takes the spare width, so the labels and their numbers stay packed to
    // the left.
    points->setColumnStretch(2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(points, 1);
    bottom->addWidget(finish, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);
    setTabOrder(m_learnable, m_learned);
    setTabOrder(m_learned, finish);
    adjustSize();
}

void Tsprachschule::run()
{
    prepare();
    exec();
}

void Tsprachschule::prepare()
{
    // Only a real change marks the hero changed.
    THeldentyp adjusted = m_document.hero();
    // The adjustment works on a copy, so comparing it with the document's hero shows whether
    // anything changed.
    const LanguageAdjustment adjustment = adjustLanguages(adjusted);
    if (!(adjusted == m_document.hero()))
        m_document.edit([&](THeldentyp& h) { h = adjusted; });
    // The messages come after fill, so each dialog appears over lists that are already up to date.
    fill(true);
    for (const QString& message : adjustment.messages)
        Dialogs::inform(message, this);
    m_learnable->setCurrentRow(0);
    m_learnable->setFocus();
}

void Tsprachschule::fill(bool learnableToo)
{
    const THeldentyp& h = m_document.hero();
    if (learnableToo) {
        // The current row survives the rebuild, clamped to the new last entry: row 5 in a list now
        // of 4 entries becomes row 3, and an empty list gives -1, which leaves no current row.
        const int row = m_learnable->currentRow();
        m_learnable->clear();
        m_learnable->addItems(learnableLanguages(h));
        m_learnable->setCurrentRow(std::min(row, m_learnable->count() - 1));
    }
    const int row = m_learned->currentRow();
    m_learned->clear();
    for (const LearnedEntry& e : learnedLanguages(h)) {
        auto* item = new QListWidgetItem(e.text, m_learned);
        // The language's index in the hero is stored with its entry; forget reads it back, and
        // index 0 is refused there.
        item->setData(Qt::UserRole, e.index);
    }
    m_learned->setCurrentRow(std::min(row, m_learned->count() - 1));
    showPoints();
}

void Tsprachschule::showPoints()
{
    const LanguagePoints points = languagePoints(m_document.hero());
    m_points->setText(QString::number(points.languages));
    m_oldPoints->setText(QString::number(points.oldLanguages));
}

void Tsprachschule::learn(int row)
{
    QListWidgetItem* item = m_learnable->item(row);
    if (!item)
        return;
    // learnLanguage works on a copy and returns a non-empty refusal text when the language can't
    // be learned; in that case the hero stays as it was.
    THeldentyp learned = m_document.hero();
    const QString refusal = learnLanguage(learned, item->text());
    if (!refusal.isEmpty()) {
        Dialogs::inform(refusal, this);
        return;
    }
    m_document.edit([&](THeldentyp& h) { h = learned; });
    // Only the learned list and the points are rebuilt; the learnable list keeps its entries and
    // its current row.
    fill(false);
}

void Tsprachschule::forget(int row)
{
    QListWidgetItem* item = m_learned->item(row);
    if (!item)
        return;
    const int index = item->data(Qt::UserRole).toInt();
    if (index == 0)
        return; // the mother tongue
    m_document.edit([index](THeldentyp& h) { forgetLanguage(h, index); });
    // Both lists are rebuilt here, unlike after learn.
    fill(true);
}

void Tsprachschule::keyPressEvent(QKeyEvent* event)
{
    // Enter in a list is its entry's double click, not the dialog's end.
    const bool inList =
        QApplication::focusWidget() == m_learnable || QApplication::focusWidget() == m_learned;
    // Returning without calling the base class swallows Enter, so the dialog's own handling can't
    // close it; the list's itemActivated already acted on it.
    if (inList && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return;
    // handleDialogKey receives done(1) as the dialog's finishing action; any key it leaves
    // unhandled goes to the base class.
    if (!handleDialogKey(event, [this] { done(1); }))
        TNeuesFenster::keyPressEvent(event);
}
