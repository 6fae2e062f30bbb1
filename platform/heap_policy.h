#pragma once

namespace platform {

// Outside a battle's frames, blocks of at least this many bytes go straight to the system
// and back when freed.
constexpr unsigned kLargeBlockBytes = 128 * 1024;
// Outside a battle's frames, free memory at the top of a heap stays in it, up to this much,
// until ReturnFreedPages.
constexpr unsigned kKeptHeapTopBytes = 1024 * 1024;
// In a battle's frames, blocks below this come from the heaps, and a heap keeps up to this
// much free at its top (the allocator's largest bound for mappings).
constexpr unsigned kFrameBlockBytes = 32 * 1024 * 1024;

// The rule of loads and menus, set before the game loads anything, at the start of each
// loader job (one may load during a battle: a route's next opponent), and when a battle's
// frames end:
// - Every allocation of kLargeBlockBytes or more is a mapping of its own, returned to the
//   system when it is freed. The allocator's default raises that bound to the largest
//   block ever freed, so the texture copies, decoded images and archive reads of a load
//   land in its heaps, and what they free stays resident behind the next scene's blocks
//   (about 25 MB in a battle).
// - A freed block at the top of a heap gives its pages back only past kKeptHeapTopBytes.
//   The bound stays small since malloc_trim never hands back the free top of a thread's
//   own heap: each allocating thread keeps up to this much there until a large block of
//   that heap is freed again.
void ReturnLargeBlocksWhenFreed();

// The rule of a battle's frames, from its first drawn frame (once the loading screen has
// uploaded its pictures, whose storage stays mappings) to ReturnFrameBlocks: both bounds
// at kFrameBlockBytes. The software driver allocates large working blocks at each draw on
// the game thread and frees them once the frame is drawn; as mappings, or as a heap top
// handed back at each free, they came back as fresh pages faulted in at the next frame,
// on the game thread (the busiest battle's slowest frames).
void KeepFrameBlocksInHeaps();

// At the end of a loader job: KeepFrameBlocksInHeaps's rule again if a battle's frames
// go on (ReturnFrameBlocks not called since).
void ResumeFrameBlocks();

// Ends a battle's frames (nothing when none run), on the thread that drew them: sets
// ReturnLargeBlocksWhenFreed's rule again and hands back the free top of the calling
// thread's heap beyond kKeptHeapTopBytes (up to kFrameBlockBytes that the battle kept
// there, which nothing else would return while the thread's large blocks are mappings).
void ReturnFrameBlocks();

// Hands the whole free pages inside the allocator's heaps back to the system. A load frees
// many small blocks among those it keeps; without this, each visit of a battle left a few
// MB more resident (27 MB at the title after a story). Costs a walk of the heaps, holding
// each heap's lock while it walks it, the game thread's too: a thread that allocates from
// a heap being walked waits (65 ms for the game thread in a story's battle, longer on a
// busy machine). So it runs only while the game waits for a load anyway: on the loader
// thread behind the logo or a loading screen, and on the scene loader once the fade covers
// the screen.
void ReturnFreedPages();

// A load that ended while the game plays (a battle's objects built on the selection, a
// route's next opponent in a battle, a battle's release after its scene) leaves the pages
// it freed to the next ReturnFreedPages, or to ReturnPagesLeftByLoads.
void LeaveFreedPagesForLater();
// Whether a load left its pages since the last hand-back.
bool LoadsLeftPages();
// ReturnFreedPages if a load left its pages since the last hand-back; false, and nothing
// walked, when none did.
bool ReturnPagesLeftByLoads();

}  // namespace platform
