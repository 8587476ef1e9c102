/*
 * Runs work once, just after a window's first paint. A watcher parented to the window filters the
 * window's events; on the first Paint it queues the work on the window and deletes itself. A
 * window destroyed before then takes the watcher, and the unrun work, with it.
 */
#include "uikit/firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> work)
        : QObject(window), m_window(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // Once the painted picture is on its way to the screen.
            QTimer::singleShot(0, m_window, std::move(m_work));
            deleteLater();
        }
        // The paint itself still reaches the window.
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> work)
{
    new FirstPaintWatcher(window, std::move(work));
}
