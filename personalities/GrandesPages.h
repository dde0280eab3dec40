// Memory for a million records: asked of the system in large pages where it
// gives them on request, so that filling it takes a few hundred page faults
// instead of tens of thousands (each costs microseconds, more on a virtual
// machine).
#pragma once
#include <cstddef>
#include <vector>

// Advises the system that the memory from `debut`, `octets` long, not yet
// touched, will be filled whole. Harmless where large pages are not given.
void ConseilleGrandesPages(void* debut, std::size_t octets);

// Room for `nombre` elements in `v`, advised as above before any is written.
template <typename T>
void ReserveGrand(std::vector<T>& v, std::size_t nombre) {
    if (v.capacity() >= nombre) return;
    v.reserve(nombre);
    ConseilleGrandesPages(v.data(), v.capacity() * sizeof(T));
}
