#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

namespace Alliances {
class IAlliancePlayer;
}

/// The member who submitted most to the alliance's last power fight: the portrait of the member's icon hero, the
/// name, the points beside their icon, the VIP and player levels.
class AlliancePowerFightTopMemberRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AlliancePowerFightTopMemberRecord>& type);

    void Initialize(const Alliances::IAlliancePlayer& member);

private:
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Image> m_PointsIcon;
    Engine::Ref<Engine::Text> m_Points;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_PlayerLevel;
};

}  // namespace Kelvo
