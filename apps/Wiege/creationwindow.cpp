/*
 * Base for the hero-creation screens. It sizes and centres the window, asks before closing while
 * the step is unfinished, and builds buttons and lists in one style. closeFinished() sets
 * m_finished, so closeEvent neither asks nor runs the cancel callback. An unfinished close that
 * the user confirms queues m_cancelled, unless the program is quitting.
 */
#include "creationwindow.h"

#include <QBoxLayout>

#include "uikit/dialogs.h"
#include "uikit/fonts.h"
#include "uikit/programframe.h"
#include "uikit/zaplabel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

TCreationWindow::TCreationWindow(WiegeState& state, std::function<void()> cancelled,
                                 QWidget* parent)
    : TNeuesFenster(parent), m_state(state), m_cancelled(std::move(cancelled))
{
}

void TCreationWindow::showScreen()
{
    // Reset on every showing, so a reused window asks the question again.
    m_finished = false;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Its full size where the screen has room (adjustSize would stop at two thirds of
        // the screen, which squeezes the lists at 200 %).
        const QRect area = screen->availableGeometry();
        // The size hint, grown to at least the minimum hint and capped at the available screen
        // area.
        resize(sizeHint().expandedTo(minimumSizeHint()).boundedTo(area.size()));
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void TCreationWindow::closeFinished()
{
    m_finished = true;
    close();
}

void TCreationWindow::closeEvent(QCloseEvent* event)
{
    // The question is asked only while the step is unfinished and the program is not quitting; any
    // answer except Yes keeps the window open.
    if (!m_finished && !ProgramFrame::isQuitting() &&
        Dialogs::ask(kCancelQuestion, false, this) != Dialogs::Answer::Yes) {
        event->ignore();
        return;
    }
    // Runs only when the close goes ahead.
    TNeuesFenster::closeEvent(event);
    if (!m_finished && m_cancelled && !ProgramFrame::isQuitting())
        QMetaObject::invokeMethod(this, m_cancelled, Qt::QueuedConnection);
}

TZapLabel* TCreationWindow::button(const QString& caption, const char* name, int pixelSize)
{
    auto* label = addButton(new TZapLabel(caption, content()));
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(heroGeneratorFont(pixelSize, true));
    label->setWordWrap(false);
    return label;
}

QHBoxLayout* TCreationWindow::finishRow(const QString& createCaption, const QString& cancelCaption,
                                        const std::function<void()>& create)
{
    auto* row = new QHBoxLayout;
    auto* make = addButton(new TZapLabel(createCaption, content()), QColor(144, 238, 144));
    make->setObjectName(QStringLiteral("erschaffen"));
    make->setFont(heroGeneratorFont(17, true));
    make->setWordWrap(false);
    connect(make, &TZapLabel::clicked, this, create);
    auto* cancel = button(cancelCaption, "abbrechen");
    // Cancelling goes through close(), so it meets the same question in closeEvent.
    connect(cancel, &TZapLabel::clicked, this, &QWidget::close);
    row->addWidget(make);
    row->addStretch();
    row->addWidget(cancel);
    return row;
}

QListWidget* TCreationWindow::list(const char* name)
{
    auto* l = new QListWidget(content());
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(heroGeneratorFont(14));
    // At most one row can be selected at a time.
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}
