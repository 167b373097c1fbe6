/*
 * Shows the outcome of the last campaign mission and leads the player on from it. Initialize loads
 * the played mission, chooses between two looks (challenges and heroes, or power hints after a
 * loss), fills the parts and hides them; Present then brings them in on a timeline measured in
 * multiples of m_Dur. The rewards are claimed when the reward part of that timeline ends, and
 * again from the handlers that leave the screen. Changes in the ad state refill the rewards and
 * the bottom bar without restarting the presentation.
 */
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/MissionBuffAdDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/tutorial/chain/GuiTutorialClaimDailyTasks.h"
#include "game/menu/tutorial/chain/GuiTutorialOpenCrate.h"
#include "game/menu/tutorial/chain/GuiTutorialReceivingItemCard.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/hints/PowerHints.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/EndGameReward.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"
#include "game/modes/campaign/endscreen/EndScreenHints.h"
#include "game/modes/campaign/endscreen/EndScreenTeam.h"
#include "game/modes/campaign/endscreen/HeroExperienceRewardGUI.h"
#include "game/modes/campaign/endscreen/PowerHintGui.h"
#include "game/modes/campaign/endscreen/WatchAdEndRewardGui.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignEndScreen);

namespace {
constexpr int kChallenges = 3;
// Height the challenge table has beyond the sum of its records.
constexpr float kTableExtra = 42;
// In multiples of m_Dur, like the other times of the presentation.
constexpr float kAnimatingFor = 15;
constexpr const char* kCampaignScreen = "Kelvo::CampaignScreen";
constexpr const char* kGameModesScreen = "Kelvo::GameModesScreen";
}  // namespace

void CampaignEndScreen::Describe(Engine::Type<CampaignEndScreen>& type) {
    type.Name("Kelvo::CampaignEndScreen")
        .Base<CampaignEndScreenBase>()
        .Field("m_HeroesCanvasGroup", &CampaignEndScreen::m_HeroesCanvasGroup)
        .Field("m_HeroGrid", &CampaignEndScreen::m_HeroGrid)
        .Field("m_Heroes", &CampaignEndScreen::m_Heroes)
        .Field("m_ChallengesCanvasGroup", &CampaignEndScreen::m_ChallengesCanvasGroup)
        .Field("m_Table", &CampaignEndScreen::m_Table)
        .Field("m_HintsCanvasGroup", &CampaignEndScreen::m_HintsCanvasGroup)
        .Field("m_HintsGrid", &CampaignEndScreen::m_HintsGrid)
        .Field("m_1ButtonPart", &CampaignEndScreen::m_1ButtonPart)
        .Field("m_2ButtonPart", &CampaignEndScreen::m_2ButtonPart)
        .Field("m_ReplayButton", &CampaignEndScreen::m_ReplayButton)
        .Field("m_WatchAdForBuffReplayButton", &CampaignEndScreen::m_WatchAdForBuffReplayButton);
}

// The tutorials are optional. Steps that are absent are left out of m_GameModesTutorials, which is
// why OnContinueClicked can call each entry without a null check.
void CampaignEndScreen::Construct(Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
                                  Engine::Optional<Engine::Ref<GuiTutorialClaimDailyTasks>> claimTutorial,
                                  Engine::Optional<Engine::Ref<GuiTutorialOpenCrate>> crateTutorial,
                                  Engine::Optional<Engine::Ref<GuiTutorialReceivingItemCard>> itemCardTutorial,
                                  Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial) {
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_QuickWinHardTutorial = std::move(quickWinHardTutorial.value);
    for (Engine::Ref<GuiTutorial> step : {claimTutorial.value.As<GuiTutorial>(), crateTutorial.value.As<GuiTutorial>(),
                                          itemCardTutorial.value.As<GuiTutorial>()})
        if (step) m_GameModesTutorials.push_back(std::move(step));
}

// Showing and filling.

void CampaignEndScreen::Show() {
    m_WatchedInterstitialAd = false;
    // Read once per showing and kept: the offer itself is asked for again at each refill, but the
    // bucks keep their place at the front even if it has ended by then. It is set before the base
    // call so that a fill started from there sees it.
    m_MoveBucksInRewardsToFront = m_CampaignManager && m_CampaignManager->showBonusBucksForAd();
    CampaignEndScreenBase::Show();
}

void CampaignEndScreen::FirstInitialize() {
    CampaignEndScreenBase::FirstInitialize();
    // The flag keeps a second call from adding the handlers twice, which would run each click
    // twice; OnDestroy clears it after removing them.
    if (!m_ButtonsConnected) {
        if (m_ReplayButton) m_ReplayButton->onClick.Add(this, &CampaignEndScreen::OnReplayClicked);
        if (m_WatchAdForBuffReplayButton)
            m_WatchAdForBuffReplayButton->onClick.Add(this, &CampaignEndScreen::OnWatchAdForBuffReplayClicked);
        if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &CampaignEndScreen::OnContinueClicked);
        m_ButtonsConnected = true;
    }
    if (!m_GuiPool || !m_Table) return;
    for (int i = 0; i < kChallenges; ++i)
        if (auto record = m_GuiPool->Rent<ChallengeGuiRecord>(&m_Table->transform())) {
            // Resets the scale after the record is placed under its new parent.
            record->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
            m_Challenges.push_back(record);
        }
}

void CampaignEndScreen::Initialize() {
    CampaignEndScreenBase::Initialize();
    // Stays false if the mission can't be loaded, as the early return below skips the line that
    // sets it.
    m_ReadyForStart = false;
    // The lines below use m_CampaignManager and m_CurrentCampaign unchecked, so nothing that needs
    // them may move above this call.
    if (!LoadPlayedMission("CampaignEndScreen: no campaign mission has been played")) return;
    const auto& rewards = m_CampaignManager->lastCampaignRewards();
    m_WinAnimation = m_CampaignManager->lastCampaignWon();
    m_PowerHints = PowerHintsManager::GetHints(*m_CurrentCampaign);
    // Hints replace the challenges and heroes only after a loss that has hints to give; a loss
    // without them keeps the usual look. The fills below read this flag, so it must be set first.
    m_IsHintsLook = !m_WinAnimation && !m_PowerHints.empty();
    ShowHeader(WorldName(), m_CurrentCampaign->missionName(), m_WinAnimation, m_Difficulty == Difficulty::Hard);
    InitializeRewards(rewards);
    InitializeChallenges();
    InitializeHeroes(rewards);
    InitializeHints();
    InitializeBottomBar();
    // Comes after the fills because it hides the tiles found in the grid at that moment.
    HideForPresentation();
    m_ReadyForStart = true;
}

// Turns the rewards into sorted entries, each with at most one ad offer: hard currency is doubled
// by its offer, soft currency takes `softMultiplier`. Rewards not meant for the end screen are
// dropped first, so the indices of the result don't match those of `rewards`. With
// `moveBucksToFront`, only the first soft entry gets an overridden sorting number, and that must
// happen before the sort, which reads it.
std::vector<Engine::Ref<EndGameReward>> CampaignEndScreen::BuildRewards(
    const std::vector<Engine::Ref<GameReward>>& rewards, bool hardOffer, bool softOffer, int32_t softMultiplier,
    bool moveBucksToFront) {
    std::vector<Engine::Ref<EndGameReward>> entries;
    for (const auto& reward : rewards) {
        if (!GameRewardParsing::IsEndScreenReward(reward)) continue;
        if (hardOffer && reward.As<GameRewardHard>())
            entries.push_back(Engine::New<EndGameReward>(reward, 2, AdvertisementManager::CampaignHardGold));
        else if (softOffer && reward.As<GameRewardSoft>())
            entries.push_back(
                Engine::New<EndGameReward>(reward, softMultiplier, AdvertisementManager::CampaignNormalBucks));
        else
            entries.push_back(Engine::New<EndGameReward>(reward));
    }
    if (moveBucksToFront)
        for (const auto& entry : entries)
            if (entry->reward.As<GameRewardSoft>()) {
                // Within its group: rewards that are not first-time ones sort past the first-time group.
                entry->reward->OverrideSortingNumber(
                    GameReward::OVERRIDE_SOFT +
                    (entry->reward->isFirstTimeReward() ? 0 : GameReward::ORDER_NUMBER_START));
                // One entry is enough; later soft rewards keep their normal place.
                break;
            }
    // An insertion sort keeps equals in list order and needs no buffer.
    for (size_t i = 1; i < entries.size(); ++i)
        for (size_t j = i; j > 0 && GameRewardParsing::SortRewards(entries[j]->reward, entries[j - 1]->reward) < 0; --j)
            std::swap(entries[j], entries[j - 1]);
    return entries;
}

void CampaignEndScreen::InitializeRewards(const std::vector<Engine::Ref<GameReward>>& rewards) {
    // The Hard quick-win lesson about to start leads away from this screen: no gold offer then.
    const bool hardOffer =
        m_CampaignManager->showBonusGoldForAd() && !(m_QuickWinHardTutorial && m_QuickWinHardTutorial->willRun());
    const bool softOffer = m_CampaignManager->showBonusBucksForAd();
    // Without an advertisement manager the multiplier falls back to 1, which leaves the amount
    // unchanged.
    const int32_t softMultiplier = m_AdvertisementManager ? m_AdvertisementManager->campaignNormalBucksMultiplier() : 1;
    // Replaced before the grid is filled, since RentTile looks its entries up in m_Rewards by
    // index.
    m_Rewards = BuildRewards(rewards, hardOffer, softOffer, softMultiplier, m_MoveBucksInRewardsToFront);
    FillRewardGrid(
        static_cast<int>(m_Rewards.size()), [this](int index) { return RentTile(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseTile(item); });
}

// Gives the grid a tile for one entry, or an empty reference when the index is out of range or the
// pool has none to rent. Callers that walk the grid therefore check each item for null.
Engine::Ref<Engine::GameObject> CampaignEndScreen::RentTile(int index) {
    if (index < 0 || index >= static_cast<int>(m_Rewards.size()) || !m_GuiPool || !m_RewardPooledGrid) return {};
    const auto& entry = m_Rewards[static_cast<size_t>(index)];
    Engine::Transform* parent = &m_RewardPooledGrid->transform();
    // An entry with an offer gets the ad tile only while an ad can be played; otherwise it falls
    // through to the plain tile. OnAdStateUpdate refills the grid, so the kind of tile follows the
    // availability.
    if (entry->hasAd && m_AdvertisementManager && m_AdvertisementManager->isAdAvailable()) {
        auto tile = m_GuiPool->Rent<WatchAdEndRewardGui>(parent);
        if (!tile) return {};
        tile->Initialize(entry);
        return Engine::Ref<Engine::GameObject>(&tile->gameObject());
    }
    auto tile = m_GuiPool->Rent<EndRewardGUI>(parent);
    if (!tile) return {};
    tile->Initialize(entry->reward, false);
    return Engine::Ref<Engine::GameObject>(&tile->gameObject());
}

void CampaignEndScreen::ReleaseTile(const Engine::Ref<Engine::GameObject>& item) {
    // An item can be either kind of tile, so both types are named for the return.
    if (m_GuiPool) m_GuiPool->ReturnItem<WatchAdEndRewardGui, EndRewardGUI>(item);
}

void CampaignEndScreen::InitializeChallenges() {
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->gameObject().SetActive(!m_IsHintsLook);
    // The group is switched off above and its records are left unfilled, as Present doesn't
    // animate them in this look either.
    if (m_IsHintsLook) return;
    const auto challenges = m_CurrentCampaign->missionChallenges();
    float height = 0;
    for (size_t i = 0; i < m_Challenges.size(); ++i) {
        // A mission with fewer challenges than records passes null for the rest; those rows turn
        // blank but still add their height.
        m_Challenges[i]->Initialize(i < challenges.size() ? challenges[i] : nullptr);
        height += m_Challenges[i]->size().y;
    }
    if (!m_Table) return;
    auto* table = Engine::RectTransform::Of(m_Table->gameObject()).get();
    // Three records of height 58 make 174, and the extra 42 brings the table to 216. The size is
    // set before Reposition so that the layout runs on the new height.
    table->SetSizeDelta(Engine::Vector2(table->sizeDelta().x, height + kTableExtra));
    m_Table->Reposition();
}

void CampaignEndScreen::InitializeHeroes(const std::vector<Engine::Ref<GameReward>>& rewards) {
    if (m_HeroesCanvasGroup) m_HeroesCanvasGroup->gameObject().SetActive(!m_IsHintsLook);
    if (m_IsHintsLook) return;
    const EndScreenTeam::Team team = {m_CurrentCampaign->leader(), m_CurrentCampaign->wingMan1(),
                                      m_CurrentCampaign->wingMan2()};
    // Without a background to measure, the layout assumes a width of 1080.
    EndScreenTeam::Show(m_Heroes, team, rewards, m_PlayerDetailManager.get(), m_HeroGrid.get(),
                        m_Background ? m_Background->size().x : 1080);
}

void CampaignEndScreen::InitializeHints() {
    if (m_HintsCanvasGroup) m_HintsCanvasGroup->gameObject().SetActive(m_IsHintsLook);
    if (!m_IsHintsLook) return;
    m_HintRecords.Show(m_GuiPool.get(), m_HintsGrid.get(), m_PowerHints);
}

// Also called from OnDisable, so hint records go back to the pool each time the screen is turned
// off.
void CampaignEndScreen::ReturnHints() { m_HintRecords.Return(m_GuiPool.get()); }

void CampaignEndScreen::InitializeBottomBar() {
    if (!m_CurrentCampaign) return;
    const bool noPlaysLeft = ShowHardPlaysLeft();
    // The buff is offered only after a loss, with plays left and an ad ready. It takes the place
    // of the plain replay button, so exactly one of the two is switched on inside the two-button
    // part.
    const bool buffOffered = !noPlaysLeft && !m_WinAnimation && m_AdvertisementManager &&
                             m_AdvertisementManager->showBuffAd() && m_AdvertisementManager->isAdAvailable();
    if (m_1ButtonPart) m_1ButtonPart->SetActive(noPlaysLeft);
    if (m_2ButtonPart) m_2ButtonPart->SetActive(!noPlaysLeft);
    if (m_ReplayButton) m_ReplayButton->gameObject().SetActive(!buffOffered);
    if (m_WatchAdForBuffReplayButton) m_WatchAdForBuffReplayButton->gameObject().SetActive(buffOffered);
}

// The presentation.

void CampaignEndScreen::HideForPresentation() {
    CampaignEndScreenBase::HideForPresentation();
    // Only the alpha changes here; which groups are active was settled by the fills, so fading in
    // can't bring up the wrong look.
    for (const auto& group : {m_HeroesCanvasGroup, m_ChallengesCanvasGroup, m_HintsCanvasGroup})
        if (group) group->SetAlpha(0);
    if (!m_RewardPooledGrid) return;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i) {
        const auto item = m_RewardPooledGrid->GetItemOnIndex(i);
        if (!item) continue;
        // The ad tile is looked for first, and an item gets hidden through one component only.
        if (auto ad = item->GetComponent<WatchAdEndRewardGui>())
            ad->HideEverythingForAnimation();
        else if (auto tile = item->GetComponent<EndRewardGUI>())
            tile->HideEverythingForAnimation();
    }
}

// Starts all parts at once and lets their delays order them. `d` is the length of one step, so
// with d at 0.04 the first flag below clears after 15 steps, or 0.6 seconds.
void CampaignEndScreen::Present() {
    const float d = m_Dur;
    m_Animating = true;
    // Cleared separately from m_Animating, once the last reward tile is done.
    m_AnimatingRewards = true;
    After(kAnimatingFor * d, [this] { m_Animating = false; });

    if (!m_IsHintsLook) FadeIn(m_ChallengesCanvasGroup, 20, 30);
    PlayStars(m_WinAnimation, m_StarCount);
    if (!m_IsHintsLook && m_CurrentCampaign) {
        const auto challenges = m_CurrentCampaign->missionChallenges();
        // Starts from the number of star slots, not of stars earned, so the challenge stars begin
        // at the same time whatever the result.
        float delay = ChallengeStarsStart(static_cast<int>(m_Stars.size()), d);
        for (size_t i = 0; i < m_Challenges.size() && i < challenges.size(); ++i) {
            // A challenge that isn't completed takes no time: with the first and third done, the
            // third's star starts one kStarStep after the first's.
            if (!challenges[i] || !challenges[i]->completed()) continue;
            m_Challenges[i]->AnimateReceiveStar(delay, d);
            delay += kStarStep * d;
        }
    }

    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    // Counts tiles that really animate, not grid indices. With an empty item between two tiles,
    // they get positions 0 and 1, and the count of 2 sets when the reward part ends.
    int tiles = 0;
    if (m_RewardPooledGrid)
        for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i) {
            const auto item = m_RewardPooledGrid->GetItemOnIndex(i);
            if (!item) continue;
            if (auto ad = item->GetComponent<WatchAdEndRewardGui>())
                ad->AnimateReward(d, TileDelay(tiles++, d), 0);
            else if (auto tile = item->GetComponent<EndRewardGUI>())
                tile->AnimateReward(d, TileDelay(tiles++, d), 0);
        }
    // Scheduled even with no tiles at all, so the claim in EndRewardPart doesn't depend on there
    // being something to animate.
    After(RewardsEnd(tiles, d), [this] { EndRewardPart(); });

    if (!m_IsHintsLook) {
        FadeIn(m_HeroesCanvasGroup, kHeroesAt, kHeroesFade);
        // The limit of 3 guards kHeroSlotAt, which is indexed by slot, in case m_Heroes holds
        // more.
        for (size_t i = 0; i < m_Heroes.size() && i < 3; ++i)
            if (m_Heroes[i]) m_Heroes[i]->Animate(d, kHeroSlotAt[i] * d);
    } else {
        FadeIn(m_HintsCanvasGroup, kHeroesAt, kHeroesFade);
    }
}

// Ends the reward part: shows the interstitial if one is due, claims the rewards and lets the
// reward tiles take input. The button handlers make the same claim, so leaving before this point
// doesn't skip it.
void CampaignEndScreen::EndRewardPart() {
    m_AnimatingRewards = false;
    ShowInterstitialOnce();
    if (m_CampaignManager) m_CampaignManager->ClaimLastCampaignRewardsLocal();
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(true);
}

void CampaignEndScreen::ShowInterstitialOnce() {
    // The flag is set only when an ad is really requested. If none is due at the end of the
    // rewards, OnContinueClicked asks again; once one has been shown, it stays the only one until
    // Show resets the flag.
    if (m_WatchedInterstitialAd || !m_AdvertisementManager || !m_AdvertisementManager->shouldShowInterstitial()) return;
    m_WatchedInterstitialAd = true;
    m_AdvertisementManager->WatchInterstitialAd();
}

// Puts the parts straight into their visible state. Raycasts are restored here too, because
// EndRewardPart may not have run yet and the reward tiles would otherwise stay deaf to taps.
void CampaignEndScreen::StopPresentation() {
    CampaignEndScreenBase::StopPresentation();
    m_Animating = false;
    m_AnimatingRewards = false;
    for (const auto& group : {m_HeroesCanvasGroup, m_ChallengesCanvasGroup, m_HintsCanvasGroup})
        if (group) group->SetAlpha(1);
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(true);
    for (const auto& record : m_Challenges)
        if (record) record->FinishAnimations();
}

// Buttons.

void CampaignEndScreen::ShowScreenNamed(const char* name) {
    if (m_Menu) m_Menu->ShowScreenNamed(name);
}

void CampaignEndScreen::OnContinueClicked() {
    ShowInterstitialOnce();
    // Claimed before any way out is chosen, so both the card search and the screen change below
    // happen with the claim made.
    if (m_CampaignManager) m_CampaignManager->ClaimLastCampaignRewardsLocal();
    // A player who came from a card search goes back there, ahead of any tutorial's destination.
    if (ReturnToCardSearch()) return;
    // The shop, the heroes and the tasks are reached through the footer of the game modes, where those steps lead.
    const bool toGameModes =
        std::ranges::any_of(m_GameModesTutorials, [](const auto& step) { return step->isRunning(); });
    ShowScreenNamed(toGameModes ? kGameModesScreen : kCampaignScreen);
}

// Replay doesn't start the mission: it goes to the campaign screen and opens the mission dialog
// over it. Without a menu or GUI module the player stays at whatever the first step showed.
void CampaignEndScreen::OnReplayClicked() {
    if (m_CampaignManager) m_CampaignManager->ClaimLastCampaignRewardsLocal();
    ShowScreenNamed(kCampaignScreen);
    if (!m_Menu || !m_GuiModule) return;
    // The reference can still be empty, in which case the campaign screen is shown without the
    // dialog.
    if (auto dialog = m_Menu->Reference<CampaignDialog>()->Value())
        m_GuiModule->ShowDialog(dialog);
    else
        Engine::Log::Info("CampaignEndScreen: the mission dialog is not built yet");
}

void CampaignEndScreen::OnWatchAdForBuffReplayClicked() {
    const auto dialog = m_Menu ? m_Menu->Reference<MissionBuffAdDialog>()->Value() : nullptr;
    if (!dialog) {
        Engine::Log::Error("CampaignEndScreen: the buff dialog is not in the menu");
        return;
    }
    // The answer comes back later through the callback, so nothing is claimed or left until the
    // player has chosen.
    dialog->ShowDialog([this](int answer) { OnBuffChosen(answer); }, m_CurrentCampaign.As<IMission>());
}

void CampaignEndScreen::OnBuffChosen(int answer) {
    // A plain replay goes through the mission dialog; a bought buff starts the mission again at once, for no energy.
    if (answer == MissionBuffAdDialog::kReplay) return OnReplayClicked();
    // Answers below kReplay do nothing and the screen stays. Those above it are cast straight to
    // BuffType, so the numbers of the buffs have to stay above kReplay.
    if (answer < MissionBuffAdDialog::kReplay || !m_CampaignManager || !m_CurrentCampaign) return;
    m_CampaignManager->ClaimLastCampaignRewardsLocal();
    m_CampaignManager->LoadAdMission(m_CurrentCampaign, static_cast<BuffType>(answer));
}

// Events.

void CampaignEndScreen::ConnectEvents() {
    // Read before the base call, which may change it, so the handler is added only on the call
    // that goes from unconnected to connected. DisconnectEvents mirrors this.
    const bool connecting = !eventsConnected();
    CampaignEndScreenBase::ConnectEvents();
    if (connecting && m_CampaignManager)
        m_CampaignManager->UpdateEndScreenRewardsAfterAd.Add(this, &CampaignEndScreen::OnRewardsUpdatedAfterAd);
}

void CampaignEndScreen::DisconnectEvents() {
    const bool disconnecting = eventsConnected();
    CampaignEndScreenBase::DisconnectEvents();
    if (disconnecting && m_CampaignManager)
        m_CampaignManager->UpdateEndScreenRewardsAfterAd.Remove(this, &CampaignEndScreen::OnRewardsUpdatedAfterAd);
}

void CampaignEndScreen::OnRewardsUpdatedAfterAd() {
    // Refills only the rewards, not the whole screen: a full Initialize would hide everything for
    // the presentation again.
    if (m_CampaignManager && m_CurrentCampaign) InitializeRewards(m_CampaignManager->lastCampaignRewards());
}

// Both the ad tiles and the buff button depend on whether an ad is available, so both are rebuilt.
void CampaignEndScreen::OnAdStateUpdate() {
    OnRewardsUpdatedAfterAd();
    InitializeBottomBar();
}

// Tutorials.

Engine::Ref<Engine::RectTransform> CampaignEndScreen::CardRewardRect(bool heroOnly) const {
    // Finds the first card reward, or hero card with `heroOnly`, for a tutorial to point at.
    // Unlike the animation loops it looks for the plain tile first and then for the one inside an
    // ad tile, since the reward and the click area are read from the plain kind.
    if (m_RewardPooledGrid)
        for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i) {
            const auto item = m_RewardPooledGrid->GetItemOnIndex(i);
            if (!item) continue;
            auto tile = item->GetComponent<EndRewardGUI>();
            if (!tile)
                if (auto ad = item->GetComponent<WatchAdEndRewardGui>()) tile = ad->endRewardGui();
            if (!tile || !tile->reward()) continue;
            const auto card = tile->reward().As<GameRewardCard>();
            if (card && (!heroOnly || card->isHeroCard())) return tile->clickOverlayRectTransform;
        }
    // With no matching card, the whole grid is the target; the result is null only when there is
    // no grid.
    return m_RewardPooledGrid ? Engine::RectTransform::Of(m_RewardPooledGrid->gameObject()) : nullptr;
}

void CampaignEndScreen::TutorialClickOnHeroCard() {
    if (!m_RewardPooledGrid) return;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i) {
        const auto item = m_RewardPooledGrid->GetItemOnIndex(i);
        const auto tile = item ? item->GetComponent<EndRewardGUI>() : nullptr;
        const auto card = tile && tile->reward() ? tile->reward().As<GameRewardCard>() : nullptr;
        // Returns after the first hero card, so one call unlocks at most one.
        if (card && card->isHeroCard()) return tile->TutorialUnlockHeroClick();
    }
}

// Leaving.

void CampaignEndScreen::OnDisable() {
    // The hints go back before the base class turns the screen off.
    ReturnHints();
    CampaignEndScreenBase::OnDisable();
}

void CampaignEndScreen::OnDestroy() {
    CampaignEndScreenBase::OnDestroy();
    // Removes just what FirstInitialize added, so the buttons keep no handler pointing at a
    // destroyed screen.
    if (m_ButtonsConnected) {
        if (m_ReplayButton) m_ReplayButton->onClick.Remove(this, &CampaignEndScreen::OnReplayClicked);
        if (m_WatchAdForBuffReplayButton)
            m_WatchAdForBuffReplayButton->onClick.Remove(this, &CampaignEndScreen::OnWatchAdForBuffReplayClicked);
        if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &CampaignEndScreen::OnContinueClicked);
        m_ButtonsConnected = false;
    }
    // The challenge records are held from FirstInitialize until here, unlike the hints, which are
    // returned at each OnDisable.
    if (m_GuiPool) m_GuiPool->ReturnItems(m_Challenges);
}

}  // namespace Kelvo
