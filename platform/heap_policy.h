#pragma once

namespace platform {

// Blocks of at least this many bytes go straight to the system and back when freed.
constexpr unsigned kLargeBlockBytes = 128 * 1024;
// Free memory at the top of a heap stays in it, up to this much, until ReturnFreedPages.
constexpr unsigned kKeptHeapTopBytes = 1024 * 1024;

// The allocator's two rules, set once, before the game loads anything:
// - Every allocation of kLargeBlockBytes or more is a mapping of its own, returned to the
//   system when it is freed. The allocator's default raises that bound to the largest
//   block ever freed, so the texture copies, decoded images and archive reads of a load
//   land in its heaps, and what they free stays resident behind the next scene's blocks
//   (about 25 MB in a battle).
// - A freed block at the top of a heap gives its pages back only past kKeptHeapTopBytes.
//   Fixing the first bound also fixes this one at its default of 128 kB, and the software
//   driver frees a frame's working blocks once the frame is drawn: their pages went back
//   and were faulted in again at the next frame, on the game thread (its slowest frames).
//   The bound stays small since malloc_trim never hands back the free top of a thread's
//   own heap: each allocating thread keeps up to this much there for good.
void ReturnLargeBlocksWhenFreed();

// Hands the whole free pages inside the allocator's heaps back to the system. A load frees
// many small blocks among those it keeps; without this, each visit of a battle left a few
// MB more resident. Costs a walk of the heaps: for a loader thread, not a frame.
void ReturnFreedPages();

}  // namespace platform
