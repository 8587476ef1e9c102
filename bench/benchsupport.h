#pragma once

// Timing shared by the benchmarks.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

// The times of several runs in microseconds (fractions for work below one microsecond), sorted.
inline std::vector<double> sortedMicros(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1000);
    }
    std::sort(times.begin(), times.end());
    return times;
}

// Median of several runs, in microseconds.
inline double medianMicros(int runs, const std::function<void()>& work)
{
    return sortedMicros(runs, work)[std::size_t(runs / 2)];
}

struct RunTimes {
    double median = 0; // microseconds
    double p99 = 0;    // keeps other work on the machine out of the ratio
    double worst = 0;
};

// Median, 99th percentile and slowest of several runs, after one run that fills the caches.
inline RunTimes measureRuns(int runs, const std::function<void()>& work)
{
    work();
    const std::vector<double> times = sortedMicros(runs, work);
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

// One line: label, median, 99th percentile, slowest run and the ratio of the 99th percentile to
// the limit. True when the limit holds.
inline bool reportTimes(QTextStream& out, const QString& label, const RunTimes& t, double limit)
{
    const bool ok = t.p99 <= limit;
    out << label << " Median " << qRound(t.median) << " µs, 99 % " << qRound(t.p99)
        << " µs, schlechtester " << qRound(t.worst) << " µs, Verhältnis 99 % zur Grenze "
        << QString::number(t.p99 / limit, 'f', 3) << " (Grenze " << limit << " µs) "
        << (ok ? "ok" : "ZU LANGSAM") << '\n';
    return ok;
}

// The time a user waits for the first window: the benchmark starts itself with mode as its one
// argument, offscreen (or on the platform QT_QPA_PLATFORM names, so that the start can be
// measured under X11 with a window manager), and the child shows its window and ends. Median of
// 21 starts.
inline double startupMicros(const QString& mode)
{
    return medianMicros(21, [&mode] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELK_TEST_DIALOGS"), QStringLiteral("1")); // nobody answers
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {mode});
        p.waitForFinished(30000);
    });
}
