/*
 * Shows a reward that an ad can bring and passes the tap on its button to the raid data.
 * Initialize fills the card, picks the button's label and icon by whether ads are instant, and
 * joins the button. AnimateReward then drops the card and fades the button in, and BeforeHide
 * undoes both the fade and the button's connection, so the next Initialize starts afresh. The fade
 * and the plain alpha settings work on the same canvas group, so a running fade is stopped before
 * the alpha is set.
 */
#include "game/modes/raids/gui/WatchAdBigReward.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidResultDialog.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(WatchAdBigReward);

void WatchAdBigReward::Describe(Engine::Type<WatchAdBigReward>& type) {
    using W = WatchAdBigReward;
    type.Name("Kelvo::WatchAdBigReward")
        .Base<Engine::Component>()
        .Field("m_BigCardReward", &W::m_BigCardReward)
        .Field("m_GetRewardButton", &W::m_GetRewardButton)
        .Field("m_GetRewardButtonText", &W::m_GetRewardButtonText)
        .Field("m_WatchAdIcon", &W::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &W::m_InstantAdIcon)
        .Field("m_ButtonCanvasGroup", &W::m_ButtonCanvasGroup);
}

void WatchAdBigReward::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                 Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiModule = std::move(guiModule.value);
    m_RaidManager = std::move(raidManager.value);
    m_Localization = std::move(localization.value);
}

// May be called again for another reward without BeforeHide in between: the content is replaced,
// while the button keeps its single handler.
void WatchAdBigReward::Initialize(Engine::Ref<GameReward> reward, float alpha, const std::string& watchLocId,
                                  const std::string& instantLocId) {
    m_Reward = std::move(reward);
    if (m_BigCardReward) {
        m_BigCardReward->gameObject().SetActive(true);
        m_BigCardReward->Initialize(m_Reward, false);
        m_BigCardReward->SetContentAlpha(alpha);
    }
    const auto ads = m_RaidManager ? m_RaidManager->ads() : nullptr;
    // Without a manager or ads this is false, so the button falls back to the ordinary watch label
    // and icon.
    const bool instant = ads && ads->isInstantAds();
    if (m_GetRewardButtonText) m_GetRewardButtonText->SetText(Label(instant ? instantLocId : watchLocId));
    if (m_InstantAdIcon) m_InstantAdIcon->SetActive(instant);
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(!instant);
    // A fade left from an earlier showing would go on changing the alpha after the next line has
    // set it to 1.
    StopTween();
    if (m_ButtonCanvasGroup) m_ButtonCanvasGroup->SetAlpha(1);
    if (m_GetRewardButton && !std::exchange(m_ConnectedEvents, true))
        m_GetRewardButton->onClick.Add(this, &WatchAdBigReward::OnGetRewardButtonClicked);
}

std::string WatchAdBigReward::Label(const std::string& text) const {
    // Only texts that begin with ID_ are looked up: "ID_NewRaidsIn" is translated, while "x2"
    // comes back unchanged. Without a localization module the id itself is shown.
    return text.starts_with("ID_") && m_Localization ? m_Localization->Localize(text) : text;
}

// Without a card the length is 0, and without a canvas group the card still drops but no fade is
// made.
float WatchAdBigReward::AnimateReward(float dur, float delay) {
    const float length = m_BigCardReward ? m_BigCardReward->AnimateReward(dur, delay) : 0;
    if (!m_ButtonCanvasGroup) return length;
    StopTween();
    m_ButtonCanvasGroup->SetAlpha(0);
    // The button comes as the card lands, a little before its drop ends.
    m_CanvasTween = Engine::UiTweens::Fade(*m_ButtonCanvasGroup, 1, 10 * dur)
                        .SetDelay(std::max(0.f, length + delay - 12 * dur))
                        .SetUpdate(true);
    return length;
}

void WatchAdBigReward::HideEverythingForAnimation() {
    if (m_BigCardReward) m_BigCardReward->HideEverythingForAnimation();
    if (m_ButtonCanvasGroup) m_ButtonCanvasGroup->SetAlpha(0);
}

void WatchAdBigReward::StopTween() {
    if (m_CanvasTween.IsActive()) m_CanvasTween.Kill();
    // The handle is emptied as well, so a second call finds nothing to kill.
    m_CanvasTween = {};
}

bool WatchAdBigReward::ResultDialogShown() const {
    if (!m_GuiModule) return false;
    // The dialogs in the list are held weakly; one that is already gone locks to null and is
    // passed over.
    for (const auto& dialog : m_GuiModule->visibleDialogs)
        if (const auto shown = dialog.Lock(); shown && shown.As<RaidResultDialog>()) return true;
    return false;
}

void WatchAdBigReward::OnGetRewardButtonClicked() {
    // A tap counts only while the raid result dialog is among the visible ones, so a late tap
    // after it has closed starts no ad.
    if (!ResultDialogShown() || !m_RaidManager || !m_RaidManager->data()) return;
    m_RaidManager->data()->WatchAdForReward(m_Reward);
}

void WatchAdBigReward::BeforeHide() {
    if (m_BigCardReward) m_BigCardReward->BeforeHide();
    StopTween();
    // The group may have been left half faded by the stopped tween, so it is made whole for the
    // next showing.
    if (m_ButtonCanvasGroup) m_ButtonCanvasGroup->SetAlpha(1);
    if (m_GetRewardButton && std::exchange(m_ConnectedEvents, false)) m_GetRewardButton->onClick.RemoveAll(this);
}

void WatchAdBigReward::OnDestroy() {
    StopTween();
    // The same release as in BeforeHide, for an object destroyed without being hidden first. After
    // BeforeHide the flag is false and nothing is removed twice.
    if (m_GetRewardButton && std::exchange(m_ConnectedEvents, false)) m_GetRewardButton->onClick.RemoveAll(this);
    Component::OnDestroy();
}

}  // namespace Kelvo
