#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class GameReward;

/// One reward out of an opened crate, with the number the crate screen shows beside it.
class CrateReward : public Engine::Object {
public:
    static void Describe(Engine::Type<CrateReward>& type) { type.Name("Kelvo::CrateReward"); }
    enum class Type : int32_t { Normal = 0, Guaranteed = 1, Bonus = 2 };

    CrateReward() = default;
    CrateReward(int32_t number, int32_t type, Engine::Ref<GameReward> reward)
        : displayNumber(number), rewardType(static_cast<Type>(type)), gameReward(std::move(reward)) {}

    int32_t displayNumber = 0;
    Type rewardType = Type::Normal;
    Engine::Ref<GameReward> gameReward;
};

}  // namespace Kelvo
