#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/titans/gui/TitanLeaderBoardPlayerRecordGui.h"
#include "game/social/alliances/gui/AllianceMembersBoardOf.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class GameReward;

namespace Alliances {
class AlliancePlayersCache;
class TitanData;
class TitansManager;
}  // namespace Alliances

/// A titan's leaderboard: the share the player has earned so far and the hearts that make it grow up to the cap,
/// then the alliance's members by the hearts they broke of the titan's cycle and the intel they handed in, the
/// player's own place pinned below. Opened from the titan screen for the titan in the dialog cache.
class TitanLeaderboardDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<TitanLeaderboardDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans);

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMembersUpdated();
    void ShowRewards();
    void ShowHeartsCap();
    void ShowIntelHint();
    AllianceMembersBoardOf<TitanLeaderBoardPlayerRecordGui>::Init Draw() const;

    Engine::Ref<Engine::Text> m_Subtitle;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<TitanLeaderBoardPlayerRecordGui> m_PlayerRecord;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::GameObject> m_RewardsError;
    Engine::Ref<Engine::Image> m_HeartsBar;
    Engine::Ref<Engine::Text> m_HeartsCount;
    Engine::Ref<Engine::Text> m_HeartsHint;
    Engine::Ref<Engine::Image> m_IntelIcon;
    Engine::Ref<Engine::Text> m_IntelHint;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Alliances::TitansManager> m_Titans;
    Engine::Ref<Alliances::TitanData> m_Titan;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    AllianceMembersBoardOf<TitanLeaderBoardPlayerRecordGui> m_Board;
    bool m_Connected = false;
};

}  // namespace Kelvo
