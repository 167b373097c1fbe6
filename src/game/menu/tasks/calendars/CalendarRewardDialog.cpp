/*
 * Shows the reward just claimed from a calendar as a big card, reveals it with an animation and
 * may offer an ad for a better one. Show takes the calendar from the dialog cache and gathers the
 * card, Initialize lays it in the pooled grid, and Update starts the reveal once the dialog is no
 * longer busy. The local claim is made from the reveal, from the close button and on disabling, so
 * it happens however the dialog ends. A watched ad swaps the list of rewards and refills the grid
 * in place.
 */
#include "game/menu/tasks/calendars/CalendarRewardDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/rewards/GameReward.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(CalendarRewardDialog);

namespace {
// The middle background fades from 0 to 7 % opacity in a sixth of a second.
constexpr float kMiddleAlpha = 0.07f, kMiddleSeconds = 1.f / 6.f;

// Lets the callers pass parts that the scene leaves unassigned.
void SetActive(const Engine::Ref<Engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}
}  // namespace

void CalendarRewardDialog::Describe(Engine::Type<CalendarRewardDialog>& type) {
    using D = CalendarRewardDialog;
    type.Name("Kelvo::CalendarRewardDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Hint", &D::m_Hint)
        .Field("m_Particles", &D::m_Particles)
        .Field("m_RewardsCanvasGroup", &D::m_RewardsCanvasGroup)
        .Field("m_MiddleBackground", &D::m_MiddleBackground)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_WatchAdPart", &D::m_WatchAdPart)
        .Field("m_WatchHint", &D::m_WatchHint)
        .Field("m_WatchAdButton", &D::m_WatchAdButton)
        .Field("m_WatchAdIcon", &D::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &D::m_InstantAdIcon)
        .Field("m_CloseButton", &D::m_CloseButton);
}

// The pool, the hero managers and the ads are optional: without a pool no cards are made, without
// ads no offer is shown. The dialog cache and the calendars manager are used unchecked.
void CalendarRewardDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                     Engine::Ref<DialogCache> dialogCache,
                                     Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                     Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager,
                                     Engine::Ref<CalendarsManager> calendarsManager,
                                     Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager) {
    m_Pool = std::move(pool.value);
    m_DialogCache = std::move(dialogCache);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_HeroEvolveManager = std::move(heroEvolveManager.value);
    m_CalendarsManager = std::move(calendarsManager);
    m_AdvertisementManager = std::move(advertisementManager.value);
}

// The button handlers are added here and taken off in OnDestroy, so they last over many showings,
// unlike the game events that ConnectEvents adds.
void CalendarRewardDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_WatchAdButton) m_WatchAdButton->onClick.Add(this, &CalendarRewardDialog::OnWatchAdClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &CalendarRewardDialog::OnCloseClicked);
}

// The same dialog object is shown again and again, so the ad state and the rewards of the last
// showing are reset first. The card is gathered before the base Show, and the hiding comes after
// it, since it works on cards already in the grid.
void CalendarRewardDialog::Show() {
    m_WatchedAd = false;
    if (m_WatchAdButton) m_WatchAdButton->SetInteractable(true);
    m_Calendar = m_DialogCache->calendar();
    m_Rewards.clear();
    // A claim made on a calendar object that a reload has replaced since shows today's claimed reward as the record
    // holds it; with today unclaimed there, or no today, no card is shown.
    if (!m_Calendar || !m_Calendar->todayReward()) LogMissingTodayReward();
    if (auto reward = m_Calendar ? m_Calendar->ClaimedRewardToShow() : nullptr) m_Rewards.push_back(std::move(reward));
    GUIDialog::Show();
    HideForAnimation();
    // Set last; until then Update leaves the reveal alone.
    m_ReadyToAnimate = true;
}

// Logs day 0 when there is no calendar and claimed index -1 when there is no current day. Days are
// logged from 1, so index 4 appears as day 5.
void CalendarRewardDialog::LogMissingTodayReward() const {
    const auto day = m_Calendar ? m_Calendar->currentDay() : nullptr;
    Engine::Log::Error("Should not happen calendar: {} day: {} claimedIndex: {}",
                       m_Calendar ? m_Calendar->id() : std::string(),
                       m_Calendar ? m_Calendar->currentDayIndex() + 1 : 0, day ? day->claimedIndex() : -1);
}

void CalendarRewardDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_Hint) m_Hint->SetText(m_Calendar ? m_Calendar->HintForNextReward() : std::string());
    // After a watched ad the cards are refilled by UpdateItems, so a further Initialize renews the
    // hint and leaves the grid as it is.
    if (m_WatchedAd) return SetActive(m_WatchAdPart, false);
    if (m_PooledGrid) {
        // Old cards go back through FreeItem before the new ones are laid.
        m_PooledGrid->MakeEmpty();
        BigCardGrid::Lay(
            *m_PooledGrid, static_cast<int>(m_Rewards.size()), 1, [this](int index) { return GetItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
    }
    ShowAdOffer();
}

// Also the handler for changes in the ad state, so the offer can come or go while the dialog is
// open. It needs both a calendar that still allows an ad and an ad ready to play.
void CalendarRewardDialog::ShowAdOffer() {
    if (m_WatchedAd) return SetActive(m_WatchAdPart, false);
    const bool adAvailable = m_AdvertisementManager && m_AdvertisementManager->isAdAvailable();
    SetActive(m_WatchAdPart, m_Calendar && m_Calendar->canAdBePlayed() && adAvailable);
    // With instant ads the instant icon replaces both the watch hint and the watch icon.
    const bool instant = m_AdvertisementManager && m_AdvertisementManager->isInstantAds();
    SetActive(m_InstantAdIcon, instant);
    SetActive(m_WatchHint, !instant);
    SetActive(m_WatchAdIcon, !instant);
}

Engine::Ref<Engine::GameObject> CalendarRewardDialog::GetItem(int index) {
    // An empty result stands for no card: an index outside the rewards, or no pool or grid to rent
    // from.
    if (index < 0 || index >= static_cast<int>(m_Rewards.size()) || !m_Pool || !m_PooledGrid) return {};
    return BigCardGrid::Rent(*m_Pool, *m_PooledGrid, m_Rewards[static_cast<size_t>(index)]);
}

void CalendarRewardDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    BigCardGrid::Free(m_Pool.get(), item);
}

std::vector<std::pair<int, Engine::Ref<BigCardReward>>> CalendarRewardDialog::LiveCards() const {
    return BigCardGrid::LiveCards(m_PooledGrid.get());
}

// Sets the start of the reveal: particles off, background clear, cards hidden. The rewards take no
// touches until the timed step at the end of Animate's reveal.
void CalendarRewardDialog::HideForAnimation() {
    SetActive(m_Particles, false);
    if (m_MiddleBackground) m_MiddleBackground->SetAlpha(0);
    for (const auto& [index, card] : LiveCards()) card->HideEverythingForAnimation();
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetTouchable(false);
}

void CalendarRewardDialog::Update() {
    // The reveal starts once the opening transition is over.
    if (!m_ReadyToAnimate || isBusy()) return;
    // Cleared before animating, so the reveal runs once per showing.
    m_ReadyToAnimate = false;
    Animate();
}

void CalendarRewardDialog::Animate() {
    SetActive(m_Particles, true);
    if (m_MiddleBackground) m_TweenList.Keep(Engine::UiTweens::Fade(*m_MiddleBackground, kMiddleAlpha, kMiddleSeconds));
    // Starts the cards one after another and returns when the last one starts and when all are
    // done; the two steps below are timed by these.
    const auto reveal = BigCardGrid::Animate(LiveCards(), kFrame, kStaggerFrames);
    // The step holds the calendar it began with, so it does not depend on what m_Calendar is by
    // then.
    const Engine::Ref<Calendar> calendar = m_Calendar;
    // The claim is made as the last card starts, so the local state changes while the cards come
    // into view and not before.
    m_TweenList.At(
        reveal.lastStart,
        [calendar] {
            if (calendar) calendar->ClaimRewardsLocally();
        },
        this);
    m_TweenList.At(
        reveal.end,
        [this] {
            if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetTouchable(true);
        },
        this);
}

// Stopping the tweens can cut off the timed claim, which is why OnDisable makes the claim itself
// afterwards.
void CalendarRewardDialog::StopAnimation() {
    m_TweenList.KillAll();
    SetActive(m_Particles, false);
}

void CalendarRewardDialog::UpdateItems() { BigCardGrid::Refill(m_PooledGrid.get(), m_Rewards); }

void CalendarRewardDialog::OnWatchAdClicked() {
    const auto& data = m_CalendarsManager->data();
    if (!data || !m_Calendar) return;
    // Blocks further taps until OnAdWatched turns the button on again, or the next Show does.
    if (m_WatchAdButton) m_WatchAdButton->SetInteractable(false);
    data->WatchAd(m_Calendar);
}

// A null reward means that the ad gave nothing: the offer stays up and the button works again for
// another try. Otherwise the new reward takes the place of the first card and the offer is gone
// for this showing.
void CalendarRewardDialog::OnAdWatched(Engine::Ref<GameReward> newDoubleReward) {
    if (m_WatchAdButton) m_WatchAdButton->SetInteractable(true);
    SetActive(m_WatchAdPart, !newDoubleReward);
    if (!newDoubleReward) return;
    // Set before anything else can ask for the offer, as ShowAdOffer and Initialize both keep it
    // hidden from here on.
    m_WatchedAd = true;
    m_Rewards = {std::move(newDoubleReward)};
    UpdateItems();
}

void CalendarRewardDialog::OnCloseClicked() {
    // One showing can reach this call three times, from the reveal, here and in OnDisable, so the
    // claim has to bear being repeated.
    if (m_Calendar) m_Calendar->ClaimRewardsLocally();
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void CalendarRewardDialog::OnHeroUnlocked() {
    // A single card whose hero was just unlocked leaves the stage to the hero's celebration.
    if (m_Rewards.size() == 1) return m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    // With other than one card the dialog stays open, and the cards are refilled to show the
    // hero's new state.
    UpdateItems();
}

void CalendarRewardDialog::OnHeroEvolved() { UpdateItems(); }

void CalendarRewardDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (const auto& data = m_CalendarsManager->data())
        data->CalendarAdWatched.Add(this, &CalendarRewardDialog::OnAdWatched);
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Add(this, &CalendarRewardDialog::ShowAdOffer);
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &CalendarRewardDialog::OnHeroUnlocked);
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Add(this, &CalendarRewardDialog::OnHeroEvolved);
    m_Connected = true;
}

void CalendarRewardDialog::DisconnectEvents() {
    // OnDestroy calls this too, and the exchange keeps the second call from removing handlers
    // again. The base class is still told each time.
    if (std::exchange(m_Connected, false)) {
        if (const auto& data = m_CalendarsManager->data()) data->CalendarAdWatched.RemoveAll(this);
        if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.RemoveAll(this);
        if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Remove(this, &CalendarRewardDialog::OnHeroUnlocked);
        if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Remove(this, &CalendarRewardDialog::OnHeroEvolved);
    }
    GUIDialog::DisconnectEvents();
}

void CalendarRewardDialog::OnDisable() {
    GUIDialog::OnDisable();
    // The grid is emptied before the rewards are cleared, so no card is left without its reward.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_Rewards.clear();
    StopAnimation();
    m_ReadyToAnimate = false;
    if (m_Calendar) m_Calendar->ClaimRewardsLocally();
}

void CalendarRewardDialog::OnDestroy() {
    // Disconnecting comes first, so that no game event reaches the dialog while it is being taken
    // down.
    DisconnectEvents();
    if (m_WatchAdButton) m_WatchAdButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
