// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/stopsignals.h"

#include <QMetaObject>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

#ifdef Q_OS_UNIX
namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int signal)
{
    const char byte = char(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void watchStopSignals(QObject *context, const std::function<void(int)> &stop,
                      const std::function<void()> &reload)
{
    if (::pipe(signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [stop, reload] {
        static bool stopping = false;
        char byte = SIGTERM;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        if (stopping)
            return;
        if (byte == SIGHUP) {
            reload();
            return;
        }
        stopping = true;
        stop(int(byte));
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    if (!reload)
        return;
    // The watch goes on after a reload: what the signal interrupts goes on too.
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}
#elif defined(Q_OS_WIN)
namespace {

QObject *stopContext = nullptr;
std::function<void(int)> stopRun;

// Called on a thread of its own by the system.
BOOL WINAPI onConsoleControl(DWORD)
{
    // Ctrl+C, Ctrl+Break and a closed console end the run as SIGINT does.
    QMetaObject::invokeMethod(
        stopContext, [] { stopRun(2); }, Qt::QueuedConnection);
    return TRUE; // the run ends after the photo in hand, not at once
}

} // namespace

void watchStopSignals(QObject *context, const std::function<void(int)> &stop,
                      const std::function<void()> &)
{
    stopContext = context;
    stopRun = stop;
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}
#else
void watchStopSignals(QObject *, const std::function<void(int)> &, const std::function<void()> &) {}
#endif
