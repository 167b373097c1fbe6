#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaDataSnapshot;
struct ArenaGameStats;
class ArenaEndWaveProgressGui;
class ArenaLeaderBoardPlayerRecordGui;
class GameReward;

/// What the end screens of both arena kinds share: the waves counted up from the run's start to the wave
/// reached, the player's place on the bracket's leaderboard as the server gave it with the rows around it, and
/// the server's rewards, which are handed over once; continue goes back to the mode's screen. Once the rewards are
/// handed over, the play button replays with the same team while the run's arena still runs; until the server has
/// answered a replay, it takes no second tap.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
class ArenaEndScreenOf : public MissionEndScreenBase {
public:
    template <class D>
    static void DescribeFields(Engine::Type<D>& type) {
        type.template Base<MissionEndScreenBase>()
            .Field("m_WavesCanvasGroup", &ArenaEndScreenOf::m_WavesCanvasGroup)
            .Field("m_WavesText", &ArenaEndScreenOf::m_WavesText)
            .Field("m_TopText", &ArenaEndScreenOf::m_TopText)
            .Field("m_ArenaEndWaveProgressGui", &ArenaEndScreenOf::m_ArenaEndWaveProgressGui)
            .Field("m_PositionText", &ArenaEndScreenOf::m_PositionText)
            .Field("m_ProgressNewBest", &ArenaEndScreenOf::m_ProgressNewBest)
            .Field("m_TotalDamagePart", &ArenaEndScreenOf::m_TotalDamagePart)
            .Field("m_TotalDamageText", &ArenaEndScreenOf::m_TotalDamageText)
            .Field("m_Records", &ArenaEndScreenOf::m_Records)
            .Field("m_PlayButtonGui", &ArenaEndScreenOf::m_PlayButtonGui)
            .Injection(&ArenaEndScreenOf::Construct);
    }
    void Construct(Engine::Optional<Engine::Ref<TManager>> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<TLeaderBoards>> leaderBoards);

    /// The verdict on a run short of the boss by the waves it gained: none, a few, most of a checkpoint, or one.
    static const char* VerdictId(int32_t wavesGained);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { OnContinueClicked(); }
    void OnContinueClicked();
    void Claim();
    /// The mode's state and team as they were when the run ended.
    virtual const ArenaDataSnapshot& snapshot() const = 0;
    /// The figures of the run that ended.
    virtual const ArenaGameStats& lastRunStats() const = 0;
    /// The mode's name over the results.
    virtual std::string ModeTitle() const = 0;
    /// The run's arena still runs, so that a replay can start.
    virtual bool replayAvailable() const = 0;
    /// Whether a tap on play may start a replay now; it may open what the player lacks for it.
    virtual bool MayReplay() = 0;
    /// Shows the play button once the rewards are handed over, while a replay is available.
    virtual void ShowBottom();

    Engine::Ref<TManager> m_Manager;
    Engine::Ref<TLeaderBoards> m_LeaderBoards;
    Engine::Ref<Tarnwick::Core::GUIReference<TScreen>> m_ModeScreen;
    Engine::Ref<TPlayButton> m_PlayButtonGui;
    bool m_Claimed = false;
    bool m_Replaying = false;
    /// The last replay asked for was refused or could not start.
    bool m_ReplayRefused = false;

    /// The play button's tap: a replay when one may start.
    void OnPlayClicked();
    /// The run got past the bracket's last wave, or hit the boss.
    bool reachedTheBoss() const;

private:
    /// The header, the progress and the wave bar of the run.
    void ShowTop();
    void ShowWave(int32_t wave);
    /// The wave the run reached, of the bracket's last at most.
    int32_t reachedWave() const;
    /// The boss damage of the run, in whole points as counted up, halves to even.
    int32_t runBossDamage() const;
    void ShowDamage(int64_t run);
    void PresentBossDamage();
    void PresentWaves();
    void ShowNeighbourhood();
    Engine::Task<> Replay();

    Engine::Ref<Engine::CanvasGroup> m_WavesCanvasGroup;
    Engine::Ref<Engine::Text> m_WavesText;
    Engine::Ref<Engine::Text> m_TopText;
    Engine::Ref<ArenaEndWaveProgressGui> m_ArenaEndWaveProgressGui;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::GameObject> m_ProgressNewBest;
    Engine::Ref<Engine::GameObject> m_TotalDamagePart;
    Engine::Ref<Engine::Text> m_TotalDamageText;
    std::vector<Engine::Ref<ArenaLeaderBoardPlayerRecordGui>> m_Records;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    bool m_Connected = false;
};

}  // namespace Kelvo
