#pragma once

namespace tl {

/// Starts this program over, at once and with the same arguments, with the C library told to back
/// the heap with huge pages, unless it is already. A frame reaches objects all over the heap. With
/// small pages the processor's record of where they lie fades while the loop sleeps between
/// frames, and finding that again took longer than the frame's own work. Where the C library or the
/// system cannot, the program simply goes on.
void RestartWithHugePages(char** argv);

}  // namespace tl
