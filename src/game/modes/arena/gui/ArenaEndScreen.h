#pragma once
#include "engine/tasks/Task.h"
#include "game/modes/arena/gui/ArenaEndScreenOf.h"
#include "game/start/ads/BuffType.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class AdvertisementManager;
class ArenaAutoLaunchOverlayGui;
class ArenaLeaderBoardClientCache;
class ArenaManager;
class ArenaPlayButtonGui;
class ArenaScreen;
class FindCurrencyDialog;
class MissionBuffAdDialog;
class OnOffToggle;
class SettingsManager;

/// The end of a run of the day's arena, with a replay of the same team while the run's arena still runs; a run that
/// ended after the arena's midnight says the arena has changed and offers no replay. A lost run may instead be
/// replayed with the buff of a watched mission-buff ad, for no entry. Above the lowest bracket an
/// auto-launch switch starts the next run by itself after a countdown, when the run was won and an entry is held.
/// A run past the last wave counts the day's total boss damage up from what it was before the run.
class ArenaEndScreen
    : public ArenaEndScreenOf<ArenaManager, ArenaScreen, ArenaPlayButtonGui, ArenaLeaderBoardClientCache> {
public:
    static void Describe(Engine::Type<ArenaEndScreen>& type);
    void ConstructDialogs(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                          Engine::Optional<Engine::Ref<SettingsManager>> settings,
                          Engine::Optional<Engine::Ref<AdvertisementManager>> ads);

    /// Whether a lost run's replay is offered with a mission-buff ad in place of the play button: buff ads on and
    /// one ready, and the run short of the boss.
    static bool BuffReplayOffered(bool replayShown, bool won, bool boss, bool buffAds, bool adReady);

    /// Whether the next run may start by itself: the arena unchanged, an entry held and the run won; unless
    /// `ignoreLastArena`, not after the run that first hit the boss nor after the last free attempt was spent.
    static bool AutoLaunchAllowed(bool arenaChanged, bool affordable, bool won, bool firstBossRun, bool spentLastFree,
                                  bool ignoreLastArena);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;
    void InitializeBottom() override;
    void OnButtonsShown() override { InitializeAutoLaunchOverlay(false, true, false); }
    std::vector<Engine::Ref<Engine::CanvasGroup>> leaderBoardGroups() const override;
    void InitializeAutoLaunchButton();
    void OnAutoLaunchClicked(bool on);
    void InitializeAutoLaunchOverlay(bool initialize, bool canStartCounting, bool ignoreLastArena);
    bool autoLaunchEnabled() const;
    const ArenaDataSnapshot& snapshot() const override;
    const ArenaGameStats& stats() const override;
    std::vector<Engine::Ref<Hero>> replayTeam() const override;
    std::string ModeTitle() const override;
    bool replayAvailable() const override;
    bool MayReplay() override;
    void OnWatchAdForBuffReplayClicked();
    void OnBuffChosen(int answer);
    Engine::Task<> AdReplay(BuffType buff);

    Engine::Ref<Engine::Button> m_WatchAdForBuffReplayButton;
    Engine::Ref<Engine::CanvasGroup> m_ArenaChangedCanvasGroup;
    Engine::Ref<Engine::GameObject> m_AutoLaunchPart;
    Engine::Ref<OnOffToggle> m_AutoLaunchSwitch;
    Engine::Ref<ArenaAutoLaunchOverlayGui> m_ArenaAutoLaunchOverlayGui;
    Engine::Ref<SettingsManager> m_Settings;
    bool m_SwitchConnected = false;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<MissionBuffAdDialog>> m_BuffDialog;
    Engine::Ref<AdvertisementManager> m_Ads;
    /// An arena runs, as the bottom last saw it; the bottom follows a change once the screen is not busy.
    bool m_IsArena = false;
    bool m_WasArenaDataLoading = false;
};

}  // namespace Kelvo
