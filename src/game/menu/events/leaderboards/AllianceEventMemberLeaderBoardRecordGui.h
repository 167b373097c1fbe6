#pragma once
#include <cstdint>

#include "game/social/alliances/gui/AllianceMemberBoardRecordGui.h"

namespace Engine {
class Text;
}

namespace Kelvo {

namespace RegularEvents {
class AllianceRegularEvent;
}

/// One member of the player's alliance on an alliance event's members board: the member's row and the member's
/// points in the event.
class AllianceEventMemberLeaderBoardRecordGui : public AllianceMemberBoardRecordGui {
public:
    static void Describe(Engine::Type<AllianceEventMemberLeaderBoardRecordGui>& type);

    void Initialize(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& member,
                    const RegularEvents::AllianceRegularEvent& event);

private:
    Engine::Ref<Engine::Text> m_PointsText;
};

}  // namespace Kelvo
