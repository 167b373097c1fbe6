#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"
#include "game/modes/campaign/records/ChallengeTable.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUITable;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManagerOffline;
class CampaignMissionOffline;
class GameReward;
class OfflineModeDialog;
class OfflineModeScreen;

/// The result of an offline mission: victory or defeat under the header, the stars of its challenges, the three
/// challenges and the bucks it paid, in the end screens' timed presentation; then replay and continue. The reward
/// is credited on the device once, at the end of the presentation or when the player leaves, whichever is first.
class OfflineModeEndScreen : public MissionEndScreenBase {
public:
    static void Describe(Engine::Type<OfflineModeEndScreen>& type);
    void Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    bool animating() const { return m_Animating; }
    bool animatingRewards() const { return m_AnimatingRewards; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }

private:
    /// The offline menu has no end-screen manager to wait for.
    bool waitsForEndScreenManager() const override { return false; }
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { OnContinueClicked(); }
    void FirstInitialize() override;
    void Initialize() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    void Claim();
    void OnContinueClicked();
    void OnReplayClicked();
    void ShowMap();

    Engine::Ref<Engine::CanvasGroup> m_ChallengesCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    Engine::Ref<Engine::Button> m_ReplayButton;

    Engine::Ref<CampaignManagerOffline> m_CampaignManagerOffline;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeScreen>> m_OfflineModeScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeDialog>> m_OfflineModeDialog;
    Engine::Ref<CampaignMissionOffline> m_Mission;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    ChallengeTable m_Challenges;
    bool m_Animating = false;
    bool m_AnimatingRewards = false;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
