#include "base/FreedMemory.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

// Under AddressSanitizer the allocator is not the C library's: nothing to hand back.
#if defined(__SANITIZE_ADDRESS__)
#define TAVRO_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRO_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && !defined(TAVRO_OWN_ALLOCATOR)
#define TAVRO_TRIM_MALLOC 1
#include <malloc.h>
#endif

namespace tavro {

void ReturnFreedMemory() {
#if defined(TAVRO_TRIM_MALLOC)
  malloc_trim(0);
#endif
}

}  // namespace tavro
