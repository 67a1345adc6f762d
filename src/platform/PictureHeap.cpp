#include "platform/PictureHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepPicturesInHeap() {
#if defined(__GLIBC__)
  // 32 MiB: a 3840 x 2160 picture of 32-bit pixels fits under it; it is also the
  // largest threshold the library takes. Up to twice that of freed memory stays at the
  // top of the heap before it is given back.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
