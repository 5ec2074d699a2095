#include "metadata/photofile.h"

#include <limits>

#ifdef Q_OS_UNIX
#include <csetjmp>
#include <csignal>
#include <sys/mman.h>
#include <unistd.h>
#endif

static bool mappingEnabled = true;

void PhotoFile::setMappingEnabled(bool enabled)
{
    mappingEnabled = enabled;
}

// Without the advice the first page fault pulls in megabytes of read-ahead,
// which makes a memory map no cheaper than reading the file. The reader needs
// the first page and the last (for the end marker): both are asked for at once,
// so that a cold disk reads them side by side rather than one after the other.
static void adviseRandomAccess(uchar *address, qint64 size)
{
#ifdef Q_OS_UNIX
    posix_madvise(address, size_t(size), POSIX_MADV_RANDOM);
    static const qint64 page = sysconf(_SC_PAGESIZE);
    posix_madvise(address, size_t(qMin(size, page)), POSIX_MADV_WILLNEED);
    const qint64 lastPage = (size - 1) / page * page;
    if (lastPage > 0)
        posix_madvise(address + lastPage, size_t(size - lastPage), POSIX_MADV_WILLNEED);
#else
    Q_UNUSED(address)
    Q_UNUSED(size)
#endif
}

PhotoFile::PhotoFile(const QString &path, Access access) : file(path)
{
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    opened = true;
    length = file.size();
    if (access == Mapped && mappingEnabled && length > 0)
        mapped = file.map(0, length);
    if (mapped) {
        adviseRandomAccess(mapped, length);
        bytes = mapped;
        return;
    }
    contents = file.readAll();
    length = contents.size();
    bytes = reinterpret_cast<const unsigned char *>(contents.constData());
}

PhotoFile::~PhotoFile()
{
    if (mapped)
        file.unmap(mapped);
}

quint32 PhotoFile::size() const
{
    return quint32(qMin<qint64>(length, std::numeric_limits<quint32>::max()));
}

#ifdef Q_OS_UNIX

namespace {

// Where a read of a vanished page of the mapping jumps back to; null while no
// guarded read runs on this thread.
thread_local sigjmp_buf *busGuard = nullptr;
struct sigaction previousBusAction;

void onBusError(int signal)
{
    if (busGuard)
        siglongjmp(*busGuard, 1);
    // Not one of ours: the fault it always was.
    sigaction(SIGBUS, &previousBusAction, nullptr);
    std::raise(signal);
}

void guardBusErrors()
{
    static const bool installed = [] {
        struct sigaction action = {};
        action.sa_handler = onBusError;
        action.sa_flags = SA_NODEFER;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGBUS, &action, &previousBusAction) == 0;
    }();
    Q_UNUSED(installed)
}

} // namespace

int PhotoFile::readExif(ExifRecord &record, bool &intact) const
{
    intact = true;
    if (!mapped)
        return parseExif(bytes, size(), record);
    guardBusErrors();
    // The reader allocates nothing and holds nothing to clean up, so leaving
    // it by a jump is safe.
    sigjmp_buf jump;
    if (sigsetjmp(jump, 1) != 0) {
        busGuard = nullptr;
        intact = false;
        record = ExifRecord();
        return ExifCorrupt;
    }
    busGuard = &jump;
    const int code = parseExif(bytes, size(), record);
    busGuard = nullptr;
    return code;
}

#else

// Windows refuses to shrink a file while a view of it is mapped.
int PhotoFile::readExif(ExifRecord &record, bool &intact) const
{
    intact = true;
    return parseExif(bytes, size(), record);
}

#endif
