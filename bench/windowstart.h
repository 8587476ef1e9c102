#pragma once

// The time a user waits for a program's first window, as the start-up benchmarks measure it:
// from process start until the window is mapped, on an X server of the benchmark's own with
// openbox drawing the frames (xcb platform). Needs Xvfb, openbox and libxcb at build time.
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct StartTimes {
    std::vector<double> ms;
    double median() const;
    QString text() const; // "123,4 ms (100,2–150,9)"
};

class WindowStartTimer {
public:
    WindowStartTimer(); // starts the X server and the window manager when they are installed
    ~WindowStartTimer();

    bool available() const;

    // Starts each command in turn, runs times over (after two rounds that only warm the
    // caches), each in a private runtime folder, and kills it once its window is mapped.
    // Empty when one of them showed no window.
    std::optional<std::vector<StartTimes>> compare(const QList<QStringList>& commands, int runs);

private:
    struct Display;
    std::unique_ptr<Display> m_display;
};

// The offscreen child of a window benchmark for the yardsticks: mode "bare" shows an empty
// window, "text" one line of text (the first text loads the fonts). Other modes: -1.
int showYardstick(const QString& mode);

// The start-up lines of a window benchmark: the built program (its path) against the window with
// one line of text, with the limit 1.2, and against the bare window, timed by WindowStartTimer.
// Without Xvfb/openbox offscreen instead, where the benchmark starts itself with "bare", "text"
// and childMode (see startupMicros). False when a program showed no window or the ratio misses
// the limit.
bool reportStartup(QTextStream& out, const QString& name, const QString& program,
                   const QString& childMode);

// main() of a window benchmark for the program of that name (its file in the built base folder).
// Started with one argument it is the offscreen child of the start-up timing: it shows a
// yardstick, or for the program's name in lower case runs showProgram, which shows the window
// and returns the child's status. Otherwise it reports the start-up, then runs reactions on an
// offscreen application. 1 when a window did not show or reactions returned false (a limit
// missed).
int windowBenchMain(int argc, char* argv[], const QString& program,
                    const std::function<int()>& showProgram,
                    const std::function<bool(QTextStream&)>& reactions);
