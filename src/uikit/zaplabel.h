#pragma once

#include <QColor>
#include <QLabel>

class QShortcut;

// A label that paints its text with a 3D effect. Windows use it as a button as well, so it
// reports clicks and carries a tag.
class TZapLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(T3DEffect AStyle3D READ style3D WRITE setStyle3D)
    Q_PROPERTY(QColor AShadeRightBottom READ shadeRightBottom WRITE setShadeRightBottom)
    Q_PROPERTY(QColor AShadeLeftTop READ shadeLeftTop WRITE setShadeLeftTop)
    Q_PROPERTY(int AHShadeOffSet READ hShadeOffset WRITE setHShadeOffset)
    Q_PROPERTY(int AVShadeOffSet READ vShadeOffset WRITE setVShadeOffset)
    Q_PROPERTY(bool AShadeLTSet READ shadeLTSet WRITE setShadeLTSet)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
    Q_PROPERTY(bool showAccelChar READ showAccelChar WRITE setShowAccelChar)
    Q_PROPERTY(int tag READ tag WRITE setTag)

public:
    enum T3DEffect { Normal3d, Resit3d, Raised3d, Shadowed3d };
    Q_ENUM(T3DEffect)

    explicit TZapLabel(QWidget* parent = nullptr);
    explicit TZapLabel(const QString& text, QWidget* parent = nullptr);

    T3DEffect style3D() const { return m_style; }
    void setStyle3D(T3DEffect style);
    QColor shadeRightBottom() const { return m_shadeRightBottom; }
    void setShadeRightBottom(const QColor& color);
    QColor shadeLeftTop() const { return m_shadeLeftTop; }
    // Ignored while AShadeLTSet holds the upper-left shade at white.
    void setShadeLeftTop(const QColor& color);
    int hShadeOffset() const { return m_hOffset; }
    void setHShadeOffset(int offset);
    int vShadeOffset() const { return m_vOffset; }
    void setVShadeOffset(int offset);
    bool shadeLTSet() const { return m_shadeLTSet; }
    // True remembers the upper-left colour and fixes it to white; false brings it back.
    void setShadeLTSet(bool set);

    // Without transparency the label fills itself with its palette's window colour.
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    // "&" marks an accelerator only while this is set.
    bool showAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool show);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The font colour, kept in the palette's window text role.
    void setTextColor(const QColor& color);

    // The letter that Alt plus it activates, underlined in the caption (its first occurrence,
    // in any case); a null letter, or one the caption lacks, means none. The caption itself
    // stays as set.
    QChar accelerator() const { return m_accelerator; }
    void setAccelerator(QChar letter);
    // Where the accelerator stands in the caption now; -1 when it does not occur.
    int acceleratorIndex() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // A left click, Enter or Space while it has the focus, or its Alt letter.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct ShadeMargins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    ShadeMargins shadeMargins() const;
    int textFlags() const;
    QString measuredText() const;
    QString paintedText() const;
    QSize textSize(int width) const;
    void changed();

    T3DEffect m_style = Normal3d;
    QColor m_shadeRightBottom = QColor(128, 128, 128);
    QColor m_shadeLeftTop = Qt::white;
    QColor m_rememberedLeftTop = Qt::white;
    int m_hOffset = 5;
    int m_vOffset = -5;
    bool m_shadeLTSet = true;
    bool m_transparent = false;
    bool m_showAccelChar = true;
    bool m_pressed = false;
    int m_tag = 0;
    QChar m_accelerator;
    QShortcut* m_shortcut = nullptr;
};
