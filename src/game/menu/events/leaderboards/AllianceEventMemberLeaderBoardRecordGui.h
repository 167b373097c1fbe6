#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kelvo {

class AllianceMemberRowGui;
namespace Alliances {
class IAlliancePlayer;
}
namespace RegularEvents {
class AllianceRegularEvent;
}

/// One member of the player's alliance on an alliance event's members board: the member's row and the member's
/// points in the event.
class AllianceEventMemberLeaderBoardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceEventMemberLeaderBoardRecordGui>& type);

    void Initialize(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& member,
                    const RegularEvents::AllianceRegularEvent& event);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<AllianceMemberRowGui> m_Member;
    Engine::Ref<Engine::Text> m_PointsText;
};

}  // namespace Kelvo
