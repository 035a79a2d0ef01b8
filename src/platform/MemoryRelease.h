#pragma once

#include <functional>

// Hands the memory the program has freed back to the system once a burst of work is over.
//
// Pictures of the map are drawn and freed on worker threads, in blocks of one to ten
// megabytes; the C library keeps what they free in per-thread pools, so after a tour of the
// map the process stays hundreds of megabytes above what it uses. Work that frees much calls
// soon(); a quiet second later (no call in between, on the game clock) the free pages are
// returned to the system on a background thread, never on the game thread. Where the C
// library cannot do that, nothing happens.
namespace MemoryRelease {

// Asks for a release after the next quiet second. Safe on any thread, cheap enough to call
// for every piece of work.
void soon();

// The game thread's check, once a second (run by a timer on the game clock once soon() was
// first called): starts a release when nothing asked since the last check.
void check();

// Returns free memory to the system now, on the calling thread. False where that cannot be done.
bool releaseNow();

// Memory kept outside the C library (spare blocks of pictures) is given back by `hold`
// at every release, on the release's thread, before the C library's free pages.
void onRelease(void (*hold)());

// Runs work (giving memory back) on the release's thread, off the game thread.
void elsewhere(std::function<void()> work);

// Releases started so far, and whether one is running.
int releases();
bool isReleasing();

} // namespace MemoryRelease
