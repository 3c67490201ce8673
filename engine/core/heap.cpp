/*
 * Tunes glibc's allocator through mallopt and malloc_trim; with other libraries both bodies are
 * empty.
 */
#include "engine/core/heap.h"

#include <malloc.h>

namespace engine {

void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
