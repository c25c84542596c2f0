/*
 * Trims the glibc heap, keeping no spare room at its top.
 */
#include "engine/base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skerrow::Memory {

void GiveBackFreeRoom() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace skerrow::Memory
