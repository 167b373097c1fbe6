#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/titans/gui/TitanBossPicture.h"
#include "game/modes/titans/gui/TitanLeaderBoardPlayerRecordGui.h"
#include "game/social/alliances/gui/AllianceMembersBoardOf.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class GameReward;
class RewardDialog;
class RewardManagerGui;
class TitanCamera;
namespace Alliances {
class AlliancePlayersCache;
class TitanData;
class TitansManager;
}  // namespace Alliances

/// What a finished titan left the player: its rarity and kind, the reward of a killed or escaped titan, the members
/// who fought it ranked by the hearts they broke and the intel they handed in (the player's own row pinned below,
/// how many of them broke a heart), and the claim, which hands the reward to the reward dialog.
class TitanRewardDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<TitanRewardDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members = {},
                   Engine::Optional<Engine::Ref<TitanCamera>> camera = {});
    void Show() override;
    bool bossShown() const { return m_Boss.shown(); }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Hide() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void InitializeMembers();
    void OnMembersUpdated();
    void ShowContributors();
    AllianceMembersBoardOf<TitanLeaderBoardPlayerRecordGui>::Init Draw() const;
    void OnClaimClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::Image> m_RarityGlow;
    Engine::Ref<Engine::Text> m_RarityText;
    Engine::Ref<Engine::Text> m_TitanName;
    Engine::Ref<Engine::Image> m_TitanIcon;
    Engine::Ref<Engine::RawImage> m_BossImage;
    Engine::Ref<Engine::Text> m_Result;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::GameObject> m_NoRewards;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<TitanLeaderBoardPlayerRecordGui> m_PlayerRecord;
    Engine::Ref<Engine::Text> m_Contributors;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    Engine::Ref<Alliances::TitanData> m_Titan;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<TitanCamera> m_Camera;
    TitanBossPicture m_Boss;
    AllianceMembersBoardOf<TitanLeaderBoardPlayerRecordGui> m_Board;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    /// The first fill after the dialog was made or hidden asks for the members afresh.
    bool m_InitializeFirstIgnoreCache = true;
    bool m_Connected = false;
    bool m_MembersConnected = false;
};

}  // namespace Kelvo
