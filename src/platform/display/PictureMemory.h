#pragma once

#include <QImage>
#include <QSize>

// Memory of their own for the large pictures drawn beside the game thread (the map's pieces,
// order models' looks), taken from the system and given back whole.
//
// Such a picture is drawn on a painter thread and freed on the game thread once the screen no
// longer shows it. Through the C library, megabyte pictures then pass through the painters'
// heaps, which keep much of what they once held (after a tour of the map at 2 pixels a point,
// some 80 MB more than they used, even after a release). A picture of at least OWN_BYTES gets
// a block of its own instead. A freed block is kept for the next picture of its size, up to
// SPARE_BYTES in all; beyond that, and at every release (MemoryRelease), spare blocks go
// back to the system on the release's thread, never on the game thread.
namespace PictureMemory {

constexpr qsizetype OWN_BYTES = 256 * 1024;
constexpr qsizetype SPARE_BYTES = 24 * 1024 * 1024;

// A picture of that size and format (its pixels not yet set), in a block of its own when it
// is large enough and the system gives one; otherwise an ordinary picture.
QImage image(const QSize &size, QImage::Format format);

// Bytes in blocks that pictures hold now, and in spare blocks kept for the next pictures.
qsizetype heldBytes();
qsizetype spareBytes();

// Gives every spare block back to the system now (the release calls it).
void releaseSpare();

} // namespace PictureMemory
