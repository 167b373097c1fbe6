/*
 * Shows the result of the last daily operation, whether fought or taken as quick wins, and leads
 * on to a replay, more quick wins or the missions screen. Initialize takes the operation and its
 * rewards from the manager, decides between team and hints, and hands the result to the base
 * class. HideForPresentation, Present and StopPresentation then control the alpha of the groups in
 * the middle. The quick-play class steers the shared flow through isQuickPlay and adds the
 * possible rewards to the same overrides. Continue, replay and quick play all claim the shown
 * rewards before they go on.
 */
#include "game/modes/zones/gui/DailyOpsEndScreen.h"
#include "game/modes/zones/gui/DailyOpsGui.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/hints/PowerHints.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/endscreen/EndScreenTeam.h"
#include "game/modes/campaign/endscreen/HeroExperienceRewardGUI.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpQuickPlayButton.h"
#include "game/modes/zones/gui/DailyOpsMissionsScreen.h"
#include "game/modes/zones/gui/DailyOpsResetDialog.h"
#include "game/modes/zones/gui/ZoneLaunchChecks.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsEndScreen);
KELVO_REGISTER(DailyOpsQuickPlayEndScreen);

void DailyOpsEndScreen::Describe(Engine::Type<DailyOpsEndScreen>& type) {
    type.Name("Kelvo::DailyOpsEndScreen")
        .Base<ChallengesEndScreen>()
        .Field("m_WinsText", &DailyOpsEndScreen::m_WinsText)
        .Field("m_HeroesCanvasGroup", &DailyOpsEndScreen::m_HeroesCanvasGroup)
        .Field("m_HeroGrid", &DailyOpsEndScreen::m_HeroGrid)
        .Field("m_Heroes", &DailyOpsEndScreen::m_Heroes)
        .Field("m_HintsCanvasGroup", &DailyOpsEndScreen::m_HintsCanvasGroup)
        .Field("m_HintsGrid", &DailyOpsEndScreen::m_HintsGrid);
}

// Without a menu both screen references stay null: ShowMissions then does nothing, and
// OfferResetFor still refuses but opens no dialog.
void DailyOpsEndScreen::Construct(Engine::Ref<DailyOpsManager> dailyOpsManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager) {
    m_DailyOpsManager = std::move(dailyOpsManager);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_Menu = menu.value;
    m_DialogCache = std::move(dialogCache.value);
    if (m_Menu) {
        m_MissionsScreen = m_Menu->Reference<DailyOpsMissionsScreen>();
        m_ResetDialog = m_Menu->Reference<DailyOpsResetDialog>();
    }
}

// Runs for each new result, also while the screen stays open between quick plays, so it sets the
// result's state afresh. Without a current operation it stops with m_DailyOp null, which is why
// the later methods check that member.
void DailyOpsEndScreen::Initialize() {
    ChallengesEndScreen::Initialize();
    m_ReadyForStart = false;
    m_DailyOp = m_DailyOpsManager->currentDailyOp();
    if (!m_DailyOp) {
        Engine::Log::Error("DailyOpsEndScreen: no daily operation has been played");
        return;
    }
    const bool won = isQuickPlay() || m_DailyOpsManager->lastDailyOpWon();
    int stars = 0;
    if (isQuickPlay()) {
        stars = m_DailyOp->stars();
    } else {
        // A defeat earns no stars, whatever was completed: with two of three challenges
        // successful, a victory counts 2 and a defeat 0.
        for (const auto& challenge : m_DailyOp->missionChallenges())
            if (won && challenge && challenge->isSuccess()) ++stars;
    }
    const std::string category =
        localization ? localization->Localize(ElementTypeGui::GetCategoryTitle(m_DailyOp->element())) : "";
    m_PowerHints = isQuickPlay() ? std::vector<Engine::Ref<PowerHint>>() : PowerHintsManager::GetHints(*m_DailyOp);
    // Hints may also exist after a victory, so both conditions are needed. A defeat without hints
    // falls back to the team and the challenges.
    m_IsHintsLook = !won && !m_PowerHints.empty();
    // Has to follow the assignment of m_IsHintsLook, which decides which group becomes active.
    ShowTeamOrHints();
    ShowResult(category, m_DailyOp->dailyOpNameDifficulty(), won, stars, m_DailyOpsManager->lastDailyOpRewards(),
               isQuickPlay() || m_IsHintsLook ? std::vector<Engine::Ref<Challenge>>() : m_DailyOp->missionChallenges());
    UpdateRemainingWins();
    // A reset bought from here gives the category its wins back at once.
    const auto& data = m_DailyOpsManager->data();
    // Initialize can run again without OnDisable in between. Removing the handler first keeps a
    // single subscription.
    data->ExtraWinsPurchased.RemoveAll(this);
    data->ExtraWinsPurchased.Add(this, &DailyOpsEndScreen::UpdateRemainingWins);
}

// A quick play shows neither group: it is excluded from the team, and its empty hint list keeps
// m_IsHintsLook false.
void DailyOpsEndScreen::ShowTeamOrHints() {
    const bool team = !isQuickPlay() && !m_IsHintsLook;
    if (m_HeroesCanvasGroup) m_HeroesCanvasGroup->gameObject().SetActive(team);
    if (m_HintsCanvasGroup) m_HintsCanvasGroup->gameObject().SetActive(m_IsHintsLook);
    if (team)
        EndScreenTeam::Show(m_Heroes, {m_DailyOp->leader(), m_DailyOp->wingMan1(), m_DailyOp->wingMan2()},
                            m_DailyOpsManager->lastDailyOpRewards(), m_PlayerDetailManager.get(), m_HeroGrid.get(),
                            m_Background ? m_Background->size().x : 1080);
    // Show is also called without the hints look, but with an empty list, because m_PowerHints can
    // be filled after a victory.
    m_HintRecords.Show(m_GuiPool.get(), m_HintsGrid.get(),
                       m_IsHintsLook ? m_PowerHints : std::vector<Engine::Ref<PowerHint>>());
}

std::vector<Engine::Ref<Engine::CanvasGroup>> DailyOpsEndScreen::MiddleGroups() const {
    return {m_HeroesCanvasGroup, m_HintsCanvasGroup};
}

void DailyOpsEndScreen::HideForPresentation() {
    ChallengesEndScreen::HideForPresentation();
    for (const auto& group : MiddleGroups())
        if (group) group->SetAlpha(0);
}

void DailyOpsEndScreen::Present() {
    ChallengesEndScreen::Present();
    // Both middle groups are inactive for a quick play, so there is nothing more to fade here.
    if (isQuickPlay()) return;
    const float d = m_Dur;
    if (m_IsHintsLook) return FadeIn(m_HintsCanvasGroup, kHeroesAt, kHeroesFade);
    FadeIn(m_HeroesCanvasGroup, kHeroesAt, kHeroesFade);
    // Slot times are scaled by m_Dur: a slot value of 20 with m_Dur at 0.05 gives a delay of 1.
    // The loop ends at the shorter of the two lists, so a hero without a slot time is not
    // animated.
    for (size_t i = 0; i < m_Heroes.size() && i < std::size(kHeroSlotAt); ++i)
        if (m_Heroes[i]) m_Heroes[i]->Animate(d, kHeroSlotAt[i] * d);
}

// Sets both groups to full alpha, whichever is active, so a presentation cut short leaves nothing
// hidden by HideForPresentation.
void DailyOpsEndScreen::StopPresentation() {
    ChallengesEndScreen::StopPresentation();
    for (const auto& group : MiddleGroups())
        if (group) group->SetAlpha(1);
}

// Uses the manager without a check, so Construct must have run before. After the unsubscription a
// purchase no longer updates this screen's text, and the hint records go back to the pool.
void DailyOpsEndScreen::OnDisable() {
    m_DailyOpsManager->data()->ExtraWinsPurchased.RemoveAll(this);
    ChallengesEndScreen::OnDisable();
    m_HintRecords.Return(m_GuiPool.get());
}

void DailyOpsEndScreen::UpdateRemainingWins() {
    if (m_WinsText && localization && m_DailyOp)
        m_WinsText->SetText(DailyOpsGui::RemainingWinsText(*localization, m_DailyOp->winsRemaining()));
}

void DailyOpsEndScreen::Claim() {
    if (m_DailyOp) m_DailyOpsManager->ClaimLastDailyOpRewardsLocal();
}

void DailyOpsEndScreen::ShowMissions() {
    if (auto screen = m_MissionsScreen ? m_MissionsScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void DailyOpsEndScreen::OnContinueClicked() {
    Claim();
    // ReturnToCardSearch has priority; the missions screen opens only when it reports false.
    if (!ReturnToCardSearch()) ShowMissions();
}

// With 2 wins left, a count of 2 returns false and the caller goes on, while a count of 3 returns
// true. It returns true even when no dialog can be opened, so callers must stop on the result
// alone.
bool DailyOpsEndScreen::OfferResetFor(int32_t count) {
    if (!m_DailyOp || m_DailyOp->winsRemaining() >= count) return false;
    const auto dialog = m_ResetDialog ? m_ResetDialog->Value() : nullptr;
    if (dialog && m_DialogCache) {
        // The category is stored before the dialog opens, so it is already in the cache when the
        // dialog appears.
        m_DialogCache->SetAttemptedDailyOpCategory(m_DailyOp->element());
        m_GuiModule->ShowDialog(dialog);
    }
    return true;
}

// The click handler cannot wait, so the task is started and left to run by itself.
void DailyOpsEndScreen::OnReplayClicked() { Replay().Forget(); }

Engine::Task<> DailyOpsEndScreen::Replay() {
    // Claiming comes before the check of the wins, so the rewards are claimed even when the replay
    // ends in the reset offer.
    Claim();
    // The operation goes again with the team it was launched with; without wins left its reset is offered.
    if (!m_DailyOp || OfferResetFor(1)) co_return;
    co_await m_DailyOpsManager->StartDailyOperation(m_DailyOp);
}

void DailyOpsQuickPlayEndScreen::Describe(Engine::Type<DailyOpsQuickPlayEndScreen>& type) {
    type.Name("Kelvo::DailyOpsQuickPlayEndScreen")
        .Base<DailyOpsEndScreen>()
        .Field("m_QuickPlayButtons", &DailyOpsQuickPlayEndScreen::m_QuickPlayButtons)
        .Field("m_PossibleRewardsCanvasGroup", &DailyOpsQuickPlayEndScreen::m_PossibleRewardsCanvasGroup)
        .Field("m_PossibleRewardGrid", &DailyOpsQuickPlayEndScreen::m_PossibleRewardGrid);
}

// Sets only this class's own members; the inherited methods still need the manager from the base
// class's Construct. The m_GuiPool here is a separate member that hides the inherited one, which
// the hint records use.
void DailyOpsQuickPlayEndScreen::Construct(Engine::Optional<Engine::Ref<Wallet>> wallet,
                                           Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool) {
    m_Wallet = std::move(wallet.value);
    m_GuiPool = std::move(guiPool.value);
}

void DailyOpsQuickPlayEndScreen::FirstInitialize() {
    DailyOpsEndScreen::FirstInitialize();
    if (!m_Checks) m_Checks = Engine::New<ZoneLaunchChecks>(menu(), m_GuiModule, localization, dialogCache());
    // The buttons are connected once. A second handler would start the quick play twice for one
    // tap.
    if (m_QuickPlaysConnected) return;
    for (const auto& button : m_QuickPlayButtons)
        if (button) button->Clicked.Add(this, &DailyOpsQuickPlayEndScreen::OnQuickPlayClicked);
    m_QuickPlaysConnected = true;
}

void DailyOpsQuickPlayEndScreen::Initialize() {
    DailyOpsEndScreen::Initialize();
    // The base class returns normally even without an operation, so the check is repeated here:
    // both calls below dereference it.
    if (!dailyOp()) return;
    ShowQuickPlays();
    InitializePossibleRewards();
}

// Empties the grid of the previous result's cards before filling it. The cards are given the
// address of m_ReceivedRewards, so it is filled before they are built and is a member that
// outlives this call.
void DailyOpsQuickPlayEndScreen::InitializePossibleRewards() {
    if (!m_PossibleRewardGrid) return;
    m_PossibleRewardGrid->MakeEmpty();
    m_PossibleRewards = dailyOp()->rewards();
    m_ReceivedRewards = dailyOpsManager()->lastDailyOpRewards();
    FillRewardCells<RewardCardGui>(*m_PossibleRewardGrid, m_GuiPool, nullptr, m_PossibleRewards,
                                   [this](RewardCardGui& card, const Engine::Ref<GameReward>& reward) {
                                       card.Initialize(reward, &m_ReceivedRewards);
                                   });
}

void DailyOpsQuickPlayEndScreen::HideForPresentation() {
    DailyOpsEndScreen::HideForPresentation();
    if (m_PossibleRewardsCanvasGroup) m_PossibleRewardsCanvasGroup->SetAlpha(0);
}

// The base method returns early for a quick play, but that leaves only the base part, so this fade
// still starts.
void DailyOpsQuickPlayEndScreen::Present() {
    DailyOpsEndScreen::Present();
    FadeIn(m_PossibleRewardsCanvasGroup, kPossibleRewardsAt, kPossibleRewardsFade);
}

void DailyOpsQuickPlayEndScreen::StopPresentation() {
    DailyOpsEndScreen::StopPresentation();
    if (m_PossibleRewardsCanvasGroup) m_PossibleRewardsCanvasGroup->SetAlpha(1);
}

void DailyOpsQuickPlayEndScreen::OnDisable() {
    DailyOpsEndScreen::OnDisable();
    if (m_PossibleRewardGrid) m_PossibleRewardGrid->MakeEmpty();
}

void DailyOpsQuickPlayEndScreen::ShowQuickPlays() {
    DailyOpQuickPlayButton::InitializeCounts(m_QuickPlayButtons, dailyOp()->winsRemaining(),
                                             dailyOpsManager()->ticketQuickWinCost(), false);
}

// Claims the shown result before any check, so it stays claimed even if the reset is offered or
// tickets are short. The ticket need grows with the count: 3 quick wins at a cost of 2 require 6.
void DailyOpsQuickPlayEndScreen::OnQuickPlayClicked(int32_t numberOfQuickWins) {
    const auto op = dailyOp();
    if (!op) return;
    Claim();
    if (OfferResetFor(numberOfQuickWins)) return;
    if (m_Checks && !m_Checks->HasTickets(m_Wallet.get(), numberOfQuickWins * dailyOpsManager()->ticketQuickWinCost()))
        return;
    // The order matters: the running presentation is brought to its end, the manager plays the
    // quick wins, and only then does Initialize read the operation and its last rewards again.
    StopPresentation();
    dailyOpsManager()->QuickPlayDailyOperation(op, numberOfQuickWins);
    Initialize();
}

void DailyOpsQuickPlayEndScreen::OnContinueClicked() {
    DailyOpsEndScreen::OnContinueClicked();
    // The offers hear that the player leaves quick wins, which may have spent the last tickets.
    m_EventAggregator->Publish(Engine::New<QuickPlayEndContinueClickedEvent>(Engine::Ref<Engine::Object>(this)));
}

// Takes the handlers off the buttons before the base class cleans up, so their events no longer
// refer to this screen.
void DailyOpsQuickPlayEndScreen::OnDestroy() {
    for (const auto& button : m_QuickPlayButtons)
        if (button) button->Clicked.RemoveAll(this);
    DailyOpsEndScreen::OnDestroy();
}

}  // namespace Kelvo
