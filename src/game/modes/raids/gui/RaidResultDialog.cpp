/*
 * Shows a raid's outcome and reveals it with timed tweens. Initialize shows a waiting part until
 * the server has answered; the answer's event runs it again, and then it fills the header, heroes
 * and reward cards, hides them and sets m_ReadyForStart. Update starts the reveal once the dialog
 * is no longer busy, and the last step of the reveal claims the rewards and makes the cards
 * touchable. Closing or disabling the dialog claims too, so the claim doesn't depend on the reveal
 * finishing. Cards find their entry in m_Rewards by index, so list and grid have to change
 * together.
 */
#include "game/modes/raids/gui/RaidResultDialog.h"

#include <algorithm>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/menu/rewards/PulsingRings.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidGui.h"
#include "game/modes/raids/gui/RaidHeroSlotGui.h"
#include "game/modes/raids/gui/WatchAdBigReward.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo {

KELVO_REGISTER(RaidResultDialog);

namespace {
constexpr int kCardsPerRow = 3;
constexpr int kCardStaggerFrames = 13;
// Counted in frames and multiplied by m_Dur: at the default 1/60 the cards start 50 / 60, about
// 0.83 seconds, into the reveal.
constexpr float kCardsStartFrames = 50;
constexpr float kWingGap = 20;
// The title travels 29 units to kTitleY, which is also where StopAnimationsBeforeLeavingScreen
// puts it when the reveal is cut short.
constexpr float kTitleStartY = -160, kTitleY = -131;
constexpr float kHeroCardAdAlpha = 0.5f;
constexpr const char* kDoubleText = "<color=#FFE64F>2x</color>";

Engine::Vector3 Flat(float scale) { return {scale, scale, 1}; }
}  // namespace

void RaidResultDialog::Describe(Engine::Type<RaidResultDialog>& type) {
    using D = RaidResultDialog;
    type.Name("Kelvo::RaidResultDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Dur", &D::m_Dur)
        .Field("m_Background", &D::m_Background)
        .Field("m_WaitingPart", &D::m_WaitingPart)
        .Field("m_ResultPart", &D::m_ResultPart)
        .Field("m_TopCanvasGroup", &D::m_TopCanvasGroup)
        .Field("m_GlowCanvasGroup", &D::m_GlowCanvasGroup)
        .Field("m_ResultCanvasGroup", &D::m_ResultCanvasGroup)
        .Field("m_HeroesCanvasGroup", &D::m_HeroesCanvasGroup)
        .Field("m_RewardsCanvasGroup", &D::m_RewardsCanvasGroup)
        .Field("m_ButtonsCanvasGroup", &D::m_ButtonsCanvasGroup)
        .Field("m_DialogTitle", &D::m_DialogTitle)
        .Field("m_Glow", &D::m_Glow)
        .Field("m_Borders", &D::m_Borders)
        .Field("m_ResultBorder", &D::m_ResultBorder)
        .Field("m_ResultText", &D::m_ResultText)
        .Field("m_LeftWing", &D::m_LeftWing)
        .Field("m_RightWing", &D::m_RightWing)
        .Field("m_HopCurve", &D::m_HopCurve)
        .Field("m_LeftParticles", &D::m_LeftParticles)
        .Field("m_RewardGrid", &D::m_RewardGrid)
        .Field("m_EmptyRewards", &D::m_EmptyRewards)
        .Field("m_Slots", &D::m_Slots)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_WinSound", &D::m_WinSound)
        .Field("m_LoseSound", &D::m_LoseSound);
}

void RaidResultDialog::Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                 Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                 Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager) {
    m_RaidManager = std::move(raidManager.value);
    m_GuiPool = std::move(guiPool.value);
    m_EventAggregator = std::move(eventAggregator.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_HeroEvolveManager = std::move(heroEvolveManager.value);
}

void RaidResultDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Handlers are added once however often this runs; OnDestroy resets the flag and removes them.
    // A handler added here needs its removal there.
    if (std::exchange(m_Connected, true)) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RaidResultDialog::OnCloseClicked);
    if (m_RaidManager && m_RaidManager->data())
        m_RaidManager->data()->UpdateRewardsOfFinishedRaid.Add(this, &RaidResultDialog::OnRewardsChanged);
    // The ad entries follow the ads: the next one is ready a while after the last.
    if (m_RaidManager && m_RaidManager->ads())
        m_RaidManager->ads()->AdStateUpdate.Add(this, &RaidResultDialog::OnRewardsChanged);
    // A card's hero unlocked or evolved from the card changes what the cards show of its progress.
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &RaidResultDialog::UpdateItems);
    if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.Add(this, &RaidResultDialog::UpdateItems);
    // For the dialog's whole life: the answer often comes while the dialog already waits for it.
    if (m_EventAggregator)
        m_Subscriptions.Add(m_EventAggregator->Subscribe<FinishRaidAction>(this, &RaidResultDialog::OnRaidFinished));
}

void RaidResultDialog::OnRaidFinished(const Engine::Ref<FinishRaidAction>& /*finished*/) {
    // The event's own data isn't needed, since Initialize reads the result from the manager. A
    // dialog that isn't on screen ignores the event.
    if (gameObject().activeInHierarchy()) Initialize();
}

void RaidResultDialog::Initialize() {
    GUIDialog::Initialize();
    // A missing manager counts as still waiting, so InitializeData returns before it would
    // dereference m_RaidManager.
    InitializeData(!m_RaidManager || m_RaidManager->waitingForDataFromServer);
}

void RaidResultDialog::InitializeData(bool waitingForResponse) {
    if (m_WaitingPart) m_WaitingPart->SetActive(waitingForResponse);
    if (m_ResultPart) m_ResultPart->SetActive(!waitingForResponse);
    if (waitingForResponse) return;
    // Kept in a member because the reveal starts in a later Update and picks its sound and wings
    // by it.
    m_WinAnimation = m_RaidManager->successRaid;
    InitializeSuccessFailure(m_WinAnimation);
    const auto raid = m_RaidManager->RaidToShow();
    InitializeHeroes(raid ? raid->heroSlots() : std::vector<Engine::Ref<RaidSlot>>());
    InitializeRewards(m_RaidManager->raidRewards, m_RaidManager->raidWatchAdReward, m_WinAnimation);
    // Has to follow InitializeRewards, because it also hides the single cards that were just laid
    // in the grid.
    HideEverythingForAnimation();
    m_ReadyForStart = true;
}

void RaidResultDialog::Update() {
    // The reveal starts once the opening transition is over.
    if (!m_ReadyForStart || isBusy()) return;
    // Cleared first, so one fill of the dialog gives one reveal.
    m_ReadyForStart = false;
    StartAnimation();
}

void RaidResultDialog::InitializeSuccessFailure(bool isSuccess) {
    if (m_ResultText && localization)
        m_ResultText->SetText(localization->Localize(isSuccess ? "ID_RaidSuccess" : "ID_RaidFailure"));
    // Measured after SetText, as the width is that of the new text. A width of 200 gives 200 / 2 +
    // 20 = 120, so the wings rest at -120 and 120; without a text they rest at -20 and 20.
    const float half = m_ResultText ? m_ResultText->preferredWidth() / 2 + kWingGap : kWingGap;
    m_LeftWingX = -half;
    m_RightWingX = half;
    for (const auto& [wing, x] : {std::pair{m_LeftWing, m_LeftWingX}, std::pair{m_RightWing, m_RightWingX}}) {
        if (!wing) continue;
        wing->gameObject().SetActive(isSuccess);
        wing->SetAnchoredPosition({x, wing->anchoredPosition().y});
    }
    if (m_Glow) m_Glow->SetColor(isSuccess ? KelvoColors::azure() : KelvoColors::redDefeat().WithAlpha(0.77f));
}

void RaidResultDialog::InitializeHeroes(const std::vector<Engine::Ref<RaidSlot>>& slotsData) {
    RaidGui::ShowSlots(m_Slots, slotsData);
}

// Sorts the caller's vector itself, so the manager's raidRewards stay in the sorted order. The
// offered card is added before the loop and so skips both the sort and the end screen filter. For
// example, an offered card with an ad available, one soft reward with canDouble true and one other
// shown reward give three entries, two of them with watchAd set.
std::vector<RaidResultDialog::RaidGameReward> RaidResultDialog::RewardList(
    std::vector<Engine::Ref<GameReward>>& rewards, const Engine::Ref<GameReward>& watchAdReward, bool adAvailable,
    bool canDouble) {
    std::vector<RaidGameReward> list;
    if (watchAdReward && adAvailable) list.push_back({true, kHeroCardAdAlpha, "ID_Get", "ID_Get", watchAdReward});
    GameRewardParsing::Sort(rewards, &GameRewardParsing::SortRewards);
    for (const auto& reward : rewards) {
        if (!GameRewardParsing::IsEndScreenReward(reward)) continue;
        // A soft reward carries the double texts even when canDouble is false; RentCard then takes
        // the plain card, which is given the reward alone.
        if (reward.As<GameRewardSoft>())
            list.push_back({canDouble, 1, kDoubleText, kDoubleText, reward});
        else
            list.push_back({false, 1, {}, {}, reward});
    }
    return list;
}

void RaidResultDialog::InitializeRewards(std::vector<Engine::Ref<GameReward>>& rewards,
                                         const Engine::Ref<GameReward>& watchAdReward, bool wasWin) {
    // The manager isn't checked here: InitializeData has returned by now without one, and
    // OnRewardsChanged tests it first.
    const auto& ads = m_RaidManager->ads();
    const auto& data = m_RaidManager->data();
    const bool adAvailable = ads && ads->isAdAvailable();
    // Only a won raid's bucks can be doubled, once a raid and while the day's ads last.
    const bool canDouble = wasWin && adAvailable && data && data->canShowDoubleBucksAd() &&
                           data->CanWatchAdForBucks(m_RaidManager->raidToShow);
    // Replaced before the grid is laid, because RentCard reads this list by index. Cards of the
    // previous list can still be returned afterwards, since FreeCard works from the item and not
    // from an index.
    m_Rewards = RewardList(rewards, watchAdReward, adAvailable, canDouble);
    if (m_EmptyRewards) m_EmptyRewards->SetActive(m_Rewards.empty());
    if (!m_RewardGrid) return;
    m_RewardGrid->MakeEmpty();
    BigCardGrid::Lay(
        *m_RewardGrid, static_cast<int>(m_Rewards.size()), kCardsPerRow, [this](int index) { return RentCard(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeCard(item); });
}

// Called by the grid with an index into m_Rewards; an index outside the list gives an empty ref.
// The entry's watchAd decides the kind of card at this moment, so a change of that flag needs the
// grid laid again and not just the card refilled.
Engine::Ref<Engine::GameObject> RaidResultDialog::RentCard(int index) {
    if (index < 0 || index >= static_cast<int>(m_Rewards.size()) || !m_GuiPool || !m_RewardGrid) return {};
    const RaidGameReward& entry = m_Rewards[static_cast<size_t>(index)];
    if (!entry.watchAd) return BigCardGrid::Rent(*m_GuiPool, *m_RewardGrid, entry.reward);
    auto card = m_GuiPool->Rent<WatchAdBigReward>(&m_RewardGrid->transform());
    if (!card) return {};
    card->Initialize(entry.reward, entry.alpha, entry.watchAdTextLocId, entry.instantAdTextLocId);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

void RaidResultDialog::FreeCard(const Engine::Ref<Engine::GameObject>& item) {
    // The grid mixes both kinds of card and hands back a bare object, so both types are named for
    // the pool.
    if (m_GuiPool) m_GuiPool->ReturnItem<WatchAdBigReward, BigCardReward>(item);
}

namespace {
/// The cards in view in grid order, whichever their kind.
struct LiveCard {
    int index;
    // LiveCards fills one of these two and leaves the other empty; AnimateCards relies on that
    // when it falls back to adCard without a check.
    Engine::Ref<BigCardReward> card;
    Engine::Ref<WatchAdBigReward> adCard;
};

std::vector<LiveCard> LiveCards(const Tarnwick::Core::GUIPooledGrid* grid) {
    std::vector<LiveCard> cards;
    if (!grid) return cards;
    for (const auto& [index, card] : grid->GetActiveRecords<BigCardReward>()) cards.push_back({index, card, {}});
    for (const auto& [index, card] : grid->GetActiveRecords<WatchAdBigReward>()) cards.push_back({index, {}, card});
    // The records arrive grouped by kind. Plain cards at 1 and 2 and an ad card at 0 are collected
    // as 1, 2, 0 and leave here as 0, 1, 2, the order in which they are revealed.
    std::ranges::sort(cards, {}, &LiveCard::index);
    return cards;
}
}  // namespace

// Refills the cards where they stand from the unchanged list. When the list itself may differ,
// OnRewardsChanged rebuilds it along with the grid.
void RaidResultDialog::UpdateItems() {
    for (const LiveCard& live : LiveCards(m_RewardGrid.get())) {
        if (live.index >= static_cast<int>(m_Rewards.size())) continue;
        const RaidGameReward& entry = m_Rewards[static_cast<size_t>(live.index)];
        if (live.card) live.card->Initialize(entry.reward, true);
        if (live.adCard)
            live.adCard->Initialize(entry.reward, entry.alpha, entry.watchAdTextLocId, entry.instantAdTextLocId);
    }
}

void RaidResultDialog::OnRewardsChanged() {
    // The events behind this can fire while the dialog is hidden or has no answer yet. Nothing is
    // lost by returning, as Initialize reads the same manager fields when it next runs.
    if (!gameObject().activeInHierarchy() || !m_RaidManager || m_RaidManager->waitingForDataFromServer) return;
    InitializeRewards(m_RaidManager->raidRewards, m_RaidManager->raidWatchAdReward, m_RaidManager->successRaid);
}

void RaidResultDialog::HideEverythingForAnimation() {
    for (const auto& group : {m_TopCanvasGroup, m_GlowCanvasGroup, m_ResultCanvasGroup, m_HeroesCanvasGroup,
                              m_RewardsCanvasGroup, m_ButtonsCanvasGroup})
        if (group) group->SetAlpha(0);
    if (m_LeftParticles) m_LeftParticles->SetActive(false);
    // Untouchable until the rewards are claimed; the last step of the reveal or
    // StopAnimationsBeforeLeavingScreen turns touch on again.
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetTouchable(false);
    for (const LiveCard& live : LiveCards(m_RewardGrid.get())) {
        if (live.card) live.card->HideEverythingForAnimation();
        if (live.adCard) live.adCard->HideEverythingForAnimation();
    }
}

// Delay and duration are in frames: a delay of 20 and a duration of 30 at 1/60 wait 0.33 seconds
// and then fade for 0.5. The tween is kept in m_TweenList so that KillAll can end it.
void RaidResultDialog::FadeIn(const Engine::Ref<Engine::CanvasGroup>& group, float delay, float duration) {
    if (group) m_TweenList.Keep(Engine::UiTweens::Fade(*group, 1, duration * m_Dur).SetDelay(delay * m_Dur));
}

void RaidResultDialog::StartAnimation() {
    // Ends what an earlier reveal left running, its pending claim step included, before the
    // starting state is set.
    m_TweenList.KillAll();
    // Hidden a second time because OnRewardsChanged may have laid new, visible cards since
    // InitializeData.
    HideEverythingForAnimation();
    if (m_LeftParticles) m_LeftParticles->SetActive(true);
    PulsingRings::Play(m_Borders, m_Dur, m_TweenList);
    if (m_SoundsManager) {
        const auto& sound = m_WinAnimation ? m_WinSound : m_LoseSound;
        if (sound) m_SoundsManager->PlayMenuSound(sound);
    }
    AnimateHeader();
    FadeIn(m_ButtonsCanvasGroup, 0, 30);
    FadeIn(m_HeroesCanvasGroup, 20, 30);
    FadeIn(m_RewardsCanvasGroup, 20, 30);
    // The claim step below waits for the cards' start plus this value: an end of 1 second puts it
    // at 50 / 60 + 1, about 1.83 seconds.
    const float end = AnimateCards();
    // The step gets its own refs, so it doesn't read the dialog's members when it runs.
    const Engine::Ref<RaidManager> raids = m_RaidManager;
    const Engine::Ref<Engine::CanvasGroup> group = m_RewardsCanvasGroup;
    // The ad buttons wake only once the rewards are granted: an ad's reward joins the list granted.
    m_TweenList.At(
        kCardsStartFrames * m_Dur + end,
        [raids, group] {
            if (raids) raids->ClaimRaidRewards();
            if (group) group->SetTouchable(true);
        },
        this);
}

// Plays the header in frames 0 to 50. Its last tweens, the wings and the scale of the result text,
// wait 20 frames and run 30, so they end at frame 50, just when the cards start. Longer timings
// here would overlap the cards unless kCardsStartFrames grows too.
void RaidResultDialog::AnimateHeader() {
    const float d = m_Dur;
    FadeIn(m_GlowCanvasGroup, 0, 10);
    FadeIn(m_ResultCanvasGroup, 0, 30);
    if (m_ResultBorder) {
        m_ResultBorder->transform().SetLocalScale(Flat(1.8f));
        m_TweenList.Keep(Engine::UiTweens::ScaleTo(m_ResultBorder->transform(), Flat(1), 20 * d).SetDelay(10 * d));
    }
    const float push = m_Background ? m_Background->size().x / 2 : 540;
    for (const auto& [wing, home] : {std::pair{m_LeftWing, m_LeftWingX}, std::pair{m_RightWing, m_RightWingX}}) {
        // On a failure InitializeSuccessFailure has switched the wings off, so they aren't moved
        // either.
        if (!wing || !m_WinAnimation) continue;
        // Each wing starts outside its resting place by half the background's width: with a width
        // of 1080, homes of -120 and 120 start at -660 and 660 and move inwards.
        wing->SetAnchoredPosition({home + (home < 0 ? -push : push), wing->anchoredPosition().y});
        m_TweenList.Keep(Engine::UiTweens::AnchoredX(*wing, home, 30 * d).SetDelay(20 * d).SetEase(m_HopCurve));
    }
    FadeIn(m_TopCanvasGroup, 10, 10);
    if (m_DialogTitle) {
        m_DialogTitle->SetAnchoredPosition({m_DialogTitle->anchoredPosition().x, kTitleStartY});
        m_TweenList.Keep(
            Engine::UiTweens::AnchoredY(*m_DialogTitle, kTitleY, 30 * d).SetDelay(10 * d).SetEase(m_HopCurve));
    }
    if (m_ResultText) {
        // The text's own alpha is changed only here and not in HideEverythingForAnimation, so the
        // stop method has to restore it apart from the canvas groups.
        m_ResultText->SetAlpha(0);
        m_ResultText->transform().SetLocalScale(Flat(2));
        m_TweenList.Keep(Engine::UiTweens::Fade(*m_ResultText, 1, 10 * d).SetDelay(20 * d));
        m_TweenList.Keep(
            Engine::UiTweens::ScaleTo(m_ResultText->transform(), Flat(1), 30 * d).SetDelay(20 * d).SetEase(m_HopCurve));
    }
}

float RaidResultDialog::AnimateCards() {
    const float start = kCardsStartFrames * m_Dur;
    std::vector<BigCardGrid::Drop> drops;
    // Each drop copies its LiveCard, because the vector returned by LiveCards is gone after the
    // loop while Animate calls the drops later. The start offset is added inside the drop, on top
    // of the delay that Animate hands it.
    for (const LiveCard& live : LiveCards(m_RewardGrid.get()))
        drops.emplace_back([live, start](float frame, float delay) {
            return live.card ? live.card->AnimateReward(frame, start + delay)
                             : live.adCard->AnimateReward(frame, start + delay);
        });
    return BigCardGrid::Animate(drops, m_Dur, kCardStaggerFrames).end;
}

// Puts what the reveal changes into its resting state, so a dialog stopped midway isn't left half
// faded or scaled. A property newly animated in the reveal needs its reset here. The wings are the
// exception: InitializeSuccessFailure places them at each fill.
void RaidResultDialog::StopAnimationsBeforeLeavingScreen() {
    // This also drops a claim step that hasn't run yet, which is why OnDisable claims before it
    // calls this method.
    m_TweenList.KillAll();
    // Without this, a reveal that was prepared but not started would begin at a later Update.
    m_ReadyForStart = false;
    for (const auto& group : {m_TopCanvasGroup, m_GlowCanvasGroup, m_ResultCanvasGroup, m_HeroesCanvasGroup,
                              m_RewardsCanvasGroup, m_ButtonsCanvasGroup})
        if (group) group->SetAlpha(1);
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetTouchable(true);
    PulsingRings::Rest(m_Borders);
    if (m_ResultBorder) m_ResultBorder->transform().SetLocalScale(Flat(1));
    if (m_ResultText) {
        m_ResultText->SetAlpha(1);
        m_ResultText->transform().SetLocalScale(Flat(1));
    }
    if (m_DialogTitle) m_DialogTitle->SetAnchoredPosition({m_DialogTitle->anchoredPosition().x, kTitleY});
    if (m_LeftParticles) m_LeftParticles->SetActive(false);
}

void RaidResultDialog::OnCloseClicked() {
    // Skipped while the server's answer is outstanding, as there is no result to claim yet. The
    // claim is reached from the reveal, from here and from OnDisable, so ClaimRaidRewards has to
    // bear repeated calls for one raid.
    if (m_RaidManager && !m_RaidManager->waitingForDataFromServer) m_RaidManager->ClaimRaidRewards();
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void RaidResultDialog::OnDisable() {
    // Covers a dialog that goes away without its close button.
    if (m_RaidManager && !m_RaidManager->waitingForDataFromServer) m_RaidManager->ClaimRaidRewards();
    // Takes the cards out first; the reset that follows restores the groups and the header but no
    // single cards.
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    StopAnimationsBeforeLeavingScreen();
    GUIDialog::OnDisable();
}

void RaidResultDialog::OnDestroy() {
    m_Subscriptions.Clear();
    m_TweenList.KillAll();
    // The managers may live longer than the dialog, so their events must not keep handlers that
    // point to it. The flag makes a second call skip the removal.
    if (std::exchange(m_Connected, false)) {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        if (m_RaidManager && m_RaidManager->data()) m_RaidManager->data()->UpdateRewardsOfFinishedRaid.RemoveAll(this);
        if (m_RaidManager && m_RaidManager->ads()) m_RaidManager->ads()->AdStateUpdate.RemoveAll(this);
        if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.RemoveAll(this);
        if (m_HeroEvolveManager) m_HeroEvolveManager->HeroEvolved.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
