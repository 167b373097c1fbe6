/*
 * Runs a mission end screen that lists challenges under the stars. `ShowResult` stores the result,
 * fills the reward grid and the challenge rows, hides them and marks the screen ready; `Present`
 * then plays them in on a timeline of delays and claims the rewards at its end. `StopPresentation`
 * jumps to the finished look, and `OnDisable` claims too, for a player who leaves early. The rows
 * are rented in `FirstInitialize` and go back in `OnDestroy`, so a result has to be shown between
 * the two.
 */
#include "game/modes/campaign/endscreen/ChallengesEndScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/gui/layout/GUITable.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/EndGameReward.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(ChallengesEndScreen);

namespace {
/// Steps of the timeline, in units of `m_Dur`.
constexpr float kBannerFor = 15, kChallengesAt = 20, kChallengesFade = 30;
}  // namespace

void ChallengesEndScreen::Describe(Engine::Type<ChallengesEndScreen>& type) {
    type.Name("Kelvo::ChallengesEndScreen")
        .Base<MissionEndScreenBase>()
        .Field("m_ChallengesCanvasGroup", &ChallengesEndScreen::m_ChallengesCanvasGroup)
        .Field("m_Table", &ChallengesEndScreen::m_Table)
        .Field("m_ReplayButton", &ChallengesEndScreen::m_ReplayButton);
}

void ChallengesEndScreen::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    // The flag keeps a repeated call from adding the handlers again, which would run them twice
    // per click.
    if (!m_ButtonsConnected) {
        if (m_ReplayButton) m_ReplayButton->onClick.Add(this, &ChallengesEndScreen::OnReplayClicked);
        if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &ChallengesEndScreen::OnContinueClicked);
        m_ButtonsConnected = true;
    }
    m_Challenges.Rent(m_GuiPool, m_Table);
}

void ChallengesEndScreen::ShowResult(const std::string& over, const std::string& name, bool won, int stars,
                                     const std::vector<Engine::Ref<GameReward>>& rewards,
                                     const std::vector<Engine::Ref<Challenge>>& challenges) {
    m_WinAnimation = won;
    m_StarCount = stars;
    ShowHeader(over, name, won, false);
    ShowRewards(rewards);
    m_ShownChallenges = challenges;
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->gameObject().SetActive(!challenges.empty());
    m_Challenges.Show(challenges);
    // Comes after the grid and the table are filled, so that the tiles hidden here are the ones
    // made for this result.
    HideForPresentation();
    m_ReadyForStart = true;
}

// Filters before it sorts, so `rewards()` returns the list in display order without the kinds the
// end screens leave out, not the list passed in.
void ChallengesEndScreen::ShowRewards(const std::vector<Engine::Ref<GameReward>>& rewards) {
    m_Rewards.clear();
    for (const auto& reward : rewards)
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    m_Entries = RewardEntries(m_Rewards);
    FillRewardGrid(m_Entries, [this](const Engine::Ref<EndGameReward>& entry) { WatchAd(entry); });
}

std::vector<Engine::Ref<EndGameReward>> ChallengesEndScreen::RewardEntries(
    const std::vector<Engine::Ref<GameReward>>& rewards) const {
    std::vector<Engine::Ref<EndGameReward>> entries;
    for (const auto& reward : rewards) entries.push_back(Engine::New<EndGameReward>(reward));
    return entries;
}

void ChallengesEndScreen::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(0);
    HideRewardTiles();
}

void ChallengesEndScreen::Present() {
    const float d = m_Dur;
    m_Animating = true;
    m_AnimatingRewards = true;
    After(kBannerFor * d, [this] { m_Animating = false; });
    FadeIn(m_ChallengesCanvasGroup, kChallengesAt, kChallengesFade);
    PlayStars(m_WinAnimation, m_StarCount);
    float delay = ChallengeStarsStart(static_cast<int>(m_Stars.size()), d);
    const auto& records = m_Challenges.records();
    // Rows and challenges pair up by index, and the shorter list ends the loop. A skipped
    // challenge doesn't move `delay`: with the first and third of three completed, the third's
    // star starts one `kStarStep * d` after the first's, with no gap for the second.
    for (size_t i = 0; i < records.size() && i < m_ShownChallenges.size(); ++i) {
        if (!m_ShownChallenges[i] || !m_ShownChallenges[i]->completed() || !records[i]) continue;
        records[i]->AnimateReceiveStar(delay, d);
        delay += kStarStep * d;
    }
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    const int tiles = AnimateRewardTiles();
    // `Claim` runs before the rewards group is switched to take input, so the credit comes ahead
    // of the taps this enables.
    After(RewardsEnd(tiles, d), [this] {
        m_AnimatingRewards = false;
        Claim();
        if (m_RewardsCanvasGroup) {
            m_RewardsCanvasGroup->SetInteractable(true);
            m_RewardsCanvasGroup->SetBlocksRaycasts(true);
        }
    });
}

void ChallengesEndScreen::StopPresentation() {
    MissionEndScreenBase::StopPresentation();
    m_Animating = false;
    m_AnimatingRewards = false;
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(1);
    for (const auto& record : m_Challenges.records())
        if (record) record->FinishAnimations();
    ResetRewardTiles();
}

void ChallengesEndScreen::OnDisable() {
    EmptyRewardGrid();
    // The end of the presentation may have claimed already, so an implementation of `Claim` has to
    // bear a second call.
    Claim();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

void ChallengesEndScreen::OnDestroy() {
    if (m_ButtonsConnected) {
        if (m_ReplayButton) m_ReplayButton->onClick.RemoveAll(this);
        if (m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
    }
    m_Challenges.Return();
    MissionEndScreenBase::OnDestroy();
}

}  // namespace Kelvo
