#include "personalities/GrandesPages.h"

#include <cstdint>
#include <sys/mman.h>

void ConseilleGrandesPages(void* debut, std::size_t octets) {
#ifdef MADV_HUGEPAGE
    // Whole large pages inside the range only: the advice is given by page.
    constexpr std::uintptr_t Grande = std::uintptr_t{2} << 20;
    const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(debut) + Grande - 1) & ~(Grande - 1);
    const std::uintptr_t b = (reinterpret_cast<std::uintptr_t>(debut) + octets) & ~(Grande - 1);
    if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
#else
    (void)debut;
    (void)octets;
#endif
}
