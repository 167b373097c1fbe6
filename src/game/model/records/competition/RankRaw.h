#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// One rank of a reward table. Of `better`, `below` and `top` the first that applies decides its kind.
class RankRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<RankRaw>& type) {
        type.Name("Kelvo::RankRaw")
            .IgnoreCase()
            .Field("top", &RankRaw::top)
            .Field("better", &RankRaw::better)
            .Field("below", &RankRaw::below)
            .Field("rewards", &RankRaw::rewards);
    }

    int32_t top = 0;
    int32_t better = 0;
    int32_t below = 0;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
};

}  // namespace Kelvo
