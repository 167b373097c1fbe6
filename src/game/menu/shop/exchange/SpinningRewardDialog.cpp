/*
 * Adds a glow and an ad offer to the base reward dialog. Initialize clears the last showing's
 * state, colours the glow by the prize's rarity and decides on the offer; Update then grows the
 * glow. A tap on the watch button claims the prize and asks the exchange data for the ad, whose
 * outcome comes back through the AdWatched event to OnAdWatched. That call either leaves the offer
 * open to a new decision or swaps in the new reward.
 */
#include "game/menu/shop/exchange/SpinningRewardDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/liveops/exchange/ExchangeRarityGui.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(SpinningRewardDialog);

namespace {

void SetHeight(Engine::Image* image, float height) {
    if (!image) return;
    auto& rect = image->rectTransform();
    rect.SetSizeDelta({rect.sizeDelta().x, height});
}

}  // namespace

void SpinningRewardDialog::Describe(Engine::Type<SpinningRewardDialog>& type) {
    using D = SpinningRewardDialog;
    type.Name("Kelvo::SpinningRewardDialog")
        .Base<RewardDialog>()
        .Field("m_GlowColor", &D::m_GlowColor)
        .Field("m_WhiteGlow", &D::m_WhiteGlow)
        .Field("m_WatchAdPart", &D::m_WatchAdPart)
        .Field("m_WatchAdHint", &D::m_WatchAdHint)
        .Field("m_WatchButton", &D::m_WatchButton)
        .Field("m_WatchButtonWatchLook", &D::m_WatchButtonWatchLook)
        .Field("m_WatchButtonInstantLook", &D::m_WatchButtonInstantLook);
}

void SpinningRewardDialog::Construct(Engine::Ref<ExchangeManager> exchangeManager,
                                     Engine::Ref<RewardManagerGui> rewardManager,
                                     Engine::Optional<Engine::Ref<AdvertisementManager>> ads) {
    m_ExchangeManager = std::move(exchangeManager);
    m_Rewards = std::move(rewardManager);
    // Only this manager may be absent; the other two are used unchecked. Without it an ad counts
    // as not instant, so an offer shows the hint and the watch look.
    m_AdvertisementManager = std::move(ads.value);
}

void SpinningRewardDialog::FirstInitialize() {
    RewardDialog::FirstInitialize();
    // The click handler lasts from here to OnDestroy, unlike the manager events, which come and go
    // with ConnectEvents and DisconnectEvents.
    if (m_WatchButton) m_WatchButton->onClick.Add(this, &SpinningRewardDialog::OnWatchClicked);
}

void SpinningRewardDialog::OnDestroy() {
    if (m_WatchButton) m_WatchButton->onClick.RemoveAll(this);
    RewardDialog::OnDestroy();
}

void SpinningRewardDialog::Initialize() {
    m_WatchedAd = false;
    // OnWatchClicked switches the button off and OnAdWatched switches it on again. A dialog closed
    // between the two would otherwise open next time with a dead button.
    if (m_WatchButton) m_WatchButton->SetInteractable(true);
    RewardDialog::Initialize();
    const ExchangeRarity rarity = m_ExchangeManager->data()->rewardRarity();
    if (m_GlowColor) m_GlowColor->SetColor(ExchangeRarityGui::GetGlowColor(rarity));
    if (m_WhiteGlow) m_WhiteGlow->SetAlpha(ExchangeRarityGui::GetWhiteGlowAlpha(rarity));
    // Only a rarer prize grows its glow, once a showing.
    m_GlowTime = rarity == ExchangeRarity::Common ? -1.0f : 0.0f;
    // A common prize starts at the full heights, 2000 and 900, and stays there; others start at
    // 500 and 200.
    SetGlowHeights(rarity == ExchangeRarity::Common ? 1.0f : 0.0f);
    UpdateWatchAd();
}

void SpinningRewardDialog::UpdateWatchAd() {
    // m_WatchedAd ends the offer for this showing, whatever the exchange data says afterwards.
    const bool offered = !m_WatchedAd && m_ExchangeManager->data()->canAdBePlayed();
    if (m_WatchAdPart) m_WatchAdPart->SetActive(offered);
    // An ad that comes at once needs no word of warning.
    const bool instant = m_AdvertisementManager && m_AdvertisementManager->isInstantAds();
    if (m_WatchAdHint) m_WatchAdHint->SetActive(offered && !instant);
    if (m_WatchButtonWatchLook) m_WatchButtonWatchLook->SetActive(!instant);
    if (m_WatchButtonInstantLook) m_WatchButtonInstantLook->SetActive(instant);
}

void SpinningRewardDialog::SetGlowHeights(float t) {
    // The growth is quick at first and then eases out: halfway through, the sine is 0.71, giving
    // heights of about 1561 and 695. The clamp holds the last frame, which may run past
    // kGlowSeconds, to the full size.
    const float eased = std::sin(std::clamp(t, 0.0f, 1.0f) * 1.5707964f);
    SetHeight(m_GlowColor.get(), 500 + 1500 * eased);
    SetHeight(m_WhiteGlow.get(), 200 + 700 * eased);
}

void SpinningRewardDialog::Update() {
    // Two states rest here: below zero, no growth is wanted; above kGlowSeconds, it has finished.
    if (m_GlowTime < 0 || m_GlowTime > kGlowSeconds) return;
    m_GlowTime += Engine::Time::unscaledDeltaTime();
    SetGlowHeights(m_GlowTime / kGlowSeconds);
}

void SpinningRewardDialog::OnWatchClicked() {
    // Switched off first, so that a second tap cannot ask for another ad while this one is
    // awaited.
    if (m_WatchButton) m_WatchButton->SetInteractable(false);
    // The ad doubles a prize that is in the wallet already.
    Claim();
    m_ExchangeManager->data()->WatchAd();
}

void SpinningRewardDialog::OnAdWatched(Engine::Ref<GameReward> reward) {
    if (m_WatchButton) m_WatchButton->SetInteractable(true);
    // No reward means the ad brought nothing. The button works again, and the offer stays if the
    // exchange data still allows an ad.
    if (!reward) return UpdateWatchAd();
    m_WatchedAd = true;
    // The new reward replaces the list in the manager, under the title already in use, before the
    // dialog's own rewards are freed and set again.
    m_Rewards->SetRewards({reward}, m_Rewards->dialogTitle());
    FreeRewards();
    SetRewards();
    UpdateWatchAd();
}

void SpinningRewardDialog::ConnectEvents() {
    RewardDialog::ConnectEvents();
    m_ExchangeManager->data()->AdWatched.Add(this, &SpinningRewardDialog::OnAdWatched);
    // Whether ads are instant can change while the dialog is open, so the offer and the button's
    // look are worked out again on each update.
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Add(this, &SpinningRewardDialog::UpdateWatchAd);
}

void SpinningRewardDialog::DisconnectEvents() {
    m_ExchangeManager->data()->AdWatched.RemoveAll(this);
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.RemoveAll(this);
    RewardDialog::DisconnectEvents();
}

void SpinningRewardDialog::OnDisable() {
    RewardDialog::OnDisable();
    // Stops a growth cut short by hiding; Initialize decides afresh whether the next showing has
    // one.
    m_GlowTime = -1;
}

}  // namespace Kelvo
