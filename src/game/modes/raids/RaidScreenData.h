#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/modes/raids/Raid.h"

namespace Kelvo {

/// One row of the raids screen: a raid, the hint of the levels that bring more raids, or the refresh record.
struct RaidScreenData {
    Engine::Ref<Raid> raid;
    int32_t playerLevel = 0;
    int32_t vipLevel = 0;

    static RaidScreenData CreateRaid(Engine::Ref<Raid> raid) { return {std::move(raid), 0, 0}; }
    static RaidScreenData CreateHint(int32_t level, int32_t vip) { return {nullptr, level, vip}; }
    static RaidScreenData CreateRefreshButton() { return {}; }
    bool isRefreshButton() const { return !raid && playerLevel <= 0 && vipLevel < 1; }
    bool isHint() const { return !raid && !isRefreshButton(); }
};

}  // namespace Kelvo
