#pragma once
#include <iterator>
#include <utility>

namespace Engine {

/// Sorts keeping equal elements in their order, without the temporary buffer the standard library's stable sort
/// asks for. Insertion sort: meant for the short lists of game rules (target groups, candidates).
template <class It, class Less>
void StableSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It hole = i;
        while (hole != first) {
            It before = std::prev(hole);
            if (!less(value, *before)) break;
            *hole = std::move(*before);
            hole = before;
        }
        *hole = std::move(value);
    }
}

}  // namespace Engine
