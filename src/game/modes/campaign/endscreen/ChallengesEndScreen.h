#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"
#include "game/modes/campaign/records/ChallengeTable.h"

namespace Tarnwick::Core {
class GUITable;
}

namespace Kelvo {

class Challenge;
class GameReward;

/// An end screen that lists the mission's challenges under its stars and ends on replay and continue, as the
/// offline mission's and the daily operation's do: the challenges' stars light one after another, the reward tiles
/// drop in, and the rewards are credited on the device once, at the end of the presentation or when the player
/// leaves, whichever is first.
class ChallengesEndScreen : public MissionEndScreenBase {
public:
    static void Describe(Engine::Type<ChallengesEndScreen>& type);

    bool animating() const { return m_Animating; }
    bool animatingRewards() const { return m_AnimatingRewards; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { OnContinueClicked(); }
    void FirstInitialize() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;

    /// Fills the screen with a result: the header, the stars to light, the rewards the end screens show and the
    /// challenges, if any; then it waits for its presentation.
    void ShowResult(const std::string& over, const std::string& name, bool won, int stars,
                    const std::vector<Engine::Ref<GameReward>>& rewards,
                    const std::vector<Engine::Ref<Challenge>>& challenges);
    /// The grid's entries for the shown rewards; an entry may offer to multiply its reward for an ad.
    virtual std::vector<Engine::Ref<EndGameReward>> RewardEntries(
        const std::vector<Engine::Ref<GameReward>>& rewards) const;
    /// Plays the ad of an entry that offers one.
    virtual void WatchAd(const Engine::Ref<EndGameReward>& /*entry*/) {}
    /// Lays the grid out again for `rewards`, at rest, as after an ad multiplied one of them.
    void ShowRewards(const std::vector<Engine::Ref<GameReward>>& rewards);
    /// Credits the shown rewards, once; nothing when there is no result.
    virtual void Claim() = 0;
    virtual void OnContinueClicked() = 0;
    virtual void OnReplayClicked() = 0;

    Engine::Ref<Engine::CanvasGroup> m_ChallengesCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    Engine::Ref<Engine::Button> m_ReplayButton;

private:
    ChallengeTable m_Challenges;
    std::vector<Engine::Ref<Challenge>> m_ShownChallenges;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<EndGameReward>> m_Entries;
    bool m_Animating = false;
    bool m_AnimatingRewards = false;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
