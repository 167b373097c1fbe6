#pragma once
#include <cstdint>
#include <functional>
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
class Hero;

/// What the end screens of both arena kinds share: the waves counted up from the run's start to the wave
/// reached (in the boss stage, the run's damage to the boss added to the total before it), the player's place on
/// the bracket's leaderboard as the server gave it with the rows around it, and the server's rewards, which are
/// handed over once; return goes back to the mode's screen. The play button replays with the same team while the
/// run's arena still runs; until the server has answered a replay, it takes no second tap.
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
            .Field("m_ProgressIcon", &ArenaEndScreenOf::m_ProgressIcon)
            .Field("m_ProgressNewBest", &ArenaEndScreenOf::m_ProgressNewBest)
            .Field("m_TotalBossDamagePart", &ArenaEndScreenOf::m_TotalBossDamagePart)
            .Field("m_TotalBossDamageIcon", &ArenaEndScreenOf::m_TotalBossDamageIcon)
            .Field("m_TotalBossDamage", &ArenaEndScreenOf::m_TotalBossDamage)
            .Field("m_FirstBossDamagePart", &ArenaEndScreenOf::m_FirstBossDamagePart)
            .Field("m_FirstBossDamage", &ArenaEndScreenOf::m_FirstBossDamage)
            .Field("m_WaveBarBossX", &ArenaEndScreenOf::m_WaveBarBossX)
            .Field("m_LeaderBoardCanvasGroup", &ArenaEndScreenOf::m_LeaderBoardCanvasGroup)
            .Field("m_Records", &ArenaEndScreenOf::m_Records)
            .Field("m_PlayButtonGui", &ArenaEndScreenOf::m_PlayButtonGui)
            .Injection(&ArenaEndScreenOf::Construct);
    }
    void Construct(Engine::Optional<Engine::Ref<TManager>> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<TLeaderBoards>> leaderBoards);

    /// The verdict on a run short of the boss by the waves it gained: none, a few, most of a checkpoint, or one.
    static const char* VerdictId(int32_t wavesGained);
    /// A run's boss damage in whole points as the screen counts it: taken as a float, halves to even.
    static int32_t BossDamageOf(double damage);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { OnReturnClicked(); }
    void OnReturnClicked();
    void Claim();
    /// The mode's state and team as they were when the run ended.
    virtual const ArenaDataSnapshot& snapshot() const = 0;
    /// The mode's name over the results.
    virtual std::string ModeTitle() const = 0;
    /// The run's arena still runs, so that a replay can start.
    virtual bool replayAvailable() const = 0;
    /// Whether a tap on play may start a replay now; it may open what the player lacks for it.
    virtual bool MayReplay() = 0;
    /// The run's statistics as the mode's manager kept them.
    virtual const ArenaGameStats& stats() const = 0;
    /// The team that played the run, which a replay plays again.
    virtual std::vector<Engine::Ref<Hero>> replayTeam() const = 0;
    /// The replay's play button, shown while a replay is available; run again whenever that may have changed.
    virtual void InitializeBottom();
    /// The button bar has faded in.
    virtual void OnButtonsShown() {}
    /// Groups the mode fades in with the leaderboard, and shows at once when the screen is left.
    virtual std::vector<Engine::Ref<Engine::CanvasGroup>> leaderBoardGroups() const {
        return {m_LeaderBoardCanvasGroup};
    }

    Engine::Ref<TManager> m_Manager;
    Engine::Ref<TLeaderBoards> m_LeaderBoards;
    Engine::Ref<Tarnwick::Core::GUIReference<TScreen>> m_ModeScreen;
    Engine::Ref<TPlayButton> m_PlayButtonGui;
    bool m_Replaying = false;

    /// The play button's tap: a replay when one may start.
    void OnPlayClicked();
    /// The run was played in the boss stage, or hit the boss.
    bool reachedTheBoss() const { return m_IsBoss || m_BossDamaged > 0; }
    /// The wave a replay starts from: the checkpoint the run reached.
    int32_t replayStartWave() const { return m_ReachedWave / 5 * 5; }

    Engine::Ref<Engine::CanvasGroup> m_LeaderBoardCanvasGroup;
    bool m_IsBoss = false;
    int32_t m_StartWave = 0;
    /// The wave the run reached, of the bracket's last at most.
    int32_t m_ReachedWave = 0;
    int64_t m_StartTotalDamage = 0;
    /// The boss damage of the run, in whole points as counted up, halves to even.
    int32_t m_BossDamaged = 0;

private:
    /// The header, the progress and the wave bar of the run.
    void InitializeTop(const ArenaGameStats& stats);
    void InitializeMiddle(const std::vector<Engine::Ref<GameReward>>& rewards);
    void InitializeLeaderBoards();
    void ShowWave(int32_t wave);
    void ShowDamage(int64_t run);
    void ShowFirstBossDamage(int64_t damage);
    /// Counts from `from` to `to` over `length` time units after `at`, each step rounded half to even.
    void CountUp(int64_t from, int64_t to, float at, float length, std::function<void(int64_t)> show);
    void PresentBossDamage();
    void PresentWaves();
    void PresentFirstBossDamage(float barEnd);
    Engine::Task<> Replay();

    Engine::Ref<Engine::CanvasGroup> m_WavesCanvasGroup;
    Engine::Ref<Engine::Text> m_WavesText;
    Engine::Ref<Engine::Text> m_TopText;
    Engine::Ref<ArenaEndWaveProgressGui> m_ArenaEndWaveProgressGui;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::Image> m_ProgressIcon;
    Engine::Ref<Engine::GameObject> m_ProgressNewBest;
    Engine::Ref<Engine::GameObject> m_TotalBossDamagePart;
    Engine::Ref<Engine::Image> m_TotalBossDamageIcon;
    Engine::Ref<Engine::Text> m_TotalBossDamage;
    Engine::Ref<Engine::GameObject> m_FirstBossDamagePart;
    Engine::Ref<Engine::Text> m_FirstBossDamage;
    /// Where the wave bar moves aside for the boss damage of a run that reached the boss.
    float m_WaveBarBossX = -131;
    std::vector<Engine::Ref<ArenaLeaderBoardPlayerRecordGui>> m_Records;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    bool m_Connected = false;
};

}  // namespace Kelvo
