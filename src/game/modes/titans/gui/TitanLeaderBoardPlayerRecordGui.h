#pragma once
#include <cstdint>

#include "game/social/alliances/gui/AllianceMemberBoardRecordGui.h"

namespace Engine {
class Text;
}

namespace Kelvo {

namespace Alliances {
class TitanData;
}  // namespace Alliances

/// One member on a titan's leaderboard: the member's row, the intel he handed in and the hearts he broke.
class TitanLeaderBoardPlayerRecordGui : public AllianceMemberBoardRecordGui {
public:
    static void Describe(Engine::Type<TitanLeaderBoardPlayerRecordGui>& type);

    void Initialize(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& player,
                    const Alliances::TitanData& titan);

private:
    Engine::Ref<Engine::Text> m_IntelText;
    Engine::Ref<Engine::Text> m_HeartsText;
};

}  // namespace Kelvo
