/*
 * Gives large pictures pixel memory mapped straight from the system and recycles it. image() takes
 * a spare block of exactly the needed byte count or maps a new one, and the QImage carries freed()
 * as its cleanup function, which returns the block to the spares once the last copy sharing the
 * pixels is gone. One mutex guards the spare list and both byte counts; mapping and unmapping
 * happen outside it, so other threads don't wait on those system calls.
 */
#include "PictureMemory.h"

#include "MemoryRelease.h"

#include <QMutex>

#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#endif

namespace {
struct Block
{
    void *memory = nullptr;
    size_t bytes = 0;
};

struct Blocks
{
    QMutex lock;
    std::vector<Block> spare;
    qsizetype spareBytes = 0;
    qsizetype heldBytes = 0;
};

Blocks &blocks()
{
    // Made on first use and never deleted, so a picture freed while the process exits still finds
    // the lock and the list.
    static Blocks *b = [] {
        auto *made = new Blocks;
        MemoryRelease::onRelease(&PictureMemory::releaseSpare);
        return made;
    }();
    return *b;
}

void unmap(const std::vector<Block> &gone)
{
#if defined(Q_OS_UNIX)
    for (const Block &b : gone)
        munmap(b.memory, b.bytes);
#else
    Q_UNUSED(gone);
#endif
}

// A picture that no one holds any more: its block is kept for the next picture of its size,
// or goes back to the system on the release's thread.
void freed(void *info)
{
    auto *b = static_cast<Block *>(info);
    Blocks &all = blocks();
    std::vector<Block> gone;
    {
        QMutexLocker locked(&all.lock);
        all.heldBytes -= qsizetype(b->bytes);
        all.spare.push_back(*b);
        all.spareBytes += qsizetype(b->bytes);
        // The oldest spare blocks go first.
        size_t keep = 0;
        // With 20 MB spare, a returned block of 6 MB makes 26, over the 24 allowed; if the oldest
        // block has 4 MB, dropping it leaves 22 and the loop ends.
        while (all.spareBytes > PictureMemory::SPARE_BYTES && keep < all.spare.size()) {
            gone.push_back(all.spare[keep]);
            all.spareBytes -= qsizetype(all.spare[keep].bytes);
            ++keep;
        }
        all.spare.erase(all.spare.begin(), all.spare.begin() + qsizetype(keep));
    }
    delete b;
    if (!gone.empty())
        MemoryRelease::elsewhere([gone] { unmap(gone); });
}
} // namespace

namespace PictureMemory {

QImage image(const QSize &size, QImage::Format format)
{
#if defined(Q_OS_UNIX)
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Each row is rounded up to whole 32-bit words: 101 pixels of 24 bits are 2424 bits, so 76
    // words or 304 bytes.
    const qsizetype perLine = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    const qsizetype bytes = perLine * size.height();
    if (size.isEmpty() || bytes < OWN_BYTES)
        return QImage(size, format);
    Block block;
    Blocks &all = blocks();
    {
        QMutexLocker locked(&all.lock);
        // Only the byte count must match, so 512 x 256 and 256 x 512 pictures of 32 bits can share
        // a block. A reused block still holds its former pixels.
        for (size_t i = all.spare.size(); i-- > 0;)
            if (all.spare[i].bytes == size_t(bytes)) {
                block = all.spare[i];
                all.spare.erase(all.spare.begin() + qsizetype(i));
                all.spareBytes -= bytes;
                break;
            }
    }
    if (!block.memory) {
        void *memory = mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return QImage(size, format);
        block = Block{memory, size_t(bytes)};
    }
    {
        QMutexLocker locked(&all.lock);
        all.heldBytes += bytes;
    }
    return QImage(static_cast<uchar *>(block.memory), size.width(), size.height(), perLine, format, &freed,
                  new Block(block));
#else
    return QImage(size, format);
#endif
}

qsizetype heldBytes()
{
    Blocks &all = blocks();
    QMutexLocker locked(&all.lock);
    return all.heldBytes;
}

qsizetype spareBytes()
{
    Blocks &all = blocks();
    QMutexLocker locked(&all.lock);
    return all.spareBytes;
}

void releaseSpare()
{
    Blocks &all = blocks();
    std::vector<Block> gone;
    {
        QMutexLocker locked(&all.lock);
        // Swapping empties the list under the lock and leaves the slow unmapping for after it.
        gone.swap(all.spare);
        all.spareBytes = 0;
    }
    unmap(gone);
}

} // namespace PictureMemory
