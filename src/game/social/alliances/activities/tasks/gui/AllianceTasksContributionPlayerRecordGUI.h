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

/// One member in the alliance tasks' contributions: the member's row and his task points.
class AllianceTasksContributionPlayerRecordGUI : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceTasksContributionPlayerRecordGUI>& type);

    void Initialize(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& player);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<AllianceMemberRowGui> m_Member;
    Engine::Ref<Engine::Text> m_PointsText;
};

}  // namespace Kelvo
