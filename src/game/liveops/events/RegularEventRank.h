#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/RankRaw.h"

namespace Kelvo {
class GameReward;
}

namespace Kelvo::RegularEvents {

/// One band of a live event's end rewards: the places it takes and what it pays.
class RegularEventRank : public Engine::Object {
public:
    RegularEventRank(Engine::Ref<RankRaw> data, int32_t rankIndex, std::vector<Engine::Ref<GameReward>> rewards,
                     Engine::Ref<RankDefinition> definition)
        : rankIndex(rankIndex),
          rewards(std::move(rewards)),
          definition(std::move(definition)),
          m_Data(std::move(data)) {}

    int32_t rankIndex;
    std::vector<Engine::Ref<GameReward>> rewards;
    Engine::Ref<RankDefinition> definition;

private:
    Engine::Ref<RankRaw> m_Data;
};

}  // namespace Kelvo::RegularEvents
