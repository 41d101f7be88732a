/*
 * Asks Linux for the resident page count and glibc to trim its heap; elsewhere these report 0 or
 * do nothing.
 */
#include "platform/ResidentMemory.h"

#include <QFile>
#include <QList>

#if defined(Q_OS_LINUX)
#include <malloc.h>
#include <unistd.h>
#endif

namespace lantern {

qint64 residentBytes()
{
#if defined(Q_OS_LINUX)
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: 500 pages of 4096 bytes give 2048000.
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
#else
    return 0;
#endif
}

void releaseFreeHeap()
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace lantern
