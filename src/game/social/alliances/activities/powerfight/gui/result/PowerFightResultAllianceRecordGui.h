#pragma once
#include <cstdint>

#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceLeaderBoardRecordGui.h"

namespace Kelvo {

namespace Alliances {
class PowerFightResultData;
}

/// One alliance of the power fight's final board: the row of the fight's leaderboards, dressed in the rank its
/// place earned when the fight ended.
class PowerFightResultAllianceRecordGui : public PowerFightAllianceLeaderBoardRecordGui {
public:
    static void Describe(Engine::Type<PowerFightResultAllianceRecordGui>& type);

    void Initialize(const Alliances::PowerFightResultData& data,
                    const Engine::Ref<PowerFightLeaderBoardAlliance>& alliance, int32_t position,
                    int32_t alliancesCount);
};

}  // namespace Kelvo
