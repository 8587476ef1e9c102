#pragma once

// Timing shared by the benchmarks.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <functional>
#include <vector>

// Median of several runs, in microseconds (fractions for work below one microsecond).
inline double medianMicros(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1000);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The time a user waits for the first window: the benchmark starts itself with mode as its one
// argument, offscreen, and the child shows its window and ends. Median of 21 starts.
inline double startupMicros(const QString& mode)
{
    return medianMicros(21, [&mode] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {mode});
        p.waitForFinished(30000);
    });
}
