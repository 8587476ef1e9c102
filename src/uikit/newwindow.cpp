/*
 * Builds the suite's frameless window. It has a textured body with a one-pixel black frame, a
 * painted title strip that drags the window and holds minimise and close buttons, and a content
 * area for subclasses. Buttons are TZapLabels registered with addButton. The window filters their
 * events to raise the one under the mouse or focus, to move the focus with the arrow keys inside
 * button groups and to hand out free letters as accelerators. exec runs a local event loop, ended
 * by done or closing, that makes the window a modal dialog. An application-wide filter sends F12
 * to one date command hook shared by all windows.
 */
#include "uikit/newwindow.h"

#include "uikit/fonts.h"
#include "uikit/screenfit.h"
#include "uikit/textures.h"
#include "uikit/zaplabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

TNeuesFenster::DateCommandHook& dateCommandHook()
{
    // One hook for all windows; setDateCommand replaces it for every window at once.
    static TNeuesFenster::DateCommandHook hook;
    return hook;
}

// The tag-42 window shown last: the next one to show takes its place.
QPointer<TNeuesFenster>& lastSharedWindow()
{
    // A QPointer, so a destroyed window stops counting and the next one keeps its own place.
    static QPointer<TNeuesFenster> window;
    return window;
}

const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);

class TitleStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Drawn at each paint for the strip's current size and the screen's pixel ratio, so it
        // follows resizes.
        p.drawPixmap(0, 0, ImageStore::titleStrip(size(), devicePixelRatioF()));
    }
};

class TitleButton : public QAbstractButton {
public:
    TitleButton(ImageStore::TitleButton kind, QWidget* parent)
        : QAbstractButton(parent), m_kind(kind)
    {
        setFixedSize(TNeuesFenster::kTitleButtonSize, TNeuesFenster::kTitleButtonSize);
        // A click on a title button never takes the keyboard away from the field being edited.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Drawn pressed both while hovered and while held down; WA_Hover makes Qt repaint on
        // entering and leaving.
        p.drawPixmap(0, 0,
                     ImageStore::titleButton(m_kind, underMouse() || isDown(), width(),
                                             devicePixelRatioF()));
    }

private:
    ImageStore::TitleButton m_kind;
};

// F12 in a framed window runs the date command; the window sees the key before its controls.
class FramedWindowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Acting on the release and skipping auto-repeat runs the command once per press.
        if (event->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F12 || key->isAutoRepeat() || !watched->isWidgetType())
            return false;
        // window() climbs to the top level, so any control inside a framed window counts; widgets
        // of other windows pass untouched.
        auto* window = qobject_cast<TNeuesFenster*>(static_cast<QWidget*>(watched)->window());
        if (!window)
            return false;
        window->runDateCommand();
        return true;
    }
};

void installKeyFilter()
{
    // Created once per program and parented to the application; every TNeuesFenster shares it.
    static FramedWindowKeys* filter = nullptr;
    if (!filter && qApp) {
        filter = new FramedWindowKeys(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

TNeuesFenster::TNeuesFenster(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    installKeyFilter();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFont(heroGeneratorFont(16));

    m_strip = new TitleStrip(this);
    m_strip->setFixedHeight(kTitleHeight);
    m_title = new TZapLabel(m_strip);
    m_title->setObjectName(QStringLiteral("titel"));
    m_title->setFont(heroGeneratorFont(13, true));
    m_title->setStyle3D(TZapLabel::Raised3d);
    m_title->setShadeLTSet(false);
    m_title->setShadeLeftTop(Qt::black);
    m_title->setShadeRightBottom(Qt::black);
    m_title->setHShadeOffset(2);
    m_title->setVShadeOffset(1);
    m_title->setTransparent(true);
    m_title->setWordWrap(false);
    m_title->setTextColor(Qt::white);
    m_minimiseButton = new TitleButton(ImageStore::TitleButton::Minimise, m_strip);
    m_minimiseButton->setObjectName(QStringLiteral("minimieren"));
    m_minimiseButton->setToolTip(QStringLiteral("Minimieren"));
    m_closeButton = new TitleButton(ImageStore::TitleButton::Close, m_strip);
    m_closeButton->setObjectName(QStringLiteral("schliessen"));
    m_closeButton->setToolTip(QStringLiteral("Schließen"));
    auto* strip = new QHBoxLayout(m_strip);
    strip->setContentsMargins(4, 0, 5, 0);
    strip->setSpacing(5);
    strip->addWidget(m_title, 0, Qt::AlignVCenter);
    strip->addStretch();
    strip->addWidget(m_minimiseButton, 0, Qt::AlignVCenter);
    strip->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    // The window filters mouse events of the strip and title itself, to drag the frameless window.
    m_strip->installEventFilter(this);
    m_title->installEventFilter(this);
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    // Minimises every visible top-level window, not only this one.
    connect(m_minimiseButton, &QAbstractButton::clicked, this, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->showMinimized();
        }
    });

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("inhalt"));
    auto* outer = new QVBoxLayout(this);
    // One pixel for the black frame at the left, right and bottom.
    outer->setContentsMargins(1, 0, 1, 1);
    outer->setSpacing(0);
    outer->addWidget(m_strip);
    outer->addWidget(m_content, 1);

    resize(686, 451 + kTitleHeight);
    // Centred on the primary screen at the starting size; exec centres it again over the active
    // window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TNeuesFenster::~TNeuesFenster()
{
    // A window destroyed while exec's loop runs ends that loop; exec sees it through its QPointer
    // and returns 0 without touching members.
    if (m_loop)
        m_loop->quit();
}

QString TNeuesFenster::titel() const
{
    return m_title->text();
}

void TNeuesFenster::setTitel(const QString& titel)
{
    m_title->setText(titel);
    setWindowTitle(titel);
}

void TNeuesFenster::setTexture(int texture)
{
    m_texture = texture;
    update();
}

TZapLabel* TNeuesFenster::caption(const QString& text, QWidget* parent, int pixelSize, bool bold,
                                  const QColor& colour)
{
    auto* label = new TZapLabel(text, parent);
    label->setTransparent(true);
    label->setStyle3D(TZapLabel::Shadowed3d);
    label->setShadeRightBottom(Qt::black);
    label->setHShadeOffset(1);
    label->setVShadeOffset(1);
    label->setTextColor(colour);
    label->setFont(heroGeneratorFont(pixelSize, bold));
    label->setWordWrap(false);
    return label;
}

TZapLabel* TNeuesFenster::addButton(TZapLabel* label, const QColor& textColour)
{
    label->setStyle3D(TZapLabel::Shadowed3d);
    label->setShadeRightBottom(Qt::black);
    label->setTransparent(true);
    // Labels tagged at or above kColouredButtonTag are green whatever colour is passed, and
    // setRaised turns them lime.
    label->setTextColor(label->tag() >= kColouredButtonTag ? kGreen : textColour);
    label->setCursor(Qt::PointingHandCursor);
    // Tab only: a click keeps the focus where it is, so the field being edited is left only
    // when the button's action asks for it.
    label->setFocusPolicy(Qt::TabFocus);
    setRaised(label, false);
    // The window filters each button's keys, focus, hover and enabling to drive raising and arrow
    // movement.
    label->installEventFilter(this);
    m_buttons.append(label);
    return label;
}

void TNeuesFenster::addButtonGroup(const QList<TZapLabel*>& buttons, int columns, bool lettered)
{
    ButtonGroup group;
    group.lettered = lettered;
    for (TZapLabel* b : buttons)
        group.buttons.append(b);
    // Columns below one count as one, so Up and Down never step by zero and moveInGroup's search
    // always advances.
    group.columns = std::max(1, columns);
    m_groups.append(group);
}

void TNeuesFenster::assignAccelerators()
{
    // Letters set by hand are reserved first, in lower case, so automatic letters never clash with
    // them.
    QString taken;
    for (const QPointer<TZapLabel>& b : std::as_const(m_buttons)) {
        if (b && !b->accelerator().isNull())
            taken += b->accelerator().toLower();
    }
    // True for a button of an unlettered group: such buttons get no automatic letter.
    const auto inGroup = [this](const TZapLabel* label) {
        for (const ButtonGroup& g : std::as_const(m_groups)) {
            for (const QPointer<TZapLabel>& b : g.buttons) {
                if (b == label)
                    return !g.lettered;
            }
        }
        return false;
    };
    for (const QPointer<TZapLabel>& b : std::as_const(m_buttons)) {
        if (!b || !b->accelerator().isNull() || inGroup(b))
            continue;
        // The first letter of the text that is still free: after "OK" has taken o, "Optionen" gets
        // p. A button without a free letter gets none.
        for (const QChar ch : b->text()) {
            if (ch.isLetter() && !taken.contains(ch.toLower())) {
                b->setAccelerator(ch);
                taken += ch.toLower();
                break;
            }
        }
    }
}

bool TNeuesFenster::moveInGroup(TZapLabel* from, int key)
{
    for (const ButtonGroup& g : std::as_const(m_groups)) {
        const qsizetype at = g.buttons.indexOf(from);
        if (at < 0)
            continue;
        int step = 0;
        switch (key) {
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
            step = -g.columns;
            break;
        case Qt::Key_Down:
            step = g.columns;
            break;
        // Any other key goes on to the label.
        default:
            return false;
        }
        // A single column moves with every arrow; a grid skips what cannot take the focus.
        if (g.columns == 1 && (key == Qt::Key_Left || key == Qt::Key_Right))
            step = key == Qt::Key_Left ? -1 : 1;
        // Steps past hidden and disabled buttons: in a three-column grid, Down from index 1 tries
        // 4, then 7, and stops at the end of the list.
        for (qsizetype i = at + step; i >= 0 && i < g.buttons.size(); i += step) {
            TZapLabel* next = g.buttons[i];
            if (next && next->isVisible() && next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return true; // at the edge the focus stays
    }
    return false;
}

void TNeuesFenster::setRaised(TZapLabel* label, bool raised)
{
    // The text moves two pixels up and left while the shadow stays where it was; the margins
    // keep the label's size, so the layout around it does not move.
    const int offset = raised ? 4 : 2;
    // Lowered, the text sits 2 px in and its shade is 2 px further at (4,4). Raised, the text sits
    // at (0,0) and its shade 4 px off, again at (4,4), so only the text moves.
    label->setHShadeOffset(offset);
    label->setVShadeOffset(offset);
    label->setContentsMargins(raised ? QMargins(0, 0, 2, 2) : QMargins(2, 2, 2, 2));
    if (label->tag() >= kColouredButtonTag)
        label->setTextColor(raised ? kLime : kGreen);
}

void TNeuesFenster::highlightLabel(TZapLabel* label)
{
    // At most one label is raised at a time; switching first lowers the previous one.
    if (label == m_highlighted)
        return;
    if (m_highlighted)
        setRaised(m_highlighted, false);
    m_highlighted = nullptr;
    // A non-zero m_highlightTag restricts raising to labels with that tag; any other label leaves
    // nothing highlighted.
    if (label && (m_highlightTag == 0 || m_highlightTag == label->tag())) {
        setRaised(label, true);
        m_highlighted = label;
    }
}

TZapLabel* TNeuesFenster::highlightedLabel() const
{
    return m_highlighted;
}

int TNeuesFenster::exec()
{
    // A second exec on a window already in its loop returns 0 at once.
    if (m_loop)
        return 0;
    setWindowModality(Qt::ApplicationModal);
    // Over the window the user works in, or in the middle of the screen.
    QWidget* over = QApplication::activeWindow();
    // Taken before show(), which makes this window the active one.
    const QPointer<QWidget> previous(over != this ? over : nullptr);
    QRect area;
    if (over && over != this)
        area = over->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // By the size it shows with, and never past the screen's edge.
    if (area.isValid())
        ScreenFit::centre(this, area);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    m_loop = &loop;
    m_result = 0;
    QPointer<TNeuesFenster> self(this);
    loop.exec(QEventLoop::DialogExec);
    // The window was destroyed during the loop, so no member may be touched now.
    if (!self)
        return 0;
    // Cleared at once: the loop lives in this stack frame and is gone when exec returns, after
    // which done only hides.
    m_loop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    // The keyboard goes back to the window the dialog came over.
    if (previous && previous->isVisible())
        previous->activateWindow();
    return m_result;
}

bool TNeuesFenster::handleDialogKey(QKeyEvent* event, const std::function<void()>& accept)
{
    // Return and Enter call the caller's accept, which decides whether to call done and with what
    // result; Escape always ends with 0.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        done(0);
        return true;
    default:
        return false;
    }
}

// Outside exec there is no loop, so the window only hides and the result waits in m_result.
void TNeuesFenster::done(int result)
{
    m_result = result;
    if (m_loop)
        m_loop->quit();
    else
        hide();
}

void TNeuesFenster::setDateCommand(DateCommandHook hook)
{
    dateCommandHook() = std::move(hook);
}

void TNeuesFenster::runDateCommand()
{
    // Nothing happens with the slate texture or without a hook; the hook gets the window F12 was
    // released in.
    if (m_texture == ImageStore::Slate || !dateCommandHook())
        return;
    dateCommandHook()(this);
}

bool TNeuesFenster::eventFilter(QObject* watched, QEvent* event)
{
    // Dragging: a left press on the strip or title records the global position, each move shifts
    // the window by the distance since the last one, and any release ends the drag.
    if (watched == m_strip || watched == m_title) {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            m_dragOrigin = mouse->globalPosition().toPoint();
            m_dragging = true;
            return true;
        }
        if (type == QEvent::MouseMove && m_dragging && (mouse->buttons() & Qt::LeftButton)) {
            const QPoint now = mouse->globalPosition().toPoint();
            // Pressed at (500,300) and moved to (510,305): the window moves 10 right and 5 down,
            // and (510,305) becomes the new origin.
            move(pos() + now - m_dragOrigin);
            m_dragOrigin = now;
            return true;
        }
        if (type == QEvent::MouseButtonRelease)
            m_dragging = false;
        return false;
    }
    // Hover and keyboard focus both raise a label; it drops back only when it has neither, or when
    // it is disabled.
    if (auto* label = qobject_cast<TZapLabel*>(watched)) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Only unmodified or keypad arrows move within a group; a label outside any group
            // returns false and keeps the key.
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
                return moveInGroup(label, key->key());
            return false;
        }
        // Focus that came with the window (not by a key) shows only as the dotted frame.
        if (event->type() == QEvent::FocusIn && label->isEnabled() &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            highlightLabel(label);
        else if (event->type() == QEvent::FocusOut && label == m_highlighted &&
                 !label->underMouse())
            highlightLabel(nullptr);
        else if (event->type() == QEvent::Enter && label->isEnabled())
            highlightLabel(label);
        else if (event->type() == QEvent::Leave && label == m_highlighted && !label->hasFocus())
            highlightLabel(nullptr);
        else if (event->type() == QEvent::EnabledChange && !label->isEnabled() &&
                 label == m_highlighted)
            highlightLabel(nullptr);
    }
    return false;
}

void TNeuesFenster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap tile = ImageStore::texture(m_texture, devicePixelRatioF());
    // A null tile falls back to the palette's grey.
    if (tile.isNull()) {
        p.fillRect(rect(), palette().color(QPalette::Window));
    } else {
        const int w = ImageStore::kTileSize, h = ImageStore::kTileSize;
        // Each loop runs to width/w + 1 inclusive, one tile more than needed each way, so the last
        // partial tile is always covered.
        for (int i = 0; i <= width() / w + 1; ++i) {
            for (int j = 0; j <= height() / h + 1; ++j)
                p.drawPixmap(i * w, j * h, tile);
        }
    }
    // The frame at the left, bottom and right; the title strip covers the top.
    p.setPen(Qt::black);
    // Drawn on the outermost pixels, which the layout's one-pixel margins keep free of children.
    const int r = width() - 1, b = height() - 1;
    p.drawPolyline(QPolygon({QPoint(0, 0), QPoint(0, b), QPoint(r, b), QPoint(r, 0)}));
}

void TNeuesFenster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only windows tagged kSharedPositionTag share a place: each one shown takes the position of
    // the one shown last, then becomes the last.
    if (m_tag != kSharedPositionTag)
        return;
    QPointer<TNeuesFenster>& last = lastSharedWindow();
    if (last && last != this)
        move(last->pos());
    last = this;
}

void TNeuesFenster::closeEvent(QCloseEvent* event)
{
    // Closing a dialog by its close button or the system ends exec's loop with 0; the close is
    // always accepted.
    if (m_loop)
        done(0);
    event->accept();
}

void TNeuesFenster::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window that is hidden while a button is highlighted shows it plain when it returns.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_highlighted &&
        !m_highlighted->underMouse())
        highlightLabel(nullptr);
}
