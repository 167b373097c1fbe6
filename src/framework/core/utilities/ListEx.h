#pragma once
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Tarnwick::Core {

/// List shuffling with the engine's shared random generator, so that a seeded run repeats.
class ListEx {
public:
    /// Each round swaps every element with one drawn uniformly from the whole list.
    template <class T>
    static void Shuffle(std::vector<T>& list, int rounds, Engine::Random& random = Engine::Random::Shared()) {
        using std::swap;
        const int count = static_cast<int>(list.size());
        for (int round = 0; round < rounds; ++round)
            for (int i = 0; i < count; ++i)
                swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Range(0, count))]);
    }
};

}  // namespace Tarnwick::Core
