#pragma once
#include <vector>

#include "game/modes/campaign/endscreen/CampaignEndScreenBase.h"

namespace Tarnwick::Core {
class GUIPooledGrid;
}

namespace Kelvo {

class CampaignQuickPlayEvent;
class GameReward;

/// The result of one or more quick wins of a campaign mission: the victory with the mission's stars and the
/// rewards the wins gave, and a bar to go on with the mission: more quick wins, or a reset of the day's Hard plays
/// once they are used up. A quick win made from here presents itself again on the same screen.
class CampaignQuickPlayEndScreen : public CampaignEndScreenBase {
public:
    static void Describe(Engine::Type<CampaignQuickPlayEndScreen>& type);

    bool isAnimating() const { return m_IsAnimating; }
    void TutorialClickContinue();
    void OnContinueClicked();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { OnContinueClicked(); }
    void FirstInitialize() override;
    void Initialize() override;
    void HideForPresentation() override;
    void StopPresentation() override;
    void Present() override;
    bool waitsForEndScreenManager() const override { return false; }

    void InitializeBottomBar() override;
    Engine::Ref<Engine::GameObject> RentTile(int index) override;
    void ReleaseTile(const Engine::Ref<Engine::GameObject>& item) override;

private:
    void OnQuickPlay(const Engine::Ref<CampaignQuickPlayEvent>& event);
    void FillPossibleRewards();

    Engine::Ref<Engine::CanvasGroup> m_PossibleRewardsCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_OneButtonPart;
    Engine::Ref<Engine::GameObject> m_OtherButtonPart;

    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<GameReward>> m_PossibleRewards;
    bool m_IsAnimating = false;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
