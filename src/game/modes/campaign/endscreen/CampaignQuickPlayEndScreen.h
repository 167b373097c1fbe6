#pragma once
#include <vector>

#include "game/modes/campaign/endscreen/CampaignEndScreenBase.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignQuickPlayButton;
class CampaignQuickPlayEvent;
class CampaignWindows;
class ConfirmDialog;
class EnergyManager;
class GameReward;
class NotificationManager;
class VipManager;
class OutOfVipLevelGuiManager;
class Wallet;

/// The result of one or more quick wins of a campaign mission: the victory with the mission's stars and the
/// rewards the wins gave, and a bar to go on with the mission: more quick wins, or a reset of the day's Hard plays
/// once they are used up. A quick win made from here presents itself again on the same screen.
class CampaignQuickPlayEndScreen : public CampaignEndScreenBase {
public:
    static void Describe(Engine::Type<CampaignQuickPlayEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<EnergyManager>> energyManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> guiMenu,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevel = {});

    /// Where the bar's title and first two buttons sit, with and without the ad's free wins.
    struct BarLayout {
        float titleY, button0Y, button1Y;
        bool hintShown;
    };
    static BarLayout BarLayoutFor(bool adOffered) {
        return adOffered ? BarLayout{680, 390, 238, false} : BarLayout{606, 444, 265, true};
    }
    /// Whether the normal quick-win ad is offered here.
    bool adOffered() const;
    /// Quick-wins the mission `wins` times from the bar; the third button is the VIP-locked one.
    void OnQuickPlayClicked(int32_t wins, bool thirdButton);
    void OnAdClicked();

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

private:
    void OnQuickPlay(const Engine::Ref<CampaignQuickPlayEvent>& event);
    void FillPossibleRewards();
    void SetUpQuickPlayButtons();

    Engine::Ref<Engine::CanvasGroup> m_PossibleRewardsCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_OneButtonPart;
    Engine::Ref<Engine::GameObject> m_OtherButtonPart;
    Engine::Ref<Engine::Text> m_QuickWinTitle;
    Engine::Ref<Engine::Text> m_QuickWinHint;
    Engine::Ref<Engine::Button> m_AdButton;
    Engine::Ref<Engine::Text> m_AdText;
    Engine::Ref<Engine::Image> m_WatchAdIcon;
    std::vector<Engine::Ref<CampaignQuickPlayButton>> m_QuickPlayButtons;

    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVipLevel;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_GuiMenu;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<CampaignWindows> m_Windows;

    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<GameReward>> m_PossibleRewards;
    bool m_IsAnimating = false;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
