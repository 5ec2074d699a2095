// SPDX-License-Identifier: GPL-3.0-or-later
// Unix: tools start through posix_spawn, and their pipes are served here. A
// fork, as QProcess makes, copies the page tables of a program with threads and
// a heap in use, a few milliseconds for every tool; a turned photo with an EXIF
// thumbnail runs two.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QElapsedTimer>
#include <QFile>

#include "engine/toolrunner.h"
#include "engine/toolrunner_p.h"

namespace {

void closeEnd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

/// A pipe whose ends are closed when it goes, and are never inherited by a
/// tool another thread starts meanwhile.
struct Pipe
{
    int read = -1;
    int write = -1;

    ~Pipe()
    {
        closeEnd(read);
        closeEnd(write);
    }
    bool open()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        // An end numbered 0 to 2 (this program's own standard streams closed)
        // would stay closed in the tool after its copy onto itself.
        for (int &end : ends)
            if (end <= STDERR_FILENO) {
                const int moved = ::fcntl(end, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
                ::close(end);
                end = moved;
            }
        read = ends[0];
        write = ends[1];
        return read >= 0 && write >= 0;
    }
};

/// Null-terminated pointers into `strings`, which must outlive them.
std::vector<char *> pointers(QByteArrayList &strings)
{
    std::vector<char *> list;
    for (QByteArray &string : strings)
        list.push_back(string.data());
    list.push_back(nullptr);
    return list;
}

pid_t spawn(const QString &program, const QStringList &arguments, const Pipe &in, const Pipe &out,
            const Pipe &err)
{
    QByteArrayList argv{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        argv << argument.toLocal8Bit();
    QByteArrayList environment;
    for (const QString &variable : toolEnvironment().toStringList())
        environment << variable.toLocal8Bit();
    std::vector<char *> argvList = pointers(argv);
    std::vector<char *> environmentList = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A process group of its own: Ctrl+C at a terminal goes to the terminal's
    // foreground group, and must reach Tiltmend alone, which finishes the
    // photos in hand, rather than kill the tool turning one of them.
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                              POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, argv.first().constData(), &actions, &attributes,
                                     argvList.data(), environmentList.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

/// Writing to a tool that has stopped reading must fail with EPIPE, not raise
/// SIGPIPE in this program, whatever handles that signal here: the signal is
/// held back for this thread while the guard lives, and one that came is taken.
class BrokenPipeGuard
{
public:
    BrokenPipeGuard()
    {
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        pendingBefore = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    }
    ~BrokenPipeGuard()
    {
        const timespec none = {0, 0};
        if (!pendingBefore)
            while (sigtimedwait(&pipeSignal, nullptr, &none) > 0) {
            }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    BrokenPipeGuard(const BrokenPipeGuard &) = delete;
    BrokenPipeGuard &operator=(const BrokenPipeGuard &) = delete;

private:
    sigset_t pipeSignal;
    sigset_t previous;
    bool pendingBefore = false;
};

/// Reads what `fd` has now into `into`; closes it at its end.
void readAvailable(int &fd, QByteArray &into)
{
    char chunk[64 * 1024];
    while (fd >= 0) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0)
            into.append(chunk, int(got));
        else if (got < 0 && errno == EINTR)
            continue;
        else if (got < 0 && errno == EAGAIN)
            return;
        else
            closeEnd(fd);
    }
}

/// Writes what `fd` takes now of `input` from `written` on; closes it when all
/// is written or the tool stopped reading.
void writeAvailable(int &fd, const QByteArray &input, qint64 &written)
{
    if (fd < 0)
        return;
    const BrokenPipeGuard guard;
    while (fd >= 0 && written < input.size()) {
        const ssize_t put =
            ::write(fd, input.constData() + written, size_t(input.size() - written));
        if (put > 0)
            written += put;
        else if (put < 0 && errno == EINTR)
            continue;
        else if (put < 0 && errno == EAGAIN)
            return;
        else
            break;
    }
    closeEnd(fd);
}

/// A descriptor that becomes readable when `pid` ends, or -1 where the
/// system has none (before Linux 5.3): then the wait looks every few milliseconds.
int exitWatch(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid)
    return -1;
#endif
}

/// A pipe that is readable once tools are to be ended: every wait for a tool
/// polls it, so that it need not wait out its time to notice.
int wakePipe(int end)
{
    static int ends[2] = {-1, -1};
    static std::once_flag made;
    std::call_once(made, [] {
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            ends[0] = ends[1] = -1;
    });
    return ends[end];
}

/// Ends the tool `pid` and every process it started; waits for its end.
void endTool(pid_t pid, int &status)
{
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

void wakeToolWaits()
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakePipe(1), &byte, 1);
}

void clearToolWakes()
{
    char bytes[64];
    while (::read(wakePipe(0), bytes, sizeof bytes) > 0) {
    }
}

ToolResult runTool(const QString &program, const QStringList &arguments, const QByteArray &input,
                   int timeoutMs)
{
    ToolResult result;
    result.error = QProcess::FailedToStart;
    Pipe in, out, err;
    if (!in.open() || !out.open() || !err.open())
        return result;
    const pid_t pid = spawn(program, arguments, in, out, err);
    if (pid < 0)
        return result;
    closeEnd(in.read);
    closeEnd(out.write);
    closeEnd(err.write);
    for (int fd : {in.write, out.read, err.read})
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    int watch = exitWatch(pid);
    qint64 written = 0;
    if (input.isEmpty())
        closeEnd(in.write);

    QElapsedTimer timer;
    timer.start();
    int status = 0;
    for (;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // Whatever it wrote is in the pipes; what a process it left behind
            // writes later is not waited for.
            readAvailable(out.read, result.standardOutput);
            readAvailable(err.read, result.standardError);
            result.state = WIFEXITED(status) ? ToolResult::Finished : ToolResult::Crashed;
            result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
            result.error = WIFEXITED(status) ? QProcess::UnknownError : QProcess::Crashed;
            break;
        }
        const qint64 ownTime = timeoutMs - timer.elapsed();
        const qint64 untilStop = msUntilToolsEnd();
        const qint64 left = untilStop < 0 ? ownTime : qMin(ownTime, untilStop);
        if (left <= 0) {
            // Nothing may write to the photo's files once its outcome is judged.
            endTool(pid, status);
            result.state = ownTime <= 0 ? ToolResult::TimedOut : ToolResult::Stopped;
            result.exitCode = -1;
            result.error = QProcess::Timedout;
            break;
        }
        std::vector<pollfd> waits;
        // Once a stop has set the end, the wait is bounded by it.
        const int wake = untilStop < 0 ? wakePipe(0) : -1;
        for (int fd : {out.read, err.read, watch, wake})
            if (fd >= 0)
                waits.push_back({fd, POLLIN, 0});
        if (in.write >= 0)
            waits.push_back({in.write, POLLOUT, 0});
        const int wait = int(watch >= 0 ? left : qMin<qint64>(left, 5));
        ::poll(waits.data(), nfds_t(waits.size()), wait);
        readAvailable(out.read, result.standardOutput);
        readAvailable(err.read, result.standardError);
        writeAvailable(in.write, input, written);
    }
    closeEnd(watch);
    return result;
}
