/*
 * Drives a reward tile whose button offers to multiply the reward for an ad. Initialize fills the
 * inner reward tile and the button and connects the click; HideEverythingForAnimation and
 * AnimateReward then play the entrance, and FinishAnimations or BeforeHide ends it. The inner tile
 * animates itself, while the button's fade is kept here in one tween. A tap hands the stored
 * reward to the screen's callback or, without one, to the campaign manager.
 */
#include "game/modes/campaign/endscreen/WatchAdEndRewardGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/EndGameReward.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"

namespace Kelvo {

KELVO_REGISTER(WatchAdEndRewardGui);

void WatchAdEndRewardGui::Describe(Engine::Type<WatchAdEndRewardGui>& type) {
    type.Name("Kelvo::WatchAdEndRewardGui")
        .Base<Engine::Component>()
        .Field("m_EndRewardGui", &WatchAdEndRewardGui::m_EndRewardGui)
        .Field("m_ButtonCanvasGroup", &WatchAdEndRewardGui::m_ButtonCanvasGroup)
        .Field("m_WatchAdButton", &WatchAdEndRewardGui::m_WatchAdButton)
        .Field("m_DoubleText", &WatchAdEndRewardGui::m_DoubleText)
        .Field("m_WatchAdIcon", &WatchAdEndRewardGui::m_WatchAdIcon);
}

void WatchAdEndRewardGui::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                    Engine::Ref<CampaignManager> campaignManager) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
}

// Accepts a null reward: the inner tile is then given null, the multiplier text stays as it was
// and a tap does nothing. A multiplier of 2 is written as 2x.
void WatchAdEndRewardGui::Initialize(Engine::Ref<EndGameReward> reward) {
    m_Reward = std::move(reward);
    if (m_EndRewardGui) m_EndRewardGui->Initialize(m_Reward ? m_Reward->reward : nullptr, false);
    if (m_DoubleText && m_Reward)
        m_DoubleText->SetText(Tarnwick::Core::NumberFormatting::Format(m_Reward->multiplier) + "x");
    if (m_WatchAdIcon) m_WatchAdIcon->gameObject().SetActive(true);
    // A tile used before may have been left with its button hidden or half faded, so the button
    // starts fully visible.
    StopButtonFade();
    if (!m_ConnectedEvents && m_WatchAdButton) {
        m_WatchAdButton->onClick.Add(this, &WatchAdEndRewardGui::OnWatchAdClicked);
        m_ConnectedEvents = true;
    }
}

void WatchAdEndRewardGui::HideEverythingForAnimation() {
    if (m_EndRewardGui) m_EndRewardGui->HideEverythingForAnimation();
    if (m_ButtonCanvasGroup) m_ButtonCanvasGroup->SetAlpha(0);
}

void WatchAdEndRewardGui::AnimateReward(float dur, float delay, int soundLayer) {
    if (m_EndRewardGui) m_EndRewardGui->AnimateReward(dur, delay, soundLayer);
    if (!m_ButtonCanvasGroup) return;
    m_CanvasTween.Kill();
    m_ButtonCanvasGroup->SetAlpha(0);
    // The button follows the reward: with dur at 1/60 s and a delay of 1 s, its fade starts after
    // about 1.22 s and lasts about 0.17 s.
    m_CanvasTween =
        Engine::UiTweens::Fade(*m_ButtonCanvasGroup, 1, 10 * dur).SetDelay(13 * dur + delay).SetUpdate(true);
}

// Unlike BeforeHide, this leaves the click handler and m_WatchAd in place, so the button still
// works.
void WatchAdEndRewardGui::FinishAnimations() {
    if (m_EndRewardGui) m_EndRewardGui->BeforeHide();
    StopButtonFade();
}

void WatchAdEndRewardGui::BeforeHide() {
    if (m_EndRewardGui) m_EndRewardGui->BeforeHide();
    StopButtonFade();
    if (m_ConnectedEvents && m_WatchAdButton)
        m_WatchAdButton->onClick.Remove(this, &WatchAdEndRewardGui::OnWatchAdClicked);
    m_ConnectedEvents = false;
    // The callback belongs to the screen that set it; a tile used again needs a new SetWatchAd, or
    // its taps take the campaign route.
    m_WatchAd = nullptr;
}

void WatchAdEndRewardGui::StopButtonFade() {
    m_CanvasTween.Kill();
    if (m_ButtonCanvasGroup) m_ButtonCanvasGroup->SetAlpha(1);
}

void WatchAdEndRewardGui::OnWatchAdClicked() {
    if (!m_Reward) return;
    // The screen's callback wins. The campaign route also requires the current screen to be a
    // CampaignEndScreen, so elsewhere a tap without a callback has no effect.
    if (m_WatchAd) return m_WatchAd(m_Reward);
    if (m_GuiModule && m_GuiModule->currentScreen().As<CampaignEndScreen>() && m_CampaignManager)
        m_CampaignManager->WatchAdEndScreen(m_Reward);
}

void WatchAdEndRewardGui::OnDestroy() {
    Component::OnDestroy();
    // A tile destroyed without BeforeHide is still connected, and the button must not keep a
    // handler to a destroyed object.
    if (m_ConnectedEvents && m_WatchAdButton)
        m_WatchAdButton->onClick.Remove(this, &WatchAdEndRewardGui::OnWatchAdClicked);
    m_CanvasTween.Kill();
}

}  // namespace Kelvo
