#pragma once
#include <vector>

#include "engine/core/Random.h"

namespace Kelvo {

/// An option with a weight, for a choice where each option comes up as often as its share of the weights.
template <class T>
struct WeightedRandomOptionOf {
    float weight = 1;
    T option{};

    /// One option, drawn by weight; the default value when there is none or no weight is above zero.
    static T Pick(const std::vector<WeightedRandomOptionOf>& options, Engine::Random& random) {
        float total = 0;
        for (const auto& entry : options) total += entry.weight > 0 ? entry.weight : 0;
        if (!(total > 0)) return T{};
        float draw = random.value() * total;
        for (const auto& entry : options) {
            if (!(entry.weight > 0)) continue;
            if (draw < entry.weight) return entry.option;
            draw -= entry.weight;
        }
        // Rounding may leave the draw past the last option: that option it is.
        for (auto entry = options.rbegin(); entry != options.rend(); ++entry)
            if (entry->weight > 0) return entry->option;
        return T{};
    }
};

}  // namespace Kelvo
