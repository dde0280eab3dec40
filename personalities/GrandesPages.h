// Memory for a million records: asked of the system in large pages where it
// gives them on request, so that filling it takes a few hundred page faults
// instead of tens of thousands (each costs microseconds, more on a virtual
// machine).
#pragma once
#include <cstddef>
#include <iterator>
#include <vector>

// Advises the system that the memory from `debut`, `octets` long, not yet
// touched, will be filled whole. Harmless where large pages are not given.
void ConseilleGrandesPages(void* debut, std::size_t octets);

// Room for `nombre` elements in `v`, advised as above before any is written
// (the elements it holds are moved there afterwards).
template <typename T>
void ReserveGrand(std::vector<T>& v, std::size_t nombre) {
    if (v.capacity() >= nombre) return;
    std::vector<T> neuf;
    neuf.reserve(nombre);
    ConseilleGrandesPages(neuf.data(), neuf.capacity() * sizeof(T));
    neuf.insert(neuf.end(), std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
    v.swap(neuf);
}
