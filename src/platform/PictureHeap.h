#pragma once
// Where large pictures live in memory.
//
// A window being resized makes its paint buffers and its pickers' pictures anew at
// every step, a few megabytes each. Left to the C library's defaults, every buffer
// above its mapping threshold is a fresh mapping whose pages fault in one by one on
// first touch, which costs more than painting them. Kept in the heap, a rebuilt
// picture reuses the memory of the one before. A picture larger than a 4K screen (a
// big photo in the image picker) still gets a mapping of its own, returned when freed.
//
// Call once, before the first window.
void KeepPicturesInHeap();
