#pragma once
// Room made ahead in a list whose storage is kept: at least `size` elements, at least doubling, so
// that a list made room for one element at a time (as the members of a scene join) still grows
// only now and then, and the frames after the build allocate nothing.
#include <algorithm>
#include <cstddef>

namespace engine {

template <class List>
void MakeRoom(List& list, std::size_t size) {
    if (list.capacity() < size) list.reserve(std::max(size, 2 * list.capacity()));
}

}  // namespace engine
