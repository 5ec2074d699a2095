#include "metadata/photofile.h"

#include <limits>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

static bool mappingEnabled = true;

void PhotoFile::setMappingEnabled(bool enabled)
{
    mappingEnabled = enabled;
}

// Without the advice the first page fault pulls in megabytes of read-ahead,
// which makes a memory map no cheaper than reading the file.
static void adviseRandomAccess(uchar *address, qint64 size)
{
#ifdef Q_OS_UNIX
    posix_madvise(address, size_t(size), POSIX_MADV_RANDOM);
#else
    Q_UNUSED(address)
    Q_UNUSED(size)
#endif
}

PhotoFile::PhotoFile(const QString &path) : file(path)
{
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    opened = true;
    length = file.size();
    if (mappingEnabled && length > 0)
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
