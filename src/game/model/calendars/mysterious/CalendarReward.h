#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {
class GameReward;
}

namespace Kelvo::MysteriousCalendar {

/// A reward the slot machine can give or gave, with its rarity. A placeholder, whose reward is not known yet,
/// has none.
class CalendarReward : public Engine::Object {
public:
    CalendarReward() = default;
    CalendarReward(Engine::Ref<GameReward> reward, CalendarRarity rewardRarity)
        : gameReward(std::move(reward)), rarity(rewardRarity) {}

    Engine::Ref<GameReward> gameReward;
    CalendarRarity rarity = CalendarRarity::Common;
};

}  // namespace Kelvo::MysteriousCalendar
