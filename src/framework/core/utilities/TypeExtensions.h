#pragma once
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "framework/core/formatting/TimeTools.h"

namespace Tarnwick::Core {

/// Constant-time removal from lists, and date-times as Unix time stamps.
class TypeExtensions {
public:
    /// Moves the last element into the slot and drops the last one: the order of the rest is not kept.
    /// The index must be valid.
    template <class T>
    static void SwapAndRemove(std::vector<T>& list, int itemIndexToRemove) {
        assert(itemIndexToRemove >= 0 && static_cast<size_t>(itemIndexToRemove) < list.size());
        const size_t index = static_cast<size_t>(itemIndexToRemove);
        if (index + 1 != list.size()) list[index] = std::move(list.back());
        list.pop_back();
    }
    /// Removes the first element equal to the item the same way; false when there is none. On a list of
    /// ints an int is an index, as above.
    template <class T>
        requires(!std::is_same_v<T, int>)
    static bool SwapAndRemove(std::vector<T>& list, const T& itemToRemove) {
        const auto found = std::find(list.begin(), list.end(), itemToRemove);
        if (found == list.end()) return false;
        SwapAndRemove(list, static_cast<int>(found - list.begin()));
        return true;
    }
    /// Whole seconds since 1970-01-01 00:00:00 UTC, cut towards zero; a local date counts as if it were UTC.
    static int64_t ToTimestamp(DateTime date) { return TimeTools::GetTimeStamp(date); }
    static int64_t ToTimestamp(LocalDateTime date) { return TimeTools::GetTimeStamp(date); }
};

}  // namespace Tarnwick::Core
