/*
 * Asks glibc to release free heap memory, keeping no padding.
 */
#include "engine/core/FreedMemory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnFreedMemoryToSystem() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
