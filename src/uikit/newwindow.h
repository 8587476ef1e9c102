#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QEventLoop;
class TZapLabel;

// The hero generator's framed window: no system frame, a title strip of its own (title at the
// left, minimise and close buttons at the right), a tiled background texture and a thin black
// frame. Shaded labels added with addButton rise under the mouse pointer.
//
//   auto* ok = addButton(new TZapLabel(u"OK"_qs, content()), QColor(Qt::green));
//   connect(ok, &TZapLabel::clicked, ...);
//
// Content goes into content(), which lies below the strip and inside the frame. A window used
// as a modal dialog calls exec() and ends it with done().
class TNeuesFenster : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString titel READ titel WRITE setTitel)
    Q_PROPERTY(int texture READ texture WRITE setTexture)
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(int highlightTag READ highlightTag WRITE setHighlightTag)

public:
    // The window tag of the windows that share one position (the hero's and the hero type's
    // pages), so paging between them keeps the window in place.
    static constexpr int kSharedPositionTag = 42;
    // Labels with this tag or more turn green and, under the pointer, lime.
    static constexpr int kColouredButtonTag = 100;
    static constexpr int kTitleHeight = 17;
    static constexpr int kTitleButtonSize = 15;

    explicit TNeuesFenster(QWidget* parent = nullptr);
    ~TNeuesFenster() override;

    QString titel() const;
    // Sets the title strip's text and the window title.
    void setTitel(const QString& titel);
    TZapLabel* titleLabel() const { return m_title; }

    // 0 none, 1..4 the textures of the image store (ImageStore::Texture).
    int texture() const { return m_texture; }
    void setTexture(int texture);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // While not 0, only buttons with this tag rise under the pointer (a sub-panel is open).
    int highlightTag() const { return m_highlightTag; }
    void setHighlightTag(int tag) { m_highlightTag = tag; }

    // Where the window's controls go.
    QWidget* content() const { return m_content; }

    // A caption on the window's background: the text in the colour over a black shadow.
    static TZapLabel* caption(const QString& text, QWidget* parent, int pixelSize = 14,
                              bool bold = false, const QColor& colour = Qt::white);

    // Gives the label the look of a button of this window (shadowed text in the colour), lets it
    // rise under the pointer and makes it a control of the keyboard: Tab reaches it, it rises
    // while it has the focus, Enter and Space press it. Returns the label.
    TZapLabel* addButton(TZapLabel* label, const QColor& textColour = Qt::white);
    // Buttons that belong together (a menu, the days of a month): the arrow keys move the focus
    // among them, row by row in a grid of that many columns; hidden and disabled ones are
    // skipped. A button belongs to one group; lettered groups take part in assignAccelerators.
    void addButtonGroup(const QList<TZapLabel*>& buttons, int columns = 1, bool lettered = false);
    // Gives each button of the window that has none and is in no unlettered group an Alt
    // letter: the
    // first letter of its caption that no earlier button has taken. Windows call it once
    // their buttons are made; captions without a free letter go without.
    void assignAccelerators();
    // Moves the hover highlight to the label (nullptr: to none). The highlighted label's text
    // rises by two pixels over a deeper shadow.
    void highlightLabel(TZapLabel* label);
    TZapLabel* highlightedLabel() const;

    QAbstractButton* closeButton() const { return m_closeButton; }
    QAbstractButton* minimiseButton() const { return m_minimiseButton; }

    // Shows the window modally and returns the code given to done(); closing it gives 0.
    int exec();
    void done(int result);
    bool isInExec() const { return m_loop != nullptr; }

    // What F12 runs (the date command); windows with texture 2 never run it.
    using DateCommandHook = std::function<void(TNeuesFenster* from)>;
    static void setDateCommand(DateCommandHook hook);
    // F12 released in this window: the date command, unless this is a texture-2 window.
    void runDateCommand();

protected:
    // The keys of a framed dialog: Enter or Return runs accept, Escape ends it with 0. False
    // for any other key, which the dialog then handles as it likes.
    bool handleDialogKey(QKeyEvent* event, const std::function<void()>& accept);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setRaised(TZapLabel* label, bool raised);
    bool moveInGroup(TZapLabel* from, int key);

    struct ButtonGroup {
        QList<QPointer<TZapLabel>> buttons;
        int columns = 1;
        bool lettered = false;
    };

    TZapLabel* m_title = nullptr;
    QWidget* m_strip = nullptr;
    QWidget* m_content = nullptr;
    QAbstractButton* m_closeButton = nullptr;
    QAbstractButton* m_minimiseButton = nullptr;
    int m_texture = 0;
    int m_tag = 0;
    int m_highlightTag = 0;
    QPointer<TZapLabel> m_highlighted;
    QList<QPointer<TZapLabel>> m_buttons;
    QList<ButtonGroup> m_groups;
    QPoint m_dragOrigin;
    bool m_dragging = false;
    QEventLoop* m_loop = nullptr;
    int m_result = 0;
};
