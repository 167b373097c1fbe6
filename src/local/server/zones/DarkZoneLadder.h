#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/records/progression/DarkZoneDataRaw.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The server's dark zone: it deals each day's ladder from its own tables (stages of campaign maps of one weapon
/// class, element mixes, rewards with their least and most, the abyssal stages after) and reads the rules that
/// decide what a player may play, so that nothing a client posts sets a price, a lock or a reward.
class DarkZoneLadder {
public:
    /// A new local day deals a new ladder and new store slots, clears the day's counts and gives every hero full
    /// stamina; true when the record changed.
    static bool StartNewDay(EndpointCall& call, DarkZoneDataRaw& record);
    /// Replaces the ladder with a new one; the first ladder a player gets is the tutorial's.
    static void Deal(EndpointCall& call, DarkZoneDataRaw& record);
    /// Every hero of the player gets full dark-zone stamina.
    static void RestoreStamina(EndpointCall& call);

    static std::string Constant(EndpointCall& call, const std::string& id);
    static int32_t ConstantInt(EndpointCall& call, const std::string& id, int32_t fallback);
    static float ConstantFloat(EndpointCall& call, const std::string& id, float fallback);

    /// The mission at the indexes; none outside the ladder.
    static DarkZoneMissionRaw* Mission(DarkZoneDataRaw& record, int32_t stageIndex, int32_t missionIndex);
    /// Why the mission cannot be played now (outside the ladder, locked, not bought or finished already); none
    /// when it can.
    static std::optional<std::string> RefusePlay(const DarkZoneDataRaw& record, int32_t stageIndex,
                                                 int32_t missionIndex);
    static bool IsCompleted(const DarkZoneStageRaw& stage);
};

}  // namespace Kelvo::Local
