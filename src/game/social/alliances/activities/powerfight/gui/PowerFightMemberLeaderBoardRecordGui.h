#pragma once
#include <cstdint>

#include "game/social/alliances/gui/AllianceMemberBoardRecordGui.h"

namespace Engine {
class Text;
}

namespace Kelvo {

/// One member of the player's alliance on the power fight's members board: the member's row and the points he
/// submitted to the fight. In its past-result form, for a fight that ended, the points are the member's raw ones;
/// on the running board a member inactive since before the fight began shows none.
class PowerFightMemberLeaderBoardRecordGui : public AllianceMemberBoardRecordGui {
public:
    static void Describe(Engine::Type<PowerFightMemberLeaderBoardRecordGui>& type);

    void Initialize(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& member, bool isPast);

private:
    Engine::Ref<Engine::Text> m_PointsText;
};

}  // namespace Kelvo
