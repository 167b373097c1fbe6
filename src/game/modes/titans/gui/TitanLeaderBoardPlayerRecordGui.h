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
class TitanData;
}  // namespace Alliances

/// One member on a titan's leaderboard: the member's row, the intel he handed in and the hearts he broke.
class TitanLeaderBoardPlayerRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<TitanLeaderBoardPlayerRecordGui>& type);

    void Initialize(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& player,
                    const Alliances::TitanData& titan);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<AllianceMemberRowGui> m_Member;
    Engine::Ref<Engine::Text> m_IntelText;
    Engine::Ref<Engine::Text> m_HeartsText;
};

}  // namespace Kelvo
