#pragma once
// How long a program takes to show its window, measured from outside: with
// MIRTAL_FIRST_PAINT set, once the first frame has been painted the program
// prints one line and ends at once:
//   first-paint <monotonic ns> <peak KiB> <CPU µs> <width>x<height>
// the CPU time being user and system time of all its threads so far, and the
// size that of its first top-level window. The measuring side reads the
// monotonic clock before it starts the program.
// Header-only, so that a bare Qt program compared with the window carries the
// same probe and nothing else of the project.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

namespace mirtal {

// VmHWM of /proc/self/status: the most memory the process has had resident.
inline long peakResidentKiB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

inline long long cpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micro = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
    return micro(usage.ru_utime) + micro(usage.ru_stime);
}

inline QSize firstWindowSize()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows)
        if (window->isVisible())
            return window->size();
    return {};
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

    // Watches every object of the application when the environment asks.
    static void installIfAsked()
    {
        if (qEnvironmentVariableIsSet("MIRTAL_FIRST_PAINT"))
            QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued behind the rest of the frame: the time is that of a
            // window painted whole, not of its first widget.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const QSize size = firstWindowSize();
                std::printf("first-paint %lld %ld %lld %dx%d\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peakResidentKiB(),
                            cpuMicroseconds(), size.width(), size.height());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace mirtal
