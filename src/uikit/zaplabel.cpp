#include "uikit/zaplabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>

namespace {

// Wide enough for a line of ordinary text before a wrapping label breaks it.
constexpr int kWrapWidthInChars = 40;

// A disabled label shows grey text whatever its font colour; a palette set for the whole
// window carries the font colour into the disabled group as well.
const QColor kGrayText(128, 128, 128);

} // namespace

TZapLabel::TZapLabel(QWidget* parent) : TZapLabel(QString(), parent) {}

TZapLabel::TZapLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Painted by paintEvent as plain text; QLabel only keeps the caption.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TZapLabel::changed()
{
    updateGeometry();
    update();
}

void TZapLabel::setStyle3D(T3DEffect style)
{
    m_style = style;
    changed();
}

void TZapLabel::setShadeRightBottom(const QColor& color)
{
    m_shadeRightBottom = color;
    update();
}

void TZapLabel::setShadeLeftTop(const QColor& color)
{
    if (m_shadeLTSet)
        return;
    m_shadeLeftTop = color;
    update();
}

void TZapLabel::setHShadeOffset(int offset)
{
    m_hOffset = offset;
    changed();
}

void TZapLabel::setVShadeOffset(int offset)
{
    m_vOffset = offset;
    changed();
}

void TZapLabel::setShadeLTSet(bool set)
{
    // Setting the same state again must not overwrite the remembered colour with white.
    if (set == m_shadeLTSet)
        return;
    m_shadeLTSet = set;
    if (set) {
        m_rememberedLeftTop = m_shadeLeftTop;
        m_shadeLeftTop = Qt::white;
    } else {
        m_shadeLeftTop = m_rememberedLeftTop;
    }
    update();
}

void TZapLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void TZapLabel::setShowAccelChar(bool show)
{
    m_showAccelChar = show;
    changed();
}

void TZapLabel::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TZapLabel::setAccelerator(QChar letter)
{
    m_accelerator = letter;
    delete m_shortcut;
    m_shortcut = nullptr;
    if (!letter.isNull()) {
        m_shortcut =
            new QShortcut(QKeySequence(int(Qt::ALT) | int(letter.toUpper().unicode())), this);
        connect(m_shortcut, &QShortcut::activated, this, [this] {
            if (!isEnabled() || !isVisible() || acceleratorIndex() < 0)
                return;
            if (focusPolicy() & Qt::TabFocus)
                setFocus(Qt::ShortcutFocusReason);
            Q_EMIT clicked();
        });
    }
    update();
}

int TZapLabel::acceleratorIndex() const
{
    if (m_accelerator.isNull())
        return -1;
    return int(text().indexOf(m_accelerator, 0, Qt::CaseInsensitive));
}

QString TZapLabel::paintedText() const
{
    // The accelerator is underlined by the mnemonic mark; an "&" of the caption itself is
    // doubled so that it shows as it is.
    const int at = acceleratorIndex();
    if (at < 0 || !m_showAccelChar)
        return text();
    QString t = text();
    t.insert(at, u'&');
    QString shown;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == u'&' && i != at)
            shown += u'&';
        shown += t[i];
    }
    return shown;
}

TZapLabel::ShadeMargins TZapLabel::shadeMargins() const
{
    // Room for every shade inside the label, so a label at its size hint shows them whole.
    int dxMin = 0, dxMax = 0, dyMin = 0, dyMax = 0;
    switch (m_style) {
    case Normal3d:
        break;
    case Resit3d:
    case Raised3d:
        dxMin = dyMin = -1;
        dxMax = dyMax = 1;
        break;
    case Shadowed3d:
        dxMin = std::min(0, m_hOffset);
        dxMax = std::max(0, m_hOffset);
        dyMin = std::min(0, m_vOffset);
        dyMax = std::max(0, m_vOffset);
        break;
    }
    return {-dxMin, -dyMin, dxMax, dyMax};
}

int TZapLabel::textFlags() const
{
    int flags = int(alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs;
    if (m_showAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QString TZapLabel::measuredText() const
{
    const QString t = text();
    // An empty caption still takes the height of a line.
    if (t.isEmpty() || (m_showAccelChar && t == u"&"))
        return QStringLiteral(" ");
    return t;
}

QSize TZapLabel::textSize(int width) const
{
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, width, 100000), textFlags(), measuredText());
    const ShadeMargins s = shadeMargins();
    const QMargins m = contentsMargins();
    return {bounds.width() + s.left + s.right + m.left() + m.right(),
            bounds.height() + s.top + s.bottom + m.top() + m.bottom()};
}

QSize TZapLabel::sizeHint() const
{
    // Only captions with line breaks of their own span several lines at the hint; a long
    // caption of a wrapping label is broken at a readable width.
    const int wrapWidth =
        wordWrap() ? fontMetrics().averageCharWidth() * kWrapWidthInChars : 100000;
    return textSize(wrapWidth);
}

QSize TZapLabel::minimumSizeHint() const
{
    return wordWrap() ? QSize(textSize(1).width(), sizeHint().height()) : sizeHint();
}

bool TZapLabel::hasHeightForWidth() const
{
    return wordWrap();
}

int TZapLabel::heightForWidth(int width) const
{
    const ShadeMargins s = shadeMargins();
    const QMargins m = contentsMargins();
    const int textWidth = std::max(1, width - s.left - s.right - m.left() - m.right());
    return textSize(textWidth).height();
}

void TZapLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Window));

    const ShadeMargins s = shadeMargins();
    const QRect area = contentsRect().adjusted(s.left, s.top, -s.right, -s.bottom);
    // Word wrap switched off keeps the text on one line however narrow the label gets.
    int flags = textFlags();
    if (!wordWrap())
        flags &= ~Qt::TextWordWrap;
    const QString t = paintedText();
    painter.setFont(font());

    auto draw = [&](int dx, int dy, const QColor& color) {
        painter.setPen(color);
        painter.drawText(area.translated(dx, dy), flags, t);
    };
    switch (m_style) {
    case Normal3d:
        break;
    case Resit3d:
        draw(1, 1, m_shadeLeftTop);
        draw(-1, -1, m_shadeRightBottom);
        break;
    case Raised3d:
        draw(1, 1, m_shadeRightBottom);
        draw(-1, -1, m_shadeLeftTop);
        break;
    case Shadowed3d:
        draw(m_hOffset, m_vOffset, m_shadeRightBottom);
        break;
    }
    draw(0, 0, isEnabled() ? palette().color(QPalette::WindowText) : kGrayText);

    if (hasFocus()) {
        // The keyboard's place: a dotted frame in the text colour.
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TZapLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (isEnabled() &&
            (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
            event->accept();
            Q_EMIT clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void TZapLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void TZapLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void TZapLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TZapLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
