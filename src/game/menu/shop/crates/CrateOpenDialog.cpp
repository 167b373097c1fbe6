/*
 * Plays the opening of a crate that has already been requested, shows its rewards and offers
 * another one. The crate and row come from DialogCache, and the request from CratesManager. While
 * the camera shakes the crate the dialog waits for the server; the reply's rewards are stored and
 * the camera is told to open. The camera's events then drive the glow, the bursts and the card
 * grid, until Reveal and FinishReveal show the cards, claim the rewards locally and free the
 * buttons. Buying again or watching an ad runs the same path without closing the dialog.
 */
#include "game/menu/shop/crates/CrateOpenDialog.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/shop/crates/CrateBigReward.h"
#include "game/menu/shop/crates/CrateOpenBonusGui.h"
#include "game/menu/shop/crates/CrateOpenButton.h"
#include "game/menu/shop/crates/preview/CrateCamera.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/tutorial/chain/GuiTutorialUnlockHero.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/CrateReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/crates/CrateActions.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(CrateOpenDialog);

namespace {

constexpr float kGlowStartHeight = 850;
constexpr float kGlowEndHeight = 1850;
constexpr float kBottomFadeSeconds = 1.f / 3.f;
constexpr float kShowDelayShare = 0.9f;

// Gives the reward list of any of the three crate actions, or null for another action or a reply
// without a list. The pointer leads into the action itself, so a caller that needs the rewards
// longer has to copy them. An empty list is not null and still counts as a reply with rewards.
const std::vector<Engine::Ref<CrateReward>>* RewardsOf(const Tarnwick::Core::ServerAction& action) {
    if (const auto* buy = dynamic_cast<const BuyCrateAction*>(&action))
        return buy->crateRewards ? &*buy->crateRewards : nullptr;
    if (const auto* free = dynamic_cast<const ClaimFreeCrateAction*>(&action))
        return free->crateRewards ? &*free->crateRewards : nullptr;
    if (const auto* district = dynamic_cast<const ClaimDistrictCrateAction*>(&action))
        return district->crateRewards ? &*district->crateRewards : nullptr;
    return nullptr;
}

}  // namespace

void CrateOpenDialog::Describe(Engine::Type<CrateOpenDialog>& type) {
    type.Name("Kelvo::CrateOpenDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_EventTokens", &CrateOpenDialog::m_EventTokens)
        .Field("m_RawImage", &CrateOpenDialog::m_RawImage)
        .Field("m_GlowImage", &CrateOpenDialog::m_GlowImage)
        .Field("m_CrateAroundParticles", &CrateOpenDialog::m_CrateAroundParticles)
        .Field("m_LeftToRightParticles", &CrateOpenDialog::m_LeftToRightParticles)
        .Field("m_ExplodeParticle1", &CrateOpenDialog::m_ExplodeParticle1)
        .Field("m_ExplodeParticle2", &CrateOpenDialog::m_ExplodeParticle2)
        .Field("m_OpeningGlow", &CrateOpenDialog::m_OpeningGlow)
        .Field("m_CrateHexInner", &CrateOpenDialog::m_CrateHexInner)
        .Field("m_CrateHexOuter", &CrateOpenDialog::m_CrateHexOuter)
        .Field("m_TopCanvasGroup", &CrateOpenDialog::m_TopCanvasGroup)
        .Field("m_Title", &CrateOpenDialog::m_Title)
        .Field("m_MiddleCanvasGroup", &CrateOpenDialog::m_MiddleCanvasGroup)
        .Field("m_CrateOpenBonusGui", &CrateOpenDialog::m_CrateOpenBonusGui)
        .Field("m_PooledGrid", &CrateOpenDialog::m_PooledGrid)
        .Field("m_BottomCanvasGroup", &CrateOpenDialog::m_BottomCanvasGroup)
        .Field("m_BuyAgainPart", &CrateOpenDialog::m_BuyAgainPart)
        .Field("m_ButtonsRectTransform", &CrateOpenDialog::m_ButtonsRectTransform)
        .Field("continueButtonRectTransform", &CrateOpenDialog::continueButtonRectTransform)
        .Field("m_ContinueButton", &CrateOpenDialog::m_ContinueButton)
        .Field("m_BuyRectTransform", &CrateOpenDialog::m_BuyRectTransform)
        .Field("m_BuyAgainCrateButton", &CrateOpenDialog::m_BuyAgainCrateButton)
        .Field("m_WatchButton", &CrateOpenDialog::m_WatchButton)
        .Field("m_WatchText", &CrateOpenDialog::m_WatchText)
        .Field("m_WatchAdIcon", &CrateOpenDialog::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &CrateOpenDialog::m_InstantAdIcon);
}

void CrateOpenDialog::Construct(Engine::Ref<CrateCamera> crateCamera, Engine::Ref<DialogCache> dialogCache,
                                Engine::Ref<CratesManager> cratesManager, Engine::Ref<Wallet> wallet,
                                Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager,
                                Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                                Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                                Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                Engine::Optional<Engine::Ref<GuiTutorialUnlockHero>> unlockHeroTutorial,
                                Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager) {
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_UnlockHeroTutorial = std::move(unlockHeroTutorial.value);
    m_CrateCamera = std::move(crateCamera);
    m_DialogCache = std::move(dialogCache);
    m_CratesManager = std::move(cratesManager);
    m_Wallet = std::move(wallet);
    m_Localization = std::move(localization);
    m_Pool = std::move(pool.value);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_HeroEvolveManager = std::move(heroEvolveManager.value);
    m_SettingsManager = std::move(settingsManager.value);
    m_SalesManager = std::move(salesManager.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_AdvertisementManager = std::move(advertisementManager.value);
    // Without a menu there is no reference to the currency dialog; OnBuyAgain then still records
    // the missing amount in the cache but opens nothing.
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void CrateOpenDialog::ShowDialog() { m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Button clicks are bound once here and released in OnDestroy, whereas the managers' and the
// camera's events are paired in ConnectEvents and DisconnectEvents.
void CrateOpenDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_BuyAgainCrateButton && m_BuyAgainCrateButton->button())
        m_BuyAgainCrateButton->button()->onClick.Add(this, &CrateOpenDialog::OnBuyAgain);
    if (m_WatchButton) m_WatchButton->onClick.Add(this, &CrateOpenDialog::OnWatch);
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &CrateOpenDialog::OnContinue);
    if (m_RawImage) m_RawImage->gameObject().SetActive(true);
}

void CrateOpenDialog::OnDestroy() {
    if (m_BuyAgainCrateButton && m_BuyAgainCrateButton->button())
        m_BuyAgainCrateButton->button()->onClick.Remove(this, &CrateOpenDialog::OnBuyAgain);
    if (m_WatchButton) m_WatchButton->onClick.Remove(this, &CrateOpenDialog::OnWatch);
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &CrateOpenDialog::OnContinue);
    GUIDialog::OnDestroy();
}

// DialogCache must hold the crate and its row before the dialog is shown, because both are read
// here and kept for later purchases. Without a crate the title and buttons are left untouched.
void CrateOpenDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_EventTokens)
        m_EventTokens->SetActive(m_GameModesUnlockManager && !m_GameModesUnlockManager->isEventsLocked());
    m_Crate = m_DialogCache->crate();
    m_Row = m_DialogCache->cratesConfigRow();
    if (!m_Crate) return Engine::Log::Error("CrateOpenDialog shown without a crate");
    const int32_t count = m_Crate->GetCrateCount(m_Row);
    const auto& preset = m_Crate->crateType();
    if (m_Title && preset)
        m_Title->SetText(m_Localization->LocalizeFormat(
            count == 1 ? preset->localizationId : preset->localizationIdXPlural, {count}));
    UpdateButtons();
}

// Only hero crates can have a sale here. An empty result means full price, which callers turn into
// a modifier of 1.
Engine::Ref<Sales::Sale> CrateOpenDialog::CrateSale() const {
    if (!m_Crate || m_Crate->type() != CratesData::HERO_CRATE || !m_SalesManager) return {};
    return m_SalesManager->GetSale(Sales::SaleBonusType::HeroCrateDiscount);
}

// Also runs on every advertisement state change while the dialog is connected, so each layout
// value is set for both cases and the ad button can come and go.
void CrateOpenDialog::UpdateButtons() {
    const bool again = m_DialogCache->canCrateBeBoughtAgain() && m_Crate;
    if (m_BuyAgainPart) m_BuyAgainPart->SetActive(again);
    if (!again) return;
    if (m_BuyAgainCrateButton) m_BuyAgainCrateButton->Initialize(*m_Crate, m_Row, true, CrateSale());
    // Ads count per crate id of this row. With a limit of 3, two watched ads still allow one more
    // and a third hides the button; a limit of 0 never offers one.
    const int32_t limit = m_Crate->GetAdCrateLimit(m_Row);
    const int32_t watched = m_CratesManager->data()->GetCrateWatchedAd(std::to_string(m_Crate->GetCrateId(m_Row)));
    const bool watch =
        m_AdvertisementManager && m_AdvertisementManager->isAdAvailable() && limit > 0 && watched < limit;
    // With the ad button the row is 1000 wide and the buy button shrinks to 498 and moves 251 to
    // the left to make room. Without it the buy button fills the whole 610 at position 0.
    if (m_ButtonsRectTransform)
        m_ButtonsRectTransform->SetSizeDelta({watch ? 1000.f : 610.f, m_ButtonsRectTransform->sizeDelta().y});
    if (m_BuyRectTransform) {
        m_BuyRectTransform->SetSizeDelta({watch ? 498.f : 610.f, m_BuyRectTransform->sizeDelta().y});
        m_BuyRectTransform->SetAnchoredPosition({watch ? -251.f : 0.f, m_BuyRectTransform->anchoredPosition().y});
    }
    if (m_WatchButton) m_WatchButton->gameObject().SetActive(watch);
    if (!watch) return;
    if (m_WatchText)
        m_WatchText->SetText(m_Localization->LocalizeFormat("ID_OpenX", {m_Crate->GetAdCrateAmount(m_Row)}));
    const bool instant = m_AdvertisementManager->isInstantAds();
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(!instant);
    if (m_InstantAdIcon) m_InstantAdIcon->SetActive(instant);
}

// The old look is cleared first, since HideGuiForAnimation kills the running tweens and would also
// kill those ShowCrate schedules. m_IsAnimating stays set until FinishReveal and blocks OnBuyAgain
// meanwhile.
void CrateOpenDialog::Show() {
    GUIDialog::Show();
    HideGuiForAnimation();
    m_IsAnimating = true;
    StartOpening();
    // With a window animator the crate waits 0.2 × 0.9 = 0.18 seconds, so it appears while the
    // window is nearly in place; otherwise it starts at once.
    ShowCrate(windowAnimator ? 0.2f * kShowDelayShare : 0.f);
}

// Drops the previous rewards, so they must have been claimed before. The claimed flag starts as
// true because there is nothing to claim until a reply brings new rewards; it turns false together
// with the new list.
void CrateOpenDialog::StartOpening() {
    m_CrateRewards.reset();
    m_ClaimedRewardsLocally = true;
    if (m_CrateCamera) {
        m_CrateCamera->StartShake(m_DialogCache->crate());
        // Set on each opening because OnDisable takes the texture away.
        if (m_RawImage) m_RawImage->SetTexture(m_CrateCamera->texture());
    }
    TakeUpRequest();
}

void CrateOpenDialog::TakeUpRequest() {
    // The request went out before this opening began; its reply may already be here.
    m_Request = m_CratesManager->lastCrateAction();
    if (m_Request && m_CratesManager->lastCrateActionFinished()) OnCrateRequestFinished(m_Request);
}

// Puts every animated part back to its starting look. Tweens die before alphas and scales are
// written; a fade still running would otherwise overwrite them on its next step. The bottom group
// also stops taking input, so its invisible buttons cannot be pressed.
void CrateOpenDialog::HideGuiForAnimation() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_TweenList.KillAll();
    for (const auto& group : {m_TopCanvasGroup, m_MiddleCanvasGroup, m_BottomCanvasGroup})
        if (group) group->SetAlpha(0);
    if (m_BottomCanvasGroup) m_BottomCanvasGroup->SetInteractable(false);
    for (const auto& particles :
         {m_LeftToRightParticles, m_CrateAroundParticles, m_ExplodeParticle1, m_ExplodeParticle2})
        if (particles) particles->Stop(true);
    if (m_OpeningGlow) {
        m_OpeningGlow->SetAlpha(0);
        m_OpeningGlow->transform().SetLocalScale({0.001f, 0.001f, 1});
    }
    if (m_CrateHexInner) {
        m_CrateHexInner->SetAlpha(0);
        m_CrateHexInner->transform().SetLocalScale({1.5f, 1.5f, 1});
    }
    if (m_CrateHexOuter) {
        m_CrateHexOuter->SetAlpha(0);
        m_CrateHexOuter->transform().SetLocalScale({1.75f, 1.75f, 1});
    }
}

// Counted from the delay, the crate pops up over 0.4 seconds; from 0.2 the two hexes grow, fading
// in for 0.3 and out again for 0.3, and the camera hears that the GUI is ready. With Show's delay
// of 0.18 that call comes at 0.38 seconds.
void CrateOpenDialog::ShowCrate(float delay) {
    if (m_RawImage) m_RawImage->transform().SetLocalScale({0.001f, 0.001f, 1});
    m_TweenList.At(
        delay,
        [this] {
            if (m_RawImage)
                m_TweenList.Keep(
                    Engine::UiTweens::ScaleTo(m_RawImage->transform(), {1, 1, 1}, 0.4f).SetEase(Engine::Ease::OutBack));
            for (const auto& [hex, alpha, scale] :
                 {std::tuple{m_CrateHexInner, 0.12f, 5.5f}, std::tuple{m_CrateHexOuter, 0.25f, 4.f}}) {
                if (!hex) continue;
                m_TweenList.Keep(
                    Engine::UiTweens::Fade(*hex, alpha, 0.3f).SetDelay(0.2f).SetLoops(2, Engine::LoopType::Yoyo));
                m_TweenList.Keep(Engine::UiTweens::ScaleTo(hex->transform(), {scale, scale, 1}, 0.5f).SetDelay(0.2f));
            }
            if (m_CrateAroundParticles) m_CrateAroundParticles->Play();
            // Scheduled from inside the first callback, so its 0.2 seconds add to the delay
            // instead of running alongside it.
            m_TweenList.At(
                0.2f,
                [this] {
                    if (m_CrateCamera) m_CrateCamera->SetGuiReady();
                },
                this);
        },
        this);
}

// CrateRequestFinished reports any crate request, so only the action this opening waits for is
// taken, and only while the dialog is visible.
void CrateOpenDialog::OnCrateRequestFinished(const Engine::Ref<Tarnwick::Core::ServerAction>& action) {
    if (!action || action != m_Request || !gameObject().activeInHierarchy()) return;
    m_Request.Reset();
    const char* kind = action.As<ClaimFreeCrateAction>()       ? "ClaimFreeCrateAction"
                       : action.As<ClaimDistrictCrateAction>() ? "ClaimDistrictCrateAction"
                                                               : "BuyCrateAction";
    const auto* rewards = action->isSuccess() ? RewardsOf(*action) : nullptr;
    // A failed request and a successful one without a reward list end the same way: the dialog
    // closes and nothing is left to claim.
    if (!rewards) {
        Engine::Log::Info("CrateOpenDialog {} Server responded -> fail closing dialog", kind);
        m_IsAnimating = false;
        m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        return;
    }
    Engine::Log::Info("CrateOpenDialog {} Server responded -> opening box", kind);
    // From here on the rewards are owed to the local state, and OnDisable will claim them even if
    // the dialog closes before the reveal.
    m_ClaimedRewardsLocally = false;
    // A copy, because the list belongs to the action while the grid and the claim need it until
    // the next opening.
    m_CrateRewards = *rewards;
    if (m_CrateCamera) m_CrateCamera->TransitionToOpen().Forget();
}

// Two yoyo loops take the glow up and back again, so it ends invisible and tiny, just as
// HideGuiForAnimation left it.
void CrateOpenDialog::OnCrateOpening() {
    if (!m_OpeningGlow) return;
    m_TweenList.Keep(Engine::UiTweens::Fade(*m_OpeningGlow, 1, 0.25f)
                         .SetDelay(0.15f)
                         .SetEase(Engine::Ease::OutExpo)
                         .SetLoops(2, Engine::LoopType::Yoyo));
    m_TweenList.Keep(Engine::UiTweens::ScaleTo(m_OpeningGlow->transform(), {1, 1, 1}, 0.25f)
                         .SetDelay(0.15f)
                         .SetEase(Engine::Ease::OutExpo)
                         .SetLoops(2, Engine::LoopType::Yoyo));
}

void CrateOpenDialog::OnCrateOpened() {
    for (const auto& burst : {m_ExplodeParticle1, m_ExplodeParticle2})
        if (burst) burst->Play();
    // No vibration unless the settings are loaded and have haptics on.
    if (m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->haptics())
        KelvoVibrations::SmallVibration();
}

// Everything is timed by the length of the crate's move. For a move of 1 second the glow stretches
// from 850 to 1850 high in the first 0.6, the title and the middle part fade in from 0.5 to 1, and
// Reveal starts at 1.
void CrateOpenDialog::OnCrateMovingDown(float seconds) {
    if (m_CrateOpenBonusGui && m_Crate) m_CrateOpenBonusGui->Initialize(*m_Crate);
    FillRewards();
    if (m_GlowImage) {
        Engine::RectTransform& glow = m_GlowImage->rectTransform();
        glow.SetSizeDelta({glow.sizeDelta().x, kGlowStartHeight});
        m_TweenList.Keep(Engine::UiTweens::SizeTo(glow, {glow.sizeDelta().x, kGlowEndHeight}, seconds * 0.6f));
    }
    if (m_LeftToRightParticles) m_LeftToRightParticles->Play();
    // Has to follow FillRewards, which creates the cards, and come before the group fades in;
    // otherwise finished cards would show through ahead of their own animation.
    for (const auto& [index, card] : LiveCards()) card->HideEverythingForAnimation();
    if (m_MiddleCanvasGroup) m_MiddleCanvasGroup->SetInteractable(false);
    for (const auto& group : {m_TopCanvasGroup, m_MiddleCanvasGroup})
        if (group) m_TweenList.Keep(Engine::UiTweens::Fade(*group, 1, seconds * 0.5f).SetDelay(seconds * 0.5f));
    m_TweenList.At(seconds, [this] { Reveal(); }, this);
}

void CrateOpenDialog::FillRewards() {
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    // Without rewards the count is 0, yet the clamp keeps one column, so the width below is never
    // divided by zero. A width of 900 with two rewards gives two columns of 450.
    const int count = m_CrateRewards ? static_cast<int>(m_CrateRewards->size()) : 0;
    // A short list stands centred: the row's width is shared among as many cards as there are, up to a full row.
    const int columns = std::clamp(count, 1, kCardsPerRow);
    // A grid without a width yet keeps its present columns and record width.
    if (auto rect = m_PooledGrid->GetComponent<Engine::RectTransform>(); rect && rect->size().x > 0) {
        m_PooledGrid->SetMaxGroupedItems(columns);
        m_PooledGrid->SetRecordWidth(rect->size().x / static_cast<float>(columns));
    }
    m_PooledGrid->Initialize(
        count, [this](int index) { return GetCard(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeCard(item); });
}

// Called by the grid for each record it wants to show. The card is rented under the grid's
// transform and goes back to the same pool through FreeCard. A bad index, absent rewards or a
// missing pool gives an empty reference.
Engine::Ref<Engine::GameObject> CrateOpenDialog::GetCard(int index) {
    if (!m_CrateRewards || index < 0 || index >= static_cast<int>(m_CrateRewards->size()) || !m_Pool) return {};
    auto card = m_Pool->Rent<CrateBigReward>(&m_PooledGrid->transform());
    if (!card) return {};
    card->Initialize((*m_CrateRewards)[static_cast<size_t>(index)]);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

void CrateOpenDialog::FreeCard(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<CrateBigReward>(item);
}

// Sorted by reward index, so that Reveal starts the cards in list order whatever order the grid
// returns them in.
std::vector<std::pair<int, Engine::Ref<CrateBigReward>>> CrateOpenDialog::LiveCards() const {
    auto cards = m_PooledGrid ? m_PooledGrid->GetActiveRecords<CrateBigReward>()
                              : std::vector<std::pair<int, Engine::Ref<CrateBigReward>>>{};
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return cards;
}

// Starts are spaced by a fixed number of frames, and the end is the latest finish, not the last
// card's. Starts at 0, 0.1 and 0.2 with lengths 0.5, 0.9 and 0.5 finish at 0.5, 1.0 and 0.7, so
// FinishReveal runs at 1.0. Without cards it is scheduled with no delay, so the buttons still come
// back.
void CrateOpenDialog::Reveal() {
    int started = 0;
    float end = 0;
    for (const auto& [index, card] : LiveCards()) {
        const float start = static_cast<float>(started * kStaggerFrames) * kFrame;
        end = std::max(end, start + card->AnimateReward(kFrame, start));
        ++started;
    }
    m_TweenList.At(end, [this] { FinishReveal(); }, this);
}

// Rewards are claimed before the tutorial hero is unlocked, so the unlock finds the cards already
// in the local state. Input returns only now, after the last card has finished.
void CrateOpenDialog::FinishReveal() {
    ClaimRewardsLocally();
    UnlockTutorialHero();
    m_IsAnimating = false;
    if (m_MiddleCanvasGroup) m_MiddleCanvasGroup->SetInteractable(true);
    if (!m_BottomCanvasGroup) return;
    m_BottomCanvasGroup->SetInteractable(true);
    m_TweenList.Keep(Engine::UiTweens::Fade(*m_BottomCanvasGroup, 1, kBottomFadeSeconds));
}

// Reached from the end of the reveal, both ways of opening another crate, and OnDisable; the flag
// lets only the first of them claim. It is set before the loop because a claim can unlock a hero,
// close the dialog and so lead back here through OnDisable.
void CrateOpenDialog::ClaimRewardsLocally() {
    if (m_ClaimedRewardsLocally || !m_CrateRewards) return;
    m_ClaimedRewardsLocally = true;
    // Claims raise hero events that refill the cards; a copy keeps the walk safe.
    const std::vector<Engine::Ref<CrateReward>> rewards = *m_CrateRewards;
    for (const auto& reward : rewards)
        if (reward && reward->gameReward && !reward->gameReward->claimed()) reward->gameReward->ClaimRewardLocally();
    // Cards change to their claimed look only after all claims are done.
    for (const auto& [index, card] : LiveCards()) card->UpdateRewardAfterItWasClaimed();
}

void CrateOpenDialog::OnBuyAgain() {
    if (!m_Crate || m_IsAnimating) return;
    // StartOpening throws the reward list away, so anything still unclaimed has to be taken first.
    ClaimRewardsLocally();
    const auto sale = CrateSale();
    const float discount = sale ? sale->modifier() : 1.0f;
    // The same buy-again price and sale that UpdateButtons gives the button, so the charge follows
    // what is displayed.
    const auto price = m_Crate->GetCrateCurrency(m_Row)->GetPrice(true, discount);
    if (!price->HasEnoughCurrency(discount)) {
        // The missing amount is worked out from the rounded price on the button: 99 at 0.5 asks
        // for 50, not 49.
        const int32_t cost = CrateOpenButton::ShownPrice(price->amount(), discount);
        m_DialogCache->SetNotEnoughCurrency(m_Wallet->data()->CreateNotEnoughCurrency(price->currencyType(), cost));
        if (auto dialog = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr) dialog->ShowDialog();
        return;
    }
    // Has to come before StartOpening, which takes the manager's last crate action as the one to
    // wait for; the other way round it would pick up the previous crate's.
    m_CratesManager->BuyCrates(*m_Crate, m_Row, *price, sale, true);
    // UpdateButtons reads this from the cache, so it is stored first; a purchase that uses up the
    // crate hides the buy-again part at once.
    m_DialogCache->SetCanCrateBeBoughtAgain(m_Crate->CanBeBoughtAgain());
    UpdateButtons();
    HideGuiForAnimation();
    m_IsAnimating = true;
    StartOpening();
    ShowCrate(0);
}

// Only starts the ad. The crate opens in OnAdWatched, when the manager reports the ad as watched.
void CrateOpenDialog::OnWatch() {
    if (m_AdvertisementManager) m_AdvertisementManager->WatchAd(CratesManager::kOpenCrateAgainPlacement);
}

// The ad takes the place of the price, so neither wallet nor sale is consulted. Otherwise the
// order matches OnBuyAgain: claim the old rewards, send the request, refresh the buttons, then
// restart the animation.
void CrateOpenDialog::OnAdWatched() {
    if (!m_Crate) return;
    ClaimRewardsLocally();
    m_CratesManager->AdBuyCrate(*m_Crate, m_Row);
    m_DialogCache->SetCanCrateBeBoughtAgain(m_Crate->CanBeBoughtAgain());
    UpdateButtons();
    HideGuiForAnimation();
    m_IsAnimating = true;
    StartOpening();
    ShowCrate(0);
}

void CrateOpenDialog::OnContinue() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Each live card is filled again from its own reward, since a hero's unlock or evolution can
// change how it looks.
void CrateOpenDialog::OnHeroChanged() {
    for (const auto& [index, card] : LiveCards()) card->Initialize(card->crateReward());
}

void CrateOpenDialog::OnHeroUnlocked() {
    OnHeroChanged();
    // A new player goes on from the hero's celebration, not back to the crate.
    const bool lessonRuns = m_UnlockHeroTutorial && m_UnlockHeroTutorial->isRunning();
    if (lessonRuns || (m_TutorialManager && !m_TutorialManager->allTutorialsComplete()))
        m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Runs only during the hero unlock lesson and looks at the first reward alone. Each cast gives
// null when the reward is not a hero card, so any other first reward simply ends here.
void CrateOpenDialog::UnlockTutorialHero() {
    if (!m_UnlockHeroTutorial || !m_UnlockHeroTutorial->isRunning() || !m_HeroUnlockManager || !m_CrateRewards ||
        m_CrateRewards->empty())
        return;
    const auto& first = m_CrateRewards->front();
    const auto reward = first ? first->gameReward.As<GameRewardCard>() : nullptr;
    const auto card = reward && reward->isHeroCard() ? reward->card().As<HeroCard>() : nullptr;
    if (const auto hero = card ? card->hero() : nullptr) {
        m_UnlockingHero = true;
        StartRoutine(UnlockHeroAsync(hero));
    }
}

// The hero is taken by value: the coroutine keeps its own reference while it waits, after the
// caller's local one has gone.
Engine::Task<> CrateOpenDialog::UnlockHeroAsync(Engine::Ref<Hero> hero) {
    co_await m_HeroUnlockManager->UnlockHero(std::move(hero));
    m_UnlockingHero = false;
}

// Every subscription made here needs its RemoveAll in DisconnectEvents, with the same null checks
// for the optional services.
void CrateOpenDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    m_CratesManager->CrateRequestFinished.Add(this, &CrateOpenDialog::OnCrateRequestFinished);
    m_CratesManager->CrateOpenAgainAdWatched.Add(this, &CrateOpenDialog::OnAdWatched);
    if (m_CrateCamera) {
        m_CrateCamera->CrateOpening.Add(this, &CrateOpenDialog::OnCrateOpening);
        m_CrateCamera->CrateOpened.Add(this, &CrateOpenDialog::OnCrateOpened);
        m_CrateCamera->CrateMovingDown.Add(this, &CrateOpenDialog::OnCrateMovingDown);
    }
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Add(this, &CrateOpenDialog::OnHeroChanged);
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &CrateOpenDialog::OnHeroUnlocked);
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Add(this, &CrateOpenDialog::UpdateButtons);
}

void CrateOpenDialog::DisconnectEvents() {
    m_CratesManager->CrateRequestFinished.RemoveAll(this);
    m_CratesManager->CrateOpenAgainAdWatched.RemoveAll(this);
    if (m_CrateCamera) {
        m_CrateCamera->CrateOpening.RemoveAll(this);
        m_CrateCamera->CrateOpened.RemoveAll(this);
        m_CrateCamera->CrateMovingDown.RemoveAll(this);
    }
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.RemoveAll(this);
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.RemoveAll(this);
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

// Closing early must not lose the rewards on the client, so they are claimed first, while the grid
// still has cards to update. Resetting the request makes a late reply fall through
// OnCrateRequestFinished, and killing the tweens stops a scheduled Reveal or FinishReveal from
// running on a closed dialog.
void CrateOpenDialog::OnDisable() {
    GUIDialog::OnDisable();
    ClaimRewardsLocally();
    m_IsAnimating = false;
    m_UnlockingHero = false;
    m_Request.Reset();
    if (m_RawImage) m_RawImage->SetTexture(nullptr);
    if (m_CrateCamera) m_CrateCamera->Hide();
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_TweenList.KillAll();
}

}  // namespace Kelvo
