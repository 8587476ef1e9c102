#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

// Pictures of Reise, drawn by our own code.
namespace ReiseBilder {

// "+" and "-": an arrow to the right or to the left on a day's leaf.
QIcon stepIcon(bool forward);
// "Reise aufzeichnen": an open book with a quill.
QIcon logIcon();
// "Reisetagebuch speichern": the book over a chest.
QIcon saveIcon();
// The full moon, 40 x 40.
QImage moonPicture();
// The compass rose under the wind arrow, 50 x 50, north at the top.
QImage compassPicture();

} // namespace ReiseBilder

// The moon picture in its 44-high frame: the moon at 2, the black disc over it at the given top.
class TMondbild : public QWidget {
    Q_OBJECT
public:
    explicit TMondbild(QWidget* parent = nullptr);
    void setDiscTop(int top);
    int discTop() const { return m_discTop; }
    QSize sizeHint() const override { return {44, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_moon;
    int m_discTop = -60;
};

// The wind arrow over the compass rose, 50 x 50; no arrow without wind.
class TWindpfeil : public QWidget {
    Q_OBJECT
public:
    explicit TWindpfeil(QWidget* parent = nullptr);
    void setWind(int direction, int strength);
    QSize sizeHint() const override { return {50, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_compass;
    int m_direction = 0;
    int m_strength = 0;
};
